/*
 * Wraps one painter on a printer. begin opens it with the stored font, a black pen and a
 * transparent background; drawing and page calls act on it, and end closes it, which the
 * destructor also does. The font is kept in the job, so text can be measured with the printer's
 * metrics before begin.
 */
#include "platform/print_job.h"

#include <QFont>
#include <QFontMetrics>
#include <QPainter>
#include <QPrinter>

t_print_job::t_print_job(QPrinter& printer) : printer_(printer), painter_(std::make_unique<QPainter>()) {}

t_print_job::~t_print_job() {
    end();
}

bool t_print_job::begin(const QString& title) {
    // A second begin while printing is refused, so a running job is never restarted.
    if (painter_->isActive()) return false;
    printer_.setDocName(title);
    if (!painter_->begin(&printer_)) return false;
    painter_->setFont(font_);
    painter_->setBackgroundMode(Qt::TransparentMode);
    painter_->setPen(Qt::black);
    return true;
}

bool t_print_job::printing() const {
    return painter_->isActive();
}

bool t_print_job::new_page() {
    return painter_->isActive() && printer_.newPage();
}

bool t_print_job::end() {
    return painter_->isActive() && painter_->end();
}

int32_t t_print_job::page_width() const {
    return printer_.width();
}

int32_t t_print_job::page_height() const {
    return printer_.height();
}

int32_t t_print_job::dots_per_inch() const {
    return printer_.resolution();
}

void t_print_job::set_font(const QFont& font) {
    font_ = font;
    if (painter_->isActive()) painter_->setFont(font_);
}

void t_print_job::set_font(const QString& family, double point_size, bool bold, bool italic) {
    QFont font(family);
    if (point_size > 0) font.setPointSizeF(point_size);
    font.setBold(bold);
    font.setItalic(italic);
    set_font(font);
}

int32_t t_print_job::text_width(const QString& text) const {
    // The metrics are taken on the printer, so widths come out in its dots, not in screen pixels.
    return QFontMetrics(font_, &printer_).horizontalAdvance(text);
}

int32_t t_print_job::text_height(const QString&) const {
    return QFontMetrics(font_, &printer_).height();
}

void t_print_job::text_out(int32_t x, int32_t y, const QString& text) {
    QFontMetrics metrics(font_, &printer_);
    // drawText puts the baseline at the given y, so the ascent is added to make y the top of the
    // text.
    painter_->drawText(x, y + metrics.ascent(), text);
}

QPainter& t_print_job::painter() {
    return *painter_;
}
