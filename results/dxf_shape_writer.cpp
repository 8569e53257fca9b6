#include "results/dxf_shape_writer.h"

#include <charconv>
#include <cmath>
#include <cstdio>

#include "foundation/atomic_file.h"
#include "foundation/c_locale.h"
#include "foundation/geometry.h"
#include "foundation/my_w_string.h"
#include "foundation/utf_conversion.h"
#include "results/dxf_fixed_text.h"

namespace {

// Entity handles follow the fixed text's, which all lie below this one.
constexpr uint32_t first_entity_handle = 0x292;
// The handle seed of an empty drawing; a larger drawing takes its next free handle.
constexpr uint32_t least_handle_seed = 0x100000;

void put_line(std::string& out, const char* text) {
    out += text;
    out += '\n';
}

// Six decimals in "C" notation, as "%lf" writes them; to_chars rounds the same way and needs no
// locale, which matters at a million numbers a drawing.
void put_real(std::string& out, double value) {
    char buffer[400];
    const auto r = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed, 6);
    out.append(buffer, r.ec == std::errc() ? r.ptr : buffer);
    out += '\n';
}

void put_int(std::string& out, int32_t value) {
    char buffer[16];
    const auto r = std::to_chars(buffer, buffer + sizeof buffer, value);
    out.append(buffer, r.ptr);
    out += '\n';
}

void put_handle(std::string& out, uint32_t& handle) {
    char buffer[16];
    const auto r = std::to_chars(buffer, buffer + sizeof buffer, handle++, 16);
    out.append(buffer, r.ptr);
    out += '\n';
}

bool is_control(unsigned char c) {
    return c < 0x20 || c == 0x7F;
}

// A text value must stay on its line: a line break would make the rest of it read as a group
// code. Control characters become blanks; everything else is kept as it is.
void put_text_value(std::string& out, const std::string& text) {
    for (char c : text)
        out += is_control(static_cast<unsigned char>(c)) ? ' ' : c;
    out += '\n';
}

// CAD programs refuse a drawing whose layer names hold a character DXF keeps out of names, so
// those and control characters become "_"; a layer needs a name, and "0" is the one every
// drawing has.
void put_layer_name(std::string& out, const std::string& name) {
    static constexpr const char forbidden[] = "<>/\\\":;?*|,=`";
    if (name.empty()) {
        put_line(out, "0");
        return;
    }
    for (char c : name) {
        const bool bad = is_control(static_cast<unsigned char>(c)) ||
                         std::string_view(forbidden).find(c) != std::string_view::npos;
        out += bad ? '_' : c;
    }
    out += '\n';
}

double bulge_of(t_dxf_node_info& v) {
    if (std::fabs(v.sweep_angle) > 0.000001) {
        v.bulge = std::tan(deg_to_rad(v.sweep_angle / 4.0));
        if (v.clockwise) v.bulge = -v.bulge;
    }
    return v.bulge;
}

void put_polyline(std::string& out, TDXFPolygon& p, uint32_t& handle) {
    put_line(out, "0\nLWPOLYLINE\n5");
    put_handle(out, handle);
    put_line(out, "8");
    put_layer_name(out, p.layer);
    put_line(out, "62");
    put_int(out, p.colour);
    put_line(out, "370\n-1\n6\nBYLAYER\n100\nAcDbEntity\n100\nAcDbPolyline\n90");
    put_int(out, static_cast<int32_t>(p.vertices.size()));
    put_line(out, "70\n1");
    for (t_dxf_node_info& v : p.vertices) {
        put_line(out, "10");
        put_real(out, v.x);
        put_line(out, "20");
        put_real(out, v.y);
        put_line(out, "30\n0.0\n42");
        put_real(out, bulge_of(v));
    }
}

void put_circle(std::string& out, const TDXFCircle& c, uint32_t& handle) {
    put_line(out, "0\nCIRCLE\n5");
    put_handle(out, handle);
    put_line(out, "100\nAcDbEntity\n100\nAcDbCircle\n8");
    put_layer_name(out, c.layer);
    put_line(out, "62");
    put_int(out, c.colour);
    put_line(out, "370\n-1\n6\nBYLAYER\n10");
    put_real(out, c.centre_x);
    put_line(out, "20");
    put_real(out, c.centre_y);
    put_line(out, "30\n0.0\n40");
    put_real(out, c.radius);
}

void put_line_entity(std::string& out, const TDXFLine& l, uint32_t& handle) {
    put_line(out, "0\nLINE\n5");
    put_handle(out, handle);
    put_line(out, "100\nAcDbEntity\n100\nAcDbLine\n8");
    put_layer_name(out, l.layer);
    put_line(out, "39");
    put_real(out, l.thickness);
    put_line(out, "6\nBYLAYER\n10");
    put_real(out, l.x1);
    put_line(out, "20");
    put_real(out, l.y1);
    put_line(out, "30\n0.0\n11");
    put_real(out, l.x2);
    put_line(out, "21");
    put_real(out, l.y2);
    put_line(out, "31\n0.0");
}

// A right-aligned text keeps its point in 10/20/30 and repeats it as the alignment point after
// it: readers take a point's codes in sequence, so 11 must not stand between 10 and 20.
void put_text(std::string& out, const TDXFText& t, uint32_t& handle) {
    put_line(out, "0\nTEXT\n5");
    put_handle(out, handle);
    put_line(out, "100\nAcDbEntity\n8");
    put_layer_name(out, t.layer);
    put_line(out, "100\nAcDbText\n10");
    put_real(out, t.x);
    put_line(out, "20");
    put_real(out, t.y);
    put_line(out, "30\n0.0");
    if (t.alignment == 2) {
        put_line(out, "11");
        put_real(out, t.x);
        put_line(out, "21");
        put_real(out, t.y);
        put_line(out, "31\n0.0\n72\n2");
    }
    put_line(out, "40");
    put_real(out, t.height);
    put_line(out, "1");
    put_text_value(out, t.text);
    put_line(out, "50");
    put_real(out, t.rotation);
    put_line(out, "100\nAcDbText");
}

// The view looks at the drawing's extent, its target a little nearer the origin than the
// extent's centre.
struct t_active_view {
    double target_x, target_y, height, aspect_ratio;
};

t_active_view active_view(const TDXFShapeWriter& w) {
    const double extent_height = w.max_y - w.min_y;
    return {(w.min_x + w.max_x) * 0.47619047619047617, (w.min_y + w.max_y) * 0.47619047619047617,
            extent_height * 1.2,
            // A drawing of no height has no aspect ratio of its own; a square view shows it.
            extent_height != 0.0 ? (w.max_x - w.min_x) / extent_height : 1.0};
}

bool finite(std::initializer_list<double> values) {
    for (double v : values)
        if (!std::isfinite(v)) return false;
    return true;
}

// Bytes a drawing of these entities takes, near enough to reserve them once.
std::size_t estimated_size(const TDXFShapeWriter& w) {
    std::size_t n = 16384;
    for (const TDXFPolygon& p : w.polylines)
        n += 120 + p.layer.size() + 64 * p.vertices.size();
    n += w.circles.size() * 160 + w.lines.size() * 200;
    for (const TDXFText& t : w.texts)
        n += 160 + t.layer.size() + t.text.size();
    return n;
}

}  // namespace

void TDXFShapeWriter::add_rectangle(const my_w_string& layer, double x1, double y1, double x2, double y2) {
    add_rectangle(wide_to_utf8_string(layer.c_str()), x1, y1, x2, y2);
}

void TDXFShapeWriter::add_rectangle(const std::string& layer, double x1, double y1, double x2, double y2) {
    add_polygon(layer, 0);
    add_vertex(x1, y1, false, false, 0.0, 0.0);
    add_vertex(x1, y2, false, false, 0.0, 0.0);
    add_vertex(x2, y2, false, false, 0.0, 0.0);
    add_vertex(x2, y1, false, false, 0.0, 0.0);
}

void TDXFShapeWriter::add_polygon(const my_w_string& layer, int32_t colour) {
    add_polygon(wide_to_utf8_string(layer.c_str()), colour);
}

void TDXFShapeWriter::add_polygon(const std::string& layer, int32_t colour) {
    TDXFPolygon& p = polylines.emplace_back();
    p.layer = layer;
    p.colour = colour;
}

void TDXFShapeWriter::add_vertex(double x, double y, bool is_arc, bool clockwise, double start_angle,
                                 double end_angle) {
    if (polylines.empty()) return;
    t_dxf_node_info& v = polylines.back().vertices.emplace_back();
    v.is_arc = is_arc;
    v.x = x;
    v.y = y;
    v.clockwise = clockwise;
    if (!is_arc) return;
    v.start_angle = start_angle;
    v.end_angle = end_angle;
    if (clockwise)
        v.sweep_angle = start_angle - end_angle + (start_angle <= end_angle ? 360.0 : 0.0);
    else
        v.sweep_angle = end_angle - start_angle + (end_angle <= start_angle ? 360.0 : 0.0);
}

void TDXFShapeWriter::add_text(const my_w_string& layer, const std::string& text, double x, double y,
                               double height, double rotation, int32_t alignment) {
    add_text(wide_to_utf8_string(layer.c_str()), text, x, y, height, rotation, alignment);
}

void TDXFShapeWriter::add_text(const std::string& layer, const std::string& text, double x, double y,
                               double height, double rotation, int32_t alignment) {
    TDXFText& t = texts.emplace_back();
    t.layer = layer;
    t.text = text;
    t.x = x;
    t.y = y;
    t.height = height;
    t.rotation = rotation;
    t.alignment = alignment;
}

void TDXFShapeWriter::set_extents(double min_x_, double min_y_, double max_x_, double max_y_) {
    min_x = min_x_;
    min_y = min_y_;
    max_x = max_x_;
    max_y = max_y_;
}

void TDXFShapeWriter::set_units(int32_t units_) {
    units = units_;
}

namespace {

// Where a drawing goes: kept whole, or handed to a file in pieces of about a megabyte, so a
// drawing of a million entities never sits in memory twice.
struct t_dxf_output {
    std::string text;
    t_atomic_file_writer* file = nullptr;

    void entity_done() {
        if (file && text.size() >= (1u << 20)) {
            file->write(text);
            text.clear();
        }
    }
};

void write_drawing(TDXFShapeWriter& w, t_dxf_output& output) {
    std::string& out = output.text;
    const uint64_t entity_count = w.polylines.size() + w.circles.size() + w.lines.size() + w.texts.size();
    const uint64_t next_free = first_entity_handle + entity_count;
    char buffer[32];
    snprintf_c(
        buffer, sizeof buffer, "%llx",
        static_cast<unsigned long long>(next_free > least_handle_seed ? next_free : least_handle_seed));

    out += dxf_text_header_start;
    put_line(out, buffer);
    out += dxf_text_header_middle;
    snprintf_c(buffer, sizeof buffer, "%6d", w.units);
    put_line(out, buffer);
    out += dxf_text_header_end;

    const t_active_view view = active_view(w);
    put_real(out, view.target_x);
    put_line(out, " 27");
    put_real(out, view.target_y);
    put_line(out, " 37\n0.0\n 40");
    put_real(out, view.height);
    put_line(out, " 41");
    put_real(out, view.aspect_ratio);
    out += dxf_text_tables_end;

    put_line(out, "0\nSECTION\n2\nENTITIES");
    uint32_t handle = first_entity_handle;
    for (TDXFPolygon& p : w.polylines) {
        put_polyline(out, p, handle);
        output.entity_done();
    }
    for (const TDXFCircle& c : w.circles) {
        put_circle(out, c, handle);
        output.entity_done();
    }
    for (const TDXFLine& l : w.lines) {
        put_line_entity(out, l, handle);
        output.entity_done();
    }
    for (const TDXFText& t : w.texts) {
        put_text(out, t, handle);
        output.entity_done();
    }
    put_line(out, "0\nENDSEC");
    out += dxf_text_objects;
}

}  // namespace

bool TDXFShapeWriter::numbers_are_finite() {
    const t_active_view view = active_view(*this);
    if (!finite({view.target_x, view.target_y, view.height, view.aspect_ratio})) return false;
    for (TDXFPolygon& p : polylines)
        for (t_dxf_node_info& v : p.vertices)
            if (!finite({v.x, v.y, bulge_of(v)})) return false;
    for (const TDXFCircle& c : circles)
        if (!finite({c.centre_x, c.centre_y, c.radius})) return false;
    for (const TDXFLine& l : lines)
        if (!finite({l.x1, l.y1, l.x2, l.y2, l.thickness})) return false;
    for (const TDXFText& t : texts)
        if (!finite({t.x, t.y, t.height, t.rotation})) return false;
    return true;
}

std::string TDXFShapeWriter::dxf_text() {
    t_dxf_output output;
    output.text.reserve(estimated_size(*this));
    write_drawing(*this, output);
    return std::move(output.text);
}

bool TDXFShapeWriter::save(const std::string& path) {
    if (!numbers_are_finite()) return false;
    t_atomic_file_writer file(path);
    t_dxf_output output;
    output.file = &file;
    output.text.reserve((1u << 20) + 65536);
    write_drawing(*this, output);
    file.write(output.text);
    return file.commit().ok;
}
