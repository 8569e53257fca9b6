/*
 * Saves the cut-export text settings: fifteen texts walked through the text_fields table, then a
 * separator, a line-layout number and two flags. A separator made only of blanks and tabs is
 * written as character references spelled out as text and turned back on reading. Without this it
 * would be lost, because pugixml's default parse drops text that is only whitespace.
 */
#include "settings/export_cuts_settings.h"

#include <cstring>
#include <memory>
#include <string>

#include <pugixml.hpp>

#include "foundation/xml_numbers.h"
#include "foundation/xml_values.h"
#include "settings/field_tables.h"
#include "settings/settings_xml.h"

namespace {

using t_cuts = t_export_cuts_settings;

// In file order; the separator follows them.
const t_text_field<t_cuts> text_fields[] = {
    {"header", &t_cuts::header},
    {"footer", &t_cuts::footer},
    {"before_sheet", &t_cuts::before_sheet},
    {"after_sheet", &t_cuts::after_sheet},
    {"before_start_cut", &t_cuts::before_start_cut},
    {"after_start_cut", &t_cuts::after_start_cut},
    {"start_cut_prefix", &t_cuts::start_cut_prefix},
    {"start_cut_sufix", &t_cuts::start_cut_sufix},
    {"before_end_cut", &t_cuts::before_end_cut},
    {"after_end_cut", &t_cuts::after_end_cut},
    {"end_cut_prefix", &t_cuts::end_cut_prefix},
    {"end_cut_sufix", &t_cuts::end_cut_sufix},
    {"X_prefix", &t_cuts::X_prefix},
    {"Y_prefix", &t_cuts::Y_prefix},
    {"default_file_extension", &t_cuts::default_file_extension},
};

// A blank-only separator is stored as these references, spelled out as text (the writer escapes
// the ampersand); one blank has always been stored as "&#x20;".
const char blank_reference[] = "&#x20;";
const char tab_reference[] = "&#x9;";

bool is_blanks_and_tabs(const char* text) {
    // An empty text does not count as blank-only, so an empty separator is written as an empty
    // text.
    if (*text == '\0') return false;
    for (; *text; ++text)
        if (*text != ' ' && *text != '\t') return false;
    return true;
}

std::string escaped_separator(const char* text) {
    if (!is_blanks_and_tabs(text)) return text;
    std::string escaped;
    for (; *text; ++text)
        escaped += *text == ' ' ? blank_reference : tab_reference;
    return escaped;
}

// The blanks and tabs of a text made only of the references; any other text as it stands.
std::string unescaped_separator(const char* text) {
    std::string plain;
    for (const char* p = text; *p;) {
        // The size minus one is the length of the reference without its terminator.
        if (std::strncmp(p, blank_reference, sizeof blank_reference - 1) == 0) {
            plain += ' ';
            p += sizeof blank_reference - 1;
        } else if (std::strncmp(p, tab_reference, sizeof tab_reference - 1) == 0) {
            plain += '\t';
            p += sizeof tab_reference - 1;
        } else {
            // The first piece that is neither reference ends the scan and returns the whole text
            // unchanged. "&#x20;;" therefore stays as it is, while "&#x20;&#x20;" gives two
            // blanks.
            return text;
        }
    }
    return plain;
}

}  // namespace

void t_export_cuts_settings::set_defaults() {
    // Every table text is emptied first, and then only those with a non-empty default are set.
    set_text_fields(*this, text_fields, "");
    header.assign_utf8("//Author:");
    footer.assign_utf8("//OK");
    before_sheet.assign_utf8("//New sheet");
    after_sheet.assign_utf8("//End of the sheet");
    X_prefix.assign_utf8("X");
    Y_prefix.assign_utf8("Y");
    default_file_extension.assign_utf8("txt");
    separator.assign_utf8(";");
    start_end_cut_on_the_same_line = 1;
    show_thickness = false;
    show_level = false;
}

void t_export_cuts_settings::write_xml(pugi::xml_node element) const {
    write_text_fields(*this, text_fields, element);
    const std::unique_ptr<char[]> text(separator.to_utf8());
    xml_append_text(element, "separator", escaped_separator(text.get()).c_str());
    xml_append_int(element, "start_end_cut_on_the_same_line", start_end_cut_on_the_same_line);
    xml_append_flag(element, "show_thickness", show_thickness);
    xml_append_flag(element, "show_level", show_level);
}

bool t_export_cuts_settings::read_xml(pugi::xml_node element) {
    // Nothing is reset first: the separator, the line-layout number and the flags keep what the
    // record held when their element is absent.
    read_text_fields(*this, text_fields, element);
    if (pugi::xml_node e = element.child("separator"))
        separator.assign_utf8(unescaped_separator(e.child_value()).c_str());
    start_end_cut_on_the_same_line =
        xml_int_or(element.child("start_end_cut_on_the_same_line"), start_end_cut_on_the_same_line);
    // Any value but 0 is on, a negative one included.
    if (pugi::xml_node e = element.child("show_thickness"))
        show_thickness = int_from_c_text(e.child_value()) != 0;
    if (pugi::xml_node e = element.child("show_level")) show_level = int_from_c_text(e.child_value()) != 0;
    return true;
}
