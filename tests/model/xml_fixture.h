#pragma once

#include <gtest/gtest.h>

#include <string>

#include <pugixml.hpp>

// XML snippets of the job's files, small enough to stand inline in a test.

// The document's first element.
inline pugi::xml_node parse_xml(pugi::xml_document& document, const std::string& text) {
    EXPECT_TRUE(document.load_string(text.c_str())) << text;
    return document.first_child();
}

// A "polygon" element of the given corners (x0 y0 x1 y1 ...), straight edges.
inline std::string polygon_xml(std::initializer_list<double> xy) {
    std::string s = "<polygon><num_vertices>" + std::to_string(xy.size() / 2) + "</num_vertices>";
    for (auto it = xy.begin(); it != xy.end(); it += 2)
        s += "<vertex><x>" + std::to_string(it[0]) + "</x><y>" + std::to_string(it[1]) + "</y></vertex>";
    return s + "</polygon>";
}

inline std::string rectangle_xml(double w, double h) {
    return polygon_xml({0, 0, w, 0, w, h, 0, h});
}

inline std::string circle_xml(double x, double y, double r) {
    return "<circle><center_x>" + std::to_string(x) + "</center_x><center_y>" + std::to_string(y) +
           "</center_y><radius>" + std::to_string(r) + "</radius></circle>";
}
