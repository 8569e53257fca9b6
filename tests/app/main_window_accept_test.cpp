// Accept and Undo on the results tool bar: accepting takes the plan's bars and pieces off the
// grids and writes the stock file at once, with its backup; undo puts the grids back and writes
// the restored stock the same way; a stock file that cannot be written is reported and the stock
// shown kept; a new run ends what could be undone.

#include "app/parts_grid.h"
#include "foundation/atomic_file.h"
#include "model/cutting_engine.h"
#include "model/stock.h"
#include "platform/dialog_script.h"
#include "platform/grid.h"
#include "settings/app_settings.h"
#include "tests/app/main_window_fixture.h"
#include "tests/model/engine_job.h"
#include "tests/support/png_output.h"
#include "texts/languages.h"

#include <QAction>
#include <QColor>
#include <QFile>
#include <QMenu>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

namespace {

// Rows as "length x quantity", one after another: "6000 x 1; 2400 x 1".
using t_rows = std::string;

void add_row_text(t_rows& rows, const QString& length, const QString& quantity) {
    if (!rows.empty()) rows += "; ";
    rows += (length + " x " + quantity).toStdString();
}

class accept_undo : public main_window_fixture {
protected:
    // Three pieces of 1200 fit one bar of 6000 with 2400 left over; the 7000 fits no bar and
    // stays unplaced (a warning after the run).
    void small_job() {
        engine.parts.clear();
        engine.stock.clear();
        add_part(engine, "1200", 3);
        add_part(engine, "7000", 1);
        add_bar(engine, "6000", 2);
    }
    // The grid's length and quantity texts, row by row.
    t_rows rows_of(const t_grid& grid, int length, int quantity) const {
        t_rows rows;
        for (int row = grid.fixed_rows(); row < grid.row_count(); ++row)
            add_row_text(rows, grid.cell_text(length, row), grid.cell_text(quantity, row));
        return rows;
    }
    t_rows stock_rows() const {
        const t_columns_stock& layout = settings.interface_layout.columns.stock;
        return rows_of(*window->sgStock, layout.length.index, layout.quantity.index);
    }
    t_rows parts_rows() const {
        const t_columns_parts& layout = settings.interface_layout.columns.parts;
        return rows_of(*window->sgParts, layout.length.index, layout.quantity.index);
    }
    // The stock file (or another list file) read back by the model's reader.
    static t_rows stock_file_rows(const QString& path) {
        t_stock_fractional_or_true_shape_array stock;
        if (!stock.load_file(path.toStdString())) return "<unreadable>";
        t_rows rows;
        for (const auto& item : stock.items)
            add_row_text(rows, QString::number(item.length.whole), QString::number(item.quantity));
        return rows;
    }
    static QByteArray bytes_of(const QString& path) {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }
    QStringList stock_backups() const { return files_in(files.backup_stock_folder); }
    void click_start(t_dialog_script& script, const char* warning = nullptr) {
        if (warning) script.answer_message(mr_ok, warning);
        click_tool_button(window->tb_results_menu, window->btnStart);
        settle();
    }
    void click_accept_undo() { click_tool_button(window->tb_results_menu, window->results_accept_undo_tb); }
    bool part_row_marked(int row) const {
        const t_grid& parts = *window->sgParts;
        return parts.cell_back_color(parts.fixed_columns(), parts.fixed_rows() + row) == QColor(255, 0, 255);
    }
};

const char* const not_all_placed = "Not all pieces have been optimized. Some technical settings cannot be satisfied!";

}  // namespace

TEST_F(accept_undo, accept_writes_the_reduced_stock_and_undo_writes_the_restored_one) {
    small_job();
    settings.interface_layout.two_panels = true;
    Tf_main_window& w = show();
    t_dialog_script script;
    click_start(script, not_all_placed);
    ASSERT_EQ(w.accept_state, 1);
    ASSERT_TRUE(w.results_accept_undo_tb->isEnabled());
    ASSERT_TRUE(part_row_marked(1)) << "the 7000 is marked unplaced after the run";
    const t_rows stock_before = stock_rows();
    const t_rows parts_before = parts_rows();
    EXPECT_EQ(stock_before, "6000 x 2");
    EXPECT_EQ(parts_before, "1200 x 3; 7000 x 1");
    EXPECT_TRUE(stock_backups().isEmpty());
    w.parts_modified = false;  // as after a save of the parts

    click_accept_undo();
    EXPECT_EQ(script.steps_left(), 0u);
    EXPECT_EQ(script.message_texts().size(), 1) << script.message_texts().join("\n").toStdString();
    // The used bar is out, its leftover in; the placed pieces are out, the unplaced one stays,
    // its mark gone.
    EXPECT_EQ(stock_rows(), "6000 x 1; 2400 x 1");
    EXPECT_EQ(parts_rows(), "7000 x 1");
    EXPECT_FALSE(part_row_marked(0));
    // The stock file holds the grid at once, and its time-stamped backup the same.
    EXPECT_EQ(stock_file_rows(files.stock_file), stock_rows());
    const QStringList backups = stock_backups();
    ASSERT_EQ(backups.size(), 1);
    EXPECT_TRUE(backups[0].startsWith("stock1d_") && backups[0].endsWith(".xml")) << backups[0].toStdString();
    EXPECT_EQ(stock_file_rows(files.backup_stock_folder + backups[0]), stock_rows());
    EXPECT_FALSE(w.stock_unsaved);
    // The button now undoes, and no earlier run can be repeated over the reduced stock.
    EXPECT_EQ(w.accept_state, 2);
    EXPECT_TRUE(w.results_accept_undo_tb->isEnabled());
    EXPECT_EQ(w.results_accept_undo_tb->text(), "Undo Accept");
    EXPECT_EQ(w.results_accept_undo_tb->toolTip(), "Undo Accept");
    EXPECT_FALSE(w.mi_runs->isEnabled());
    EXPECT_FALSE(w.parts_modified);
    EXPECT_EQ(patterns_of(engine).front()->accepted, 1);

    click_accept_undo();
    EXPECT_EQ(script.steps_left(), 0u);
    EXPECT_EQ(script.message_texts().size(), 1);
    EXPECT_EQ(stock_rows(), stock_before);
    EXPECT_EQ(parts_rows(), parts_before);
    EXPECT_TRUE(part_row_marked(1)) << "the unplaced part is marked again";
    EXPECT_FALSE(part_row_marked(0));
    // The file holds the restored stock at once (no close needed), and so does the newest backup
    // (two saves within one second share its name).
    EXPECT_EQ(stock_file_rows(files.stock_file), stock_before);
    EXPECT_EQ(stock_file_rows(files.backup_stock_folder + stock_backups().last()), stock_before);
    EXPECT_EQ(w.accept_state, 1);
    EXPECT_EQ(w.results_accept_undo_tb->text(), "Accept");
    EXPECT_TRUE(w.results_accept_undo_tb->toolTip().startsWith("Accept the solution."));
    EXPECT_TRUE(w.mi_runs->isEnabled());
    EXPECT_TRUE(w.parts_modified);
    EXPECT_EQ(patterns_of(engine).front()->accepted, 0);

    // The same plan can be accepted again, and undone again.
    click_accept_undo();
    EXPECT_EQ(stock_rows(), "6000 x 1; 2400 x 1");
    EXPECT_EQ(stock_file_rows(files.stock_file), stock_rows());
    click_accept_undo();
    EXPECT_EQ(stock_rows(), stock_before);
    EXPECT_EQ(stock_file_rows(files.stock_file), stock_before);

    // Closing writes the restored stock (after the question about the changed parts).
    script.answer_message(mr_no, "The parts have been changed!");
    EXPECT_TRUE(w.close());
    EXPECT_EQ(script.steps_left(), 0u);
    EXPECT_EQ(stock_file_rows(files.stock_file), stock_before);
}

// Where the stock file cannot be written the plan stays accepted, the user is told and may take
// the stock to another working folder.
TEST_F(accept_undo, a_stock_file_that_cannot_be_written_is_reported_and_the_stock_kept_for_another_folder) {
    const QString other_folder = path("other/");
    ASSERT_TRUE(QDir().mkpath(other_folder));
    const struct {
        const char* name;
        bool choose_other_folder;
    } cases[] = {{"the folder choice cancelled", false}, {"another folder chosen", true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        small_job();
        engine.parts.items.pop_back();  // no warning after the run
        engine.clear_results();
        files.working_folder = path("work/");
        derive_paths(files);
        ASSERT_TRUE(engine.stock.save_file(files.stock_file.toStdString()));
        const QByteArray old_file = bytes_of(files.stock_file);
        Tf_main_window& w = show();
        const QString stock_file = files.stock_file;
        t_dialog_script script;
        click_start(script);
        ASSERT_EQ(w.accept_state, 1);

        // Only this folder's stock file fails; a backup is written first and stays.
        set_write_fault_for_tests(t_write_fault::on_write, {stock_file.toStdString()});
        script.answer_message(mr_ok);
        if (c.choose_other_folder)
            script.answer_folder(other_folder);
        else
            script.cancel_folder();
        click_accept_undo();
        set_write_fault_for_tests(t_write_fault::none);
        EXPECT_EQ(script.steps_left(), 0u);
        ASSERT_EQ(script.message_texts().size(), 1) << script.message_texts().join("\n").toStdString();
        EXPECT_EQ(script.message_texts()[0], "Cannot save the file: " + stock_file);

        const t_rows reduced = "6000 x 1; 2400 x 1";
        EXPECT_EQ(stock_rows(), reduced);
        EXPECT_EQ(bytes_of(stock_file), old_file);
        EXPECT_EQ(w.accept_state, 2);
        EXPECT_EQ(w.results_accept_undo_tb->text(), "Undo Accept");
        EXPECT_FALSE(w.mi_runs->isEnabled());
        if (c.choose_other_folder) {
            // The accepted stock went along, not the new folder's.
            EXPECT_EQ(files.working_folder, other_folder);
            EXPECT_EQ(stock_file_rows(files.stock_file), reduced);
            EXPECT_FALSE(w.stock_unsaved);
            EXPECT_EQ(stock_rows(), reduced);
        } else {
            EXPECT_TRUE(w.stock_unsaved);
            // Closing writes it where it can now.
            script.answer_message(mr_no, "The parts have been changed!");
            EXPECT_TRUE(w.close());
            EXPECT_EQ(script.steps_left(), 0u);
            EXPECT_EQ(stock_file_rows(stock_file), reduced);
        }
    }
}

// Undo writes as Accept does: where the file cannot be written the user is told and may take the
// restored stock to another folder; else closing writes it.
TEST_F(accept_undo, an_undo_that_cannot_be_written_is_reported_and_the_restored_stock_kept) {
    small_job();
    engine.parts.items.pop_back();  // no warning after the run
    Tf_main_window& w = show();
    t_dialog_script script;
    click_start(script);
    click_accept_undo();
    ASSERT_EQ(w.accept_state, 2);
    const QByteArray accepted_file = bytes_of(files.stock_file);

    set_write_fault_for_tests(t_write_fault::on_write, {files.stock_file.toStdString()});
    script.answer_message(mr_ok, "Cannot save the file: " + files.stock_file).cancel_folder();
    click_accept_undo();
    set_write_fault_for_tests(t_write_fault::none);
    EXPECT_EQ(script.steps_left(), 0u);
    EXPECT_EQ(w.accept_state, 1);
    EXPECT_EQ(stock_rows(), "6000 x 2");
    EXPECT_EQ(bytes_of(files.stock_file), accepted_file);
    EXPECT_TRUE(w.stock_unsaved);

    script.answer_message(mr_no, "The parts have been changed!");
    EXPECT_TRUE(w.close());
    EXPECT_EQ(stock_file_rows(files.stock_file), "6000 x 2");
}

// A job typed in fractions with mitred parts: the kerf across a 45 degree cut is 3 times the root
// of two, so a leftover may be no whole number of inch steps. It joins the stock as a fraction,
// rounded down, and the stock stays fit for every later run, of fractions or of whole numbers.
TEST_F(accept_undo, leftovers_of_a_job_in_fractions_keep_the_stock_fit_for_the_next_runs) {
    engine.parts.clear();
    engine.stock.clear();
    add_part(engine, "1200", 2);
    add_part(engine, "12 3/8", 4);
    for (const int with_mitres : {0, 1}) {
        t_part_fractional_or_true_shape& part = add_part(engine, "2250 1/2", 2);
        part.width = fractional_double(40);
        if (with_mitres) part.angle_1 = part.angle_2 = 45.0;
    }
    add_bar(engine, "6000", 1);
    add_bar(engine, "4000", 1);
    add_bar(engine, "6000", 4).width = fractional_double(40);
    engine.technical_parameters.parameters_1d.cutter_thickness = fractional_double(3);
    engine.technical_parameters.parameters_1d.minimal_useful_size = fractional_double(100);
    const t_parts_fractional_or_true_shape_array job = engine.parts;
    Tf_main_window& w = show();
    t_dialog_script script;
    click_start(script);
    ASSERT_EQ(w.accept_state, 1) << script.message_texts().join("\n").toStdString();
    // The leftovers the patterns report, some of them no whole number of steps.
    std::vector<fractional_double> leftovers;
    bool a_real_one = false;
    for (const t_solution_fractional_1d* p : patterns_of(engine)) {
        if (p->waste.length.less_double(100)) continue;
        leftovers.push_back(p->waste.length);
        a_real_one = a_real_one || (p->waste.length.numerator == 0 &&
                                    p->waste.length.whole != std::floor(p->waste.length.whole));
    }
    ASSERT_TRUE(a_real_one) << "the job must leave a leftover across a mitre";

    click_accept_undo();
    ASSERT_EQ(w.accept_state, 2);
    EXPECT_EQ(script.message_texts().size(), 0) << script.message_texts().join("\n").toStdString();
    // Every item of the stock is a whole number or a fraction of 1/32; each leftover is below or at
    // the length the pattern left, and less than 1/32 below it.
    for (const auto& item : engine.stock.items) {
        EXPECT_EQ(item.length.whole, std::floor(item.length.whole)) << text_of(item.length);
        EXPECT_TRUE(item.length.fits_binary_fraction(5)) << text_of(item.length);
    }
    for (const fractional_double& leftover : leftovers) {
        const bool found =
            std::any_of(engine.stock.items.begin(), engine.stock.items.end(), [&](const auto& item) {
                const double below = leftover.to_double() - item.length.to_double();
                return below > -1e-6 && below < 1.0 / 32;
            });
        EXPECT_TRUE(found) << text_of(leftover);
    }

    // The same job again, then one in whole numbers: both run over that stock.
    parts_array_to_grid(*w.sgParts, settings.interface_layout.columns.parts, job);
    click_start(script);
    EXPECT_EQ(w.accept_state, 1) << script.message_texts().join("\n").toStdString();
    t_parts_fractional_or_true_shape_array whole_numbers;
    add_row(whole_numbers, "1000", 2, "pipe");
    parts_array_to_grid(*w.sgParts, settings.interface_layout.columns.parts, whole_numbers);
    click_start(script);
    EXPECT_EQ(w.accept_state, 1) << script.message_texts().join("\n").toStdString();
    EXPECT_EQ(script.message_texts().size(), 0) << script.message_texts().join("\n").toStdString();
}

TEST_F(accept_undo, a_new_run_after_accept_starts_afresh_from_the_reduced_stock) {
    small_job();
    settings.interface_layout.two_panels = true;
    Tf_main_window& w = show();
    t_dialog_script script;
    click_start(script, not_all_placed);
    click_start(script, not_all_placed);
    ASSERT_EQ(w.mi_runs->actions().size(), 2);
    click_accept_undo();
    ASSERT_EQ(w.accept_state, 2);

    // The remaining 7000 fits none of the bars left: a run without patterns.
    click_start(script, not_all_placed);
    EXPECT_EQ(script.steps_left(), 0u);
    ASSERT_EQ(w.mi_runs->actions().size(), 1) << "the runs over the old stock are gone";
    EXPECT_EQ(w.mi_runs->actions()[0]->text(), "1");
    EXPECT_TRUE(w.mi_runs->isEnabled());
    EXPECT_FALSE(engine.plan_is_accepted());
    EXPECT_EQ(engine.stock.count(), 2);
    EXPECT_EQ(stock_rows(), "6000 x 1; 2400 x 1");
    EXPECT_EQ(w.accept_state, 0);
    EXPECT_EQ(w.results_accept_undo_tb->text(), "Accept");
    EXPECT_FALSE(w.results_accept_undo_tb->isEnabled());

    // Nothing to undo or accept any more, whatever reaches the handler.
    w.results_accept_undo_tbClick();
    EXPECT_EQ(stock_rows(), "6000 x 1; 2400 x 1");
    EXPECT_EQ(w.accept_state, 0);
}

TEST_F(accept_undo, pictures_of_the_example_job_accepted) {
    settings.interface_layout.columns.results_1d.pieces.width = 560;
    for (const char* language : {"English", "German"}) {
        SCOPED_TRACE(language);
        set_language(language);
        ASSERT_TRUE(engine.load_example_job());
        engine.clear_results();
        for (const bool two_panels : {false, true}) {
            settings.interface_layout.two_panels = two_panels;
            Tf_main_window& w = show();
            t_dialog_script script;
            click_start(script);
            ASSERT_EQ(w.accept_state, 1);
            click_accept_undo();
            EXPECT_TRUE(script.message_texts().isEmpty()) << script.message_texts().join("\n").toStdString();
            ASSERT_EQ(w.accept_state, 2);
            // Every piece of the example job is placed; the stock grid, the engine and the file agree.
            EXPECT_EQ(engine.parts.count(), 0);
            EXPECT_EQ(stock_file_rows(files.stock_file), stock_rows());
            if (two_panels) w.pcMain->setCurrentWidget(w.tsResults);
            settle();
            save_png(w, QStringLiteral("accepted_") + (two_panels ? "pages_" : "side_by_side_") + language);
            // Back to the job of the first start for the next picture.
            click_accept_undo();
            ASSERT_EQ(w.accept_state, 1);
        }
    }
}
