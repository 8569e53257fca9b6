#pragma once

#include "foundation/atomic_file.h"
#include "platform/grid_store.h"

#include <QColor>
#include <QFont>
#include <QMarginsF>
#include <QPoint>
#include <QString>
#include <QStringList>
#include <QWidget>

#include <functional>
#include <memory>
#include <string>

class QImage;
class QPrinter;
class QTableView;
class t_grid_model;
class t_grid_view;
class t_grid_header;
class t_grid_delegate;
class t_grid_fixed_columns;

// Colours as the windows store them: low byte red, then green, then blue.
QColor grid_color(uint32_t bgr);

// A block of cells, corners included; a grid without a selection gives -1 everywhere.
struct t_grid_rect {
    int left = -1;
    int top = -1;
    int right = -1;
    int bottom = -1;
    bool operator==(const t_grid_rect&) const = default;
};

// What a cell is edited with: a line editor, or a drop-down list (with free typing or not).
struct t_grid_editor {
    enum class kind { text, list };
    kind type = kind::text;
    QStringList items;
    bool free_text = true;
};

struct t_grid_options {
    bool editing = false;            // data cells can be edited
    bool fixed_row_editing = false;  // the first fixed row can be edited (through the editor hook)
    bool range_select = true;        // a block of cells, not just one
    bool multi_select = false;       // several blocks with Ctrl
    bool row_select = false;         // whole rows
    bool column_sizing = true;       // the user drags column borders
    bool row_sizing = false;
    bool tab_navigation = false;   // Tab moves between cells
    bool clear_on_delete = false;  // Delete clears the selected cells
    bool add_rows_on_paste = false;
    bool copy = true;           // Ctrl+C (and Ctrl+Insert) copies the selection
    bool paste = false;         // Ctrl+V (and Shift+Insert) pastes (when the key handler leaves the key)
    bool sort_on_click = true;  // a header click sorts by that column
    bool sort_indicator = true;
    bool multi_line = false;  // line breaks in texts start new lines
    bool word_wrap = false;
    bool rows_grow = false;  // rows grow and shrink to their texts and pictures
};

struct t_grid_print_options {
    QString title;       // the print job's name
    QStringList header;  // lines above the grid on each page
    QFont header_font;   // the grid's font when left as constructed
    bool header_font_set = false;
    double header_distance = 0.01;              // gap under the header, part of the page height
    QMarginsF margins{0.05, 0.05, 0.05, 0.05};  // left, top, right, bottom, parts of the page
    bool fit_to_page_width = true;              // shrink (never enlarge) to one page wide
    bool repeat_fixed_rows = true;              // the fixed rows open every page
    bool colors = true;                         // cell and fixed colours; else black on white
    bool grid_lines = true;
};

// The table every window shows: a QTableView over a model of our own. Cells are addressed
// (column, row) with the fixed rows and columns counted, hidden columns too. The first fixed row
// is the view's header, so it stays in place while the rows scroll.
//
// Setters never raise events; the events come from what the user does (and from sort and paste,
// which the windows start on the user's behalf). Every event is a replaceable function: a window
// detaches a handler while it fills the grid and puts it back afterwards.
class t_grid final : public QWidget {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(t_grid)

public:
    explicit t_grid(QWidget* parent = nullptr);
    ~t_grid() override;

    // Events.
    // An edit is ending: new_text may be changed; allow_exit := false refuses it and keeps the editor.
    std::function<void(int col, int row, const QString& old_text, QString& new_text, bool& allow_exit)>
        on_cell_changed;
    std::function<void(int col, int row)> on_cell_cleared;  // Delete cleared the cell
    std::function<void(int col, int row, bool checked)> on_check_box_changed;
    // A key pressed in the grid or its editor; key := 0 consumes it. Qt key codes.
    std::function<void(int& key, Qt::KeyboardModifiers modifiers)> on_key_down;
    std::function<void(int row)> on_paste_plain_text;  // after each pasted row
    std::function<void(int col, int new_width, bool& allow)> on_column_resized;
    // Sort order of two data rows in a column: negative, 0 or positive (default_compare serves
    // the columns a handler leaves to the grid).
    std::function<int(int col, int row1, int row2)> on_compare_cells;
    std::function<void(int col)> on_end_sort;
    std::function<void(const QPoint& pos, bool& handled)> on_context_popup;  // pos in grid coordinates
    std::function<void(int col, int row, bool& can_select)> on_select_cell;
    std::function<t_grid_editor(int col, int row)> on_get_edit_control;
    std::function<void(int col, int row, QString& text)> on_edit_control_result;  // a list pick
    std::function<void()> on_click;
    std::function<void(int col, int row)> on_double_click;  // -1, -1 outside the cells

    // Size.
    int column_count() const { return store_.columns(); }
    void set_column_count(int count);
    int row_count() const { return store_.rows(); }
    void set_row_count(int count);
    int fixed_rows() const { return fixed_rows_; }
    void set_fixed_rows(int count);
    int fixed_columns() const { return fixed_columns_; }
    void set_fixed_columns(int count);
    void insert_rows(int row, int count = 1);
    void delete_rows(int row, int count = 1);
    int append_row();  // the new row's index

    // Values.
    const t_grid_value& cell(int col, int row) const;
    void set_cell(int col, int row, const t_grid_value& value);
    void set_cell_text(int col, int row, const QString& text) { set_cell(col, row, text); }
    void set_cell_int(int col, int row, int64_t value) { set_cell(col, row, value); }
    void set_cell_double(int col, int row, double value) { set_cell(col, row, value); }
    void clear_cell(int col, int row) { set_cell(col, row, std::monostate{}); }
    bool cell_has_value(int col, int row) const;
    QString cell_text(int col, int row) const;
    // A number from the value; texts are read in the user's number format, blanks around allowed
    // (text_to_number for reals: no group separators, finite only). out is changed only on success.
    bool cell_to_int(int col, int row, int64_t& out) const;
    bool cell_to_double(int col, int row, double& out) const;

    // Row data: a number the program keeps with each row (a record's index, a pattern's position).
    // It moves with its row through sorting, inserting and deleting, and is never shown, copied or
    // exported. New rows, and rows outside the grid, hold no_row_data.
    static constexpr int64_t no_row_data = t_grid_store::no_row_data;
    int64_t row_data(int row) const { return store_.row_data(row); }
    void set_row_data(int row, int64_t data) { store_.set_row_data(row, data); }

    // Check boxes.
    void set_column_check_boxes(int col, bool on, bool checked_by_default);
    void set_cell_check_box(int col, int row, bool shown);  // one cell, such as a header cell
    bool cell_has_check_box(int col, int row) const;
    bool cell_checked(int col, int row) const;
    void set_cell_checked(int col, int row, bool checked);

    // Looks of a cell. An invalid colour returns the cell to the grid's own.
    void set_cell_font_color(int col, int row, const QColor& color) {
        set_cell_color(col, row, &t_grid_cell::font_color, color);
    }
    QColor cell_font_color(int col, int row) const { return cell_color(col, row, &t_grid_cell::font_color); }
    void set_cell_back_color(int col, int row, const QColor& color) {
        set_cell_color(col, row, &t_grid_cell::back_color, color);
    }
    QColor cell_back_color(int col, int row) const { return cell_color(col, row, &t_grid_cell::back_color); }
    void set_cell_bold(int col, int row, bool on) { set_cell_flag(col, row, t_grid_cell::bold, on); }
    bool cell_bold(int col, int row) const { return cell_flag(col, row, t_grid_cell::bold); }
    void set_cell_italic(int col, int row, bool on) { set_cell_flag(col, row, t_grid_cell::italic, on); }
    bool cell_italic(int col, int row) const { return cell_flag(col, row, t_grid_cell::italic); }
    // A picture in the cell, left of its text; a null pixmap or picture clears it.
    void set_cell_image(int col, int row, const QPixmap& image);  // the cell keeps its own copy
    void set_cell_picture(int col, int row, std::shared_ptr<const t_grid_picture> picture);
    void clear_cell_image(int col, int row) { set_cell_picture(col, row, nullptr); }
    const t_grid_picture* cell_picture(int col, int row) const;
    // The pixels of a picture set as a pixmap; null for none or one that draws itself.
    const QPixmap* cell_image(int col, int row) const;
    // The arrow of a cell that drops a list down, at its right end; the cell's text stays left of it.
    void set_cell_drop_down_glyph(int col, int row, bool shown) {
        set_cell_flag(col, row, t_grid_cell::drop_down_glyph, shown);
    }
    bool cell_has_drop_down_glyph(int col, int row) const {
        return cell_flag(col, row, t_grid_cell::drop_down_glyph);
    }

    // Looks of the grid.
    void set_fixed_color(const QColor& color);
    QColor fixed_color() const { return fixed_color_; }
    void set_selection_color(const QColor& color);
    void set_grid_font(const QFont& font);
    QFont grid_font() const;
    void set_default_row_height(int height);
    int default_row_height() const { return default_row_height_; }
    void set_default_column_width(int width) { default_column_width_ = width; }  // for new columns
    int default_column_width() const { return default_column_width_; }
    int row_height(int row) const;

    // Columns. Widths of hidden columns are kept and used when they show again.
    int column_width(int col) const;
    // The width set by the program or dragged by the user. The shown width may be wider: see
    // widen_to_header. Layouts keep this one, so a caption in one language never changes the width
    // the user gave.
    int given_column_width(int col) const;
    // Shows the column at its given width, or wider where its header caption needs the room: each
    // line of it as drawn (in a wrapping grid each word), and the check box or list arrow beside
    // it. The given width stays.
    void widen_to_header(int col);
    // The width widen_to_header shows the column at.
    int header_fit_width(int col) const;
    void set_column_width(int col, int width);
    void set_column_min_width(int col, int width);
    void set_column_max_width(int col, int width);  // 0: none
    bool column_visible(int col) const;
    void set_column_visible(int col, bool visible);
    bool column_sortable(int col) const;
    void set_column_sortable(int col, bool sortable);
    bool column_read_only(int col) const;
    void set_column_read_only(int col, bool read_only);

    const t_grid_options& options() const { return options_; }
    void set_options(const t_grid_options& options);

    // Selection and focus.
    t_grid_rect selection() const;
    void set_selection(const t_grid_rect& rect);
    int current_column() const;
    int current_row() const;
    void set_current_cell(int col, int row);
    void focus_cell(int col, int row);  // current cell, keyboard focus and scrolled into view
    void scroll_into_view(int col, int row);
    bool cell_at(const QPoint& pos, int& col, int& row) const;  // pos in grid coordinates
    bool is_editing() const;
    // Ends an open editor as Enter would, through the cell-changed event: true when its text was
    // taken or no editor was open; false when the event refused it and the editor stays open.
    bool commit_editor();

    // Update bracket: changes inside it reach the screen once, when the last bracket closes.
    void begin_update();
    void end_update();
    int update_depth() const { return update_depth_; }

    // Sorting of the data rows; fires the compare and end-of-sort events.
    int default_compare(int col, int row1, int row2) const;
    void sort_by_column(int col, bool descending);
    int sorted_column() const { return sorted_column_; }
    bool sorted_descending() const { return sorted_descending_; }

    // Clipboard: tab-separated visible cells of the selection, a line per row.
    QString selection_as_text() const;
    void copy_selection() const;
    // Pastes from the current cell on, into visible columns; rows are added when the options say so.
    // Gives the number of rows written: 0 when there was nothing to paste.
    int paste_text(const QString& text);
    int paste_from_clipboard();

    // Files: fixed rows that hold a text, then every data row; visible columns only; a check-box
    // cell without value as 1 or 0. UTF-8 with byte-order mark, CR LF, fields quoted when needed.
    QByteArray csv_bytes(QChar separator) const;
    t_write_result save_to_csv(const std::string& path, QChar separator) const;
    // The whole grid, every row, drawn as on the screen; like a print, each column as wide as its
    // widest value, so nothing is cut.
    QImage to_image() const;
    t_write_result save_to_bitmap(const std::string& path) const;

    // Printing (several grids in one job: t_grid_print_job), each column as wide as its widest value.
    t_grid_print_options& print_options() { return print_options_; }
    const t_grid_print_options& print_options() const { return print_options_; }
    bool print(QPrinter& printer) const;

    // Measures on the grid's font, for column widths taken from captions.
    int text_width(const QString& text) const;
    // The pixels a text takes as drawn, which its room cuts: its advance, or further where a last
    // letter's stroke reaches past it ("y").
    int drawn_text_width(const QString& text) const;
    static constexpr int cell_margin_left = 2;
    static constexpr int cell_margin_right = 4;

    QTableView* view() const;

    // What the user's gestures end in; the view calls these, and so can tests.
    bool user_edit_cell(int col, int row, const QString& text, bool from_list = false);
    bool user_resize_column(int col, int width);
    void user_toggle_check_box(int col, int row);
    void user_clear_selected_cells();
    void user_sort_click(int col);

private:
    friend class t_grid_model;
    friend class t_grid_view;
    friend class t_grid_header;
    friend class t_grid_delegate;
    friend class t_grid_painter;
    friend class t_grid_fixed_columns;

    void set_cell_color(int col, int row, QRgb t_grid_cell::*member, const QColor& color);
    QColor cell_color(int col, int row, QRgb t_grid_cell::*member) const;
    void set_cell_flag(int col, int row, uint8_t flag, bool on);
    bool cell_flag(int col, int row, uint8_t flag) const;
    int header_rows() const { return fixed_rows_ > 0 ? 1 : 0; }
    bool is_fixed(int col, int row) const { return row < fixed_rows_ || col < fixed_columns_; }
    int fixed_columns_width() const;  // the shown fixed columns together
    void cell_updated(int col, int row);
    void apply_column(int col);
    void apply_all_columns();
    void apply_options();
    void update_row_heights();
    int content_height(int row) const;
    void refresh_view();
    void key_pressed(int& key, Qt::KeyboardModifiers modifiers);
    bool default_key(int key, Qt::KeyboardModifiers modifiers);
    void view_current_changed(int col, int row, int old_col, int old_row);
    t_grid_editor editor_for(int col, int row) const;

    t_grid_store store_;
    t_grid_model* model_ = nullptr;
    t_grid_view* view_ = nullptr;
    t_grid_header* header_ = nullptr;
    t_grid_delegate* delegate_ = nullptr;
    t_grid_fixed_columns* fixed_view_ = nullptr;
    t_grid_options options_;
    t_grid_print_options print_options_;
    int fixed_rows_ = 1;
    int fixed_columns_ = 0;
    int default_row_height_ = 20;
    int default_column_width_ = 64;
    int update_depth_ = 0;
    int sorted_column_ = -1;
    bool sorted_descending_ = false;
    bool user_selecting_ = true;  // false while the program moves the current cell
    QColor fixed_color_{0xf0, 0xf0, 0xf0};
    QColor selection_color_{0x33, 0x99, 0xff};
};

// RAII forms of the update bracket and of detaching the change events around programmatic work.
class t_grid_update_bracket {
public:
    explicit t_grid_update_bracket(t_grid& grid) : grid_(grid) { grid_.begin_update(); }
    ~t_grid_update_bracket() { grid_.end_update(); }
    t_grid_update_bracket(const t_grid_update_bracket&) = delete;
    t_grid_update_bracket& operator=(const t_grid_update_bracket&) = delete;

private:
    t_grid& grid_;
};

class t_grid_change_events_detached {
public:
    explicit t_grid_change_events_detached(t_grid& grid)
        : grid_(grid),
          cell_changed_(std::move(grid.on_cell_changed)),
          check_box_changed_(std::move(grid.on_check_box_changed)) {
        grid_.on_cell_changed = nullptr;
        grid_.on_check_box_changed = nullptr;
    }
    ~t_grid_change_events_detached() {
        grid_.on_cell_changed = std::move(cell_changed_);
        grid_.on_check_box_changed = std::move(check_box_changed_);
    }
    t_grid_change_events_detached(const t_grid_change_events_detached&) = delete;
    t_grid_change_events_detached& operator=(const t_grid_change_events_detached&) = delete;

private:
    t_grid& grid_;
    decltype(t_grid::on_cell_changed) cell_changed_;
    decltype(t_grid::on_check_box_changed) check_box_changed_;
};
