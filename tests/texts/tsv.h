/*
 * Reads a test data file from SARNEL_TEST_DATA_DIR into rows of fields, skipping the header; a
 * file that cannot be opened yields no rows.
 */
#pragma once

#include <fstream>
#include <string>
#include <vector>

// The rows of a tab-separated file of tests/texts/data, its header line left out.
inline std::vector<std::vector<std::string>> read_tsv(const std::string& name) {
    std::ifstream file(SARNEL_TEST_DATA_DIR "/" + name, std::ios::binary);
    std::vector<std::vector<std::string>> rows;
    std::string line;
    std::getline(file, line);
    while (std::getline(file, line)) {
        std::vector<std::string> fields;
        std::size_t start = 0;
        // Each tab ends a field, so "a\t\tb" gives three fields with an empty middle one; binary
        // mode keeps any '\r' in the last field.
        for (std::size_t tab; (tab = line.find('\t', start)) != std::string::npos; start = tab + 1) {
            fields.push_back(line.substr(start, tab - start));
        }
        fields.push_back(line.substr(start));
        rows.push_back(fields);
    }
    return rows;
}
