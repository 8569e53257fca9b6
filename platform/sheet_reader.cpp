#include "platform/sheet_reader.h"

#include "platform/child_process.h"
#include "platform/grid_store.h"
#include "platform/text_bridge.h"
#include "platform/workbook_wire.h"

#include <QFile>

#include <unistd.h>

#include <algorithm>
#include <charconv>
#include <csignal>
#include <filesystem>
#include <string_view>
#include <system_error>
#include <unordered_map>

namespace {

t_workbook_reader_setup& reader_setup() {
    static t_workbook_reader_setup setup;
    return setup;
}

t_sheet_read_result sheet_failure(std::string reason) {
    t_sheet_read_result r;
    r.reason = std::move(reason);
    return r;
}

// The cells of a sheet as they come, and the used range made of them once all are in. Most files
// say first which range they use, and say it truly: the values then go into their places at once,
// and the range is the sheet without a copy. Values outside a range said are kept apart.
class t_sheet_cells {
public:
    void add(int32_t row, int32_t column, QString text);
    // The block the file says it uses; it may start the range above or left of the first value
    // (cells formatted but empty), and is ignored when it does not hold every value.
    void set_dimension(int32_t first_row, int32_t first_column, int32_t last_row, int32_t last_column);
    t_sheet_read_result finish(t_sheet_texts& sheet);

private:
    struct t_cell {
        int32_t row;
        int32_t column;
        QString text;
    };
    struct t_block {
        int32_t first_row = 0;
        int32_t first_column = 0;
        int32_t last_row = -1;
        int32_t last_column = -1;
        bool holds(int32_t row, int32_t column) const {
            return row >= first_row && row <= last_row && column >= first_column && column <= last_column;
        }
        bool holds(const t_block& other) const {
            return holds(other.first_row, other.first_column) && holds(other.last_row, other.last_column);
        }
        int64_t columns() const { return int64_t{last_column} - first_column + 1; }
        int64_t area() const { return (int64_t{last_row} - first_row + 1) * columns(); }
        size_t at(int32_t row, int32_t column) const {
            return static_cast<size_t>((int64_t{row} - first_row) * columns() + (column - first_column));
        }
    };

    bool has_dimension_ = false;
    t_block dimension_;
    bool placed_ = false;  // in_place_ holds the dimension's cells
    std::vector<QString> in_place_;
    std::vector<t_cell> apart_;
    bool any_ = false;
    t_block values_;  // from the first to the last row and column holding a value
};

void t_sheet_cells::add(int32_t row, int32_t column, QString text) {
    if (!any_) {
        values_ = {row, column, row, column};
        any_ = true;
    } else {
        values_ = {std::min(values_.first_row, row), std::min(values_.first_column, column),
                   std::max(values_.last_row, row), std::max(values_.last_column, column)};
    }
    if (placed_ && dimension_.holds(row, column)) {
        in_place_[dimension_.at(row, column)] = std::move(text);
    } else {
        apart_.push_back({row, column, std::move(text)});
    }
}

void t_sheet_cells::set_dimension(int32_t first_row, int32_t first_column, int32_t last_row,
                                  int32_t last_column) {
    has_dimension_ = true;
    dimension_ = {first_row, first_column, last_row, last_column};
    if (!any_ && dimension_.area() <= sheet_max_cells) {
        in_place_.resize(static_cast<size_t>(dimension_.area()));
        placed_ = true;
    }
}

t_sheet_read_result t_sheet_cells::finish(t_sheet_texts& sheet) {
    t_sheet_texts made;
    if (!any_) {
        made.rows = 1;
        made.columns = 1;
        made.cells.resize(1);
        sheet = std::move(made);
        return {true, {}};
    }
    t_block range = values_;
    if (has_dimension_ && dimension_.holds(values_)) {
        range.first_row = dimension_.first_row;
        range.first_column = dimension_.first_column;
    }
    const int64_t rows = int64_t{range.last_row} - range.first_row + 1;
    const int64_t columns = range.columns();
    if (rows * columns > sheet_max_cells)
        return sheet_failure("the used range of " + std::to_string(rows) + " rows and " +
                             std::to_string(columns) + " columns is too large");
    made.rows = static_cast<int32_t>(rows);
    made.columns = static_cast<int32_t>(columns);
    if (placed_ && apart_.empty() && columns == dimension_.columns()) {
        // The range is the dimension's, perhaps without rows at its end that hold nothing.
        in_place_.resize(static_cast<size_t>(rows * columns));
        made.cells = std::move(in_place_);
    } else {
        made.cells.resize(static_cast<size_t>(rows * columns));
        if (placed_) {
            for (int32_t row = dimension_.first_row; row <= dimension_.last_row; ++row)
                for (int32_t column = dimension_.first_column; column <= dimension_.last_column; ++column)
                    if (range.holds(row, column))
                        made.cells[range.at(row, column)] = in_place_[dimension_.at(row, column)];
        }
        for (const t_cell& c : apart_)
            made.cells[range.at(c.row, c.column)] = c.text;
    }
    sheet = std::move(made);
    return {true, {}};
}

// Characters XML cannot hold are written as _xHHHH_ (and an underscore before such a pattern
// as _x005F_).
QString unescape_text(std::string_view utf8) {
    QString text = utf8_to_qstring(utf8);  // a leading U+FEFF is the text's own
    if (!text.contains(QLatin1String("_x"))) return text;
    QString out;
    out.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text[i] == u'_' && i + 6 < text.size() && text[i + 1] == u'x' && text[i + 6] == u'_') {
            // Four hexadecimal digits and nothing else: toUShort would also take "0x1F", " 41 " or "+041".
            const QStringView digits = QStringView(text).mid(i + 2, 4);
            bool ok = std::all_of(digits.begin(), digits.end(), [](QChar c) {
                return (c >= u'0' && c <= u'9') || (c >= u'a' && c <= u'f') || (c >= u'A' && c <= u'F');
            });
            const ushort unit = ok ? digits.toUShort(&ok, 16) : 0;
            if (ok) {
                out += QChar(unit);
                i += 6;
                continue;
            }
        }
        out += text[i];
    }
    return out;
}

// A cell's text as the program can keep it. The escapes bring any character, a zero or half a
// surrogate pair too, and a plain text of XLS may hold control characters.
QString cell_text(std::string_view utf8, bool escaped) {
    return xml_safe_text(escaped ? unescape_text(utf8) : utf8_to_qstring(utf8));
}

// The reader's answer into cells, each text as the grid shows it. A shared string is kept as
// its bytes until a cell shows it, and then once for all the cells that do: a workbook may
// bring millions that the first sheet never uses.
class t_sheet_answer : public t_wire_handler {
public:
    explicit t_sheet_answer(t_sheet_cells& cells) : cells_(cells) {}

    void shared_string(std::string_view xml_text) override {
        pool_.append(xml_text);
        ends_.push_back(static_cast<uint32_t>(pool_.size()));
    }
    void dimension(int32_t first_row, int32_t first_column, int32_t last_row, int32_t last_column) override {
        cells_.set_dimension(first_row, first_column, last_row, last_column);
    }
    void text(int32_t row, int32_t column, std::string_view text, bool escaped) override {
        cells_.add(row, column, cell_text(text, escaped));
    }
    void shared(int32_t row, int32_t column, uint32_t index) override {
        auto [at, added] = shown_.try_emplace(index);
        if (added) {
            const uint32_t begin = index == 0 ? 0 : ends_[index - 1];
            at->second = cell_text(std::string_view(pool_).substr(begin, ends_[index] - begin), true);
        }
        cells_.add(row, column, at->second);
    }
    void real(int32_t row, int32_t column, double value) override {
        cells_.add(row, column, grid_value_text(value));
    }
    void whole(int32_t row, int32_t column, int64_t value) override {
        cells_.add(row, column, grid_value_text(t_grid_value(value)));
    }

private:
    t_sheet_cells& cells_;
    std::string pool_;            // the shared strings' bytes, one after another
    std::vector<uint32_t> ends_;  // where each ends in pool_ (the texts stay far below 4 GiB)
    std::unordered_map<uint32_t, QString> shown_;  // the strings cells show, by index
};

constexpr const char* reader_name = "sarnel1d-workbook-reader";

// The folder the reader is looked for in when the setup names no program; empty: the program's
// own. Test and benchmark programs live elsewhere in the build tree than the reader and say where
// it is; the program itself knows no path of the build tree, and runs no reader but the one
// beside it.
std::string& reader_folder() {
    static std::string folder;
    return folder;
}

std::string error_text(int error) {
    return std::error_code(error, std::generic_category()).message();
}

// The reader's path, or empty with `error` set when the program cannot tell its own folder (never
// a bare name, which would be looked for in the current folder).
std::string installed_reader(std::error_code& error) {
    std::filesystem::path folder = reader_folder();
    if (folder.empty()) folder = std::filesystem::read_symlink("/proc/self/exe", error).parent_path();
    if (error) return {};
    return (folder / reader_name).string();
}

std::string too_slow(int32_t time_limit_ms) {
    char seconds[32];
    const auto [end, error] = std::to_chars(seconds, seconds + sizeof seconds, time_limit_ms / 1000.0);
    return "reading it takes longer than " + std::string(seconds, end) + " s";
}

// Why the reader gave no sheet, from how it ended and what it said.
std::string failure_of(const std::string& program, const t_child_run& run, const t_wire_reader& answer,
                       int32_t time_limit_ms) {
    switch (run.end) {
        case t_child_end::not_started:
            return "the workbook reader " + program + " cannot be started (" + error_text(run.code) + ")";
        case t_child_end::output_failed:
            return "the workbook reader's answer cannot be read (" + error_text(run.code) + ")";
        case t_child_end::timed_out:
            return too_slow(time_limit_ms);
        case t_child_end::stopped:
            return "the workbook reader's answer is malformed (" + answer.malformed() + ")";
        case t_child_end::signalled:
            // Its processor time is bounded too, should the clock here not have run out first.
            if (run.code == SIGXCPU) return too_slow(time_limit_ms);
            // Its system-call filter ends it so on a call that reading a workbook never makes.
            if (run.code == SIGSYS)
                return "the workbook reader tried to do more than read the file, and was stopped";
            return "the workbook reader crashed on it (signal " + std::to_string(run.code) + ")";
        case t_child_end::exited:
            break;
    }
    if (answer.failed()) return answer.reason();
    if (run.code == 2) return "the workbook reader cannot bound itself";
    if (answer.ended())
        return "the workbook reader failed after its answer (exit status " + std::to_string(run.code) + ")";
    return "the workbook reader ended without an answer (exit status " + std::to_string(run.code) + ")";
}

}  // namespace

void set_workbook_reader_setup_for_tests(const t_workbook_reader_setup& setup) {
    reader_setup() = setup;
}

void set_workbook_reader_folder_for_tests(const std::string& folder) {
    reader_folder() = folder;
}

t_sheet_read_result read_first_sheet(const QString& path, t_sheet_texts& sheet) {
    const t_workbook_reader_setup& setup = reader_setup();
    std::error_code unknown_folder;
    const std::string program = setup.program.empty() ? installed_reader(unknown_folder) : setup.program;
    if (program.empty())
        return sheet_failure("the workbook reader cannot be found: the program's folder is unknown (" +
                             unknown_folder.message() + ")");
    if (access(program.c_str(), X_OK) != 0)
        return sheet_failure("the workbook reader " + program + " is missing");
    std::vector<std::string> arguments = setup.arguments;
    arguments.push_back(std::to_string(setup.address_space_bytes));
    // Processor time as a second bound, should the clock here be held up.
    arguments.push_back(std::to_string(setup.time_limit_ms / 1000 + 1));
    arguments.push_back(QFile::encodeName(path).toStdString());

    t_sheet_cells cells;
    t_sheet_answer handler(cells);
    t_wire_reader answer(handler);
    const t_child_run run = run_child(program, arguments, setup.time_limit_ms,
                                      [&](const char* data, size_t size) { return answer.feed(data, size); });
    if (run.end != t_child_end::exited || run.code != 0 || !answer.ended())
        return sheet_failure(failure_of(program, run, answer, setup.time_limit_ms));
    return cells.finish(sheet);
}
