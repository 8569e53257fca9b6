/*
 * Tests t_tab_rows, which lays a QTabWidget's tabs out in as many rows above the page as the width
 * needs, while the tab control's own bar stays hidden. The fixture stacks the rows over the tab
 * control in a vertical layout with no margins or spacing, using six long captions. Each test
 * shows the window at a width, lets events settle, then checks row count, height and each tab's
 * rectangle. After captions change, the rows pick them up only once update_tabs is called.
 */
#include "platform/tab_rows.h"

#include "tests/support/png_output.h"

#include <QFontMetrics>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <QVBoxLayout>

#include <gtest/gtest.h>

namespace {

// Runs several passes, so that layout and resize events posted while earlier ones are handled are
// processed too before anything is measured.
void settle() {
    for (int i = 0; i < 5; ++i)
        QCoreApplication::processEvents();
}

// A tab control with its rows above it, as a window lays them out.
struct tab_rows_fixture : ::testing::Test {
    void SetUp() override {
        auto* layout = new QVBoxLayout(&window);
        layout->setContentsMargins(0, 0, 0, 0);
        layout->setSpacing(0);
        tabs = new QTabWidget(&window);
        for (const char* caption : {"Verwendete Teile", "Verwendete Stangen", "Wiederverwendeter Abfall",
                                    "Entsorgter Abfall", "Statistik je Materialart", "Weitere Statistiken"})
            tabs->addTab(new QWidget, QString::fromUtf8(caption));
        rows = new t_tab_rows(*tabs, &window);
        layout->addWidget(rows);
        // The stretch of 1 gives the page all height the rows do not take, so the rows keep
        // exactly their own height.
        layout->addWidget(tabs, 1);
    }

    void show_at(int width) {
        window.resize(width, 300);
        window.show();
        settle();
    }

    // Every tab in the rows' width, none overlapping another, each caption whole.
    void expect_every_tab_whole() {
        for (int i = 0; i < rows->tab_count(); ++i) {
            SCOPED_TRACE(i);
            const QRect r = rows->tab_rect(i);
            ASSERT_FALSE(r.isEmpty());
            EXPECT_GE(r.left(), 0);
            EXPECT_LE(r.right(), rows->width() - 1);
            EXPECT_LE(r.bottom(), rows->height() - 1);
            // The mnemonic flag makes an ampersand in a caption count as a marker rather than a
            // drawn character, as a tab draws it.
            EXPECT_GE(rows->text_rect(i).width(),
                      QFontMetrics(rows->font()).size(Qt::TextShowMnemonic, tabs->tabText(i)).width());
            // Starting at i + 1 checks each pair of tabs once.
            for (int j = i + 1; j < rows->tab_count(); ++j)
                EXPECT_FALSE(r.intersects(rows->tab_rect(j))) << j;
        }
    }

    QWidget window;
    QTabWidget* tabs = nullptr;
    t_tab_rows* rows = nullptr;
};

TEST_F(tab_rows_fixture, the_tabs_take_as_many_rows_as_the_width_needs_and_never_hide) {
    show_at(1600);
    EXPECT_FALSE(tabs->tabBar()->isVisible());
    EXPECT_EQ(rows->row_count(), 1);
    expect_every_tab_whole();
    // Taken at 1600 pixels, where all six tabs fit in a single row, so it is the height of one
    // row.
    const int one_row = rows->height();

    window.resize(420, 300);
    settle();
    EXPECT_GT(rows->row_count(), 2);
    // Every row has the same height, so three rows of height h make a widget 3h high.
    EXPECT_EQ(rows->height(), rows->row_count() * one_row);
    expect_every_tab_whole();
    // The page starts under the last row.
    EXPECT_EQ(tabs->geometry().top(), rows->geometry().bottom() + 1);
    save_png(window, QStringLiteral("tab_rows_narrow"));

    // Shorter captions (another language) need fewer rows once the rows are told.
    for (int i = 0; i < tabs->count(); ++i)
        tabs->setTabText(i, QString::number(i));
    // setTabText alone does not reach the rows; without this call the old layout would stay.
    rows->update_tabs();
    settle();
    EXPECT_EQ(rows->row_count(), 1);
    EXPECT_EQ(rows->height(), one_row);
}

TEST_F(tab_rows_fixture, a_click_chooses_the_page_and_brings_its_row_next_to_the_page) {
    show_at(420);
    ASSERT_GT(rows->row_count(), 1);
    EXPECT_EQ(tabs->currentIndex(), 0);
    const int last_row_top = rows->tab_rect(0).top();
    // Tab 0 is current, so its row is the bottom one, right above the page.
    EXPECT_EQ(last_row_top, rows->height() - rows->tab_rect(0).height());
    // The last tab stands in another row, above.
    const int last = tabs->count() - 1;
    ASSERT_LT(rows->tab_rect(last).top(), last_row_top);
    QTest::mouseClick(rows, Qt::LeftButton, {}, rows->tab_rect(last).center());
    settle();
    EXPECT_EQ(tabs->currentIndex(), last);
    EXPECT_EQ(rows->tab_rect(last).top(), last_row_top);
    expect_every_tab_whole();
    save_png(window, QStringLiteral("tab_rows_last_chosen"));

    // A disabled tab is not chosen; a click beside the tabs chooses nothing.
    tabs->setTabEnabled(0, false);
    QTest::mouseClick(rows, Qt::LeftButton, {}, rows->tab_rect(0).center());
    EXPECT_EQ(tabs->currentIndex(), last);
    // This point near the rows' top right corner must fall outside every tab at this width.
    QTest::mouseClick(rows, Qt::LeftButton, {}, QPoint(rows->width() - 2, 2));
    EXPECT_EQ(tabs->currentIndex(), last);
}

}  // namespace
