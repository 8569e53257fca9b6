// A grid into a workbook of one sheet.

#include "platform/grid.h"
#include "platform/grid_excel.h"
#include "platform/locale_separators.h"
#include "platform/text_bridge.h"
#include "platform/xlsx_file.h"

#include <QBuffer>
#include <QByteArray>
#include <QLocale>
#include <QPixmap>

#include <cmath>
#include <deque>
#include <map>
#include <string>
#include <tuple>

namespace {

// What a cell becomes in the sheet.
struct t_sheet_value {
    enum class kind { none, number, text };
    kind type = kind::none;
    double number = 0;
    // Only values above 0 get a number format; 0 and -1 both leave the sheet's own.
    int decimals = -1;  // shown with this many decimals; -1: as the sheet shows numbers
    QByteArray text;    // UTF-8
};

t_sheet_value text_value(const QString& text) {
    t_sheet_value v;
    v.type = t_sheet_value::kind::text;
    v.text = text.toUtf8();
    return v;
}

// The user's number format: its decimal separator, and its zero where the user's script has
// digits of its own.
struct t_number_format {
    QChar decimal_point;
    char16_t zero;
};

// A zero digit longer than one UTF-16 unit falls back to '0', and then only ASCII digits are read.
t_number_format user_number_format() {
    const QString zero = QLocale().zeroDigit();
    return {decimal_separator(), zero.size() == 1 ? zero[0].unicode() : u'0'};
}

// 0 to 9 for a digit, ASCII or of the user's script; -1 for anything else.
int digit_value(QChar ch, const t_number_format& format) {
    if (ch >= u'0' && ch <= u'9') return ch.unicode() - u'0';
    // The ten codes from the user's zero on are its digits, valued by their distance from that
    // zero.
    if (format.zero != u'0' && ch.unicode() >= format.zero && ch.unicode() <= format.zero + 9)
        return ch.unicode() - format.zero;
    return -1;
}

// Significant digits only: leading zeros do not count, so "0.000123" counts 3 and "1.50" counts 3.
constexpr int max_exact_digits = 15;  // what a double holds whatever the digits

// A plain decimal in the user's format: a sign, digits without a leading zero, and one decimal
// separator followed by digits; no group separators, no exponent, no blanks. Such a text is a
// number the user typed; "007" or "12 3/8" are not. Read through the text bridge, as the program
// reads what the user types.
bool plain_decimal(const QString& text, const t_number_format& format, double& number, int& decimals) {
    const qsizetype n = text.size();
    qsizetype i = 0;
    if (i < n && (text[i] == u'-' || text[i] == u'+')) ++i;
    const qsizetype whole_start = i;
    int significant = 0;
    // Consumes digits from i on and gives how many; the whole and decimal parts share it, so
    // significant counts across both.
    auto digits = [&] {
        const qsizetype start = i;
        for (; i < n; ++i) {
            const int d = digit_value(text[i], format);
            if (d < 0) break;
            if (d != 0 || significant > 0) ++significant;
        }
        return i - start;
    };
    const qsizetype whole_digits = digits();
    // No digits, or a leading zero in a longer whole part, is no plain decimal: "007" and ".5"
    // stay text while "0.5" passes.
    if (whole_digits == 0 || (whole_digits > 1 && digit_value(text[whole_start], format) == 0)) return false;
    // Trace "-2.50" with a point separator: the sign is skipped, whole part "2", decimals 2,
    // significant 3; the number read is -2.5 with two decimals.
    decimals = 0;
    if (i < n && text[i] == format.decimal_point) {
        ++i;
        decimals = static_cast<int>(digits());
        if (decimals == 0) return false;
    }
    // More significant digits than a double keeps would change the text.
    if (i != n || significant > max_exact_digits) return false;
    // The whole text matched by here, so "12 3/8" was refused at its blank; a refusal by
    // text_to_number still keeps the text as text.
    return text_to_number(text, number);
}

// Index 1 is a text, 2 a whole number and 3 a real, as the std::get calls show; any other
// alternative writes nothing.
t_sheet_value sheet_value(const t_grid_value& value, const t_number_format& format) {
    t_sheet_value v;
    switch (value.index()) {
        case 1: {
            const QString& text = std::get<QString>(value);
            if (text.isEmpty()) return v;
            if (plain_decimal(text, format, v.number, v.decimals)) {
                v.type = t_sheet_value::kind::number;
                return v;
            }
            return text_value(text);
        }
        case 2: {
            const int64_t whole = std::get<int64_t>(value);
            // Beyond 2^53 a double no longer holds every whole number, so larger values go as text
            // to keep their digits; 2^53 itself still goes as a number.
            if (whole > (int64_t{1} << 53) || whole < -(int64_t{1} << 53))
                return text_value(grid_value_text(value));
            v.type = t_sheet_value::kind::number;
            v.number = static_cast<double>(whole);
            return v;
        }
        case 3: {
            const double real = std::get<double>(value);
            // Infinities and NaN have no sheet number, so they go as the grid's text.
            if (!std::isfinite(real)) return text_value(grid_value_text(value));
            v.type = t_sheet_value::kind::number;
            v.number = real;
            return v;
        }
        default:
            return v;
    }
}

// Writes cells and pictures into the one worksheet it adds when built; size_to_pictures must run
// after the last picture, since rows and columns only grow as pictures arrive.
class t_sheet_writer {
public:
    t_sheet_writer(lxw_workbook* workbook, t_excel_pictures pictures)
        : workbook_(workbook), sheet_(workbook_add_worksheet(workbook, nullptr)), pictures_(pictures) {}

    // Texts carry no decimals, so they get only bold and italic; a none value writes nothing and
    // succeeds.
    lxw_error write(lxw_row_t row, lxw_col_t col, const t_sheet_value& value, bool bold, bool italic) {
        switch (value.type) {
            case t_sheet_value::kind::number:
                return worksheet_write_number(sheet_, row, col, value.number,
                                              format_for(bold, italic, value.decimals));
            case t_sheet_value::kind::text:
                return write_xlsx_text(sheet_, row, col, value.text.constData(),
                                       format_for(bold, italic, -1));
            case t_sheet_value::kind::none:
                break;
        }
        return LXW_NO_ERROR;
    }

    // Skips when pictures are left out, the cell has none or its image is null; otherwise the
    // image goes in as PNG at scale 1.
    lxw_error picture(lxw_row_t row, lxw_col_t col, const t_grid_picture* picture) {
        if (pictures_ == t_excel_pictures::leave_out || picture == nullptr) return LXW_NO_ERROR;
        const QImage image = picture->image();
        if (image.isNull()) return LXW_NO_ERROR;
        // A deque keeps earlier buffers in place when one is added, so addresses already handed to
        // the workbook stay valid.
        QByteArray& png = pngs_.emplace_back();  // libxlsxwriter may read the bytes as late as the close
        QBuffer buffer(&png);
        buffer.open(QIODevice::WriteOnly);
        // A failed PNG encoding is reported with this code, which ends the whole export.
        if (!image.save(&buffer, "PNG")) return LXW_ERROR_MEMORY_MALLOC_FAILED;
        lxw_image_options options{};
        options.x_scale = 1;
        options.y_scale = 1;
        options.object_position = LXW_OBJECT_MOVE_AND_SIZE;
        if (lxw_error e = worksheet_insert_image_buffer_opt(
                sheet_, row, col, reinterpret_cast<const unsigned char*>(png.constData()),
                static_cast<size_t>(png.size()), &options))
            return e;
        // The row and the column grow so the picture lies over its own cell.
        int& height = row_heights_.try_emplace(row, LXW_DEF_ROW_HEIGHT_PIXELS).first->second;
        // Starting from the default pixels, a picture never shrinks a row below the default;
        // pictures 12 and 40 pixels high in one row leave it 40.
        height = std::max(height, image.height());
        int& width = column_widths_.try_emplace(col, LXW_DEF_COL_WIDTH_PIXELS).first->second;
        width = std::max(width, image.width());
        return LXW_NO_ERROR;
    }

    lxw_error size_to_pictures() {
        for (const auto& [row, height] : row_heights_)
            if (lxw_error e = worksheet_set_row_pixels(sheet_, row, static_cast<uint32_t>(height), nullptr))
                return e;
        for (const auto& [col, width] : column_widths_)
            if (lxw_error e =
                    worksheet_set_column_pixels(sheet_, col, col, static_cast<uint32_t>(width), nullptr))
                return e;
        return LXW_NO_ERROR;
    }

private:
    lxw_format* format_for(bool bold, bool italic, int decimals) {
        if (!bold && !italic && decimals <= 0) return nullptr;
        // One format per combination of bold, italic and decimals, made on first use; bold with 2
        // decimals builds "0.00".
        lxw_format*& format = formats_[{bold, italic, decimals}];
        if (format == nullptr) {
            format = workbook_add_format(workbook_);
            if (bold) format_set_bold(format);
            if (italic) format_set_italic(format);
            if (decimals > 0)
                format_set_num_format(format,
                                      ("0." + std::string(static_cast<size_t>(decimals), '0')).c_str());
        }
        return format;
    }

    lxw_workbook* workbook_;
    lxw_worksheet* sheet_;
    t_excel_pictures pictures_;
    std::map<std::tuple<bool, bool, int>, lxw_format*> formats_;
    std::deque<QByteArray> pngs_;
    std::map<lxw_row_t, int> row_heights_;
    std::map<lxw_col_t, int> column_widths_;
};

// Only visible columns count, as only they are written; a fixed row whose text lies only in hidden
// columns is left out.
bool row_has_text(const t_grid& grid, int row) {
    for (int col = 0; col < grid.column_count(); ++col)
        if (grid.column_visible(col) && !grid.cell_text(col, row).isEmpty()) return true;
    return false;
}

}  // namespace

int32_t export_grid_to_excel(const t_grid& grid, const QString& path, t_excel_pictures pictures) {
    const t_number_format format = user_number_format();
    std::unique_ptr<t_sheet_writer> writer;  // lives past the close, with the pictures' bytes
    const t_workbook_result result =
        write_xlsx_file(path.toStdString(), [&](lxw_workbook* workbook) -> lxw_error {
            writer = std::make_unique<t_sheet_writer>(workbook, pictures);
            const int fixed = std::min(grid.fixed_rows(), grid.row_count());
            // Counts sheet rows written, so skipped fixed rows leave no gap: with two fixed rows
            // and text only in the second, it lands on sheet row 0.
            int64_t sheet_row = 0;
            auto write_row = [&](int row, bool header) -> lxw_error {
                if (sheet_row >= LXW_ROW_MAX) return LXW_ERROR_WORKSHEET_INDEX_OUT_OF_RANGE;
                const auto r = static_cast<lxw_row_t>(sheet_row++);
                for (int col = 0; col < grid.column_count(); ++col) {
                    // Hidden columns are skipped but keep their place: sheet column c is grid
                    // column c.
                    if (!grid.column_visible(col)) continue;
                    if (col >= LXW_COL_MAX) return LXW_ERROR_WORKSHEET_INDEX_OUT_OF_RANGE;
                    const auto c = static_cast<lxw_col_t>(col);
                    t_sheet_value value;
                    // Only data rows turn a valueless check box into 1 or 0; a fixed row writes
                    // its value as it is.
                    if (!header && grid.cell_has_check_box(col, row) && !grid.cell_has_value(col, row)) {
                        value.type = t_sheet_value::kind::number;
                        value.number = grid.cell_checked(col, row) ? 1 : 0;
                    } else {
                        value = sheet_value(grid.cell(col, row), format);
                    }
                    // Fixed rows are bold and never italic; data rows take the cell's own looks.
                    const bool bold = header || grid.cell_bold(col, row);
                    if (lxw_error e = writer->write(r, c, value, bold, !header && grid.cell_italic(col, row)))
                        return e;
                    if (lxw_error e = writer->picture(r, c, grid.cell_picture(col, row))) return e;
                }
                return LXW_NO_ERROR;
            };
            // Fixed rows with no visible text are dropped, while every data row is written, even
            // an empty one.
            for (int row = 0; row < fixed; ++row)
                if (row_has_text(grid, row))
                    if (lxw_error e = write_row(row, true)) return e;
            for (int row = fixed; row < grid.row_count(); ++row)
                if (lxw_error e = write_row(row, false)) return e;
            return writer->size_to_pictures();
        });
    return result.code;
}
