#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include <pugixml.hpp>

#include "foundation/my_w_string.h"

// A settings element parsed from text, as a reader finds it in a file.
class t_xml_element {
public:
    explicit t_xml_element(const char* text) {
        const pugi::xml_parse_result r = document_.load_string(text);
        EXPECT_TRUE(r) << r.description() << " in " << text;
    }
    pugi::xml_node node() const { return document_.document_element(); }

private:
    pugi::xml_document document_;
};

// An element a writer fills; the document lives as long as this.
class t_written_element {
public:
    t_written_element() : node_(document_.append_child("e")) {}
    pugi::xml_node node() const { return node_; }

    std::vector<std::string> child_names() const {
        std::vector<std::string> names;
        for (pugi::xml_node c : node_.children())
            names.emplace_back(c.name());
        return names;
    }
    std::string text(const char* child) const { return node_.child(child).child_value(); }
    std::string xml() const {
        std::ostringstream s;
        node_.print(s, "", pugi::format_raw);
        return s.str();
    }

private:
    pugi::xml_document document_;
    pugi::xml_node node_;
};

inline std::string utf8(const my_w_string& text) {
    std::unique_ptr<char[]> s(text.to_utf8());
    return s.get();
}

// Writes a record, reads it into a fresh one and writes that again: the two texts match only when
// every written field is read back from its own element. names: the written children in order,
// when given.
template <class R>
void expect_round_trip(const R& record, const std::vector<std::string>& names = {}) {
    t_written_element e;
    record.write_xml(e.node());
    if (!names.empty()) {
        EXPECT_EQ(e.child_names(), names);
    }
    R r;
    r.read_xml(e.node());
    t_written_element again;
    r.write_xml(again.node());
    EXPECT_EQ(again.xml(), e.xml());
}
