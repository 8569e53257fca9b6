/*
 * Stores the window-layout record as child elements, one per value, and reads it back. Two tables,
 * the panel numbers and the window flags, drive both directions, so each element name is written
 * once and read once. write_xml lays the children out in a fixed order; read_xml finds the numbers
 * and the single flags by name with element.child. read_xml resets to the defaults first, then
 * lays whatever the element holds over them, and it leaves the column layouts alone unless a
 * "columns" child is present.
 */
#include "settings/settings_ui.h"

#include <pugixml.hpp>

#include "foundation/xml_numbers.h"
#include "foundation/xml_values.h"
#include "settings/field_tables.h"
#include "settings/settings_xml.h"

namespace {

using t_ui = t_settings_UI;

// One integer setting: its element name and the member it maps to. The member is held as a
// pointer-to-member, so a single loop can write and read all six.
struct t_int_field {
    const char* name;
    int32_t t_ui::*member;
};

// The file order is: two_panels, these numbers, the flags below, the fonts, the columns and
// show_tmp_panel.
const t_int_field sizes[] = {
    {"PartsPanelHeight", &t_ui::PartsPanelHeight},
    {"BasicDataWidth", &t_ui::BasicDataWidth},
    {"products_panel_width", &t_ui::products_panel_width},
    {"OpenDemandFilterIndex", &t_ui::OpenDemandFilterIndex},
    {"SaveDemandFilterIndex", &t_ui::SaveDemandFilterIndex},
    {"OpenInventoryFilterIndex", &t_ui::OpenInventoryFilterIndex},
};

// The reader starts from the defaults, so an absent flag keeps its default.
const t_flag_field<t_ui> window_flags[] = {
    {"show_edge_band_setting_in_new_window", &t_ui::show_edge_band_setting_in_new_window, t_if_absent::keep},
    {"show_trim_setting_in_new_window", &t_ui::show_trim_setting_in_new_window, t_if_absent::keep},
    {"show_grinding_setting_in_new_window", &t_ui::show_grinding_setting_in_new_window, t_if_absent::keep},
    {"group_parts_after_loading_from_file", &t_ui::group_parts_after_loading_from_file, t_if_absent::keep},
    {"same_grinding_for_all_edges", &t_ui::same_grinding_for_all_edges, t_if_absent::keep},
    {"same_edge_bands_for_all_edges", &t_ui::same_edge_bands_for_all_edges, t_if_absent::keep},
    {"same_trim_for_all_edges", &t_ui::same_trim_for_all_edges, t_if_absent::keep},
};

}  // namespace

void t_settings_UI::set_defaults() {
    font_grid.set_defaults();
    font_code.set_defaults();
    two_panels = false;
    PartsPanelHeight = 400;
    BasicDataWidth = 500;
    products_panel_width = 300;
    OpenDemandFilterIndex = 1;
    SaveDemandFilterIndex = 1;
    OpenInventoryFilterIndex = 1;
    show_edge_band_setting_in_new_window = false;
    show_trim_setting_in_new_window = false;
    show_grinding_setting_in_new_window = false;
    group_parts_after_loading_from_file = false;
    same_grinding_for_all_edges = false;
    same_edge_bands_for_all_edges = false;
    same_trim_for_all_edges = false;
    show_tmp_panel = false;
}

bool t_settings_UI::write_xml(pugi::xml_node element, bool write_1d, bool write_2d, bool write_any) const {
    xml_append_flag(element, "two_panels", two_panels);
    for (const t_int_field& f : sizes)
        xml_append_int(element, f.name, this->*f.member);
    write_flag_fields(*this, window_flags, element);
    font_grid.write_xml(element.append_child("font_grid"));
    font_code.write_xml(element.append_child("font_code"));
    columns.write_xml(element.append_child("columns"), write_1d, write_2d, write_any);
    xml_append_flag(element, "show_tmp_panel", show_tmp_panel);
    // Always true: writing reports no failure through the result.
    return true;
}

bool t_settings_UI::read_xml(pugi::xml_node element) {
    // Resetting first means an absent element falls back to its default rather than to the value
    // the record held before the call.
    set_defaults();
    two_panels = xml_bool_or(element.child("two_panels"), two_panels);
    for (const t_int_field& f : sizes)
        this->*f.member = xml_int_or(element.child(f.name), this->*f.member);
    read_flag_fields(*this, window_flags, element);
    // A font or column element is read only when it is present. Otherwise the fonts keep the
    // defaults from set_defaults, and the columns keep whatever they held.
    if (pugi::xml_node e = element.child("font_grid")) font_grid.read_xml(e);
    if (pugi::xml_node e = element.child("font_code")) font_code.read_xml(e);
    if (pugi::xml_node e = element.child("columns")) columns.read_xml(e);
    show_tmp_panel = xml_bool_or(element.child("show_tmp_panel"), show_tmp_panel);
    return true;
}
