/*
 * Prints sheets of adhesive labels: label_sheet turns the printable page and the settings into a
 * grid of cells, t_label_columns places one label's texts inside its cell, and t_label_job walks
 * the slots across pages, asking for a new page only when a label is due after a full sheet.
 * print_part_labels, print_stock_labels and print_result_labels each run one job, choosing a
 * layout routine per item or pattern piece. t_print_job_label_canvas forwards every canvas call to
 * a t_print_job built on the printer, and label_date_text gives the date every label of a job
 * shares.
 */
#include "results/adhesive_labels_print_1d.h"

#include <QDate>
#include <QLocale>
#include <QPrinter>

#include <algorithm>
#include <cmath>
#include <limits>
#include <vector>

#include "foundation/int_from_double.h"
#include "model/parts.h"
#include "model/solution_fractional_1d.h"
#include "model/stock.h"
#include "platform/fraction_texts.h"
#include "platform/locale_separators.h"
#include "platform/print_job.h"
#include "platform/text_bridge.h"
#include "settings/adhesive_labels_settings.h"

// --- the printer's canvas ------------------------------------------------------------------------

t_print_job_label_canvas::t_print_job_label_canvas(QPrinter& printer)
    : printer_(printer), job_(std::make_unique<t_print_job>(printer)) {}

// Defined here rather than in the header so that the unique_ptr is destroyed where t_print_job is
// a complete type.
t_print_job_label_canvas::~t_print_job_label_canvas() = default;

int32_t t_print_job_label_canvas::page_width() const {
    return job_->page_width();
}

int32_t t_print_job_label_canvas::page_height() const {
    return job_->page_height();
}

void t_print_job_label_canvas::set_font(const QString& name, int32_t points, bool bold, bool italic) {
    job_->set_font(name, points, bold, italic);
}

int32_t t_print_job_label_canvas::text_width(const QString& text) const {
    return job_->text_width(text);
}

int32_t t_print_job_label_canvas::text_height(const QString& text) const {
    return job_->text_height(text);
}

void t_print_job_label_canvas::text_out(int32_t x, int32_t y, const QString& text) {
    job_->text_out(x, y, text);
}

bool t_print_job_label_canvas::begin() {
    // The document is named after the printer's document name, so the caller has to set it before
    // begin.
    return job_->begin(printer_.docName());
}

bool t_print_job_label_canvas::new_page() {
    return job_->new_page();
}

bool t_print_job_label_canvas::end() {
    return job_->end();
}

bool t_print_job_label_canvas::printing() const {
    return job_->printing();
}

// --- the sheet -----------------------------------------------------------------------------------

namespace {

// Positions are worked out in 64 bits and held inside 32, so settings far out of range (read from
// a file unchecked) still give a page, if an odd one, rather than wrapped coordinates.
int32_t held(int64_t v) {
    // A value past either 32-bit limit is pinned to that limit: 3,000,000,000 becomes
    // 2,147,483,647.
    return static_cast<int32_t>(
        std::clamp<int64_t>(v, std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max()));
}

// floor(size × percent / 200): half a percent of the page per unit.
int32_t share_of_page(int32_t size, double percent) {
    // Example: a page 4000 units high with 20 gives floor(4000 × 20 / 200) = 400, a tenth of the
    // page.
    return trunc_to_int32(std::floor(static_cast<double>(size) * percent / 200.0));
}

}  // namespace

t_label_sheet label_sheet(int32_t page_width, int32_t page_height, const t_adhesive_labels_settings& s,
                          int32_t text_height) {
    t_label_sheet sheet;
    // No sheet has fewer than one row or column: a record read from a file may say 0, and that
    // would divide by zero and never fill a row.
    sheet.num_cols = std::max(s.num_cols, 1);
    sheet.num_rows = std::max(s.num_rows, 1);
    sheet.margin_top = share_of_page(page_height, s.paper_top_margin_percent);
    sheet.margin_left = share_of_page(page_width, s.paper_left_margin_percent);
    sheet.margin_bottom = share_of_page(page_height, s.paper_bottom_margin_percent);
    sheet.margin_right = share_of_page(page_width, s.paper_right_margin_percent);
    // The room inside the page margins, split evenly in 64 bits; the remainder stays unused.
    // Example: width 4000, margins 200 and 300, 3 columns: 3500 / 3 = 1166, leaving 2 units over.
    sheet.cell_width = held((int64_t{page_width} - sheet.margin_left - sheet.margin_right) / sheet.num_cols);
    sheet.cell_height =
        held((int64_t{page_height} - sheet.margin_top - sheet.margin_bottom) / sheet.num_rows);
    // One percent serves both inner margins, but each scales with its own page side: on a page
    // 4000 wide and 6000 high, 2 gives inner_x 40 and inner_y 60.
    sheet.inner_x = share_of_page(page_width, s.label_margin_percent);
    sheet.inner_y = share_of_page(page_height, s.label_margin_percent);
    // The line pitch is the text height plus 10 %, floored: a height of 45 gives floor(49.5) = 49.
    sheet.line = trunc_to_int32(std::floor(text_height * 1.1));
    return sheet;
}

int32_t label_x_left(const t_label_sheet& sheet, t_label_slot slot) {
    return held(int64_t{sheet.margin_left} + int64_t{slot.column} * sheet.cell_width + sheet.inner_x);
}

int32_t label_x_right(const t_label_sheet& sheet, t_label_slot slot) {
    // The right edge of the slot's cell, pulled in by inner_x; right-aligned texts end here.
    return held(int64_t{sheet.margin_left} + (int64_t{slot.column} + 1) * sheet.cell_width - sheet.inner_x);
}

int32_t label_y0(const t_label_sheet& sheet, t_label_slot slot) {
    return held(int64_t{sheet.margin_top} + int64_t{slot.row} * sheet.cell_height + sheet.inner_y);
}

// --- the labels ----------------------------------------------------------------------------------

namespace {

// The two columns of one label. Each shown text takes the next line of its column; a text whose
// flag is off takes none.
class t_label_columns {
public:
    // Keeps a reference to page, so the page has to outlive the columns; the slot's corners are
    // worked out once here.
    t_label_columns(const t_label_page& page, t_label_slot slot)
        : page_(page),
          x_left_(label_x_left(page.sheet, slot)),
          x_right_(label_x_right(page.sheet, slot)),
          y0_(label_y0(page.sheet, slot)) {}

    void left(bool shown, const QString& text) {
        // The line counter advances only for a shown text, so hidden texts leave no gap and the
        // texts below move up.
        if (shown) left_at(left_lines_++, text);
    }
    void right(bool shown, const QString& text) {
        if (shown) right_at(right_lines_++, text);
    }
    // On a fixed line, whatever was drawn above.
    void left_at(int32_t line, const QString& text) { page_.canvas.text_out(x_left_, y_of(line), text); }
    void right_at(int32_t line, const QString& text) {
        // Starting at x_right_ minus the measured width makes the text end on the right edge; a
        // text wider than the cell starts left of it.
        page_.canvas.text_out(held(int64_t{x_right_} - page_.canvas.text_width(text)), y_of(line), text);
    }

private:
    int32_t y_of(int32_t line) const { return held(int64_t{y0_} + int64_t{line} * page_.sheet.line); }

    const t_label_page& page_;
    int32_t x_left_, x_right_, y0_;
    int32_t left_lines_ = 0;
    int32_t right_lines_ = 0;
};

// A linear item's size: its length, or its width when it has no length.
QString size_1d_text(const fractional_double& length, const fractional_double& width) {
    // A length not greater than 0 falls back to the width.
    return fraction_to_text(length.greater_double(0.0) ? length : width);
}

QString size_2d_text(const fractional_double& length, const fractional_double& width) {
    return fraction_to_text(length) + QStringLiteral(" x ") + fraction_to_text(width);
}

// A piece's length as the patterns write it, in the user's decimal separator.
QString piece_length_text(const fractional_double& length) {
    QString text = to_qstring(length.to_w_string());
    const QChar separator = decimal_separator();
    // Every '.' is swapped for the user's separator, so "1250.5" prints as "1250,5" where the
    // separator is a comma.
    if (separator != QChar(u'.')) text.replace(QChar(u'.'), separator);
    return text;
}

QString custom_text(const t_label_page& page) {
    return to_qstring(page.settings.custom_text1);
}

}  // namespace

void print_part_label_1d(const t_label_page& page, const t_part_fractional_or_true_shape& part,
                         t_label_slot slot) {
    const t_adhesive_labels_settings& s = page.settings;
    t_label_columns c(page, slot);
    c.left(s.show_company, page.company);
    c.left(s.show_size, size_1d_text(part.length, part.width));
    c.left(s.show_label, to_qstring(part.label));
    c.left(s.show_custom_text1, custom_text(page));
    c.right(s.show_date, page.date);
    c.right(s.show_customer, to_qstring(part.customer));
    c.right(s.show_material, to_qstring(part.material));
}

void print_part_label_rectangular(const t_label_page& page, const t_part_fractional_or_true_shape& part,
                                  t_label_slot slot) {
    const t_adhesive_labels_settings& s = page.settings;
    t_label_columns c(page, slot);
    c.left(s.show_company, page.company);
    c.left(s.show_size, size_2d_text(part.length, part.width));
    c.left(s.show_label, to_qstring(part.label));
    // Edge band names are joined with '/' into one line.
    c.left(s.show_edge_band, to_qstring(part.edge_band.join_names(u'/')));
    c.left(s.show_custom_text1, custom_text(page));
    c.right(s.show_date, page.date);
    c.right(s.show_customer, to_qstring(part.customer));
    c.right(s.show_material, to_qstring(part.material));
}

void print_result_piece_label(const t_label_page& page, const t_piece_fractional_1d& piece,
                              const my_w_string& material, t_label_slot slot) {
    const t_adhesive_labels_settings& s = page.settings;
    t_label_columns c(page, slot);
    c.left(s.show_company, page.company);
    c.left(s.show_size, piece_length_text(piece.length));
    c.left(s.show_label, to_qstring(piece.label));
    c.left(s.show_custom_text1, custom_text(page));
    c.right(s.show_date, page.date);
    c.right(s.show_customer, to_qstring(piece.customer));
    // The material comes from the pattern, since every piece of a bar shares it.
    c.right(s.show_material, to_qstring(material));
}

void print_stock_label_1d(const t_label_page& page, const t_stock_fractional_or_true_shape& item,
                          t_label_slot slot) {
    const t_adhesive_labels_settings& s = page.settings;
    t_label_columns c(page, slot);
    c.left(s.show_company, page.company);
    c.left(s.show_label, to_qstring(item.label));
    c.left(s.show_size, size_1d_text(item.length, item.width));
    c.left(s.show_custom_text1, custom_text(page));
    c.right(s.show_date, page.date);
    c.right(s.show_material, to_qstring(item.material));
}

void print_stock_label_rectangular(const t_label_page& page, const t_stock_fractional_or_true_shape& item,
                                   t_label_slot slot) {
    const t_adhesive_labels_settings& s = page.settings;
    t_label_columns c(page, slot);
    if (s.show_company) c.left_at(0, page.company);
    if (s.show_label) c.left_at(1, to_qstring(item.label));
    if (s.show_size) c.left_at(2, size_2d_text(item.length, item.width));
    if (s.show_custom_text1) c.left_at(3, custom_text(page));
    if (s.show_date) c.right_at(0, page.date);
    if (s.show_material) c.right_at(1, to_qstring(item.material));
}

// --- the jobs ------------------------------------------------------------------------------------

namespace {

// One print job: the sheet, the font and the run of slots across all items of the job.
class t_label_job {
public:
    // page_ refers to sheet_, which begin fills in, so no label may be drawn before begin. The
    // date is taken once here, so all labels of a job carry the same one.
    t_label_job(t_label_canvas& canvas, const t_adhesive_labels_settings& settings,
                const my_w_string& company)
        : canvas_(canvas),
          settings_(settings),
          page_{canvas, sheet_, settings, to_qstring(company), label_date_text()} {}

    // Sheet and font first, then the document; false when the printer refused it.
    bool begin() {
        const t_cad_font& font = settings_.font;
        // The font is set before measuring, since text_height of "A" depends on it and sets the
        // line pitch.
        canvas_.set_font(to_qstring(font.name), font.size, font.bold, font.italic);
        sheet_ = label_sheet(canvas_.page_width(), canvas_.page_height(), settings_,
                             canvas_.text_height(QStringLiteral("A")));
        return canvas_.begin();
    }

    // n labels, each drawn by draw(page, slot). False, with the job ended, when a page was refused.
    template <class F>
    bool labels(uint64_t n, F draw) {
        for (uint64_t i = 0; i < n; ++i) {
            // Back at slot (0, 0) means a full sheet has been used. The first page comes from
            // begin, so only later pages call new_page. Example: 2 columns by 3 rows, the seventh
            // label starts page two.
            if (slot_.column == 0 && slot_.row == 0) {
                if (pages_ != 0 && !canvas_.new_page()) {
                    // The job is ended before reporting the refusal, so it is not left open.
                    canvas_.end();
                    return false;
                }
                ++pages_;
            }
            // slot_ lives in the job, so the next item's labels continue on the same sheet where
            // this item stopped.
            draw(page_, slot_);
            if (++slot_.column == sheet_.num_cols) {
                slot_.column = 0;
                if (++slot_.row == sheet_.num_rows) slot_.row = 0;
            }
        }
        return true;
    }

    // A job that is no longer printing counts as ended; otherwise the result is what the canvas's
    // end reports.
    bool end() { return !canvas_.printing() || canvas_.end(); }

private:
    t_label_canvas& canvas_;
    const t_adhesive_labels_settings& settings_;
    t_label_sheet sheet_;
    t_label_page page_;
    t_label_slot slot_;
    // Only whether it is zero matters: it tells the first page apart from later ones.
    int64_t pages_ = 0;
};

template <class R>
using t_label_routine = void (*)(const t_label_page&, const R&, t_label_slot);

// quantity labels of each used item, drawn by the routine layout_of(item) picks; null: none.
template <class R, class F>
bool print_item_labels(t_label_canvas& canvas, const t_adhesive_labels_settings& settings,
                       const my_w_string& company, const std::vector<R>& items, F layout_of) {
    t_label_job job(canvas, settings, company);
    if (!job.begin()) return false;
    for (const R& item : items) {
        // Items not marked for use give no labels; a null routine skips the item too.
        if (!item.use_it) continue;
        const t_label_routine<R> draw = layout_of(item);
        if (draw && !job.labels(item.quantity, [draw, &item](const t_label_page& page, t_label_slot slot) {
                draw(page, item, slot);
            }))
            return false;
    }
    return job.end();
}

}  // namespace

bool print_part_labels(t_label_canvas& canvas, const t_adhesive_labels_settings& settings,
                       const my_w_string& company, const t_parts_fractional_or_true_shape_array& parts) {
    using t_part = t_part_fractional_or_true_shape;
    return print_item_labels(canvas, settings, company, parts.items, [&settings](const t_part& part) {
        // Rectangular is checked first; a part whose kind is not enabled in settings gets no
        // labels.
        if (settings.print_rectangular_items && part.is_rectangular())
            return t_label_routine<t_part>(print_part_label_rectangular);
        if (settings.print_linear_items && part.is_linear())
            return t_label_routine<t_part>(print_part_label_1d);
        return t_label_routine<t_part>(nullptr);
    });
}

bool print_stock_labels(t_label_canvas& canvas, const t_adhesive_labels_settings& settings,
                        const my_w_string& company, const t_stock_fractional_or_true_shape_array& stock) {
    using t_item = t_stock_fractional_or_true_shape;
    // Stock ignores the print flags: every used rectangular or linear item gets labels.
    return print_item_labels(canvas, settings, company, stock.items, [](const t_item& item) {
        if (item.is_rectangular()) return t_label_routine<t_item>(print_stock_label_rectangular);
        if (item.is_linear()) return t_label_routine<t_item>(print_stock_label_1d);
        return t_label_routine<t_item>(nullptr);
    });
}

bool print_result_labels(t_label_canvas& canvas, const t_adhesive_labels_settings& settings,
                         const my_w_string& company, const t_list_of_bars& patterns) {
    t_label_job job(canvas, settings, company);
    if (!job.begin()) return false;
    if (settings.print_linear_items) {
        for (const t_node_single_link* node = patterns.head; node; node = node->next) {
            const t_solution_fractional_1d& pattern = *t_list_of_bars::bar_of(node);
            if (pattern.pieces.empty()) continue;
            // Piece by piece along the bar, the whole bar once for each bar cut this way.
            const uint64_t n = uint64_t{pattern.quantity} * pattern.pieces.size();
            const bool drawn = job.labels(
                n, [&pattern, i = std::size_t{0}](const t_label_page& page, t_label_slot slot) mutable {
                    print_result_piece_label(page, pattern.pieces[i], pattern.material, slot);
                    if (++i == pattern.pieces.size()) i = 0;
                });
            if (!drawn) return false;
        }
    }
    return job.end();
}

int32_t count_result_labels(const t_list_of_bars& patterns) {
    // Summed in 64 bits: a pattern of two billion bars with two pieces each would wrap a 32-bit
    // count round to a negative one.
    int64_t n = 0;
    // Summing stops once the total reaches the 32-bit maximum, since the result is held there.
    for (const t_node_single_link* node = patterns.head; node && n < INT32_MAX; node = node->next) {
        const t_solution_fractional_1d& pattern = *t_list_of_bars::bar_of(node);
        n += int64_t{pattern.quantity} * pattern.num_pieces();
    }
    return n > INT32_MAX ? INT32_MAX : static_cast<int32_t>(n);
}

// --- the date ------------------------------------------------------------------------------------

namespace {

QDate& fixed_date() {
    // A default QDate is null, so until a test fixes a date, labels use the clock.
    static QDate date;
    return date;
}

}  // namespace

QString label_date_text() {
    const QDate today = fixed_date().isNull() ? QDate::currentDate() : fixed_date();
    // The default QLocale's short format, so the text follows the user's locale.
    return QLocale().toString(today, QLocale::ShortFormat);
}

void set_label_date_for_tests(const QDate& date) {
    // Stored in the function-local static; a null date sends label_date_text back to the clock.
    fixed_date() = date;
}
