#include "platform/clamped_spin_box.h"

#include <QApplication>
#include <QLineEdit>
#include <QTest>
#include <QVBoxLayout>
#include <QWidget>

#include <gtest/gtest.h>

namespace {

// What a box of 0..6 holding 3 takes from the keys typed, once the focus leaves it.
TEST(clamped_spin_box, typed_numbers_are_brought_into_the_range_when_the_focus_leaves) {
    struct t_case {
        const char* typed;
        const char* while_typing;  // what the box shows before the focus leaves
        int value;
    } cases[] = {
        {"5", "5", 5},
        {"0", "0", 0},
        {"9", "9", 6},
        {"77", "77", 6},
        {"99999999999999999999", "99999999999999999999", 6},
        {"-3", "-3", 0},
        {"", "", 3},     // emptied: the last value
        {"-", "-", 3},   // a sign alone: the last value
        {"a1", "1", 1},  // letters are refused as they are typed
        {"2.5", "25", 6},
    };
    QWidget window;
    auto* box = new t_clamped_spin_box(0, 6, &window);
    auto* other = new QLineEdit(&window);
    auto* layout = new QVBoxLayout(&window);
    layout->addWidget(box);
    layout->addWidget(other);
    window.show();
    QApplication::setActiveWindow(&window);
    for (const t_case& c : cases) {
        SCOPED_TRACE(c.typed);
        box->setValue(3);
        box->setFocus();
        QTest::keyClick(box, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(box, Qt::Key_Delete);
        QTest::keyClicks(box, c.typed);
        EXPECT_EQ(box->text(), c.while_typing);
        QTest::keyClick(box, Qt::Key_Tab);
        EXPECT_EQ(box->value(), c.value);
        EXPECT_EQ(box->text(), QString::number(c.value));
        EXPECT_TRUE(other->hasFocus());
    }
    // The program's own values are clamped as in any spin box.
    box->setValue(12);
    EXPECT_EQ(box->value(), 6);
}

}  // namespace
