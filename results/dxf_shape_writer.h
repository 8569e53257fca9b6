#pragma once

#include <cstdint>
#include <string>
#include <vector>

class my_w_string;

// Collects 2D drawing entities (closed polylines that may hold arcs, texts, circles, lines), each
// on a named layer, with the drawing's extent and unit, and writes them as one ASCII DXF drawing
// of version AC1021. Built, filled, saved once and dropped within one export.
//
// Layer names and texts are kept as UTF-8 copies of what the caller gave; they are made safe for
// DXF only as they are written (see save).

// One vertex of a polyline. The segment from this vertex to the next is an arc when is_arc is
// set; its bulge is worked out by save.
struct t_dxf_node_info {
    bool is_arc = false;
    double x = 0.0;
    double y = 0.0;
    double start_angle = 0.0;  // degrees about the arc's centre
    double end_angle = 0.0;
    double sweep_angle = 0.0;
    bool clockwise = false;
    double bulge = 0.0;
};

// A polyline, always written closed: the last vertex joins the first.
struct TDXFPolygon {
    std::vector<t_dxf_node_info> vertices;
    std::string layer;
    int32_t colour = 0;  // DXF colour number
};

struct TDXFText {
    std::string layer;
    std::string text;
    double x = 0.0;
    double y = 0.0;
    double height = 0.0;
    double rotation = 0.0;  // degrees
    int32_t alignment = 0;  // 2: right-aligned at (x, y); any other value: left
};

struct TDXFCircle {
    double centre_x = 0.0;
    double centre_y = 0.0;
    double radius = 0.0;
    std::string layer;
    int32_t colour = 0;
};

struct TDXFLine {
    double x1 = 0.0;
    double y1 = 0.0;
    double x2 = 0.0;
    double y2 = 0.0;
    double thickness = 0.0;
    std::string layer;
};

class TDXFShapeWriter {
public:
    std::vector<TDXFLine> lines;
    std::vector<TDXFCircle> circles;
    std::vector<TDXFPolygon> polylines;  // in the order added
    std::vector<TDXFText> texts;         // in the order added
    // Extent of the drawing; only the active viewport uses it.
    double min_x = 0.0;
    double min_y = 0.0;
    double max_x = 0.0;
    double max_y = 0.0;
    int32_t units = 0;  // $INSUNITS: 0 unitless, 1 inches, 4 millimetres, ...

    // Layers come as the windows hold them (UTF-16) or already as UTF-8, which spares a caller
    // with many entities on one layer converting its name each time.

    // A closed polyline of four straight vertices: (x1, y1), (x1, y2), (x2, y2), (x2, y1).
    void add_rectangle(const my_w_string& layer, double x1, double y1, double x2, double y2);
    void add_rectangle(const std::string& layer, double x1, double y1, double x2, double y2);
    // A polyline without vertices; add_vertex fills it.
    void add_polygon(const my_w_string& layer, int32_t colour);
    void add_polygon(const std::string& layer, int32_t colour);
    // Appends a vertex to the polyline added last; ignored when there is none. For an arc the
    // sweep runs from start_angle to end_angle in the given direction, a full turn when they meet.
    void add_vertex(double x, double y, bool is_arc, bool clockwise, double start_angle, double end_angle);
    // text is UTF-8.
    void add_text(const my_w_string& layer, const std::string& text, double x, double y, double height,
                  double rotation, int32_t alignment);
    void add_text(const std::string& layer, const std::string& text, double x, double y, double height,
                  double rotation, int32_t alignment);
    void set_extents(double min_x, double min_y, double max_x, double max_y);
    void set_units(int32_t units);

    // The whole drawing as the file holds it (LF line ends, no line end after the closing EOF).
    // Works out and stores the bulge of every vertex. Numbers are written in "C" notation whatever
    // the thread's locale.
    std::string dxf_text();
    // Writes dxf_text to path through a temporary file renamed over it, in pieces as it is made;
    // false when anything fails, and then the target is as it was. A drawing with a number that is
    // not finite (an overflow: CAD programs refuse "inf" and "nan") is refused before any file is
    // made.
    bool save(const std::string& path);
    // Whether every number the drawing would hold is finite, the view's and the bulges included
    // (which it works out and stores, as save does).
    bool numbers_are_finite();
};
