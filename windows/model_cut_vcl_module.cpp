// The program's pictures, drawn here so that they scale cleanly and need no files: every picture
// is painted on a square of 32 (tool bar) or 16 (small) units.

#include "windows/model_cut_vcl_module.h"

#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>

#include <cmath>
#include <functional>

namespace {

// The palette every painting below draws from. Shades not listed here come from QColor's darker
// and lighter; for example, darker(130) divides a colour's brightness by 1.3.
const QColor green(46, 157, 58);
const QColor dark_green(31, 111, 40);
const QColor blue(42, 111, 201);
const QColor dark_blue(29, 78, 145);
const QColor red(208, 59, 47);
const QColor folder_yellow(232, 181, 58);
const QColor folder_dark(185, 133, 22);
const QColor label_yellow(246, 211, 101);
const QColor steel(154, 167, 181);
const QColor steel_dark(92, 104, 117);
const QColor grey(107, 114, 128);
const QColor light_grey(217, 221, 227);
const QColor paper(255, 255, 255);
const QColor paper_edge(122, 132, 145);
const QColor sky(178, 216, 245);
const QColor sun(250, 199, 45);

using t_painting = std::function<void(QPainter&)>;

// Makes a size by size pixmap and clears it to transparent, so whatever the painting leaves
// untouched shows the control behind the icon. It then runs the painting with antialiasing.
// Paintings use the pixmap's own pixels as units, so one written for 32 must be given 32.
QPixmap painted(int size, const t_painting& paint) {
    QPixmap pixmap(size, size);
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    paint(p);
    return pixmap;
}

// Round caps and joins keep thick strokes, such as the 4.5 wide tick, from ending in square
// corners.
QPen pen(const QColor& c, double width = 1.0) {
    return QPen(c, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
}

// Rectangles in this file mostly sit on half units, such as 2.5 or 21.5. A pen of width 1 centred
// there covers whole pixels, so antialiased edges stay sharp instead of smearing over two pixel
// rows.
void box(QPainter& p, const QRectF& r, const QColor& fill, const QColor& edge, double width = 1.0) {
    p.setPen(pen(edge, width));
    p.setBrush(fill);
    p.drawRect(r);
}

void line(QPainter& p, QPointF a, QPointF b, const QColor& c, double width) {
    p.setPen(pen(c, width));
    p.drawLine(a, b);
}

void polygon(QPainter& p, std::initializer_list<QPointF> points, const QColor& fill, const QColor& edge,
             double width = 1.0) {
    // An invalid colour, such as the default QColor() that callers pass, means no outline, so the
    // shape is fill only.
    p.setPen(edge.isValid() ? pen(edge, width) : QPen(Qt::NoPen));
    p.setBrush(fill);
    p.drawPolygon(QPolygonF(QList<QPointF>(points)));
}

void disc(QPainter& p, QPointF centre, double radius, const QColor& fill, const QColor& edge = QColor()) {
    // Follows the same rule as polygon: the default edge colour is invalid, so a disc has no
    // outline unless one is given.
    p.setPen(edge.isValid() ? pen(edge) : QPen(Qt::NoPen));
    p.setBrush(fill);
    p.drawEllipse(centre, radius, radius);
}

// A sheet of paper with a folded corner.
void sheet(QPainter& p, const QRectF& r, double fold) {
    // The sheet's outline has five corners, with its top right corner cut off at 45 degrees over
    // fold units.
    polygon(p,
            {r.topLeft(), {r.right() - fold, r.top()}, {r.right(), r.top() + fold}, r.bottomRight(),
             r.bottomLeft()},
            paper, paper_edge);
    // The folded-over triangle, drawn after the sheet so it lies on top of the cut corner. A fold
    // of 0.01, as the label sheet uses, leaves it practically invisible.
    polygon(p, {{r.right() - fold, r.top()}, {r.right() - fold, r.top() + fold}, {r.right(), r.top() + fold}},
            light_grey, paper_edge);
}

// A stock bar with a cut in it, for the accept and undo pictures.
void bar_32(QPainter& p) {
    // The bar takes the bottom strip, from y 21.5 to 28.5, leaving the top two thirds of the
    // square for the tick or the arrow. The two upright lines split the bar into three pieces.
    box(p, QRectF(2.5, 21.5, 27, 7), steel, steel_dark);
    line(p, {13.5, 21.5}, {13.5, 28.5}, steel_dark, 1);
    line(p, {21.5, 21.5}, {21.5, 28.5}, steel_dark, 1);
}

// The layout is written for 16 units and multiplied by s, so s is 2 on the tool bar and 1 in the
// panels. Pen widths are chosen per size instead of scaled, which gives 1.5 at 32 and 1 at 16.
void printer(QPainter& p, double s) {  // s: units per 16
    box(p, QRectF(4.5 * s, 1.5 * s, 7 * s, 5 * s), paper, paper_edge, s > 1 ? 1.5 : 1);
    // Drawing order matters here. The paper in the tray is drawn before the body, so the body
    // hides its lower part. The printed sheet is drawn after the body, so it overlaps the front.
    p.setPen(Qt::NoPen);
    p.setBrush(grey);
    p.drawRoundedRect(QRectF(1 * s, 6 * s, 14 * s, 6 * s), 1.5 * s, 1.5 * s);
    box(p, QRectF(4.5 * s, 9.5 * s, 7 * s, 5.5 * s), paper, paper_edge, s > 1 ? 1.5 : 1);
    line(p, {6 * s, 11.5 * s}, {10 * s, 11.5 * s}, paper_edge, s > 1 ? 1.5 : 0.8);
    disc(p, {13 * s, 8 * s}, 0.8 * s, QColor(120, 220, 120));
}

void table(QPainter& p, const QRectF& r, const QColor& header, double header_height, int columns, int rows,
           double width) {
    box(p, r, paper, header.darker(130), width);
    p.setPen(Qt::NoPen);
    p.setBrush(header);
    p.drawRect(QRectF(r.left(), r.top(), r.width(), header_height));
    const QColor grid_line = header.darker(130);
    for (int c = 1; c < columns; ++c) {
        // Columns split the full width evenly. For a width of 27 from x 2.5 with 3 columns, the
        // dividers fall at 11.5 and 20.5.
        const double x = r.left() + r.width() * c / columns;
        line(p, {x, r.top()}, {x, r.bottom()}, grid_line, width * 0.8);
    }
    for (int k = 1; k < rows; ++k) {
        // Rows split only the height below the header. For a height of 23, a header of 5 and 3
        // rows, the dividers fall at y 4.5 + 5 + 18/3 = 15.5 and 21.5.
        const double y = r.top() + header_height + (r.height() - header_height) * k / rows;
        line(p, {r.left(), y}, {r.right(), y}, grid_line, width * 0.8);
    }
    // The border is drawn again last, without a brush, so the header fill and the inner lines do
    // not cover its edge.
    p.setPen(pen(grid_line, width));
    p.setBrush(Qt::NoBrush);
    p.drawRect(r);
}

void arrow(QPainter& p, QPointF from, QPointF to, const QColor& c, double width, double head) {
    line(p, from, to, c, width);
    const QPointF d = to - from;
    const double length = std::hypot(d.x(), d.y());
    // u is the unit direction of the shaft, and n is u turned a quarter turn. The head is built
    // from these two vectors.
    const QPointF u = d / length;
    const QPointF n(-u.y(), u.x());
    // The head's tip lies 0.6 × head beyond the end point and its base 0.6 × head before it. Its
    // half width is 0.7 × head on each side of the shaft.
    polygon(p, {to + u * head * 0.6, to - u * head * 0.6 + n * head * 0.7, to - u * head * 0.6 - n * head * 0.7},
            c, QColor());
}

// ---- the main tool bar, 32 units ----------------------------------------------------------------

const t_painting toolbar_pictures[] = {
    [](QPainter& p) {  // start
        // The gradient is centred up and to the left of the circle's centre, and it runs from a
        // lighter green to plain green. This gives the button a highlight; its radius of 18
        // reaches past the circle's 13.5.
        QRadialGradient g(QPointF(12, 10), 18);
        g.setColorAt(0, green.lighter(140));
        g.setColorAt(1, green);
        p.setPen(pen(dark_green, 1.5));
        p.setBrush(g);
        p.drawEllipse(QPointF(16, 16), 13.5, 13.5);
        polygon(p, {{12, 8.5}, {24.5, 16}, {12, 23.5}}, paper, QColor());
    },
    [](QPainter& p) {  // accept the plan
        bar_32(p);
        p.setPen(pen(green, 4.5));
        p.setBrush(Qt::NoBrush);
        p.drawPolyline(QPolygonF({{6, 10}, {12, 16}, {26, 3}}));
    },
    [](QPainter& p) {  // undo the acceptance
        bar_32(p);
        QPainterPath path;
        const QRectF circle(7, 4, 18, 18);
        // Angles are in degrees, measured anticlockwise from three o'clock. The arc starts just
        // below the right side at -10 and sweeps 175 degrees over the top. The triangle below then
        // puts the arrow head on its left end, pointing down.
        path.arcMoveTo(circle, -10);
        path.arcTo(circle, -10, 175);
        p.setPen(pen(blue, 3.5));
        p.setBrush(Qt::NoBrush);
        p.drawPath(path);
        polygon(p, {{2.5, 12}, {13, 12}, {7.5, 19}}, blue, QColor());
    },
    [](QPainter& p) {  // save as image
        box(p, QRectF(2.5, 4.5, 27, 23), paper, paper_edge, 1.5);
        p.setPen(Qt::NoPen);
        p.setBrush(sky);
        p.drawRect(QRectF(5, 7, 22, 18));
        disc(p, {21.5, 12}, 3, sun);
        polygon(p, {{5, 25}, {12, 14}, {17, 20.5}, {21, 16.5}, {27, 25}}, green, QColor());
    },
    [](QPainter& p) {  // DXF export
        sheet(p, QRectF(5.5, 1.5, 21, 29), 6);
        p.setPen(pen(blue, 1.5));
        p.setBrush(Qt::NoBrush);
        // A small drawing made of a rectangle and a circle, with a red dimension line and its two
        // end ticks above it.
        p.drawRect(QRectF(9.5, 15.5, 13, 10));
        p.drawEllipse(QPointF(16, 20.5), 3, 3);
        line(p, {9.5, 11}, {22.5, 11}, red, 1);
        line(p, {9.5, 9}, {9.5, 13}, red, 1);
        line(p, {22.5, 9}, {22.5, 13}, red, 1);
    },
    [](QPainter& p) { printer(p, 2); },  // print
    [](QPainter& p) {                    // print labels
        sheet(p, QRectF(4.5, 2.5, 23, 27), 0.01);
        for (int c = 0; c < 2; ++c)
            for (int r = 0; r < 3; ++r) {
                p.setPen(pen(folder_dark, 1));
                p.setBrush(label_yellow);
                // A grid of labels, 2 across and 3 down. Their left edges are at 7 and 16.5, their
                // tops at 5, 13 and 21, and each label is 8 by 6.
                p.drawRoundedRect(QRectF(7 + c * 9.5, 5 + r * 8, 8, 6), 1.5, 1.5);
            }
    },
    [](QPainter& p) { table(p, QRectF(2.5, 4.5, 27, 23), green, 5, 3, 3, 1.5); },  // CSV, XLSX, tabular view
};

// ---- the parts and stock panels, 16 units -------------------------------------------------------

void small_sheet_lines(QPainter& p) {
    sheet(p, QRectF(2.5, 0.5, 11, 15), 3.5);
    for (double y : {5.5, 8.5, 11.5})
        line(p, {4.5, y}, {11.5, y}, paper_edge, 1);
}

void gear(QPainter& p, QPointF centre, double radius, const QColor& c) {
    p.save();
    p.translate(centre);
    p.setPen(Qt::NoPen);
    p.setBrush(c);
    for (int i = 0; i < 8; ++i) {
        // Each tooth is 3 units tall, straddling the rim from radius + 1.5 to radius - 1.5. Eight
        // turns of 45 degrees bring the painter back round, and restore undoes the translation.
        p.drawRect(QRectF(-1.2, -radius - 1.5, 2.4, 3));
        p.rotate(45);
    }
    p.drawEllipse(QPointF(0, 0), radius, radius);
    // The hole is filled with paper white, so it is not transparent.
    p.setBrush(paper);
    p.drawEllipse(QPointF(0, 0), radius * 0.4, radius * 0.4);
    p.restore();
}

// A picture's index in il_parts_stock is its position in this array, and the header's enums name
// those positions. Inserting or removing an entry shifts every later index.
const t_painting parts_stock_pictures[] = {
    [](QPainter& p) {  // 0 add a row
        line(p, {8, 2.5}, {8, 13.5}, green, 3);
        line(p, {2.5, 8}, {13.5, 8}, green, 3);
    },
    [](QPainter& p) { line(p, {2.5, 8}, {13.5, 8}, red, 3); },  // 1 delete a row
    [](QPainter& p) {                                          // 2 open a list
        polygon(p, {{0.5, 2.5}, {5.5, 2.5}, {7, 4}, {13.5, 4}, {13.5, 13.5}, {0.5, 13.5}}, folder_yellow, folder_dark);
        polygon(p, {{3, 7.5}, {15.5, 7.5}, {13.5, 13.5}, {0.5, 13.5}}, folder_yellow.lighter(115), folder_dark);
    },
    [](QPainter& p) {  // 3 save a list
        p.setPen(pen(dark_blue));
        p.setBrush(blue);
        p.drawRoundedRect(QRectF(1.5, 1.5, 13, 13), 1.5, 1.5);
        box(p, QRectF(4.5, 1.5, 7, 4.5), light_grey, dark_blue);
        box(p, QRectF(3.5, 8.5, 9, 6), paper, dark_blue);
    },
    [](QPainter& p) {  // 4 clear the list
        small_sheet_lines(p);
        line(p, {4, 5}, {12.5, 14}, red, 2.2);
        line(p, {12.5, 5}, {4, 14}, red, 2.2);
    },
    [](QPainter& p) { printer(p, 1); },  // 5 print
    [](QPainter& p) {                    // 6 copy
        box(p, QRectF(1.5, 1.5, 8, 10), paper, paper_edge);
        box(p, QRectF(6.5, 4.5, 8, 10), paper, paper_edge);
    },
    [](QPainter& p) {  // 7 paste
        p.setPen(pen(folder_dark));
        p.setBrush(folder_yellow.darker(110));
        p.drawRoundedRect(QRectF(2.5, 2.5, 11, 12.5), 1, 1);
        box(p, QRectF(4.5, 5.5, 7, 8), paper, paper_edge);
        box(p, QRectF(5.5, 1, 5, 3), grey, grey.darker(130));
    },
    [](QPainter& p) { arrow(p, {8, 14}, {8, 3}, blue, 2.5, 6); },  // 8 up
    [](QPainter& p) { table(p, QRectF(0.5, 1.5, 15, 13), green, 3.5, 3, 3, 1); },  // 9 Excel
    [](QPainter& p) {                                                            // 10 print labels
        polygon(p, {{1.5, 4.5}, {10, 4.5}, {14.5, 8}, {10, 11.5}, {1.5, 11.5}}, label_yellow, folder_dark);
        disc(p, {10.5, 8}, 1.2, paper, folder_dark);
        line(p, {3.5, 7}, {7.5, 7}, folder_dark, 1);
        line(p, {3.5, 9}, {7, 9}, folder_dark, 1);
    },
    [](QPainter& p) { arrow(p, {8, 2}, {8, 13}, blue, 2.5, 6); },  // 11 down
    [](QPainter& p) {                                              // 12 sort
        arrow(p, {4.5, 14}, {4.5, 3}, blue, 2, 5);
        arrow(p, {11.5, 2}, {11.5, 13}, dark_blue, 2, 5);
    },
    [](QPainter& p) {  // 13 stock tools
        line(p, {3, 13}, {9.5, 6.5}, grey, 3.2);
        disc(p, {11, 5}, 3.8, grey);
        // The clear mode makes the next stroke erase pixels to transparent instead of painting
        // black, cutting the wrench's jaw out of the disc. The mode lasts only for this painting,
        // because each painting gets its own painter.
        p.setCompositionMode(QPainter::CompositionMode_Clear);
        line(p, {11, 5}, {14.5, 1.5}, Qt::black, 2.6);
    },
    [](QPainter& p) {  // 14 find
        p.setPen(pen(dark_blue, 2));
        p.setBrush(sky);
        p.drawEllipse(QPointF(6.5, 6.5), 4.5, 4.5);
        line(p, {10, 10}, {14.5, 14.5}, grey.darker(130), 3);
    },
    [](QPainter& p) {  // 15 filter
        polygon(p, {{1.5, 2.5}, {14.5, 2.5}, {9.5, 8.5}, {9.5, 14}, {6.5, 12.5}, {6.5, 8.5}}, blue, dark_blue);
    },
    [](QPainter& p) {  // 16 information
        disc(p, {8, 8}, 7, blue, dark_blue);
        disc(p, {8, 4.5}, 1.3, paper);
        line(p, {8, 7.5}, {8, 12}, paper, 2.4);
    },
    [](QPainter& p) { gear(p, {8, 8}, 5, grey); },  // 17 settings
    [](QPainter& p) {                               // 18 stock history
        disc(p, {8, 8}, 6.8, paper, dark_blue);
        line(p, {8, 8}, {8, 3.5}, dark_blue, 1.6);
        line(p, {8, 8}, {11.5, 9.5}, dark_blue, 1.6);
        disc(p, {8, 8}, 1, dark_blue);
    },
    [](QPainter& p) {  // 19 favourite
        QPolygonF star;
        for (int i = 0; i < 10; ++i) {
            // The ten points alternate between radius 7 and radius 3, starting straight up at -90
            // degrees because y grows downward, and stepping 36 degrees each time. The centre is
            // at y 8.5, which lowers the star a little within the square.
            const double a = -M_PI / 2 + i * M_PI / 5;
            const double r = i % 2 ? 3 : 7;
            star << QPointF(8 + r * std::cos(a), 8.5 + r * std::sin(a));
        }
        p.setPen(pen(folder_dark));
        p.setBrush(sun);
        p.drawPolygon(star);
    },
    [](QPainter& p) {  // 20 more commands
        for (double x : {3.0, 8.0, 13.0})
            disc(p, {x, 8}, 1.8, grey.darker(120));
    },
    [](QPainter& p) { table(p, QRectF(1.5, 2.5, 13, 11), blue, 3, 3, 1, 1); },  // 21 columns
    [](QPainter& p) {                                                         // 22 group identical rows
        for (double y : {2.5, 7.0, 11.5})
            box(p, QRectF(0.5, y, 6, 2.5), light_grey, grey);
        arrow(p, {7.5, 8.2}, {11, 8.2}, dark_blue, 1.4, 3.5);
        box(p, QRectF(11.5, 3.5, 4, 9.5), blue, dark_blue);
    },
};

// ---- the page tabs, 16 units ---------------------------------------------------------------------

const t_painting tab_pictures[] = {
    [](QPainter& p) { small_sheet_lines(p); },  // 0 a list
    [](QPainter& p) {                           // 1 utilized inventory
        for (double y : {2.5, 6.5, 10.5})
            box(p, QRectF(0.5, y, 15, 3), steel, steel_dark);
    },
    [](QPainter& p) {  // 2 a bar and its cuts
        box(p, QRectF(0.5, 6.5, 15, 3.5), steel, steel_dark);
        for (double x : {5.5, 10.5})
            line(p, {x, 4}, {x, 12.5}, red, 1.2);
    },
    [](QPainter& p) {  // 3 results, reused waste
        box(p, QRectF(0.5, 4.5, 6, 7), blue, dark_blue);
        box(p, QRectF(6.5, 4.5, 5, 7), green, dark_green);
        box(p, QRectF(11.5, 4.5, 4, 7), light_grey, grey);
        line(p, {12, 11}, {15, 5}, grey, 0.8);
    },
    [](QPainter& p) {  // 4 garbage
        // A lid handle, the lid and a tapering body with three ribs.
        box(p, QRectF(6, 0.5, 4, 2), Qt::transparent, grey.darker(120));
        line(p, {2.5, 3}, {13.5, 3}, grey.darker(120), 1.6);
        polygon(p, {{3.5, 4}, {12.5, 4}, {11.5, 15}, {4.5, 15}}, light_grey, grey.darker(120));
        for (double x : {6.2, 8.0, 9.8})
            line(p, {x, 6}, {x, 13}, grey, 1);
    },
    [](QPainter& p) {  // 5 data, statistics
        box(p, QRectF(1.5, 9.5, 3.5, 5), green, dark_green);
        box(p, QRectF(6.25, 5.5, 3.5, 9), blue, dark_blue);
        box(p, QRectF(11, 1.5, 3.5, 13), folder_yellow, folder_dark);
        line(p, {0.5, 15}, {15.5, 15}, grey.darker(130), 1);
    },
};

}  // namespace

// Every list is filled in the order of its array, so a control's index is the picture's position
// there. The two main tool bar lists are filled in the same loop, so an enabled picture and its
// greyed copy share an index.
Tdm_model_cut_vcl::Tdm_model_cut_vcl() {
    for (const t_painting& paint : toolbar_pictures) {
        const QPixmap picture = painted(32, paint);
        ilMainToolbarEnabled.add(picture);
        ilMainToolbarDisabled.add(greyed_image(picture));
    }
    for (const t_painting& paint : parts_stock_pictures)
        il_parts_stock.add(painted(16, paint));
    for (const t_painting& paint : tab_pictures)
        il_others.add(painted(16, paint));
}

// The greyed pixmap is given for the Disabled mode, so a disabled button shows that picture
// instead of one derived by the style.
QIcon Tdm_model_cut_vcl::main_toolbar_icon(int index) const {
    QIcon icon;
    icon.addPixmap(ilMainToolbarEnabled.image(index), QIcon::Normal);
    icon.addPixmap(ilMainToolbarDisabled.image(index), QIcon::Disabled);
    return icon;
}
