#include "foundation/xml_file.h"

#include <memory>
#include <sstream>

#include <pugixml.hpp>

#include "foundation/atomic_file.h"
#include "foundation/my_w_string.h"

void xml_append_text(pugi::xml_node parent, const char* name, const char* utf8) {
    parent.append_child(name).text().set(utf8 ? utf8 : "");
}

void xml_append_text(pugi::xml_node parent, const char* name, const my_w_string& text) {
    std::unique_ptr<char[]> utf8(text.to_utf8());
    xml_append_text(parent, name, utf8.get());
}

bool xml_read_text(pugi::xml_node element, my_w_string& text) {
    if (!element) return false;
    text.assign_utf8(element.text().get());
    return true;
}

void xml_read_text_or_empty(pugi::xml_node element, my_w_string& text) {
    if (!xml_read_text(element, text)) text.assign_utf8("");
}

t_file_result xml_load_failure(const std::string& path, const std::string& why) {
    return t_file_result::failure("cannot read " + path + ": " + why);
}

t_file_result load_xml_file(pugi::xml_document& document, const std::string& path) {
    // By default the parser drops a text of blanks alone, so a name of " " would read back empty.
    const pugi::xml_parse_result parsed =
        document.load_file(path.c_str(), pugi::parse_default | pugi::parse_ws_pcdata_single);
    if (parsed) return t_file_result::success();
    std::string why = parsed.description();
    // Before the parse errors come those of the file itself, where an offset means nothing.
    if (parsed.status >= pugi::status_unrecognized_tag) why += " at byte " + std::to_string(parsed.offset);
    return xml_load_failure(path, why);
}

t_file_result save_xml_file(const pugi::xml_document& document, const std::string& path) {
    std::ostringstream bytes;
    document.save(bytes, "\t");
    return write_file_atomically(path, bytes.str());
}
