// The first sheet of an XLSX or XLSM workbook: a ZIP of XML parts. Element and attribute names
// are matched by their local names, since some writers give them a prefix ("x:c").

#include "platform/grid_store.h"
#include "platform/sheet_cells.h"
#include "platform/text_bridge.h"

#include <minizip/unzip.h>
#include <pugixml.hpp>

#include <QFile>

#include <algorithm>
#include <charconv>
#include <cstring>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace {

// The bounds a reference may reach. The last column, XFD, is 24·676 + 6·26 + 4 = 16,384.
constexpr int32_t max_sheet_rows = 1'048'576;
constexpr int32_t max_sheet_columns = 16'384;

// The part after the last colon, so "x:c" and "c" both give "c"; a name with no colon is returned
// whole.
std::string_view local_name(const char* name) {
    const char* colon = std::strrchr(name, ':');
    return colon ? std::string_view(colon + 1) : std::string_view(name);
}

// The first element child with that local name, or an empty node; pugixml's calls on an empty node
// return empty results, so lookups can be chained, as find_parts does with sheets and sheet.
pugi::xml_node child_named(pugi::xml_node parent, std::string_view name) {
    for (pugi::xml_node c = parent.first_child(); c; c = c.next_sibling())
        if (c.type() == pugi::node_element && local_name(c.name()) == name) return c;
    return {};
}

// Matches "r:id" as "id"; when none matches, value() of the empty attribute is an empty string,
// which callers test for.
pugi::xml_attribute attribute_named(pugi::xml_node node, std::string_view name) {
    for (pugi::xml_attribute a = node.first_attribute(); a; a = a.next_attribute())
        if (local_name(a.name()) == name) return a;
    return {};
}

// Characters XML cannot hold are written as _xHHHH_ (and an underscore before such a pattern
// as _x005F_).
QString unescape_text(const std::string& utf8) {
    QString text = utf8_to_qstring(utf8.c_str());  // a leading U+FEFF is the text's own
    if (!text.contains(QLatin1String("_x"))) return text;
    QString out;
    out.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        // Needs seven code units from i. After a match, i moves to the closing underscore and the
        // loop steps past it. Example: "_x005F_x0041_" gives "_" for its first seven units, then
        // "x0041_" no longer starts with an underscore and is copied as is, giving "_x0041_", the
        // reverse of xlsx_escaped_text.
        if (text[i] == u'_' && i + 6 < text.size() && text[i + 1] == u'x' && text[i + 6] == u'_') {
            // Four hexadecimal digits and nothing else: toUShort would also take "0x1F", " 41 " or "+041".
            const QStringView digits = QStringView(text).mid(i + 2, 4);
            bool ok = std::all_of(digits.begin(), digits.end(), [](QChar c) {
                return (c >= u'0' && c <= u'9') || (c >= u'a' && c <= u'f') || (c >= u'A' && c <= u'F');
            });
            // Four checked hexadecimal digits are at most 0xFFFF, so toUShort cannot fail here;
            // the value is appended as one UTF-16 code unit, whatever its range.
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

// The text of a shared or inline string: its own <t> and the <t> of each rich-text run, joined;
// phonetic runs are not part of the text.
std::string string_item_text(pugi::xml_node item) {
    // Only direct <t> children and the <t> of each <r> run are joined, in document order; every
    // other child is passed over. Escapes are left in for the caller to undo once on the whole.
    std::string text;
    for (pugi::xml_node c = item.first_child(); c; c = c.next_sibling()) {
        if (c.type() != pugi::node_element) continue;
        const std::string_view name = local_name(c.name());
        if (name == "t") {
            text += c.child_value();
        } else if (name == "r") {
            if (pugi::xml_node t = child_named(c, "t")) text += t.child_value();
        }
    }
    return text;
}

// "B3" into column 1 and row 2 (from 0). False for anything else, or past the last cell.
bool parse_cell_reference(std::string_view ref, int32_t& row, int32_t& column) {
    size_t i = 0;
    int32_t col = 0;
    // At most four letters, so col stays at or below ZZZZ's 475,254 and cannot overflow before the
    // bound check. Example "B3": col = 2, then r = 3, giving column 1 and row 2. A fifth letter or
    // a "$" makes the reference fail.
    while (i < ref.size() && i < 4) {
        char ch = ref[i];
        if (ch >= 'a' && ch <= 'z') ch = static_cast<char>(ch - 'a' + 'A');
        if (ch < 'A' || ch > 'Z') break;
        col = col * 26 + (ch - 'A' + 1);
        ++i;
    }
    if (i == 0 || col > max_sheet_columns) return false;
    int32_t r = 0;
    // The rest must be digits alone, at least one, naming a row from 1 to 1,048,576; from_chars
    // takes no leading plus or space, and a minus sign gives a value below 1.
    const auto [end, error] = std::from_chars(ref.data() + i, ref.data() + ref.size(), r);
    if (error != std::errc() || end != ref.data() + ref.size() || i == ref.size() || r < 1 ||
        r > max_sheet_rows)
        return false;
    row = r - 1;
    column = col - 1;
    return true;
}

bool parse_row_number(const char* text, int32_t& row) {
    int32_t r = 0;
    const char* last = text + std::strlen(text);
    const auto [end, error] = std::from_chars(text, last, r);
    if (error != std::errc() || end != last || r < 1 || r > max_sheet_rows) return false;
    row = r - 1;
    return true;
}

class t_zip {
public:
    explicit t_zip(const QString& path) : file_(unzOpen64(QFile::encodeName(path).constData())) {}
    ~t_zip() {
        if (file_) unzClose(file_);
    }
    t_zip(const t_zip&) = delete;
    t_zip& operator=(const t_zip&) = delete;

    bool is_open() const { return file_ != nullptr; }
    // Mode 2 compares names without case, and a found entry becomes the current one: read relies
    // on this, since the info, open and read calls after it all act on the current entry.
    bool has(const std::string& name) { return unzLocateFile(file_, name.c_str(), 2) == UNZ_OK; }

    // The inflated bytes of an entry (names compare without regard to case, as the format says).
    t_sheet_read_result read(const std::string& name, std::string& bytes) {
        if (unzLocateFile(file_, name.c_str(), 2) != UNZ_OK)
            return sheet_failure("the workbook has no " + name);
        unz_file_info64 info;
        if (unzGetCurrentFileInfo64(file_, &info, nullptr, 0, nullptr, 0, nullptr, 0) != UNZ_OK)
            return sheet_failure("cannot read the entry " + name);
        // The stated size is checked before inflating and also sizes the reserve, so reserve never
        // asks for more than workbook_max_part_bytes.
        if (info.uncompressed_size > workbook_max_part_bytes) return too_large(name);
        if (unzOpenCurrentFile(file_) != UNZ_OK) return sheet_failure("cannot open the entry " + name);
        bytes.clear();
        bytes.reserve(static_cast<size_t>(info.uncompressed_size));
        char buffer[65536];
        for (;;) {
            const int n = unzReadCurrentFile(file_, buffer, sizeof buffer);
            if (n < 0) {
                unzCloseCurrentFile(file_);
                return sheet_failure("the entry " + name + " is damaged");
            }
            if (n == 0) break;
            // The size in the directory may lie; what comes out is what counts.
            if (bytes.size() + static_cast<size_t>(n) > workbook_max_part_bytes) {
                unzCloseCurrentFile(file_);
                return too_large(name);
            }
            bytes.append(buffer, static_cast<size_t>(n));
        }
        // Closing also reports a checksum mismatch of the inflated bytes, so a failure here marks
        // the entry damaged.
        if (unzCloseCurrentFile(file_) != UNZ_OK) return sheet_failure("the entry " + name + " is damaged");
        return {true, {}};
    }

private:
    static t_sheet_read_result too_large(const std::string& name) {
        return sheet_failure("the entry " + name + " inflates past " +
                             std::to_string(workbook_max_part_bytes >> 20) + " MiB");
    }
    unzFile file_;
};

t_sheet_read_result load_part(t_zip& zip, const std::string& name, std::string& bytes,
                              pugi::xml_document& doc) {
    t_sheet_read_result read = zip.read(name, bytes);
    if (!read.ok) return read;
    // load_buffer_inplace parses inside bytes and the document points into it, so every caller
    // keeps bytes in the same scope as doc. parse_ws_pcdata_single keeps whitespace-only text when
    // it is an element's only child, so a <t> holding one space does not read empty.
    const pugi::xml_parse_result parsed = doc.load_buffer_inplace(
        bytes.data(), bytes.size(), pugi::parse_default | pugi::parse_ws_pcdata_single);
    if (!parsed) return sheet_failure(name + ": " + parsed.description());
    return {true, {}};
}

// A relationship target is relative to the folder of the part, xl/, or absolute from the root.
std::string resolve_target(const std::string& target) {
    // A leading slash makes the target absolute; anything else is joined to xl/. Then "." and
    // empty segments are dropped and ".." removes the segment before it, or nothing at the root.
    // Example: "../xl/worksheets/sheet1.xml" becomes xl/../xl/worksheets/sheet1.xml, then
    // xl/worksheets/sheet1.xml.
    std::string joined = !target.empty() && target[0] == '/' ? target.substr(1) : "xl/" + target;
    std::vector<std::string> segments;
    size_t start = 0;
    // Runs while start is at most the size, with find's npos clamped to the size, so the segment
    // after the last slash is taken too.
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

struct t_workbook_parts {
    std::string first_sheet;
    std::string shared_strings;  // empty when the workbook has none
};

// Takes the first <sheet> in workbook.xml, then searches the relationships for that sheet's id and
// for a Type ending in /sharedStrings; if several match, the last wins. With no such relationship,
// xl/sharedStrings.xml is used when the archive has it.
t_sheet_read_result find_parts(t_zip& zip, t_workbook_parts& parts) {
    std::string bytes;
    pugi::xml_document workbook;
    t_sheet_read_result read = load_part(zip, "xl/workbook.xml", bytes, workbook);
    if (!read.ok) return read;
    const pugi::xml_node sheet = child_named(child_named(workbook.document_element(), "sheets"), "sheet");
    const char* id = attribute_named(sheet, "id").value();
    if (!sheet || *id == 0) return sheet_failure("the workbook lists no sheet");

    std::string rel_bytes;
    pugi::xml_document rels;
    read = load_part(zip, "xl/_rels/workbook.xml.rels", rel_bytes, rels);
    if (!read.ok) return read;
    for (pugi::xml_node r = rels.document_element().first_child(); r; r = r.next_sibling()) {
        if (r.type() != pugi::node_element || local_name(r.name()) != "Relationship") continue;
        const std::string_view type = attribute_named(r, "Type").value();
        const std::string target = resolve_target(attribute_named(r, "Target").value());
        if (std::strcmp(attribute_named(r, "Id").value(), id) == 0) parts.first_sheet = target;
        // "/sharedStrings" is 14 characters, so this compares the end of the type.
        if (type.size() >= 14 && type.substr(type.size() - 14) == "/sharedStrings")
            parts.shared_strings = target;
    }
    if (parts.first_sheet.empty()) return sheet_failure("the first sheet's part is not named");
    if (parts.shared_strings.empty() && zip.has("xl/sharedStrings.xml"))
        parts.shared_strings = "xl/sharedStrings.xml";
    return {true, {}};
}

t_sheet_read_result read_shared_strings(t_zip& zip, const std::string& name, std::vector<QString>& strings) {
    if (name.empty()) return {true, {}};
    std::string bytes;
    pugi::xml_document doc;
    t_sheet_read_result read = load_part(zip, name, bytes, doc);
    if (!read.ok) return read;
    // Each <si> takes the next index from 0, the numbers cells of type s hold; strings are
    // unescaped here once instead of at every cell.
    for (pugi::xml_node si = doc.document_element().first_child(); si; si = si.next_sibling())
        if (si.type() == pugi::node_element && local_name(si.name()) == "si")
            strings.push_back(unescape_text(string_item_text(si)));
    return {true, {}};
}

// The text of a cell's value, or false when the cell holds none (formatted but empty, or a
// formula never calculated).
bool cell_text(pugi::xml_node c, const std::vector<QString>& shared, QString& text) {
    // The t attribute picks the reading: an inline string comes from <is>, every other type from
    // <v>.
    const std::string_view type = attribute_named(c, "t").value();
    if (type == "inlineStr") {
        const pugi::xml_node is = child_named(c, "is");
        if (!is) return false;
        text = unescape_text(string_item_text(is));
        return true;
    }
    const pugi::xml_node v = child_named(c, "v");
    if (!v) return false;
    const char* value = v.child_value();
    if (type == "s") {
        size_t index = 0;
        const char* last = value + std::strlen(value);
        const auto [end, error] = std::from_chars(value, last, index);
        // An index that names no string reads empty, as a broken reference would show.
        text = error == std::errc() && end == last && index < shared.size() ? shared[index] : QString();
    } else if (type == "b") {
        // Any value but "0" reads TRUE.
        text = std::strcmp(value, "0") == 0 ? QStringLiteral("FALSE") : QStringLiteral("TRUE");
    } else if (type == "str") {
        // A formula's text result is escaped like any other text; errors and dates below are kept
        // as written.
        text = unescape_text(value);
    } else if (type == "e" || type == "d") {
        text = QString::fromUtf8(value);
    } else {
        // A number, or a cell with no t: from_chars reads it without regard to the locale ("1E3"
        // as 1000) and grid_value_text shows it; a value that does not parse whole is kept as
        // written.
        double number = 0;
        const char* last = value + std::strlen(value);
        const auto [end, error] = std::from_chars(value, last, number);
        text = error == std::errc() && end == last ? grid_value_text(number) : QString::fromUtf8(value);
    }
    return true;
}

t_sheet_read_result read_sheet(t_zip& zip, const std::string& name, const std::vector<QString>& shared,
                               t_sheet_cells& cells) {
    std::string bytes;
    pugi::xml_document doc;
    t_sheet_read_result read = load_part(zip, name, bytes, doc);
    if (!read.ok) return read;
    const pugi::xml_node worksheet = doc.document_element();

    // The stated range reaches cells only when both corners parse. "A1:C10" gives rows 0 to 9 and
    // columns 0 to 2; a lone "B3" has no colon, so the comma expression copies the first corner
    // into the last and yields first.
    if (const pugi::xml_node dimension = child_named(worksheet, "dimension")) {
        const std::string_view ref = attribute_named(dimension, "ref").value();
        const size_t colon = ref.find(':');
        int32_t r0 = 0, c0 = 0, r1 = 0, c1 = 0;
        const bool first = parse_cell_reference(ref.substr(0, colon), r0, c0);
        const bool last = colon == std::string_view::npos
                              ? (r1 = r0, c1 = c0, first)
                              : parse_cell_reference(ref.substr(colon + 1), r1, c1);
        if (first && last) cells.set_dimension(r0, c0, r1, c1);
    }

    // Starts at -1 so a first row with no number becomes row 0.
    int32_t row = -1;
    for (pugi::xml_node r = child_named(worksheet, "sheetData").first_child(); r; r = r.next_sibling()) {
        if (r.type() != pugi::node_element || local_name(r.name()) != "row") continue;
        // A row without a number follows the one before, a cell without a reference the cell before.
        const pugi::xml_attribute row_number = attribute_named(r, "r");
        if (!row_number) {
            if (++row >= max_sheet_rows) return sheet_failure("a row past the last");
        } else if (!parse_row_number(row_number.value(), row)) {
            return sheet_failure(std::string("a bad row number ") + row_number.value());
        }
        // Each row counts its columns again, so a first cell with no reference is column 0.
        int32_t column = -1;
        for (pugi::xml_node c = r.first_child(); c; c = c.next_sibling()) {
            if (c.type() != pugi::node_element || local_name(c.name()) != "c") continue;
            const pugi::xml_attribute ref = attribute_named(c, "r");
            if (!ref) {
                if (++column >= max_sheet_columns) return sheet_failure("a cell past the last column");
            } else if (!parse_cell_reference(ref.value(), row, column)) {
                return sheet_failure(std::string("a bad cell reference ") + ref.value());
            }
            QString text;
            // A cell with no value has already moved the column, so a following cell with no
            // reference lands after it.
            if (!cell_text(c, shared, text)) continue;
            if (!cells.add(row, column, std::move(text))) return sheet_failure("too many cells");
        }
    }
    return {true, {}};
}

}  // namespace

// Order matters: the workbook and its relationships name the parts, and the shared strings are
// read whole before the sheet, whose cells refer to them only by index.
t_sheet_read_result read_xlsx_cells(const QString& path, t_sheet_cells& cells) {
    t_zip zip(path);
    if (!zip.is_open()) return sheet_failure(path.toStdString() + " is not a readable ZIP file");
    t_workbook_parts parts;
    t_sheet_read_result read = find_parts(zip, parts);
    if (!read.ok) return read;
    std::vector<QString> shared;
    read = read_shared_strings(zip, parts.shared_strings, shared);
    if (!read.ok) return read;
    return read_sheet(zip, parts.first_sheet, shared, cells);
}
