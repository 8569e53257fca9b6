#include <QApplication>
#include <QDir>
#include <QWidget>

#include <gtest/gtest.h>

// The GUI suites rely on this: widgets can be built without a display, and nothing a test
// writes into the home or config folders reaches the real ones.
TEST(test_harness, runs_offscreen_in_a_home_of_the_build_tree) {
    ASSERT_NE(qApp, nullptr);
    EXPECT_EQ(QGuiApplication::platformName(), "offscreen");
    EXPECT_TRUE(QDir::homePath().endsWith("/test-home")) << QDir::homePath().toStdString();
    EXPECT_TRUE(qEnvironmentVariable("XDG_CONFIG_HOME").startsWith(QDir::homePath()));

    QWidget w;
    w.resize(200, 100);
    w.show();
    EXPECT_TRUE(w.isVisible());
}
