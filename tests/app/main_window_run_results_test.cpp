// What a run started from the main window reports and leaves behind: the message of each result
// code with the parts rows it marks, the runs menu from start-up on, Stop pressed on the progress
// window while the run goes on, and pictures of the results page after a run.

#include "app/grid_column_widths.h"
#include "app/item_grid.h"
#include "model/cutting_engine.h"
#include "platform/dialog_script.h"
#include "platform/grid.h"
#include "platform/grid_picture.h"
#include "platform/locale_separators.h"
#include "settings/app_settings.h"
#include "tests/app/main_window_fixture.h"
#include "tests/model/engine_job.h"
#include "tests/platform/grid_drawing.h"
#include "tests/support/png_output.h"
#include "texts/languages.h"
#include "windows/optimization_progress_window.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QLocale>
#include <QMenu>
#include <QPointer>
#include <QProgressBar>
#include <QPushButton>
#include <QTabWidget>
#include <QTableView>
#include <QTest>
#include <QTimer>

#include <vector>

namespace {

class run_results : public main_window_fixture {
protected:
    void TearDown() override {
        QLocale::setDefault(QLocale::system());
        main_window_fixture::TearDown();
    }
    void start(Tf_main_window& w) { click_tool_button(w.tb_results_menu, w.btnStart); }
    static QStringList run_captions(const Tf_main_window& w) {
        QStringList captions;
        for (const QAction* item : w.mi_runs->actions())
            captions << item->text();
        return captions;
    }
    static std::vector<int> run_seeds(const Tf_main_window& w) {
        std::vector<int> seeds;
        for (const QAction* item : w.mi_runs->actions())
            seeds.push_back(item->data().toInt());
        return seeds;
    }
    static QString checked_run(const Tf_main_window& w) {
        for (const QAction* item : w.mi_runs->actions())
            if (item->isChecked()) return item->text();
        return QString();
    }
    // The parts rows (0-based) whose cells are marked as not cut.
    static std::vector<int> magenta_rows(const t_grid& grid) {
        std::vector<int> rows;
        for (int row = grid.fixed_rows(); row < grid.row_count(); ++row)
            if (grid.cell_back_color(1, row) == QColor(255, 0, 255)) rows.push_back(row - grid.fixed_rows());
        return rows;
    }
    const t_item_grid_columns parts_columns() const {
        return item_grid_columns(settings.interface_layout.columns.parts);
    }
};

struct t_row {
    const char* length;
    uint32_t quantity;
    const char* material;
};

}  // namespace

// Each code the engine may return after the grids were read: the dialog and its text, the rows
// marked, and what the results, the runs menu and Accept show afterwards.
TEST_F(run_results, each_result_code_is_reported_and_its_unplaced_rows_are_marked) {
    const char* mix = "You cannot mix fractional values with real values!";
    const struct {
        const char* name;
        std::vector<t_row> parts;
        std::vector<t_row> stock;
        int round_index;  // the technical parameters' rounding of fractions; -1: left as it is
        bool german;      // the user's locale writes decimals with a comma
        t_message_kind kind;
        QString text;
        std::vector<int> marked;
        bool patterns;
    } cases[] = {
        {"a length that cannot be scaled", {{"300000000", 1, "pipe"}}, {{"6000", 2, "pipe"}}, -1, false,
         t_message_kind::error,
         "The number is too big or it has too many digits after the decimal separator!: 300000000", {}, false},
        {"a part longer than every bar", {{"1200", 3, "pipe"}, {"7000", 1, "pipe"}}, {{"6000", 2, "pipe"}}, -1,
         false, t_message_kind::warning,
         "Not all pieces have been optimized. Some technical settings cannot be satisfied!", {1}, true},
        {"a fraction and a decimal", {{"12 3/8", 2, "pipe"}, {"100.5", 1, "pipe"}}, {{"6000", 1, "pipe"}}, -1,
         false, t_message_kind::error,
         QString(mix) + "\nPIECES; Row=2; Value=100.5\nPIECES; Row=1; Value=12 3/8", {}, false},
        {"a fraction and a decimal, German separator", {{"12 3/8", 2, "pipe"}, {"100.5", 1, "pipe"}},
         {{"6000", 1, "pipe"}}, -1, true, t_message_kind::error,
         QString(mix) + "\nPIECES; Row=2; Value=100,5\nPIECES; Row=1; Value=12 3/8", {}, false},
        {"a decimal in the stock", {{"12 3/8", 2, "pipe"}}, {{"6000.5", 1, "pipe"}}, -1, false,
         t_message_kind::error, QString(mix) + "\nSTOCK; Row=1; Value=6000.5\nPIECES; Row=1; Value=12 3/8", {},
         false},
        {"a fraction finer than quarters", {{"1 1/8", 1, "pipe"}}, {{"6000", 1, "pipe"}}, 1, false,
         t_message_kind::error, "The fractional values must be rounded to: 1/4\nPIECES; Row=1; Value=1 1/8", {},
         false},
        {"a material without stock", {{"1200", 2, "pipe"}, {"800", 1, "rod"}, {"900", 1, "pipe"}},
         {{"6000", 1, "pipe"}}, -1, false, t_message_kind::warning,
         "Not all pieces have been optimized. Some materials of pieces cannot be found in stock!", {1}, true},
        {"more pieces than one run can take", {{"1200", 2'000'000'000, "pipe"}}, {{"6000", 2, "pipe"}}, -1, false,
         t_message_kind::error,
         "The job is too large: one material has more pieces than can be optimized at once.: PIECES; Row=1; "
         "Value=2000000000",
         {}, false},
    };
    settings.interface_layout.two_panels = true;
    const int32_t usual_rounding = engine.technical_parameters.round_to_fractional_power_of_2_index;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        QLocale::setDefault(c.german ? QLocale(QLocale::German, QLocale::Germany)
                                     : QLocale(QLocale::English, QLocale::UnitedStates));
        engine.parts.items.clear();
        engine.stock.items.clear();
        for (const t_row& r : c.parts)
            add_part(engine, r.length, r.quantity, r.material);
        for (const t_row& r : c.stock)
            add_bar(engine, r.length, r.quantity, r.material);
        engine.technical_parameters.round_to_fractional_power_of_2_index = c.round_index < 0 ? usual_rounding : c.round_index;
        ASSERT_TRUE(engine.clear_results());
        Tf_main_window& w = show();
        ASSERT_EQ(data_rows(*w.sgParts), static_cast<int>(c.parts.size()));

        {
            t_dialog_script script;
            script.answer_message(mr_ok, c.text);
            start(w);
            ASSERT_EQ(script.shown().size(), 1u) << script.message_texts().join("\n|").toStdString();
            EXPECT_EQ(script.shown()[0].message_kind, c.kind);
            EXPECT_EQ(script.shown()[0].text, c.text);
        }
        EXPECT_EQ(magenta_rows(*w.sgParts), c.marked);
        EXPECT_EQ(engine.results_1d.count > 0, c.patterns);
        EXPECT_EQ(data_rows(*w.g_results_1d), engine.results_1d.count);
        EXPECT_EQ(run_captions(w), QStringList{"1"}) << "a refused job is a run too";
        EXPECT_EQ(w.accept_state, c.patterns ? 1 : 0);
        EXPECT_EQ(w.results_accept_undo_tb->isEnabled(), c.patterns);
        EXPECT_TRUE(w.isEnabled());

        // The next run starts from unmarked rows.
        if (!c.marked.empty()) {
            t_dialog_script again;
            again.answer_message(mr_ok, c.text);
            start(w);
            EXPECT_EQ(magenta_rows(*w.sgParts), c.marked);
            EXPECT_EQ(run_captions(w), (QStringList{"1", "2"}));
        }
    }
}

// A project opened with its results at start-up offers them as run 1 with the seed they were made
// with; they are not a plan to accept until a run of this session makes one.
TEST_F(run_results, results_in_the_engine_at_show_become_run_1_with_their_seed) {
    engine.technical_parameters.parameters_1d.random_seed = 7;
    ASSERT_EQ(engine.run(nullptr, 0, 0).code, 0);
    const int patterns = engine.results_1d.count;
    ASSERT_GT(patterns, 0);
    settings.interface_layout.two_panels = true;
    Tf_main_window& w = show();
    EXPECT_EQ(run_captions(w), QStringList{"1"});
    EXPECT_EQ(run_seeds(w), std::vector<int>{7});
    EXPECT_EQ(checked_run(w), "1");
    EXPECT_EQ(data_rows(*w.g_results_1d), patterns);
    EXPECT_EQ(w.accept_state, 0);
    EXPECT_FALSE(w.results_accept_undo_tb->isEnabled());

    // Start goes on from that seed.
    t_dialog_script script;
    start(w);
    EXPECT_TRUE(script.shown().empty());
    EXPECT_EQ(run_captions(w), (QStringList{"1", "2"}));
    EXPECT_EQ(run_seeds(w), (std::vector<int>{7, 8}));
    EXPECT_EQ(w.accept_state, 1);

    // Without results there is nothing to repeat.
    ASSERT_TRUE(engine.clear_results());
    Tf_main_window& fresh = show();
    EXPECT_TRUE(run_captions(fresh).isEmpty());
}

// Start, F9 and the runs menu number the runs since the last change and give run k the seed k;
// an item repeats its run; a change of the data starts again from run 1.
TEST_F(run_results, runs_are_numbered_by_their_seeds_and_a_change_starts_again_from_one) {
    settings.interface_layout.two_panels = true;
    Tf_main_window& w = show();
    t_dialog_script script;
    for (int i = 0; i < 3; ++i)
        start(w);
    EXPECT_EQ(run_captions(w), (QStringList{"1", "2", "3"}));
    EXPECT_EQ(run_seeds(w), (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(checked_run(w), "3");
    const int counted = w.progress_counter;
    EXPECT_GT(counted, 0);

    // Item "2" chosen in the menu: seed 2 again, no new item, "2" checked.
    click_menu(w.mi_runs, w.mi_runs->actions()[1]);
    EXPECT_EQ(engine.technical_parameters.parameters_1d.random_seed, 2);
    EXPECT_EQ(run_captions(w), (QStringList{"1", "2", "3"}));
    EXPECT_EQ(checked_run(w), "2");
    EXPECT_GT(w.progress_counter, counted) << "the bar's count goes on from run to run";

    // The next new run takes the seed after the last item's.
    w.setFocus();
    QTest::keyClick(&w, Qt::Key_F9);
    settle();
    EXPECT_EQ(run_seeds(w), (std::vector<int>{1, 2, 3, 4}));
    EXPECT_EQ(checked_run(w), "4");

    // F9 in each grid is Start too.
    for (t_grid* grid : {w.sgParts, w.sgStock, w.g_results_1d}) {
        const auto items = w.mi_runs->actions().size();
        grid->view()->setFocus();
        QTest::keyClick(grid->view(), Qt::Key_F9);
        settle();
        EXPECT_EQ(w.mi_runs->actions().size(), items + 1) << grid->objectName().toStdString();
    }

    // A quantity typed and left in its editor: Start commits it, which changes the data, so the
    // run is run 1 again with seed 1 and uses the new quantity.
    t_grid& parts = *w.sgParts;
    const t_item_grid_columns columns = parts_columns();
    const int row = parts.fixed_rows();
    type_into_cell(parts, columns.quantity, row, Qt::Key_9);
    start(w);
    EXPECT_FALSE(parts.is_editing());
    EXPECT_EQ(parts.cell_text(columns.quantity, row), "9");
    EXPECT_EQ(engine.parts.items[0].quantity, 9u);
    EXPECT_EQ(run_captions(w), QStringList{"1"});
    EXPECT_EQ(run_seeds(w), std::vector<int>{1});
    EXPECT_EQ(w.progress_counter % 100, progress.pb_optimization_progress->value());

    // The same from a runs-menu item: the edit comes first, so the item's run is gone with the
    // others and a new run 1 is made.
    start(w);
    ASSERT_EQ(run_captions(w), (QStringList{"1", "2"}));
    type_into_cell(parts, columns.quantity, row, Qt::Key_5);
    QPointer<QAction> first = w.mi_runs->actions()[0];
    first->trigger();
    settle();
    EXPECT_EQ(engine.parts.items[0].quantity, 5u);
    EXPECT_EQ(run_captions(w), QStringList{"1"});
    EXPECT_EQ(run_seeds(w), std::vector<int>{1});
    EXPECT_EQ(checked_run(w), "1");

    // F9 with the editor open: the same.
    start(w);
    type_into_cell(parts, columns.quantity, row, Qt::Key_4);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_F9);
    settle();
    EXPECT_EQ(engine.parts.items[0].quantity, 4u);
    EXPECT_EQ(run_captions(w), QStringList{"1"});
    EXPECT_TRUE(script.shown().empty()) << script.message_texts().join("\n|").toStdString();
}

// A text the cell check refuses ends the start where it stands: the message, the editor still open
// with the text, no run.
TEST_F(run_results, a_refused_text_in_an_open_editor_ends_the_start) {
    settings.interface_layout.two_panels = true;
    Tf_main_window& w = show();
    t_dialog_script first_run;
    start(w);
    ASSERT_EQ(run_captions(w), QStringList{"1"});
    const int patterns = engine.results_1d.count;

    t_grid& stock = *w.sgStock;
    const t_item_grid_columns columns = item_grid_columns(settings.interface_layout.columns.stock);
    const int row = stock.fixed_rows();
    type_into_cell(stock, columns.length, row, Qt::Key_X);
    {
        t_dialog_script script;
        script.answer_message(mr_ok, "The value must be a real or fractional number.");
        start(w);
        EXPECT_EQ(script.steps_left(), 0u);
        EXPECT_EQ(script.shown().size(), 1u);
    }
    EXPECT_TRUE(stock.is_editing());
    EXPECT_EQ(run_captions(w), QStringList{"1"});
    EXPECT_EQ(engine.results_1d.count, patterns);
    EXPECT_EQ(w.accept_state, 1);
}

// The checks before a run, each refusing with its message and leaving no run.
TEST_F(run_results, checks_before_a_run_refuse_with_their_message) {
    settings.interface_layout.two_panels = true;
    const struct {
        const char* name;
        std::vector<t_row> parts;
        std::vector<t_row> stock;
        bool parts_unused, stock_unused;
        t_message_kind kind;
        QString text;
        int stock_rows_after;  // -1: as before
    } cases[] = {
        {"blank stock", {{"1200", 3, "pipe"}}, {{"", 0, ""}, {"", 0, ""}}, false, false, t_message_kind::error,
         "Not all pieces have been optimized. Some materials of pieces cannot be found in stock!", 1},
        {"every part left out", {{"1200", 3, "pipe"}, {"800", 1, "pipe"}}, {{"6000", 2, "pipe"}}, true, false,
         t_message_kind::error, "PIECES: The data cannot be empty!", -1},
        {"all stock left out", {{"1200", 3, "pipe"}}, {{"6000", 2, "pipe"}}, false, true, t_message_kind::error,
         "Stock: The data cannot be empty!", -1},
        {"no material in common", {{"1200", 3, "pipe"}}, {{"6000", 2, "rod"}}, false, false,
         t_message_kind::information,
         "The optimization was not performed! Materials from Parts and Stock tables do not match! One can cut "
         "a Part only from the material with the same name in stock. Change the materials' name from the "
         "corresponding columns!",
         -1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        engine.parts.items.clear();
        engine.stock.items.clear();
        for (const t_row& r : c.parts)
            add_part(engine, r.length, r.quantity, r.material).use_it = c.parts_unused ? 0 : 1;
        ASSERT_TRUE(engine.clear_results());
        for (const t_row& r : c.stock)
            if (*r.length) add_bar(engine, r.length, r.quantity, r.material).use_it = c.stock_unused ? 0 : 1;
        Tf_main_window& w = show();
        const int stock_rows = data_rows(*w.sgStock);
        {
            t_dialog_script script;
            script.answer_message(mr_ok, c.text);
            start(w);
            ASSERT_EQ(script.shown().size(), 1u);
            EXPECT_EQ(script.shown()[0].message_kind, c.kind);
            EXPECT_EQ(script.shown()[0].text, c.text);
        }
        EXPECT_TRUE(run_captions(w).isEmpty());
        EXPECT_EQ(engine.results_1d.count, 0);
        EXPECT_EQ(w.accept_state, 0);
        EXPECT_EQ(data_rows(*w.sgStock), c.stock_rows_after < 0 ? stock_rows : c.stock_rows_after);
        if (c.parts_unused) {
            EXPECT_TRUE(w.sgParts->view()->hasFocus());
            EXPECT_EQ(w.sgParts->current_row(), w.sgParts->fixed_rows());
        }
        if (c.stock_unused) {
            EXPECT_TRUE(w.sgStock->view()->hasFocus());
            EXPECT_EQ(w.sgStock->current_row(), w.sgStock->fixed_rows());
        }
    }
}

// Stop pressed on the progress window while a long job runs: the run ends early, the window is
// back, and the results show what the run had found: nothing yet right after the start, a plan
// half-way. A Start while it runs reaches nothing.
TEST_F(run_results, stop_on_the_progress_window_ends_the_run_and_shows_what_it_found) {
    engine.parts.items.clear();
    engine.stock.items.clear();
    // Many different lengths and the highest level keep the optimiser busy for thousands of calls.
    for (int i = 0; i < 400; ++i)
        add_part(engine, std::to_string(307 + 13 * i % 2900).c_str(), 1 + i % 3, "pipe");
    add_bar(engine, "6000", 1000, "pipe");
    add_bar(engine, "5003", 1000, "pipe");
    engine.technical_parameters.parameters_1d.optimization_level = 200;
    settings.interface_layout.two_panels = true;
    Tf_main_window& w = show();

    // The whole run, for its length in progress calls.
    {
        t_dialog_script script;
        start(w);
        EXPECT_TRUE(script.shown().empty()) << script.message_texts().join("\n|").toStdString();
    }
    ASSERT_FALSE(engine.stopped_by_user());
    const int whole_run = w.progress_counter + 1;
    const int whole_patterns = engine.results_1d.count;
    ASSERT_GT(whole_patterns, 0);

    struct t_during {
        bool seen = false;
        bool main_enabled = true;
        bool progress_shown = false;
        int seed = 0;
    };
    // Clicks Stop at the given progress call of the next run, after trying Start with a key and a
    // click; what it saw is kept.
    const auto run_stopped_at = [&](int call, t_during& during) {
        const int first = w.progress_counter + 1;
        // Lives in the progress window, so its timer runs while the run holds every other timer.
        QTimer stopper(&progress);
        stopper.setInterval(0);
        QObject::connect(&stopper, &QTimer::timeout, &stopper, [&] {
            if (!engine.is_running() || w.progress_counter - first < call) return;
            stopper.stop();
            during.seen = true;
            during.main_enabled = w.isEnabled();
            during.progress_shown = progress.isVisible();
            QTest::keyClick(&w, Qt::Key_F9);
            QTest::mouseClick(w.tb_results_menu->widgetForAction(w.btnStart), Qt::LeftButton);
            during.seed = engine.technical_parameters.parameters_1d.random_seed;
            QTest::mouseClick(progress.bbStop, Qt::LeftButton);
        });
        stopper.start();
        start(w);
        return w.progress_counter + 1 - first;
    };

    // At the first call nothing is placed yet: the shortfall is reported as after any run, every
    // row is marked, and there is nothing to accept.
    t_during at_once;
    int calls = 0;
    {
        t_dialog_script script;
        script.answer_message(mr_ok, "Not all pieces have been optimized. Some technical settings cannot be satisfied!");
        calls = run_stopped_at(0, at_once);
    }
    ASSERT_TRUE(at_once.seen);
    EXPECT_FALSE(at_once.main_enabled);
    EXPECT_TRUE(at_once.progress_shown);
    EXPECT_EQ(at_once.seed, 2) << "F9 and Start during the run change nothing";
    EXPECT_LT(calls, whole_run / 10);
    EXPECT_TRUE(engine.stopped_by_user());
    EXPECT_FALSE(engine.is_running());
    EXPECT_FALSE(progress.isVisible());
    EXPECT_TRUE(w.isEnabled());
    EXPECT_EQ(run_captions(w), (QStringList{"1", "2"}));
    EXPECT_EQ(engine.technical_parameters.parameters_1d.random_seed, 2);
    EXPECT_EQ(engine.results_1d.count, 0);
    EXPECT_EQ(data_rows(*w.g_results_1d), 0);
    EXPECT_EQ(w.accept_state, 0);
    EXPECT_FALSE(w.results_accept_undo_tb->isEnabled());
    EXPECT_EQ(magenta_rows(*w.sgParts).size(), engine.parts.items.size());

    // Half-way the plan found so far is shown and can be accepted.
    t_during half_way;
    {
        t_dialog_script script;
        calls = run_stopped_at(whole_run / 2, half_way);
        EXPECT_TRUE(script.shown().empty()) << script.message_texts().join("\n|").toStdString();
    }
    ASSERT_TRUE(half_way.seen);
    EXPECT_LT(calls, whole_run);
    EXPECT_TRUE(engine.stopped_by_user());
    EXPECT_TRUE(w.isEnabled());
    EXPECT_EQ(run_captions(w), (QStringList{"1", "2", "3"}));
    EXPECT_GT(engine.results_1d.count, 0);
    EXPECT_EQ(data_rows(*w.g_results_1d), engine.results_1d.count);
    EXPECT_EQ(w.accept_state, 1);
    EXPECT_TRUE(w.results_accept_undo_tb->isEnabled());
    EXPECT_TRUE(magenta_rows(*w.sgParts).empty());
}

// The results page after the example job was run with Start, in English and German, both layouts,
// with the column widths a first start in that language measures.
TEST_F(run_results, pictures_of_the_results_page_after_a_run) {
    for (const char* language : {"English", "Deutsch"}) {
        set_language(language);
        compute_grid_column_widths(settings.interface_layout, *show().sgParts);
        for (const bool two_panels : {true, false}) {
            settings.interface_layout.two_panels = two_panels;
            Tf_main_window& w = show();
            t_dialog_script script;
            start(w);
            ASSERT_TRUE(script.shown().empty());
            ASSERT_GT(data_rows(*w.g_results_1d), 0);
            if (two_panels) w.pcMain->setCurrentWidget(w.tsResults);
            w.pcResults->setCurrentWidget(w.tsGraphic);
            settle();
            const QString layout = two_panels ? "_pages_" : "_side_by_side_";
            save_png(w, "run_results" + layout + "patterns_" + language);
            w.pcResults->setCurrentWidget(w.tsStatistics);
            settle();
            save_png(w, "run_results" + layout + "statistics_" + language);
        }
    }
}

// The patterns of lengths with decimals, in the columns of a first start: each waste (and every
// other value) shows whole, or cut with a "…" where its column is too narrow, never cut at a digit.
// In English, and in German with its decimal comma.
TEST_F(run_results, wastes_with_decimals_show_whole_or_marked_in_the_first_layout) {
    engine.parts.items.clear();
    engine.stock.items.clear();
    add_part(engine, "2592.97", 3);
    add_part(engine, "1505.16", 4);
    add_part(engine, "949.71", 2);
    add_bar(engine, "6000", 10);
    ASSERT_TRUE(engine.clear_results());
    settings.interface_layout.two_panels = true;
    for (const bool german : {false, true}) {
        const char* const language = german ? "Deutsch" : "English";
        SCOPED_TRACE(language);
        Tf_main_window& w = show_first_start(german);
        {
            t_dialog_script script;
            start(w);
            ASSERT_TRUE(script.shown().empty()) << script.message_texts().join("\n|").toStdString();
        }
        ASSERT_GT(data_rows(*w.g_results_1d), 0);
        w.pcMain->setCurrentWidget(w.tsResults);
        w.pcResults->setCurrentWidget(w.tsGraphic);
        settle();
        const int waste = settings.interface_layout.columns.results_1d.waste.index;
        ASSERT_TRUE(w.g_results_1d->column_visible(waste));
        EXPECT_TRUE(w.g_results_1d->cell_text(waste, 1).contains(decimal_separator()))
            << w.g_results_1d->cell_text(waste, 1).toStdString();
        save_png(*w.g_results_1d, QStringLiteral("results_wastes_") + language);
        expect_values_whole_or_marked(*w.g_results_1d);
    }
}

// A job typed into empty grids with the keyboard, its last cell still in its editor when Start is
// clicked: the run takes every cell, the last one too.
TEST_F(run_results, a_job_typed_with_the_last_cell_left_open_runs_as_typed) {
    engine.parts.items.clear();
    engine.stock.items.clear();
    settings.interface_layout.two_panels = true;
    Tf_main_window& w = show();
    // Types text into a cell; Return ends the editor unless it is left open.
    const auto type = [](t_grid& grid, int col, const QString& text, bool leave_open = false) {
        const int row = grid.fixed_rows();
        grid.focus_cell(col, row);
        grid.set_selection({col, row, col, row});
        QTest::keyClicks(grid.view(), text.left(1));
        settle();
        ASSERT_TRUE(grid.is_editing());
        QTest::keyClicks(QApplication::focusWidget(), text.mid(1));
        if (!leave_open) QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        settle();
        EXPECT_EQ(grid.is_editing(), leave_open);
    };
    const t_item_grid_columns parts = parts_columns();
    const t_item_grid_columns stock = item_grid_columns(settings.interface_layout.columns.stock);
    type(*w.sgParts, parts.length, "1200");
    type(*w.sgParts, parts.quantity, "3");
    type(*w.sgParts, parts.material, "pipe");
    type(*w.sgStock, stock.length, "6000");
    type(*w.sgStock, stock.quantity, "2");
    type(*w.sgStock, stock.material, "pipe", true);

    t_dialog_script script;
    start(w);
    EXPECT_TRUE(script.shown().empty()) << script.message_texts().join("\n|").toStdString();
    EXPECT_FALSE(w.sgStock->is_editing());
    ASSERT_EQ(engine.results_1d.count, 1);
    ASSERT_EQ(data_rows(*w.g_results_1d), 1);
    const int pieces = settings.interface_layout.columns.results_1d.pieces.index;
    const t_grid_picture* drawing = w.g_results_1d->cell_picture(pieces, 1);
    ASSERT_NE(drawing, nullptr);
    EXPECT_EQ(drawing->size().width(), w.g_results_1d->column_width(pieces) - 1);
    EXPECT_EQ(run_captions(w), QStringList{"1"});
    EXPECT_EQ(checked_run(w), "1");
    EXPECT_TRUE(w.results_accept_undo_tb->isEnabled());
    EXPECT_EQ(w.g_results_1d->cell_text(settings.interface_layout.columns.results_1d.length.index, 1), "6000");
    EXPECT_EQ(w.g_results_1d->cell_text(settings.interface_layout.columns.results_1d.material.index, 1), "pipe");

    QTest::mouseClick(w.results_as_text_1D_cb, Qt::LeftButton);
    settle();
    EXPECT_EQ(w.g_results_1d->cell_text(pieces, 1), "1200+1200+1200");
}
