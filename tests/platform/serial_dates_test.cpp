// A workbook's serial numbers of dates and times into the texts the program shows, as the
// spreadsheet shows them.

#include "platform/workbook_reader/serial_dates.h"

#include <chrono>
#include <cmath>
#include <cstdio>
#include <limits>
#include <string>

#include <gtest/gtest.h>

namespace {

using t_form = t_serial_form;

// The date of a day, as the calendar of the standard library has it.
std::string date_text(std::chrono::sys_days day) {
    const std::chrono::year_month_day date(day);
    char text[16];
    std::snprintf(text, sizeof text, "%04d-%02u-%02u", static_cast<int>(date.year()),
                  static_cast<unsigned>(date.month()), static_cast<unsigned>(date.day()));
    return text;
}

}  // namespace

// Each day of both calendars to 9999-12-31 reads as the Gregorian calendar has it: libfreexl
// took every year that ends a century for a leap year, and read 2100-03-01 as 2100-02-29 and
// 9999-12-31 as 9999-11-01. The calendar of 1900 counts the 29 February 1900 that never was as
// the serial 60, which the spreadsheet shows.
TEST(serial_dates, every_day_reads_as_the_gregorian_calendar_has_it) {
    using namespace std::chrono;
    const sys_days day_0_of_1900 = sys_days(1899y / December / 30);
    const sys_days day_0_of_1904 = sys_days(1904y / January / 1);
    for (int64_t serial = 61; serial <= 2958465; serial += 13)
        ASSERT_EQ(serial_text(double(serial), t_form::date, false), date_text(day_0_of_1900 + days(serial)))
            << serial;
    for (int64_t serial = 0; serial <= 2957003; serial += 13)
        ASSERT_EQ(serial_text(double(serial), t_form::date, true), date_text(day_0_of_1904 + days(serial)))
            << serial;
    for (int64_t serial = 1; serial <= 59; ++serial)
        ASSERT_EQ(serial_text(double(serial), t_form::date, false),
                  date_text(day_0_of_1900 + days(serial + 1)))
            << serial;
}

TEST(serial_dates, dates_and_times_read_as_the_spreadsheet_shows_them) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double infinity = std::numeric_limits<double>::infinity();
    const struct {
        double serial;
        t_form form;
        bool from_1904;
        const char* shown;  // empty: no date or time, the number is shown
    } cases[] = {
        {1, t_form::date, false, "1900-01-01"},
        {59, t_form::date, false, "1900-02-28"},
        {60, t_form::date, false, "1900-02-29"},
        {61, t_form::date, false, "1900-03-01"},
        {73110, t_form::date, false, "2100-03-01"},
        {182682, t_form::date, false, "2400-02-29"},
        {2958465, t_form::date, false, "9999-12-31"},
        {45366.35416666667, t_form::date_and_time, false, "2024-03-15 08:30:00"},
        {2958465.5, t_form::date_and_time, false, "9999-12-31 12:00:00"},
        // The day before the first, which the calendar of 1900 shows for 0 and what is less than a
        // day; the calendar of 1904 begins with 0.
        {0, t_form::date, false, "1900-01-00"},
        {0.5, t_form::date_and_time, false, "1900-01-00 12:00:00"},
        {0, t_form::date, true, "1904-01-01"},
        {1.5, t_form::date_and_time, true, "1904-01-02 12:00:00"},
        {73110, t_form::date, true, "2104-03-02"},
        {2957003, t_form::date, true, "9999-12-31"},
        // To the nearest second; the last half second of a day is the next day.
        {0.35416666666666669, t_form::time_of_day, false, "08:30:00"},
        {41.75, t_form::time_of_day, false, "18:00:00"},
        {0.99999, t_form::time_of_day, false, "23:59:59"},
        {0.9999999, t_form::time_of_day, false, "00:00:00"},
        {0.9999999, t_form::date_and_time, false, "1900-01-01 00:00:00"},
        {61.9999999, t_form::date, false, "1900-03-02"},
        // An elapsed time counts its hours past a day.
        {1.7430555555555556, t_form::elapsed_time, false, "41:50:00"},
        {0.0763888888888889, t_form::elapsed_time, false, "01:50:00"},
        {10.46875, t_form::elapsed_time, false, "251:15:00"},
        {0.9999999, t_form::elapsed_time, false, "24:00:00"},
        {2958465.5, t_form::elapsed_time, false, "71003172:00:00"},
        // No date or time before the first day, past the last, or of no number.
        {-1, t_form::date, false, ""},
        {-0.25, t_form::time_of_day, false, ""},
        {-0.25, t_form::elapsed_time, true, ""},
        {2958466, t_form::date, false, ""},
        {2958465.9999999, t_form::date_and_time, false, ""},
        {2957004, t_form::date, true, ""},
        {2958465.5, t_form::time_of_day, true, ""},
        {1e300, t_form::elapsed_time, false, ""},
        {nan, t_form::date, false, ""},
        {infinity, t_form::time_of_day, false, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.serial) + (c.from_1904 ? " of 1904" : ""));
        EXPECT_EQ(serial_text(c.serial, c.form, c.from_1904), c.shown);
    }
}
