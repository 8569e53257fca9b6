#pragma once

// Workbooks made by hand as ZIP files of XML parts, without Qt: the reader's own tests build with
// and without it.

#include <minizip/zip.h>

#include <gtest/gtest.h>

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
