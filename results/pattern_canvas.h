#pragma once

#include <QColor>
#include <QFont>
#include <QFontMetrics>
#include <QImage>
#include <QString>

#include <cstdint>
#include <memory>

class QPainter;

// The surface a cutting pattern is drawn on: a white picture at 96 dots per inch, a one-pixel
// black pen, no smoothing. The drawings were laid out pixel by pixel for this pen, so it keeps its
// rules: a line leaves out its end point, and a rectangle or a clip leaves out its right column
// and its bottom row. Fills paint the white area around a seed (four neighbours), so a fill never
// crosses a drawn line.
//
// Coordinates are 64 bits and held within +-pixel_limit, so a wild size (an angle of 0, a huge
// length from a file) cannot overflow on its way to the picture.

inline constexpr int64_t pixel_limit = 1000000;

// A real as a pixel coordinate: truncated toward zero, held within +-pixel_limit, 0 for NaN.
int64_t to_pixel(double value);
// A sum of coordinates, held the same way.
int64_t held_pixel(int64_t value);

// The font measures of the drawings, taken at 96 dots per inch whatever the screen.
QFontMetrics drawing_metrics(const QFont& font);

class t_pattern_canvas {
public:
    static constexpr QRgb black = 0xFF000000;
    static constexpr QRgb white = 0xFFFFFFFF;
    static constexpr QRgb silver = 0xFFC0C0C0;

    // A white picture of that size (a width or height below 1 makes it 1).
    t_pattern_canvas(int width, int height, const QFont& font);
    ~t_pattern_canvas();
    t_pattern_canvas(const t_pattern_canvas&) = delete;
    t_pattern_canvas& operator=(const t_pattern_canvas&) = delete;

    int width() const { return image_.width(); }
    int height() const { return image_.height(); }
    const QFontMetrics& metrics() const { return metrics_; }
    // Height of a line of text.
    int text_height() const { return metrics_.height(); }
    int text_width(const QString& text) const { return metrics_.horizontalAdvance(text); }

    // Lines clip to this rectangle (right and bottom edge out) as well as to the picture.
    void set_clip(int64_t left, int64_t top, int64_t right, int64_t bottom);
    void remove_clip();

    // From (x0, y0) towards (x1, y1), the end point left out.
    void line(int64_t x0, int64_t y0, int64_t x1, int64_t y1);
    // The closed outline through four corners.
    void closed_polyline(const int64_t (&x)[4], const int64_t (&y)[4]);
    // Outline in black, inside white; the right column and the bottom row left out.
    void rectangle(int64_t left, int64_t top, int64_t right, int64_t bottom);
    // Paints with colour the white area around the seed; a seed outside or not white paints nothing.
    void fill(int64_t x, int64_t y, QRgb colour);
    // The text's top-left corner at (x, y), in black, without a background.
    void text(int64_t x, int64_t y, const QString& text);

    QImage take_image();

private:
    QRgb* row(int64_t y) { return reinterpret_cast<QRgb*>(image_.scanLine(static_cast<int>(y))); }
    void plot(int64_t x, int64_t y);
    // Texts go through a painter kept open between them; pixel work closes it first.
    void end_texts();

    QImage image_;
    QFont font_;
    QFontMetrics metrics_;
    std::unique_ptr<QPainter> painter_;
    // The clip, right and bottom included.
    int64_t clip_left_ = 0;
    int64_t clip_top_ = 0;
    int64_t clip_right_ = 0;
    int64_t clip_bottom_ = 0;
};
