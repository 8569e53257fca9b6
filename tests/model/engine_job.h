#pragma once

#include <gtest/gtest.h>

#include <cstdint>

#include "model/cutting_engine.h"
#include "tests/model/value_texts.h"

// A job in the engine as the main window hands it over: every row linear, every id its index.

// A used linear row of the given length, quantity and material at the end of list.
template <class List>
auto& add_row(List& list, const char* length, uint32_t quantity, const char* material) {
    auto& row = list.items.emplace_back();
    row.kind = item_kind_linear;
    row.length = size(length);
    row.quantity = quantity;
    row.material = material;
    row.id = list.count() - 1;
    return row;
}

inline t_part_fractional_or_true_shape& add_part(t_cutting_engine& e, const char* length, uint32_t quantity,
                                                 const char* material = "pipe", const char* label = "") {
    t_part_fractional_or_true_shape& part = add_row(e.parts, length, quantity, material);
    part.label = label;
    return part;
}

inline t_stock_fractional_or_true_shape& add_bar(t_cutting_engine& e, const char* length, uint32_t quantity,
                                                 const char* material = "pipe", double price = 0.0) {
    t_stock_fractional_or_true_shape& item = add_row(e.stock, length, quantity, material);
    item.price = price;
    return item;
}

// The patterns of the last run in list order.
inline std::vector<const t_solution_fractional_1d*> patterns_of(const t_cutting_engine& e) {
    std::vector<const t_solution_fractional_1d*> patterns;
    for (const t_node_single_link* node = e.results_1d.head; node; node = node->next)
        patterns.push_back(t_list_of_bars::bar_of(node));
    return patterns;
}

// The pieces of the last run cut for part id, counting every bar of a pattern.
inline uint32_t pieces_cut_for(const t_cutting_engine& e, int32_t id) {
    uint32_t n = 0;
    for (const t_solution_fractional_1d* p : patterns_of(e))
        for (const t_piece_fractional_1d& piece : p->pieces)
            if (piece.id == id) n += p->quantity;
    return n;
}

// A pattern made by hand, as a run or a project leaves it: quantity bars of stock item stock_id,
// cut into pieces of the given part ids and lengths, with the leftover given.
struct t_pattern_piece {
    int32_t part_id;
    const char* length;
};

inline t_solution_fractional_1d& add_pattern(t_cutting_engine& e, int32_t stock_id, const char* length,
                                             uint32_t quantity, const char* leftover,
                                             std::initializer_list<t_pattern_piece> pieces,
                                             const char* material = "pipe") {
    auto* p = new t_solution_fractional_1d();
    p->id = stock_id;
    p->length = size(length);
    p->quantity = quantity;
    p->material = material;
    p->waste.length = size(leftover);
    p->size_of_parts = p->length.subtract(p->waste.length);
    for (const t_pattern_piece& s : pieces) {
        t_piece_fractional_1d piece;
        piece.id = s.part_id;
        piece.length = size(s.length);
        p->pieces.push_back(piece);
    }
    e.results_1d.add_bar(p);
    return *p;
}

// A used rectangular part or sheet of the given size.
template <class List>
auto& add_rectangle(List& list, const char* length, const char* width, uint32_t quantity, const char* material) {
    auto& row = add_row(list, length, quantity, material);
    row.kind = item_kind_rectangular;
    row.width = size(width);
    return row;
}

inline t_part_fractional_or_true_shape& add_sheet_part(t_cutting_engine& e, const char* length, const char* width,
                                                       uint32_t quantity, const char* material = "MDF") {
    t_part_fractional_or_true_shape& part = add_rectangle(e.parts, length, width, quantity, material);
    part.allow_rotation = 1;
    return part;
}

inline t_stock_fractional_or_true_shape& add_sheet(t_cutting_engine& e, const char* length, const char* width,
                                                   uint32_t quantity, const char* material = "MDF",
                                                   double price = 0.0) {
    t_stock_fractional_or_true_shape& item = add_rectangle(e.stock, length, width, quantity, material);
    item.price = price;
    return item;
}

// The sheet layouts of the last run in list order.
inline std::vector<t_solution_fractional_2d*> layouts_of(const t_cutting_engine& e) {
    std::vector<t_solution_fractional_2d*> layouts;
    for (const t_node_single_link* node = e.results_2d.head; node; node = node->next)
        layouts.push_back(t_list_of_sheets_2d::sheet_of(node));
    return layouts;
}
