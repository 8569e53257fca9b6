// A grid into a workbook, read back by openpyxl and by our own import.

#include "platform/grid.h"
#include "platform/grid_excel.h"
#include "platform/xlsx_file.h"

#include "tests/platform/spreadsheet_test_support.h"

#include <QLocale>
#include <QPainter>
#include <QPixmap>

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace {

class excel_export : public spreadsheet_fixture {
protected:
    // As a window fills its grid: a header row, a numbered fixed column with check boxes in the
    // data rows, a hidden column and a column of check boxes.
    void SetUp() override {
        spreadsheet_fixture::SetUp();
        grid = std::make_unique<t_grid>();
        grid->set_column_count(5);
        grid->set_row_count(4);
        grid->set_fixed_columns(1);
        const char* captions[] = {"#", "Length", "Hidden", "Label", "Use"};
        for (int col = 0; col < 5; ++col)
            grid->set_cell_text(col, 0, captions[col]);
        grid->set_column_visible(2, false);
        grid->set_column_check_boxes(4, true, false);
        const char* lengths[] = {"12.5", "2.50", "1500"};  // as the user's locale writes them
        const char* labels[] = {"12 3/8", "007", "3/8"};
        for (int row = 1; row <= 3; ++row) {
            grid->set_cell_int(0, row, row);
            grid->set_cell_text(1, row, in_user_format(lengths[row - 1]));
            grid->set_cell_text(2, row, "never seen");
            grid->set_cell_text(3, row, labels[row - 1]);
        }
        grid->set_cell_checked(4, 1, true);
        grid->set_cell_bold(3, 2, true);
        grid->set_cell_italic(1, 3, true);
    }

    std::unique_ptr<t_grid> grid;
};

TEST_F(excel_export, the_sheet_holds_the_visible_cells_as_numbers_and_texts) {
    ASSERT_EQ(export_grid_to_excel(*grid, file("grid.xlsx")), excel_ok);
    const QJsonObject book = read_back_xlsx(file("grid.xlsx"));
    EXPECT_EQ(book["sheets"].toArray(), QJsonArray{"Sheet1"});
    const QJsonObject cells = book["cells"].toObject();
    auto cell = [&](const char* ref) { return cells[ref].toObject(); };

    EXPECT_EQ(cell("A1")["value"].toString(), "#");
    EXPECT_TRUE(cell("A1")["bold"].toBool());
    EXPECT_TRUE(cell("D1")["bold"].toBool());
    for (const char* ref : {"C1", "C2", "C3", "C4"})
        EXPECT_FALSE(cells.contains(ref)) << "a hidden column stays empty: " << ref;

    EXPECT_EQ(cell("A2")["type"].toString(), "int");
    EXPECT_EQ(cell("A2")["value"].toInt(), 1);
    EXPECT_EQ(cell("B2")["type"].toString(), "float");
    EXPECT_EQ(cell("B2")["value"].toDouble(), 12.5);
    EXPECT_EQ(cell("B3")["value"].toDouble(), 2.5);
    EXPECT_EQ(cell("B3")["format"].toString(), "0.00") << "2.50 keeps its two decimals";
    EXPECT_EQ(cell("B4")["type"].toString(), "int");
    EXPECT_TRUE(cell("B4")["italic"].toBool());
    EXPECT_FALSE(cell("B4")["bold"].toBool());
    EXPECT_EQ(cell("D2")["value"].toString(), "12 3/8");
    EXPECT_EQ(cell("D3")["value"].toString(), "007");
    EXPECT_TRUE(cell("D3")["bold"].toBool());
    EXPECT_EQ(cell("D4")["value"].toString(), "3/8") << "a fraction is no date";
    EXPECT_EQ(cell("E2")["value"].toInt(), 1);
    EXPECT_EQ(cell("E3")["value"].toInt(), 0);
    EXPECT_FALSE(cell("E2")["bold"].toBool());

    // Our own import reads every visible text back at its sheet column (grid column + 1, as the
    // import adds its row numbers), and the numbers as the grid shows them.
    t_grid back;
    ASSERT_EQ(import_grid_from_excel(back, file("grid.xlsx")), excel_ok);
    ASSERT_EQ(back.row_count(), 5);
    ASSERT_EQ(back.column_count(), 6);
    const QStringList rows[] = {{"#", "Length", "", "Label", "Use"},
                                {"1", in_user_format("12.5"), "", "12 3/8", "1"},
                                {"2", in_user_format("2.5"), "", "007", "0"},
                                {"3", "1500", "", "3/8", "0"}};
    for (int row = 0; row < 4; ++row)
        for (int col = 0; col < 5; ++col)
            EXPECT_EQ(back.cell_text(col + 1, row + 1), rows[row][col]) << row << ", " << col;
}

TEST_F(excel_export, a_header_row_without_text_is_left_out) {
    for (int col = 0; col < 5; ++col)
        grid->set_cell_text(col, 0, "");
    grid->set_cell_text(2, 0, "only in the hidden column");
    ASSERT_EQ(export_grid_to_excel(*grid, file("grid.xlsx")), excel_ok);
    const QJsonObject cells = read_back_xlsx(file("grid.xlsx"))["cells"].toObject();
    EXPECT_EQ(cells["A1"]["value"].toInt(), 1);
    EXPECT_FALSE(cells["A1"]["bold"].toBool());
    EXPECT_EQ(cells["D1"]["value"].toString(), "12 3/8");
}

struct t_text_case {
    t_grid_value value;
    const char* type;  // what openpyxl reads: "str", "int" or "float"
    double number;     // for numbers
    const char* format;
};

// How each text is taken, in the C locale, German and Arabic: a plain decimal in the user's own
// format is a number showing the same decimals, anything else stays the text it was.
TEST_F(excel_export, a_text_becomes_a_number_only_when_it_is_a_plain_decimal_of_the_user) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const std::vector<t_text_case> c_cases = {
        {QString("12.5"), "float", 12.5, "0.0"},
        {QString("2.50"), "float", 2.5, "0.00"},
        {QString("-3"), "int", -3, "General"},
        {QString("+4"), "int", 4, "General"},
        {QString("0"), "int", 0, "General"},
        {QString("0.05"), "float", 0.05, "0.00"},
        {QString("123456789012345"), "int", 123456789012345.0, "General"},
        {QString("1234567890123456"), "str", 0, "General"},  // more digits than a number keeps
        {QString("0.1234567890123456"), "str", 0, "General"},
        {QString("007"), "str", 0, "General"},
        {QString("00.5"), "str", 0, "General"},
        {QString("12 3/8"), "str", 0, "General"},
        {QString("3/8"), "str", 0, "General"},
        {QString("1,500"), "str", 0, "General"},
        {QString("12,5"), "str", 0, "General"},
        {QString("1e5"), "str", 0, "General"},
        {QString(".5"), "str", 0, "General"},
        {QString("12."), "str", 0, "General"},
        {QString(" 12"), "str", 0, "General"},
        {QString("2024-01-31"), "str", 0, "General"},
        {QString("Steel"), "str", 0, "General"},
        {int64_t{42}, "int", 42, "General"},
        {int64_t{1} << 60, "str", 0, "General"},  // past what a number keeps exactly
        {1.0 / 3.0, "float", 1.0 / 3.0, "General"},
        {nan, "str", 0, "General"},
    };
    const std::vector<t_text_case> german_cases = {
        {QString("12,5"), "float", 12.5, "0.0"},
        {QString("2,50"), "float", 2.5, "0.00"},
        {QString("12.5"), "str", 0, "General"},
        {QString("1.500"), "str", 0, "General"},
    };
    // Where the locale has digits and a separator of its own, as the grid shows reals there.
    const std::vector<t_text_case> arabic_cases = {
        {QString::fromUtf8("١٢٫٥"), "float", 12.5, "0.0"},
        {QString::fromUtf8("12٫50"), "float", 12.5, "0.00"},
        {QString("12.5"), "str", 0, "General"},
    };
    const QLocale old_locale;
    const std::pair<QLocale, const std::vector<t_text_case>*> locales[] = {
        {QLocale::c(), &c_cases},
        {QLocale(QLocale::German, QLocale::Germany), &german_cases},
        {QLocale(QLocale::Arabic, QLocale::Egypt), &arabic_cases},
    };
    for (const auto& [locale, locale_cases] : locales) {
        QLocale::setDefault(locale);
        const std::vector<t_text_case>& cases = *locale_cases;
        t_grid texts;
        texts.set_column_count(1);
        texts.set_row_count(static_cast<int>(cases.size()) + 1);
        for (size_t i = 0; i < cases.size(); ++i)
            texts.set_cell(0, static_cast<int>(i) + 1, cases[i].value);
        ASSERT_EQ(export_grid_to_excel(texts, file("texts.xlsx")), excel_ok);
        const QJsonObject cells = read_back_xlsx(file("texts.xlsx"))["cells"].toObject();
        for (size_t i = 0; i < cases.size(); ++i) {
            const t_text_case& c = cases[i];
            const QString shown = grid_value_text(c.value);
            const QJsonObject cell = cells[QString("A%1").arg(i + 1)].toObject();
            SCOPED_TRACE(locale.name().toStdString());
            EXPECT_EQ(cell["type"].toString(), c.type) << shown.toStdString();
            if (QString(c.type) == "str") {
                EXPECT_EQ(cell["value"].toString(), shown);
            } else {
                EXPECT_EQ(cell["value"].toDouble(), c.number) << shown.toStdString();
            }
            EXPECT_EQ(cell["format"].toString(), c.format) << shown.toStdString();
        }
    }
    QLocale::setDefault(old_locale);
}

// Readers take "_xHHHH_" in a workbook's text for the character of that code; a text that holds
// such a sequence as typed comes back unchanged through our own import and through a reading by
// the format, in a workbook held whole (shared strings) and in one written row by row (inline
// strings). openpyxl's workbook reader follows the rule only in part: it drops every "x005F_"
// from shared strings and leaves inline strings as they stand; it reads the shared strings of
// the texts that hold no "x005F_" of their own as typed.
TEST_F(excel_export, texts_that_look_like_escapes_read_back_as_typed) {
    const QString texts[] = {
        "_x0041_",
        "_x005F_",
        "a_x0041_b",
        QString::fromUtf8("😀"),
        "_xD83D__xDE00_",
        "_x0041_x0042_",  // the underscore that ends one sequence begins the next
        "_x005f_x005F_",
        "__x0041__",
        // Not sequences: no code of four hexadecimal digits.
        "_x004_ _xGGGG_ _X0041_ _x00411_ _x0x1F_ _x 41 _ _x+041_",
        QChar(0xFEFF) + QString("Door"),  // the text's own U+FEFF, no byte-order mark
        "x_",
        "_x",
    };
    const int count = static_cast<int>(std::size(texts));
    auto expect_read_back = [&](const char* name, int first_row, bool shared_strings) {
        SCOPED_TRACE(name);
        const QJsonObject by_format = read_back_xlsx_texts(file(name));
        const QJsonObject by_openpyxl = read_back_xlsx(file(name))["cells"].toObject();
        t_grid back;
        ASSERT_EQ(import_grid_from_excel(back, file(name)), excel_ok);
        for (int i = 0; i < count; ++i) {
            SCOPED_TRACE(texts[i].toStdString());
            const QString cell = QString("A%1").arg(first_row + i);
            EXPECT_EQ(back.cell_text(1, first_row + i), texts[i]);
            EXPECT_EQ(by_format[cell].toString(), texts[i]);
            if (shared_strings && !texts[i].contains("x005F_")) {
                EXPECT_EQ(by_openpyxl[cell].toObject()["value"].toString(), texts[i]);
            }
        }
    };

    t_grid g;
    g.set_column_count(1);
    g.set_row_count(count + 1);
    g.set_cell_text(0, 0, "Label");
    for (int i = 0; i < count; ++i)
        g.set_cell_text(0, i + 1, texts[i]);
    ASSERT_EQ(export_grid_to_excel(g, file("escapes.xlsx")), excel_ok);
    expect_read_back("escapes.xlsx", 2, true);

    // Row by row, as the patterns files are written, the texts are inline strings.
    const t_workbook_result inline_book = write_xlsx_file(
        path("inline.xlsx"),
        [&](lxw_workbook* workbook) -> lxw_error {
            lxw_worksheet* sheet = workbook_add_worksheet(workbook, nullptr);
            for (int i = 0; i < count; ++i)
                if (lxw_error e = write_xlsx_text(sheet, static_cast<lxw_row_t>(i), 0,
                                                  texts[i].toUtf8().constData(), nullptr))
                    return e;
            return LXW_NO_ERROR;
        },
        t_workbook_rows::in_order);
    ASSERT_TRUE(inline_book.ok()) << inline_book.reason;
    ASSERT_NE(unzipped_part(file("inline.xlsx"), "xl/worksheets/sheet1.xml").indexOf("inlineStr"), -1);
    expect_read_back("inline.xlsx", 1, false);
}

// A failed export, for whatever reason, leaves an existing file byte for byte and nothing else.
TEST_F(excel_export, a_failed_export_keeps_the_old_file) {
    struct t_case {
        const char* what;
        t_write_fault fault;
        bool long_label;
        int32_t code;
    };
    const t_case cases[] = {
        {"the write fails", t_write_fault::on_write, false, excel_not_saved},
        {"the old file cannot be replaced", t_write_fault::on_rename, false, excel_cannot_replace},
        {"a label past what a cell holds", t_write_fault::none, true, excel_not_saved},
    };
    const QByteArray old_bytes("the old workbook");
    ASSERT_TRUE(write_bytes(file("grid.xlsx"), old_bytes));
    for (const t_case& c : cases) {
        SCOPED_TRACE(c.what);
        grid->set_cell_text(3, 3, c.long_label ? QString(40000, u'x') : QString("3/8"));
        set_write_fault_for_tests(c.fault);
        EXPECT_EQ(export_grid_to_excel(*grid, file("grid.xlsx")), c.code);
        set_write_fault_for_tests(t_write_fault::none);
        EXPECT_EQ(file_bytes(file("grid.xlsx")), old_bytes);
        EXPECT_EQ(files_left(), QStringList{"grid.xlsx"});
    }
}

// With pictures, each cell picture lies over its own cell; without, the sheet has none.
TEST_F(excel_export, cell_pictures_go_over_their_cells_when_asked_for) {
    QPixmap drawing(120, 40);
    drawing.fill(Qt::white);
    {
        QPainter painter(&drawing);
        painter.fillRect(10, 10, 60, 20, Qt::darkBlue);
    }
    grid->set_cell_image(3, 2, drawing);

    ASSERT_EQ(export_grid_to_excel(*grid, file("plain.xlsx")), excel_ok);
    EXPECT_TRUE(read_back_xlsx(file("plain.xlsx"))["images"].toArray().isEmpty());

    ASSERT_EQ(export_grid_to_excel(*grid, file("pictures.xlsx"), t_excel_pictures::include), excel_ok);
    const QJsonObject book = read_back_xlsx(file("pictures.xlsx"));
    const QJsonArray images = book["images"].toArray();
    ASSERT_EQ(images.size(), 1);
    EXPECT_EQ(images[0]["col"].toInt(), 3) << "column D";
    EXPECT_EQ(images[0]["row"].toInt(), 2) << "row 3, the second data row";
    EXPECT_EQ(images[0]["format"].toString(), "png");
    EXPECT_NEAR(images[0]["width"].toDouble(), 120, 1);
    EXPECT_NEAR(images[0]["height"].toDouble(), 40, 1);
    EXPECT_EQ(book["cells"]["D3"]["value"].toString(), "007") << "the cell keeps its text under the picture";
    // Its row and column grew to hold it: 40 pixels are 30 points; 120 pixels some 16 characters.
    EXPECT_EQ(book["row_heights"].toObject().keys(), QStringList{"3"});
    EXPECT_EQ(book["row_heights"]["3"].toDouble(), 30);
    EXPECT_EQ(book["column_widths"].toObject().keys(), QStringList{"D"});
    EXPECT_GT(book["column_widths"]["D"].toDouble(), 16);
}

}  // namespace
