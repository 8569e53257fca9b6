/*
 * Lays grids one below another on printed pages through a t_print_job. The constructor opens the
 * job and turns the margin fractions into a printable area. add places each grid's header lines,
 * fixed rows and data rows, and breaks pages by row height. finish ends the document once, and the
 * destructor calls it, so a job that is never finished by hand still ends. y_ is the next free
 * height in printer pixels and page_used_ tells whether anything stands on the page; new_page
 * resets both.
 */
#include "platform/grid_print.h"

#include "platform/grid.h"
#include "platform/grid_paint.h"

#include <QFontInfo>
#include <QFontMetricsF>
#include <QPainter>
#include <QPrinter>

#include <algorithm>
#include <numeric>
#include <vector>

t_grid_print_job::t_grid_print_job(QPrinter& printer, const t_grid_print_options& page) : job_(printer) {
    // An empty title keeps the printer's document name.
    ok_ = job_.begin(page.title.isEmpty() ? printer.docName() : page.title);
    const double w = job_.page_width();
    const double h = job_.page_height();
    const QMarginsF& m = page.margins;
    // Margins are parts of the page size: with left and right 0.1 on a page 5000 wide, the area
    // starts at 500 and is 4000 wide.
    area_ =
        QRectF(m.left() * w, m.top() * h, w * (1.0 - m.left() - m.right()), h * (1.0 - m.top() - m.bottom()));
    y_ = area_.top();
}

t_grid_print_job::~t_grid_print_job() {
    finish();
}

bool t_grid_print_job::finish() {
    // A second call returns the first result without ending the job again.
    if (finished_) return ok_;
    finished_ = true;
    // end is called only when begin succeeded, and its result becomes the job's result.
    if (ok_) ok_ = job_.end();
    return ok_;
}

void t_grid_print_job::new_page() {
    job_.new_page();
    y_ = area_.top();
    page_used_ = false;
}

void t_grid_print_job::add(const t_grid& grid, double distance) {
    // Nothing is printed once the job failed or was finished.
    if (!ok_ || finished_) return;
    const t_grid_print_options& o = grid.print_options();

    // Screen pixels to printer pixels, shrunk when the grid is wider than the page.
    double scale = job_.dots_per_inch() / static_cast<double>(std::max(grid.logicalDpiX(), 1));
    const std::vector<int> widths = t_grid_painter::output_widths(grid);
    const int grid_width = std::accumulate(widths.begin(), widths.end(), 0);
    // A grid 1000 wide at scale 6.25 needs 6250; on an area 4000 wide the scale becomes 4.
    if (o.fit_to_page_width && grid_width > 0 && grid_width * scale > area_.width())
        scale = area_.width() / grid_width;

    QFont header_font = o.header_font_set ? o.header_font : grid.grid_font();
    // A font given in points has no pixel size; giving it one makes the scaled painter enlarge it
    // as it enlarges the grid.
    if (header_font.pixelSize() <= 0) header_font.setPixelSize(QFontInfo(header_font).pixelSize());
    const double line_height = QFontMetricsF(header_font).lineSpacing() * scale;
    // No header lines means no header height, and no gap below them either.
    const double header_height =
        o.header.isEmpty() ? 0.0 : line_height * o.header.size() + o.header_distance * area_.height();

    std::vector<int> fixed_rows;
    for (int r = 0; r < std::min(grid.fixed_rows(), grid.row_count()); ++r)
        fixed_rows.push_back(r);
    double fixed_height = 0;
    for (int r : fixed_rows)
        fixed_height += grid.row_height(r) * scale;

    QPainter& painter = job_.painter();
    // Rows are painted in screen pixels under the scale, and y_ moves on by the returned height
    // times the scale.
    auto draw_rows = [&](const std::vector<int>& rows) {
        if (rows.empty()) return;
        painter.save();
        painter.translate(area_.left(), y_);
        painter.scale(scale, scale);
        const int h = t_grid_painter::paint_rows(painter, grid, widths, rows, QPoint(0, 0), o.colors, o.grid_lines);
        painter.restore();
        y_ += h * scale;
        page_used_ = true;
    };
    auto draw_header = [&] {
        if (o.header.isEmpty()) return;
        painter.save();
        painter.translate(area_.left(), y_);
        painter.scale(scale, scale);
        painter.setFont(header_font);
        painter.setPen(Qt::black);
        // The painter is scaled, so the line height goes back to unscaled units.
        const double line = line_height / scale;
        for (int i = 0; i < o.header.size(); ++i)
            painter.drawText(QRectF(0, i * line, area_.width() / scale, line),
                             Qt::AlignLeft | Qt::AlignVCenter, o.header[i]);
        painter.restore();
        y_ += header_height;
        page_used_ = true;
    };

    const int first_data = static_cast<int>(fixed_rows.size());
    // Without data rows the first row takes no room in the fit test.
    const double first_row_height = first_data < grid.row_count() ? grid.row_height(first_data) * scale : 0.0;
    // The gap is left only below something already printed; a fresh page starts at the top of the
    // area.
    if (page_used_) y_ += distance * area_.height();
    // The block starts on a new page when not even its header, fixed rows and first row fit here.
    if (page_used_ && y_ + header_height + fixed_height + first_row_height > area_.bottom()) new_page();
    // A page that holds only this block's header and fixed rows takes the next row whatever its height.
    bool fresh = !page_used_;
    draw_header();
    draw_rows(fixed_rows);

    std::vector<int> batch;
    double batch_height = 0;
    for (int r = first_data; r < grid.row_count(); ++r) {
        const double h = grid.row_height(r) * scale;
        // A row that would pass the bottom closes the page, except the first row on a fresh page,
        // which is taken even when taller than the page; otherwise that row would first leave a
        // page with only the header and fixed rows.
        if (y_ + batch_height + h > area_.bottom() && !(batch.empty() && fresh)) {
            draw_rows(batch);
            batch.clear();
            batch_height = 0;
            new_page();
            draw_header();
            if (o.repeat_fixed_rows) draw_rows(fixed_rows);
            fresh = true;
        }
        batch.push_back(r);
        batch_height += h;
        // From the first row placed on, a row that does not fit always breaks the page.
        fresh = false;
    }
    // The rows of the last page are still pending here.
    draw_rows(batch);
}
