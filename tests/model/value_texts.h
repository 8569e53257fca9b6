#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "foundation/fractional.h"
#include "foundation/my_w_string.h"

// Values written the way a user types them, and read back as the texts the program shows.

inline fractional_double size(const char* text) {
    fractional_double v;
    EXPECT_TRUE(v.parse_text(text)) << text;
    return v;
}

inline std::string text_of(const fractional_double& v) {
    std::unique_ptr<char[]> t(v.to_text());
    return t.get();
}

inline std::string utf8(const my_w_string& s) {
    std::unique_ptr<char[]> t(s.to_utf8());
    return t.get();
}
