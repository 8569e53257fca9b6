/*
 * Converts between QFont and the settings' font records. A size in points is copied as it is. A
 * font sized only in pixels is turned into points with the primary screen's vertical logical dots
 * per inch, or 96 when there is no screen. That resolution is stored in the record too.
 */
#include "platform/font_record.h"

#include "platform/text_bridge.h"
#include "settings/cad_font.h"

#include <QFont>
#include <QGuiApplication>
#include <QScreen>

#include <cmath>

namespace {

double screen_pixels_per_inch() {
    const QScreen* screen = QGuiApplication::primaryScreen();
    return screen ? screen->logicalDotsPerInchY() : 96.0;
}

}  // namespace

void font_to_record(t_cad_font& record, const QFont& font) {
    const double ppi = screen_pixels_per_inch();
    // A font sized in pixels has no point size of its own.
    record.size = font.pointSize() > 0 ? font.pointSize()
                                       : static_cast<int32_t>(std::lround(font.pixelSize() * 72.0 / ppi));
    record.pixels_per_inch = static_cast<int32_t>(std::lround(ppi));
    record.name = to_w_string(font.family());
    record.bold = font.bold();
    record.italic = font.italic();
}

void record_to_font(QFont& font, const t_cad_font& record) {
    // A record without a usable size keeps whatever size the font had.
    if (record.size >= 1) font.setPointSize(record.size);
    font.setFamily(to_qstring(record.name));
    font.setBold(record.bold);
    font.setItalic(record.italic);
    font.setUnderline(false);
    font.setStrikeOut(false);
    font.setOverline(false);
}
