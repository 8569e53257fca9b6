#pragma once

#include <cstdint>
#include <vector>

#include "foundation/equal_index.h"
#include "foundation/fractional.h"
#include "foundation/my_utf8_string.h"
#include "foundation/my_w_string.h"
#include "foundation/result_list.h"
#include "model/edge_records.h"

namespace pugi {
class xml_node;
}
class t_part_fractional_or_true_shape;
class t_stock_fractional_or_true_shape;

// The result of a linear run: one cutting pattern per distinct way a stock bar is cut, with its
// pieces along the bar and its leftover. Lengths are in the job's units; angles in degrees, 90
// being a square cut.

// One piece cut from a bar.
struct t_piece_fractional_1d {
    // Length as cut.
    fractional_double length;
    my_w_string label;
    // End angles of the demanded part.
    double original_a1 = 90.0;
    double original_a2 = 90.0;
    // End angles as the piece lies in the bar, after the turns recorded below.
    double a1 = 90.0;
    double a2 = 90.0;
    // 1 when the piece was turned about the bar's X, Y or Z axis to fit.
    uint8_t rotated_ox = 0;
    uint8_t rotated_oy = 0;
    uint8_t rotated_oz = 0;
    my_w_string customer;
    int32_t priority = 0;
    // The id of the demanded part the piece was cut for.
    int32_t id = -1;
    int32_t color = 0xFFFFFF;
    // Where the piece begins and ends along the bar on the bottom and the top face of the profile;
    // the two faces differ where an end is mitred.
    fractional_double start_bottom_x;
    fractional_double end_bottom_x;
    fractional_double start_top_x;
    fractional_double end_top_x;
    double price = 0.0;
    fractional_double mass;
    fractional_double area;

    // The demanded part the piece stands for in the used-parts list: a fresh linear part of
    // quantity 1 with the piece's length, label, customer and the part's own angles; width 0 and
    // id -1, since the statistics give it the pattern's width and material.
    void to_part(t_part_fractional_or_true_shape& part) const;
    // Whether the piece was cut for that part (same id).
    bool is_from_part(const t_part_fractional_or_true_shape& part) const;

    // The children of a "piece" element; label and customer always, numbers as exact texts.
    void write_xml(pugi::xml_node element) const;
    // Missing children take the constructed values; label and customer stay when missing. True.
    bool read_xml(pugi::xml_node element);
};

// The leftover at the end of a bar.
struct t_waste_fractional_1d {
    fractional_double length;
    fractional_double width;
    // End angles as the optimiser reports them. Files do not keep them, so a leftover read from a
    // project has square ends rather than whatever memory held.
    double a1 = 90.0;
    double a2 = 90.0;
    my_w_string label;

    // "length", "width" and "label"; the angles are not stored.
    void write_xml(pugi::xml_node element) const;
    // Length and width 0 when missing, the label kept. True.
    bool read_xml(pugi::xml_node element);
};

// A run of identical neighbouring pieces, drawn and written once with its count.
struct t_piece_1d_quantity_fractional {
    fractional_double length;
    int32_t count = 0;
    my_w_string label;
    double a1 = 90.0;
    double a2 = 90.0;
    my_w_string customer;

    // Length, the angles as the piece lies in the bar, customer and label; count 1.
    void assign_from_piece(const t_piece_fractional_1d& piece);
    // Same length, label and customer, both angles within 1e-6.
    bool equals_piece(const t_piece_fractional_1d& piece) const;
};

// The runs of pieces, in bar order. Only neighbours join: equal pieces with another between them
// form two runs.
std::vector<t_piece_1d_quantity_fractional> group_identical_pieces_1d(
    const std::vector<t_piece_fractional_1d>& pieces);

// One cutting pattern and how many bars are cut with it.
class t_solution_fractional_1d {
public:
    // The used length of the bar: bar length less the leftover.
    fractional_double size_of_parts;
    t_waste_fractional_1d waste;
    // The pieces of one bar, in their order along it.
    std::vector<t_piece_fractional_1d> pieces;
    // The part of the leftover that counts as garbage (all of it when it is too short to reuse).
    fractional_double garbage_waste;
    uint32_t quantity = 0;
    // 1 while the plan holding the pattern is accepted.
    uint8_t accepted = 0;
    // The stock bar: its length, end angles, profile height, material, label and priority.
    fractional_double length;
    double a1 = 90.0;
    double a2 = 90.0;
    fractional_double width;
    my_w_string material;
    my_w_string label;
    int32_t priority = 0;
    t_trim_rect_fractional trim;
    // Cost of the used length, and price of the whole bar.
    double solution_cost = 0.0;
    double bar_price = 0.0;
    // Of the used length, from the material's figures per unit.
    fractional_double mass;
    fractional_double area;
    // Index of the stock item in the job's stock list that the bars come from.
    int32_t id = -1;

    int32_t num_pieces() const { return static_cast<int32_t>(pieces.size()); }
    // Replaces the pieces by n constructed ones (none for n <= 0).
    void allocate_pieces(int32_t n);
    // Drops the pieces; size_of_parts 0, label empty. The material stays.
    void clear_pieces();

    // The test under which two bars are one pattern: the same material, stock length, width,
    // used length, label, trims, price and end angles, and piece by piece the same length, label,
    // angles, customer and part id. Quantity, leftover, garbage, priority, cost, mass, area and
    // the stock id take no part.
    bool equals(const t_solution_fractional_1d& other) const;

    // The stock item that stands for the bars of this pattern in the used-stock list: quantity 1,
    // grain 0, used, kind rectangular (the used-stock list compares kinds, and every entry there
    // has this one), with the bar's sizes, texts, price, trims, priority, angles and id.
    void to_stock_item(t_stock_fractional_or_true_shape& item) const;

    // Whether the bar or any piece has an end that is not square (beyond 1e-6).
    bool has_angles() const;

    // The pattern on one line: "3x1200+2x850<340>", "3x(1200 90 90)+2x(850 45 90)". group joins
    // runs of identical neighbours; the labels and customers of the pieces are shown when asked;
    // with show_waste the leftover follows in angle brackets, written with waste_decimals
    // decimals (-1: the shortest form). Angles appear only when some piece is mitred. No pieces:
    // only the leftover, if asked. Every number is written with decimal_separator in place of the
    // point; labels and customers stay as they are.
    my_w_string pattern_text(bool group, bool show_labels, bool show_customers, bool show_waste,
                             int32_t waste_decimals, char16_t decimal_separator = u'.') const;

    // The children of a "bar" element (bar, pieces, leftover, figures); material and label only
    // when not empty; prices, costs and angles as exact texts.
    void write_xml(pugi::xml_node element) const;
    // Reads a "bar" element, older forms included (a leftover given as a bare number, left and
    // right trims as flat children). False, with length 0, when there is no "length"; missing
    // children otherwise take their constructed values (the material stays as it was).
    bool read_xml(pugi::xml_node element);
};

// The patterns of a linear run, in the order they were added; the list owns them.
class t_list_of_bars : public t_result_list<t_solution_fractional_1d> {
public:
    // Takes ownership of pattern and appends it.
    void add_bar(t_solution_fractional_1d* pattern) { add_item(pattern); }
    // Adds pattern's quantity to the first equal pattern of the list and deletes pattern, or
    // appends it when none is equal. Returns the pattern that holds it now.
    t_solution_fractional_1d* add_or_merge(t_solution_fractional_1d* pattern);

    // Pattern at index walking from the first; null out of range.
    t_solution_fractional_1d* bar_at(int32_t index) const { return item_at(index); }
    static t_solution_fractional_1d* bar_of(const t_node_single_link* node) { return item_of(node); }
};

// add_or_merge for the many bars of a run: the equal pattern is found through an index of what
// equals compares exactly (material, label, and the pieces' part ids, labels and customers), not
// by walking the list, with the same result. Nothing else may change the list while the merger is
// in use.
class t_bar_merger_1d {
public:
    // Indexes the patterns the list holds after `after`, all of them when it is null: the patterns
    // before it are then never merged with.
    explicit t_bar_merger_1d(t_list_of_bars& list, const t_node_single_link* after = nullptr);
    t_solution_fractional_1d* add_or_merge(t_solution_fractional_1d* pattern);

private:
    t_list_of_bars& list_;
    t_equal_index<t_solution_fractional_1d*> index_;
};
