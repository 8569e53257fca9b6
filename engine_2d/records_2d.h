#pragma once

#include <cstdint>
#include <vector>

// The plain records of the 2D optimiser: demanded parts, stock sheets with their trims, and the
// pieces, cuts and free rectangles of a layout.
//
// Lengths are scaled integers (the caller's lengths times a power of ten, at most 214748364);
// areas are doubles in scaled units squared, so a product of two lengths is always taken in
// double (rect_area). Sheet geometry: x runs along a sheet's length L from its left edge, y along
// its width W from its top edge. A cut from (x1, y1) to (x2, y2) is a y-cut when y1 = y2 (it runs
// along x) and an x-cut when x1 = x2; a cut of thickness t at c removes the strip c .. c + t.

// A byte that is "not given" (grain, may-rotate) or "not placed" (placed marks).
constexpr uint8_t byte_not_given = 255;

inline double rect_area(int32_t length, int32_t width) {
    return static_cast<double>(length) * static_cast<double>(width);
}

// One demanded part.
struct t_part_2d_int {
    int32_t length = 0;                   // along x when not rotated
    int32_t width = 0;                    // along y when not rotated
    uint8_t may_rotate = byte_not_given;  // 0 must not turn, 1 may turn by 90 degrees
    uint8_t rotated = 0;                  // 1 when the record was turned before it was handed over
    int32_t own_index = 0;                // position in the facade's part list
    int32_t id = 0;
    int32_t fit_count = 0;  // number of stock sheets the part fits on
    uint8_t grain = byte_not_given;

    void assign(const t_part_2d_int& other) {
        if (this != &other) *this = other;
    }
};

// An owned array of part records.
struct t_parts_array_2d_int {
    std::vector<t_part_2d_int> items;

    t_parts_array_2d_int() = default;
    explicit t_parts_array_2d_int(int32_t n) { resize(n); }

    int32_t count() const { return static_cast<int32_t>(items.size()); }
    t_part_2d_int& operator[](int32_t i) { return items[i]; }
    const t_part_2d_int& operator[](int32_t i) const { return items[i]; }

    void clear() { std::vector<t_part_2d_int>().swap(items); }
    // Drops every record, then n fresh ones (none for n <= 0).
    void resize(int32_t n);
    // Writes every record into target with length and width exchanged and a grain g > 0 made
    // 3 - g (grain 1 and 2 exchange; "not given" stays); target grows when it holds fewer.
    // Returns the count.
    int32_t copy_transposed(t_parts_array_2d_int& target) const;
};

// The four trims of a sheet, in this order: top (y = 0), left (x = 0), bottom (y = W), right (x = L).
struct t_trim_2d_int {
    int32_t top = 0;
    int32_t left = 0;
    int32_t bottom = 0;
    int32_t right = 0;

    t_trim_2d_int() = default;
    t_trim_2d_int(int32_t t, int32_t l, int32_t b, int32_t r) : top(t), left(l), bottom(b), right(r) {}

    void assign(const t_trim_2d_int& other) {
        if (this != &other) *this = other;
    }
    void set_all(int32_t v) { top = left = bottom = right = v; }
    bool equals(const t_trim_2d_int& o) const {
        return top == o.top && left == o.left && bottom == o.bottom && right == o.right;
    }
    bool not_equals(const t_trim_2d_int& o) const { return !equals(o); }
};

// One stock sheet.
struct t_stock_2d_int {
    int32_t length = 0;
    int32_t width = 0;
    int32_t id = 0;
    t_trim_2d_int trims;
    int32_t priority = 0;
    int32_t own_index = 0;  // position in the facade's stock list
    uint8_t grain = byte_not_given;
    double price = 0.0;

    void assign(const t_stock_2d_int& other) {
        if (this != &other) *this = other;
    }
    // Same size, trims, priority and grain, prices within 1e-6; id and own index do not count,
    // so two such sheets take the same layout.
    bool equals(const t_stock_2d_int& other) const;
};

// A placed piece; length and width are its placed sizes (x2 - x1, y2 - y1).
struct t_piece_2d_int {
    int32_t x1 = 0;
    int32_t y1 = 0;
    int32_t x2 = 0;
    int32_t y2 = 0;
    int32_t length = 0;
    int32_t width = 0;
    uint8_t rotated = 0;  // 1 when turned by 90 degrees against the part as the caller gave it
    int32_t part_index = 0;
    int32_t part_id = 0;
};

// A cut. strip_count: in guillotine layouts the rows or columns of the block beside which the cut
// was made, 1 inside a block, 0 for trim cuts. position: the side of the piece for the outline
// cuts of nested layouts (1 bottom, 2 left, 3 top, 4 right).
struct t_cut_2d_int {
    int32_t x1 = 0;
    int32_t y1 = 0;
    int32_t x2 = 0;
    int32_t y2 = 0;
    int32_t thickness = 0;
    int32_t level = 0;  // stage of the cut in n-stage layouts
    int32_t reserved = 0;
    int32_t strip_count = 0;
    uint8_t position = 0;

    bool is_x_cut() const { return x1 == x2; }
    bool is_y_cut() const { return y1 == y2; }
};

// A free rectangle (a waste piece of a layout). length and width (x2 - x1, y2 - y1) may be zero or
// negative while a layout is built. The links name the cut bounding each side (-1 none); trims
// hold the sheet's trims on the sides where the rectangle touches the sheet's edge.
struct t_waste_2d_int {
    int32_t x1 = 0;
    int32_t y1 = 0;
    int32_t x2 = 0;
    int32_t y2 = 0;
    int32_t length = 0;
    int32_t width = 0;
    int32_t level = 0;  // stage level (n-stage layouts)
    uint8_t stage_flag = 0;
    int32_t top_link = -1;
    int32_t left_link = -1;
    int32_t bottom_link = -1;
    int32_t right_link = -1;
    t_trim_2d_int trims;
    int32_t parent = -1;  // the free rectangle this one was split from
    uint8_t is_trim = 0;  // 1 when the rectangle is (or lies within) a trim strip

    void update_size() {
        length = x2 - x1;
        width = y2 - y1;
    }
    double area() const { return rect_area(length, width); }
    // Trims by position: the sheet's top trim when y1 = 0, left when x1 = 0, bottom when y2 = W,
    // right when x2 = L, 0 elsewhere.
    void set_trims_by_position(const t_stock_2d_int& sheet);
};

// One segment of a skyline.
struct t_skyline_segment {
    int32_t start = 0;
    int32_t length = 0;
    int32_t height = 0;
};

// Normalises a skyline along a side of length a with heights limited to b: empty or negative
// segments are zeroed, then neighbours of equal height and segments shorter than 1 are merged
// into the segment before them until nothing changes. count is updated.
void normalize_skyline(t_skyline_segment* segments, int32_t& count, int32_t a, int32_t b);

// The technical parameters of a 2D run. The facade writes them, the driver copies the record whole
// into every single-sheet run.
struct t_parameters_2d_int {
    int32_t cutter_thickness = 0;
    int32_t minimal_break_width = 0;   // -1 = not set
    int32_t minimal_break_length = 0;  // -1 = not set
    int32_t optimization_level = 100;
    uint8_t cut_all_strips_first = 0;
    int32_t first_direction = 0;  // 0, 1 or 2
    int32_t size_tolerance = 0;
    int32_t maximal_cut_length = 0;  // 0 = no limit
    int32_t minimal_useful_size = 0;
    int32_t number_of_stages = 0;
    uint8_t only_pieces_of_the_same_size_in_a_strip = 0;
    uint8_t single_piece_strips = 0;
    int32_t waste_type = 0;  // 1: prefer the smallest used extent of the last sheet
    int32_t random_seed = 0;

    // The defaults the facade's optimiser starts from: break sizes not set, level 1, two stages,
    // everything else 0.
    void set_defaults();
};
