// The import window: mapping columns onto fields through the header cells, and the check of the
// cell texts on OK.

#include "windows/import_data_window.h"

#include "platform/dialog_script.h"
#include "platform/modal_window.h"
#include "texts/languages.h"
#include "texts/text_slots.h"
#include "tests/support/png_output.h"
#include "tests/support/user_format.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QHeaderView>
#include <QImage>
#include <QLocale>
#include <QTableView>
#include <QTest>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <functional>
#include <memory>
#include <tuple>
#include <utility>
#include <vector>

namespace {

// Exercises the import window, whose grid holds field names in row 0 and a check box with the row
// number in column 0, through header picks and clicks on OK. make builds a window by hand with a
// grid laid out as the list import leaves it, fills cbColumnsName with the parts fields and sets
// parts_mode, and headers reads row 0 back. Picking a field that another column holds swaps the
// two fields; OK checks the checked rows column by column, trims texts as it goes, and on a
// refusal keeps the window open with the faulty cell current. A pixel test compares grabs of
// header cells to show each name is not covered by its drop-down arrow.
QString slot(const char* text) {
    return QString::fromUtf8(text);
}

// The empty item unmaps a column; the other texts are read in the language set when this is
// called.
QStringList parts_fields() {
    return {"", slot(txt_length), slot(txt_quantity), slot(txt_height), slot(txt_material),
            slot(txt_label), slot(txt_angle_1), slot(txt_angle_2), slot(txt_customer)};
}

class import_window : public ::testing::Test {
public:
    void SetUp() override { set_language("English"); }
    // The window is destroyed before English is restored for the next test.
    void TearDown() override {
        window.reset();
        set_language("English");
    }

    // The grid as the list import leaves it: "#" and the field names in row 0, row numbers in
    // column 0, the file's texts from column 1 on.
    Tf_import_data_window& make(const QStringList& headers, const std::vector<QStringList>& rows,
                                bool parts = true) {
        // Replaces any window a previous case built.
        window = std::make_unique<Tf_import_data_window>();
        t_grid& g = window->pgData;
        // One more column and one more row for the row numbers and the header row.
        g.set_column_count(static_cast<int>(headers.size()) + 1);
        g.set_row_count(static_cast<int>(rows.size()) + 1);
        g.set_fixed_rows(1);
        g.set_fixed_columns(1);
        g.set_cell_text(0, 0, "#");
        for (int c = 0; c < headers.size(); ++c)
            g.set_cell_text(c + 1, 0, headers[c]);
        for (std::size_t r = 0; r < rows.size(); ++r) {
            const int row = static_cast<int>(r) + 1;
            // Row numbers are stored as integers; the check boxes appear in these cells once the
            // window is shown.
            g.set_cell_int(0, row, row);
            for (int c = 0; c < rows[r].size(); ++c)
                g.set_cell_text(c + 1, row, rows[r][c]);
        }
        // Cleared first, so the field names are those of the language current now, whatever the
        // window held.
        window->cbColumnsName.clear();
        window->cbColumnsName.addItems(parts_fields());
        // false is a stock import: price, priority and a quantity limit of a million apply, and
        // angles go unchecked.
        window->parts_mode = parts;
        window->setWindowTitle(slot(txt_import_data) + " - parts.csv");
        return *window;
    }
    QStringList headers() const {
        QStringList texts;
        for (int c = 0; c < window->pgData.column_count(); ++c)
            texts << window->pgData.cell_text(c, 0);
        return texts;
    }
    void click(QWidget& widget) { QTest::mouseClick(&widget, Qt::LeftButton, {}, widget.rect().center()); }

    std::unique_ptr<Tf_import_data_window> window;
};

TEST_F(import_window, show_readies_the_grid_with_every_row_checked) {
    make({"Length", "Quantity"}, {{"1", "2"}, {"3", "4"}, {"5", "6"}});
    window->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
    EXPECT_EQ(window->objectName(), "f_import_data_window");
    EXPECT_EQ(window->l_preview.text(), "Preview");
    EXPECT_FALSE(window->cbColumnsName.isVisible());
    // The grid is expected to use Arial at 17 pixels once shown.
    EXPECT_EQ(window->pgData.grid_font().family(), "Arial");
    EXPECT_EQ(window->pgData.grid_font().pixelSize(), 17);
    for (int r = 1; r <= 3; ++r) {
        EXPECT_TRUE(window->pgData.cell_has_check_box(0, r)) << r;
        EXPECT_TRUE(window->pgData.cell_checked(0, r)) << r;
    }
    // A row unchecked in one showing is checked again in the next.
    window->pgData.user_toggle_check_box(0, 2);
    EXPECT_FALSE(window->pgData.cell_checked(0, 2));
    window->hide();
    window->show();
    // Showing again checks every row afresh, undoing the earlier toggle.
    EXPECT_TRUE(window->pgData.cell_checked(0, 2));
    // Header cells are edited with the field list only, data cells with text.
    const t_grid_editor header = window->pgDataGetEditControl(2, 0);
    EXPECT_EQ(header.type, t_grid_editor::kind::list);
    // No free text, so a header can hold only one of the listed fields.
    EXPECT_FALSE(header.free_text);
    EXPECT_EQ(header.items, parts_fields());
    EXPECT_EQ(window->pgDataGetEditControl(2, 1).type, t_grid_editor::kind::text);
}

TEST_F(import_window, choosing_a_field_another_column_holds_swaps_the_two) {
    const QStringList start{"#", "Label", "", "Length", "Material", "Quantity"};
    const struct {
        const char* what;
        int col;
        const char* pick;
        QStringList after;
    } cases[] = {
        {"a field of another column", 3, "Quantity", {"#", "Label", "", "Quantity", "Material", "Length"}},
        {"the empty item unmaps only its column", 3, "", {"#", "Label", "", "", "Material", "Quantity"}},
        {"the column's own field", 3, "Length", start},
        {"from an unmapped column the other becomes unmapped", 2, "Quantity",
         {"#", "Label", "Quantity", "Length", "Material", ""}},
        {"a field no column holds", 2, "Height", {"#", "Label", "Height", "Length", "Material", "Quantity"}},
    };
    // Picking Quantity in column 3 sends Length, which column 3 held, to column 5, where Quantity
    // was. From the unmapped column 2, the other column takes the empty field.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // mid(1) drops "#", which make writes itself.
        make(start.mid(1), {{"a", "b", "c", "d", "e"}});
        window->pgData.user_edit_cell(c.col, 0, c.pick, true);
        EXPECT_EQ(headers(), c.after);
    }
}

TEST_F(import_window, a_field_is_chosen_by_clicking_the_header_and_the_list) {
    make({"Label", "", "Length", "Material", "Quantity"}, {{"a", "b", "c", "d", "e"}});
    window->show();
    window->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
    QHeaderView* header = window->pgData.view()->horizontalHeader();
    // A click in the middle of section 3, on the header, opens the field list as a combo on the
    // header's viewport.
    QTest::mouseClick(header->viewport(), Qt::LeftButton, {},
                      QPoint(header->sectionViewportPosition(3) + header->sectionSize(3) / 2, header->height() / 2));
    auto* combo = header->viewport()->findChild<QComboBox*>();
    ASSERT_NE(combo, nullptr);
    EXPECT_FALSE(combo->isEditable());
    QAbstractItemView* list = combo->view();
    ASSERT_TRUE(list->isVisible());
    // The list row is the field's place in parts_fields, the empty item being row 0.
    const QModelIndex quantity = list->model()->index(parts_fields().indexOf("Quantity"), 0);
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualRect(quantity).center());
    // Lets the pick reach the grid before the headers are read.
    QCoreApplication::processEvents();
    EXPECT_EQ(headers(), (QStringList{"#", "Label", "", "Quantity", "Material", "Length"}));
}

// The columns of a header cell's picture where it draws anything but its background (its grid lines
// at the right and bottom ends aside): [first, last], or first > last for none.
std::pair<int, int> ink_columns(const QImage& cell, const QColor& background) {
    int first = cell.width();
    int last = -1;
    // Stops one short of the height and width, leaving out the bottom row and right column where
    // the grid lines are.
    for (int y = 0; y < cell.height() - 1; ++y) {
        for (int x = 0; x < cell.width() - 1; ++x) {
            const QColor pixel = cell.pixelColor(x, y);
            const int distance = std::abs(pixel.red() - background.red()) +
                                 std::abs(pixel.green() - background.green()) +
                                 std::abs(pixel.blue() - background.blue());
            // Channels differing by 60 in all count as background, so faint edge pixels are
            // ignored; a pixel of 200,200,200 on 240,240,240 differs by 120 and counts as ink.
            if (distance < 60) continue;
            first = std::min(first, x);
            last = std::max(last, x);
        }
    }
    return {first, last};
}

// Every field, chosen for a narrow column by a click on its header and one on the list, reads whole
// beside the column's arrow, in languages of longer words too: the name drawn alone ends before the
// arrow drawn alone begins, and the header shows the name as drawn alone.
TEST_F(import_window, a_chosen_field_reads_whole_beside_its_arrow) {
    for (const char* language : {"English", "Deutsch", "Suomen"}) {
        SCOPED_TRACE(language);
        set_language(language);
        const QStringList fields = parts_fields();
        // One column per field, the empty item aside.
        const qsizetype columns = fields.size() - 1;
        // All headers start unmapped, so each pick below is to a field that no other column holds.
        make(QStringList(columns, QString()), {QStringList(columns, "1")});
        window->show();
        window->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
        t_grid& grid = window->pgData;
        QTableView* view = grid.view();
        QHeaderView* header = view->horizontalHeader();
        for (int c = 1; c <= columns; ++c) {
            // Scrolls the column into view, so its section is on screen to be clicked.
            view->scrollTo(view->model()->index(0, c));
            QTest::mouseClick(header->viewport(), Qt::LeftButton, {},
                              QPoint(header->sectionViewportPosition(c) + header->sectionSize(c) / 2,
                                     header->height() / 2));
            auto* combo = header->viewport()->findChild<QComboBox*>();
            ASSERT_NE(combo, nullptr);
            QAbstractItemView* list = combo->view();
            ASSERT_TRUE(list->isVisible());
            // List row c holds field c, giving column c the field of the same index.
            const QModelIndex item = list->model()->index(c, 0);
            list->scrollTo(item);
            QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualRect(item).center());
            // Deletes the closed combo now, so the count below sees whether the pick closed the
            // list.
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            ASSERT_EQ(header->viewport()->findChildren<QComboBox*>().size(), 0) << "the pick closed the list";
        }
        // Each column now holds its own field, in list order.
        ASSERT_EQ(headers(), QStringList{"#"} + fields.mid(1));

        for (int c = 1; c <= columns; ++c) {
            const QString name = grid.cell_text(c, 0);
            SCOPED_TRACE(name.toStdString());
            view->scrollTo(view->model()->index(0, c));
            QCoreApplication::processEvents();
            const QRect section(header->sectionViewportPosition(c), 0, header->sectionSize(c),
                                header->height());
            const auto picture = [&] { return header->viewport()->grab(section).toImage(); };
            const QImage shown = picture();
            // Without the glyph the grab holds the name alone.
            grid.set_cell_drop_down_glyph(c, 0, false);
            const QImage name_alone = picture();
            grid.set_cell_drop_down_glyph(c, 0, true);
            // An empty text with the glyph holds the arrow alone; the name is put back right
            // after.
            grid.set_cell_text(c, 0, "");
            const QImage arrow_alone = picture();
            grid.set_cell_text(c, 0, name);
            const auto [name_first, name_last] = ink_columns(name_alone, grid.fixed_color());
            const auto [arrow_first, arrow_last] = ink_columns(arrow_alone, grid.fixed_color());
            ASSERT_LE(name_first, name_last) << "the name draws";
            ASSERT_LE(arrow_first, arrow_last) << "the arrow draws";
            EXPECT_LT(name_last, arrow_first) << "the name ends before the arrow";
            // Left of where the arrow starts, the full header must match the name drawn alone, so
            // no part of the name is clipped.
            EXPECT_EQ(shown.copy(0, 0, arrow_first, shown.height()),
                      name_alone.copy(0, 0, arrow_first, name_alone.height()))
                << "the header shows the name whole";
        }
        view->scrollTo(view->model()->index(0, 1));
        save_png(*window, QString("import_data_window_fields_") + language);
    }
}

// Each case: the headers from column 1, the rows, the rows left unchecked, and what OK says. A
// refusal is the message and the trimmed text in brackets, with the cell selected and the window
// open; cells checked before it stay trimmed. Numbers are written in the user's form, as a list
// saved on the user's desktop or a workbook's numbers come in ("2,5" in German).
TEST_F(import_window, ok_checks_the_checked_rows_column_by_column) {
    // The refusal text for lengths, taken in the current language.
    const QString length_refused = slot(txt_real_or_fraction_required);
    // Message, then the trimmed cell text in brackets, the number written as the user's locale
    // writes it.
    const auto refused = [](const char* message, const char* number) {
        return QString("%1 [%2]").arg(message, in_user_format(number));
    };
    // 1,500 with this locale's group separator, which a price must refuse.
    const QString thousand = "1" + QLocale().groupSeparator() + "500";
    const struct {
        const char* what;
        bool parts;
        QStringList headers;
        std::vector<QStringList> rows;
        std::vector<int> unchecked;
        QString message;  // empty: OK passes
        int col = 0;
        int row = 0;
        std::vector<std::tuple<int, int, QString>> stored = {};
    } cases[] = {
        {"quantity with decimals", true, {"Quantity"}, {{in_user_format("2.5")}}, {},
         refused("Invalid number", "2.5"), 1, 1},
        {"quantity 0", true, {"Quantity"}, {{"0"}}, {}, ""},
        {"negative quantity", true, {"Quantity"}, {{"-3"}}, {}, "The value must be greater than zero [-3]", 1, 1},
        {"a signed quantity and blanks", true, {"Quantity"}, {{"+7"}, {" 12 "}}, {}, "", 0, 0,
         {{1, 2, "12"}}},
        {"a quantity beyond 32 bits", true, {"Quantity"}, {{"99999999999"}}, {}, "Invalid number [99999999999]", 1, 1},
        {"a hexadecimal quantity", true, {"Quantity"}, {{"$1A"}}, {}, "Invalid number [$1A]", 1, 1},
        {"a length with blanks", true, {"Length"}, {{"  12 1/2  "}}, {}, "", 0, 0, {{1, 1, "12 1/2"}}},
        {"a length that is no number", true, {"Length"}, {{"abc"}}, {}, length_refused + " [abc]", 1, 1},
        {"a height just below zero, and one below", true, {"Height"},
         {{in_user_format("-0.0000005")}, {in_user_format("-0.5")}}, {},
         refused("The value must be greater or equal to zero", "-0.5"), 1, 2},
        {"whole angles only", true, {"Angle 1", "Angle 2"}, {{"45", in_user_format("22.5")}}, {},
         refused("Invalid number", "22.5"), 2, 1},
        {"a refused quantity before a refused length", true, {"Quantity", "Length"}, {{"x", "abc"}}, {},
         "Invalid number [x]", 1, 1},
        {"column by column", true, {"Length", "Quantity"}, {{"1", "bad"}, {"abc", "2"}}, {},
         length_refused + " [abc]", 1, 2},
        {"trimmed before the refusal", true, {"Length", "Quantity"}, {{" 5 ", " bad "}}, {}, "Invalid number [bad]",
         2, 1, {{1, 1, "5"}}},
        {"an unchecked row", true, {"Quantity"}, {{in_user_format("2.5 ")}, {"3"}}, {1}, "", 0, 0,
         {{1, 1, in_user_format("2.5 ")}}},
        {"texts trimmed, other columns left alone", true, {"Material", "Label", "Customer", "", "Price"},
         {{" Steel ", " L1 ", " Ann ", " x ", "abc"}}, {}, "", 0, 0,
         {{1, 1, "Steel"}, {2, 1, "L1"}, {3, 1, " Ann "}, {4, 1, " x "}, {5, 1, "abc"}}},
        {"empty cells", true, {"Length", "Quantity", "Angle 1"}, {{" ", "", ""}}, {}, ""},
        {"negative price", false, {"Price"}, {{"-1"}}, {}, "The value must be greater or equal to zero [-1]", 1, 1},
        {"negative priority", false, {"Priority"}, {{"-2"}}, {}, "The value must be greater or equal to zero [-2]", 1,
         1},
        {"price 0, priority 0", false, {"Price", "Priority"}, {{"0", "0"}}, {}, ""},
        {"priority with decimals", false, {"Priority"}, {{in_user_format("1.5")}}, {},
         refused("Invalid number", "1.5"), 1, 1},
        {"price nan", false, {"Price"}, {{"nan"}}, {}, "Invalid number [nan]", 1, 1},
        {"price inf", false, {"Price"}, {{"inf"}}, {}, "Invalid number [inf]", 1, 1},
        {"price with a group separator", false, {"Price"}, {{thousand}}, {}, "Invalid number [" + thousand + "]",
         1, 1},
        {"stock quantity", false, {"Quantity"}, {{"-1"}}, {}, "The value must be greater than zero [-1]", 1, 1},
        // What the stock grid takes, as its cell check says: a million bars, no more.
        {"stock quantities up to a million", false, {"Quantity"}, {{"1000000"}, {"0"}, {" 7 "}}, {}, ""},
        {"a stock quantity above a million", false, {"Quantity"}, {{"1000000"}, {" 1000001 "}}, {},
         "The number is too big! [1000001]", 1, 2, {{1, 2, "1000001"}}},
        {"a parts quantity has no such limit", true, {"Quantity"}, {{"2000000000"}}, {}, ""},
        {"no angles in stock", false, {"Angle 1"}, {{"abc"}}, {}, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        make(c.headers, c.rows, c.parts);
        window->show();
        // show checked every row, so a toggle unchecks it.
        for (int r : c.unchecked)
            window->pgData.user_toggle_check_box(0, r);
        t_dialog_script script;
        // Answered only when a refusal is expected; otherwise no dialog may appear.
        if (!c.message.isEmpty()) script.answer_message(mr_ok);
        click(window->bbOk);
        if (c.message.isEmpty()) {
            EXPECT_TRUE(script.shown().empty());
            EXPECT_FALSE(window->isVisible());
            EXPECT_EQ(window->result(), mr_ok);
        } else {
            EXPECT_EQ(script.message_texts(), QStringList{c.message});
            EXPECT_TRUE(window->isVisible());
            // A refused OK must keep the window from closing, which the next test relies on.
            EXPECT_FALSE(window->may_close);
            EXPECT_EQ(window->pgData.current_column(), c.col);
            EXPECT_EQ(window->pgData.current_row(), c.row);
        }
        // Checked whether OK passed or not: cells before the refused one are expected trimmed,
        // unchecked rows untouched.
        for (const auto& [col, row, text] : c.stored)
            EXPECT_EQ(window->pgData.cell_text(col, row), text) << col << "," << row;
    }
}

TEST_F(import_window, after_a_refused_ok_only_cancel_escape_or_a_passing_ok_close_it) {
    const struct {
        const char* what;
        std::function<void(import_window&)> user;
        t_modal_result result;
    } cases[] = {
        {"Escape", [](import_window& t) { QTest::keyClick(t.window->pgData.view(), Qt::Key_Escape); }, mr_cancel},
        {"Cancel", [](import_window& t) { t.click(t.window->bbCancel); }, mr_cancel},
        {"OK once the cell is mended",
         [](import_window& t) {
             t.window->pgData.set_cell_text(2, 1, "3");
             t.click(t.window->bbOk);
         },
         mr_ok},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Quantity "2.5" makes the first OK fail.
        make({"Length", "Quantity"}, {{"100", "2.5"}});
        t_dialog_script script;
        script
            .answer_window("f_import_data_window",
                           [&](QDialog& w) {
                               click(window->bbOk);
                               // The title bar close after the refusal must leave the window open.
                               w.close();  // the title bar
                               EXPECT_TRUE(w.isVisible());
                               c.user(*this);
                           })
            .answer_message(mr_ok, "Invalid number [2.5]");
        // mr_cancel from Escape or Cancel, mr_ok from the second OK once the cell reads 3.
        EXPECT_EQ(show_modal(*window), c.result);
        EXPECT_FALSE(window->isVisible());
    }
}

TEST_F(import_window, headers_are_read_in_the_current_language) {
    set_language("Deutsch");
    ASSERT_NE(slot(txt_length), "Length");
    // Two columns, the German length name and the English one, both over "abc".
    make({slot(txt_length), "Length"}, {{"abc", "abc"}});
    window->show();
    t_dialog_script script;
    script.answer_message(mr_ok);
    click(window->bbOk);
    // Only the German header is a field now.
    EXPECT_EQ(script.message_texts(), QStringList{slot(txt_real_or_fraction_required) + " [abc]"});
    // Column 2 holds the English name, which is no field in German, so its "abc" is not checked.
    EXPECT_EQ(window->pgData.current_column(), 1);
}

TEST_F(import_window, png_of_a_stock_import) {
    make({"Length", "Quantity", "", "Material", "Price", "Priority"},
         {{"6000", "12", "1", "Steel", "35.5", "0"},
          {"4500", "4", "2", "Steel", "27", "1"},
          {"12 1/2", "40", "3", "Aluminium tube 40 x 2", "3.25", "0"}},
         false);
    window->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
    // Row 2 unchecked so the picture shows both states of the box.
    window->pgData.user_toggle_check_box(0, 2);
    // Every field name reads whole beside its arrow; an unmapped column keeps the default width.
    for (int c = 1; c < window->pgData.column_count(); ++c) {
        const QString name = window->pgData.cell_text(c, 0);
        // 14 pixels past the name's width leave room for the arrow beside it.
        EXPECT_GT(window->pgData.column_width(c), window->pgData.text_width(name) + 14) << name.toStdString();
    }
    // Column 3 is the unmapped one and keeps 64 pixels.
    EXPECT_EQ(window->pgData.column_width(3), 64);
    save_png(*window, "import_data_window");
}

}  // namespace
