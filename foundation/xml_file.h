#pragma once

#include <string>

#include "foundation/file_result.h"

namespace pugi {
class xml_node;
class xml_document;
}  // namespace pugi
class my_w_string;

// Texts as element text, and whole XML files.

// Appends a child `name` holding the text in UTF-8 (also when it is empty; null is empty).
void xml_append_text(pugi::xml_node parent, const char* name, const char* utf8);
void xml_append_text(pugi::xml_node parent, const char* name, const my_w_string& text);
// When element is present, text := its UTF-8 text and true; otherwise text is left as it is.
bool xml_read_text(pugi::xml_node element, my_w_string& text);
// As xml_read_text, but an absent element empties the text.
void xml_read_text_or_empty(pugi::xml_node element, my_w_string& text);

// Loads the file into document. When it cannot be read or parsed the reason names the path and
// the parser's description, with the byte offset of a parse error. An element whose text is
// blanks alone keeps it, as xml_append_text wrote it.
t_file_result load_xml_file(pugi::xml_document& document, const std::string& path);

// Writes the document with one tab a level through the atomic writer, so a failed save leaves
// the old file whole; the reason is the writer's.
t_file_result save_xml_file(const pugi::xml_document& document, const std::string& path);

// A failed load of path for a reason of the caller's ("no parts list"), worded as load_xml_file
// words its own.
t_file_result xml_load_failure(const std::string& path, const std::string& why);
