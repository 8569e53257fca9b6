/*
 * Checks that t_picture loads and saves JPEG, PNG and BMP files, along with the format name
 * helpers, scaled reading from a file, and how t_picture_box fits a picture into its widget. The
 * picture_files fixture writes the test bytes into a temporary folder. After each test, it
 * switches off the write fault that the save test injects through set_write_fault_for_tests.
 * Pixels are compared by color with a tolerance, since JPEG coding shifts colors.
 */
#include "platform/picture.h"
#include "platform/picture_box.h"

#include "foundation/atomic_file.h"
#include "tests/support/picture_files.h"
#include "tests/support/qt_printers.h"

#include <QColor>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// The default 64×48 is the size the loading test expects back from the image.
QByteArray encoded(const QColor& color, const char* format, QSize size = QSize(64, 48)) {
    return encoded_picture(color, format, size);
}

// Each channel must be within 39 of the wanted color: loose enough for lossy JPEG pixels, yet
// still able to tell red, green and blue apart.
bool near(QRgb pixel, const QColor& color) {
    return std::abs(qRed(pixel) - color.red()) < 40 && std::abs(qGreen(pixel) - color.green()) < 40 &&
           std::abs(qBlue(pixel) - color.blue()) < 40;
}

class picture_files : public ::testing::Test {
protected:
    QString write(const QString& name, const QByteArray& bytes) {
        const QString path = dir.filePath(name);
        write_bytes(path, bytes);
        return path;
    }
    static QByteArray read(const QString& path) { return read_bytes(path); }
    // Resets the injected fault even when a test fails between setting and clearing it, so later
    // tests write normally.
    void TearDown() override { set_write_fault_for_tests(t_write_fault::none); }

    QTemporaryDir dir;
    // One encoding per format, each in its own color, so a loaded picture's color shows which
    // bytes it holds.
    const QByteArray jpeg = encoded(Qt::red, "JPG");
    const QByteArray png = encoded(Qt::blue, "PNG");
    const QByteArray bmp = encoded(Qt::green, "BMP");
};

TEST_F(picture_files, a_picture_file_needs_a_picture_name_and_picture_bytes) {
    const struct {
        const char* name;
        QByteArray bytes;
        t_picture_format format;  // none: refused
        QColor color;
    } cases[] = {
        {"red.jpg", jpeg, t_picture_format::jpeg, Qt::red},
        {"red.JPEG", jpeg, t_picture_format::jpeg, Qt::red},
        {"blue.png", png, t_picture_format::png, Qt::blue},
        {"blue.PNG", png, t_picture_format::png, Qt::blue},
        {"green.Bmp", bmp, t_picture_format::bmp, Qt::green},
        // The bytes tell the format, whatever the name says.
        {"blue_named.jpg", png, t_picture_format::png, Qt::blue},
        {"red_named.bmp", jpeg, t_picture_format::jpeg, Qt::red},
        // Refused.
        {"red.gif", jpeg, t_picture_format::none, {}},
        {"red", jpeg, t_picture_format::none, {}},
        {"garbage.png", "not a picture at all, just some text", t_picture_format::none, {}},
        {"empty.jpg", QByteArray(), t_picture_format::none, {}},
        {"cut.png", png.left(40), t_picture_format::none, {}},
        {"icon.png", encoded(Qt::red, "ICO", QSize(32, 32)), t_picture_format::none, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const QString path = write(c.name, c.bytes);
        // Loaded over a picture of its own, which a refusal leaves in place.
        t_picture picture;
        // Loading a good PNG first makes a refusal visible: the picture must keep that PNG's
        // format and bytes rather than be emptied.
        ASSERT_TRUE(picture.load_from_file(write("before.png", png)));
        const t_file_result loaded = picture.load_from_file(path);
        if (c.format == t_picture_format::none) {
            EXPECT_FALSE(loaded);
            // The refusal's reason must name the file's path.
            EXPECT_NE(loaded.reason.find(path.toStdString()), std::string::npos) << loaded.reason;
            EXPECT_EQ(picture.format(), t_picture_format::png);
            EXPECT_EQ(picture.bytes(), png);
            continue;
        }
        ASSERT_TRUE(loaded) << loaded.reason;
        EXPECT_EQ(picture.format(), c.format);
        // The bytes are kept as read, not decoded and encoded again.
        EXPECT_EQ(picture.bytes(), c.bytes);
        EXPECT_EQ(picture.image().size(), QSize(64, 48));
        EXPECT_TRUE(near(picture.image().pixel(10, 10), c.color));
    }
    t_picture missing;
    // A missing file fails and leaves a fresh picture empty.
    EXPECT_FALSE(missing.load_from_file(dir.filePath("missing.png")));
    EXPECT_TRUE(missing.empty());
}

TEST_F(picture_files, written_in_its_own_format_the_bytes_go_back_as_they_were) {
    t_picture picture;
    ASSERT_TRUE(picture.load_from_file(write("red.JPEG", jpeg)));
    const QString copy = dir.filePath("copy.png");  // the name does not re-encode anything
    ASSERT_TRUE(picture.save_to_file(copy).ok);
    EXPECT_EQ(read(copy), jpeg);

    // A write that fails leaves the older file whole.
    const QString older = write("older.jpg", png);
    // With the fault set, the next save fails while writing. The older file must still hold its
    // PNG bytes afterwards, not a partly written file.
    set_write_fault_for_tests(t_write_fault::on_write);
    const t_write_result failed = picture.save_to_file(older);
    set_write_fault_for_tests(t_write_fault::none);
    EXPECT_FALSE(failed.ok);
    EXPECT_EQ(read(older), png);

    picture.clear();
    EXPECT_TRUE(picture.empty());
    EXPECT_EQ(picture.format(), t_picture_format::none);
    // An empty picture refuses to save and creates no file.
    EXPECT_FALSE(picture.save_to_file(dir.filePath("none.png")).ok);
    EXPECT_FALSE(QFile::exists(dir.filePath("none.png")));
}

TEST(picture_formats, each_format_has_its_extension_and_save_filter) {
    const struct {
        t_picture_format format;
        const char* extension;
        const char* filter;
    } cases[] = {
        {t_picture_format::jpeg, "jpg", "JPEG (*.jpg, *.jpeg)|*.jpg; *.jpeg"},
        {t_picture_format::png, "png", "PNG (*.png)|*.png"},
        {t_picture_format::bmp, "bmp", "BMP (*.bmp)|*.bmp"},
        {t_picture_format::none, "", ""},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(picture_default_extension(c.format), c.extension);
        EXPECT_EQ(picture_file_filter(c.format), c.filter);
    }
    // jpeg is accepted as an extension, but jpg is the default for saving.
    EXPECT_EQ(picture_extensions(), (QStringList{"jpg", "jpeg", "png", "bmp"}));
    EXPECT_TRUE(has_picture_extension("/a/b.JpEg"));
    // Only the file name's last extension counts: a folder named like a picture, or a second
    // extension, does not make a picture name.
    EXPECT_FALSE(has_picture_extension("/a.png/b"));
    EXPECT_FALSE(has_picture_extension("/a/b.png.txt"));
}

TEST_F(picture_files, a_scaled_read_gives_the_size_asked_or_nothing) {
    const QString wide_jpeg = write("wide.jpg", encoded(Qt::red, "JPG", QSize(1600, 800)));
    const QString wide_png = write("wide.png", encoded(Qt::blue, "PNG", QSize(1600, 800)));
    const QString wide_bmp = write("wide.bmp", encoded(Qt::green, "BMP", QSize(1600, 800)));
    // All three files are 1600×800. IgnoreAspectRatio gives exactly the asked size.
    // KeepAspectRatio fits the picture inside it: 200×200 gives 200×100 (the width limits at 2:1),
    // and 100×10 gives 20×10 (the height limits).
    const struct {
        QString path;
        QSize size;
        Qt::AspectRatioMode mode;
        QSize expected;
        QColor color;
    } cases[] = {
        {wide_jpeg, QSize(40, 40), Qt::IgnoreAspectRatio, QSize(40, 40), Qt::red},
        {wide_png, QSize(40, 40), Qt::IgnoreAspectRatio, QSize(40, 40), Qt::blue},
        {wide_bmp, QSize(40, 40), Qt::IgnoreAspectRatio, QSize(40, 40), Qt::green},
        {wide_jpeg, QSize(200, 200), Qt::KeepAspectRatio, QSize(200, 100), Qt::red},
        {wide_png, QSize(100, 10), Qt::KeepAspectRatio, QSize(20, 10), Qt::blue},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.path.toStdString());
        const QImage image = read_picture_scaled(c.path, c.size, c.mode);
        ASSERT_EQ(image.size(), c.expected);
        // The center pixel must keep the file's color after scaling.
        EXPECT_TRUE(near(image.pixel(c.expected.width() / 2, c.expected.height() / 2), c.color));
    }
    // A null image comes back for bytes that are no picture, a picture under a non-picture
    // extension, a missing file, and a zero target size.
    EXPECT_TRUE(read_picture_scaled(write("junk.png", "junk"), QSize(40, 40)).isNull());
    EXPECT_TRUE(read_picture_scaled(write("red.txt", jpeg), QSize(40, 40)).isNull());
    EXPECT_TRUE(read_picture_scaled(dir.filePath("missing.jpg"), QSize(40, 40)).isNull());
    EXPECT_TRUE(read_picture_scaled(wide_jpeg, QSize(0, 0)).isNull());
}

TEST(picture_box, the_picture_fits_the_box_with_its_proportions_from_the_top_left) {
    t_picture_box box;
    box.resize(300, 300);
    EXPECT_FALSE(box.has_picture());
    // With no picture set, the box has an empty picture rect.
    EXPECT_TRUE(box.picture_rect().isEmpty());
    // In a 300×300 box: 200×100 is scaled by 1.5 to 300×150, 900×1800 by 1/6 to 150×300, and 50×50
    // by 6 to fill the box. Each rect starts at 0, 0.
    const struct {
        QSize picture;
        QRect expected;
    } cases[] = {
        {QSize(200, 100), QRect(0, 0, 300, 150)},   // enlarged, wide
        {QSize(900, 1800), QRect(0, 0, 150, 300)},  // shrunk, tall
        {QSize(50, 50), QRect(0, 0, 300, 300)},
    };
    for (const auto& c : cases) {
        QImage image(c.picture, QImage::Format_RGB32);
        image.fill(Qt::red);
        box.set_picture(image);
        EXPECT_EQ(box.picture_rect(), c.expected);
        const QImage shown = box.grab().toImage();
        // A pixel just inside the rect's bottom-right corner must be red, so the picture is drawn
        // over the whole rect.
        EXPECT_TRUE(near(shown.pixel(c.expected.right() - 2, c.expected.bottom() - 2), Qt::red));
        // Only where room is left below or to the right: a pixel 5 past the rect's edge must not
        // be red, so the picture is neither stretched to the box nor centred.
        if (c.expected.bottom() < 290) {
            EXPECT_FALSE(near(shown.pixel(5, c.expected.bottom() + 5), Qt::red));
        }
        if (c.expected.right() < 290) {
            EXPECT_FALSE(near(shown.pixel(c.expected.right() + 5, 5), Qt::red));
        }
    }
    box.clear();
    EXPECT_FALSE(box.has_picture());
}

}  // namespace
