#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "foundation/equal_index.h"
#include "foundation/file_result.h"

namespace pugi {
class xml_node;
}
class my_w_string;
template <class R>
class t_job_list_adder;

// What the list of demanded parts and the stock list share: order, ids, merging by the record's
// own identity, the "row" form of the list and the `saved` flag. R is a part or a stock item.
template <class R>
class t_job_list {
public:
    std::vector<R> items;
    // 1 = unchanged since the list was last saved or loaded.
    uint8_t saved = 1;

    int32_t count() const { return static_cast<int32_t>(items.size()); }

    // While a run of the cutting engine walks the list it holds it: the operations below that
    // change the list then refuse (false, or -1 for an index, and nothing changes). A copy of a
    // held list is not held.
    bool held_by_run() const { return held_.on; }
    void set_held_by_run(bool on) { held_.on = on; }

    // Deep copy of every record; saved := 0.
    bool assign(const t_job_list& other);
    // Drops every record; saved stays 1 only when the list was already empty and saved.
    bool clear();
    // n more of a record equal to r (R::equals), or else a copy of r with quantity n and id = its
    // new index at the end. Returns the index; saved := 0.
    int32_t add_quantity(const R& r, uint32_t n);
    // Merges equal records into the earlier one, summing quantities; after a merge every id
    // becomes its index and saved := 0. True when anything was merged.
    bool group_identical();
    // Copies of other's records at the end, each with id = its new index; saved := 0. Nothing
    // happens when other is empty.
    bool append(const t_job_list& other);
    // The pieces the list offers: the sum of quantity over the used records (use_it set). Held
    // at the largest 32-bit count, never wrapped.
    int32_t count_pieces() const;
    // The same over the used records that are linear.
    int32_t count_pieces_1d() const;
    // A used record of exactly that material that is true-shape.
    bool has_true_shape_of_material(const my_w_string& material) const;
    // Gives every record the kind k where R::may_take_kind allows it.
    bool convert_kind(int8_t k);

    // One "row" per record, all records, in order.
    void write_xml(pugi::xml_node element) const;
    // Replaces the list by the "row" children of element, each id set to its index. Gives true
    // unless the list is held.
    bool read_xml(pugi::xml_node element);

protected:
    // The sum of quantity over the used records for which keep(record) holds, held at the
    // largest 32-bit count.
    template <class F>
    int32_t count_used_where(F keep) const {
        int64_t n = 0;
        for (const R& r : items)
            if (r.use_it && keep(r)) n += r.quantity;
        return n > INT32_MAX ? INT32_MAX : static_cast<int32_t>(n);
    }
    // The list as "data" / section of a file, written through the atomic writer.
    t_file_result save_section_file(const std::string& path, const char* section) const;
    // A failure, and nothing changes, when the list is held, or the file cannot be parsed or
    // lacks "data" / section.
    // Otherwise saved := 1 when mark_saved (before reading, whose clear may reset it), then
    // read_xml.
    t_file_result load_section_file(const std::string& path, const char* section, bool mark_saved);

private:
    // Stays with its list: copying or moving a list neither takes the hold along nor drops it.
    struct t_hold {
        bool on = false;
        t_hold() = default;
        t_hold(const t_hold&) {}
        t_hold& operator=(const t_hold&) { return *this; }
    };
    t_hold held_;

    friend class t_job_list_adder<R>;
    // The two ends of add_quantity: n more of record i, or r appended with quantity n.
    int32_t add_to(int32_t i, uint32_t n);
    int32_t append_with_quantity(R r, uint32_t n);
};

// add_quantity for many records in a row, as the statistics fill their used lists: the equal
// record is found through an index of the texts that equals compares exactly and of the whole
// length, not by walking the list, with the same result. Nothing else may change the list while
// the adder is in use; a list held by a run refuses, as add_quantity does.
template <class R>
class t_job_list_adder {
public:
    // Indexes the records the list holds already.
    explicit t_job_list_adder(t_job_list<R>& list);
    // r is moved into the list when it is appended.
    int32_t add_quantity(R r, uint32_t n);

private:
    t_job_list<R>& list_;
    t_equal_index<int32_t> index_;
};

// 1 for a count that is positive, else 0: how a use flag is read from a file.
inline int8_t use_flag(int32_t v) {
    return v > 0 ? 1 : 0;
}

// A quantity as a file gives it: a negative count becomes 0 (the grids drop such rows), so it
// never turns into billions of pieces.
inline uint32_t quantity_from_file(int32_t v) {
    return v < 0 ? 0u : static_cast<uint32_t>(v);
}

// Two quantities of one row merged: held at the largest count rather than wrapped to a few pieces.
inline uint32_t held_quantity_sum(uint32_t a, uint32_t b) {
    return b > UINT32_MAX - a ? UINT32_MAX : a + b;
}
