#pragma once

// Workbooks bloated where the reader has no more use for their XML, as real ones come: after a
// sheet's cells, the formats by condition or the merged ranges that copied rows leave behind by the
// hundred thousand, and after the workbook's list of sheets, hidden defined names. Each bloat is
// past the budget of XML outside the cells. Without gtest, for bench_workbook_reader too.

#include <cstdint>
#include <string>
#include <vector>

// The sheetData of a sheet of `rows` rows, a number in column A of each.
inline std::string sheet_data_of_rows(int rows) {
    std::string xml = "<sheetData>";
    for (int r = 1; r <= rows; ++r) {
        const std::string n = std::to_string(r);
        xml += "<row r=\"" + n + "\"><c r=\"A" + n + "\"><v>" + n + "</v></c></row>";
    }
    return xml + "</sheetData>";
}

struct t_bloat {
    const char* what;
    bool in_workbook;  // after the workbook's list of sheets; else after the sheet's sheetData
    std::string open;
    std::string piece;  // `count` times between `open` and `close`
    uint64_t count;
    std::string close;
};

inline std::vector<t_bloat> workbook_bloats() {
    return {
        {"260,000 formats by condition", false, "",
         "<conditionalFormatting sqref=\"A1 C3:D9 F12\"><cfRule type=\"expression\" dxfId=\"3\" "
         "priority=\"100012\"><formula>AND($B1&gt;100,$C1&lt;&gt;\"\")</formula></cfRule>"
         "</conditionalFormatting>",
         260'000, ""},
        {"1,300,000 merged ranges", false, "<mergeCells count=\"1300000\">",
         "<mergeCell ref=\"A1001:B1002\"/>", 1'300'000, "</mergeCells>"},
        {"420,000 hidden defined names", true, "<definedNames>",
         "<definedName name=\"_xlnm._FilterDatabase\" localSheetId=\"0\" "
         "hidden=\"1\">S!$A$1:$B$2</definedName>",
         420'000, "</definedNames>"},
    };
}
