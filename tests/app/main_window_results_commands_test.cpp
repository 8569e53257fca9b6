// The results tool bar's DXF and table commands, run from the main window on the example job's
// patterns: the settings' options and column layout go to their windows and come back changed.

#include <QCheckBox>
#include <QPushButton>
#include <QTest>

#include <cstdio>
#include <string>

#include "platform/dialog_script.h"
#include "platform/grid.h"
#include "results/dxf_export_options_1d_window.h"
#include "results/tabular_view_window.h"
#include "tests/app/main_window_fixture.h"

namespace {

// Each test starts from the fixture's example job already run by the engine, so the results tool
// bar has patterns to export or show.
class results_commands : public main_window_fixture {
protected:
    void SetUp() override {
        main_window_fixture::SetUp();
        // ASSERTs in SetUp stop the test before its body when the run returns a nonzero code or
        // leaves fewer than two patterns.
        ASSERT_EQ(engine.run(nullptr, 0, 0).code, 0);
        ASSERT_GT(engine.results_1d.count, 1);
    }
};

// What python3-ezdxf finds in a drawing: "<errors> <polylines>", or the reader's complaint.
std::string read_back_dxf(const QString& path) {
    // The path is single-quoted for the shell and 2>&1 merges the error stream, so a Python error
    // or a missing module ends up in the returned text, where the caller's sscanf check fails and
    // prints it.
    const std::string command =
        "/usr/bin/python3 -c \"import sys, ezdxf\n"
        "doc = ezdxf.readfile(sys.argv[1])\n"
        "auditor = doc.audit()\n"
        "print(len(auditor.errors), len(doc.modelspace().query('LWPOLYLINE')))\" '" +
        path.toStdString() + "' 2>&1";
    std::string out;
    // If popen fails the result stays empty, which the caller's sscanf check reports as a failure.
    if (FILE* pipe = popen(command.c_str(), "r")) {
        char buffer[256];
        // fgets reads at most 255 characters per call, so a longer line arrives in pieces; every
        // piece is appended, so the whole output is kept.
        while (fgets(buffer, sizeof buffer, pipe))
            out += buffer;
        pclose(pipe);
    }
    return out;
}

}  // namespace

TEST_F(results_commands, dxf_writes_the_patterns_with_the_chosen_options_into_the_results_folder) {
    Tf_main_window& w = show();
    // The option must start off, so that the one Space keypress below turns it on and the later
    // EXPECT_TRUE shows the dialog's choice reached the settings.
    ASSERT_FALSE(settings.interface_settings.dxf_export_options_1d.export_parts_angles);
    const QString path = files.results_folder + "patterns.dxf";
    // The steps are answered in order: first the options window, then the file dialog with path,
    // so the file dialog is entry 1 of shown().
    t_dialog_script script;
    script
        .answer_window("f_export_dxf_options_1d_window",
                       [](QDialog& dialog) {
                           auto& options = static_cast<Tf_export_dxf_options_1d_window&>(dialog);
                           QTest::keyClick(options.cb_export_angles, Qt::Key_Space);
                           QTest::mouseClick(options.bbOK, Qt::LeftButton);
                       })
        .answer_file(path);
    w.results_to_dxf_tbClick();
    EXPECT_EQ(script.steps_left(), 0u);
    ASSERT_EQ(script.shown().size(), 2u);
    EXPECT_EQ(script.shown()[1].file.initial_dir, files.results_folder);
    EXPECT_EQ(script.shown()[1].text, "DXF|*.dxf");
    // The choice is the settings' from now on.
    EXPECT_TRUE(settings.interface_settings.dxf_export_options_1d.export_parts_angles);

    // Both start at -1 so that a value sscanf never wrote cannot pass the checks below.
    int errors = -1, polylines = -1;
    const std::string read = read_back_dxf(path);
    ASSERT_EQ(std::sscanf(read.c_str(), "%d %d", &errors, &polylines), 2) << read;
    EXPECT_EQ(errors, 0);
    // Every bar at least.
    EXPECT_GE(polylines, engine.results_1d.count);
}

TEST_F(results_commands, the_table_shows_the_first_pattern_and_keeps_its_column_choice) {
    Tf_main_window& w = show();
    const t_solution_fractional_1d& first = *engine.results_1d.bar_at(0);
    t_columns_pieces_1d& columns = settings.interface_layout.columns.pieces_1d;
    // Only a change is checked, so the test holds whichever state the layout starts in; the menu
    // action toggles the column.
    const bool label_shown = columns.label.visible;
    int rows = -1;
    QString export_folder;
    t_dialog_script script;
    script.answer_window("f_tabular_view_window", [&](QDialog& dialog) {
        auto& view = static_cast<Tf_tabular_view_window&>(dialog);
        // Counted inside the callback while the grid is still filled; the fixed header rows are
        // subtracted, so one header row and 4 pieces give a grid of 5 rows and a count of 4.
        rows = view.g_pieces_1d->row_count() - view.g_pieces_1d->fixed_rows();
        view.mi_show_label_column_results_1d->trigger();
        QTest::mouseClick(view.bbOK, Qt::LeftButton);
    });
    w.results_as_tabular_tbClick();
    EXPECT_EQ(script.steps_left(), 0u);
    EXPECT_EQ(rows, first.num_pieces());
    EXPECT_NE(columns.label.visible, label_shown);
}

TEST_F(results_commands, the_table_without_results_shows_nothing) {
    // Cleared before show, so the window is built without patterns; with no steps queued, an empty
    // shown() proves the command opened no window at all.
    engine.clear_results();
    Tf_main_window& w = show();
    t_dialog_script script;
    w.results_as_tabular_tbClick();
    EXPECT_TRUE(script.shown().empty());
}
