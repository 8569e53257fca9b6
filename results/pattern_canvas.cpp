/*
 * Draws one-pixel black work into a 32-bit RGB QImage: lines, rectangles, span fills and text,
 * with every coordinate held within ±pixel_limit by to_pixel and held_pixel. Lines, rectangles and
 * fills write scanlines directly. Text goes through a QPainter opened lazily on the image, and
 * each direct-writing method and take_image closes it first through end_texts, so scanlines are
 * never written while a painter is active. The clip from set_clip is checked only in plot, so only
 * line honours it; rectangle and fill bound themselves to the picture alone.
 */
#include "results/pattern_canvas.h"

#include "foundation/int_from_double.h"

#include <QPainter>

#include <algorithm>
#include <cmath>
#include <vector>

namespace {

// 96 dots per inch in the unit QImage keeps.
constexpr int dots_per_meter_96 = 3780;

// Sizes below 1 become 1. The 96-dpi setting matters because drawing_metrics measures fonts on a
// 1x1 image made here, so text sizes do not follow the screen.
QImage white_image(int width, int height) {
    QImage image(std::max(width, 1), std::max(height, 1), QImage::Format_RGB32);
    image.setDotsPerMeterX(dots_per_meter_96);
    image.setDotsPerMeterY(dots_per_meter_96);
    image.fill(t_pattern_canvas::white);
    return image;
}

// The font as the drawings use it: no smoothing of the glyphs either.
QFont drawing_font(QFont font) {
    font.setStyleStrategy(QFont::NoAntialias);
    return font;
}

// a / b rounded to the nearest whole, halves away from the smaller value; b > 0.
int64_t divide_rounded(int64_t a, int64_t b) {
    // Computes floor((2a + b) / 2b), that is floor(a/b + 1/2); the negative branch turns C++'s
    // truncation toward zero into a floor. For example, 5/2 gives 12/4 = 3, and -5/2 gives -((8 +
    // 3) / 4) = -2, so a half goes to the larger neighbour.
    const int64_t twice = 2 * a + b;
    const int64_t d = 2 * b;
    return twice >= 0 ? twice / d : -((-twice + d - 1) / d);
}

}  // namespace

int64_t to_pixel(double value) {
    // The double is clamped before trunc_to_int64 so the conversion only sees values in range;
    // held_pixel then bounds whatever it returns.
    return held_pixel(trunc_to_int64(std::clamp(value, -double(pixel_limit), double(pixel_limit))));
}

int64_t held_pixel(int64_t value) {
    return std::clamp(value, -pixel_limit, pixel_limit);
}

QFontMetrics drawing_metrics(const QFont& font) {
    // Built once on first use and shared by every later call.
    static const QImage device = white_image(1, 1);
    return QFontMetrics(drawing_font(font), &device);
}

t_pattern_canvas::t_pattern_canvas(int width, int height, const QFont& font)
    : image_(white_image(width, height)), font_(drawing_font(font)), metrics_(drawing_metrics(font)) {
    // Needed because the clip members start at 0, which would allow only pixel (0, 0).
    remove_clip();
}

void t_pattern_canvas::set_clip(int64_t left, int64_t top, int64_t right, int64_t bottom) {
    clip_left_ = std::max<int64_t>(left, 0);
    clip_top_ = std::max<int64_t>(top, 0);
    // Converts the exclusive right and bottom into inclusive bounds inside the picture:
    // set_clip(3, 3, 100, 20) on an 80x30 image keeps columns 3..79 and rows 3..19.
    clip_right_ = std::min<int64_t>(right - 1, image_.width() - 1);
    clip_bottom_ = std::min<int64_t>(bottom - 1, image_.height() - 1);
}

void t_pattern_canvas::remove_clip() {
    set_clip(0, 0, image_.width(), image_.height());
}

t_pattern_canvas::~t_pattern_canvas() = default;

void t_pattern_canvas::plot(int64_t x, int64_t y) {
    // This test is the only guard before the scanline write; because the clip never extends past
    // the picture, it also keeps the write in bounds.
    if (x >= clip_left_ && x <= clip_right_ && y >= clip_top_ && y <= clip_bottom_) row(y)[x] = black;
}

void t_pattern_canvas::line(int64_t x0, int64_t y0, int64_t x1, int64_t y1) {
    end_texts();
    const int64_t dx = x1 - x0;
    const int64_t dy = y1 - y0;
    const int64_t n = std::max(std::abs(dx), std::abs(dy));
    // A zero-length line draws nothing, which also keeps n from being a divisor of zero below.
    if (n == 0) return;
    // Step i along the longer axis puts the pixel at start + i * delta / n, rounded; only the
    // steps whose coordinate on that axis lies inside the clip are walked, so a line of a million
    // pixels costs no more than the picture is wide.
    const bool x_major = std::abs(dx) >= std::abs(dy);
    const int64_t start = x_major ? x0 : y0;
    const int64_t step = (x_major ? dx : dy) > 0 ? 1 : -1;
    const int64_t low = x_major ? clip_left_ : clip_top_;
    const int64_t high = x_major ? clip_right_ : clip_bottom_;
    // Turns the clip range on the major axis into a range of steps. For x0 = 10 and x1 = 0 with a
    // clip of 0..79: first = 10 - 79 is raised to 0, and last = 10 is cut to n - 1 = 9, so x runs
    // 10 down to 1 and the end point is left out.
    int64_t first = step > 0 ? low - start : start - high;
    int64_t last = step > 0 ? high - start : start - low;
    first = std::max<int64_t>(first, 0);
    last = std::min<int64_t>(last, n - 1);
    for (int64_t i = first; i <= last; ++i) {
        // For (0,0) to (4,1): n = 4, and y = divide_rounded(i, 4) gives 0, 0, 1, 1, so the pixels
        // are (0,0), (1,0), (2,1), (3,1). The minor coordinate may still fall outside the clip,
        // and plot drops such pixels.
        const int64_t x = x_major ? x0 + i * step : x0 + divide_rounded(i * dx, n);
        const int64_t y = x_major ? y0 + divide_rounded(i * dy, n) : y0 + i * step;
        plot(x, y);
    }
}

void t_pattern_canvas::closed_polyline(const int64_t (&x)[4], const int64_t (&y)[4]) {
    // Each side leaves out its end point, which is the next side's start, so every corner is drawn
    // exactly once and the fourth side closes back to the first corner.
    for (int i = 0; i < 4; ++i)
        line(x[i], y[i], x[(i + 1) % 4], y[(i + 1) % 4]);
}

void t_pattern_canvas::rectangle(int64_t left, int64_t top, int64_t right, int64_t bottom) {
    end_texts();
    // An empty or inverted rectangle draws nothing. The rectangle ignores set_clip.
    if (right - left < 1 || bottom - top < 1) return;
    const int64_t l = std::max<int64_t>(left, 0);
    const int64_t t = std::max<int64_t>(top, 0);
    const int64_t r = std::min<int64_t>(right - 1, image_.width() - 1);
    const int64_t b = std::min<int64_t>(bottom - 1, image_.height() - 1);
    for (int64_t y = t; y <= b; ++y) {
        QRgb* pixels = row(y);
        for (int64_t x = l; x <= r; ++x) {
            // The edge test uses the unclipped bounds, so where a rectangle runs off the picture
            // that side has no visible edge, and its inside is still painted white.
            const bool edge = x == left || x == right - 1 || y == top || y == bottom - 1;
            pixels[x] = edge ? black : white;
        }
    }
}

void t_pattern_canvas::fill(int64_t x, int64_t y, QRgb colour) {
    end_texts();
    if (x < 0 || y < 0 || x >= image_.width() || y >= image_.height()) return;
    // White is refused as a colour because painted pixels would stay white and the seeds would
    // never run out.
    if (row(y)[x] != white || colour == white) return;
    // Span by span: each span of white pixels is painted whole, and the white pixels above and
    // below it are seeds of spans to come.
    std::vector<std::pair<int, int>> seeds{{int(x), int(y)}};
    const int w = image_.width();
    const int h = image_.height();
    while (!seeds.empty()) {
        const auto [sx, sy] = seeds.back();
        seeds.pop_back();
        QRgb* pixels = row(sy);
        // An earlier span may already have painted this seed.
        if (pixels[sx] != white) continue;
        int left = sx;
        while (left > 0 && pixels[left - 1] == white)
            --left;
        int right = sx;
        while (right + 1 < w && pixels[right + 1] == white)
            ++right;
        std::fill(pixels + left, pixels + right + 1, colour);
        for (const int ny : {sy - 1, sy + 1}) {
            if (ny < 0 || ny >= h) continue;
            const QRgb* next = row(ny);
            for (int i = left; i <= right; ++i)
                if (next[i] == white && (i == left || next[i - 1] != white)) seeds.emplace_back(i, ny);
        }
    }
}

void t_pattern_canvas::text(int64_t x, int64_t y, const QString& text) {
    if (text.isEmpty()) return;
    // Kept open across consecutive texts. Text antialiasing is off and the font has NoAntialias,
    // so glyphs stay pure black pixels that a later fill stops at.
    if (!painter_) {
        painter_ = std::make_unique<QPainter>(&image_);
        painter_->setRenderHint(QPainter::TextAntialiasing, false);
        painter_->setFont(font_);
        painter_->setPen(QColor(black));
        painter_->setBackgroundMode(Qt::TransparentMode);
    }
    // drawText places the baseline at the point, so adding the ascent makes y the top. The painter
    // has no clip set, so text ignores set_clip.
    painter_->drawText(QPoint(int(held_pixel(x)), int(held_pixel(y + metrics_.ascent()))), text);
}

void t_pattern_canvas::end_texts() {
    painter_.reset();
}

QImage t_pattern_canvas::take_image() {
    end_texts();
    // After the move the canvas keeps only a moved-from image.
    return std::move(image_);
}
