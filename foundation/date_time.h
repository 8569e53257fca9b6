#pragma once

#include <cstdint>
#include <ctime>

namespace pugi {
class xml_node;
}

// A calendar date and time in local time, in the meaning of the C library's broken-down time:
// year counts from 1900 and the month from 0, so 7 March 2024 is year 124, mon 2, mday 7.
struct t_my_date_time {
    int32_t year = 0;
    int32_t mon = 0;
    int32_t mday = 0;
    int32_t hour = 0;
    int32_t min = 0;
    int32_t sec = 0;
    int32_t isdst = 0;  // > 0 in effect, 0 not, < 0 unknown

    // Takes the current local time.
    t_my_date_time() { set_now(); }
    ~t_my_date_time() { clear(); }
    t_my_date_time(const t_my_date_time&) = default;
    t_my_date_time& operator=(const t_my_date_time&) = default;

    void set_now();
    void set(const std::tm& time);
    void clear();

    // Appends "year", "mon", "mday", "hour", "min", "sec" and "isdst" to the element, in this
    // order, each holding its field as a decimal text. The stored values are the raw fields.
    void write_xml(pugi::xml_node node) const;
};

// The current local time as "%Y_%m_%d_%H_%M_%S" (2024_03_07_14_05_09), for backup and default
// file names: a new array of 100 code units (free it with delete[]).
char16_t* make_time_stamp_text();
// The same for a given broken-down time.
char16_t* make_time_stamp_text(const std::tm& time);
