// Start in the main window: the grids go into the engine, the run fills the results grid and adds
// a run to the runs menu; a part the engine cannot cut refuses the run with its message.

#include "app/item_grid.h"
#include "model/cutting_engine.h"
#include "platform/dialog_script.h"
#include "platform/grid.h"
#include "settings/app_settings.h"
#include "windows/optimization_progress_window.h"
#include "tests/app/main_window_fixture.h"

#include <QAction>
#include <QActionGroup>
#include <QMenu>
#include <QProgressBar>
#include <QTest>

namespace {

class run_commands : public main_window_fixture {};

}  // namespace

TEST_F(run_commands, start_runs_the_example_job_and_adds_a_checked_run_with_the_next_seed) {
    settings.interface_layout.two_panels = true;
    Tf_main_window& w = show();
    ASSERT_TRUE(w.btnStart->isEnabled());
    ASSERT_EQ(data_rows(*w.g_results_1d), 0);

    t_dialog_script script;
    click_tool_button(w.tb_results_menu, w.btnStart);
    settle();
    EXPECT_TRUE(script.message_texts().isEmpty()) << script.message_texts().join("\n").toStdString();

    EXPECT_GT(engine.results_1d.count, 0);
    EXPECT_EQ(data_rows(*w.g_results_1d), engine.results_1d.count);
    EXPECT_TRUE(w.isEnabled());
    EXPECT_FALSE(engine.is_running());
    ASSERT_EQ(w.mi_runs->actions().size(), 1);
    QAction* first = w.mi_runs->actions()[0];
    EXPECT_EQ(first->text(), "1");
    EXPECT_EQ(first->data().toInt(), 1);
    EXPECT_TRUE(first->isChecked());
    EXPECT_EQ(w.accept_state, 1);
    EXPECT_TRUE(w.results_accept_undo_tb->isEnabled());
    // The progress bar cycles with the calls counted since the results were last forgotten.
    EXPECT_GE(w.progress_counter, 0);
    EXPECT_EQ(progress.pb_optimization_progress->value(), w.progress_counter % 100);

    // F9 on the window starts the next run with the next seed; the new item is the checked one.
    w.setFocus();
    QTest::keyClick(&w, Qt::Key_F9);
    settle();
    ASSERT_EQ(w.mi_runs->actions().size(), 2);
    QAction* second = w.mi_runs->actions()[1];
    EXPECT_EQ(second->text(), "2");
    EXPECT_EQ(second->data().toInt(), 2);
    EXPECT_TRUE(second->isChecked());
    EXPECT_FALSE(first->isChecked());
    EXPECT_EQ(engine.technical_parameters.parameters_1d.random_seed, 2);

    // The first item repeats its seed and adds no item.
    first->trigger();
    settle();
    EXPECT_EQ(w.mi_runs->actions().size(), 2);
    EXPECT_EQ(engine.technical_parameters.parameters_1d.random_seed, 1);
    EXPECT_TRUE(first->isChecked());
    EXPECT_EQ(data_rows(*w.g_results_1d), engine.results_1d.count);
}

TEST_F(run_commands, an_angle_without_height_refuses_the_run_and_selects_its_row) {
    settings.interface_layout.two_panels = true;
    Tf_main_window& w = show();
    t_grid& parts = *w.sgParts;
    const t_item_grid_columns columns = item_grid_columns(settings.interface_layout.columns.parts);
    ASSERT_GE(columns.a1, 0);
    ASSERT_GE(columns.width, 0);
    const int row = parts.fixed_rows() + 2;
    parts.set_cell_text(columns.a1, row, "45");
    parts.set_cell_text(columns.width, row, "0");

    t_dialog_script script;
    script.answer_message(mr_ok, "If angles are different from 90 degrees, height must be greater than 0.");
    click_tool_button(w.tb_results_menu, w.btnStart);
    settle();
    EXPECT_EQ(script.message_texts().size(), 1);
    EXPECT_EQ(engine.results_1d.count, 0);
    EXPECT_EQ(data_rows(*w.g_results_1d), 0);
    EXPECT_TRUE(w.mi_runs->actions().isEmpty());
    EXPECT_EQ(w.accept_state, 0);
    EXPECT_EQ(parts.current_row(), row);
}

TEST_F(run_commands, a_blank_parts_grid_asks_for_a_piece_and_leaves_one_empty_row) {
    settings.interface_layout.two_panels = true;
    Tf_main_window& w = show();
    t_grid& parts = *w.sgParts;
    const t_item_grid_columns columns = item_grid_columns(settings.interface_layout.columns.parts);
    for (int row = parts.fixed_rows(); row < parts.row_count(); ++row) parts.set_cell_text(columns.length, row, "");

    t_dialog_script script;
    script.answer_message(mr_ok, "You must enter at least one piece.");
    click_tool_button(w.tb_results_menu, w.btnStart);
    settle();
    EXPECT_EQ(script.message_texts().size(), 1);
    EXPECT_EQ(data_rows(parts), 1);
    EXPECT_TRUE(w.mi_runs->actions().isEmpty());
}
