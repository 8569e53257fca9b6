#pragma once

#include <cstdint>

#include "foundation/my_w_string.h"
#include "settings/adhesive_labels_settings.h"
#include "settings/cad_font.h"
#include "settings/company.h"
#include "settings/dxf_export_options.h"
#include "settings/export_cuts_settings.h"
#include "settings/print_options.h"
#include "settings/show_info_solution.h"

namespace pugi {
class xml_node;
}

// Size of the interface language's name, terminator included.
inline constexpr int32_t language_text_size = 200;

// What the results show and how they are printed, labelled and exported, the user's company and
// the interface language: the "interface_settings" element of "interface.xml" and of projects.
// The program acts on language, the label sheets, show_info_1d, my_company, font, the digit counts,
// print_statistics_options_1d and dxf_export_options_1d; the other members are only stored.
struct t_settings_show_results {
    char version[50];                             // written, never read; nothing fills it
    char language[language_text_size];            // name of the interface language, UTF-8
    t_adhesive_labels_settings demand_labels;     // parts and result pieces
    t_adhesive_labels_settings inventory_labels;  // stock items
    t_show_info_solution_2d show_info_2d;
    t_show_info_solution_any show_info_any;
    t_show_info_solution_1d show_info_1d;
    my_w_string header;
    t_company my_company;
    t_cad_font font;  // of the pattern drawings
    t_cad_font font_print;
    // Colours of the texts of layout drawings.
    int32_t color_size;
    int32_t color_label;
    int32_t color_customer;
    int32_t color_piece_index;
    int32_t color_cut_index;
    int32_t color_custom_text;
    int32_t num_digits;          // decimals of sizes in result and statistics grids
    int32_t num_digits_percent;  // of percentages
    int32_t num_digits_price;    // of prices
    t_print_options_2d print_options_2d;
    t_print_options_1d print_options_1d;
    t_print_statistics_options print_statistics_options_1d;
    t_print_statistics_options print_statistics_options_2d;
    t_print_statistics_options print_statistics_options_any;
    t_print_statistics_options print_statistics_options_extra;
    int32_t cell_margin;    // written, never read back
    int32_t design_margin;  // written, never read back
    bool manual_arrange_mode_2d;
    bool manual_arrange_mode_any;
    bool mirror;
    int32_t save_image_filter_index;  // the last file-type filter chosen
    t_dxf_export_options_1d dxf_export_options_1d;
    t_dxf_export_options_2d dxf_export_options_2d;
    t_dxf_export_options_any dxf_export_options_any;
    t_export_cuts_settings export_cuts_settings;

    t_settings_show_results();

    // Every member to its default but version and the two label sheets, which keep theirs.
    void set_defaults();
    // The members as children of element.
    void write_xml(pugi::xml_node element) const;
    // Reads whatever element holds; each absent element keeps its member or gives it the fixed
    // value older files read as (see settings_show_results.cpp). Never fails.
    bool read_xml(pugi::xml_node element);
};
