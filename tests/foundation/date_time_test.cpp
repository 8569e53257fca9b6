/*
 * Tests t_my_date_time, the time-stamp text from make_time_stamp_text, and copying of t_my_path.
 * Times are built as std::tm with tm_of, which sets tm_isdst to -1, and stamps come back as
 * char16_t texts the caller owns. Tests that read the clock take it before and after the call, and
 * either accept one of the two readings or retry when the second ticked between them.
 */
#include "foundation/date_time.h"

#include <gtest/gtest.h>

#include <memory>
#include <pugixml.hpp>
#include <string>

#include "foundation/my_path.h"

namespace {

std::tm local_now() {
    std::time_t now = std::time(nullptr);
    std::tm out{};
    // localtime_r fills the caller's tm instead of a shared static one.
    localtime_r(&now, &out);
    return out;
}

// year from 1900, month from 0, as the C library counts them
std::tm tm_of(int year, int mon, int mday, int hour, int min, int sec) {
    std::tm t{};
    t.tm_year = year;
    t.tm_mon = mon;
    t.tm_mday = mday;
    t.tm_hour = hour;
    t.tm_min = min;
    t.tm_sec = sec;
    t.tm_isdst = -1;
    return t;
}

std::u16string stamp_of(const std::tm& time) {
    // unique_ptr<char16_t[]> owns the returned text and frees it with delete[].
    std::unique_ptr<char16_t[]> text(make_time_stamp_text(time));
    return text.get();
}

TEST(date_time, write_xml_stores_the_raw_fields_in_order) {
    t_my_date_time t;
    t.set(tm_of(124, 2, 7, 14, 5, 9));  // 7 March 2024, 14:05:09
    pugi::xml_document doc;
    pugi::xml_node node = doc.append_child("creation_time");
    t.write_xml(node);
    const char* names[] = {"year", "mon", "mday", "hour", "min", "sec", "isdst"};
    // The raw tm values are stored, so the year is 124 rather than 2024 and isdst keeps the -1
    // tm_of set.
    const char* values[] = {"124", "2", "7", "14", "5", "9", "-1"};
    int i = 0;
    for (pugi::xml_node child : node.children()) {
        ASSERT_LT(i, 7);
        EXPECT_STREQ(child.name(), names[i]);
        EXPECT_STREQ(child.child_value(), values[i]);
        EXPECT_TRUE(child.attributes().empty());
        ++i;
    }
    EXPECT_EQ(i, 7);
}

TEST(date_time, a_new_value_holds_the_local_time) {
    for (int attempt = 0; attempt < 3; ++attempt) {
        std::tm before = local_now();
        t_my_date_time t;
        std::tm after = local_now();
        // A new value must match a clock reading taken in the same second, so the test retries up
        // to three times.
        if (before.tm_sec != after.tm_sec) continue;  // the clock ticked in between: try again
        EXPECT_EQ(t.year, before.tm_year);
        EXPECT_EQ(t.mon, before.tm_mon);
        EXPECT_EQ(t.mday, before.tm_mday);
        EXPECT_EQ(t.hour, before.tm_hour);
        EXPECT_EQ(t.min, before.tm_min);
        EXPECT_EQ(t.sec, before.tm_sec);
        EXPECT_EQ(t.isdst, before.tm_isdst);
        t.clear();
        // The OR of all the fields is zero only when every field is zero.
        EXPECT_EQ(t.year | t.mon | t.mday | t.hour | t.min | t.sec | t.isdst, 0);
        return;
    }
    FAIL() << "the clock never held still";
}

TEST(time_stamp, has_the_file_name_form) {
    // The years 125 and 124 give 2025 and 2024, months 0 and 11 give 01 and 12, and every field is
    // zero-padded to two digits and joined with underscores.
    EXPECT_EQ(stamp_of(tm_of(125, 0, 9, 8, 3, 4)), u"2025_01_09_08_03_04");  // 9 January 2025, 08:03:04
    EXPECT_EQ(stamp_of(tm_of(124, 11, 31, 23, 59, 59)), u"2024_12_31_23_59_59");
}

TEST(time_stamp, takes_the_current_local_time) {
    std::tm before = local_now();
    std::unique_ptr<char16_t[]> now(make_time_stamp_text());
    std::tm after = local_now();
    const std::u16string text = now.get();
    // Nineteen characters: a four-digit year, five two-digit fields and five underscores.
    EXPECT_EQ(text.size(), 19u);
    EXPECT_TRUE(text == stamp_of(before) || text == stamp_of(after)) << text.size();
}

TEST(my_path, empty_and_copied_paths) {
    // A default path, a null path and an empty path all read back as the empty text.
    EXPECT_EQ(std::u16string(t_my_path().c_str()), u"");
    EXPECT_EQ(std::u16string(t_my_path(nullptr).c_str()), u"");
    EXPECT_EQ(std::u16string(t_my_path(u"").c_str()), u"");

    t_my_path copy;
    {
        t_my_path folder(u"/home/u/Documents/Velmora/Sarnel 1D/");
        copy.assign(folder);
        // Assigning a path to itself must keep its text.
        folder.assign(folder);
        EXPECT_EQ(std::u16string(folder.c_str()), u"/home/u/Documents/Velmora/Sarnel 1D/");
    }
    // The copy keeps its text after the source has gone out of scope.
    EXPECT_EQ(std::u16string(copy.c_str()), u"/home/u/Documents/Velmora/Sarnel 1D/");
    t_my_path second(copy);
    copy.clear();
    EXPECT_EQ(std::u16string(copy.c_str()), u"");
    copy = second;
    EXPECT_EQ(std::u16string(copy.c_str()), std::u16string(second.c_str()));
}

}  // namespace
