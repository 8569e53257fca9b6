#pragma once

#include <string>

// What reading or writing a file gives back: whether it worked and, when it did not, why, in a
// short English text from the system or the library ("cannot write /home/a/stock.xml: No space
// left on device"). The windows show the program's own translated message and may add the reason.
struct t_file_result {
    bool ok = false;
    std::string reason;

    explicit operator bool() const { return ok; }

    static t_file_result success() { return {true, {}}; }
    static t_file_result failure(std::string why) { return {false, std::move(why)}; }
};
