#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include <pugixml.hpp>

// Files that were edited by hand or written by another program: each value replaced, one at a time,
// by a text the readers must survive. What a reader takes, the writer must write so that the same
// reader reads it back the same: loading and saving such a file twice gives two equal saves.

// Numbers beyond the doubles, a whole too long for a fixed buffer with its fraction, a far-out
// coordinate, no digit where a one-digit code is expected, a byte that is no UTF-8.
inline const std::vector<std::string>& unusual_value_texts() {
    static const std::vector<std::string> texts = {"1e999",    "3e330", "-1e999", "nan", "1e300",
                                                   "1e95 1/2", "a",     "\xFF",   "-3",  "99999999999"};
    return texts;
}

// Loads a file's bytes into a fresh record and saves it: the saved bytes.
using t_resave = std::function<std::string(const std::string&)>;

inline std::string xml_bytes(const pugi::xml_document& document) {
    std::ostringstream out;
    document.save(out, "\t");
    return out.str();
}

// The elements of node and below that hold a value: no element children.
inline void collect_value_elements(pugi::xml_node node, std::vector<pugi::xml_node>& out) {
    bool has_elements = false;
    for (pugi::xml_node c = node.first_child(); c; c = c.next_sibling()) {
        if (c.type() != pugi::node_element) continue;
        has_elements = true;
        collect_value_elements(c, out);
    }
    if (!has_elements && node.type() == pugi::node_element) out.push_back(node);
}

inline std::string element_path(pugi::xml_node node) {
    std::string path;
    for (; node && node.type() == pugi::node_element; node = node.parent())
        path = "/" + std::string(node.name()) + path;
    return path;
}

// The file with the text of the values in pass `pass` of `passes` (value k when k % passes == pass)
// replaced.
inline std::string with_value_text(const pugi::xml_document& original, std::size_t pass, std::size_t passes,
                                   const std::string& text) {
    pugi::xml_document edited;
    edited.reset(original);
    std::vector<pugi::xml_node> values;
    collect_value_elements(edited.document_element(), values);
    for (std::size_t k = pass; k < values.size(); k += passes)
        values[k].text().set(text.c_str());
    return xml_bytes(edited);
}

// For every value of file and every unusual text: the file with that value replaced, resaved, and
// the save resaved again, gives the same bytes twice. The values are replaced in `passes` passes,
// every passes-th value together (1: all at once); 0 replaces each value alone, which is the
// surest but slow on a large file.
inline void expect_stable_resaves(const std::string& file, const t_resave& resave, std::size_t passes = 0) {
    pugi::xml_document original;
    ASSERT_TRUE(original.load_string(file.c_str(), pugi::parse_default | pugi::parse_ws_pcdata_single));
    std::vector<pugi::xml_node> values;
    collect_value_elements(original.document_element(), values);
    ASSERT_FALSE(values.empty());
    if (passes == 0 || passes > values.size()) passes = values.size();
    for (std::size_t pass = 0; pass < passes; ++pass) {
        for (const std::string& text : unusual_value_texts()) {
            const std::string first = resave(with_value_text(original, pass, passes, text));
            const std::string second = resave(first);
            ASSERT_EQ(first, second) << (passes == values.size() ? element_path(values[pass])
                                                                 : "pass " + std::to_string(pass))
                                     << " = \"" << text << '"';
        }
    }
}
