// The first worksheet of an XLS workbook, through libfreexl.

#include "platform/grid_store.h"
#include "platform/sheet_cells.h"

#include <freexl.h>

#include <QFile>

namespace {

// Owns the libfreexl handle of one open workbook and closes it on destruction; copying is deleted
// so the handle is closed only once.
class t_xls {
public:
    explicit t_xls(const QString& path)
        : error_(freexl_open(QFile::encodeName(path).constData(), &handle_)) {}
    ~t_xls() {
        if (handle_) freexl_close(handle_);
    }
    t_xls(const t_xls&) = delete;
    t_xls& operator=(const t_xls&) = delete;

    bool is_open() const { return error_ == FREEXL_OK && handle_ != nullptr; }
    const void* handle() const { return handle_; }

private:
    // Declared before error_ so its null initializer runs before freexl_open in the constructor
    // writes the handle; in the other order the opened handle would be reset to null.
    const void* handle_ = nullptr;
    int error_;
};

// Ints and doubles are shown through grid_value_text; texts, shared texts, dates and times keep
// the text the library gives; any other type reads empty.
QString value_text(const FreeXL_CellValue& value) {
    switch (value.type) {
        case FREEXL_CELL_INT:
            return grid_value_text(t_grid_value(int64_t{value.value.int_value}));
        case FREEXL_CELL_DOUBLE:
            return grid_value_text(t_grid_value(value.value.double_value));
        case FREEXL_CELL_TEXT:
        case FREEXL_CELL_SST_TEXT:
        case FREEXL_CELL_DATE:
        case FREEXL_CELL_DATETIME:
        case FREEXL_CELL_TIME:
            return QString::fromUtf8(value.value.text_value);
        default:
            return {};
    }
}

}  // namespace

// Reads only the worksheet at index 0, visiting every row and column of its stated dimensions;
// empty cells are skipped, and the first cell the library cannot read, or that cells refuses, ends
// the read with a failure.
t_sheet_read_result read_xls_cells(const QString& path, t_sheet_cells& cells) {
    t_xls xls(path);
    if (!xls.is_open()) return sheet_failure(path.toStdString() + " is not a readable XLS file");
    unsigned int sheets = 0;
    if (freexl_get_info(xls.handle(), FREEXL_BIFF_SHEET_COUNT, &sheets) != FREEXL_OK || sheets == 0)
        return sheet_failure("the workbook has no worksheet");
    unsigned int rows = 0;
    unsigned short columns = 0;
    if (freexl_select_active_worksheet(xls.handle(), 0) != FREEXL_OK ||
        freexl_worksheet_dimensions(xls.handle(), &rows, &columns) != FREEXL_OK)
        return sheet_failure("cannot read the first worksheet");
    for (unsigned int row = 0; row < rows; ++row) {
        for (unsigned short column = 0; column < columns; ++column) {
            FreeXL_CellValue value;
            if (freexl_get_cell_value(xls.handle(), row, column, &value) != FREEXL_OK)
                return sheet_failure("cannot read a cell");
            if (value.type == FREEXL_CELL_NULL) continue;
            if (!cells.add(static_cast<int32_t>(row), column, value_text(value)))
                return sheet_failure("too many cells");
        }
    }
    return {true, {}};
}
