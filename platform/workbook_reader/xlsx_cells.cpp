// The first sheet of an XLSX or XLSM workbook: a ZIP of XML parts. Every part is read as it
// inflates; shared strings and cells are handed on as they are read, and each is counted against
// the limits there and then.

#include "platform/workbook_reader/workbook_parsing.h"
#include "platform/workbook_reader/xml_part.h"
#include "platform/workbook_wire.h"

#include <charconv>
#include <cstring>
#include <string>
#include <string_view>
#include <vector>

namespace {

// "B3" into column 1 and row 2 (from 0). False for anything else, or past the last cell.
bool parse_cell_reference(std::string_view ref, int32_t& row, int32_t& column) {
    size_t i = 0;
    int32_t col = 0;
    while (i < ref.size() && i < 4) {
        char ch = ref[i];
        if (ch >= 'a' && ch <= 'z') ch = static_cast<char>(ch - 'a' + 'A');
        if (ch < 'A' || ch > 'Z') break;
        col = col * 26 + (ch - 'A' + 1);
        ++i;
    }
    if (i == 0 || col > sheet_max_columns) return false;
    int32_t r = 0;
    const auto [end, error] = std::from_chars(ref.data() + i, ref.data() + ref.size(), r);
    if (error != std::errc() || end != ref.data() + ref.size() || i == ref.size() || r < 1 ||
        r > sheet_max_rows)
        return false;
    row = r - 1;
    column = col - 1;
    return true;
}

bool parse_row_number(std::string_view text, int32_t& row) {
    int32_t r = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), r);
    if (error != std::errc() || end != text.data() + text.size() || r < 1 || r > sheet_max_rows) return false;
    row = r - 1;
    return true;
}

// A relationship target is relative to the folder of the part, xl/, or absolute from the root.
std::string resolve_target(const std::string& target) {
    std::string joined = !target.empty() && target[0] == '/' ? target.substr(1) : "xl/" + target;
    std::vector<std::string> segments;
    size_t start = 0;
    while (start <= joined.size()) {
        const size_t slash = std::min(joined.find('/', start), joined.size());
        const std::string segment = joined.substr(start, slash - start);
        if (segment == "..") {
            if (!segments.empty()) segments.pop_back();
        } else if (!segment.empty() && segment != ".") {
            segments.push_back(segment);
        }
        start = slash + 1;
    }
    std::string path;
    for (const std::string& s : segments)
        path += (path.empty() ? "" : "/") + s;
    return path;
}

// The relationship id of the first sheet in the workbook's order.
class t_workbook_part : public t_xml_part {
public:
    using t_xml_part::t_xml_part;
    std::string first_sheet_id;
    bool found = false;

protected:
    void start(std::string_view name, const char** attributes) override {
        if (depth() == 2 && name == "sheets") in_sheets_ = !sheets_seen_;
        if (depth() == 3 && in_sheets_ && name == "sheet" && !found) {
            found = true;
            const char* id = attribute(attributes, "id");
            first_sheet_id = id ? id : "";
        }
    }
    void end(std::string_view name) override {
        if (depth() == 2 && name == "sheets") {
            in_sheets_ = false;
            sheets_seen_ = true;
        }
    }

private:
    bool in_sheets_ = false;
    bool sheets_seen_ = false;
};

// The parts that the workbook's relationships name.
class t_relationships_part : public t_xml_part {
public:
    t_relationships_part(const t_workbook_limits& limits, std::string sheet_id)
        : t_xml_part(limits), sheet_id_(std::move(sheet_id)) {}
    std::string first_sheet;
    std::string shared_strings;  // empty when the workbook has none

protected:
    void start(std::string_view name, const char** attributes) override {
        if (depth() != 2 || name != "Relationship") return;
        const char* id = attribute(attributes, "Id");
        const char* type_value = attribute(attributes, "Type");
        const char* target_value = attribute(attributes, "Target");
        const std::string_view type = type_value ? type_value : "";
        const std::string target = resolve_target(target_value ? target_value : "");
        if (id != nullptr && sheet_id_ == id) first_sheet = target;
        if (type.size() >= 14 && type.substr(type.size() - 14) == "/sharedStrings") shared_strings = target;
    }
    void end(std::string_view) override {}

private:
    std::string sheet_id_;
};

// The text of a shared or inline string: its own <t> and the <t> of each rich-text run, joined;
// phonetic runs are not part of the text. `item` is the depth of the <si> or <is> element.
class t_string_item {
public:
    void start(int depth, int item, std::string_view name) {
        if ((depth == item + 1 && name == "t") || (depth == item + 2 && name == "t" && in_run_)) {
            text_depth_ = depth;
            collecting_ = true;
        } else if (depth == item + 1 && name == "r") {
            in_run_ = true;
        }
    }
    // True when the element ended was the text's own.
    bool end(int depth, int item, std::string_view name) {
        if (collecting_ && depth == text_depth_) {
            collecting_ = false;
            return true;
        }
        if (depth == item + 1 && name == "r") in_run_ = false;
        return false;
    }
    bool collecting() const { return collecting_; }
    void reset() {
        in_run_ = false;
        collecting_ = false;
    }

private:
    bool in_run_ = false;
    bool collecting_ = false;
    int text_depth_ = 0;
};

class t_shared_strings_part : public t_xml_part {
public:
    explicit t_shared_strings_part(t_wire_writer& out) : t_xml_part(out.limits()), out_(out) {}

protected:
    void start(std::string_view name, const char**) override {
        if (depth() == 2) {
            if (name != "si") return;
            in_item_ = true;
            text_.clear();
            item_.reset();
        } else if (in_item_) {
            item_.start(depth(), 2, name);
            if (item_.collecting()) collect(&text_, out_.text_bytes_left());
        }
    }
    void end(std::string_view name) override {
        if (!in_item_) return;
        if (depth() == 2) {
            in_item_ = false;
            if (!out_.shared_string(text_)) stop(out_.refusal());
        } else if (item_.end(depth(), 2, name)) {
            collect(nullptr);
        }
    }

private:
    t_wire_writer& out_;
    t_string_item item_;
    bool in_item_ = false;
    std::string text_;
};

class t_sheet_part : public t_xml_part {
public:
    explicit t_sheet_part(t_wire_writer& out) : t_xml_part(out.limits()), out_(out) {}

protected:
    void start(std::string_view name, const char** attributes) override;
    void end(std::string_view name) override;

private:
    enum class t_type { number, shared, boolean, text, inline_text, as_written };

    void start_row(const char** attributes);
    void start_cell(const char** attributes);
    void give_cell();
    void dimension(const char** attributes);

    t_wire_writer& out_;
    bool dimension_seen_ = false;
    bool in_data_ = false;
    bool in_row_ = false;
    int64_t rows_seen_ = 0;
    int64_t cells_seen_ = 0;
    int32_t row_ = -1;
    int32_t column_ = -1;
    // The cell being read.
    bool in_cell_ = false;
    t_type type_ = t_type::number;
    bool has_value_ = false;
    bool in_value_ = false;
    bool in_inline_ = false;
    t_string_item inline_;
    std::string value_;
};

// Depths: worksheet 1, sheetData and dimension 2, row 3, c 4, v and is 5.
void t_sheet_part::start(std::string_view name, const char** attributes) {
    const int d = depth();
    if (d == 2) {
        if (name == "sheetData") in_data_ = true;
        if (name == "dimension" && !dimension_seen_) dimension(attributes);
    } else if (d == 3 && in_data_ && name == "row") {
        start_row(attributes);
    } else if (d == 4 && in_row_ && name == "c") {
        start_cell(attributes);
    } else if (d == 5 && in_cell_) {
        // Only the first value counts, as a reader of the whole cell would take it.
        if (name == "v" && type_ != t_type::inline_text && !has_value_) {
            has_value_ = true;
            in_value_ = true;
            collect(&value_, out_.text_bytes_left());
        } else if (name == "is" && type_ == t_type::inline_text && !has_value_) {
            has_value_ = true;
            in_inline_ = true;
            inline_.reset();
        }
    } else if (in_inline_) {
        inline_.start(d, 5, name);
        if (inline_.collecting()) collect(&value_, out_.text_bytes_left());
    }
}

void t_sheet_part::end(std::string_view name) {
    const int d = depth();
    if (d == 2 && name == "sheetData") {
        in_data_ = false;
    } else if (d == 3) {
        in_row_ = false;
    } else if (d == 4 && in_cell_) {
        in_cell_ = false;
        if (has_value_) give_cell();
    } else if (d == 5 && (in_value_ || in_inline_)) {
        in_value_ = false;
        in_inline_ = false;
        collect(nullptr);
    } else if (in_inline_ && inline_.end(d, 5, name)) {
        collect(nullptr);
    }
}

void t_sheet_part::dimension(const char** attributes) {
    dimension_seen_ = true;
    const char* ref_value = attribute(attributes, "ref");
    const std::string_view ref = ref_value ? ref_value : "";
    const size_t colon = ref.find(':');
    int32_t r0 = 0, c0 = 0, r1 = 0, c1 = 0;
    const bool first = parse_cell_reference(ref.substr(0, colon), r0, c0);
    const bool last = colon == std::string_view::npos ? (r1 = r0, c1 = c0, first)
                                                      : parse_cell_reference(ref.substr(colon + 1), r1, c1);
    // A range that cannot be is no range; the values make one.
    if (first && last && r0 <= r1 && c0 <= c1 && !out_.dimension(r0, c0, r1, c1)) stop(out_.refusal());
}

void t_sheet_part::start_row(const char** attributes) {
    if (++rows_seen_ > sheet_max_rows) return stop("more rows than a sheet holds");
    // A row without a number follows the one before, a cell without a reference the cell before.
    const char* number = attribute(attributes, "r");
    if (number == nullptr) {
        if (++row_ >= sheet_max_rows) return stop("a row past the last");
    } else if (!parse_row_number(number, row_)) {
        return stop(std::string("a bad row number ") + number);
    }
    column_ = -1;
    in_row_ = true;
}

void t_sheet_part::start_cell(const char** attributes) {
    if (++cells_seen_ > limits().cell_elements)
        return stop("more than " + std::to_string(limits().cell_elements) + " cells");
    const char* ref = nullptr;
    std::string_view type;
    for (const char** a = attributes; a[0] != nullptr; a += 2) {
        const std::string_view name = local_name(a[0]);
        if (name == "r") ref = a[1];
        if (name == "t") type = a[1];
    }
    if (ref == nullptr) {
        if (++column_ >= sheet_max_columns) return stop("a cell past the last column");
    } else if (!parse_cell_reference(ref, row_, column_)) {
        return stop(std::string("a bad cell reference ") + ref);
    }
    type_ = type == "s"                  ? t_type::shared
            : type == "b"                ? t_type::boolean
            : type == "str"              ? t_type::text
            : type == "inlineStr"        ? t_type::inline_text
            : type == "e" || type == "d" ? t_type::as_written
                                         : t_type::number;
    in_cell_ = true;
    has_value_ = false;
    value_.clear();
}

// A cell with a value (a formatted empty cell or a formula never calculated has none).
void t_sheet_part::give_cell() {
    bool given = false;
    switch (type_) {
        case t_type::shared: {
            uint32_t index = 0;
            const char* last = value_.data() + value_.size();
            const auto [end, error] = std::from_chars(value_.data(), last, index);
            // An index that names no string reads empty, as a broken reference would show.
            given = error == std::errc() && end == last && index < out_.shared_strings()
                        ? out_.shared(row_, column_, index)
                        : out_.plain(row_, column_, {});
            break;
        }
        case t_type::boolean:
            given = out_.plain(row_, column_, value_ == "0" ? "FALSE" : "TRUE");
            break;
        case t_type::text:
        case t_type::inline_text:
            given = out_.text(row_, column_, value_);
            break;
        case t_type::as_written:
            given = out_.plain(row_, column_, value_);
            break;
        case t_type::number: {
            double number = 0;
            const char* last = value_.data() + value_.size();
            const auto [end, error] = std::from_chars(value_.data(), last, number);
            given = error == std::errc() && end == last ? out_.real(row_, column_, number)
                                                        : out_.plain(row_, column_, value_);
            break;
        }
    }
    if (!given) stop(out_.refusal());
}

t_file_result find_parts(t_zip& zip, const t_workbook_limits& limits, std::string& first_sheet,
                         std::string& shared_strings) {
    t_workbook_part workbook(limits);
    t_file_result read = workbook.read(zip, "xl/workbook.xml");
    if (!read) return read;
    if (!workbook.found || workbook.first_sheet_id.empty())
        return t_file_result::failure("the workbook lists no sheet");
    t_relationships_part relationships(limits, workbook.first_sheet_id);
    read = relationships.read(zip, "xl/_rels/workbook.xml.rels");
    if (!read) return read;
    if (relationships.first_sheet.empty())
        return t_file_result::failure("the first sheet's part is not named");
    first_sheet = relationships.first_sheet;
    shared_strings = relationships.shared_strings;
    if (shared_strings.empty() && zip.has("xl/sharedStrings.xml")) shared_strings = "xl/sharedStrings.xml";
    return t_file_result::success();
}

}  // namespace

t_file_result read_xlsx_cells(const std::string& path, t_wire_writer& out) {
    t_zip zip(path);
    if (!zip.is_open()) return t_file_result::failure("not a readable ZIP file");
    std::string first_sheet;
    std::string shared_strings;
    t_file_result read = find_parts(zip, out.limits(), first_sheet, shared_strings);
    if (!read) return read;
    if (!shared_strings.empty()) {
        t_shared_strings_part strings(out);
        read = strings.read(zip, shared_strings);
        if (!read) return read;
    }
    t_sheet_part sheet(out);
    return sheet.read(zip, first_sheet);
}
