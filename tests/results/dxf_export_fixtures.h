#pragma once

#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "foundation/c_locale.h"
#include "model/solution_fractional_1d.h"
#include "results/dxf_shape_writer.h"
#include "settings/dxf_export_options.h"
#include "tests/results/dxf_test_support.h"

// Patterns for the DXF export tests and a short form of the drawing's entities to compare.

struct t_piece_spec {
    double length;
    double a1 = 90.0;
    double a2 = 90.0;
    const char* label = "";
    const char* customer = "";
    // How far the top face's start lies right of the bottom's (a mitred start), and the top's end
    // left of the bottom's.
    double top_start_shift = 0.0;
    double top_end_shift = 0.0;
};

// A pattern whose pieces lie end to end from 0.
inline t_solution_fractional_1d* make_pattern(double length, double width, uint32_t quantity,
                                              const char* label, const std::vector<t_piece_spec>& pieces,
                                              double waste) {
    auto* bar = new t_solution_fractional_1d;
    bar->length = fd(length);
    bar->width = fd(width);
    bar->quantity = quantity;
    bar->label = my_w_string(label);
    bar->waste.length = fd(waste);
    double x = 0.0;
    for (const t_piece_spec& s : pieces) {
        t_piece_fractional_1d& p = bar->pieces.emplace_back();
        p.length = fd(s.length);
        p.a1 = s.a1;
        p.a2 = s.a2;
        p.label = my_w_string(s.label);
        p.customer = my_w_string(s.customer);
        p.start_bottom_x = fd(x);
        p.end_bottom_x = fd(x + s.length);
        p.start_top_x = fd(x + s.top_start_shift);
        p.end_top_x = fd(x + s.length - s.top_end_shift);
        x += s.length;
    }
    return bar;
}

// Options with every flag off, the given font height and the layers T (texts), B (bars),
// P (pieces) and W (waste), so each entity shows where it belongs.
inline t_dxf_export_options_1d bare_options(double font_height = 50.0) {
    t_dxf_export_options_1d o;
    o.export_bar_info = o.export_bar_contour = o.export_parts_customer = o.export_parts_size = false;
    o.export_parts_label = o.export_parts_angles = o.export_parts_contour = false;
    o.export_waste_contour = o.export_waste_size = false;
    o.font_height = font_height;
    o.text_layer_name = my_w_string("T");
    o.bar_layer_name = my_w_string("B");
    o.parts_layer_name = my_w_string("P");
    o.waste_layer_name = my_w_string("W");
    return o;
}

// Rounded to 1e-6: the slope of a square cut leaves a shift of about 1e-15.
inline std::string num(double x) {
    char b[64];
    const double r = std::round(x * 1e6) / 1e6;
    snprintf_c(b, sizeof b, "%.10g", r == 0.0 ? 0.0 : r);
    return b;
}

// "B 0,40 0,0 6000,0 6000,40" for a polyline on layer B; "T 'text' 3000,-60 h50" for a text, with
// " right" when right-aligned.
inline std::vector<std::string> describe(const TDXFShapeWriter& w) {
    std::vector<std::string> out;
    for (const TDXFPolygon& p : w.polylines) {
        std::string s = p.layer;
        for (const t_dxf_node_info& v : p.vertices)
            s += " " + num(v.x) + "," + num(v.y);
        out.push_back(s);
    }
    for (const TDXFText& t : w.texts) {
        std::string s = t.layer + " '" + t.text + "' " + num(t.x) + "," + num(t.y) + " h" + num(t.height);
        if (t.alignment == 2) s += " right";
        out.push_back(s);
    }
    return out;
}
