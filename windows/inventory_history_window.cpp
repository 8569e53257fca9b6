/*
 * Builds the backup-history dialog: a one-column list of stamps beside a preview grid whose
 * columns follow the stock grid's layout, with Restore and Cancel below. A show the program asks
 * for runs FormShow, which reapplies texts and the settings font, widens the list pane to its
 * column and previews row 1. Selecting a list row previews it through preview_row, which turns the
 * stamp into a file path with backup_path, loads that file and passes the stock to the caller's
 * stock_to_grid callback. Preview headers are written again after every fill, so the preview keeps
 * this window's captions and widths.
 */
#include "windows/inventory_history_window.h"

#include "model/stock.h"
#include "platform/busy_cursor.h"
#include "platform/font_record.h"
#include "platform/grid.h"
#include "platform/modal_result.h"
#include "platform/text_bridge.h"
#include "settings/cad_font.h"
#include "settings/column_sets.h"
#include "texts/text_slots.h"

#include <QDialogButtonBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QShowEvent>
#include <QSplitter>
#include <QStyle>
#include <QTableView>
#include <QVBoxLayout>

#include <algorithm>
#include <utility>

namespace {

// Smallest width set for every column of both grids.
constexpr int min_column_width = 10;

// The stock fields the preview captions, with their captions.
struct t_preview_column {
    // The member of t_columns_stock that holds this field's column index and width, read as
    // columns_.*entry.
    t_column_info t_columns_stock::*entry;
    const char* caption;  // a text slot, read as it stands at the time; null for the row number's "#"
};

// Each field's place in the preview comes from its index in the stock layout, not from this order;
// a negative index leaves the field out.
const t_preview_column preview_columns[] = {
    {&t_columns_stock::index, nullptr},         {&t_columns_stock::priority, txt_priority},
    {&t_columns_stock::length, txt_length},     {&t_columns_stock::width, txt_height},
    {&t_columns_stock::quantity, txt_quantity}, {&t_columns_stock::material, txt_material},
    {&t_columns_stock::price, txt_price},       {&t_columns_stock::label, txt_label},
    {&t_columns_stock::a1, txt_angle_1},        {&t_columns_stock::a2, txt_angle_2},
};

}  // namespace

TfInventoryHistory::TfInventoryHistory(const t_columns_stock& columns, const t_cad_font& grid_font,
                                       t_stock_to_grid stock_to_grid, QWidget* parent)
    : QDialog(parent), columns_(columns), grid_font_(grid_font), stock_to_grid_(std::move(stock_to_grid)) {
    setObjectName("fInventoryHistory");
    resize(860, 480);

    // The backup list is one column of stamps under a header row, starting with one data row, with
    // whole-row selection and no sorting.
    sgInventoryHistory = new t_grid(this);
    t_grid_options list = sgInventoryHistory->options();
    list.row_select = true;
    list.range_select = false;
    list.multi_line = true;
    list.column_sizing = true;
    list.sort_on_click = false;
    list.sort_indicator = false;
    sgInventoryHistory->set_options(list);
    sgInventoryHistory->set_column_count(1);
    sgInventoryHistory->set_fixed_rows(1);
    sgInventoryHistory->set_fixed_columns(0);
    sgInventoryHistory->set_row_count(2);
    sgInventoryHistory->set_column_width(0, 260);
    sgInventoryHistory->set_column_min_width(0, min_column_width);
    // Every selection attempt goes to sgInventoryHistorySelectCell, which previews the chosen row.
    sgInventoryHistory->on_select_cell = [this](int col, int row, bool& can_select) {
        sgInventoryHistorySelectCell(col, row, can_select);
    };

    // The preview allows range selection, copying and resizing of rows and columns, but no
    // sorting.
    pgPreviewHistory = new t_grid(this);
    t_grid_options preview = pgPreviewHistory->options();
    preview.range_select = true;
    preview.copy = true;
    preview.column_sizing = true;
    preview.row_sizing = true;
    preview.sort_on_click = false;
    preview.sort_indicator = false;
    pgPreviewHistory->set_options(preview);
    pgPreviewHistory->set_fixed_rows(1);
    pgPreviewHistory->set_fixed_columns(0);
    // As many columns as the stock grid's layout places; an entry without a column is skipped.
    int column_count = 1;
    for (const auto& column : preview_columns)
        column_count = std::max(column_count, (columns_.*column.entry).index + 1);
    pgPreviewHistory->set_column_count(column_count);
    pgPreviewHistory->set_row_count(2);
    // Columns that no preview field maps to get the same floor.
    for (int col = 0; col < column_count; ++col)
        pgPreviewHistory->set_column_min_width(col, min_column_width);
    // The angles are kept in the backups but never shown, as in the stock grid.
    for (const t_column_info* angle : {&columns_.a1, &columns_.a2})
        if (angle->index >= 0) pgPreviewHistory->set_column_visible(angle->index, false);

    pPreview = new QLabel(this);
    pPreview->setAlignment(Qt::AlignCenter);
    pPreview->setFrameShape(QFrame::StyledPanel);

    auto* preview_side = new QWidget(this);
    auto* preview_layout = new QVBoxLayout(preview_side);
    preview_layout->setContentsMargins(0, 0, 0, 0);
    preview_layout->addWidget(pPreview);
    preview_layout->addWidget(pgPreviewHistory, 1);

    // The list pane keeps its size as the dialog grows and the preview side takes all extra width;
    // neither pane can be collapsed.
    Splitter1 = new QSplitter(Qt::Horizontal, this);
    Splitter1->addWidget(sgInventoryHistory);
    Splitter1->addWidget(preview_side);
    Splitter1->setChildrenCollapsible(false);
    Splitter1->setStretchFactor(0, 0);
    Splitter1->setStretchFactor(1, 1);
    // The starting sizes add up to the 860 of the dialog's starting width.
    Splitter1->setSizes({290, 570});

    bbRestore = new QPushButton(this);
    bbRestore->setDefault(true);
    bbCancel = new QPushButton(this);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(bbRestore);
    buttons->addWidget(bbCancel);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(Splitter1, 1);
    layout->addLayout(buttons);

    connect(bbRestore, &QPushButton::clicked, this, &TfInventoryHistory::bbRestoreClick);
    // Cancel goes through the overridden reject, so it too ends with mr_cancel.
    connect(bbCancel, &QPushButton::clicked, this, &TfInventoryHistory::reject);
    apply_texts();
}

// Called from the constructor and again at every show, so a language switch between shows reaches
// every caption.
void TfInventoryHistory::apply_texts() {
    setWindowTitle(utf8_to_qstring(txt_history));
    bbRestore->setText(utf8_to_qstring(txt_restore));
    bbCancel->setText(utf8_to_qstring(txt_cancel));
    pPreview->setText(utf8_to_qstring(txt_preview));
    sgInventoryHistory->set_cell_text(0, 0, utf8_to_qstring(txt_creation_date));
    sgInventoryHistory->widen_to_header(0);
    write_preview_headers();
}

void TfInventoryHistory::write_preview_headers() {
    for (const auto& column : preview_columns) {
        const int col = (columns_.*column.entry).index;
        // Skips fields the layout gives no column and indexes beyond the column count fixed in the
        // constructor.
        if (col < 0 || col >= pgPreviewHistory->column_count()) continue;
        const QString header = column.caption ? utf8_to_qstring(column.caption) : QStringLiteral("#");
        pgPreviewHistory->set_cell_text(col, 0, header);
        // The stock grid's width, widened to the header in this language and font.
        const int width = (columns_.*column.entry).width > 0 ? (columns_.*column.entry).width : 70;
        pgPreviewHistory->set_column_width(col, width);
        pgPreviewHistory->widen_to_header(col);
    }
}

// The order matters: texts first, then the font, then the widening, so header widths are measured
// with the final captions and font; the pane fit then reads the widened column.
void TfInventoryHistory::FormShow() {
    apply_texts();
    QFont font;
    // A default QFont filled from the settings record at this show, so a font changed between
    // shows takes effect.
    record_to_font(font, grid_font_);
    sgInventoryHistory->set_grid_font(font);
    pgPreviewHistory->set_grid_font(font);
    sgInventoryHistory->widen_to_header(0);  // measured on the font just set
    write_preview_headers();
    // The buttons take the widths of the texts just set before the user sees them.
    layout()->activate();
    fit_list_pane();
    // A row count of 1 means only the header row, so there is nothing to select.
    if (sgInventoryHistory->row_count() > 1) {
        // Row 1 is the current row, so Restore without a click restores what the preview shows.
        sgInventoryHistory->set_current_cell(0, 1);
        // An empty first row is the caller's sign that there are no backups, and it is not loaded.
        if (!sgInventoryHistory->cell_text(0, 1).isEmpty()) preview_row(1);
    }
}

// The list has one column: its pane takes the column whole, with room for the frame and a
// scroll bar, so a long date caption in this language is never cut by the pane.
void TfInventoryHistory::fit_list_pane() {
    QList<int> sizes = Splitter1->sizes();
    // Any pane count other than two leaves the sizes untouched.
    if (sizes.size() != 2) return;
    const QTableView& view = *sgInventoryHistory->view();
    // Example: a column of 260, a frame of 1 and a scroll bar of 16 give 278; with the starting
    // 290, nothing changes.
    const int wanted = sgInventoryHistory->column_width(0) + 2 * view.frameWidth() +
                       view.style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, &view);
    if (sizes[0] >= wanted) return;
    const int total = sizes[0] + sizes[1];
    sizes[0] = wanted;
    // The preview side keeps at least 1 pixel, even when the wanted width takes the whole total.
    sizes[1] = std::max(total - wanted, 1);
    Splitter1->setSizes(sizes);
}

// Spontaneous shows come from the window system; only shows the program asks for rerun FormShow,
// after the base class has handled the event.
void TfInventoryHistory::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    if (!event->spontaneous()) FormShow();
}

void TfInventoryHistory::sgInventoryHistorySelectCell(int /*col*/, int row, bool& can_select) {
    // Set before the checks, so header rows, out-of-range rows and empty stamps can still be
    // selected, only without a preview.
    can_select = true;
    if (row < sgInventoryHistory->fixed_rows() || row >= sgInventoryHistory->row_count()) return;
    if (sgInventoryHistory->cell_text(0, row).isEmpty()) return;
    // The busy cursor lasts through the file load and the grid fill, and goes when busy leaves
    // scope.
    t_busy_cursor busy;
    preview_row(row);
}

QString TfInventoryHistory::backup_path(const QString& stamp) const {
    QString name = stamp;
    // Example: 2024/03/05;14:07:09 becomes 2024_03_05_14_07_09.
    for (const QChar separator : {u'/', u';', u':'})
        name.replace(separator, u'_');
    QString folder = working_folder;
    // An empty working folder yields a relative path; a folder without a trailing slash gets one.
    if (!folder.isEmpty() && !folder.endsWith(u'/')) folder += u'/';
    return folder + QStringLiteral("backup/stock/stock1d_") + name + QStringLiteral(".xml");
}

bool TfInventoryHistory::preview_row(int row) {
    const QString stamp = sgInventoryHistory->cell_text(0, row);
    if (stamp.isEmpty()) return false;
    t_stock_fractional_or_true_shape_array stock;
    // A failed load returns before the grid is touched, so the earlier preview stays.
    if (!stock.load_file(backup_path(stamp).toStdString())) return false;
    // Without a callback the file is still read and true comes back, but the preview grid is not
    // filled.
    if (stock_to_grid_) stock_to_grid_(*pgPreviewHistory, stock);
    write_preview_headers();
    return true;
}

void TfInventoryHistory::bbRestoreClick() {
    // Ends the modal run with 100, which the caller takes as Restore.
    done(mr_restore);
}

// QDialog also routes Escape and the title bar's close button here.
void TfInventoryHistory::reject() {
    done(mr_cancel);
}
