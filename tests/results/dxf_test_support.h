#pragma once

#include <cstdio>
#include <string>
#include <utility>
#include <vector>

#include "foundation/fractional.h"

// What the DXF tests share: the group-code pairs of a drawing, and the system's python3 with
// ezdxf as the independent reader.

struct t_dxf_pair {
    int code = 0;
    std::string value;
};

// The pairs of a DXF text; blanks before a group code are the fixed text's alignment and are
// dropped, a value is kept as it stands.
inline std::vector<t_dxf_pair> dxf_pairs(const std::string& text) {
    std::vector<t_dxf_pair> pairs;
    std::size_t at = 0;
    auto next_line = [&](std::string& line) {
        if (at > text.size()) return false;
        std::size_t end = text.find('\n', at);
        if (end == std::string::npos) end = text.size();
        line = text.substr(at, end - at);
        at = end + 1;
        return true;
    };
    std::string code, value;
    while (next_line(code) && next_line(value)) {
        const std::size_t first = code.find_first_not_of(" \t");
        pairs.push_back({std::stoi(code.substr(first == std::string::npos ? 0 : first)), value});
    }
    return pairs;
}

// The pairs of the ENTITIES section, its SECTION and ENDSEC lines left out.
inline std::vector<t_dxf_pair> entity_pairs(const std::string& text) {
    const std::vector<t_dxf_pair> all = dxf_pairs(text);
    std::vector<t_dxf_pair> out;
    bool inside = false;
    for (std::size_t i = 0; i < all.size(); ++i) {
        if (!inside) {
            inside = all[i].code == 2 && all[i].value == "ENTITIES";
            continue;
        }
        if (all[i].code == 0 && all[i].value == "ENDSEC") break;
        out.push_back(all[i]);
    }
    return out;
}

// The value of a header variable's first group, empty when the header lacks it.
inline std::string header_value(const std::string& text, const std::string& variable) {
    const std::vector<t_dxf_pair> all = dxf_pairs(text);
    for (std::size_t i = 0; i + 1 < all.size(); ++i)
        if (all[i].code == 9 && all[i].value == variable) return all[i + 1].value;
    return {};
}

// Output of the system's python3 running a script with arguments (already quoted).
inline std::string run_python(const std::string& script, const std::string& arguments) {
    const std::string command = "/usr/bin/python3 '" + script + "' " + arguments + " 2>&1";
    std::string out;
    if (FILE* p = popen(command.c_str(), "r")) {
        char buffer[4096];
        std::size_t n;
        while ((n = fread(buffer, 1, sizeof buffer, p)) > 0)
            out.append(buffer, n);
        pclose(p);
    }
    return out;
}

inline fractional_double fd(double x) {
    fractional_double f;
    f.assign_double(x);
    return f;
}
