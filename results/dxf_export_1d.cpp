#include "results/dxf_export_1d.h"

#include <cmath>
#include <vector>

#include "foundation/c_locale.h"
#include "foundation/geometry.h"
#include "foundation/my_utf8_string.h"
#include "foundation/numeric.h"
#include "foundation/utf_conversion.h"
#include "model/solution_fractional_1d.h"
#include "results/dxf_shape_writer.h"
#include "settings/dxf_export_options.h"

namespace {

constexpr double tolerance = 0.000001;

std::string fraction_text(const fractional_double& value) {
    return value.to_utf8_string().c_str();
}

std::string angle_text(double degrees) {
    char buffer[64];
    snprintf_c(buffer, sizeof buffer, "%lg", degrees);
    return buffer;
}

// A profile of no height is drawn as high as its texts.
double bar_height(const t_solution_fractional_1d& bar, double font_height) {
    const double width = bar.width.to_double();
    return std::fabs(width) < tolerance ? font_height : width;
}

bool is_square(double angle) {
    return std::fabs(angle - 90.0) <= tolerance;
}

// "6000x40:A:3x": the bar's length and width, its label when it has one, and how many bars are cut
// this way.
std::string bar_info_text(const t_solution_fractional_1d& bar) {
    std::string text = fraction_text(bar.length) + "x" + fraction_text(bar.width);
    if (!bar.label.is_empty()) text += ":" + wide_to_utf8_string(bar.label.c_str());
    return text + ":" + std::to_string(bar.quantity) + "x";
}

// Where a piece's texts start: past the slope of a mitred start, so they stay inside the piece.
// An angle of 0 (a project file can hold one) has no slope to follow; its texts start at the
// piece's bottom start.
double text_start(const t_piece_fractional_1d& piece, double height) {
    const double shift = std::fabs(height / std::tan(deg_to_rad(piece.a1)));
    return piece.start_bottom_x.to_double() + (std::isfinite(shift) ? shift : 0.0);
}

// The options' layer names in the writer's UTF-8, converted once for all entities.
struct t_layers {
    std::string text, bar, parts, waste;
};

// Draws one bar with its bottom at y; returns the height of its text rows above it (label and
// customer rows of its pieces) in rows.
int add_bar(TDXFShapeWriter& w, const t_solution_fractional_1d& bar, const t_dxf_export_options_1d& o,
            const t_layers& layers, double y) {
    const double fh = o.font_height;
    const double row = 1.2 * fh;
    const int rows_under = o.export_parts_angles ? 2 : 1;
    const double length = bar.length.to_double();
    const double h = bar_height(bar, fh);

    if (o.export_bar_contour) w.add_rectangle(layers.bar, 0.0, y + h, length, y);
    if (o.export_bar_info)
        w.add_text(layers.text, bar_info_text(bar), length / 2.0, y - row * rows_under, fh, 0.0, 0);

    if (o.export_parts_contour) {
        for (const t_piece_fractional_1d& p : bar.pieces) {
            if (is_square(p.a1) && is_square(p.a2)) {
                w.add_rectangle(layers.parts, p.start_bottom_x.to_double(), y,
                                p.start_bottom_x.add(p.length).to_double(), y + h);
            } else {
                w.add_polygon(layers.parts, 0);
                w.add_vertex(p.start_bottom_x.to_double(), y, false, false, 0.0, 0.0);
                w.add_vertex(p.start_top_x.to_double(), y + h, false, false, 0.0, 0.0);
                w.add_vertex(p.end_top_x.to_double(), y + h, false, false, 0.0, 0.0);
                w.add_vertex(p.end_bottom_x.to_double(), y, false, false, 0.0, 0.0);
            }
        }
    }

    // The leftover lies at the right end of the bar.
    const fractional_double& waste = bar.waste.length;
    if (compare_eps(waste.to_double(), 0.0, tolerance) > 0) {
        const double waste_start = bar.length.subtract(waste).to_double();
        if (o.export_waste_contour) w.add_rectangle(layers.waste, waste_start, y, length, y + h);
        if (o.export_waste_size)
            w.add_text(layers.text, fraction_text(waste), waste_start, y + (h - fh) / 2.0, fh, 0.0, 0);
    }

    int most_rows = 0;
    for (const t_piece_fractional_1d& p : bar.pieces) {
        int rows = 0;
        const double x = text_start(p, h);
        if (o.export_parts_size)
            w.add_text(layers.text, fraction_text(p.length), x, y + (h - fh) / 2.0, fh, 0.0, 0);
        if (o.export_parts_angles) {
            w.add_text(layers.text, angle_text(p.a1), p.start_bottom_x.to_double(), y - row, fh, 0.0, 0);
            w.add_text(layers.text, angle_text(p.a2), p.end_bottom_x.to_double(), y - row, fh, 0.0, 2);
        }
        if (o.export_parts_label && !p.label.is_empty()) {
            w.add_text(layers.text, wide_to_utf8_string(p.label.c_str()), x, y + h + 0.2 * fh + row * rows,
                       fh, 0.0, 0);
            ++rows;
        }
        if (o.export_parts_customer && !p.customer.is_empty()) {
            w.add_text(layers.text, wide_to_utf8_string(p.customer.c_str()), x, y + h + 0.2 * fh + row * rows,
                       fh, 0.0, 0);
            ++rows;
        }
        if (rows > most_rows) most_rows = rows;
    }
    return most_rows;
}

}  // namespace

void add_1d_patterns_to_dxf(TDXFShapeWriter& writer, const t_list_of_bars& patterns,
                            const t_dxf_export_options_1d& options) {
    std::vector<const t_solution_fractional_1d*> bars;
    bars.reserve(static_cast<std::size_t>(patterns.count > 0 ? patterns.count : 0));
    double longest = 0.0;
    for (const t_node_single_link* n = patterns.head; n; n = n->next) {
        const t_solution_fractional_1d* bar = t_list_of_bars::bar_of(n);
        if (!bar) continue;
        bars.push_back(bar);
        if (compare_eps(bar->length.to_double(), longest, tolerance) > 0) longest = bar->length.to_double();
    }

    const t_layers layers{wide_to_utf8_string(options.text_layer_name.c_str()),
                          wide_to_utf8_string(options.bar_layer_name.c_str()),
                          wide_to_utf8_string(options.parts_layer_name.c_str()),
                          wide_to_utf8_string(options.waste_layer_name.c_str())};
    const double fh = options.font_height;
    const int rows_under = options.export_parts_angles ? 2 : 1;
    double y = 0.0;
    for (auto it = bars.rbegin(); it != bars.rend(); ++it) {
        const t_solution_fractional_1d& bar = **it;
        const int rows_above = add_bar(writer, bar, options, layers, y);
        // The next bar's information text stands just above this bar's label and customer rows.
        y += bar_height(bar, fh) + 1.2 * fh * rows_under + 1.2 * fh * rows_above;
    }
    writer.set_extents(0.0, 0.0, longest, y);
    writer.set_units(options.measurement_unit);
}

t_dxf_export_result export_1d_patterns_to_dxf(const std::string& path, const t_list_of_bars& patterns,
                                              const t_dxf_export_options_1d& options) {
    TDXFShapeWriter writer;
    add_1d_patterns_to_dxf(writer, patterns, options);
    if (writer.save(path)) return t_dxf_export_result::written;
    return writer.numbers_are_finite() ? t_dxf_export_result::not_written : t_dxf_export_result::not_finite;
}
