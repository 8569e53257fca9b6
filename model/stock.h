#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "foundation/date_time.h"
#include "foundation/fractional.h"
#include "foundation/my_w_string.h"
#include "model/edge_records.h"
#include "model/job_list.h"
#include "model/outline.h"
#include "model/parts.h"

namespace pugi {
class xml_node;
}

// The most bars one stock item may stand for, wherever a quantity is typed or imported (a quantity
// of parts has no such limit).
constexpr int32_t max_stock_quantity = 1000000;

// One stock item: bars (or sheets) of one length, material and price. Kinds and classification
// follow the demanded parts, with the differences noted.
class t_stock_fractional_or_true_shape {
public:
    int8_t kind = item_kind_not_set;
    // A true-shape sheet: the size of its outline's bounding box.
    fractional_double length;
    // The profile height of a bar.
    fractional_double width;
    uint32_t quantity = 1;
    // Grain direction of a sheet; -1 none.
    int8_t grain = -1;
    my_w_string label;
    // The item's index in its list, set by the list operations.
    int32_t id = -1;
    my_w_string material;
    // Per item or per unit of length, as the technical parameters say.
    double price = 0;
    // Cut off the four sides before use; the 1D path takes the left and right ones off the length.
    t_trim_rect_fractional trim;
    int32_t priority = 0;
    // 1: offered to the optimiser; 0: kept in the list but left out.
    uint8_t use_it = 1;
    // Contour of a true-shape sheet; null for the others.
    std::unique_ptr<t_shape_with_list_of_holes> outline;
    double angle_1 = 90.0;
    double angle_2 = 90.0;
    // When the record was made; copied with it, never compared or stored.
    t_my_date_time date;

    t_stock_fractional_or_true_shape() = default;
    t_stock_fractional_or_true_shape(const t_stock_fractional_or_true_shape& other) { assign(other); }
    t_stock_fractional_or_true_shape& operator=(const t_stock_fractional_or_true_shape& other) {
        assign(other);
        return *this;
    }
    t_stock_fractional_or_true_shape(t_stock_fractional_or_true_shape&&) noexcept = default;
    t_stock_fractional_or_true_shape& operator=(t_stock_fractional_or_true_shape&&) noexcept = default;

    // Every field but the date, which keeps the moment the record was made.
    void set_defaults();
    // Deep copy; a true-shape item's grain becomes -1.
    void assign(const t_stock_fractional_or_true_shape& other);
    // Sizes, grain, use, texts, price, trims, priority, kind, angles and outline. Quantity, id and
    // the date are not compared; unlike parts, the kind is.
    bool equals(const t_stock_fractional_or_true_shape& other) const;

    bool has_outline_shape() const { return outline && outline->has_main_contour(); }
    // Kind linear, or no outline and a length or width of exactly 0.
    bool is_linear() const;
    // Not linear by kind, and a plain rectangle (no rotation condition for stock).
    bool is_rectangular() const;
    // Only an item with an outline can be true-shape.
    bool is_true_shape() const { return has_outline_shape() && !is_linear() && !is_rectangular(); }
    bool is_for_any_shape() const { return is_true_shape() || is_rectangular(); }
    // Whether convert_kind may change the kind to k: an unset kind always; rectangular and linear
    // into each other; true shape to rectangular without an outline.
    bool may_take_kind(int8_t k) const;

    // The row's children: "length", "width", "quantity", "label" and "material" when not empty,
    // "price", "priority", "id", "use_it", "angle_1", "angle_2". Trims, grain, outline and date
    // are not stored in a row.
    void write_xml(pugi::xml_node row) const;
    // Fills the item from a row, older layouts included. Gives true.
    bool read_xml(pugi::xml_node row);
};

// The stock of a job, or the inventory in "stock1d.xml".
class t_stock_fractional_or_true_shape_array : public t_job_list<t_stock_fractional_or_true_shape> {
public:
    // The sum of quantity over the used rectangular items.
    int32_t count_pieces_2d() const;

    // The stock file: "data" / "stock", written through the atomic writer, so a failed save
    // leaves the old inventory whole. Neither touches saved itself.
    t_file_result save_file(const std::string& path) const;
    // A failure, with the list unchanged, when the file cannot be parsed or lacks "data" / "stock".
    t_file_result load_file(const std::string& path);
};
