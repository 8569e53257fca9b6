/*
 * Writes and reads the print records as XML children of a given element. The margins go through
 * the sides table, whose member pointers let one loop handle all four sides in each direction; the
 * statistics flags go through a t_flag_field table and the generic field helpers. Each reader
 * returns true whatever it finds, and a nested margins record is read only when its element is
 * present, so otherwise its values stay as they were.
 */
#include "settings/print_options.h"

#include <pugixml.hpp>

#include "foundation/xml_numbers.h"
#include "foundation/xml_values.h"
#include "settings/field_tables.h"
#include "settings/settings_xml.h"

namespace {

// Binds one side's two XML keys to its absolute and percent members.
struct t_side {
    const char* plain_key;
    const char* percent_key;
    int32_t t_print_margins::*absolute;
    int32_t t_print_margins::*percent;
};

// In the order the reader treats the sides and the writer writes them.
const t_side sides[] = {
    {"top", "top_percent", &t_print_margins::top, &t_print_margins::top_percent},
    {"left", "left_percent", &t_print_margins::left, &t_print_margins::left_percent},
    {"bottom", "bottom_percent", &t_print_margins::bottom, &t_print_margins::bottom_percent},
    {"right", "right_percent", &t_print_margins::right, &t_print_margins::right_percent},
};

using t_statistics = t_print_statistics_options;

// File order of the statistics flags, which differs from the member order; the writer and the
// reader both follow this table.
const t_flag_field<t_statistics> statistics_fields[] = {
    {"utilized_parts", &t_statistics::utilized_parts, t_if_absent::is_true},
    {"utilized_stock", &t_statistics::utilized_stock, t_if_absent::is_true},
    {"garbage_waste", &t_statistics::garbage_waste, t_if_absent::is_true},
    {"reused_waste", &t_statistics::reused_waste, t_if_absent::is_true},
    {"materials", &t_statistics::materials, t_if_absent::is_true},
    {"finals", &t_statistics::finals, t_if_absent::is_true},
    {"summary", &t_statistics::summary, t_if_absent::is_true},
    {"title", &t_statistics::title, t_if_absent::is_true},
    {"edge_bands", &t_statistics::edge_bands, t_if_absent::is_true},
    {"extra_components", &t_statistics::extra_components, t_if_absent::is_true},
    {"price", &t_statistics::price, t_if_absent::is_true},
};

}  // namespace

void t_print_margins::write_xml(pugi::xml_node element) const {
    // All four percent keys are written first, then all four plain keys; the presence of a percent
    // key is what marks a file in which the plain key is the absolute margin.
    for (const t_side& s : sides)
        xml_append_int(element, s.percent_key, this->*s.percent);
    for (const t_side& s : sides)
        xml_append_int(element, s.plain_key, this->*s.absolute);
}

// Example for top: top_percent 7 with top 12 gives percent 7 and absolute 12; top_percent 7 alone
// gives percent 7 and leaves the absolute as it was; top 7 alone gives percent 7 and also leaves
// the absolute; neither gives 5 and 10.
bool t_print_margins::read_xml(pugi::xml_node element) {
    for (const t_side& s : sides) {
        const pugi::xml_node plain = element.child(s.plain_key);
        if (const pugi::xml_node percent = element.child(s.percent_key)) {
            this->*s.percent = xml_int_or(percent, 0);
            if (plain) this->*s.absolute = xml_int_or(plain, 0);
        } else if (plain) {
            // Files from before the absolute margins held the percentages under the plain key.
            this->*s.percent = xml_int_or(plain, 0);
        } else {
            // These differ from the member defaults (absolute 5), so a side read with no keys is
            // not the same as a fresh record.
            this->*s.percent = 5;
            this->*s.absolute = 10;
        }
    }
    return true;
}

void t_print_options_1d::write_xml(pugi::xml_node element) const {
    xml_append_flag(element, "print_header", print_header);
    print_margins.write_xml(element.append_child("print_margins"));
}

bool t_print_options_1d::read_xml(pugi::xml_node element) {
    // An absent print_header reads false instead of keeping the current value.
    print_header = xml_bool_or(element.child("print_header"), false);
    if (pugi::xml_node margins = element.child("print_margins")) print_margins.read_xml(margins);
    return true;
}

void t_print_options_2d::write_xml(pugi::xml_node element) const {
    xml_append_int(element, "sheets_per_page_horizontal", sheets_per_page_horizontal);
    xml_append_int(element, "sheets_per_page_vertical", sheets_per_page_vertical);
    xml_append_flag(element, "print_only_usable_part", print_only_usable_part);
    xml_append_flag(element, "fill_wastes", fill_wastes);
    xml_append_flag(element, "print_header", print_header);
    xml_append_double(element, "print_magnification", print_magnification);
    print_margins.write_xml(element.append_child("print_margins"));
    xml_append_int(element, "line_thickness_contours", line_thickness_contours);
    xml_append_int(element, "line_thickness_edge_bands", line_thickness_edge_bands);
}

bool t_print_options_2d::read_xml(pugi::xml_node element) {
    // pugi child lookup is by name, so reading in a different order from writing finds the same
    // elements.
    sheets_per_page_horizontal = xml_int_or(element.child("sheets_per_page_horizontal"), 1);
    sheets_per_page_vertical = xml_int_or(element.child("sheets_per_page_vertical"), 1);
    print_magnification = xml_double_or(element.child("print_magnification"), 100.0);
    print_only_usable_part = xml_bool_or(element.child("print_only_usable_part"), false);
    fill_wastes = xml_bool_or(element.child("fill_wastes"), true);
    print_header = xml_bool_or(element.child("print_header"), false);
    if (pugi::xml_node margins = element.child("print_margins")) print_margins.read_xml(margins);
    // line_thickness_or_1 gets the value read and the upper bound. An edge-band thickness of 20
    // reads as 1, and an absent one reads 1 too, although the member default is 5.
    line_thickness_contours = line_thickness_or_1(xml_int_or(element.child("line_thickness_contours"), 1), 5);
    line_thickness_edge_bands =
        line_thickness_or_1(xml_int_or(element.child("line_thickness_edge_bands"), 1), 15);
    return true;
}

void t_print_statistics_options::write_xml(pugi::xml_node element) const {
    // Writes the flags in the table order.
    write_flag_fields(*this, statistics_fields, element);
}

bool t_print_statistics_options::read_xml(pugi::xml_node element) {
    // Flags absent from the file are set from the table's rule, not kept.
    read_flag_fields(*this, statistics_fields, element);
    return true;
}
