// The first worksheet of an XLS workbook, through libfreexl, after a check of the file's structure
// (platform/workbook_reader/xls_structure.h): libfreexl takes a broken chain of sectors or a
// record of zeros for the workbook's end without a word, trusts the records it keeps to stand
// where the format puts them, and where it gives up on a record it returns success without a
// workbook. A damaged file says it is damaged; a sound one libfreexl cannot read says why. The
// cells libfreexl passes over or misreads (formula results, error cells) the check reads, and
// they take the place of libfreexl's.

#include "platform/workbook_reader/serial_dates.h"
#include "platform/workbook_reader/workbook_parsing.h"
#include "platform/workbook_reader/xls_structure.h"
#include "platform/workbook_wire.h"

#include <freexl.h>

#include <cerrno>
#include <cstdio>

namespace {

class t_xls {
public:
    // libfreexl reads `view` where it is not empty.
    t_xls(const std::string& path, t_libfreexl_view view) {
        const t_libfreexl_view_scope viewed(path, std::move(view));
        // libfreexl says nothing when it runs out of memory while it parses (and so returns
        // success without a workbook, as for a record it cannot read): the allocator says it.
        errno = 0;
        error_ = freexl_open(path.c_str(), &handle_);
        out_of_memory_ = error_ == FREEXL_INSUFFICIENT_MEMORY || (handle_ == nullptr && errno == ENOMEM);
    }
    ~t_xls() {
        if (handle_) freexl_close(handle_);
    }
    t_xls(const t_xls&) = delete;
    t_xls& operator=(const t_xls&) = delete;

    bool is_open() const { return error_ == FREEXL_OK && handle_ != nullptr; }
    bool out_of_memory() const { return out_of_memory_; }
    int error() const { return error_; }
    const void* handle() const { return handle_; }

private:
    const void* handle_ = nullptr;
    int error_ = FREEXL_OK;
    bool out_of_memory_ = false;
};

constexpr const char* encrypted = "the workbook is encrypted";

std::string damaged(const std::string& what) {
    return "the XLS file is damaged (" + what + ")";
}

// Why libfreexl did not open a file whose structure is sound.
std::string open_failure(const t_xls& xls) {
    if (xls.out_of_memory()) return std::string("not a readable XLS file: ") + workbook_out_of_memory;
    switch (xls.error()) {
        case FREEXL_OK:
            return "the XLS file is damaged or holds a record libfreexl cannot read";
        case FREEXL_FILE_NOT_FOUND:
        case FREEXL_UNSUPPORTED_CHARSET:
            return "not a readable XLS file (libfreexl error " + std::to_string(xls.error()) + ")";
        default:
            return damaged("libfreexl error " + std::to_string(xls.error()));
    }
}

// A cell libfreexl gives as a date or a time, from its number: as the spreadsheet shows it, or
// as the number where it shows no date or time.
bool give_date(t_wire_writer& out, int32_t row, int32_t column, unsigned char type,
               const t_xls_serial& serial, bool from_1904) {
    const t_serial_form form = type == FREEXL_CELL_DATE       ? t_serial_form::date
                               : type == FREEXL_CELL_DATETIME ? t_serial_form::date_and_time
                               : serial.elapsed               ? t_serial_form::elapsed_time
                                                              : t_serial_form::time_of_day;
    const std::string text = serial_text(serial.value, form, from_1904);
    return text.empty() ? out.real(row, column, serial.value) : out.plain(row, column, text);
}

bool give_cell(t_wire_writer& out, int32_t row, int32_t column, const FreeXL_CellValue& value,
               const t_xls_serials& serials) {
    switch (value.type) {
        case FREEXL_CELL_INT:
            return out.whole(row, column, value.value.int_value);
        case FREEXL_CELL_DOUBLE:
            return out.real(row, column, value.value.double_value);
        case FREEXL_CELL_DATE:
        case FREEXL_CELL_DATETIME:
        case FREEXL_CELL_TIME:
            if (const t_xls_serial* serial =
                    serials.find(static_cast<uint32_t>(row), static_cast<uint32_t>(column)))
                return give_date(out, row, column, value.type, *serial, serials.from_1904);
            [[fallthrough]];
        case FREEXL_CELL_TEXT:
        case FREEXL_CELL_SST_TEXT:
            return out.plain(row, column, value.value.text_value ? value.value.text_value : "");
        default:
            return true;  // no value
    }
}

bool give_cell(t_wire_writer& out, const t_xls_cell& cell) {
    switch (cell.kind) {
        case t_xls_cell::t_kind::whole:
            return out.whole(cell.row, cell.column, cell.whole);
        case t_xls_cell::t_kind::text:
            return out.plain(cell.row, cell.column, cell.text);
        case t_xls_cell::t_kind::no_value:
            return true;
    }
    return true;
}

}  // namespace

t_file_result read_xls_cells(const std::string& path, t_wire_writer& out) {
    t_xls_structure structure;
    {
        std::FILE* file = std::fopen(path.c_str(), "rb");
        if (file == nullptr) return t_file_result::failure("not a readable XLS file (it cannot be opened)");
        structure = xls_structure(file);
        std::fclose(file);
        switch (structure.kind) {
            case t_xls_structure::t_kind::readable:
                break;
            case t_xls_structure::t_kind::damaged:
                return t_file_result::failure(damaged(structure.why));
            case t_xls_structure::t_kind::unreadable:
                return t_file_result::failure("not a readable XLS file (" + structure.why + ")");
            case t_xls_structure::t_kind::encrypted:
                return t_file_result::failure(encrypted);
        }
    }
    t_xls xls(path, std::move(structure.view));
    if (!xls.is_open()) return t_file_result::failure(open_failure(xls));
    unsigned int sheets = 0;
    if (freexl_get_info(xls.handle(), FREEXL_BIFF_SHEET_COUNT, &sheets) != FREEXL_OK || sheets == 0)
        return t_file_result::failure(damaged("it lists no sheet"));
    // libfreexl reads an encrypted workbook's records as they are, its values as noise.
    unsigned int password = 0;
    if (freexl_get_info(xls.handle(), FREEXL_BIFF_PASSWORD, &password) != FREEXL_OK ||
        password != FREEXL_BIFF_PLAIN)
        return t_file_result::failure(encrypted);
    unsigned int rows = 0;
    unsigned short columns = 0;
    if (freexl_select_active_worksheet(xls.handle(), 0) != FREEXL_OK ||
        freexl_worksheet_dimensions(xls.handle(), &rows, &columns) != FREEXL_OK)
        return t_file_result::failure("cannot read the first worksheet");
    if (rows > static_cast<unsigned int>(sheet_max_rows) || columns > sheet_max_columns)
        return t_file_result::failure("the worksheet is larger than a sheet");
    // The cells read beside libfreexl, in the order of libfreexl's, take the place of its own.
    const std::vector<t_xls_cell>& beside = structure.cells;
    auto next = beside.begin();
    for (unsigned int row = 0; row < rows; ++row) {
        for (unsigned short column = 0; column < columns; ++column) {
            if (next != beside.end() && static_cast<unsigned int>(next->row) == row &&
                next->column == column) {
                if (!give_cell(out, *next++)) return t_file_result::failure(out.refusal());
                continue;
            }
            FreeXL_CellValue value;
            if (freexl_get_cell_value(xls.handle(), row, column, &value) != FREEXL_OK)
                return t_file_result::failure("cannot read a cell");
            if (value.type == FREEXL_CELL_NULL) continue;
            if (!give_cell(out, static_cast<int32_t>(row), column, value, structure.serials))
                return t_file_result::failure(out.refusal());
        }
        // Those past libfreexl's last column: a sheet that does not give its size is as large
        // as the cells libfreexl reads.
        for (; next != beside.end() && static_cast<unsigned int>(next->row) == row; ++next)
            if (!give_cell(out, *next)) return t_file_result::failure(out.refusal());
    }
    for (; next != beside.end(); ++next)
        if (!give_cell(out, *next)) return t_file_result::failure(out.refusal());
    return t_file_result::success();
}
