/*
 * Fills t_my_date_time from the C library's local broken-down time and writes it out with tm's own
 * offsets kept. Time stamps are formatted narrow by strftime and widened one byte at a time into a
 * new char16_t array.
 */
#include "foundation/date_time.h"

#include <pugixml.hpp>

#include "foundation/c_locale.h"

namespace {

bool local_now(std::tm& out) {
    std::time_t now = std::time(nullptr);
    return localtime_r(&now, &out) != nullptr;
}

}  // namespace

void t_my_date_time::set_now() {
    std::tm now{};
    // When localtime_r fails, every field becomes zero rather than keeping earlier values.
    if (local_now(now))
        set(now);
    else
        clear();
}

void t_my_date_time::set(const std::tm& time) {
    year = time.tm_year;
    mon = time.tm_mon;
    mday = time.tm_mday;
    hour = time.tm_hour;
    min = time.tm_min;
    sec = time.tm_sec;
    isdst = time.tm_isdst;
}

void t_my_date_time::clear() {
    year = mon = mday = hour = min = sec = isdst = 0;
}

void t_my_date_time::write_xml(pugi::xml_node node) const {
    const struct {
        const char* name;
        int32_t value;
    } fields[] = {{"year", year}, {"mon", mon}, {"mday", mday},  {"hour", hour},
                  {"min", min},   {"sec", sec}, {"isdst", isdst}};
    for (const auto& field : fields) {
        // Enough for any 32-bit value in decimal, sign and terminator included.
        char text[25];
        snprintf_c(text, sizeof text, "%d", field.value);
        node.append_child(field.name).append_child(pugi::node_pcdata).set_value(text);
    }
}

char16_t* make_time_stamp_text(const std::tm& time) {
    constexpr std::size_t size = 100;
    char16_t* out = new char16_t[size];
    out[0] = 0;
    char narrow[size];
    // strftime returns 0 when the text would not fit, which leaves an empty text.
    std::size_t n = std::strftime(narrow, size, "%Y_%m_%d_%H_%M_%S", &time);
    // Each byte is widened as unsigned, so bytes above 127 do not become negative code units.
    for (std::size_t i = 0; i < n; ++i)
        out[i] = static_cast<unsigned char>(narrow[i]);
    out[n] = 0;
    return out;
}

char16_t* make_time_stamp_text() {
    std::tm now{};
    // A failed localtime_r leaves now zeroed, which formats as "1900_01_00_00_00_00".
    local_now(now);
    return make_time_stamp_text(now);
}
