#include "platform/workbook_reader/serial_dates.h"

#include <cinttypes>
#include <cmath>
#include <cstdint>
#include <cstdio>

namespace {

constexpr int64_t seconds_a_day = 86400;
// The serial of 9999-12-31 on the calendar of 1900; that of 1904 begins 1,462 days later.
constexpr int64_t last_day_1900 = 2958465;
constexpr int64_t days_1900_to_1904 = 1462;

struct t_civil_date {
    int64_t year;
    int month;
    int day;
};

// The date `days` after 1970-01-01 on the Gregorian calendar.
t_civil_date civil_from_days(int64_t days) {
    days += 719468;  // from 0000-03-01, so that a leap day ends the year
    const int64_t era = (days >= 0 ? days : days - 146096) / 146097;
    const int64_t of_era = days - era * 146097;
    const int64_t year_of_era = (of_era - of_era / 1460 + of_era / 36524 - of_era / 146096) / 365;
    const int64_t of_year = of_era - (365 * year_of_era + year_of_era / 4 - year_of_era / 100);
    const int64_t month_from_march = (5 * of_year + 2) / 153;
    const int day = static_cast<int>(of_year - (153 * month_from_march + 2) / 5 + 1);
    const int month = static_cast<int>(month_from_march < 10 ? month_from_march + 3 : month_from_march - 9);
    return {year_of_era + era * 400 + (month <= 2 ? 1 : 0), month, day};
}

// The day of the serial, as the spreadsheet counts them. On the calendar of 1900 it counts
// 1900-02-29, which never was, as the serial 60, so the days after it are one day on, and the
// serial 0 as the day before the first of January.
t_civil_date date_of_day(int64_t day, bool from_1904) {
    // 1970-01-01 is the serial 25569 of 1900, 24107 of 1904.
    if (from_1904) return civil_from_days(day - (25569 - days_1900_to_1904));
    if (day >= 61) return civil_from_days(day - 25569);
    if (day == 60) return {1900, 2, 29};
    if (day == 0) return {1900, 1, 0};
    return civil_from_days(day - 25568);
}

}  // namespace

std::string serial_text(double serial, t_serial_form form, bool from_1904) {
    const int64_t last_day = last_day_1900 - (from_1904 ? days_1900_to_1904 : 0);
    if (!std::isfinite(serial) || serial < 0 || serial >= static_cast<double>(last_day + 1)) return {};
    // To the nearest second, a day's last half second going on to the next day.
    auto day = static_cast<int64_t>(std::floor(serial));
    int64_t second = std::llround((serial - static_cast<double>(day)) * seconds_a_day);
    if (second == seconds_a_day) {
        ++day;
        second = 0;
    }
    if (day > last_day) return {};
    char text[64];
    const int hour = static_cast<int>(second / 3600);
    const int minute = static_cast<int>(second / 60 % 60);
    const int seconds = static_cast<int>(second % 60);
    switch (form) {
        case t_serial_form::time_of_day:
            std::snprintf(text, sizeof text, "%02d:%02d:%02d", hour, minute, seconds);
            return text;
        case t_serial_form::elapsed_time:
            std::snprintf(text, sizeof text, "%02" PRId64 ":%02d:%02d", day * 24 + hour, minute, seconds);
            return text;
        case t_serial_form::date:
        case t_serial_form::date_and_time:
            break;
    }
    const t_civil_date date = date_of_day(day, from_1904);
    if (form == t_serial_form::date) {
        std::snprintf(text, sizeof text, "%04" PRId64 "-%02d-%02d", date.year, date.month, date.day);
    } else {
        std::snprintf(text, sizeof text, "%04" PRId64 "-%02d-%02d %02d:%02d:%02d", date.year, date.month,
                      date.day, hour, minute, seconds);
    }
    return text;
}
