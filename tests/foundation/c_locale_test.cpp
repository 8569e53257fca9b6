#include "foundation/c_locale.h"

#include <gtest/gtest.h>

#include <clocale>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <thread>

#include "tests/foundation/decimal_comma_locale.h"

namespace {

std::string plain_print(double x) {
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%.1f", x);
    return buffer;
}

// Sets an environment variable for the life of the object.
class t_env_scope {
public:
    t_env_scope(const char* name, const char* value) : name_(name) {
        if (const char* old = std::getenv(name)) old_ = old, had_ = true;
        setenv(name, value, 1);
    }
    ~t_env_scope() {
        if (had_)
            setenv(name_, old_.c_str(), 1);
        else
            unsetenv(name_);
    }

private:
    const char* name_;
    std::string old_;
    bool had_ = false;
};

TEST(set_locale, switches_the_calling_thread_only) {
    t_decimal_comma_locale german;
    ASSERT_TRUE(german.installed()) << "de_DE.UTF-8 is missing: run scripts/deps";
    t_env_scope user("LC_ALL", "de_DE.UTF-8");
    ASSERT_EQ(plain_print(2.5), "2,5");

    EXPECT_STREQ(set_locale(LC_NUMERIC, "C"), "C");
    EXPECT_EQ(plain_print(2.5), "2.5");
    std::string other_thread;
    std::thread([&] { other_thread = plain_print(2.5); }).join();
    EXPECT_EQ(other_thread, "2.5");  // the process locale of the test is "C" and stays so

    // The empty name is the user's default, as the environment gives it.
    EXPECT_STREQ(set_locale(LC_NUMERIC, ""), "");
    EXPECT_EQ(plain_print(2.5), "2,5");
    EXPECT_STREQ(std::setlocale(LC_NUMERIC, nullptr), "C");
}

TEST(set_locale, refuses_what_it_does_not_know_and_changes_nothing) {
    t_decimal_comma_locale german;
    ASSERT_TRUE(german.installed());
    EXPECT_EQ(set_locale(LC_NUMERIC, "xx_NOWHERE.UTF-8"), nullptr);
    EXPECT_EQ(set_locale(-12345, "C"), nullptr);
    EXPECT_EQ(set_locale(LC_NUMERIC, nullptr), nullptr);
    EXPECT_EQ(plain_print(2.5), "2,5");
}

// A caller that saved the thread's locale before switching restores it afterwards; that locale
// must still be alive however often the thread switched in between.
TEST(set_locale, a_saved_locale_survives_later_switches) {
    t_decimal_comma_locale german;
    ASSERT_TRUE(german.installed());
    t_env_scope user("LC_ALL", "de_DE.UTF-8");
    set_locale(LC_NUMERIC, "");
    locale_t saved = uselocale(static_cast<locale_t>(nullptr));
    for (int i = 0; i < 3; ++i) {
        set_locale(LC_NUMERIC, "C");
        set_locale(LC_NUMERIC, "");
    }
    set_locale(LC_NUMERIC, "C");
    uselocale(saved);
    EXPECT_EQ(plain_print(2.5), "2,5");
    set_locale(LC_NUMERIC, "C");
}

TEST(set_locale, own_number_texts_stay_c_either_way) {
    t_decimal_comma_locale german;
    ASSERT_TRUE(german.installed());
    t_env_scope user("LC_ALL", "de_DE.UTF-8");
    set_locale(LC_NUMERIC, "");
    char buffer[32];
    snprintf_c(buffer, sizeof buffer, "%.1f", 2.5);
    EXPECT_STREQ(buffer, "2.5");
    EXPECT_EQ(strtod_c("2.5", nullptr), 2.5);
    set_locale(LC_NUMERIC, "C");
}

}  // namespace
