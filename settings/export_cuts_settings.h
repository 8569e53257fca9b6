#pragma once

#include <cstdint>

#include "foundation/my_w_string.h"

namespace pugi {
class xml_node;
}

// Text template of an export of the cut sequence. Only stored.
struct t_export_cuts_settings {
    my_w_string header;
    my_w_string footer;
    my_w_string before_sheet;
    my_w_string after_sheet;
    my_w_string before_start_cut;
    my_w_string after_start_cut;
    my_w_string start_cut_prefix;
    my_w_string start_cut_sufix;
    my_w_string before_end_cut;
    my_w_string after_end_cut;
    my_w_string end_cut_prefix;
    my_w_string end_cut_sufix;
    my_w_string X_prefix;
    my_w_string Y_prefix;
    my_w_string default_file_extension;
    my_w_string separator;
    int32_t start_end_cut_on_the_same_line;
    bool show_thickness;
    bool show_level;

    t_export_cuts_settings() { set_defaults(); }
    void set_defaults();
    // A separator of blanks and tabs only is written as character references, since the reader
    // of the file drops text that is only white space.
    void write_xml(pugi::xml_node element) const;
    // Does not start from the defaults: an absent element keeps what the record holds.
    bool read_xml(pugi::xml_node element);
};
