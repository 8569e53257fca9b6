#include "tests/support/png_output.h"

#include <QApplication>
#include <QDir>
#include <QPalette>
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

// Window tests leave pictures in the build tree for a person to look at.
TEST(test_harness, pictures_are_saved_into_the_suites_folder) {
    QWidget w;
    w.resize(60, 40);
    w.setAutoFillBackground(true);
    QPalette p = w.palette();
    p.setColor(QPalette::Window, QColor(200, 30, 40));
    w.setPalette(p);

    const QString path = save_png(w, "test_harness_widget");
    EXPECT_TRUE(path.endsWith("/png/platform/test_harness_widget.png")) << path.toStdString();
    const QImage back(path);
    ASSERT_FALSE(back.isNull());
    EXPECT_EQ(back.size(), QSize(60, 40) * w.devicePixelRatioF());
    EXPECT_EQ(back.pixelColor(10, 10), QColor(200, 30, 40));

    QImage image(8, 4, QImage::Format_RGB32);
    image.fill(Qt::blue);
    EXPECT_EQ(QImage(save_png(image, "test_harness_image")).pixelColor(0, 0), QColor(Qt::blue));
}
