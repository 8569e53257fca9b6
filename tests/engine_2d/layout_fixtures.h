/*
 * Builds piece, cut, free-rectangle and stock records from corner coordinates, and checks layout
 * records against expected corners with gtest assertions. make_piece works out length and width
 * itself as x2 - x1 and y2 - y1, while make_rect leaves that to the record's update_size.
 * put_records fills a record vector and its separate count together so the two match. expect_cuts
 * checks that count before it reads the vector.
 */
#pragma once

// Small builders for layout records, shared by the 2D test files.

#include "engine_2d/records_2d.h"
#include "engine_2d/sheet_2d.h"

#include <gtest/gtest.h>

#include <array>
#include <initializer_list>
#include <vector>

inline t_piece_2d_int make_piece(int32_t x1, int32_t y1, int32_t x2, int32_t y2) {
    t_piece_2d_int p;
    p.x1 = x1;
    p.y1 = y1;
    p.x2 = x2;
    p.y2 = y2;
    p.length = x2 - x1;
    p.width = y2 - y1;
    return p;
}

// Thickness defaults to 4 and level to 0, so a cut given by its corners alone is a stage 0 cut.
inline t_cut_2d_int make_cut(int32_t x1, int32_t y1, int32_t x2, int32_t y2, int32_t thickness = 4,
                             int32_t level = 0) {
    t_cut_2d_int c;
    c.x1 = x1;
    c.y1 = y1;
    c.x2 = x2;
    c.y2 = y2;
    c.thickness = thickness;
    c.level = level;
    return c;
}

inline t_waste_2d_int make_rect(int32_t x1, int32_t y1, int32_t x2, int32_t y2) {
    t_waste_2d_int r;
    r.x1 = x1;
    r.y1 = y1;
    r.x2 = x2;
    r.y2 = y2;
    r.update_size();
    return r;
}

// trims defaults to a value-initialised trim record.
inline t_stock_2d_int make_stock(int32_t length, int32_t width, t_trim_2d_int trims = {}) {
    t_stock_2d_int s;
    s.length = length;
    s.width = width;
    s.trims = trims;
    return s;
}

template <class T>
void put_records(std::vector<T>& array, int32_t& count, std::initializer_list<T> records) {
    // The count is set from the vector size after assign, so a caller cannot pass a count that
    // disagrees with the records.
    array.assign(records);
    count = static_cast<int32_t>(array.size());
}

inline void expect_corners(const t_waste_2d_int& r, int32_t x1, int32_t y1, int32_t x2, int32_t y2) {
    EXPECT_EQ(r.x1, x1);
    EXPECT_EQ(r.y1, y1);
    EXPECT_EQ(r.x2, x2);
    EXPECT_EQ(r.y2, y2);
    // Length and width are checked against sizes taken from the expected corners: corners 0, 22,
    // 30, 50 need length 30 and width 28.
    EXPECT_EQ(r.length, x2 - x1);
    EXPECT_EQ(r.width, y2 - y1);
}

inline void expect_cut(const t_cut_2d_int& c, int32_t x1, int32_t y1, int32_t x2, int32_t y2) {
    EXPECT_EQ(c.x1, x1);
    EXPECT_EQ(c.y1, y1);
    EXPECT_EQ(c.x2, x2);
    EXPECT_EQ(c.y2, y2);
}

// The counted cuts of a layout (or its relative cuts), corner by corner, in order.
inline void expect_cuts(const std::vector<t_cut_2d_int>& cuts, int32_t count,
                        std::initializer_list<std::array<int32_t, 4>> want) {
    // ASSERT ends the test on a count mismatch, before the loop could index past the filled cuts.
    ASSERT_EQ(count, static_cast<int32_t>(want.size()));
    int32_t i = 0;
    for (const auto& w : want) {
        SCOPED_TRACE(i);
        expect_cut(cuts[i++], w[0], w[1], w[2], w[3]);
    }
}
