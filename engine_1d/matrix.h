#pragma once

#include <algorithm>
#include <cstdint>
#include <vector>

// A dense matrix held as one array per row, so that a pivot works on whole rows.
template <class T>
class t_matrix {
public:
    int32_t rows = 0;
    int32_t columns = 0;
    // Empty when either size is below 1.
    std::vector<std::vector<T>> data;

    // Takes the new sizes with every entry 0. The old entries are dropped here rather than left
    // to the caller, so a second resize cannot lose memory.
    void resize(int32_t new_rows, int32_t new_columns) {
        rows = new_rows;
        columns = new_columns;
        data.clear();
        if (rows < 1 || columns < 1) return;
        data.assign(static_cast<std::size_t>(rows), std::vector<T>(static_cast<std::size_t>(columns), T(0)));
    }

    void fill_zero() {
        for (std::vector<T>& row : data)
            std::fill(row.begin(), row.end(), T(0));
    }

    void release() {
        std::vector<std::vector<T>>().swap(data);
        rows = 0;
        columns = 0;
    }

    // Drops every column from `keep` on, in every row.
    void keep_first_columns(int32_t keep) {
        if (keep < 0) keep = 0;
        if (keep >= columns) return;
        columns = keep;
        for (std::vector<T>& row : data)
            row.resize(static_cast<std::size_t>(keep));
        if (keep == 0) data.clear();
    }
};

using t_matrix_double = t_matrix<double>;
using t_matrix_int = t_matrix<int32_t>;
