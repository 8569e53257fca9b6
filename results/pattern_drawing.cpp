/*
 * Turns one 1D cutting pattern into a picture in one of three forms: a scaled bar with mitred
 * pieces, a strip one text line high, or columns of texts for grouped runs. plan fixes the form,
 * the picture size and the text rows in a t_layout before any drawing. measure_pattern_picture and
 * draw_pattern_picture both call plan with the same drawing-font metrics, so a measured size
 * matches the drawn one. The bar and strip routines draw outlines and cut lines first, fill the
 * leftovers after that so the fills stop at those lines, and write texts last.
 */
#include "results/pattern_drawing.h"

#include "foundation/geometry.h"
#include "foundation/numeric.h"
#include "model/solution_fractional_1d.h"
#include "platform/font_record.h"
#include "platform/fraction_texts.h"
#include "platform/text_bridge.h"
#include "results/pattern_canvas.h"
#include "settings/cad_font.h"
#include "texts/text_slots.h"

#include <QImage>

#include <algorithm>
#include <cmath>
#include <vector>

namespace {

// Angles within this band count as square in the bar form.
constexpr double square_low = 89.999999;
constexpr double square_high = 90.000001;
// Smallest leftover that is drawn and written.
constexpr double waste_eps = 0.000001;

double cos_deg(double a) {
    return std::cos(deg_to_rad(a));
}

// How far a mitre moves a cut line over a height; an angle of 0 or 180 gives no finite answer
// and is drawn square.
double offset(double height, double angle) {
    // For height 20 and angle 45 the offset is 20; at 135 it is -20, so the cut leans the other
    // way. At an angle of 0 the tangent is 0, and the non-finite quotient becomes 0.
    const double d = height / std::tan(deg_to_rad(angle));
    return std::isfinite(d) ? d : 0.0;
}

double finite_or_zero(double v) {
    return std::isfinite(v) ? v : 0.0;
}

// What the picture shows and how large it is, fixed before anything is drawn.
struct t_layout {
    enum class t_form { bar, strip, grouped };
    t_form form = t_form::bar;
    int64_t m = 0;      // margin
    double s = 0.0;     // scale
    int64_t th = 0;     // height of a text line
    int32_t width = 0;  // the picture
    int32_t height = 0;
    bool label = false;     // the option, and some piece has one
    bool customer = false;  // the same
    // Bar form.
    int64_t bar_height = 0;
    bool texts_inside = false;
    bool angles_not_true = false;

    // The x of the bar's right end: the scaled length placed after the margin. With scale 0 it is
    // just m.
    int64_t bar_end(const t_solution_fractional_1d& p) const { return held_pixel(m + to_pixel(p.length.to_double() * s)); }
    int64_t x_of(const fractional_double& v) const { return held_pixel(m + to_pixel(v.to_double() * s)); }
};

t_layout plan(const t_solution_fractional_1d& p, const t_pattern_drawing& d, int64_t text_height) {
    t_layout l;
    // The margin is clamped to 0..1000. A scale that is not finite or not positive becomes 0,
    // which collapses every x onto the margin.
    l.m = std::clamp<int64_t>(d.margin, 0, 1000);
    l.s = std::isfinite(d.scale) && d.scale > 0.0 ? d.scale : 0.0;
    l.th = text_height;
    l.width = std::clamp<int32_t>(d.picture_width, 1, max_picture_size);
    for (const t_piece_fractional_1d& piece : p.pieces) {
        // A row is reserved only if the option is on and at least one piece has a non-empty text.
        if (d.show_label && !piece.label.is_empty()) l.label = true;
        if (d.show_customer && !piece.customer.is_empty()) l.customer = true;
    }
    const int64_t rows = int64_t(l.label) + int64_t(l.customer);
    int64_t height = 0;
    if (d.group) {
        l.form = t_layout::t_form::grouped;
        // One row for the counts, one for the sizes, plus the rows for labels and customers. With
        // m = 3, th = 16 and labels only, the height is 6 + 32 + 16 = 54.
        height = 2 * l.m + 2 * l.th + l.th * rows;
    } else if (p.width.is_zero()) {
        l.form = t_layout::t_form::strip;
        height = 2 * l.m + l.th + l.th * rows;
    } else {
        // If the scaled width is thinner than a text line plus 2 and the height is not forced, the
        // bar keeps its true height and the texts go under it. If forced, it is drawn th + 2 tall
        // with the texts inside, and mitred pieces no longer show their true angles. A bar tall
        // enough always holds its texts inside.
        int64_t h = std::min<int64_t>(to_pixel(p.width.to_double() * l.s), max_picture_size);
        if (h < l.th + 2) {
            if (d.force_fixed_height) {
                h = l.th + 2;
                l.texts_inside = true;
                l.angles_not_true = p.has_angles();
            }
        } else {
            l.texts_inside = true;
        }
        l.bar_height = std::max<int64_t>(h, 3);
        const bool size_row = (d.show_size || d.show_waste) && !l.texts_inside;
        // For m = 3, bar height 40, th = 16, angles shown, no label or customer rows and texts
        // inside: 6 + 40 + 16 = 62.
        height = 2 * l.m + l.bar_height + l.th * (int64_t(d.show_angles) + rows + int64_t(size_row));
    }
    // Clamped to 1..max_picture_size + 1000, which also keeps the int32 cast in range.
    l.height = static_cast<int32_t>(std::clamp<int64_t>(height, 1, max_picture_size + 1000));
    return l;
}

void centred(t_pattern_canvas& canvas, int64_t c, int64_t y, const QString& text) {
    // Integer halving, so text of odd width sits half a pixel to the left.
    canvas.text(c - canvas.text_width(text) / 2, y, text);
}

void draw_bar_picture(t_pattern_canvas& canvas, const t_layout& l, const t_solution_fractional_1d& p,
                      const t_pattern_drawing& d) {
    const int64_t m = l.m;
    const int64_t h = l.bar_height;
    const double s = l.s;
    const int64_t bar_end = l.bar_end(p);
    const std::vector<t_piece_fractional_1d>& pieces = p.pieces;

    // The outline: the left end slanted over the drawn height, the right one over the bar's own.
    const int64_t x[4] = {to_pixel(double(m) + offset(double(h), p.a1)),
                          held_pixel(m + to_pixel((p.length.to_double() - offset(p.width.to_double(), p.a2)) * s)),
                          bar_end, m};
    // The corners run top-left, top-right, bottom-right, bottom-left. The left end slants by the
    // drawn height in pixels, while the right end slants by the bar's true width, scaled.
    const int64_t y[4] = {m, m, m + h, m + h};
    canvas.closed_polyline(x, y);

    // Piece outlines are cut to the bar's box. Its right column and bottom row are outside the
    // clip, so those edges stay as the outline drew them.
    canvas.set_clip(m, m, bar_end, m + h);
    for (const t_piece_fractional_1d& piece : pieces) {
        // Ordered to match y: the two top corners, then the two bottom corners.
        const int64_t px[4] = {l.x_of(piece.start_top_x), l.x_of(piece.end_top_x), l.x_of(piece.end_bottom_x),
                               l.x_of(piece.start_bottom_x)};
        canvas.closed_polyline(px, y);
    }
    canvas.remove_clip();

    // Leftovers: the wedges mitres leave at the ends and between pieces, and the bar's end.
    const double hd = double(h);
    if (!pieces.empty()) {
        const double a = pieces.front().a1;
        // The start wedge is filled only if h·cos(a) reaches 3 pixels. For h = 40 and a = 45 that
        // is 28, so the fill is made; at a = 88 it is 1, so no fill is made. A wedge below 90
        // degrees opens at the top, one above 90 at the bottom.
        if (a < square_low && to_pixel(hd * cos_deg(a)) >= 3)
            canvas.fill(m + 1, m + 1, t_pattern_canvas::silver);
        else if (a > square_high && to_pixel(hd * cos_deg(180.0 - a)) >= 3)
            canvas.fill(m + 1, m + h - 1, t_pattern_canvas::silver);
    }
    for (std::size_t j = 0; j + 1 < pieces.size(); ++j) {
        const double a = pieces[j].a2;
        const double b = pieces[j + 1].a1;
        // A top gap between pieces is filled from a seed halfway between the two top corners; a
        // bottom gap uses the bottom corners. The same 3-pixel test applies to the sum of both
        // sides.
        if ((a < square_low && b <= square_high) || (a <= square_high && b < square_low)) {
            if (to_pixel(hd * cos_deg(b) + hd * cos_deg(a)) >= 3) {
                const double mid = (pieces[j].end_top_x.to_double() + pieces[j + 1].start_top_x.to_double()) * s * 0.5;
                canvas.fill(held_pixel(m + to_pixel(mid)), m + 1, t_pattern_canvas::silver);
            }
        } else if ((a > square_high && b >= square_low) || (a >= square_low && b > square_high)) {
            if (to_pixel(hd * cos_deg(90.0 - b) + hd * cos_deg(90.0 - a)) >= 3) {
                const double mid =
                    (pieces[j].end_bottom_x.to_double() + pieces[j + 1].start_bottom_x.to_double()) * s * 0.5;
                canvas.fill(held_pixel(m + to_pixel(mid)), m + h - 1, t_pattern_canvas::silver);
            }
        }
    }
    // A leftover is filled from its right end only if it is more than 2 pixels wide. With no
    // leftover, the last piece's end wedge is filled instead.
    const bool has_waste = p.waste.length.greater_double(waste_eps);
    if (has_waste) {
        if (p.waste.length.to_double() * s > 2.0) canvas.fill(bar_end - 1, m + h / 2, t_pattern_canvas::silver);
    } else if (!pieces.empty()) {
        const double z = pieces.back().a2;
        if (z < square_low)
            canvas.fill(bar_end - 1, m + 1, t_pattern_canvas::silver);
        else if (z > square_high)
            canvas.fill(bar_end - 1, m + h - 1, t_pattern_canvas::silver);
    }

    const int64_t th = l.th;
    if (d.show_waste && has_waste) {
        const QString t = fraction_to_text_fixed(p.waste.length, d.num_digits);
        // The leftover's size is right-aligned to the bar end: at the top inside the bar, or in
        // the size row under the angle row.
        const int64_t ty = l.texts_inside ? m + 1 : m + h + 1 + (d.show_angles ? th : 0);
        canvas.text(bar_end - canvas.text_width(t), ty, t);
    }
    for (const t_piece_fractional_1d& piece : pieces) {
        // Under the bar, each piece takes its rows in the order angles, size, label, customer.
        // These are the rows plan reserved, so the rows line up across all pieces.
        int64_t ty = m + h + 1;
        const int64_t c =
            held_pixel(m + to_pixel((piece.start_bottom_x.to_double() + piece.end_bottom_x.to_double()) * 0.5 * s));
        if (d.show_angles) {
            // Each angle sits at its own bottom corner: a1 one pixel inside the left end, a2
            // right-aligned one pixel inside the right end.
            canvas.text(l.x_of(piece.start_bottom_x) + 1, ty, number_to_text(piece.a1));
            const QString a2 = number_to_text(piece.a2);
            canvas.text(l.x_of(piece.end_bottom_x) - canvas.text_width(a2) - 1, ty, a2);
            ty += th;
        }
        if (d.show_size) {
            const QString t = fraction_to_text(piece.length);
            const int64_t tx = c - canvas.text_width(t) / 2;
            if (l.texts_inside) {
                canvas.text(tx, m + 1, t);
            } else {
                canvas.text(tx, ty, t);
                ty += th;
            }
        } else if (d.show_waste && !l.texts_inside) {
            ty += th;  // the size row holds the leftover's size
        }
        if (l.label) {
            centred(canvas, c, ty, to_qstring(piece.label));
            ty += th;
        }
        if (l.customer) centred(canvas, c, ty, to_qstring(piece.customer));
    }
}

// Where the strip form's cuts fall: the running position advances by each piece and its cut, the
// cut widened by a mitre.
struct t_strip_walk {
    const t_layout& l;
    const t_pattern_drawing& d;
    double x = 0.0;

    double cut(double a2) const {
        // The saw cut, scaled, widened by 1/cos for a mitre. A 4-pixel cut at 45 degrees takes 4 /
        // 0.707 = 5.66. Angles within precision of 90 keep the plain thickness, and a non-finite
        // width becomes 0.
        const double t = d.cut_thickness.to_double() * l.s;
        const int side = compare_eps(a2, 90.0, d.precision);
        if (side < 0) return finite_or_zero(t / cos_deg(a2));
        if (side > 0) return finite_or_zero(t / cos_deg(180.0 - a2));
        return t;
    }
    void advance(const t_piece_fractional_1d& piece) {
        x += piece.length.to_double() * l.s;
        x += cut(piece.a2);
    }
};

void draw_strip_picture(t_pattern_canvas& canvas, const t_layout& l, const t_solution_fractional_1d& p,
                        const t_pattern_drawing& d) {
    const int64_t m = l.m;
    // The strip is one text line plus 2 pixels tall. rectangle also whitens its inside before the
    // cut lines are drawn.
    const int64_t q = l.th + 2;
    const double qd = double(q);
    const int64_t bar_end = l.bar_end(p);
    canvas.rectangle(m, m, bar_end, m + q);
    canvas.set_clip(m, m, bar_end, m + q);

    auto at = [m](double v) { return held_pixel(m + to_pixel(v)); };
    t_strip_walk walk{l, d};
    for (const t_piece_fractional_1d& piece : p.pieces) {
        double& x = walk.x;
        // A start below 90 rises from the bottom to the right. A start above 90 uses the
        // supplementary angle and falls from the top to the right. A square start is vertical.
        const int start = compare_eps(piece.a1, 90.0, d.precision);
        if (start < 0)
            canvas.line(at(x), m + q, at(offset(qd, piece.a1) + x), m);
        else if (start > 0)
            canvas.line(at(x), m, at(offset(qd, 180.0 - piece.a1) + x), m + q);
        else
            canvas.line(at(x), m + q, at(x), m);
        // x now sits at the piece's end. The end cut slants back toward the piece by the same
        // rule, and the cut's width is skipped afterwards.
        x += piece.length.to_double() * l.s;
        const int end = compare_eps(piece.a2, 90.0, d.precision);
        if (end < 0)
            canvas.line(at(x), m + q, at(x - offset(qd, piece.a2)), m);
        else if (end > 0)
            canvas.line(at(x), m, at(x - offset(qd, 180.0 - piece.a2)), m + q);
        else
            canvas.line(at(x), m + q, at(x), m);
        x += walk.cut(piece.a2);
    }
    canvas.remove_clip();

    const double waste = p.waste.length.to_double();
    // The seed lies inside the strip, two pixels left of its end and near mid-height. A leftover
    // of 2 pixels or less is not filled.
    if (waste > 0.0 && waste * l.s > 2.0) canvas.fill(bar_end - 2, m + l.th / 2 + 2, t_pattern_canvas::silver);
    if (d.show_waste && p.waste.length.greater_double(waste_eps)) {
        const double bar = p.length.to_double() * l.s;
        // After the loop, walk.x is past the last cut, so the leftover's size is centred between
        // there and the bar's end.
        centred(canvas, at((bar - walk.x) / 2 + walk.x), m + 1, fraction_to_text_fixed(p.waste.length, d.num_digits));
    }

    // A fresh walk from 0 using the same cut widths, so each text centres on the span its cut
    // lines bound.
    t_strip_walk texts{l, d};
    for (const t_piece_fractional_1d& piece : p.pieces) {
        const int64_t c = at(piece.length.to_double() / 2 * l.s + texts.x);
        // Without sizes, the strip's own line stays empty and labels start on the row under it.
        int64_t y = d.show_size ? m + 1 : m + 1 + l.th;
        if (d.show_size) {
            centred(canvas, c, y, fraction_to_text(piece.length));
            y += l.th;
        }
        if (l.label) {
            centred(canvas, c, y, to_qstring(piece.label));
            y += l.th;
        }
        if (l.customer) centred(canvas, c, y, to_qstring(piece.customer));
        texts.advance(piece);
    }
}

void draw_grouped_picture(t_pattern_canvas& canvas, const t_layout& l, const t_solution_fractional_1d& p,
                          const t_pattern_drawing& d) {
    const int64_t m = l.m;
    const int64_t th = l.th;
    const int64_t ww = canvas.text_width(QStringLiteral("w"));
    int64_t x = to_pixel(p.trim.left.to_double());
    for (const t_piece_1d_quantity_fractional& run : group_identical_pieces_1d(p.pieces)) {
        QString t = fraction_to_text(run.length);
        // The angle pair is added only when either angle differs from 90 by more than 1e-6.
        if (!equal_eps(run.a1, 90.0, 1e-6) || !equal_eps(run.a2, 90.0, 1e-6))
            t += QStringLiteral(" (") + number_to_text(run.a1) + QStringLiteral("; ") + number_to_text(run.a2) +
                 QLatin1Char(')');
        const QString n = QString::number(run.count) + QStringLiteral(" x");
        const QString label = to_qstring(run.label);
        const QString customer = to_qstring(run.customer);
        int64_t w = std::max(canvas.text_width(t), canvas.text_width(n));
        if (l.label) w = std::max<int64_t>(w, canvas.text_width(label));
        if (l.customer) w = std::max<int64_t>(w, canvas.text_width(customer));
        // A column is written only if it still fits, with three w-widths to spare. Otherwise "..."
        // goes in the size row and the rest is dropped. For example, width 300, m = 3, x = 200, w
        // = 80 and ww = 10 give 313, which does not fit.
        if (l.width > m + x + w + 3 * ww) {
            canvas.text(m + x, m, n);
            canvas.text(m + x, m + th, t);
            if (l.label) canvas.text(m + x, m + 2 * th, label);
            if (l.customer) canvas.text(m + x, m + (2 + int64_t(l.label)) * th, customer);
            // Columns are spaced by their widest text plus two w-widths.
            x = held_pixel(x + w + 2 * ww);
        } else {
            canvas.text(m + x, m + th, QStringLiteral("..."));
            break;
        }
    }
    if (d.show_waste) {
        // Written after the last column placed, or where the "..." stopped the run.
        canvas.text(m + x, m, utf8_to_qstring(txt_waste));
        canvas.text(m + x, m + th, fraction_to_text_fixed(p.waste.length, d.num_digits));
    }
}

}  // namespace

t_pattern_picture_size measure_pattern_picture(const t_solution_fractional_1d& pattern,
                                               const t_pattern_drawing& drawing) {
    const t_layout l = plan(pattern, drawing, drawing_metrics(drawing.font).height());
    return {l.width, l.height, l.angles_not_true};
}

bool draw_pattern_picture(QImage& picture, const t_solution_fractional_1d& pattern,
                          const t_pattern_drawing& drawing) {
    // The same plan as measure_pattern_picture, so the canvas gets exactly the measured size.
    const t_layout l = plan(pattern, drawing, drawing_metrics(drawing.font).height());
    t_pattern_canvas canvas(l.width, l.height, drawing.font);
    switch (l.form) {
        case t_layout::t_form::grouped:
            draw_grouped_picture(canvas, l, pattern, drawing);
            break;
        case t_layout::t_form::strip:
            draw_strip_picture(canvas, l, pattern, drawing);
            break;
        case t_layout::t_form::bar:
            draw_bar_picture(canvas, l, pattern, drawing);
            break;
    }
    picture = canvas.take_image();
    return l.angles_not_true;
}

bool draw_pattern_bitmap(QImage& picture, const t_solution_fractional_1d& pattern,
                         const fractional_double& cut_thickness, double scale, int32_t picture_width,
                         int32_t margin, double precision, const t_cad_font& font, bool show_size,
                         bool show_label, bool show_waste, bool show_customer, bool group, int32_t num_digits,
                         bool force_fixed_height, bool show_angles) {
    t_pattern_drawing d;
    d.cut_thickness = cut_thickness;
    d.scale = scale;
    d.picture_width = picture_width;
    d.margin = margin;
    d.precision = precision;
    // Fills the QFont from the settings' font record.
    record_to_font(d.font, font);
    d.show_size = show_size;
    d.show_label = show_label;
    d.show_waste = show_waste;
    d.show_customer = show_customer;
    d.group = group;
    d.num_digits = num_digits;
    d.force_fixed_height = force_fixed_height;
    d.show_angles = show_angles;
    return draw_pattern_picture(picture, pattern, d);
}
