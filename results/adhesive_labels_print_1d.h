#pragma once

#include <QString>

#include <cstdint>
#include <memory>

class QDate;
class QPrinter;
class my_w_string;
class t_list_of_bars;
class t_part_fractional_or_true_shape;
class t_parts_fractional_or_true_shape_array;
class t_print_job;
class t_stock_fractional_or_true_shape;
class t_stock_fractional_or_true_shape_array;
struct t_adhesive_labels_settings;
struct t_piece_fractional_1d;

// Sheets of adhesive labels: a grid of num_cols by num_rows equal labels inside four page margins,
// one label for each unit of quantity of a part, a stock item or a piece of the cutting patterns.
// A label shows, one under the other, the company, the size, the label and a custom text on its
// left, and the date, the customer and the material aligned to its right edge.

// What the labels are drawn on: a page in whole device units with its origin at the top left of
// the printable area, and text in one font. The program draws on a printer's job; tests record.
class t_label_canvas {
public:
    virtual ~t_label_canvas() = default;

    // The printable area.
    virtual int32_t page_width() const = 0;
    virtual int32_t page_height() const = 0;
    // The font of the text that follows, in points; it may be set and measured before begin.
    virtual void set_font(const QString& name, int32_t points, bool bold, bool italic) = 0;
    virtual int32_t text_width(const QString& text) const = 0;
    // The height of a line of text in the current font.
    virtual int32_t text_height(const QString& text) const = 0;
    // Text with its top-left corner at (x, y), without background and without clipping.
    virtual void text_out(int32_t x, int32_t y, const QString& text) = 0;
    // The document: false when the printer refused.
    virtual bool begin() = 0;
    virtual bool new_page() = 0;
    virtual bool end() = 0;
    virtual bool printing() const = 0;
};

// The canvas of a printer as the print dialog returned it. The job begins under the printer's
// document name (the caller sets it), and ends when the canvas goes if nothing ended it before.
class t_print_job_label_canvas final : public t_label_canvas {
public:
    explicit t_print_job_label_canvas(QPrinter& printer);
    ~t_print_job_label_canvas() override;
    t_print_job_label_canvas(const t_print_job_label_canvas&) = delete;
    t_print_job_label_canvas& operator=(const t_print_job_label_canvas&) = delete;

    int32_t page_width() const override;
    int32_t page_height() const override;
    void set_font(const QString& name, int32_t points, bool bold, bool italic) override;
    int32_t text_width(const QString& text) const override;
    int32_t text_height(const QString& text) const override;
    void text_out(int32_t x, int32_t y, const QString& text) override;
    bool begin() override;
    bool new_page() override;
    bool end() override;
    bool printing() const override;

private:
    QPrinter& printer_;
    std::unique_ptr<t_print_job> job_;
};

// The sheet in device units, worked out once per job from the printable page. Page margins are
// half a percent of the page per unit (20 is 10 %); the label margin is a share of the page, not
// of the label: inner_x of its width, inner_y of its height. line is the pitch of the text lines.
struct t_label_sheet {
    int32_t num_cols = 1;
    int32_t num_rows = 1;
    int32_t margin_top = 0;
    int32_t margin_left = 0;
    int32_t margin_bottom = 0;
    int32_t margin_right = 0;
    int32_t cell_width = 0;
    int32_t cell_height = 0;
    int32_t inner_x = 0;
    int32_t inner_y = 0;
    int32_t line = 0;
};

// text_height: the height of "A" in the label font. Rows and columns below 1 count as 1.
t_label_sheet label_sheet(int32_t page_width, int32_t page_height, const t_adhesive_labels_settings& settings,
                          int32_t text_height);

// A label's place on the sheet: column from the left, row from the top.
struct t_label_slot {
    int32_t column = 0;
    int32_t row = 0;
};

// Where a slot's texts go: left texts start at x_left, right-aligned ones end at x_right, and the
// first line is at y0.
int32_t label_x_left(const t_label_sheet& sheet, t_label_slot slot);
int32_t label_x_right(const t_label_sheet& sheet, t_label_slot slot);
int32_t label_y0(const t_label_sheet& sheet, t_label_slot slot);

// What every label of a job draws with besides its item: the canvas of the open job, the sheet,
// what to show, and the texts that all labels share.
struct t_label_page {
    t_label_canvas& canvas;
    const t_label_sheet& sheet;
    const t_adhesive_labels_settings& settings;
    QString company;
    QString date;
};

// One label at one slot, one routine per layout. Left texts whose flag is off take no line and
// those below move up, except on the rectangular stock label, whose texts keep fixed lines.
// Part, 1D: company, size (the length, or the width when the length is 0), label, custom text |
// date, customer, material.
void print_part_label_1d(const t_label_page& page, const t_part_fractional_or_true_shape& part,
                         t_label_slot slot);
// Part, rectangular: company, length " x " width, label, edge bands, custom text | date, customer,
// material.
void print_part_label_rectangular(const t_label_page& page, const t_part_fractional_or_true_shape& part,
                                  t_label_slot slot);
// A piece of a cutting pattern: company, the piece's length, label, custom text | date, customer,
// the pattern's material.
void print_result_piece_label(const t_label_page& page, const t_piece_fractional_1d& piece,
                              const my_w_string& material, t_label_slot slot);
// Stock, 1D: company, label, size, custom text | date, material.
void print_stock_label_1d(const t_label_page& page, const t_stock_fractional_or_true_shape& item,
                          t_label_slot slot);
// Stock, rectangular, on fixed lines: company, label, length " x " width, custom text | date,
// material.
void print_stock_label_rectangular(const t_label_page& page, const t_stock_fractional_or_true_shape& item,
                                   t_label_slot slot);

// One job of labels each, in list order, the labels of one item following those of the item
// before on the same sheet; a new page only when a label is due after a full sheet. A job with no
// label due still prints one empty page. company: the user's company name. False when the printer
// refused to begin the job or a page; the job is ended either way.
// Used parts: the rectangular ones when settings ask for rectangular items, the linear ones when
// they ask for linear items.
bool print_part_labels(t_label_canvas& canvas, const t_adhesive_labels_settings& settings,
                       const my_w_string& company, const t_parts_fractional_or_true_shape_array& parts);
// Used stock items, rectangular and linear, whatever the settings ask for.
bool print_stock_labels(t_label_canvas& canvas, const t_adhesive_labels_settings& settings,
                        const my_w_string& company, const t_stock_fractional_or_true_shape_array& stock);
// Every piece of every pattern, the pattern's quantity times over, when settings ask for linear
// items.
bool print_result_labels(t_label_canvas& canvas, const t_adhesive_labels_settings& settings,
                         const my_w_string& company, const t_list_of_bars& patterns);

// The labels print_result_labels prints for linear items: quantity times pieces, summed over the
// patterns and held at the largest 32-bit count.
int32_t count_result_labels(const t_list_of_bars& patterns);

// Today's date in the user's short form, as labels carry it.
QString label_date_text();
// Fixes the date labels carry; a null date goes back to the clock.
void set_label_date_for_tests(const QDate& date);
