// The main window's results page: after a run the patterns and statistics grids show it, and the
// results buttons follow the pages in front.

#include <QAction>
#include <QCheckBox>
#include <QTabWidget>

#include "platform/grid.h"
#include "platform/grid_picture.h"
#include "tests/app/main_window_fixture.h"
#include "tests/support/png_output.h"

namespace {

class results_page_window : public main_window_fixture {
protected:
    // Called from the test bodies rather than SetUp, so a test can change parts, stock or settings
    // before the run.
    void run_example_job() {
        ASSERT_EQ(engine.run(nullptr, 0, 0).code, 0);
        ASSERT_GT(engine.results_1d.count, 1);
    }
};

}  // namespace

TEST_F(results_page_window, a_run_in_the_engine_shows_its_patterns_and_statistics) {
    run_example_job();
    Tf_main_window& w = show();
    const int patterns = engine.results_1d.count;
    // One results row per pattern.
    ASSERT_EQ(data_rows(*w.g_results_1d), patterns);
    // The drawings sit in the pieces column, whose index comes from the layout settings.
    const int pieces = settings.interface_layout.columns.results_1d.pieces.index;
    ASSERT_GE(pieces, 0);
    // Data rows are numbered from 1, below the header row.
    for (int row = 1; row <= patterns; ++row) {
        const t_grid_picture* drawing = w.g_results_1d->cell_picture(pieces, row);
        ASSERT_NE(drawing, nullptr) << row;
        // A drawing is one pixel narrower than its column: a 560 wide column gets a 559 wide
        // picture.
        EXPECT_EQ(drawing->size().width(), w.g_results_1d->column_width(pieces) - 1);
        EXPECT_GE(w.g_results_1d->row_height(row), drawing->size().height()) << "the row grows to its drawing";
    }
    EXPECT_EQ(w.pgMiscel1D->cell_text(1, 2), "54");
    EXPECT_GT(data_rows(*w.pgUtilizedParts1D), 0);
    EXPECT_GT(data_rows(*w.pgMaterialStatistics1D), 0);
    EXPECT_EQ(w.pcResults->currentWidget(), w.tsGraphic);
}

TEST_F(results_page_window, results_buttons_follow_the_pages) {
    // Two panels put data and results on separate pages of pcMain, so switching pages can change
    // the buttons.
    settings.interface_layout.two_panels = true;
    run_example_job();
    Tf_main_window& w = show();
    // The export and the table are built; the other four commands are not yet and stay off.
    auto ready = [&] {
        // Both states as one pair, so each page is checked in one comparison.
        return std::pair{w.results_to_dxf_tb->isEnabled(), w.results_as_tabular_tb->isEnabled()};
    };
    // From the data page the buttons go off, the results page turns them on, the statistics tab
    // off, the patterns tab on again.
    ASSERT_EQ(w.pcMain->currentWidget(), w.tsData);
    EXPECT_EQ(ready(), std::pair(false, false)) << "the data page in front";
    w.pcMain->setCurrentWidget(w.tsResults);
    EXPECT_EQ(ready(), std::pair(true, true)) << "the patterns page";
    w.pcResults->setCurrentWidget(w.tsStatistics);
    EXPECT_EQ(ready(), std::pair(false, false)) << "the statistics page";
    w.pcResults->setCurrentWidget(w.tsGraphic);
    EXPECT_EQ(ready(), std::pair(true, true));

    // Results forgotten: nothing to export.
    w.invalidate_results();
    EXPECT_EQ(data_rows(*w.g_results_1d), 0);
    EXPECT_EQ(ready(), std::pair(false, false));
    EXPECT_EQ(w.pgMiscel1D->cell_text(1, 2), "0");
}

TEST_F(results_page_window, pictures_of_the_results_page_to_look_at) {
    // Profiles 40 high, one piece mitred, the leftovers and angles shown.
    engine.parts.items[0].angle_1 = 45;
    // Every row linear, as the window marks the rows it hands to a run.
    for (auto& part : engine.parts.items) {
        part.width = fractional_double(40);
        part.kind = item_kind_linear;
    }
    for (auto& item : engine.stock.items) {
        item.width = fractional_double(40);
        item.kind = item_kind_linear;
    }
    settings.interface_settings.show_info_1d.show_waste_size_1d = true;
    settings.interface_settings.show_info_1d.show_angles = true;
    // A wide pieces column, so the drawings of these pictures are large enough to read.
    settings.interface_layout.columns.results_1d.pieces.width = 560;
    run_example_job();
    for (const char* language : {"English", "Suomen"}) {
        set_language(language);
        // For each language both layouts are pictured with drawings, then the two-panel layout
        // once more with the patterns as text.
        for (const bool two_panels : {false, true}) {
            settings.interface_layout.two_panels = two_panels;
            settings.interface_settings.show_info_1d.as_text = false;
            // show() follows each change of the settings, so every picture is of a window built
            // with them.
            Tf_main_window& w = show();
            // In the two-panel layout the results are on their own page, which must be in front
            // before the picture; side by side they are visible already.
            if (two_panels) w.pcMain->setCurrentWidget(w.tsResults);
            settle();
            const QString layout = two_panels ? "pages_" : "side_by_side_";
            save_png(w, "results_page_drawings_" + layout + language);
            w.pcResults->setCurrentWidget(w.tsStatistics);
            settle();
            save_png(w, "results_page_statistics_" + layout + language);
        }
        settings.interface_layout.two_panels = true;
        settings.interface_settings.show_info_1d.as_text = true;
        Tf_main_window& w = show();
        w.pcMain->setCurrentWidget(w.tsResults);
        settle();
        save_png(w, QStringLiteral("results_page_text_") + language);
    }
}

// The display options and a resized drawing column draw the patterns again.
TEST_F(results_page_window, as_text_and_a_wider_drawing_column_draw_the_patterns_again) {
    run_example_job();
    Tf_main_window& w = show();
    const int pieces = settings.interface_layout.columns.results_1d.pieces.index;
    ASSERT_NE(w.g_results_1d->cell_picture(pieces, 1), nullptr);
    // Ticking the as-text box replaces the drawing with text in the same cell; a second click
    // brings the drawing back.
    QTest::mouseClick(w.results_as_text_1D_cb, Qt::LeftButton);
    settle();
    EXPECT_EQ(w.g_results_1d->cell_picture(pieces, 1), nullptr);
    EXPECT_FALSE(w.g_results_1d->cell_text(pieces, 1).isEmpty());
    QTest::mouseClick(w.results_as_text_1D_cb, Qt::LeftButton);
    settle();
    ASSERT_NE(w.g_results_1d->cell_picture(pieces, 1), nullptr);

    // The column is widened by 200 as a user would drag it; the drawing must be redrawn to the new
    // width less one.
    const int wider = w.g_results_1d->column_width(pieces) + 200;
    ASSERT_TRUE(w.g_results_1d->user_resize_column(pieces, wider));
    settle();
    const t_grid_picture* drawing = w.g_results_1d->cell_picture(pieces, 1);
    ASSERT_NE(drawing, nullptr);
    EXPECT_EQ(drawing->size().width(), wider - 1);
}
