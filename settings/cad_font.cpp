/*
 * Defaults, copying and XML storage of the settings' font record.
 */
#include "settings/cad_font.h"

#include <pugixml.hpp>

#include "foundation/xml_numbers.h"
#include "foundation/xml_values.h"
#include "foundation/xml_file.h"
#include "settings/settings_xml.h"

void t_cad_font::set_defaults() {
    name.assign_utf8("Times New Roman");
    size = 12;
    italic = false;
    bold = false;
    // Zero until the record is taken from a window font.
    pixels_per_inch = 0;
}

void t_cad_font::assign(const t_cad_font& other) {
    // Copying onto itself does nothing; pixels_per_inch is never copied.
    if (&other == this) return;
    name.assign(other.name);
    bold = other.bold;
    italic = other.italic;
    size = other.size;
}

void t_cad_font::write_xml(pugi::xml_node element) const {
    xml_append_text(element, "name", name);
    xml_append_int(element, "size", size);
    xml_append_flag(element, "bold", bold);
    xml_append_flag(element, "italic", italic);
}

bool t_cad_font::read_xml(pugi::xml_node element) {
    // The result is ignored, so a missing name leaves the current one.
    xml_read_text(element.child("name"), name);
    // An absent size reads 10, not the 12 that set_defaults gives.
    size = xml_int_or(element.child("size"), 10);
    bold = xml_bool_or(element.child("bold"), false);
    italic = xml_bool_or(element.child("italic"), false);
    return true;
}
