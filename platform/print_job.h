#pragma once

#include <QFont>
#include <QString>

#include <cstdint>
#include <memory>

class QPainter;
class QPrinter;

// One print job on a printer from the print dialog: the pages drawn with a painter in the
// printer's device units (dots), with the origin at the top left of the printable area.
// The job is ended when the object goes, also when drawing stopped half way, so no job stays open.
class t_print_job {
public:
    explicit t_print_job(QPrinter& printer);
    ~t_print_job();
    t_print_job(const t_print_job&) = delete;
    t_print_job& operator=(const t_print_job&) = delete;

    // Starts the job under this title (what the print queue shows); false when the printer
    // cannot be opened.
    bool begin(const QString& title);
    bool printing() const;
    // Starts the next page; false when the printer refused.
    bool new_page();
    // Ends the job; false when it could not be finished.
    bool end();

    // The printable area in device units.
    int32_t page_width() const;
    int32_t page_height() const;
    int32_t dots_per_inch() const;

    // The font for the text that follows, sized in points on the printer; it may be set and
    // measured before the job begins.
    void set_font(const QFont& font);
    void set_font(const QString& family, double point_size, bool bold, bool italic);
    // Size of a line of text in the current font: width of the text, height of the font's line.
    int32_t text_width(const QString& text) const;
    int32_t text_height(const QString& text) const;
    // Draws text with its top-left corner at (x, y), without background and without clipping.
    void text_out(int32_t x, int32_t y, const QString& text);

    // For drawings of its own (grids, patterns) while the job is printing.
    QPainter& painter();
    QPrinter& printer() { return printer_; }

private:
    QPrinter& printer_;
    std::unique_ptr<QPainter> painter_;
    QFont font_;
};
