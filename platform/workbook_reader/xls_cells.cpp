// The first worksheet of an XLS workbook, through libfreexl.

#include "platform/workbook_reader/workbook_parsing.h"
#include "platform/workbook_wire.h"

#include <freexl.h>

namespace {

class t_xls {
public:
    explicit t_xls(const std::string& path) : error_(freexl_open(path.c_str(), &handle_)) {}
    ~t_xls() {
        if (handle_) freexl_close(handle_);
    }
    t_xls(const t_xls&) = delete;
    t_xls& operator=(const t_xls&) = delete;

    bool is_open() const { return error_ == FREEXL_OK && handle_ != nullptr; }
    int error() const { return error_; }
    const void* handle() const { return handle_; }

private:
    const void* handle_ = nullptr;
    int error_;
};

bool give_cell(t_wire_writer& out, int32_t row, int32_t column, const FreeXL_CellValue& value) {
    switch (value.type) {
        case FREEXL_CELL_INT:
            return out.whole(row, column, value.value.int_value);
        case FREEXL_CELL_DOUBLE:
            return out.real(row, column, value.value.double_value);
        case FREEXL_CELL_TEXT:
        case FREEXL_CELL_SST_TEXT:
        case FREEXL_CELL_DATE:
        case FREEXL_CELL_DATETIME:
        case FREEXL_CELL_TIME:
            return out.plain(row, column, value.value.text_value ? value.value.text_value : "");
        default:
            return true;  // no value
    }
}

}  // namespace

t_file_result read_xls_cells(const std::string& path, t_wire_writer& out) {
    t_xls xls(path);
    if (!xls.is_open()) {
        // libfreexl says so when it runs out of memory, or it gives no workbook without a word.
        if (xls.error() == FREEXL_INSUFFICIENT_MEMORY || xls.error() == FREEXL_OK)
            return t_file_result::failure(std::string("not a readable XLS file: ") + workbook_out_of_memory);
        return t_file_result::failure("not a readable XLS file (libfreexl error " +
                                      std::to_string(xls.error()) + ")");
    }
    unsigned int sheets = 0;
    if (freexl_get_info(xls.handle(), FREEXL_BIFF_SHEET_COUNT, &sheets) != FREEXL_OK || sheets == 0)
        return t_file_result::failure("the workbook has no worksheet");
    unsigned int rows = 0;
    unsigned short columns = 0;
    if (freexl_select_active_worksheet(xls.handle(), 0) != FREEXL_OK ||
        freexl_worksheet_dimensions(xls.handle(), &rows, &columns) != FREEXL_OK)
        return t_file_result::failure("cannot read the first worksheet");
    if (rows > static_cast<unsigned int>(sheet_max_rows) || columns > sheet_max_columns)
        return t_file_result::failure("the worksheet is larger than a sheet");
    for (unsigned int row = 0; row < rows; ++row) {
        for (unsigned short column = 0; column < columns; ++column) {
            FreeXL_CellValue value;
            if (freexl_get_cell_value(xls.handle(), row, column, &value) != FREEXL_OK)
                return t_file_result::failure("cannot read a cell");
            if (value.type == FREEXL_CELL_NULL) continue;
            if (!give_cell(out, static_cast<int32_t>(row), column, value))
                return t_file_result::failure(out.refusal());
        }
    }
    return t_file_result::success();
}
