#include "platform/xlsx_file.h"

#include "foundation/atomic_file.h"
#include "foundation/c_locale.h"

#include <unistd.h>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <system_error>
#include <vector>

namespace {

t_workbook_result failed(int32_t code, std::string reason) {
    t_workbook_result r;
    r.code = code;
    r.reason = std::move(reason);
    return r;
}

// A file of our own in the temporary folder, removed when we are done with it.
class t_private_temp_file {
public:
    t_private_temp_file() {
        std::error_code ec;
        std::filesystem::path dir = std::filesystem::temp_directory_path(ec);
        if (ec) dir = "/tmp";
        path_ = (dir / "sarnel-workbook-XXXXXX").string();
        const int fd = ::mkstemp(path_.data());  // readable by us alone
        if (fd < 0) {
            error_ = errno;
            path_.clear();
            return;
        }
        ::close(fd);
    }
    ~t_private_temp_file() {
        if (!path_.empty()) ::unlink(path_.c_str());
    }
    t_private_temp_file(const t_private_temp_file&) = delete;
    t_private_temp_file& operator=(const t_private_temp_file&) = delete;

    const std::string& path() const { return path_; }
    int error() const { return error_; }

private:
    std::string path_;
    int error_ = 0;
};

bool is_hex_digit(char c) {
    return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F');
}

// "_xHHHH_" starting at i: an underscore, a small x, four hexadecimal digits, an underscore.
bool escape_sequence_at(std::string_view text, std::size_t i) {
    if (i + 7 > text.size() || text[i] != '_' || text[i + 1] != 'x' || text[i + 6] != '_') return false;
    for (std::size_t k = i + 2; k < i + 6; ++k)
        if (!is_hex_digit(text[k])) return false;
    return true;
}

// libxlsxwriter's part: the workbook in the temporary file.
t_workbook_result build_workbook(const std::string& temp_path, const t_workbook_filler& fill,
                                 t_workbook_rows rows) {
    // Only this thread, and only while the workbook is built: the user's locale stays everywhere
    // else.
    const t_c_locale_scope c_numbers;
    lxw_workbook_options options{};
    options.constant_memory = rows == t_workbook_rows::in_order ? LXW_TRUE : LXW_FALSE;
    lxw_workbook* workbook = workbook_new_opt(temp_path.c_str(), &options);
    if (workbook == nullptr) return failed(excel_not_saved, "cannot start a workbook");
    const lxw_error filled = fill ? fill(workbook) : LXW_NO_ERROR;
    if (filled != LXW_NO_ERROR) {
        lxw_workbook_free(workbook);
        return failed(excel_not_saved, std::string("a cell was refused: ") + lxw_strerror(filled));
    }
    const lxw_error closed = workbook_close(workbook);  // frees the workbook whatever it returns
    if (closed != LXW_NO_ERROR)
        return failed(excel_not_saved, std::string("cannot write the workbook: ") + lxw_strerror(closed));
    return failed(excel_ok, {});
}

}  // namespace

std::string xlsx_escaped_text(std::string_view utf8) {
    std::string out;
    out.reserve(utf8.size());
    for (std::size_t i = 0; i < utf8.size(); ++i) {
        // Every underscore that starts such a sequence, also one that ends the sequence before it
        // ("_x0041_x0042_" holds two).
        if (escape_sequence_at(utf8, i)) out += "_x005F";
        out += utf8[i];
    }
    return out;
}

lxw_error write_xlsx_text(lxw_worksheet* sheet, lxw_row_t row, lxw_col_t col, const char* utf8,
                          lxw_format* format) {
    const std::string_view text(utf8);
    if (text.find("_x") == std::string_view::npos)
        return worksheet_write_string(sheet, row, col, utf8, format);
    return worksheet_write_string(sheet, row, col, xlsx_escaped_text(text).c_str(), format);
}

t_workbook_result write_xlsx_file(const std::string& path, const t_workbook_filler& fill,
                                  t_workbook_rows rows) {
    t_private_temp_file temp;
    if (temp.path().empty())
        return failed(excel_not_saved,
                      std::string("cannot create a temporary file: ") + std::strerror(temp.error()));
    const t_workbook_result built = build_workbook(temp.path(), fill, rows);
    if (!built.ok()) return built;

    // The workbook's bytes go over in pieces, so a large one is never held whole in memory.
    std::ifstream in(temp.path(), std::ios::binary);
    if (!in) return failed(excel_not_saved, "cannot read the workbook back");
    t_atomic_file_writer writer(path);
    std::vector<char> piece(size_t{1} << 20);
    while (in) {
        in.read(piece.data(), static_cast<std::streamsize>(piece.size()));
        if (in.bad()) return failed(excel_not_saved, "cannot read the workbook back");
        if (!writer.write(std::string_view(piece.data(), static_cast<size_t>(in.gcount())))) break;
    }
    const t_write_result written = writer.commit();
    if (written.ok) return failed(excel_ok, {});
    std::error_code ec;
    const bool target_exists = std::filesystem::exists(path, ec);
    return failed(written.replace_failed && target_exists ? excel_cannot_replace : excel_not_saved,
                  written.reason);
}
