// The main window: shown with the example job, its two layouts, its texts in two languages, its
// closing (the stock always written, after a backup), the panels' resize rule, the results column
// menu, the result state and the commands that open other windows or pages.

#include "app/panel_resize_rule.h"
#include "app/working_folder.h"
#include "model/cutting_engine.h"
#include "model/materials.h"
#include "platform/dialog_script.h"
#include "platform/grid.h"
#include "platform/radio_group.h"
#include "settings/app_settings.h"
#include "settings/grid_column_layouts.h"
#include "settings/settings_xml.h"
#include "tests/app/main_window_fixture.h"
#include "tests/support/png_output.h"
#include "texts/languages.h"
#include "windows/about_window.h"
#include "windows/choose_lang_window.h"
#include "windows/model_cut_vcl_module.h"
#include "windows/optimization_progress_window.h"

#include <QAction>
#include <QActionGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QFontMetrics>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QSplitter>
#include <QStyle>
#include <QTabWidget>
#include <QTest>
#include <QToolBar>
#include <QToolButton>

#include <functional>
#include <memory>

namespace {

// Fixture for the main window tests. It adds a reader of the stock file on disk, a splitter drag
// made of real mouse events, and the list of results commands that need a solution.
class main_window : public main_window_fixture {
protected:
    // Loads the stock file and lists the whole part of each bar's length, in file order.
    QStringList stock_lengths() const {
        t_stock_fractional_or_true_shape_array stock;
        // A marker rather than an empty list, so that a missing or unreadable file cannot pass for
        // the empty stock one closing case expects.
        if (!stock.load_file(files.stock_file.toStdString())) return {"<unreadable>"};
        QStringList lengths;
        for (const auto& item : stock.items)
            lengths << QString::number(item.length.whole);
        return lengths;
    }
    // The user drags the splitter's handle by delta pixels (down or right when positive).
    static void drag_splitter(QSplitter& splitter, int delta) {
        // Handle 1 sits between the first and second widget; Qt keeps handle 0 hidden.
        QSplitterHandle* handle = splitter.handle(1);
        const QPoint from = handle->rect().center();
        // The move runs along the splitter's axis only, down or right for a positive delta and up
        // or left for a negative one.
        const QPoint to = splitter.orientation() == Qt::Vertical ? from + QPoint(0, delta) : from + QPoint(delta, 0);
        QTest::mousePress(handle, Qt::LeftButton, {}, from);
        QTest::mouseMove(handle, to);
        QTest::mouseRelease(handle, Qt::LeftButton, {}, to);
        settle();
    }
    // The six results commands, which stay disabled while there is no solution.
    QList<QAction*> results_buttons() const {
        return {window->results_save_as_image_tb, window->results_save_as_csv_tb, window->results_print_tb,
                window->results_to_dxf_tb,        window->results_as_tabular_tb,  window->results_adhesive_labels_print_tb};
    }
};

// Compares the icon drawn at the list's size with the list's image. Both are converted to ARGB32,
// so a difference in pixel format alone does not count.
bool same_image(const QIcon& icon, const t_image_list& list, int index) {
    return icon.pixmap(list.size()).toImage().convertToFormat(QImage::Format_ARGB32) ==
           list.image(index).toImage().convertToFormat(QImage::Format_ARGB32);
}

}  // namespace

// With the example job, the window shows six parts whose first length is 620 and two stock rows
// whose second is 2800, with nothing to accept and no runs yet.
TEST_F(main_window, shows_the_job_of_the_engine_with_nothing_to_accept_and_the_dialogs_in_their_folders) {
    Tf_main_window& w = show();
    EXPECT_EQ(w.objectName(), "f_main_window");
    EXPECT_EQ(w.windowTitle(), "Sarnel 1D 11.14.4.0");
    EXPECT_EQ(data_rows(*w.sgParts), 6);
    EXPECT_EQ(w.sgParts->cell_text(1, 1), "620");
    EXPECT_EQ(data_rows(*w.sgStock), 2);
    EXPECT_EQ(w.sgStock->cell_text(1, 2), "2800");
    // The example job is not in a parts file yet.
    EXPECT_TRUE(w.parts_modified);

    // Accept is disabled but already shows its caption and image.
    EXPECT_FALSE(w.results_accept_undo_tb->isEnabled());
    EXPECT_EQ(w.results_accept_undo_tb->text(), "Accept");
    EXPECT_TRUE(same_image(w.results_accept_undo_tb->icon(), images.ilMainToolbarEnabled, image_accept));
    for (QAction* button : results_buttons())
        EXPECT_FALSE(button->isEnabled()) << button->text().toStdString();
    EXPECT_TRUE(w.mi_runs->actions().isEmpty());
    // The graphic page of the results and the first statistics tab come first.
    EXPECT_EQ(w.pcResults->currentWidget(), w.tsGraphic);
    EXPECT_EQ(w.pcStatistics1D->currentIndex(), 0);

    // Each file dialog starts in its own subfolder of the working folder: parts, results or
    // projects.
    const struct {
        const t_file_dialog& dialog;
        QString folder;
    } dialogs[] = {
        {w.sd_save_parts, files.working_folder + "parts/"},   {w.od_load_parts, files.working_folder + "parts/"},
        {w.sd_export_parts, files.working_folder + "parts/"}, {w.sd_results, files.working_folder + "results/"},
        {w.sdDXF, files.working_folder + "results/"},         {w.sd_save_project, files.working_folder + "projects/"},
        {w.od_load_project, files.working_folder + "projects/"},
    };
    for (const auto& d : dialogs)
        EXPECT_EQ(d.dialog.initial_dir, d.folder);
    // Export asks before overwriting a file.
    EXPECT_TRUE(w.sd_export_parts.overwrite_prompt);
    EXPECT_EQ(w.sd_export_parts.kind, t_file_dialog_kind::save);

    // What works is offered; the commands still to come are not.
    for (QAction* ready : {w.miExit, w.About1, w.miOnlineHelp, w.mi_updates, w.mi_2_panels, w.materials_mi,
                           w.mi_Language, w.settings_working_dir_mi, w.stock_history_tb,
                           w.results_pieces_GroupIdentical_1D_mi, w.results_force_fixed_height_mi, w.btnStart})
        EXPECT_TRUE(ready->isEnabled()) << ready->text().toStdString();
    // Controls that are widgets rather than actions are checked the same way.
    for (QWidget* ready : std::initializer_list<QWidget*>{w.parts_cols_index_cb, w.stock_cols_price_cb,
                                                          w.results_as_text_1D_cb, w.b_additional_1D})
        EXPECT_TRUE(ready->isEnabled()) << ready->objectName().toStdString();
    // Save is offered while the parts hold changes.
    EXPECT_EQ(w.parts_save_tb->isEnabled(), w.parts_modified);
    // The material box offers the empty item and the materials of the list.
    EXPECT_EQ(w.cb_sheets_bars_types->count(), materials.count() + 1);
    // The box is filled even while it is hidden.
    EXPECT_FALSE(w.cb_sheets_bars_types->isVisible());
    save_png(w, "main_window_example_job");
}

// The same data panel, results pages and results tool bar move between the side-by-side panels and
// the two tab pages; the checks of their parents show that they are not built twice.
TEST_F(main_window, two_panels_switches_between_side_by_side_and_two_pages_and_back) {
    Tf_main_window& w = show();
    ASSERT_FALSE(w.mi_2_panels->isChecked());
    // Checks the side-by-side layout; it runs at the start and again after switching back.
    auto side_by_side = [&](const char* picture) {
        SCOPED_TRACE(picture);
        EXPECT_TRUE(w.pBasic->isVisible());
        EXPECT_FALSE(w.pcMain->isVisible());
        EXPECT_EQ(w.pData->parentWidget(), w.pBasicData);
        EXPECT_EQ(w.pcResults->parentWidget(), w.pBasicResults);
        EXPECT_EQ(w.tb_results_menu->parentWidget(), w.pBasicResults);
        EXPECT_TRUE(w.pData->isVisible());
        EXPECT_TRUE(w.pcResults->isVisible());
        EXPECT_TRUE(w.tb_results_menu->isVisible());
        save_png(w, picture);
    };
    side_by_side("main_window_side_by_side");

    // In the two-page layout the data page comes first, and the results tool bar moves onto the
    // window itself.
    click_menu(w.settings_mi, w.mi_2_panels);
    EXPECT_TRUE(w.mi_2_panels->isChecked());
    EXPECT_FALSE(w.pBasic->isVisible());
    EXPECT_TRUE(w.pcMain->isVisible());
    EXPECT_EQ(w.pcMain->currentWidget(), w.tsData);
    EXPECT_EQ(w.pData->parentWidget(), w.tsData);
    EXPECT_EQ(w.pcResults->parentWidget(), w.tsResults);
    EXPECT_EQ(w.tb_results_menu->parentWidget(), &w);
    EXPECT_TRUE(w.tb_results_menu->isVisible());
    EXPECT_TRUE(w.pData->isVisible());
    // Switching the layout enables none of the results commands.
    for (QAction* button : results_buttons())
        EXPECT_FALSE(button->isEnabled());
    save_png(w, "main_window_two_pages");

    // Switching back moves everything into the side-by-side panels again.
    click_menu(w.settings_mi, w.mi_2_panels);
    EXPECT_FALSE(w.mi_2_panels->isChecked());
    side_by_side("main_window_side_by_side_again");
}

// The texts come from the language, and the widths of the checkboxes and the label follow from
// their text's width in the window's font.
TEST_F(main_window, texts_follow_the_language_and_fit_their_controls) {
    Tf_main_window& w = show();
    // The shown texts are read when this table is built, before any language change.
    const struct {
        QString shown;
        const char* expected;
    } english[] = {
        {w.Fisier1->title(), "File"},
        {w.mi_runs->title(), "Latest solutions"},
        {w.settings_technical_1d_mi->text(), "Linear (1D)..."},
        {w.settings_technical_general_mi->text(), "General ..."},
        {w.settings_working_dir_mi->text(), "Working folder..."},
        {w.About1->text(), "About..."},
        {w.project_export_selected_mi->text(), "Export ( Selection)"},
        {w.parts_import_append_mi->text(), "Import + Append"},
        {w.pcMain->tabText(w.pcMain->indexOf(w.tsResults)), "Results + Statistics"},
        {w.pcStatistics1D->tabText(w.pcStatistics1D->indexOf(w.tsMiscel1D)), "Other statistics"},
        {w.results_piece_length_show_1D_cb->text(), "Sizes (Piece)"},
        {w.b_additional_1D->text(), "Additional..."},
        {w.results_columns_1d_b->text(), "Columns..."},
        {w.btnStart->text(), "Start"},
        {w.parts_import_tb->toolTip(), "Excel, CSV"},
        {w.results_1d_copy_mi->text(), "Copy to Clipboard"},
        {w.od_import_parts.title, "Import"},
    };
    for (const auto& e : english)
        EXPECT_EQ(e.shown, e.expected);
    // Every item of the menu bar, down every submenu, has a caption: an empty one is a blank line
    // the user can click without knowing what it does.
    const auto expect_menu_captions = [&w] {
        // Walks the menus breadth first. Each submenu's actions are appended to the list being
        // walked, and the loop reads its size on each pass, so submenus at any depth are reached.
        QList<QAction*> items = w.menuBar()->actions();
        for (qsizetype i = 0; i < items.size(); ++i) {
            QAction* item = items[i];
            if (item->isSeparator()) continue;
            // The message names the item before the blank one, which is how the blank one can be
            // found.
            EXPECT_FALSE(item->text().isEmpty()) << "an item after \"" << (i ? items[i - 1]->text().toStdString() : "")
                                                 << "\" has no caption";
            if (QMenu* menu = item->menu()) items << menu->actions();
        }
    };
    expect_menu_captions();
    EXPECT_EQ(w.mi_Language->text(), "Language");
    const char* parts_headers[] = {"#",     "Length",  "Quantity", "Height",  "Material",
                                   "Label", "Angle 1", "Angle 2",  "Customer"};
    // The nine parts headers in column order; columns 6 and 7 are the two angles.
    for (int col = 0; col < 9; ++col)
        EXPECT_EQ(w.sgParts->cell_text(col, 0), parts_headers[col]) << "column " << col;
    EXPECT_EQ(w.pgUtilizedParts1D->cell_text(8, 0), "Customer");
    EXPECT_EQ(w.sgStock->cell_text(5, 0), "Price");
    EXPECT_EQ(w.sgStock->cell_text(7, 0), "Priority");
    EXPECT_EQ(w.pgMaterialStatistics1D->cell_text(4, 0), "Size of used bars");
    EXPECT_EQ(w.g_results_1d->cell_text(12, 0), "Pieces");
    // The names of the figures sit in column 0, rows 1 to 12; column 1, headed Value, holds their
    // values.
    const char* figures[] = {"Total used length",      "Number of pieces", "Size of used bars",
                             "Reused waste",           "Reused waste %",   "Disposed waste",
                             "Disposed waste %",       "Price (Utilized parts)", "Price (Bars)",
                             "Mass (Utilized parts)", "Area (Utilized parts)",  "Running time"};
    for (int row = 1; row <= 12; ++row)
        EXPECT_EQ(w.pgMiscel1D->cell_text(0, row), figures[row - 1]) << "row " << row;
    EXPECT_EQ(w.pgMiscel1D->cell_text(1, 0), "Value");

    // set_language switches the texts, and apply_main_window_texts puts them into the window's
    // controls; both are needed before the checks.
    set_language("Deutsch");
    w.apply_main_window_texts();
    settle();
    EXPECT_EQ(w.Fisier1->title(), "Datei");
    EXPECT_EQ(w.pcMain->tabText(w.pcMain->indexOf(w.tsResults)), "Ergebnisse + Statistik");
    EXPECT_EQ(w.pcStatistics1D->tabText(w.pcStatistics1D->indexOf(w.tsMiscel1D)), "Weitere Statistiken");
    // Start reads the same in German.
    EXPECT_EQ(w.btnStart->text(), "Start");
    EXPECT_EQ(w.results_accept_undo_tb->text(), "Übernehmen");
    // The parts headers have changed with the language.
    EXPECT_NE(w.sgParts->cell_text(1, 0), "Length");
    expect_menu_captions();
    EXPECT_EQ(w.mi_Language->text(), "Language") << "the same in every language";

    // Each of these checkboxes is as wide as its text in the window's font, plus the indicator's
    // width, plus 14 pixels. For example, a text 60 wide and an indicator 13 wide give 87.
    const QFontMetrics metrics(w.font());
    const int indicator = w.style()->pixelMetric(QStyle::PM_IndicatorWidth);
    for (QCheckBox* box : {w.parts_cols_index_cb, w.parts_cols_angles_cb, w.parts_cols_customer_cb,
                           w.stock_cols_index_cb, w.stock_cols_price_cb, w.stock_cols_priority_cb,
                           w.results_piece_length_show_1D_cb, w.results_waste_length_show_1D_cb,
                           w.results_piece_label_show_1D_cb})
        EXPECT_EQ(box->width(), metrics.horizontalAdvance(box->text()) + indicator + 14) << box->text().toStdString();
    // "As text" gets 4 where the others get 14, less than the box needs to draw its text here: it is
    // never narrower than that.
    EXPECT_EQ(w.results_as_text_1D_cb->width(),
              std::max(metrics.horizontalAdvance(w.results_as_text_1D_cb->text()) + indicator + 4,
                       w.results_as_text_1D_cb->sizeHint().width()));
    // Each box has room for its text beside the box.
    for (QCheckBox* box : {w.parts_cols_customer_cb, w.stock_cols_priority_cb, w.results_piece_label_show_1D_cb,
                           w.results_as_text_1D_cb})
        EXPECT_GE(box->width(), box->sizeHint().width()) << box->text().toStdString();
    // The label gets its text's width plus 5 pixels.
    EXPECT_EQ(w.parts_cols_l->width(), metrics.horizontalAdvance(w.parts_cols_l->text()) + 5);

    // Repeatable: a second call finds nothing to change.
    auto snapshot = [&] {
        QStringList all;
        for (QAction* a : w.findChildren<QAction*>())
            all << a->text() + "|" + a->toolTip();
        for (QMenu* m : w.findChildren<QMenu*>())
            all << m->title();
        for (QCheckBox* b : w.findChildren<QCheckBox*>())
            all << b->text() + "|" + QString::number(b->width());
        for (QTabWidget* t : w.findChildren<QTabWidget*>())
            for (int i = 0; i < t->count(); ++i)
                all << t->tabText(i);
        for (t_grid* g : w.findChildren<t_grid*>())
            for (int col = 0; col < g->column_count(); ++col)
                all << g->cell_text(col, 0);
        return all;
    };
    const QStringList once = snapshot();
    w.apply_main_window_texts();
    settle();
    EXPECT_EQ(snapshot(), once);
    save_png(w, "main_window_german");
}

// Each case opens a new window over the example job, with no stock file and no backups, and closes
// it. It then checks whether the window closed, what the stock file holds and how many backups
// there are.
TEST_F(main_window, closing_writes_the_stock_after_its_backup_or_stays_open) {
    const struct t_case {
        const char* what;
        bool parts_modified;
        t_modal_result answer;  // to the question about the parts; mr_none: no question
        std::function<void(Tf_main_window&)> prepare;
        bool closes;
        bool written;
        QStringList stock;  // the lengths in the stock file when written
        int backups;
        const char* message;  // the error shown, if any
        const char* parts_file = nullptr;  // where a Yes saves the parts; none: the save is cancelled
    } cases[] = {
        {"parts unchanged", false, mr_none, nullptr, true, true, {"3000", "2800"}, 1, nullptr},
        {"changed parts, Cancel", true, mr_cancel, nullptr, false, false, {}, 0, nullptr},
        {"changed parts, No", true, mr_no, nullptr, true, true, {"3000", "2800"}, 1, nullptr},
        // Yes saves the parts first; a save the user cancels keeps the window open.
        {"changed parts, Yes, not saved", true, mr_yes, nullptr, false, false, {}, 0, nullptr},
        {"changed parts, Yes, saved", true, mr_yes, nullptr, true, true, {"3000", "2800"}, 1, nullptr,
         "parts.xml"},
        {"the stock file cannot be written", false, mr_none,
         [](Tf_main_window&) { set_write_fault_for_tests(t_write_fault::on_write, {"stock1d.xml"}); }, false, false,
         {}, 1, "Cannot save the file: "},
        {"the backup cannot be written", false, mr_none,
         [](Tf_main_window&) { set_write_fault_for_tests(t_write_fault::on_rename, {"backup"}); }, false, false, {},
         0, "Cannot save the file: "},
        {"no stock row reads: an empty list", false, mr_none,
         [](Tf_main_window& w) {
             // Every length cell of the stock grid gets "abc", so no row can be read and the file
             // is written with an empty list.
             for (int row = 1; row < w.sgStock->row_count(); ++row)
                 w.sgStock->set_cell_text(1, row, "abc");
         },
         true, true, {}, 1, nullptr},
        {"the grid's own stock", false, mr_none, [](Tf_main_window& w) { w.sgStock->set_cell_text(1, 1, "4500"); },
         true, true, {"4500", "2800"}, 1, nullptr},
    };
    for (const t_case& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case starts with no stock file, no backup folder and the example job reloaded, so
        // earlier cases leave nothing behind.
        QFile::remove(files.stock_file);
        QDir(files.backup_stock_folder).removeRecursively();
        ASSERT_TRUE(engine.load_example_job());
        Tf_main_window& w = show();
        w.parts_modified = c.parts_modified;
        // prepare either sets a write fault or edits the grid before the close.
        if (c.prepare) c.prepare(w);
        t_dialog_script script;
        // The question about changed parts comes first. After Yes, the parts' save dialog follows
        // and is answered with a file or cancelled, and any error about the stock file comes last.
        if (c.answer != mr_none) script.answer_message(c.answer, "The parts have been changed!");
        if (c.answer == mr_yes && c.parts_file) script.answer_file(path(c.parts_file));
        if (c.answer == mr_yes && !c.parts_file) script.cancel_file();
        // The error text ends with the stock file's path.
        if (c.message) script.answer_message(mr_ok, c.message + files.stock_file);
        EXPECT_EQ(w.close(), c.closes);
        // The write fault is global, so it is cleared right after the close and the next case
        // starts without it.
        set_write_fault_for_tests(t_write_fault::none);
        // The window is hidden exactly when close() reports that it closed.
        EXPECT_NE(w.isVisible(), c.closes);
        EXPECT_EQ(script.steps_left(), 0u);
        EXPECT_EQ(QFileInfo::exists(files.stock_file), c.written);
        if (c.written) {
            EXPECT_EQ(stock_lengths(), c.stock);
        }
        // A failed stock write still leaves one backup, made before that write; a failed backup
        // leaves none.
        EXPECT_EQ(files_in(files.backup_stock_folder).size(), c.backups);
        // Whatever happened, the grid keeps at least one row.
        EXPECT_GE(data_rows(*w.sgStock), 1);
        if (c.parts_file) {
            EXPECT_EQ(files.parts_file, path(c.parts_file));
            EXPECT_TRUE(QFileInfo::exists(path(c.parts_file)));
        }
    }
}

// The old file holds one 1234 bar. With the backup's write failing, closing stops at the error,
// and the stock file is not overwritten with the grid's bars.
TEST_F(main_window, a_failed_backup_at_closing_leaves_the_stock_file_as_it_was) {
    t_stock_fractional_or_true_shape_array old_stock;
    old_stock.items.emplace_back().length.whole = 1234;
    ASSERT_TRUE(old_stock.save_file(files.stock_file.toStdString()));
    const QByteArray before = read(files.stock_file);
    Tf_main_window& w = show();
    w.parts_modified = false;
    set_write_fault_for_tests(t_write_fault::on_write, {"backup"});
    t_dialog_script script;
    script.answer_message(mr_ok, "Cannot save the file: " + files.stock_file);
    EXPECT_FALSE(w.close());
    EXPECT_EQ(read(files.stock_file), before);
}

// Exit goes through the same closing. Cancel to the parts question keeps the window open and
// writes nothing; No closes it and writes the stock with one backup.
TEST_F(main_window, exit_closes_the_window_as_its_close_box_does) {
    Tf_main_window& w = show();
    {
        t_dialog_script script;
        script.answer_message(mr_cancel, "The parts have been changed!");
        click_menu(w.Fisier1, w.miExit);
        EXPECT_TRUE(w.isVisible());
        EXPECT_FALSE(QFileInfo::exists(files.stock_file));
    }
    t_dialog_script script;
    script.answer_message(mr_no, "The parts have been changed!");
    click_menu(w.Fisier1, w.miExit);
    EXPECT_FALSE(w.isVisible());
    EXPECT_EQ(stock_lengths(), QStringList({"3000", "2800"}));
    EXPECT_EQ(files_in(files.backup_stock_folder).size(), 1);
}

// A close tried from inside a run is refused without any dialog, both while the run goes on and
// after stop() has been called but before the run has returned.
TEST_F(main_window, closing_is_refused_without_a_word_while_a_run_goes_on_also_after_stop) {
    Tf_main_window& w = show();
    w.parts_modified = false;
    for (const bool stop_first : {false, true}) {
        SCOPED_TRACE(stop_first ? "after Stop" : "running");
        int calls = 0;
        // Starts as true, so a close that is never reached fails the check.
        bool closed = true;
        for (auto& part : engine.parts.items)
            part.kind = 1;
        for (auto& item : engine.stock.items)
            item.kind = 1;
        // engine.run calls the lambda while the run goes on, and calls counts those calls.
        engine.run(
            [&] {
                // Only the first call tries to close; later calls return at once.
                if (calls++ > 0) return;
                if (stop_first) engine.stop();
                closed = w.close();
            },
            0, 0);
        // Shows that the lambda ran at least once, so the close was really tried.
        EXPECT_GT(calls, 0);
        EXPECT_FALSE(closed);
        EXPECT_TRUE(w.isVisible());
        // No stock file means the refused close wrote nothing.
        EXPECT_FALSE(QFileInfo::exists(files.stock_file));
    }
}

// Closing writes the window's layout into the settings: column visibility, the parts panel's
// height and the column widths. A material typed into the material box joins the list of
// materials.
TEST_F(main_window, closing_stores_the_layout_and_the_materials_typed_into_the_grids) {
    settings.interface_layout.two_panels = true;
    Tf_main_window& w = show();
    w.parts_modified = false;
    w.parts_cols_index_cb->setChecked(true);
    w.parts_cols_customer_cb->setChecked(false);
    w.stock_cols_price_cb->setChecked(true);
    // Drags by the difference, so the parts panel ends up 220 high.
    drag_splitter(*w.spt_parts_stock, 220 - w.pParts->height());
    const int parts_height = w.pParts->height();
    ASSERT_EQ(parts_height, 220);
    // Differs from the stored height, so the stored value after closing proves that the close
    // wrote it.
    ASSERT_NE(parts_height, settings.interface_layout.PartsPanelHeight);
    // Column 1 of the parts grid is the length column.
    w.sgParts->set_column_width(1, 123);
    w.cb_sheets_bars_types->addItem("Alu");
    // Alu is not a material before the close.
    ASSERT_EQ(materials.find(my_w_string(u"Alu")), -1);
    EXPECT_TRUE(w.close());

    const t_settings_UI& ui = settings.interface_layout;
    EXPECT_TRUE(ui.two_panels);
    EXPECT_TRUE(ui.columns.parts.index.visible);
    EXPECT_FALSE(ui.columns.parts.customer.visible);
    EXPECT_TRUE(ui.columns.stock.price.visible);
    EXPECT_EQ(ui.PartsPanelHeight, parts_height);
    EXPECT_EQ(ui.columns.parts.length.width, 123);
    EXPECT_NE(materials.find(my_w_string(u"Alu")), -1);
}

// The settings are read at the start: a visible index column becomes the fixed column, the angle
// flag hides both angle columns, and stored sizes below a minimum are raised.
TEST_F(main_window, the_settings_lay_out_the_grids_and_panels) {
    t_columns_settings& columns = settings.interface_layout.columns;
    columns.parts.index.visible = true;
    columns.parts.a1.visible = false;
    columns.stock.index.visible = false;
    columns.stock.priority.visible = true;
    settings.interface_layout.PartsPanelHeight = 50;
    settings.interface_layout.BasicDataWidth = 20;
    Tf_main_window& w = show();
    // The parts index column is shown and becomes the one fixed column; the stock's is hidden,
    // which leaves none.
    EXPECT_EQ(w.sgParts->fixed_columns(), 1);
    EXPECT_EQ(w.sgStock->fixed_columns(), 0);
    EXPECT_TRUE(w.parts_cols_index_cb->isChecked());
    EXPECT_FALSE(w.parts_cols_angles_cb->isChecked());
    EXPECT_TRUE(w.stock_cols_priority_cb->isChecked());
    // Columns 6 and 7 are the two angles, hidden in both the parts grid and the used parts grid.
    for (int col : {6, 7}) {
        EXPECT_FALSE(w.sgParts->column_visible(col)) << col;
        EXPECT_FALSE(w.pgUtilizedParts1D->column_visible(col)) << col;
    }
    EXPECT_TRUE(w.sgStock->column_visible(7));
    // The stock angles are never shown among the used bars.
    EXPECT_FALSE(w.pgUtilizedStock1D->column_visible(8));
    EXPECT_FALSE(w.pgUtilizedStock1D->column_visible(9));
    // A stored height of 50 is raised to 200, and a stored width of 20 to at least 200.
    EXPECT_EQ(w.pParts->height(), 200);
    EXPECT_GE(w.pBasicData->width(), 200);
}

// panel_resize_rule takes whether the container is hidden, its new and current size, the two
// panels, the splitter width, the minimum and the size wanted for the first panel. It returns
// whether the size is allowed and both panel sizes; a refused size keeps both panels as they are.
TEST(panel_resize_rule, the_first_panel_gives_way_then_the_second_and_below_the_minimum_nothing) {
    // Panels of 300 and 300 beside a splitter 4 wide whose minimum is 200: the container is 604.
    const struct {
        bool hidden;
        int new_size;
        bool allowed;
        int first;
        int second;
    } cases[] = {
        {false, 700, true, 300, 396},  // growing: the first panel is as wanted, the second takes the room
        {false, 604, true, 300, 300},
        {false, 550, true, 246, 300},  // the first panel gives way
        {false, 500, true, 300, 196},  // it would fall below 200: the second panel gives way
        {false, 405, true, 300, 101},
        {false, 404, false, 300, 300},
        {false, 100, false, 300, 300},
        {true, 100, true, 300, 300},  // a hidden container takes any size
    };
    // Traced: at 550 the first panel gets 550 - 4 - 300 = 246. At 500 it would fall to 196, under
    // 200, so it keeps 300 and the second gets 500 - 304 = 196. At 404 the second would be left
    // 100, which is refused.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.new_size);
        const t_panel_resize rule = panel_resize_rule(c.hidden, c.new_size, 604, 300, 300, 4, 200, 300);
        EXPECT_EQ(rule.allowed, c.allowed);
        EXPECT_EQ(rule.first, c.first);
        EXPECT_EQ(rule.second, c.second);
    }
    // A container larger than its panels may shrink down to them untouched.
    const t_panel_resize slack = panel_resize_rule(false, 620, 640, 300, 300, 4, 200, 300);
    EXPECT_TRUE(slack.allowed);
    EXPECT_EQ(slack.first, 300);

    // A first panel that gave way (220 of the 400 wanted for it) grows back before the second grows.
    const struct {
        int new_size;
        int wanted;
        int first;
        int second;
    } growing[] = {
        {600, 400, 296, 300},  // all the room goes back to the first panel
        {800, 400, 400, 396},  // as wanted again; the second takes the rest
        {800, 200, 220, 576},  // wanted smaller than it is: it keeps its size
    };
    // Current size 524 = 220 + 4 + 300. At 600, all 76 extra pixels go to the first panel, giving
    // 296. At 800 the first reaches the 400 wanted and the second gets 800 - 404 = 396; with 200
    // wanted, the first keeps 220 and the second gets 800 - 224 = 576.
    for (const auto& c : growing) {
        SCOPED_TRACE(c.new_size);
        const t_panel_resize rule = panel_resize_rule(false, c.new_size, 524, 220, 300, 4, 200, c.wanted);
        EXPECT_TRUE(rule.allowed);
        EXPECT_EQ(rule.first, c.first);
        EXPECT_EQ(rule.second, c.second);
    }
}

// With the data panel 500 wide, the 150 pixels taken from the window's width all come out of the
// data panel, and the results stay as wide as before.
TEST_F(main_window, narrowing_the_window_takes_the_room_from_the_data_panel_first) {
    settings.interface_layout.BasicDataWidth = 500;
    Tf_main_window& w = show();
    // showNormal lets the later resize act on a window that is not maximised.
    w.showNormal();
    w.resize(1040, 691);
    settle();
    const int results_before = w.pBasicResults->width();
    const int data_before = w.pBasicData->width();
    ASSERT_GT(data_before, 300);
    w.resize(w.width() - 150, w.height());
    settle();
    EXPECT_EQ(w.pBasicResults->width(), results_before);
    EXPECT_EQ(w.pBasicData->width(), data_before - 150);
}

// The tool buttons of the data panel and the results that a bar too narrow has put behind its "»".
QStringList tool_buttons_hidden(const Tf_main_window& w) {
    QStringList hidden;
    for (const QToolBar* bar : {w.parts_toolbar, w.tb_stock, w.tb_results_menu})
        for (QAction* button : bar->actions()) {
            const QWidget* shown = bar->widgetForAction(button);
            // An action that is visible but has no shown widget on its bar has been moved into the
            // bar's overflow menu.
            if (button->isVisible() && (!shown || !shown->isVisible())) hidden << button->text();
        }
    for (const QToolBar* bar : {w.parts_toolbar, w.tb_stock, w.tb_results_menu})
        if (const auto* more = bar->findChild<QToolButton*>("qt_toolbar_ext_button");
            more && more->isVisible())
            hidden << "»";
    return hidden;
}

// A window shrunk to its minimum and grown again shows its panels as before, and a start after it
// closed small shows every tool button; so does one whose settings kept a data panel too narrow.
TEST_F(main_window, a_window_shrunk_to_its_minimum_grows_back_and_starts_again_whole) {
    const QSize large(1920, 1080);  // a maximised window on a common screen
    auto resize_to = [](Tf_main_window& w, QSize size) {
        w.resize(size);
        settle();
    };
    // As the user drags the window's corner to the smallest size it takes, a little at a time.
    auto shrink_to_minimum = [](Tf_main_window& w) {
        // Shrinks by 60 by 40 pixels per step until the requested size reaches 1 by 1; the
        // window's minimum size stops the real size sooner.
        for (QSize size = w.size(); size.width() > 1 || size.height() > 1;) {
            size = QSize(std::max(size.width() - 60, 1), std::max(size.height() - 40, 1));
            w.resize(size);
            settle();
        }
    };
    Tf_main_window& w = show();
    w.showNormal();
    resize_to(w, large);
    const int data_width = w.pBasicData->width();
    const int parts_height = w.pParts->height();
    EXPECT_EQ(tool_buttons_hidden(w), QStringList{});

    shrink_to_minimum(w);
    // Asserting smaller panels shows that the shrinking reached them.
    ASSERT_LT(w.pBasicData->width(), data_width);
    ASSERT_LT(w.pParts->height(), parts_height);
    resize_to(w, large);
    // Growing back restores exactly the sizes the large window had.
    EXPECT_EQ(w.pBasicData->width(), data_width);
    EXPECT_EQ(w.pParts->height(), parts_height);
    EXPECT_EQ(tool_buttons_hidden(w), QStringList{});

    // Closed at its smallest, it stores the sizes the panels were given.
    shrink_to_minimum(w);
    w.parts_modified = false;  // closing asks nothing
    EXPECT_TRUE(w.close());
    // The settings get the sizes from the large window, not the shrunk ones.
    EXPECT_EQ(settings.interface_layout.BasicDataWidth, data_width);
    EXPECT_EQ(settings.interface_layout.PartsPanelHeight, parts_height);
    Tf_main_window& again = show();
    again.showNormal();
    resize_to(again, large);
    EXPECT_EQ(again.pBasicData->width(), data_width);
    EXPECT_EQ(tool_buttons_hidden(again), QStringList{});
    save_png(again, "main_window_grown_back_after_the_minimum");

    // Settings stored by a window that kept the narrow panel: the tool bars still show whole.
    settings.interface_layout.BasicDataWidth = 287;
    settings.interface_layout.PartsPanelHeight = 200;
    Tf_main_window& narrow = show();
    narrow.showNormal();
    resize_to(narrow, large);
    EXPECT_EQ(tool_buttons_hidden(narrow), QStringList{});
    narrow.parts_modified = false;
    EXPECT_TRUE(narrow.close());
    // The stored width of 287 comes back wider after a start and a close.
    EXPECT_GT(settings.interface_layout.BasicDataWidth, 287);
}

// A language chosen in a running window, before or after it is maximised, lays the panels out as a
// start in that language does: every tool button on its bar, none behind "»", the data panel as wide.
TEST_F(main_window, a_language_chosen_while_running_shows_every_tool_button_as_a_start_in_it) {
    // A start in German sets the reference: the data panel's width and no hidden buttons. A window
    // started in English must then match it after German is chosen, before or after maximising,
    // and show every button again in English.
    const QSize large(1920, 1080);  // a maximised window on a common screen
    auto maximise = [&](Tf_main_window& w) {
        w.resize(large);
        settle();
    };
    // Through Settings ▸ Language and the chooser, as the user does.
    auto choose_language = [&](Tf_main_window& w, const QString& name) {
        t_dialog_script script;
        script.answer_window("f_choose_lang_window", [&](QDialog& d) {
            auto& chooser = static_cast<Tf_choose_lang_window&>(d);
            // The radio button is found at the name's position in the chooser's list of items.
            QTest::mouseClick(chooser.rgLanguage->button(chooser.rgLanguage->items().indexOf(name)),
                              Qt::LeftButton);
            QTest::mouseClick(chooser.bb_ok, Qt::LeftButton);
        });
        click_menu(w.settings_mi, w.mi_Language);
        EXPECT_EQ(script.steps_left(), 0u);
        // The chooser stores the chosen name as the settings' language.
        EXPECT_EQ(QString(settings.interface_settings.language), name);
    };

    // Both the settings' language text and the active texts are set, as at a start in that
    // language.
    copy_fixed_text(settings.interface_settings.language, language_text_size, "Deutsch");
    set_language("Deutsch");
    Tf_main_window& started = show();
    started.showNormal();
    maximise(started);
    const int started_data_width = started.pBasicData->width();
    const QStringList started_hidden = tool_buttons_hidden(started);
    // Kept to confirm later that the switch reached German.
    const QString german_print = started.parts_print_tb->text();
    ASSERT_EQ(started_hidden, QStringList{});
    save_png(started, "main_window_started_in_German");

    for (const bool maximised_first : {false, true}) {
        const QString order = maximised_first ? "maximised" : "normal";
        SCOPED_TRACE(maximised_first ? "maximised, then German" : "German, then maximised");
        copy_fixed_text(settings.interface_settings.language, language_text_size, "English");
        set_language("English");
        Tf_main_window& w = show();
        w.showNormal();
        if (maximised_first) maximise(w);
        choose_language(w, "Deutsch");
        if (!maximised_first) maximise(w);
        EXPECT_EQ(w.parts_print_tb->text(), german_print) << "German by now";
        EXPECT_EQ(tool_buttons_hidden(w), started_hidden);
        EXPECT_EQ(w.pBasicData->width(), started_data_width);
        save_png(w, "main_window_German_chosen_" + order);

        choose_language(w, "English");
        EXPECT_EQ(tool_buttons_hidden(w), QStringList{});
        save_png(w, "main_window_English_chosen_" + order);
    }
}

// A width of 0 makes the image column hidden and leaves its menu item unchecked. Showing it
// through the menu gives it 70 pixels, while a column hidden with a stored width comes back at
// that width.
TEST_F(main_window, the_results_column_menu_shows_and_hides_columns_by_their_flags) {
    t_columns_results_1d& results = settings.interface_layout.columns.results_1d;
    results.image.width = 0;
    results.waste.visible = false;
    results.price.visible = true;
    Tf_main_window& w = show();
    EXPECT_FALSE(w.mi_show_image_column_results_1d->isChecked());
    EXPECT_FALSE(w.mi_show_waste_column_results_1d->isChecked());
    EXPECT_TRUE(w.mi_show_price_column_results_1d->isChecked());
    EXPECT_TRUE(w.mi_show_material_column_results_1d->isChecked());
    EXPECT_FALSE(w.g_results_1d->column_visible(results.image.index));

    QTest::mouseClick(w.results_columns_1d_b, Qt::LeftButton);
    settle();
    ASSERT_TRUE(w.results_1d_columns_pm->isVisible());
    // Clicks the item at its place inside the open popup, as the user would.
    QTest::mouseClick(w.results_1d_columns_pm, Qt::LeftButton, {},
                      w.results_1d_columns_pm->actionGeometry(w.mi_show_image_column_results_1d).center());
    settle();
    EXPECT_TRUE(w.mi_show_image_column_results_1d->isChecked());
    EXPECT_TRUE(results.image.visible);
    EXPECT_TRUE(w.g_results_1d->column_visible(results.image.index));
    // The stored width was 0, so the column comes back 70 wide.
    EXPECT_EQ(w.g_results_1d->column_width(results.image.index), 70);

    // A stored width of 55 survives hiding and showing, and the column comes back 55 wide.
    results.width.width = 55;
    w.mi_show_width_column_results_1d->trigger();
    EXPECT_FALSE(results.width.visible);
    EXPECT_FALSE(w.g_results_1d->column_visible(results.width.index));
    w.mi_show_width_column_results_1d->trigger();
    EXPECT_TRUE(w.g_results_1d->column_visible(results.width.index));
    EXPECT_EQ(w.g_results_1d->column_width(results.width.index), 55);
}

// State 1 shows Accept enabled, state 2 shows Undo Accept enabled, and state 0 shows Accept
// disabled; each tooltip begins with its hint.
TEST_F(main_window, the_accept_button_follows_the_accept_state) {
    Tf_main_window& w = show();
    const struct {
        int32_t state;
        int image;
        bool enabled;
        const char* caption;
        const char* hint;
    } cases[] = {
        {1, image_accept, true, "Accept", "Accept the solution."},
        {2, image_undo_accept, true, "Undo Accept", "Undo Accept"},
        {0, image_accept, false, "Accept", "Accept the solution."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.state);
        w.accept_state = c.state;
        w.update_accept_undo_button();
        EXPECT_TRUE(same_image(w.results_accept_undo_tb->icon(), images.ilMainToolbarEnabled, c.image));
        EXPECT_EQ(w.results_accept_undo_tb->isEnabled(), c.enabled);
        EXPECT_EQ(w.results_accept_undo_tb->text(), c.caption);
        EXPECT_TRUE(w.results_accept_undo_tb->toolTip().startsWith(c.hint));
    }
    // A state the button does not know leaves it as it is.
    w.accept_state = 2;
    w.update_accept_undo_button();
    w.accept_state = 5;
    w.update_accept_undo_button();
    EXPECT_EQ(w.results_accept_undo_tb->text(), "Undo Accept");
    EXPECT_TRUE(w.results_accept_undo_tb->isEnabled());
}

// Fills the runs menu with two checkable runs and gives the results grids rows, a progress count
// and an accept state; invalidate_results forgets all of them.
TEST_F(main_window, invalidating_the_results_forgets_runs_results_and_progress) {
    Tf_main_window& w = show();
    for (const char* run : {"1", "2"}) {
        QAction* item = w.mi_runs->addAction(run);
        item->setCheckable(true);
        w.mi_runs_group->addAction(item);
    }
    for (t_grid* grid : {w.g_results_1d, w.pgUtilizedParts1D, w.pgMaterialStatistics1D})
        grid->set_row_count(4);
    w.progress_counter = 17;
    w.accept_state = 1;
    w.update_accept_undo_button();

    w.invalidate_results();
    EXPECT_TRUE(w.mi_runs->actions().isEmpty());
    EXPECT_TRUE(w.mi_runs_group->actions().isEmpty());
    // -1 is the progress count after invalidating.
    EXPECT_EQ(w.progress_counter, -1);
    EXPECT_EQ(w.accept_state, 0);
    EXPECT_FALSE(w.results_accept_undo_tb->isEnabled());
    for (t_grid* grid : {w.g_results_1d, w.pgUtilizedParts1D, w.pgMaterialStatistics1D})
        EXPECT_EQ(data_rows(*grid), 0);

    // Clearing before a run keeps the runs and the progress.
    w.mi_runs_group->addAction(w.mi_runs->addAction("1"));
    w.progress_counter = 4;
    // clear_results empties the results grids but keeps the runs and the progress count.
    w.clear_results();
    EXPECT_EQ(w.mi_runs->actions().size(), 1);
    EXPECT_EQ(w.progress_counter, 4);
}

// With no maker's site set, Online help shows nothing. With one set, it opens an https address
// built from the site and the help path.
TEST_F(main_window, online_help_opens_the_makers_page_when_there_is_a_site) {
    Tf_main_window& w = show();
    {
        t_dialog_script script;
        click_menu(w.Ajutor1, w.miOnlineHelp);
        EXPECT_TRUE(script.shown().empty());
    }
    settings.maker_web_site = "example.invalid";
    t_dialog_script script;
    click_menu(w.Ajutor1, w.miOnlineHelp);
    ASSERT_EQ(script.shown().size(), 1u);
    EXPECT_EQ(script.shown()[0].kind, t_dialog_kind::url);
    EXPECT_EQ(script.shown()[0].text, "https://example.invalid/help/sarnel1d/en/");
}

// About is answered with OK. Updates is an item on the menu bar itself, so it is clicked at its
// place on the bar.
TEST_F(main_window, about_and_updates_open_their_windows) {
    Tf_main_window& w = show();
    {
        t_dialog_script script;
        script.answer_window("f_about_window", mr_ok);
        click_menu(w.Ajutor1, w.About1);
        EXPECT_EQ(script.steps_left(), 0u);
    }
    // Without a maker's site the check cannot connect anywhere, and says so.
    t_dialog_script script;
    script.answer_message(mr_ok, "Cannot connect");
    QMenuBar* bar = w.menuBar();
    QTest::mouseClick(bar, Qt::LeftButton, {}, bar->actionGeometry(w.mi_updates).center());
    settle();
    EXPECT_EQ(script.steps_left(), 0u);
}

// Each of these buttons opens its menu with the menu's top left corner at the button's top left
// corner on screen.
TEST_F(main_window, the_more_and_tools_buttons_open_their_menus_at_the_button) {
    // On its own page the data panel is wide enough for every button of its tool bars.
    settings.interface_layout.two_panels = true;
    Tf_main_window& w = show();
    const struct {
        QToolBar* bar;
        QAction* button;
        QMenu* menu;
    } cases[] = {
        {w.parts_toolbar, w.parts_additional_commands_b, w.parts_additional_commands_pm},
        {w.tb_stock, w.stock_additional_commands_b, w.stock_additional_commands_pm},
        {w.tb_stock, w.stock_tools_tb, w.pm_stock_tools},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.button->text().toStdString());
        click_tool_button(c.bar, c.button);
        ASSERT_TRUE(c.menu->isVisible());
        // mapToGlobal of (0, 0) gives the button's top left corner in screen coordinates.
        EXPECT_EQ(c.menu->pos(), c.bar->widgetForAction(c.button)->mapToGlobal(QPoint(0, 0)));
        // Hidden so that the next case opens its menu from a closed state.
        c.menu->hide();
    }
}
