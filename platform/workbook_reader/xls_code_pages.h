#pragma once

#include <cstdint>
#include <string>
#include <vector>

// The code pages an XLS file may name that libfreexl converts with iconv, each with the character
// set it asks iconv for, spelled as it does. The confined reader makes exactly these converters
// ready before its filter goes on, and the structure check knows by them which files libfreexl
// cannot read.
struct t_xls_code_page {
    uint16_t page;
    std::string character_set;
};

inline const std::vector<t_xls_code_page>& libfreexl_code_pages() {
    static const std::vector<t_xls_code_page> pages = [] {
        std::vector<t_xls_code_page> all{{367, "ASCII"},
                                         {1200, "UTF-16LE"},
                                         {0x8001, "CP1252"},
                                         {10000, "MacRoman"},
                                         {0x8000, "MacRoman"}};
        for (const uint16_t n :
             {437, 720, 737, 775, 850, 852, 855,  857,  858,  860,  861,  862,  863,  864,  865,  866,
              869, 874, 932, 936, 949, 950, 1250, 1251, 1252, 1253, 1254, 1255, 1256, 1257, 1258, 1361})
            all.push_back({n, "CP" + std::to_string(n)});
        return all;
    }();
    return pages;
}

// The character set libfreexl asks iconv for when a workbook names `page`; null for a page it
// does not know.
inline const char* libfreexl_character_set(uint16_t page) {
    for (const t_xls_code_page& known : libfreexl_code_pages())
        if (known.page == page) return known.character_set.c_str();
    return nullptr;
}
