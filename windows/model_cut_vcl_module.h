#pragma once

#include "platform/image_list.h"

// The pictures the tool bars, buttons, menus and page tabs of the windows share. A control
// shows one by its list and index; the indices below are the ones a control uses (the others
// hold pictures no control shows).

// ilMainToolbarEnabled and ilMainToolbarDisabled, 32 x 32: the main tool bar.
enum t_main_toolbar_image : int {
    image_start = 0,
    image_accept = 1,
    image_undo_accept = 2,
    image_save_as_image = 3,
    image_dxf_export = 4,
    image_print_results = 5,
    image_print_labels = 6,
    image_save_as_table = 7,  // CSV or XLSX, and the tabular view
};

// il_parts_stock, 16 x 16: the parts and stock panels, the materials window, the tabular view.
enum t_parts_stock_image : int {
    image_add_row = 0,
    image_delete_row = 1,
    image_open_list = 2,
    image_save_list = 3,
    image_clear_list = 4,
    image_print_list = 5,
    image_excel = 9,
    image_list_labels = 10,
    image_stock_tools = 13,
    image_stock_history = 18,
    image_more_commands = 20,
    image_columns = 21,
    image_group_rows = 22,
};

// il_others, 16 x 16: the page tabs of the main window.
enum t_tab_image : int {
    image_tab_utilized_inventory = 1,
    image_tab_results = 3,  // and the reused waste
    image_tab_garbage = 4,
    image_tab_data = 5,     // and the statistics pages
};

class Tdm_model_cut_vcl {
public:
    Tdm_model_cut_vcl();
    Tdm_model_cut_vcl(const Tdm_model_cut_vcl&) = delete;
    Tdm_model_cut_vcl& operator=(const Tdm_model_cut_vcl&) = delete;

    // A main tool bar button's icon: the enabled picture, and the greyed one while disabled.
    QIcon main_toolbar_icon(int index) const;

    t_image_list ilMainToolbarEnabled{QSize(32, 32)};   // 8 pictures
    t_image_list ilMainToolbarDisabled{QSize(32, 32)};  // the same, greyed
    t_image_list il_parts_stock{QSize(16, 16)};         // 23 pictures
    t_image_list il_others{QSize(16, 16)};              // 6 pictures
};
