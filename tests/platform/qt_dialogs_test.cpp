#include "platform/dialog_seam.h"
#include "platform/file_dialogs.h"
#include "platform/message_dialogs.h"
#include "platform/modal_window.h"
#include "platform/print_dialog.h"
#include "tests/support/qt_printers.h"

#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QFile>
#include <QFileInfo>
#include <QFileDialog>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>
#include <QMessageBox>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <functional>
#include <memory>

#include <gtest/gtest.h>

namespace {

// The real dialogs, worked by a timer that plays the user once the dialog is up.
class qt_dialogs : public ::testing::Test {
protected:
    void SetUp() override { previous = install_dialog_handler(nullptr); }
    void TearDown() override { install_dialog_handler(previous); }

    template <class T>
    void when_shown(std::function<void(T&)> user) {
        timers = std::make_unique<QObject>();
        QTimer::singleShot(0, timers.get(), [user] {
            T* dialog = qobject_cast<T*>(QApplication::activeModalWidget());
            ASSERT_NE(dialog, nullptr) << "no modal dialog of the expected kind is up";
            user(*dialog);
        });
        // Should the user above miss the dialog, the test fails instead of waiting for ever.
        QTimer::singleShot(10000, timers.get(), [] {
            if (QWidget* stuck = QApplication::activeModalWidget()) {
                ADD_FAILURE() << "a dialog was left open";
                if (auto* dialog = qobject_cast<QDialog*>(stuck))
                    dialog->done(QDialog::Rejected);
                else
                    stuck->close();
            }
        });
    }

    t_dialog_handler* previous = nullptr;
    // The context of the timers of the last dialog, which end with the next dialog or the test:
    // a watchdog still pending would fire at a later dialog, in this test or the next one of
    // the suite (they share one process), and close it.
    std::unique_ptr<QObject> timers;
};

TEST_F(qt_dialogs, message_buttons_map_to_results) {
    struct {
        QMessageBox::StandardButton pressed;
        t_modal_result expected;
    } cases[] = {{QMessageBox::Yes, mr_yes}, {QMessageBox::No, mr_no}, {QMessageBox::Cancel, mr_cancel}};
    for (const auto& c : cases) {
        when_shown<QMessageBox>([&](QMessageBox& box) {
            EXPECT_EQ(box.text(), "The parts have been changed!");
            EXPECT_EQ(box.windowTitle(), "Info");
            EXPECT_EQ(box.icon(), QMessageBox::Question);
            box.button(c.pressed)->click();
        });
        EXPECT_EQ(message_box("The parts have been changed!", "Info", 35), c.expected);
    }
    // Escape on a Yes/No/Cancel question is Cancel.
    when_shown<QMessageBox>([](QMessageBox& box) { box.reject(); });
    EXPECT_EQ(message_box("Save?", "Info", 35), mr_cancel);
}

TEST_F(qt_dialogs, save_dialog_reports_name_and_filter) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    t_file_dialog save;
    save.kind = t_file_dialog_kind::save;
    save.filter = "Excel (*.xls, *.xlsx)|*.xls; *.xlsx|CSV (*.csv)|*.csv";
    save.filter_index = 2;
    save.default_ext = "xlsx";
    save.initial_dir = dir.path();

    when_shown<QFileDialog>([&](QFileDialog& box) {
        EXPECT_EQ(box.nameFilters(), QStringList({"Excel (*.xls *.xlsx)", "CSV (*.csv)"}));
        EXPECT_EQ(box.selectedNameFilter(), "CSV (*.csv)") << "starts on the filter index given";
        EXPECT_EQ(box.windowTitle(), "Save As");
        box.selectFile("stock");
        static_cast<QDialog&>(box).accept();  // the Save button
    });
    ASSERT_TRUE(save.execute());
    EXPECT_EQ(save.file_name, dir.filePath("stock.csv"));
    EXPECT_EQ(save.filter_index, 2);

    when_shown<QFileDialog>([&](QFileDialog& box) {
        box.selectNameFilter("Excel (*.xls *.xlsx)");
        box.selectFile("stock.xls");
        static_cast<QDialog&>(box).accept();  // the Save button
    });
    ASSERT_TRUE(save.execute());
    EXPECT_EQ(save.file_name, dir.filePath("stock.xls"));
    EXPECT_EQ(save.filter_index, 1);

    when_shown<QFileDialog>([](QFileDialog& box) { box.reject(); });
    EXPECT_FALSE(save.execute());
    EXPECT_EQ(save.file_name, dir.filePath("stock.xls"));
}

// The picture-preview flag puts a box beside the list that shows the highlighted picture file.
TEST_F(qt_dialogs, an_open_dialog_with_a_preview_shows_the_highlighted_picture) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    QImage red(300, 150, QImage::Format_RGB32);
    red.fill(Qt::red);
    ASSERT_TRUE(red.save(dir.filePath("red.png")));
    QFile text_file(dir.filePath("notes.png"));
    ASSERT_TRUE(text_file.open(QIODevice::WriteOnly));
    text_file.write("not a picture");
    text_file.close();

    t_file_dialog open;
    open.filter = "*.jpg;*.jpeg;*.bmp;*.png|*.jpg;*.jpeg;*.bmp;*.png";
    open.initial_dir = dir.path();
    open.picture_preview = true;
    when_shown<QFileDialog>([&](QFileDialog& box) {
        auto* preview = box.findChild<QLabel*>("picture_preview");
        ASSERT_NE(preview, nullptr);
        EXPECT_TRUE(preview->isVisible());
        // The user highlights a file in the list, which fills from the folder in the background.
        auto highlight = [&box](const QString& name) {
            auto* list = box.findChild<QListView*>("listView");
            if (!list) return false;
            const QAbstractItemModel* model = list->model();
            for (int r = 0; r < model->rowCount(list->rootIndex()); ++r) {
                const QModelIndex item = model->index(r, 0, list->rootIndex());
                if (item.data().toString() != name) continue;
                list->setCurrentIndex(item);
                return true;
            }
            return false;
        };
        EXPECT_TRUE(QTest::qWaitFor([&] { return highlight("red.png"); }));
        EXPECT_FALSE(preview->pixmap().isNull());
        const QImage shown = preview->pixmap().toImage();
        EXPECT_EQ(shown.width(), preview->contentsRect().width()) << "fitted, proportions kept";
        EXPECT_EQ(shown.height(), shown.width() / 2);
        EXPECT_EQ(QColor(shown.pixel(shown.width() / 2, shown.height() / 2)), QColor(Qt::red));
        // A file that is no picture empties the box.
        ASSERT_TRUE(highlight("notes.png"));
        EXPECT_TRUE(preview->pixmap().isNull());
        // The user types the name and opens the file.
        box.findChild<QLineEdit*>("fileNameEdit")->setText("red.png");
        static_cast<QDialog&>(box).accept();
    });
    ASSERT_TRUE(open.execute());
    EXPECT_EQ(open.file_name, dir.filePath("red.png"));

    // Without the flag there is no box.
    open.picture_preview = false;
    when_shown<QFileDialog>([](QFileDialog& box) {
        EXPECT_EQ(box.findChild<QLabel*>("picture_preview"), nullptr);
        box.reject();
    });
    EXPECT_FALSE(open.execute());
}

TEST_F(qt_dialogs, a_modal_window_closed_by_escape_or_its_close_button_is_cancelled) {
    QDialog window;
    QPushButton ok("OK", &window);
    QObject::connect(&ok, &QPushButton::clicked, &window, [&] { window.done(mr_ok); });
    const struct {
        const char* how;
        std::function<void()> user;
        t_modal_result expected;
    } cases[] = {
        {"Escape", [&] { QTest::keyClick(&window, Qt::Key_Escape); }, mr_cancel},
        {"close button", [&] { window.close(); }, mr_cancel},
        {"OK", [&] { ok.click(); }, mr_ok},
    };
    for (const auto& c : cases) {
        QTimer::singleShot(0, [&] {
            EXPECT_EQ(QApplication::activeModalWidget(), &window) << c.how;
            c.user();
        });
        EXPECT_EQ(show_modal(window), c.expected) << c.how;
        EXPECT_FALSE(window.isVisible()) << c.how;
    }
}

TEST_F(qt_dialogs, a_modal_window_returns_its_own_code) {
    QDialog window;
    QPushButton restore(&window);
    QObject::connect(&restore, &QPushButton::clicked, &window, [&] { window.done(100); });
    QTimer::singleShot(0, [&] { restore.click(); });
    EXPECT_EQ(show_modal(window), 100);
}

}  // namespace

TEST_F(qt_dialogs, every_print_dialog_prints_to_a_pdf_file_also_without_a_printer) {
    // The labels, the lists and the tabular view ask for nothing beyond the dialog as it comes;
    // on a machine without a printer it must still offer the PDF file the user prints to.
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString pdf = dir.filePath("labels.pdf");
    const t_print_dialog plain;
    when_shown<QPrintDialog>([&](QPrintDialog& box) {
        EXPECT_TRUE(box.testOption(QAbstractPrintDialog::PrintToFile));
        // The user picks the PDF entry (the only one without a printer) and names the file.
        auto* printers = box.findChild<QComboBox*>("printers");
        auto* file = box.findChild<QLineEdit*>("filename");
        ASSERT_TRUE(printers && file);
        const int pdf_entry = printers->findText("Print to File (PDF)");
        ASSERT_GE(pdf_entry, 0) << "no PDF file among the printers";
        printers->setCurrentIndex(pdf_entry);
        file->setText(pdf);
        box.accept();
    });
    const std::unique_ptr<QPrinter> printer = plain.execute();
    ASSERT_NE(printer, nullptr);
    EXPECT_EQ(printer->outputFormat(), QPrinter::PdfFormat);
    EXPECT_EQ(printer->outputFileName(), pdf);
    QPainter painter;
    ASSERT_TRUE(painter.begin(printer.get()));
    painter.drawText(100, 100, "label");
    painter.end();
    EXPECT_GT(QFileInfo(pdf).size(), 0);
}
