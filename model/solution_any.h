#pragma once

#include <cstdint>
#include <vector>

#include "foundation/base_shape.h"
#include "foundation/result_list.h"
#include "foundation/my_w_string.h"

namespace pugi {
class xml_node;
}
class t_part_fractional_or_true_shape;
class t_parts_fractional_or_true_shape_array;
class t_stock_fractional_or_true_shape;
class t_stock_fractional_or_true_shape_array;

// The result of a nesting run: layouts of parts of any outline on sheets of any outline.
// Coordinates and areas are in the job's units, angles in degrees.

// The area a contour encloses: a polygon's (arcs included), a circle's; 0 for an empty shape.
// Reads no cache, so it holds for a shape just read from a file as well.
double contour_area(const TBaseShape& shape);

// One placed piece, its contour as it lies on the sheet.
class TPieceAny {
public:
    TBaseShape outline;
    std::vector<t_hole_any> holes;
    // How the part was turned and moved to lie here.
    double rotated_angle = 0.0;
    double offset_x = 0.0;
    double offset_y = 0.0;
    uint8_t mirrored = 1;
    my_w_string label;
    my_w_string customer;
    // The rotation step of the demanded part.
    double rotation_step = 0.0;
    int32_t color = 0xFFFFFF;
    // How many other pieces of the layout have a hole whose box holds this piece's box.
    int32_t inside_count = 0;
    // The outline's area less the holes', and the outline's alone.
    double area = 0.0;
    double outline_area = 0.0;
    double price = 0.0;
    // The id of the demanded part: its index in the job's parts list.
    int32_t id = -1;

    int32_t num_holes() const { return static_cast<int32_t>(holes.size()); }
    // No outline and no holes.
    void clear_holes();
    // outline_area and area from the contours.
    void update_area();
    // Same outline and holes (by index), texts, colour and mirroring; angle and rotation step
    // within tol. Where it lies, its price and its part take no part.
    bool equals_within(const TPieceAny& other, double tol) const;

    // A copy of the part id names, made true-shape; false, with part untouched, for an id that
    // names no part.
    bool to_part(t_part_fractional_or_true_shape& part, const t_parts_fractional_or_true_shape_array& parts) const;
    bool is_from_part(const t_part_fractional_or_true_shape& part) const;

    // "main_shape", the placement, texts, colour, price, "holes" and "id".
    void write_xml(pugi::xml_node element) const;
    // Missing children take fixed values (a missing "mirrored" reads 0, not the constructor's 1);
    // without "holes" the holes stay. True.
    bool read_xml(pugi::xml_node element);
};

// One layout and how many sheets are cut with it.
class t_solution_any {
public:
    double area_covered = 0.0;
    std::vector<TPieceAny> pieces;
    int32_t quantity = 0;
    // The sheet: its contour, its defects, material, label and one trim width for the contour.
    TBaseShape main_shape;
    std::vector<t_hole_any> holes;
    my_w_string material;
    my_w_string label;
    double trim = 0.0;
    // Index of the stock item in the job's stock list.
    int32_t id = -1;
    double solution_cost = 0.0;
    double sheet_price = 0.0;
    // The sheet's area as the optimiser reports it; not stored.
    double sheet_area = 0.0;
    int32_t priority = 0;

    uint32_t num_pieces() const { return static_cast<uint32_t>(pieces.size()); }
    uint32_t num_holes() const { return static_cast<uint32_t>(holes.size()); }
    // Drops the pieces, the sheet's contour and its defects; area_covered 0.
    void clear_contents();

    // The test under which two sheets are one layout: same contour, defects and pieces, each by
    // index, same material, label and priority, trim and cost within tol.
    bool equals_within(const t_solution_any& other, double tol) const;

    // A copy of the stock item id names, keeping that id; false, with item untouched, for an id
    // that names no item.
    bool to_stock_item(t_stock_fractional_or_true_shape& item,
                       const t_stock_fractional_or_true_shape_array& stock) const;

    // Each piece's inside_count. Boxes are refreshed first.
    void count_pieces_in_holes(double tol);

    // The children of a "sheet_true_shape" element.
    void write_xml(pugi::xml_node element) const;
    // False without "main_shape" or without "pieces". A "holes" count never makes more holes than
    // the element has "hole" children.
    bool read_xml(pugi::xml_node element);
};

// The layouts of a nesting run, in the order they were added; the list owns them.
class t_list_of_sheets_any : public t_result_list<t_solution_any> {
public:
    void add_sheet(t_solution_any* layout) { add_item(layout); }
    t_solution_any* sheet_at(int32_t index) const { return item_at(index); }
    static t_solution_any* sheet_of(const t_node_single_link* node) { return item_of(node); }
};
