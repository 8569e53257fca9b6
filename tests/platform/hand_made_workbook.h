#pragma once

// Workbooks made by hand as ZIP files of XML parts, without Qt: the reader's own tests build with
// and without it.

#include <minizip/zip.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

const char* const main_ns =
    "xmlns=\"http://schemas.openxmlformats.org/spreadsheetml/2006/main\" "
    "xmlns:r=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships\"";
const char* const rels_ns = "xmlns=\"http://schemas.openxmlformats.org/package/2006/relationships\"";
const char* const rel_sheet = "http://schemas.openxmlformats.org/officeDocument/2006/relationships/worksheet";
const char* const rel_strings =
    "http://schemas.openxmlformats.org/officeDocument/2006/relationships/sharedStrings";

using t_entries = std::vector<std::pair<std::string, std::string>>;

// A ZIP file of the given entries, deflated at `level` (0: stored as they are).
inline void write_zip(const std::string& path, const t_entries& entries, int level = Z_BEST_SPEED) {
    zipFile zip = zipOpen64(path.c_str(), APPEND_STATUS_CREATE);
    ASSERT_NE(zip, nullptr);
    for (const auto& [name, content] : entries) {
        ASSERT_EQ(zipOpenNewFileInZip64(zip, name.c_str(), nullptr, nullptr, 0, nullptr, 0, nullptr,
                                        level == 0 ? 0 : Z_DEFLATED, level, 1),
                  ZIP_OK);
        ASSERT_EQ(zipWriteInFileInZip(zip, content.data(), static_cast<unsigned>(content.size())), ZIP_OK);
        ASSERT_EQ(zipCloseFileInZip(zip), ZIP_OK);
    }
    ASSERT_EQ(zipClose(zip, nullptr), ZIP_OK);
}

// The text `piece` as many times as fit in `bytes`, made by doubling: the files of tiny
// elements that meet the reader's counts are tens of MiB.
inline std::string repeated(const std::string& piece, size_t bytes) {
    const size_t count = piece.empty() ? 0 : bytes / piece.size();
    std::string text;
    text.reserve(count * piece.size());
    if (count > 0) text = piece;
    while (text.size() * 2 <= count * piece.size())
        text += text;
    text.append(text, 0, count * piece.size() - text.size());
    return text;
}

// An entry too large to hold in memory: `head`, then `fill` again and again to `fill_bytes` (a
// multiple of its size), then `tail`, deflated as it is written. A fill of one byte is deflated by runs, the
// quickest way to make hundreds of MiB: 200 MiB of it become 200 KB (of a fill of two bytes, 900 KB).
struct t_long_entry {
    std::string name;
    std::string head;
    std::string fill;
    uint64_t fill_bytes = 0;
    std::string tail;
};

// A ZIP file of the entries, with `long_entry` in place of the entry of its name.
inline void write_zip(const std::string& path, const t_entries& entries, const t_long_entry& long_entry) {
    zipFile zip = zipOpen64(path.c_str(), APPEND_STATUS_CREATE);
    ASSERT_NE(zip, nullptr);
    for (const auto& [name, content] : entries) {
        const bool is_long = name == long_entry.name;
        const int strategy = is_long && long_entry.fill.size() == 1 ? Z_RLE : Z_DEFAULT_STRATEGY;
        ASSERT_EQ(
            zipOpenNewFileInZip3_64(zip, name.c_str(), nullptr, nullptr, 0, nullptr, 0, nullptr, Z_DEFLATED,
                                    Z_BEST_SPEED, 0, -MAX_WBITS, DEF_MEM_LEVEL, strategy, nullptr, 0, 1),
            ZIP_OK);
        auto write = [&](const std::string& text, size_t size) {
            return zipWriteInFileInZip(zip, text.data(), static_cast<unsigned>(size)) == ZIP_OK;
        };
        if (!is_long) {
            ASSERT_TRUE(write(content, content.size()));
        } else {
            ASSERT_TRUE(write(long_entry.head, long_entry.head.size()));
            const std::string block =
                repeated(long_entry.fill, std::max(size_t{1} << 20, long_entry.fill.size()));
            for (uint64_t left = long_entry.fill_bytes; left > 0;) {
                const size_t size = static_cast<size_t>(std::min<uint64_t>(left, block.size()));
                ASSERT_TRUE(write(block, size));
                left -= size;
            }
            ASSERT_TRUE(write(long_entry.tail, long_entry.tail.size()));
        }
        ASSERT_EQ(zipCloseFileInZip(zip), ZIP_OK);
    }
    ASSERT_EQ(zipClose(zip, nullptr), ZIP_OK);
}

// A workbook of one sheet: the sheet's XML inside <worksheet>, and the shared strings' <si> items.
inline t_entries hand_made(const std::string& sheet_body,
                           const std::string& string_items = "<si><t>zero</t></si>") {
    return {
        {"xl/workbook.xml",
         std::string("<workbook ") + main_ns +
             "><sheets><sheet name=\"S\" sheetId=\"1\" r:id=\"rId1\"/></sheets></workbook>"},
        {"xl/_rels/workbook.xml.rels",
         std::string("<Relationships ") + rels_ns + "><Relationship Id=\"rId1\" Type=\"" + rel_sheet +
             "\" Target=\"worksheets/sheet1.xml\"/><Relationship Id=\"rId2\" Type=\"" + rel_strings +
             "\" Target=\"sharedStrings.xml\"/></Relationships>"},
        {"xl/sharedStrings.xml", std::string("<sst ") + main_ns + ">" + string_items + "</sst>"},
        {"xl/worksheets/sheet1.xml",
         std::string("<worksheet ") + main_ns + ">" + sheet_body + "</worksheet>"},
    };
}
