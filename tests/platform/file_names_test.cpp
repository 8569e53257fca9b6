// File-name checks, the time stamp and the silent setters.

#include "platform/file_names.h"
#include "platform/silent_setters.h"

#include "tests/support/qt_printers.h"

#include <QAction>
#include <QActionGroup>
#include <QCheckBox>
#include <QRadioButton>
#include <QRegularExpression>
#include <QTest>

#include <gtest/gtest.h>

// Device names are refused only as the whole name, in any case, and only with COM or LPT digits 1
// to 9; a suffix, an extension, 0 or 10 makes them valid. A forbidden character is found even past
// the first 260 characters.
TEST(file_names, valid_names_refuse_forbidden_characters_anywhere_and_device_names) {
    const QString long_prefix(300, u'a');
    const struct {
        QString name;
        bool valid;
    } cases[] = {
        {"parts.xml", true},       {"", false},          {"con", false},        {"CON", false},
        {"Prn", false},            {"aux", false},       {"nul", false},        {"LPT1", false},
        {"com9", false},           {"con1", true},       {"COM10", true},       {"COM0", true},
        {"con.xml", true},         {"a/b", false},       {"a\\b", false},       {"a:b", false},
        {"a*", false},             {"a?", false},        {"\"a\"", false},      {"<a>", false},
        {"a|b", false},            {"Stahl \u00D6l", true},
        {long_prefix + "/x", false},  // past the first 260 characters too
    };
    for (const auto& c : cases)
        EXPECT_EQ(is_valid_file_name(c.name), c.valid) << c.name.left(20).toStdString();
}

// Each of the nine forbidden characters becomes an underscore; the result says whether anything
// changed, so a second pass returns false.
TEST(file_names, sanitize_replaces_each_forbidden_character) {
    QString name = "a\\b/c:d*e?f\"g<h>i|j";
    EXPECT_TRUE(sanitize_file_name(name));
    EXPECT_EQ(name, "a_b_c_d_e_f_g_h_i_j");
    EXPECT_FALSE(sanitize_file_name(name));
    EXPECT_TRUE(is_valid_file_name(name));
}

// A four-digit year, then five two-digit fields, all joined by underscores.
TEST(file_names, timestamp_is_year_month_day_hour_minute_second) {
    const QString stamp = timestamp_text();
    EXPECT_TRUE(QRegularExpression(R"(^\d{4}(_\d{2}){5}$)").match(stamp).hasMatch()) << stamp.toStdString();
}

// The box is sized so the click at 10,15 lands on it. A silent set fires neither toggled nor
// clicked, and the real click that follows fires each once, so no signal is left blocked.
TEST(silent_setters, a_silent_set_runs_no_handler_and_the_next_click_does) {
    QCheckBox box;
    int toggled = 0, clicked = 0;
    QObject::connect(&box, &QCheckBox::toggled, [&] { ++toggled; });
    QObject::connect(&box, &QCheckBox::clicked, [&] { ++clicked; });
    box.resize(100, 30);
    set_control_value_silently(box, true);
    EXPECT_TRUE(box.isChecked());
    EXPECT_EQ(toggled + clicked, 0);
    QTest::mouseClick(&box, Qt::LeftButton, {}, QPoint(10, 15));
    EXPECT_FALSE(box.isChecked());
    EXPECT_EQ(toggled, 1);
    EXPECT_EQ(clicked, 1);

    QAction item("Show");
    item.setCheckable(true);
    int triggered = 0, item_toggled = 0;
    QObject::connect(&item, &QAction::triggered, [&] { ++triggered; });
    QObject::connect(&item, &QAction::toggled, [&] { ++item_toggled; });
    // The action gets the same check: no triggered or toggled on the silent set, and one of each
    // on the next trigger.
    set_menu_checked_silently(item, true);
    EXPECT_TRUE(item.isChecked());
    EXPECT_EQ(triggered + item_toggled, 0);
    item.trigger();
    EXPECT_FALSE(item.isChecked());
    EXPECT_EQ(triggered, 1);
    EXPECT_EQ(item_toggled, 1);
}

// A silent check still goes through the action group's exclusivity: it unchecks a, and the group
// then counts b as checked, so triggering c unchecks b. Only that trigger reaches the handlers.
TEST(silent_setters, radio_items_and_buttons_still_uncheck_the_others_of_their_group) {
    QActionGroup group(nullptr);
    QAction a("a", &group), b("b", &group), c("c", &group);
    int triggered = 0;
    for (QAction* item : {&a, &b, &c}) {
        item->setCheckable(true);
        QObject::connect(item, &QAction::triggered, [&] { ++triggered; });
    }
    a.setChecked(true);
    set_menu_checked_silently(b, true);
    EXPECT_FALSE(a.isChecked());
    EXPECT_TRUE(b.isChecked());
    c.trigger();  // the group now knows b as its checked item
    EXPECT_FALSE(b.isChecked());
    EXPECT_TRUE(c.isChecked());
    EXPECT_EQ(triggered, 1);

    QWidget parent;
    QRadioButton r1("1", &parent), r2("2", &parent);
    int r_toggled = 0;
    QObject::connect(&r2, &QRadioButton::toggled, [&] { ++r_toggled; });
    r1.setChecked(true);
    // Radio buttons under one parent are exclusive by default; the silent set unchecks r1, but
    // r2's toggled handler never runs.
    set_control_value_silently(r2, true);
    EXPECT_FALSE(r1.isChecked());
    EXPECT_EQ(r_toggled, 0);
}
