#pragma once

#include <cstddef>
#include <cstdint>

#include <pugixml.hpp>

#include "foundation/my_w_string.h"
#include "foundation/xml_file.h"
#include "settings/settings_xml.h"

// Most settings records are rows of flags and texts, each the text of its own element. A table of
// them, in file order, serves both the writer and the reader of a record.

// What an absent element gives: the record's value stays, or a fixed value (not always the
// record's default: older files were read that way and must still read the same).
enum class t_if_absent : uint8_t { keep, is_false, is_true };

template <class R>
struct t_flag_field {
    const char* name;
    bool R::*member;
    t_if_absent absent;
};

template <class R, std::size_t N>
void write_flag_fields(const R& record, const t_flag_field<R> (&fields)[N], pugi::xml_node element) {
    for (const t_flag_field<R>& f : fields)
        xml_append_flag(element, f.name, record.*f.member);
}

template <class R, std::size_t N>
void read_flag_fields(R& record, const t_flag_field<R> (&fields)[N], pugi::xml_node element) {
    for (const t_flag_field<R>& f : fields) {
        const pugi::xml_node child = element.child(f.name);
        if (!child && f.absent == t_if_absent::keep) continue;
        record.*f.member = xml_bool_or(child, f.absent == t_if_absent::is_true);
    }
}

template <class R>
struct t_text_field {
    const char* name;
    my_w_string R::*member;
};

template <class R, std::size_t N>
void write_text_fields(const R& record, const t_text_field<R> (&fields)[N], pugi::xml_node element) {
    for (const t_text_field<R>& f : fields)
        xml_append_text(element, f.name, record.*f.member);
}

// A present element replaces the text, even with the empty text; an absent one keeps it.
template <class R, std::size_t N>
void read_text_fields(R& record, const t_text_field<R> (&fields)[N], pugi::xml_node element) {
    for (const t_text_field<R>& f : fields)
        xml_read_text(element.child(f.name), record.*f.member);
}

template <class R, std::size_t N>
void set_text_fields(R& record, const t_text_field<R> (&fields)[N], const char* utf8) {
    for (const t_text_field<R>& f : fields)
        (record.*f.member).assign_utf8(utf8);
}
