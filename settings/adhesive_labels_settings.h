#pragma once

#include <cstdint>

#include "foundation/my_w_string.h"
#include "settings/cad_font.h"

namespace pugi {
class xml_node;
}

// The layout of a sheet of adhesive labels and what each label shows. The settings hold one sheet
// for parts and result pieces and one for stock items.
struct t_adhesive_labels_settings {
    // Set by the caller before each printing; never stored.
    bool print_linear_items = false;
    bool print_rectangular_items = true;  // labels that show length " x " width
    int32_t number_of_pieces = 0;         // labels about to be printed, shown in the settings window

    int32_t num_rows = 8;
    int32_t num_cols = 3;
    // Paper margins and the inner margin of each label, in percent; label printing uses these.
    double paper_top_margin_percent = 1.0;
    double paper_left_margin_percent = 1.0;
    double paper_right_margin_percent = 1.0;
    double paper_bottom_margin_percent = 1.0;
    double label_margin_percent = 1.0;
    // Absolute margins, only stored.
    double paper_top_margin = 1.0;
    double paper_left_margin = 1.0;
    double paper_right_margin = 1.0;
    double paper_bottom_margin = 1.0;
    double label_margin = 0.1;
    bool show_company = true;
    bool show_customer = true;
    bool show_label = true;
    bool show_size = true;
    bool show_edge_band = true;  // rectangular parts only
    bool show_material = true;
    bool show_date = true;
    bool show_custom_text1 = false;
    my_w_string custom_text1;
    bool print_all_parts = true;  // only stored
    t_cad_font font;

    // The stored members as children of element.
    void write_xml(pugi::xml_node element) const;
    // Reads every stored member; an absent margin reads 0.0 and an absent flag its old fixed value,
    // as earlier files read. Values are taken as they stand.
    bool read_xml(pugi::xml_node element);
};
