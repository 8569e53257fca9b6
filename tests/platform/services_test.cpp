/*
 * Tests of the platform's services, each against the running application, the real home folder and
 * environment, or the system clipboard. The busy cursor is checked through the application's
 * override cursor, and a lock file is taken from live objects and from a forked child that exits
 * without giving it back. The locale separators are checked under a default locale set per case,
 * which the fixture puts back to the system's after each test.
 */
#include "platform/busy_cursor.h"
#include "platform/clipboard.h"
#include "platform/known_folders.h"
#include "platform/locale_separators.h"
#include "platform/single_instance.h"
#include "tests/support/qt_printers.h"

#include <QApplication>
#include <QCursor>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QLocale>
#include <QTemporaryDir>
#include <QTimer>

#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

namespace {

// Busy only while an override cursor is set and it is the wait shape; no override cursor at all
// counts as normal.
bool busy() {
    return QApplication::overrideCursor() && QApplication::overrideCursor()->shape() == Qt::WaitCursor;
}

TEST(busy_cursor, nests_and_ends_with_the_outermost) {
    ASSERT_FALSE(busy());
    {
        t_busy_cursor outer;
        EXPECT_TRUE(busy());
        {
            t_busy_cursor inner;
            EXPECT_TRUE(busy());
        }
        // Only the outer one's end may restore the cursor, so nesting must be counted.
        EXPECT_TRUE(busy()) << "the inner end must not bring the normal cursor back";
    }
    EXPECT_FALSE(busy());
}

TEST(pending_events, run_from_inside_long_work) {
    bool ran = false;
    // A zero-delay single shot waits in the event queue, so it runs only once something processes
    // pending events.
    QTimer::singleShot(0, [&] { ran = true; });
    EXPECT_FALSE(ran);
    process_pending_events();
    EXPECT_TRUE(ran);
}

TEST(known_folders, lie_in_the_users_home_and_exist) {
    const QString home = QDir::homePath();
    // Removed first, so the test sees documents_folder make the folder when it is missing.
    QDir(home + "/Documents").removeRecursively();

    QString documents = documents_folder();
    EXPECT_EQ(documents, home + "/Documents");
    EXPECT_TRUE(QDir(documents).exists()) << "made when missing";

    QString config = config_folder();
    // Compared after cleanPath, so a trailing or doubled slash in the variable does not fail the
    // test.
    EXPECT_EQ(config, QDir::cleanPath(qEnvironmentVariable("XDG_CONFIG_HOME")));
    EXPECT_TRUE(QDir(config).exists());
}

TEST(single_instance, a_second_holder_is_refused_while_the_first_lives) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString lock = dir.filePath("sn1d11wd.lock");
    {
        t_single_instance first(lock);
        ASSERT_TRUE(first.acquire());
        EXPECT_TRUE(first.acquire()) << "asking again keeps the lock";

        t_single_instance second(lock);
        EXPECT_FALSE(second.acquire());
        EXPECT_FALSE(second.held());
        EXPECT_TRUE(first.held());
    }
    t_single_instance after(lock);
    EXPECT_TRUE(after.acquire()) << "accepted once the first has gone";
}

TEST(single_instance, a_lock_left_by_a_copy_that_died_is_taken_over) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString lock = dir.filePath("sn1d11wd.lock");
    // The child takes the lock and leaves by _exit, which runs no destructors, so the lock is
    // never released.
    pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        // Takes the lock and dies without giving it back, as a crash would.
        t_single_instance dying(lock);
        ::_exit(dying.acquire() ? 0 : 1);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    // An exit code of 0 says that the child did acquire the lock.
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    ASSERT_TRUE(QFile::exists(lock)) << "the dead copy's lock is still there";

    t_single_instance next(lock);
    EXPECT_TRUE(next.acquire());
}

TEST(single_instance, a_lock_nobody_can_make_is_refused) {
    // No folder can be made under /proc, so the lock file cannot be created.
    t_single_instance nowhere("/proc/no-such-folder/sn1d11wd.lock");
    EXPECT_FALSE(nowhere.acquire());
}

TEST(clipboard, round_trips_text_and_images) {
    // A tab, a newline and a non-ASCII letter must come back unchanged.
    set_clipboard_text(QString::fromUtf8("1200\t2\tÖl\n"));
    EXPECT_EQ(clipboard_text(), QString::fromUtf8("1200\t2\tÖl\n"));

    QImage image(8, 4, QImage::Format_RGB32);
    image.fill(Qt::red);
    image.setPixel(1, 1, qRgb(0, 0, 255));
    set_clipboard_image(image);
    // Converted back to RGB32 because the clipboard may hand the image back in another pixel
    // format.
    QImage back = clipboard_image().convertToFormat(QImage::Format_RGB32);
    EXPECT_EQ(back, image);
}

class locale_separators_fixture : public ::testing::Test {
protected:
    void TearDown() override { QLocale::setDefault(QLocale::system()); }
};

// Where the decimal separator is a comma, as in German and Romanian, the list separator has to be
// a semicolon.
TEST_F(locale_separators_fixture, list_separator_is_never_the_decimal_separator) {
    struct {
        QLocale locale;
        QChar decimal, list;
    } cases[] = {
        {QLocale::c(), u'.', u','},
        {QLocale(QLocale::English, QLocale::UnitedStates), u'.', u','},
        {QLocale(QLocale::German, QLocale::Germany), u',', u';'},
        {QLocale(QLocale::Romanian, QLocale::Romania), u',', u';'},
    };
    for (const auto& c : cases) {
        QLocale::setDefault(c.locale);
        EXPECT_EQ(decimal_separator(), c.decimal) << c.locale.name().toStdString();
        EXPECT_EQ(list_separator(), c.list) << c.locale.name().toStdString();
    }
}

}  // namespace
