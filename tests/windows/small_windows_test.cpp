// The language chooser, the progress window and the shared pictures.

#include "windows/choose_lang_window.h"
#include "windows/model_cut_vcl_module.h"
#include "windows/optimization_progress_window.h"

#include "model/cutting_engine.h"
#include "platform/dialog_script.h"
#include "platform/modal_window.h"
#include "platform/progress_host.h"
#include "platform/radio_group.h"
#include "texts/languages.h"
#include "tests/support/png_output.h"
#include "tests/support/qt_printers.h"

#include <QGridLayout>
#include <QImage>
#include <QPainter>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QWindow>

#include <gtest/gtest.h>

namespace {

// In the widget's own coordinates, as QTest::mouseClick takes them for a widget.
QPoint centre_of(QWidget* w) {
    return w->rect().center();
}

}  // namespace

TEST(choose_lang_window, set_language_index_chooses_the_item_or_english) {
    Tf_choose_lang_window window(native_language_names());
    EXPECT_EQ(window.objectName(), "f_choose_lang_window");
    // A new chooser stands on index 10, English.
    EXPECT_EQ(window.language_index(), 10);  // as constructed
    EXPECT_EQ(window.language_name(), "English");
    const struct {
        int index;
        int chosen;
    } cases[] = {{0, 0}, {-1, 10}, {15, 15}, {37, 10}, {36, 36}, {-5, 10}, {1000, 10}};
    for (const auto& c : cases) {
        window.set_language_index(c.index);
        EXPECT_EQ(window.language_index(), c.chosen) << c.index;
    }
    // Index 0 is the first of native_language_names().
    window.set_language_index(0);
    EXPECT_EQ(window.language_name(), "Afrikaans");
}

TEST(choose_lang_window, items_fill_three_columns_of_13_13_and_11) {
    Tf_choose_lang_window window(native_language_names());
    ASSERT_EQ(window.rgLanguage->item_count(), 37);
    auto* grid = qobject_cast<QGridLayout*>(window.rgLanguage->layout());
    ASSERT_NE(grid, nullptr);
    const struct {
        int item;
        int row;
        int column;
    } cases[] = {{0, 0, 0}, {12, 12, 0}, {13, 0, 1}, {25, 12, 1}, {26, 0, 2}, {36, 10, 2}};
    for (const auto& c : cases) {
        int row = -1, column = -1, rows = 0, columns = 0;
        // getItemPosition takes a layout index, found through indexOf of the button widget.
        grid->getItemPosition(grid->indexOf(window.rgLanguage->button(c.item)), &row, &column, &rows, &columns);
        EXPECT_EQ(row, c.row) << c.item;
        EXPECT_EQ(column, c.column) << c.item;
    }
}

TEST(choose_lang_window, ok_takes_the_clicked_language_and_every_other_close_is_cancel) {
    // One window is shown four times in turn; the final check reads the choice the first case
    // made.
    Tf_choose_lang_window window(native_language_names());
    const struct {
        const char* what;
        std::function<void(QDialog&)> user;
        t_modal_result result;
    } cases[] = {
        {"a click on German, then OK",
         [&](QDialog&) {
             // Item 15 is the one later read as "Deutsch", clicked at (6, 6) on its indicator.
             QTest::mouseClick(window.rgLanguage->button(15), Qt::LeftButton, {}, QPoint(6, 6));
             QTest::mouseClick(window.bb_ok, Qt::LeftButton, {}, centre_of(window.bb_ok));
         },
         mr_ok},
        {"Enter", [&](QDialog& w) { QTest::keyClick(&w, Qt::Key_Return); }, mr_ok},
        {"the title bar's close", [](QDialog& w) { w.close(); }, mr_cancel},
        {"Escape", [](QDialog& w) { QTest::keyClick(&w, Qt::Key_Escape); }, mr_cancel},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        t_dialog_script script;
        script.answer_window("f_choose_lang_window", c.user);
        EXPECT_EQ(show_modal(window), c.result);
        // Every way of ending must hide the window.
        EXPECT_FALSE(window.isVisible());
    }
    // The last choice stays until the caller sets another.
    EXPECT_EQ(window.language_name(), "Deutsch");
}

TEST(choose_lang_window, png_of_the_chooser) {
    Tf_choose_lang_window window(native_language_names());
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    // Every name fits its button.
    for (int i = 0; i < window.rgLanguage->item_count(); ++i) {
        QRadioButton* b = window.rgLanguage->button(i);
        EXPECT_GE(b->width(), b->sizeHint().width()) << i;
    }
    // OK is expected to span the radio group, give or take two pixels.
    EXPECT_GE(window.bb_ok->width(), window.rgLanguage->width() - 2);  // across the window
    save_png(window, "choose_lang_window");
}

TEST(optimization_progress_window, stop_hides_the_window_at_once_and_asks_the_engine_to_stop) {
    t_cutting_engine engine;
    // 0 stands for no stop request; the Stop click is expected to make it 1.
    engine.stop_flag = 0;  // as while a run is in progress
    Tf_optimization_progress_window window(engine);
    EXPECT_EQ(window.objectName(), "f_optimization_progress_window");
    EXPECT_EQ(window.windowTitle(), "Optimizing...");
    EXPECT_EQ(window.pb_optimization_progress->maximum(), 100);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));

    // Neither the close request of the window manager nor Escape ends it.
    window.close();
    QTest::keyClick(&window, Qt::Key_Escape);
    // Neither attempt may hide the window or touch the stop flag.
    EXPECT_TRUE(window.isVisible());
    EXPECT_EQ(engine.stop_flag, 0);

    QTest::mouseClick(window.bbStop, Qt::LeftButton, {}, centre_of(window.bbStop));
    // Hidden at once, in the click itself, with the stop request set.
    EXPECT_FALSE(window.isVisible());
    EXPECT_EQ(engine.stop_flag, 1);
}

TEST(optimization_progress_window, stop_clicked_while_a_hosted_run_lets_events_run_ends_the_run) {
    t_cutting_engine engine;
    // The example job at this level is expected to call back at least three times, as the check
    // after the run requires.
    engine.load_example_job();
    engine.technical_parameters.parameters_1d.optimization_level = 1;
    QWidget main_window;
    main_window.resize(600, 400);
    main_window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&main_window));
    // Parented to the main window the host keeps usable during the run.
    Tf_optimization_progress_window window(engine, &main_window);

    constexpr int stop_at = 3;
    int calls = 0;
    {
        // Scoped to the run, so the host is gone before the engine is checked afterwards.
        t_progress_host host(main_window, window);
        engine.run(
            [&] {
                // Lets pending events run inside the engine's callback, so the window can show and
                // the click below arrives while the run is still in progress.
                host.let_events_run();
                // Only the third call checks and clicks; the others only let events run.
                if (++calls != stop_at) return;
                EXPECT_TRUE(window.isVisible());
                // As the window system is asked to show it: its title, no title-bar button.
                const Qt::WindowFlags shown = window.windowHandle()->flags();
                EXPECT_FALSE(shown & (Qt::WindowCloseButtonHint | Qt::WindowMinMaxButtonsHint |
                                      Qt::WindowSystemMenuHint | Qt::WindowContextHelpButtonHint));
                EXPECT_TRUE(shown & Qt::WindowTitleHint);
                // Where the user's pointer goes: the window as the host shows it.
                QTest::mouseClick(window.windowHandle(), Qt::LeftButton, {},
                                  window.bbStop->mapTo(&window, window.bbStop->rect().center()));
                EXPECT_FALSE(window.isVisible());
            },
            0, 0);
    }
    EXPECT_GE(calls, stop_at);
    // The run ends because of that click and is no longer running.
    EXPECT_TRUE(engine.stopped_by_user());
    EXPECT_FALSE(engine.is_running());
}

TEST(optimization_progress_window, has_no_title_bar_buttons_and_ends_20_pixels_under_stop) {
    t_cutting_engine engine;
    Tf_optimization_progress_window window(engine);
    const Qt::WindowFlags flags = window.windowFlags();
    EXPECT_FALSE(flags & Qt::WindowCloseButtonHint);
    EXPECT_FALSE(flags & Qt::WindowMinMaxButtonsHint);
    EXPECT_FALSE(flags & Qt::WindowContextHelpButtonHint);
    EXPECT_GE(window.width(), 200);
    // bottom() is the button's last pixel row, so +1 is the row under it; e.g. a button ending on
    // row 79 gives a height of 100.
    EXPECT_EQ(window.height(), window.bbStop->geometry().bottom() + 1 + 20);
    EXPECT_LT(window.pb_optimization_progress->geometry().bottom(), window.bbStop->geometry().top());
    // Set for the picture only.
    window.pb_optimization_progress->setValue(40);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    save_png(window, "optimization_progress_window");
}

TEST(model_cut_vcl, the_four_lists_hold_their_pictures_and_the_disabled_ones_are_greyed) {
    const Tdm_model_cut_vcl dm;
    const struct {
        const t_image_list& list;
        const char* name;
        int size;
        int count;
    } lists[] = {
        {dm.ilMainToolbarEnabled, "ilMainToolbarEnabled", 32, 8},
        {dm.ilMainToolbarDisabled, "ilMainToolbarDisabled", 32, 8},
        {dm.il_parts_stock, "il_parts_stock", 16, 23},
        {dm.il_others, "il_others", 16, 6},
    };
    // The sheet fits the widest list at fourfold zoom: 23 pictures of 16 pixels plus 4 of spacing
    // across, four rows of 32 plus 4 down, 1840 by 576 pixels.
    constexpr int zoom = 4;
    QImage sheet(23 * (16 + 4) * zoom, 4 * (32 + 4) * zoom, QImage::Format_ARGB32);
    sheet.fill(Qt::white);
    QPainter painter(&sheet);
    for (size_t l = 0; l < std::size(lists); ++l) {
        const auto& list = lists[l];
        SCOPED_TRACE(list.name);
        EXPECT_EQ(list.list.size(), QSize(list.size, list.size));
        ASSERT_EQ(list.list.count(), list.count);
        for (int i = 0; i < list.count; ++i) {
            // Converted so pixel() yields alpha whatever format the list holds.
            const QImage image = list.list.image(i).toImage().convertToFormat(QImage::Format_ARGB32);
            ASSERT_EQ(image.size(), QSize(list.size, list.size)) << i;
            int drawn = 0;
            for (int y = 0; y < image.height(); ++y)
                for (int x = 0; x < image.width(); ++x)
                    drawn += qAlpha(image.pixel(x, y)) > 0;
            // More than a tenth drawn, e.g. over 25 of 256 pixels for a 16-pixel picture.
            EXPECT_GT(drawn, list.size * list.size / 10) << i;  // a picture, not an empty square
            EXPECT_LT(drawn, list.size * list.size) << i;       // with a transparent background
            // Each list on its own row, 36 pixels apart before zoom; each picture its size plus 4
            // to the right of the last.
            painter.drawImage(QRect(i * (list.size + 4) * zoom, static_cast<int>(l) * 36 * zoom, list.size * zoom,
                                    list.size * zoom),
                              image);
        }
    }
    // Ends painting before the sheet is saved, so all drawing is in the image.
    painter.end();
    save_png(sheet, "model_cut_vcl_images");

    // Each disabled picture is its enabled one in grey tones, as transparent as it.
    for (int i = 0; i < 8; ++i) {
        const QImage on = dm.ilMainToolbarEnabled.image(i).toImage().convertToFormat(QImage::Format_ARGB32);
        const QImage off = dm.ilMainToolbarDisabled.image(i).toImage().convertToFormat(QImage::Format_ARGB32);
        bool coloured = false;
        for (int y = 0; y < 32; ++y)
            for (int x = 0; x < 32; ++x) {
                const QRgb a = on.pixel(x, y);
                const QRgb b = off.pixel(x, y);
                // Transparency must match pixel for pixel; fully transparent pixels are then
                // skipped, as their colour does not show.
                ASSERT_EQ(qAlpha(a), qAlpha(b)) << i;
                if (qAlpha(b) == 0) continue;
                EXPECT_TRUE(qRed(b) == qGreen(b) && qGreen(b) == qBlue(b)) << i;
                // The enabled picture needs one visible pixel that is not grey, or the grey check
                // proves nothing.
                coloured = coloured || qRed(a) != qGreen(a) || qGreen(a) != qBlue(a);
            }
        EXPECT_TRUE(coloured) << i;
        // The icon is expected to pair the two lists: Disabled mode gives the grey picture, Normal
        // the enabled one, unchanged.
        const QIcon icon = dm.main_toolbar_icon(i);
        EXPECT_EQ(icon.pixmap(32, 32, QIcon::Disabled).toImage().convertToFormat(QImage::Format_ARGB32), off) << i;
        EXPECT_EQ(icon.pixmap(32, 32, QIcon::Normal).toImage().convertToFormat(QImage::Format_ARGB32), on) << i;
    }
}
