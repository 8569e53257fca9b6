/*
 * Helpers the settings readers and writers share: flag elements, line thicknesses held to a range,
 * and bounded UTF-8 copies into fixed buffers.
 */
#include "settings/settings_xml.h"

#include <cstring>
#include <memory>

#include <pugixml.hpp>

#include "foundation/my_w_string.h"
#include "foundation/xml_values.h"

void xml_append_flag(pugi::xml_node parent, const char* name, bool v) {
    parent.append_child(name).text().set(v ? "1" : "0");
}

bool xml_bool_or(pugi::xml_node element, bool absent) {
    return xml_flag_or(element, absent ? 1 : 0) != 0;
}

int32_t line_thickness_or_1(int32_t v, uint32_t most) {
    // The cast to unsigned turns any negative v into a very large number, so the single upper
    // comparison rejects it as well. For example, v = -2 fails against most = 5 and gives 1, while
    // v = 3 stays 3.
    return static_cast<uint32_t>(v) >= 1 && static_cast<uint32_t>(v) <= most ? v : 1;
}

void copy_fixed_text(char* buffer, std::size_t size, const char* text) {
    if (size == 0) return;
    if (!text) text = "";
    std::size_t n = std::strlen(text);
    if (n >= size) {
        n = size - 1;
        // Back off over continuation bytes to the start of the character that did not fit.
        while (n > 0 && (static_cast<unsigned char>(text[n]) & 0xC0) == 0x80)
            --n;
    }
    std::memcpy(buffer, text, n);
    buffer[n] = '\0';
}
