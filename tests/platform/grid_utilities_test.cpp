// Greyed rows, row numbers, appending grids and the CSV exchange.

#include "platform/grid_utilities.h"

#include "platform/grid.h"
#include "tests/platform/grid_test_support.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// The data rows of a grid as texts, columns 1 to the last.
std::vector<QStringList> data_rows(const t_grid& grid) {
    std::vector<QStringList> rows;
    for (int row = grid.fixed_rows(); row < grid.row_count(); ++row) {
        QStringList fields;
        for (int col = 1; col < grid.column_count(); ++col)
            fields << grid.cell_text(col, row);
        rows.push_back(fields);
    }
    return rows;
}

class grid_csv : public grid_fixture {
protected:
    void SetUp() override {
        grid_fixture::SetUp();
        ASSERT_TRUE(dir.isValid());
    }
    QString write(const QByteArray& bytes, const char* name = "in.csv") {
        const QString path = dir.filePath(name);
        QFile f(path);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
        return path;
    }

    QTemporaryDir dir;
};

}  // namespace

TEST_F(grid_fixture, greyed_rows_are_silver_in_every_column_and_black_again_when_enabled) {
    grid->set_column_visible(2, false);
    set_grid_row_enabled(*grid, 2, false);
    for (int col = 0; col < 4; ++col) {
        EXPECT_EQ(grid->cell_font_color(col, 2), QColor(192, 192, 192)) << col;
        EXPECT_FALSE(grid->cell_font_color(col, 1).isValid()) << col;  // the next row is untouched
    }
    set_grid_row_enabled(*grid, 2, true);
    for (int col = 0; col < 4; ++col)
        EXPECT_EQ(grid->cell_font_color(col, 2), QColor(0, 0, 0)) << col;

    // The header row and rows past the end are not data rows.
    set_grid_row_enabled(*grid, 0, false);
    set_grid_row_enabled(*grid, 4, false);
    set_grid_row_enabled(*grid, -1, false);
    EXPECT_FALSE(grid->cell_font_color(1, 0).isValid());
}

TEST_F(grid_fixture, rows_are_renumbered_from_the_first_data_row_or_on_from_the_row_above) {
    grid->set_row_count(6);
    grid->set_cell_text(0, 0, "#");
    renumber_grid_rows(*grid, 1);
    EXPECT_EQ(data_rows(*grid).size(), 5u);
    for (int row = 1; row < 6; ++row)
        EXPECT_EQ(grid->cell_text(0, row), QString::number(row)) << row;

    // From a later row, on from the number above it, whatever the rows below held.
    grid->set_cell_int(0, 2, 40);
    grid->set_cell_text(0, 4, "x");
    renumber_grid_rows(*grid, 3);
    EXPECT_EQ(grid->cell_text(0, 1), "1");
    EXPECT_EQ(grid->cell_text(0, 2), "40");
    EXPECT_EQ(grid->cell_text(0, 3), "41");
    EXPECT_EQ(grid->cell_text(0, 5), "43");

    // A start inside the fixed rows starts at the first data row; the header keeps its caption.
    renumber_grid_rows(*grid, 0);
    EXPECT_EQ(grid->cell_text(0, 0), "#");
    EXPECT_EQ(grid->cell_text(0, 2), "2");
    renumber_grid_rows(*grid, 6);  // past the end: nothing
    EXPECT_EQ(grid->row_count(), 6);
}

TEST_F(grid_fixture, append_grid_copies_the_visible_columns_of_every_row_and_widens_the_target) {
    grid->set_row_count(2);
    grid->set_cell_text(1, 1, "kept");

    t_grid source;
    source.set_column_count(6);
    source.set_row_count(3);  // one fixed row, two data rows
    source.set_column_visible(2, false);
    source.set_column_visible(5, false);
    for (int col = 0; col < 6; ++col)
        for (int row = 0; row < 3; ++row)
            source.set_cell_text(col, row, QString("%1:%2").arg(col).arg(row));
    source.set_cell_int(4, 2, 7);
    source.set_cell_font_color(1, 1, Qt::red);

    append_grid(*grid, source);
    ASSERT_EQ(grid->row_count(), 5);
    ASSERT_EQ(grid->column_count(), 6);
    EXPECT_EQ(grid->cell_text(1, 1), "kept");
    for (int row = 0; row < 3; ++row) {
        for (int col : {0, 1, 3})
            EXPECT_EQ(grid->cell_text(col, 2 + row), QString("%1:%2").arg(col).arg(row));
        EXPECT_FALSE(grid->cell_has_value(2, 2 + row));  // hidden in the source
        EXPECT_FALSE(grid->cell_has_value(5, 2 + row));
    }
    EXPECT_EQ(grid->cell(4, 4), t_grid_value(int64_t{7}));  // values keep their kind
    EXPECT_FALSE(grid->cell_font_color(1, 3).isValid());   // looks stay behind
}

TEST_F(grid_csv, import_reads_fields_lines_and_quotes_as_written) {
    struct t_case {
        const char* what;
        QByteArray bytes;
        std::vector<QStringList> rows;
    };
    const QByteArray long_field(20000, 'x');
    const std::vector<t_case> cases = {
        {"three fields and a line break", "a;b;c\n", {{"a", "b", "c"}}},
        {"the last line without a line break", "a;b;c\n1;2;3", {{"a", "b", "c"}, {"1", "2", "3"}}},
        {"CR LF and blanks around fields", " a ; b\r\n", {{"a", "b"}}},
        {"quoted separators and doubled quotes", "\"Frame; left\";\"12 \"\"A\"\"\";3\n",
         {{"Frame; left", "12 \"A\"", "3"}}},
        {"a line break inside quotes", "\"two\nlines\";x\ny;z\n", {{"two\nlines", "x"}, {"y", "z"}}},
        {"the byte-order mark", "\xEF\xBB\xBFLength;Qty\r\n", {{"Length", "Qty"}}},
        // Only the file's first bytes are a mark: a field's own U+FEFF stays, also right after it.
        {"U+FEFF beginning fields", "\xEF\xBB\xBF\xEF\xBB\xBFLength;\xEF\xBB\xBFQty\n\xEF\xBB\xBF" "7;x\n",
         {{QChar(0xFEFF) + QString("Length"), QChar(0xFEFF) + QString("Qty")}, {QChar(0xFEFF) + QString("7"), "x"}}},
        {"short lines are rows", "50\n7\n", {{"50"}, {"7"}}},
        {"lines without text are skipped", "\r\n;;\r\n  \n1;2\n\n", {{"1", "2"}}},
        {"UTF-8 texts", "\xC3\x96l;\xE2\x82\xAC\n", {{"\u00D6l", "\u20AC"}}},
        // The program's files are XML, which cannot hold them.
        {"controls inside a field become U+FFFD, at its ends they go", "a\001b;\002c\037;\xEF\xBF\xBF\n",
         {{"a\uFFFDb", "c", "\uFFFD"}}},
        {"a line of 20,000 bytes is one row", long_field + ";end\n", {{QString(long_field), "end"}}},
        {"an empty file", "", {}},
    };
    for (const t_case& c : cases) {
        SCOPED_TRACE(c.what);
        t_grid g;
        g.set_column_count(2);
        g.set_row_count(1);
        ASSERT_TRUE(import_grid_from_csv(g, write(c.bytes), u';'));
        std::vector<QStringList> rows = data_rows(g);
        for (QStringList& r : rows)  // shorter lines leave the last columns without a value
            while (!r.isEmpty() && r.last().isEmpty())
                r.removeLast();
        EXPECT_EQ(rows, c.rows);
        for (int row = 1; row < g.row_count(); ++row)
            EXPECT_EQ(g.cell(0, row), t_grid_value(int64_t{row}));
        EXPECT_EQ(g.fixed_rows(), 1);
        EXPECT_EQ(g.fixed_columns(), 1);
    }
}

TEST_F(grid_csv, import_makes_the_data_columns_anew_and_keeps_the_fixed_ones) {
    grid->set_row_count(5);
    grid->set_cell_text(0, 0, "#");
    grid->set_cell_text(3, 3, "old");
    grid->set_column_visible(3, false);
    ASSERT_TRUE(import_grid_from_csv(*grid, write("1;2;3;4;5\n6\n"), u';'));
    EXPECT_EQ(grid->column_count(), 6);
    EXPECT_EQ(grid->row_count(), 3);
    EXPECT_EQ(grid->cell_text(0, 0), "#");
    EXPECT_TRUE(grid->column_visible(3));
    EXPECT_EQ(grid->cell_text(5, 1), "5");
    EXPECT_FALSE(grid->cell_has_value(2, 2));

    // A file that cannot be read leaves the grid as it was.
    EXPECT_FALSE(import_grid_from_csv(*grid, dir.filePath("missing.csv"), u';'));
    EXPECT_EQ(grid->row_count(), 3);
}

TEST_F(grid_csv, a_grid_exported_and_imported_back_is_equal) {
    // The first cell begins with U+FEFF, which the file's own byte-order mark stands right before.
    const QString mark(QChar(0xFEFF));
    const QStringList header = {mark + "#", "Length", "Label", "Hidden"};
    const std::vector<QStringList> rows = {
        {"1", "1500", "Frame; left", "x"},
        {"2", "2 3/8", "12\" \"pipe\"", "y"},
        {"3", "12,5", "two\nlines", "z"},
        {"4", "7", mark + mark + "x", ""},
    };
    grid->set_row_count(5);
    grid->set_column_visible(3, false);
    for (int col = 0; col < 4; ++col) {
        grid->set_cell_text(col, 0, header[col]);
        for (int row = 0; row < 4; ++row)
            grid->set_cell_text(col, row + 1, rows[row][col]);
    }
    for (QChar separator : {QChar(u';'), QChar(u',')}) {
        SCOPED_TRACE(separator.toLatin1());
        const QString path = dir.filePath("round.csv");
        ASSERT_TRUE(export_grid_to_csv(*grid, path, separator));
        t_grid back;
        back.set_fixed_rows(0);  // so the file's first line lands in row 0 and becomes the header
        ASSERT_TRUE(import_grid_from_csv(back, path, separator));
        // The export leaves the hidden column out; the import puts column 0 in column 1.
        ASSERT_EQ(back.row_count(), 5);
        ASSERT_EQ(back.column_count(), 4);
        for (int row = 0; row < 5; ++row)
            for (int col = 0; col < 3; ++col)
                EXPECT_EQ(back.cell_text(col + 1, row), grid->cell_text(col, row)) << row << "," << col;
    }
}

TEST_F(grid_csv, export_to_a_folder_that_cannot_exist_fails) {
    const QString file = write("x");
    EXPECT_FALSE(export_grid_to_csv(*grid, file + "/out.csv", u';'));
}
