// The main window's saves and printout of its results page: the grids it hands over, the tab
// captions as they read in the current language, and the records it keeps.

#include <QCheckBox>
#include <QDialog>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QTabWidget>

#include "platform/dialog_script.h"
#include "platform/text_bridge.h"
#include "settings/print_options.h"
#include "tests/app/main_window_fixture.h"
#include "tests/support/user_format.h"
#include "texts/text_slots.h"

namespace {

class results_files_commands : public main_window_fixture {
protected:
    // A file that cannot be opened yields a marker text instead of empty data, so the startsWith
    // and contains checks fail with something readable.
    QByteArray bytes_of(const QString& name) const {
        QFile f(path(name));
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
    }
    // Only standard output is returned; a program that does not start yields empty text, which the
    // callers' checks then fail on.
    static QString run_program(const QString& program, const QStringList& arguments) {
        QProcess p;
        p.start(program, arguments);
        p.waitForFinished(30000);
        return QString::fromUtf8(p.readAllStandardOutput());
    }
    // The user leaves exactly these boxes ticked and presses OK.
    static t_dialog_script::t_window_action tick(const QStringList& on) {
        // Every checkbox in the window is set, not only the named ones, so a box left ticked by an
        // earlier saved choice is cleared; done(mr_ok) closes the window as OK would.
        return [on](QDialog& window) {
            for (QCheckBox* box : window.findChildren<QCheckBox*>())
                box->setChecked(on.contains(box->objectName()));
            window.done(mr_ok);
        };
    }
    // One data row in the utilized parts page, as a run leaves it.
    static void fill_parts_page(Tf_main_window& w) {
        // The grid gets its header rows plus one data row; each cell holds "v" and its column
        // number, so column 0 reads v0 and column 1 v1, the texts the CSV and PDF checks look for.
        t_grid& grid = *w.pgUtilizedParts1D;
        grid.set_row_count(grid.fixed_rows() + 1);
        for (int c = 0; c < grid.column_count(); ++c)
            grid.set_cell_text(c, grid.fixed_rows(), QString("v%1").arg(c));
    }
};

TEST_F(results_files_commands, statistics_save_under_the_tab_captions_of_the_current_language) {
    Tf_main_window& w = show();
    fill_parts_page(w);
    // Read before the language loop only to make sure the tab exists and has a caption.
    const QString caption = w.pcStatistics1D->tabText(w.pcStatistics1D->indexOf(w.tsUtilizedParts1D));
    ASSERT_FALSE(caption.isEmpty());

    for (const char* language : {"English", "German"}) {
        SCOPED_TRACE(language);
        // The language is switched and the window's texts applied again before each save, so the
        // captions written must follow the switch, not the texts at show time.
        set_language(language);
        w.apply_main_window_texts();
        const QString name = QString("stats_%1.csv").arg(language);
        t_dialog_script script;
        // The file dialog comes first and the options window second, the order in which
        // save_statistics_file opens them.
        script.answer_file(path(name), 2)
            .answer_window("fPrintStatisticsOptions1D", tick({"cbUtilizedParts1D", "cbMiscel1D"}));
        w.save_statistics_file();
        ASSERT_EQ(script.steps_left(), 0u);
        EXPECT_TRUE(script.shown()[0].file.file_name.startsWith(utf8_to_qstring(txt_statistics) + "_SN1D_"));

        const QByteArray bytes = bytes_of(name);
        // The file must begin with these three bytes, before any text.
        EXPECT_TRUE(bytes.startsWith("\xEF\xBB\xBF"));
        const QString csv = QString::fromUtf8(bytes);
        const QString parts_caption = utf8_to_qstring(txt_utilized_parts);
        const QString misc_caption = w.pcStatistics1D->tabText(w.pcStatistics1D->indexOf(w.tsMiscel1D));
        // Expected rows are built with list_separator and in_user_csv, so they match the user's
        // separator rather than a fixed one.
        const QString separator = list_separator();
        EXPECT_TRUE(csv.startsWith(parts_caption + separator)) << csv.toStdString();
        EXPECT_TRUE(csv.contains(in_user_csv("\r\nv0|v1|"))) << csv.toStdString();
        EXPECT_TRUE(csv.contains("\r\n" + misc_caption + separator)) << csv.toStdString();
        // Only two pages were ticked, so the caption of an unticked page must be absent.
        EXPECT_FALSE(csv.contains(utf8_to_qstring(txt_utilized_bars))) << "a page not chosen";
    }

    // The choice is the settings' record, kept for the next time.
    const t_print_statistics_options& kept = settings.interface_settings.print_statistics_options_1d;
    // The two ticked boxes come back as utilized_parts and finals; every unticked page stays
    // false.
    EXPECT_TRUE(kept.utilized_parts && kept.finals);
    EXPECT_FALSE(kept.utilized_stock || kept.garbage_waste || kept.reused_waste || kept.materials);
    {
        t_dialog_script script;
        // The window opens with the kept choice ticked; mr_cancel makes build_statistics_grid
        // build nothing and return nullptr.
        script.answer_window("fPrintStatisticsOptions1D", [](QDialog& window) {
            EXPECT_TRUE(window.findChild<QCheckBox*>("cbUtilizedParts1D")->isChecked());
            EXPECT_FALSE(window.findChild<QCheckBox*>("cbGarbageWaste1D")->isChecked());
            window.done(mr_cancel);
        });
        EXPECT_EQ(w.build_statistics_grid(), nullptr);
    }
    {
        t_dialog_script script;
        script.answer_window("fPrintStatisticsOptions1D", tick({"cbMiscel1D"}));
        // With only the miscellaneous page ticked, the table is built hidden and opens with that
        // page's caption in its first cell.
        const std::unique_ptr<t_grid> table = w.build_statistics_grid();
        ASSERT_NE(table, nullptr);
        EXPECT_TRUE(table->isHidden());
        EXPECT_EQ(table->cell_text(0, 0), w.pcStatistics1D->tabText(w.pcStatistics1D->indexOf(w.tsMiscel1D)));
    }
}

TEST_F(results_files_commands, results_grid_and_patterns_save_what_the_window_shows) {
    // One hand-made pattern: a 6000 bar used 3 times, holding a single 1250.5 piece whose end x
    // values equal its length; it is added before show so the window displays it.
    auto* pattern = new t_solution_fractional_1d;
    pattern->length.assign_double(6000);
    pattern->quantity = 3;
    t_piece_fractional_1d& piece = pattern->pieces.emplace_back();
    piece.length.assign_double(1250.5);
    piece.end_bottom_x.assign_double(1250.5);
    piece.end_top_x.assign_double(1250.5);
    engine.results_1d.add_bar(pattern);
    Tf_main_window& w = show();

    {
        t_dialog_script script;
        script.answer_file(path("patterns.csv"), 2);
        w.save_cutting_patterns_file();
        // The dialog proposes xlsx even though it is answered with a .csv path; the bytes checked
        // below show what is written there.
        EXPECT_EQ(script.shown()[0].file.default_ext, "xlsx");
    }
    const QByteArray patterns = bytes_of("patterns.csv");
    // The first row after the leading bytes heads the pattern: "Bar", its number 1, "Quantity" and
    // its 3, joined by ';'.
    EXPECT_TRUE(
        patterns.startsWith("\xEF\xBB\xBF"
                            "Bar;1;Quantity;3\r\n"))
        << patterns.toStdString();
    EXPECT_TRUE(patterns.contains(in_user_csv("\r\n1250.5|").toUtf8())) << "the pieces in the columns of the piece table";

    {
        t_dialog_script script;
        script.answer_file(path("grid.csv"), 2);
        w.save_results_grid_file();
        // The folder offered is that of the previous save, patterns.csv; cleanPath drops the
        // trailing separator of path("").
        EXPECT_EQ(script.shown()[0].file.initial_dir, QDir::cleanPath(path("")))
            << "the folder of the last file";
    }
    const QString grid = QString::fromUtf8(bytes_of("grid.csv"));
    // The grid file starts with the grid's top-left cell followed by the list separator.
    EXPECT_TRUE(grid.startsWith(w.g_results_1d->cell_text(0, 0) + list_separator())) << grid.toStdString();
}

TEST_F(results_files_commands, statistics_print_under_the_title_the_print_command_set) {
    Tf_main_window& w = show();
    fill_parts_page(w);
    // The title is set directly; pdfinfo reads it back from the PDF's metadata.
    w.print_title = "Sarnel 1D - statistics";
    t_dialog_script script;
    script.answer_window("fPrintStatisticsOptions1D", tick({"cbUtilizedParts1D", "cbMiscel1D"}))
        .answer_print_to_pdf(path("stats.pdf"));
    w.print_statistics_pages();
    ASSERT_EQ(script.steps_left(), 0u);
    // The statistics printout offers no page numbers in its print dialog.
    EXPECT_FALSE(w.PrintDialog1.offer_page_numbers);
    EXPECT_TRUE(run_program("pdfinfo", {path("stats.pdf")})
                    .contains(QRegularExpression("Title: +Sarnel 1D - statistics")));
    const QString text = run_program("pdftotext", {"-layout", path("stats.pdf"), "-"});
    // In the text of the PDF the parts caption comes before its v0 row, and that row before the
    // other statistics caption.
    EXPECT_LT(text.indexOf(utf8_to_qstring(txt_utilized_parts)), text.indexOf("v0"));
    EXPECT_LT(text.indexOf("v0"), text.indexOf(utf8_to_qstring(txt_other_statistics_2)));
}

}  // namespace
