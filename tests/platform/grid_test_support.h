#pragma once

#include "platform/grid.h"
#include "tests/support/qt_printers.h"

#include <gtest/gtest.h>

// A small grid as the windows set theirs up: one fixed row, a fixed index column, editing on.
class grid_fixture : public ::testing::Test {
protected:
    void SetUp() override {
        grid = std::make_unique<t_grid>();
        grid->set_column_count(4);
        grid->set_row_count(4);
        grid->set_fixed_columns(1);
        t_grid_options o = grid->options();
        o.editing = true;
        o.paste = true;
        o.add_rows_on_paste = true;
        o.clear_on_delete = true;
        grid->set_options(o);
        for (int c = 0; c < 4; ++c)
            grid->set_column_width(c, 60);
        grid->resize(400, 300);
    }
    void TearDown() override { grid.reset(); }

    std::unique_ptr<t_grid> grid;
};
