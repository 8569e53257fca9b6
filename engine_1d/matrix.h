#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <vector>

// A dense matrix whose rows lie one after the other in one array: a pivot works on whole rows,
// and an entry of every row is a fixed stride from the one before.
template <class T>
class t_matrix {
public:
    int32_t rows = 0;
    int32_t columns = 0;

    // Takes the new sizes with every entry 0 (no entries when either size is below 1), in the
    // storage the matrix already has: a program solved again and again, one column wider each
    // time, does not allocate every time.
    void resize(int32_t new_rows, int32_t new_columns) {
        rows = new_rows;
        columns = new_columns;
        stride_ = 0;
        first_ = 0;
        values_.clear();
        if (rows < 1 || columns < 1) return;
        // Rows of several entries are padded to whole lines of the processor's cache and start on
        // one: a vector of the widest kind then never straddles two lines, which would cost a
        // pivot nearly a fifth of its time. A single column stays one array.
        stride_ = static_cast<std::size_t>(columns);
        if (columns > 1) stride_ = (stride_ + per_line - 1) / per_line * per_line;
        const std::size_t size = static_cast<std::size_t>(rows) * stride_ + per_line - 1;
        if (values_.capacity() < size)
            values_.reserve(std::max(size, values_.capacity() + values_.capacity() / 2));
        values_.assign(size, T(0));
        const auto address = reinterpret_cast<std::uintptr_t>(values_.data());
        first_ = (line - address % line) % line / sizeof(T);
    }

    bool empty() const { return values_.empty(); }
    // Row k's first entry; the row's columns entries follow it. Only while not empty.
    T* row(int32_t k) { return values_.data() + first_ + static_cast<std::size_t>(k) * stride_; }
    const T* row(int32_t k) const { return values_.data() + first_ + static_cast<std::size_t>(k) * stride_; }
    std::size_t stride() const { return stride_; }
    T& at(int32_t k, int32_t j) { return row(k)[j]; }
    const T& at(int32_t k, int32_t j) const { return row(k)[j]; }

    void fill_zero() { std::fill(values_.begin(), values_.end(), T(0)); }

    void release() {
        std::vector<T>().swap(values_);
        stride_ = 0;
        first_ = 0;
        rows = 0;
        columns = 0;
    }

    // Puts a column of zeros before column `at` (at most columns), the columns from there on moving
    // one place. A row keeps its storage while its padding has room for one more entry.
    void insert_column(int32_t at) {
        at = std::clamp(at, 0, columns);
        if (rows < 1) {
            ++columns;
            return;
        }
        if (static_cast<std::size_t>(columns) + 1 > stride_) {
            t_matrix wider;
            wider.resize(rows, columns + 1);
            for (int32_t k = 0; k < rows; ++k)
                std::copy(row(k), row(k) + columns, wider.row(k));
            *this = std::move(wider);
            --columns;
        }
        for (int32_t k = 0; k < rows; ++k) {
            T* const entries = row(k);
            std::copy_backward(entries + at, entries + columns, entries + columns + 1);
            entries[at] = T(0);
        }
        ++columns;
    }

    // Drops every column from `keep` on, in every row (the rows keep their places).
    void keep_first_columns(int32_t keep) {
        if (keep < 0) keep = 0;
        if (keep >= columns) return;
        columns = keep;
        if (keep == 0) {
            values_.clear();
            stride_ = 0;
            first_ = 0;
        }
    }

private:
    static constexpr std::size_t line = 64;  // bytes
    static constexpr std::size_t per_line = line / sizeof(T);
    std::vector<T> values_;
    std::size_t first_ = 0;   // entries before row 0's first, to the start of a line
    std::size_t stride_ = 0;  // entries from the start of one row to the start of the next
};

using t_matrix_double = t_matrix<double>;
using t_matrix_int = t_matrix<int32_t>;
