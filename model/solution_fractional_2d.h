#pragma once

#include <cstdint>
#include <vector>

#include "foundation/fractional.h"
#include "foundation/my_w_string.h"
#include "model/edge_records.h"
#include "model/outline.h"
#include "foundation/result_list.h"

namespace pugi {
class xml_node;
}
class t_part_fractional_or_true_shape;
class t_stock_fractional_or_true_shape;

// The result of a sheet run: one layout per distinct way a stock sheet is cut, with its placed
// rectangles, its guillotine cuts, the optimiser's relative cuts and its waste rectangles.
// Coordinates are in the job's units; x runs along the sheet's length and y along its width, and a
// rectangle goes from its "top" corner (smaller x and y) to its "bottom" corner.

// The stock sheet a layout is cut from.
struct t_sheet_fractional_2d {
    fractional_double length;
    fractional_double width;
    // (0, 0) and (length, width).
    t_point_fractional top_corner;
    t_point_fractional bottom_corner;
    double sheet_price = 0.0;
    // Grain direction; -1 none.
    int8_t grain = -1;
    t_trim_rect_fractional trim;
    int32_t priority = 0;
    my_w_string label;
    my_w_string material;
    // Index of the stock item in the job's stock list.
    int32_t id = -1;

    // The item standing for this sheet in the used-stock list: quantity 1, used, rectangular, with
    // the sheet's sizes, grain, texts, price, trims and priority.
    void to_stock_item(t_stock_fractional_or_true_shape& item) const;
    // Sizes and price within tol, the same texts, trims, priority and grain.
    bool equals_within(const t_sheet_fractional_2d& other, double tol) const;

    // "length", "width", "trim", "grain", "material" and "label" when not empty, "priority",
    // "id", "sheet_price".
    void write_xml(pugi::xml_node element) const;
    // Older flat trims ("trim_top" ...) are read when there is no "trim"; a missing or empty
    // "grain" reads -1. True.
    bool read_xml(pugi::xml_node element);
};

// One placed rectangle.
struct t_piece_fractional_2d {
    // As placed: the x and y extents.
    fractional_double length;
    fractional_double width;
    fractional_double top_x;
    fractional_double top_y;
    fractional_double bottom_x;
    fractional_double bottom_y;
    int8_t grain = 0;
    int8_t allow_rotation = 1;
    // 1 when the piece lies turned by a quarter.
    uint8_t rotated = 0;
    uint8_t manually_rotated = 0;
    my_w_string label;
    my_w_string customer;
    // As placed, turned with the piece.
    t_edge_bands_4_edges_type edge_band;
    t_grinding_4_edges grinding;
    int32_t color = 0xFFFFFF;
    // The id of the demanded part; files do not keep it.
    int32_t id = -1;
    double price = 0.0;
    double mass = 0.0;

    // The demanded part the piece stands for: its own unturned size, edge bands and grinding;
    // quantity 1, rectangular, square ends. With subtract_bands the part grows by the band
    // thicknesses (the optimiser was given it without them), with add_grinding it shrinks by the
    // allowances.
    void to_part(t_part_fractional_or_true_shape& part, bool subtract_bands, bool add_grinding) const;
    bool is_from_part(const t_part_fractional_or_true_shape& part) const;

    void write_xml(pugi::xml_node element) const;
    bool read_xml(pugi::xml_node element);
};

// One cut line from its top point to its bottom point; the kerf follows the line.
struct t_cut_fractional {
    fractional_double top_x;
    fractional_double top_y;
    fractional_double bottom_x;
    fractional_double bottom_y;
    fractional_double thickness;
    // Stage of the cut in the guillotine order; trim cuts take the lowest.
    int32_t level = 0;
    // A further value the optimiser reports for the cut.
    int32_t position = 0;

    void write_xml(pugi::xml_node element) const;
    bool read_xml(pugi::xml_node element);
};

// One waste rectangle.
struct t_waste_fractional_2d {
    fractional_double length;
    fractional_double width;
    fractional_double top_x;
    fractional_double top_y;
    fractional_double bottom_x;
    fractional_double bottom_y;
    my_w_string label;
    // 1 for a strip trimmed off the sheet's edge.
    int32_t is_trim = 0;
    // The sheet's trims on the sides where the rectangle touches the sheet's edge.
    t_trim_rect_fractional trim;

    void assign(const t_waste_fractional_2d& other) { *this = other; }
    void write_xml(pugi::xml_node element) const;
    bool read_xml(pugi::xml_node element);
};

// One layout and how many sheets are cut with it.
class t_solution_fractional_2d {
public:
    // Area of the placed pieces.
    fractional_double size_of_parts;
    std::vector<t_cut_fractional> cuts;
    std::vector<t_waste_fractional_2d> wastes;
    std::vector<t_piece_fractional_2d> pieces;
    std::vector<t_cut_fractional> cuts_relative;
    t_sheet_fractional_2d board;
    uint32_t quantity = 0;
    // 1 while the plan holding the layout is accepted.
    uint8_t accepted = 0;
    double solution_cost = 0.0;
    fractional_double mass;
    // How many trim strips apply_trims put at the front of the wastes.
    int32_t num_trim_wastes = 0;
    // Area of the wastes that are trims or too small to use.
    fractional_double garbage_waste;
    // Waste area as the optimiser reports it.
    fractional_double waste_surface;
    fractional_double cut_length;
    fractional_double cut_waste;

    int32_t num_pieces() const { return static_cast<int32_t>(pieces.size()); }
    int32_t num_cuts() const { return static_cast<int32_t>(cuts.size()); }
    int32_t num_cuts_relative() const { return static_cast<int32_t>(cuts_relative.size()); }
    int32_t num_wastes() const { return static_cast<int32_t>(wastes.size()); }

    // Drops pieces, cuts, relative cuts and wastes; size_of_parts, solution_cost and mass 0.
    void clear_contents();

    // The test under which two sheets are one layout: equal boards, and the same pieces (by
    // corners within tol, edge band names, label, grinding, customer and part id) and cuts (by
    // corners within tol), each matched in any order. Relative cuts and wastes take no part.
    bool equals_within(const t_solution_fractional_2d& other, double tol) const;

    // Plain values become fractions of 1/d (areas of 1/d²), for a job written in fractions.
    // Garbage, cut waste and mass stay.
    void round_to_denominator(double d);
    // garbage_waste := the area of the trim strips and of the wastes narrower or shorter than
    // minimal_useful_size.
    void compute_garbage_waste(const fractional_double& minimal_useful_size);

    // The optimiser cut the sheet without its trims: the board grows back by them, everything
    // moves by the left and top trims, and each trimmed side (beyond 1e-6) gets a trim strip at
    // the front of the wastes and a trim cut at the front of the cuts and relative cuts, on the
    // lowest levels. kerf is the cut's width; the strip is the trim less the kerf. A trim thinner
    // than the kerf gives a strip of negative size.
    void apply_trims(const t_trim_rect_fractional& trims, const fractional_double& kerf);
    // n constructed wastes in front of the others.
    void insert_front_wastes(int32_t n);
    // n constructed cuts in front of the cuts and of the relative cuts; the old ones move up by
    // level_shift levels.
    void insert_front_cuts(int32_t n, int32_t level_shift);

    // The children of a "sheet" element: "board", the pieces, cuts, relative cuts and wastes with
    // their counts, and the figures.
    void write_xml(pugi::xml_node element) const;
    // Reads a "sheet" element, older forms included (the board in "sheet" or flat in the
    // element, the mass as "mass_of_parts"). The stored counts are not read: the children are
    // what the file holds. True.
    bool read_xml(pugi::xml_node element);
};

// The layouts of a sheet run, in the order they were added; the list owns them.
class t_list_of_sheets_2d : public t_result_list<t_solution_fractional_2d> {
public:
    void add_sheet(t_solution_fractional_2d* layout) { add_item(layout); }
    t_solution_fractional_2d* sheet_at(int32_t index) const { return item_at(index); }
    static t_solution_fractional_2d* sheet_of(const t_node_single_link* node) { return item_of(node); }
};
