// The results tool bar's label command, run from the main window on the example job's patterns:
// one label per piece cut, the sheet chosen in the settings window kept in the settings, the
// company and the date on every label.

#include <QDate>
#include <QFile>
#include <QLocale>
#include <QProcess>
#include <QPushButton>
#include <QSpinBox>
#include <QTest>

#include "platform/dialog_script.h"
#include "results/adhesive_labels_parts_settings_window.h"
#include "results/adhesive_labels_print_1d.h"
#include "tests/app/main_window_fixture.h"
#include "tests/support/png_output.h"
#include "tests/support/run_program.h"

namespace {

class label_command : public main_window_fixture {
protected:
    void SetUp() override {
        main_window_fixture::SetUp();
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
        set_label_date_for_tests(QDate(2009, 10, 23));
        settings.interface_settings.my_company.name = my_w_string("Velmora Joinery");
        ASSERT_EQ(engine.run(nullptr, 0, 0).code, 0);
        ASSERT_GT(engine.placed_pieces_1d, 12);
    }
    void TearDown() override {
        set_label_date_for_tests(QDate());
        QLocale::setDefault(QLocale::system());
        main_window_fixture::TearDown();
    }
    // The button's enabling follows the results (another command's rule); here it is clicked.
    void click_labels(Tf_main_window& w) {
        w.results_adhesive_labels_print_tb->setEnabled(true);
        click_tool_button(w.tb_results_menu, w.results_adhesive_labels_print_tb);
    }
};

}  // namespace

TEST_F(label_command, prints_a_label_for_every_piece_cut_on_the_sheet_chosen) {
    Tf_main_window& w = show();
    const int pieces = engine.placed_pieces_1d;
    const QString pdf = path("labels.pdf");
    t_dialog_script script;
    script.answer_window("f_adhesive_labels_parts_settings_window", [&](QDialog& dialog) {
        auto& window = static_cast<Tf_adhesive_labels_parts_settings_window&>(dialog);
        EXPECT_EQ(window.parentWidget(), &w);
        EXPECT_LE((window.frameGeometry().center() - w.frameGeometry().center()).manhattanLength(), 2);
        EXPECT_EQ(window.lNr1D->text(), QString::number(pieces));
        // Four rows of three: 12 labels a page.
        window.udRows->selectAll();
        QTest::keyClicks(window.udRows, "4");
        QTest::mouseClick(window.btnPrint, Qt::LeftButton);
    });
    script.answer_print_to_pdf(pdf);
    click_labels(w);
    EXPECT_EQ(script.steps_left(), 0u);

    const t_adhesive_labels_settings& kept = settings.interface_settings.demand_labels;
    EXPECT_EQ(kept.num_rows, 4);
    EXPECT_TRUE(kept.print_linear_items);
    EXPECT_FALSE(kept.print_rectangular_items);
    EXPECT_EQ(kept.number_of_pieces, pieces);

    EXPECT_EQ(pdf_info(pdf, "Title"), "Adhesive labels");
    EXPECT_EQ(pdf_info(pdf, "Pages"), QString::number((pieces + 11) / 12));
    const QString text = pdf_text(pdf);
    EXPECT_EQ(text.count("Velmora Joinery"), pieces) << text.toStdString();
    EXPECT_EQ(text.count("10/23/09"), pieces) << text.toStdString();
    QProcess::execute("pdftoppm", {"-png", "-r", "60", "-singlefile", pdf, png_folder() + "/result_labels_page_1"});
    EXPECT_TRUE(QFile::exists(png_folder() + "/result_labels_page_1.png"));
}

TEST_F(label_command, cancel_at_either_step_prints_nothing) {
    Tf_main_window& w = show();
    const t_adhesive_labels_settings before = settings.interface_settings.demand_labels;
    {  // Escape in the settings window: nothing of it reaches the settings, no print dialog.
        t_dialog_script script;
        script.answer_window("f_adhesive_labels_parts_settings_window", [&](QDialog& dialog) {
            auto& window = static_cast<Tf_adhesive_labels_parts_settings_window&>(dialog);
            window.udColumns->setValue(1);
            QTest::keyClick(&window, Qt::Key_Escape);
        });
        click_labels(w);
        EXPECT_EQ(script.steps_left(), 0u);
        EXPECT_EQ(script.shown().size(), 1u);
        EXPECT_EQ(settings.interface_settings.demand_labels.num_cols, before.num_cols);
    }
    {  // Print, then Cancel in the print dialog: the window's values are the settings' now.
        t_dialog_script script;
        script.answer_window("f_adhesive_labels_parts_settings_window", [&](QDialog& dialog) {
            auto& window = static_cast<Tf_adhesive_labels_parts_settings_window&>(dialog);
            window.udColumns->setValue(1);
            QTest::mouseClick(window.btnPrint, Qt::LeftButton);
        });
        script.cancel_print();
        click_labels(w);
        EXPECT_EQ(script.steps_left(), 0u);
        EXPECT_EQ(settings.interface_settings.demand_labels.num_cols, 1);
    }
    EXPECT_TRUE(files_in(path("")).isEmpty());
}
