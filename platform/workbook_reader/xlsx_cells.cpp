// The first sheet of an XLSX or XLSM workbook: a ZIP of XML parts. Every part is read as it
// inflates; shared strings and cells are handed on as they are read, and each is counted against
// the limits there and then.

#include "platform/workbook_reader/workbook_parsing.h"
#include "platform/workbook_reader/xml_part.h"
#include "platform/workbook_wire.h"

#include <pugixml.hpp>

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

// The value without the blanks XML allows around a number or a boolean.
std::string_view without_blanks(std::string_view text) {
    constexpr std::string_view blanks = " \t\r\n";
    const size_t first = text.find_first_not_of(blanks);
    if (first == std::string_view::npos) return {};
    return text.substr(first, text.find_last_not_of(blanks) - first + 1);
}

// A number as the format writes one: decimal, perhaps with an exponent and a sign ('+' too).
// std::from_chars takes "inf", "infinity" and "nan" as well, which a workbook's number cannot be:
// the wire's writer drops every value that is not finite, the XLS reader's too.
bool parse_number(std::string_view text, double& number) {
    text = without_blanks(text);
    if (text.size() > 1 && text[0] == '+' && text[1] != '-') text.remove_prefix(1);
    const char* last = text.data() + text.size();
    const auto [end, error] = std::from_chars(text.data(), last, number);
    return !text.empty() && error == std::errc() && end == last;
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

// The relationship id of the first sheet in the workbook's order. The part is parsed up to the end
// of its list of sheets: what follows it (defined names, by the hundred thousand in some
// workbooks) the reading has no use for.
class t_workbook_part : public t_xml_part {
public:
    using t_xml_part::t_xml_part;
    std::string first_sheet_id;
    bool found = false;

protected:
    void start(std::string_view name, const char** attributes) override {
        if (depth() == 2 && name == "sheets") in_sheets_ = true;
        if (depth() == 3 && in_sheets_ && name == "sheet" && !found) {
            found = true;
            const char* id = attribute(attributes, "id");
            first_sheet_id = id ? id : "";
        }
    }
    void end(std::string_view name) override {
        if (depth() == 2 && name == "sheets") finish();
    }

private:
    bool in_sheets_ = false;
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

private:
    std::string sheet_id_;
};

// The text of a shared or inline string item (<si>, <is>): its own <t> and the <t> of each
// rich-text run, joined; phonetic runs are not part of the text.
void append_item_text(const pugi::xml_node& item, std::string& text) {
    for (pugi::xml_node child = item.first_child(); child; child = child.next_sibling()) {
        if (child.type() != pugi::node_element) continue;
        const std::string_view name = local_name(child.name());
        if (name == "t") {
            append_text(child, text);
        } else if (name == "r") {
            for (pugi::xml_node run = child.first_child(); run; run = run.next_sibling())
                if (run.type() == pugi::node_element && local_name(run.name()) == "t") append_text(run, text);
        }
    }
}

class t_shared_strings_part : public t_xml_part {
public:
    explicit t_shared_strings_part(t_wire_writer& out) : t_xml_part(out.limits()), out_(out) {
        read_content_of("sst", 1, false);
    }

protected:
    void pieces(const pugi::xml_node& first, bool) override {
        for (pugi::xml_node item = first; item; item = item.next_sibling()) {
            if (item.type() != pugi::node_element || local_name(item.name()) != "si") continue;
            text_.clear();
            append_item_text(item, text_);
            if (!out_.shared_string(text_)) return stop(out_.refusal());
        }
    }

private:
    t_wire_writer& out_;
    std::string text_;
};

class t_sheet_part : public t_xml_part {
public:
    explicit t_sheet_part(t_wire_writer& out) : t_xml_part(out.limits()), out_(out) {
        read_content_of("sheetData", 2, true);
    }

protected:
    void start(std::string_view name, const char** attributes) override;
    void end(std::string_view name) override;
    void pieces(const pugi::xml_node& first, bool resumed) override;

private:
    enum class t_type { number, shared, boolean, text, inline_text, as_written };

    void start_row(const pugi::xml_node& row);
    void read_cell(const pugi::xml_node& cell);
    void give_cell();
    void dimension(const char** attributes);

    t_wire_writer& out_;
    bool dimension_seen_ = false;
    int64_t rows_seen_ = 0;
    int64_t cells_seen_ = 0;
    int32_t row_ = -1;
    int32_t column_ = -1;
    // The cell being read.
    t_type type_ = t_type::number;
    std::string value_;
};

// Depths: worksheet 1, sheetData and dimension 2; the rows come in pieces.
void t_sheet_part::start(std::string_view name, const char** attributes) {
    if (depth() == 2 && name == "dimension" && !dimension_seen_) dimension(attributes);
}

// The cells end with sheetData. What follows it (merged ranges, formats by condition, by the
// hundred thousand in some workbooks) the reading has no use for, and is not parsed.
void t_sheet_part::end(std::string_view name) {
    if (depth() == 2 && name == "sheetData") finish();
}

void t_sheet_part::pieces(const pugi::xml_node& first, bool resumed) {
    for (pugi::xml_node row = first; row && !stopped(); row = row.next_sibling()) {
        if (row.type() != pugi::node_element) continue;
        // The row the last piece ended inside goes on: its cells follow the ones read.
        const bool goes_on = resumed && row == first;
        if (local_name(row.name()) != "row") continue;
        if (!goes_on) start_row(row);
        for (pugi::xml_node cell = row.first_child(); cell && !stopped(); cell = cell.next_sibling())
            if (cell.type() == pugi::node_element && local_name(cell.name()) == "c") read_cell(cell);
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

void t_sheet_part::start_row(const pugi::xml_node& row) {
    if (++rows_seen_ > sheet_max_rows) return stop("more rows than a sheet holds");
    // A row without a number follows the one before, a cell without a reference the cell before.
    const char* number = attribute(row, "r");
    if (number == nullptr) {
        if (++row_ >= sheet_max_rows) return stop("a row past the last");
    } else if (!parse_row_number(number, row_)) {
        return stop(std::string("a bad row number ") + number);
    }
    column_ = -1;
}

void t_sheet_part::read_cell(const pugi::xml_node& cell) {
    if (++cells_seen_ > limits().cell_elements)
        return stop("more than " + std::to_string(limits().cell_elements) + " cells");
    const char* ref = nullptr;
    std::string_view type;
    for (pugi::xml_attribute a = cell.first_attribute(); a; a = a.next_attribute()) {
        const std::string_view name = local_name(a.name());
        if (name == "r") ref = a.value();
        if (name == "t") type = a.value();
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
    // Only the first value counts, as a reader of the whole cell would take it; a formatted empty
    // cell or a formula never calculated has none, whether it leaves out <v> or leaves it empty.
    const std::string_view value_name = type_ == t_type::inline_text ? "is" : "v";
    for (pugi::xml_node child = cell.first_child(); child; child = child.next_sibling()) {
        if (child.type() != pugi::node_element || local_name(child.name()) != value_name) continue;
        value_.clear();
        if (type_ == t_type::inline_text) {
            append_item_text(child, value_);
        } else {
            append_text(child, value_);
            if (value_.empty()) return;
        }
        return give_cell();
    }
}

void t_sheet_part::give_cell() {
    bool given = false;
    switch (type_) {
        case t_type::shared: {
            uint32_t index = 0;
            const std::string_view digits = without_blanks(value_);
            const char* last = digits.data() + digits.size();
            const auto [end, error] = std::from_chars(digits.data(), last, index);
            // An index that names no string reads empty, as a broken reference would show.
            given = error == std::errc() && end == last && index < out_.shared_strings()
                        ? out_.shared(row_, column_, index)
                        : out_.plain(row_, column_, {});
            break;
        }
        case t_type::boolean: {
            const std::string_view value = without_blanks(value_);
            const bool is_true = value == "1" || value == "true";
            // Anything but the format's four words is no value.
            if (!is_true && value != "0" && value != "false") return;
            given = out_.plain(row_, column_, is_true ? "TRUE" : "FALSE");
            break;
        }
        case t_type::text:
        case t_type::inline_text:
            given = out_.text(row_, column_, value_);
            break;
        case t_type::as_written:
            given = out_.plain(row_, column_, value_);
            break;
        case t_type::number: {
            double number = 0;
            // What is not a number, or not a finite one (the writer drops those), is no value.
            if (!parse_number(value_, number)) return;
            given = out_.real(row_, column_, number);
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
