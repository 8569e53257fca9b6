/*
 * Tests the print job by printing to PDF files in a temporary folder and reading them back with
 * poppler's pdftotext and pdfinfo. The first test takes its printer from the print dialog, which
 * the dialog script answers with a PDF file name. It then draws two pages and checks each page's
 * text, the document title and the page count. The other tests check sizes in printer dots, and
 * that a job dropped without end() still writes what it drew.
 */
#include "platform/print_job.h"
#include "platform/dialog_script.h"
#include "platform/print_dialog.h"
#include "tests/support/qt_printers.h"

#include <QPrinter>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// Runs a poppler tool on a PDF and returns what it printed.
QString poppler(const QString& tool, const QStringList& arguments) {
    QProcess p;
    p.start(tool, arguments);
    // A tool that fails or runs past 20 seconds yields a marker instead of output, so the
    // contains() checks below fail and show it.
    if (!p.waitForFinished(20000) || p.exitCode() != 0) return QStringLiteral("<%1 failed>").arg(tool);
    return QString::fromUtf8(p.readAllStandardOutput());
}

class print_job_fixture : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(dir.isValid()); }
    // "-layout" keeps the placement of the text, and "-" sends it to standard output.
    QString pdf_text(const QString& pdf) { return poppler("pdftotext", {"-layout", pdf, "-"}); }
    QTemporaryDir dir;
};

TEST_F(print_job_fixture, a_job_from_the_print_dialog_yields_a_pdf_that_reads_back) {
    const QString pdf = dir.filePath("labels.pdf");
    t_dialog_script script;
    script.answer_print_to_pdf(pdf);
    t_print_dialog dialog;
    std::unique_ptr<QPrinter> printer = dialog.execute();
    ASSERT_TRUE(printer);

    t_print_job job(*printer);
    job.set_font("DejaVu Sans", 12, false, false);
    // The line height is measured before begin() and used as the y of the second line, so the two
    // lines do not overlap.
    const int32_t line = job.text_height("A");
    ASSERT_TRUE(job.begin("Adhesive labels-PIECES"));
    EXPECT_TRUE(job.printing());
    job.text_out(0, 0, "Velmora Workshop");
    job.text_out(0, line, QString::fromUtf8("1200 3/8 – Rohr Ä"));
    // Right-aligned at the page's right edge, as label texts are.
    job.text_out(job.page_width() - job.text_width("2024-03-05"), 0, "2024-03-05");
    ASSERT_TRUE(job.new_page());
    job.text_out(0, 0, "Second sheet");
    ASSERT_TRUE(job.end());
    EXPECT_FALSE(job.printing());

    QString text = pdf_text(pdf);
    // pdftotext ends each page with a form feed, so two pages give at least two pieces.
    QStringList pages = text.split(QChar(u'\f'));
    ASSERT_GE(pages.size(), 2) << text.toStdString();
    EXPECT_TRUE(pages[0].contains("Velmora Workshop")) << text.toStdString();
    EXPECT_TRUE(pages[0].contains(QString::fromUtf8("1200 3/8 – Rohr Ä"))) << text.toStdString();
    EXPECT_TRUE(pages[0].contains("2024-03-05")) << text.toStdString();
    EXPECT_TRUE(pages[1].contains("Second sheet")) << text.toStdString();

    QString info = poppler("pdfinfo", {pdf});
    // The name given to begin() is expected as the PDF's Title.
    EXPECT_TRUE(info.contains(QRegularExpression("Title:\\s+Adhesive labels-PIECES"))) << info.toStdString();
    EXPECT_TRUE(info.contains(QRegularExpression("Pages:\\s+2"))) << info.toStdString();
}

TEST_F(print_job_fixture, measures_in_printer_dots) {
    std::unique_ptr<QPrinter> printer = make_pdf_printer(dir.filePath("m.pdf"));
    printer->setPageSize(QPageSize(QPageSize::A4));
    t_print_job job(*printer);
    ASSERT_GE(job.dots_per_inch(), 300);
    // A4 is 8.27 inches wide; the printable area is a little less.
    EXPECT_LE(job.page_width(), 8.27 * job.dots_per_inch());
    EXPECT_GE(job.page_width(), 7.5 * job.dots_per_inch());
    EXPECT_GT(job.page_height(), job.page_width());

    // A 12-point line is a sixth of an inch and a bit, whatever the printer's resolution.
    job.set_font("DejaVu Sans", 12, false, false);
    // 12 points is 12/72 = 1/6 inch; at 300 dpi that is 50 dots, and the check allows 25 either
    // way.
    EXPECT_NEAR(job.text_height("A"), job.dots_per_inch() / 6.0, job.dots_per_inch() / 12.0);
    const int32_t plain = job.text_width("Sarnel");
    job.set_font("DejaVu Sans", 24, true, false);
    EXPECT_GT(job.text_width("Sarnel"), plain * 3 / 2);
}

TEST_F(print_job_fixture, a_job_abandoned_half_way_is_still_ended) {
    const QString pdf = dir.filePath("half.pdf");
    {
        std::unique_ptr<QPrinter> printer = make_pdf_printer(pdf);
        t_print_job job(*printer);
        ASSERT_TRUE(job.begin("half"));
        job.text_out(10, 10, "Before the error");
        // Leaves without end(), as drawing cut short by an error would.
    }
    // The job is destroyed before its printer at the closing brace, so the text is only in the
    // file if that destruction ended the job.
    EXPECT_TRUE(pdf_text(pdf).contains("Before the error"));
}

}  // namespace
