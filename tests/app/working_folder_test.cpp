// The working folder: where it is remembered, how it is chosen and what lies below it.

#include "app/working_folder.h"

#include "tests/app/user_folders.h"
#include "tests/support/qt_printers.h"

#include <gtest/gtest.h>

namespace {

// In the order listing() returns: sorted by name, with each sub-folder right after its parent.
const QStringList seven_folders = {"backup", "backup/materials", "backup/stock", "materials_images",
                                   "parts", "projects", "results"};

class working_folder : public user_folders_test {
protected:
    // Where start-up puts it; the configuration folder is made on the way.
    QString wd_file() const { return app_data_folder() + "sn1d11wd.txt"; }
    QString default_folder() const { return home + "/Documents/Velmora/Sarnel 1D/"; }
    // What start-up does: the folder, the paths below it, the folders made.
    t_project_files_sn1d start() {
        // The order matters: derive_paths builds on the resolved working folder, and
        // create_folders makes the folders it derived.
        t_project_files_sn1d files;
        resolve_working_folder(files, wd_file());
        derive_paths(files);
        create_folders(files);
        return files;
    }
};

}  // namespace

TEST_F(working_folder, without_a_stored_folder_the_default_is_used_and_made_with_its_seven_folders) {
    const t_project_files_sn1d files = start();
    EXPECT_EQ(files.working_folder, default_folder());
    EXPECT_EQ(listing(files.working_folder), seven_folders);
    EXPECT_EQ(files.stock_file, default_folder() + "stock1d.xml");
    EXPECT_EQ(files.materials_file, default_folder() + "materials.xml");
    EXPECT_EQ(files.backup_stock_folder, default_folder() + "backup/stock/");
    EXPECT_EQ(files.results_folder, default_folder() + "results/");
    EXPECT_TRUE(files.parts_file.isEmpty());
    EXPECT_EQ(app_data_folder(), home + "/.config/");
}

TEST_F(working_folder, the_stored_folder_is_read_whole_trimmed_and_ends_with_a_slash) {
    // 150 letters, 300 bytes of UTF-8, in three folders (one name holds at most 255 bytes).
    const QString letters(50, QChar(0x0416));
    const QString cyrillic = letters + "/" + letters + "/" + letters;
    const struct {
        const char* what;
        QByteArray stored;
        QString expected;  // relative to the test's root; empty for the default folder
    } cases[] = {
        {"as written", "<root>/shop/", "shop/"},
        {"without the final slash", "<root>/data/shop", "data/shop/"},
        {"blanks and CR LF around it", "  <root>/shop/ \r\n", "shop/"},
        {"a tab, a byte-order mark and a second line", "\xEF\xBB\xBF\t<root>/shop\nsecond line\n", "shop/"},
        {"a long UTF-8 path", "<root>/" + cyrillic.toUtf8() + "/", cyrillic + "/"},
        {"a folder still to be made", "<root>/new/deeper", "new/deeper/"},
        {"blanks only", " \r\n", ""},
        {"an empty file", "", ""},
        {"a folder that cannot be made", "<root>/plain_file/data", ""},
    };
    // A regular file here makes "plain_file/data" impossible, so the last case must fall back to
    // the default folder.
    write(path("plain_file"), "x");
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        QByteArray stored = c.stored;
        // The placeholder is replaced by the real root in the file-system encoding, so the stored
        // file holds an absolute path.
        stored.replace("<root>", QFile::encodeName(root.path()));
        write(wd_file(), stored);
        const t_project_files_sn1d files = start();
        const QString expected = c.expected.isEmpty() ? default_folder() : root.filePath(c.expected);
        EXPECT_EQ(files.working_folder, expected);
        // Every case, the fallback ones included, ends with all seven sub-folders made.
        EXPECT_EQ(listing(expected), seven_folders);
    }
}

TEST_F(working_folder, a_missing_file_reads_as_no_folder) {
    t_project_files_sn1d files;
    // Preset so the test shows that a failed read clears the folder rather than leaving the old
    // one in place.
    files.working_folder = "/old/";
    EXPECT_FALSE(read_working_folder_file(files, wd_file()));
    EXPECT_TRUE(files.working_folder.isEmpty());
}

TEST_F(working_folder, the_file_holds_the_folder_alone_and_reads_back_the_same) {
    t_project_files_sn1d files;
    files.working_folder = root.filePath(QString(150, QChar(0x0416)) + "/Sarnel 1D/");
    ASSERT_TRUE(write_working_folder_file(files, wd_file()));
    // The file holds the path as UTF-8 with nothing around it, not even a line end.
    EXPECT_EQ(read(wd_file()), files.working_folder.toUtf8());
    t_project_files_sn1d back;
    ASSERT_TRUE(read_working_folder_file(back, wd_file()));
    EXPECT_EQ(back.working_folder, files.working_folder);

    // The fault stays active until TearDown resets it.
    set_write_fault_for_tests(t_write_fault::on_write);
    files.working_folder = "/elsewhere/";
    EXPECT_FALSE(write_working_folder_file(files, wd_file()));
    // A failed write leaves the previous contents whole, not truncated.
    EXPECT_EQ(back.working_folder.toUtf8(), read(wd_file()));  // the old file stays whole
}

TEST_F(working_folder, the_writability_test_leaves_every_file_of_the_folder_alone) {
    const QString folder = path("shop/");
    // Files a test of a fixed name would truncate and delete.
    write(folder + "test41.txt", "the user's");
    write(folder + "test.txt", "the user's too");
    const QStringList before = listing(folder);
    // Three calls in a row show that no probe file is left behind and none is reused between
    // calls.
    for (int i = 0; i < 3; ++i)
        EXPECT_TRUE(is_folder_writable(folder));
    EXPECT_TRUE(is_folder_writable(path("shop")));  // without the final slash
    EXPECT_EQ(listing(folder), before);
    EXPECT_EQ(read(folder + "test41.txt"), "the user's");

    EXPECT_FALSE(is_folder_writable(impossible_folder()));
    EXPECT_FALSE(is_folder_writable(path("missing/")));
    // A blank path is refused rather than taken as the current folder.
    EXPECT_FALSE(is_folder_writable(" \t"));
}

TEST_F(working_folder, the_data_folder_is_the_temporary_one_when_the_configuration_folder_cannot_be_made) {
    // A configuration folder below a regular file can't be made, so the temporary folder of the
    // test's user is used instead.
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(impossible_folder()));
    EXPECT_EQ(app_data_folder(), path("tmp/"));
    qputenv("TMPDIR", QFile::encodeName(impossible_folder() + "tmp"));
    // When neither folder can be made, the result is empty rather than a guess.
    EXPECT_TRUE(app_data_folder().isEmpty());
}

TEST_F(working_folder, create_folders_fails_only_for_the_working_folder_itself) {
    t_project_files_sn1d files;
    files.working_folder = impossible_folder();
    derive_paths(files);
    EXPECT_FALSE(create_folders(files));

    // A sub-folder that cannot be made (a file of its name is in the way) is left out.
    files.working_folder = path("shop/");
    derive_paths(files);
    // A file named backup blocks backup and both of its sub-folders. It still shows up in the
    // listing because it is a file.
    write(path("shop/backup"), "in the way");
    // Only a working folder that can't be made counts as failure; sub-folders that can't be made
    // are skipped.
    EXPECT_TRUE(create_folders(files));
    EXPECT_EQ(listing(path("shop")), (QStringList{"backup", "materials_images", "parts", "projects", "results"}));
}
