// The parts and stock list files, the stock's backups and the reading of a backup's name.

#include "app/list_files.h"

#include "model/parts.h"
#include "model/stock.h"
#include "tests/app/user_folders.h"

#include <QDateTime>
#include <QRegularExpression>

namespace {

class list_files : public user_folders_test {
protected:
    static t_stock_fractional_or_true_shape_array stock_of(std::initializer_list<int> lengths) {
        t_stock_fractional_or_true_shape_array stock;
        for (int length : lengths) {
            auto& bar = stock.items.emplace_back();
            bar.length.whole = length;
            bar.material = "steel";
        }
        return stock;
    }
    static t_parts_fractional_or_true_shape_array one_part() {
        t_parts_fractional_or_true_shape_array parts;
        auto& part = parts.items.emplace_back();
        part.length.whole = 1200;
        part.material = "steel";
        return parts;
    }
    static QStringList files_in(const QString& folder) {
        return QDir(folder).entryList(QDir::Files | QDir::Hidden);
    }
};

}  // namespace

TEST_F(list_files, lists_are_written_under_an_xml_name_in_any_case_and_nothing_else) {
    const struct {
        const char* name;
        bool written;
    } cases[] = {{"a.xml", true},  {"B.XML", true},      {"c.Xml", true},
                 {"c.txt", false}, {"d.xml.csv", false}, {"xml", false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const QString parts_path = path(QStringLiteral("parts_") + c.name);
        const QString stock_path = path(QStringLiteral("stock_") + c.name);
        t_parts_fractional_or_true_shape_array parts = one_part();
        EXPECT_EQ(save_parts_list_file(parts_path, parts), c.written);
        EXPECT_EQ(save_stock_list_file(stock_of({6000}), stock_path), c.written);
        EXPECT_EQ(QFileInfo::exists(parts_path), c.written);
        EXPECT_EQ(QFileInfo::exists(stock_path), c.written);
        if (!c.written) continue;
        t_parts_fractional_or_true_shape_array parts_back;
        t_stock_fractional_or_true_shape_array stock_back;
        ASSERT_TRUE(parts_back.load_file(parts_path.toStdString()));
        ASSERT_TRUE(stock_back.load_file(stock_path.toStdString()));
        ASSERT_EQ(parts_back.count(), 1);
        EXPECT_EQ(parts_back.items[0].length.whole, 1200);
        ASSERT_EQ(stock_back.count(), 1);
        EXPECT_EQ(stock_back.items[0].length.whole, 6000);
    }
}

TEST_F(list_files, a_stock_save_first_writes_a_backup_named_by_the_moment_equal_to_the_stock_file) {
    const QString work = path("work/");  // the backup folder is made on the way
    const QString stock_file = work + "stock1d.xml";
    const QDateTime before = QDateTime::currentDateTime().addSecs(-1);
    ASSERT_TRUE(backup_and_save_stock_list(stock_of({6000, 4000}), work, stock_file));
    const QDateTime after = QDateTime::currentDateTime().addSecs(1);

    const QStringList backups = files_in(work + "backup/stock");
    ASSERT_EQ(backups.size(), 1);
    const QRegularExpression form(
        QStringLiteral("^stock1d_\\d{4}_\\d\\d_\\d\\d_\\d\\d_\\d\\d_\\d\\d\\.xml$"));
    EXPECT_TRUE(form.match(backups[0]).hasMatch()) << backups[0].toStdString();
    const QDateTime stamp =
        QDateTime::fromString(backups[0].mid(8, 19), QStringLiteral("yyyy_MM_dd_HH_mm_ss"));
    EXPECT_TRUE(stamp >= before.addMSecs(-before.time().msec()) && stamp <= after)
        << backups[0].toStdString();
    EXPECT_EQ(read(work + "backup/stock/" + backups[0]), read(stock_file));

    t_stock_fractional_or_true_shape_array back;
    ASSERT_TRUE(back.load_file(stock_file.toStdString()));
    EXPECT_EQ(back.count(), 2);

    // A working folder given without its final "/" is the same folder.
    ASSERT_TRUE(backup_and_save_stock_list(stock_of({5000}), path("work"), stock_file));
    EXPECT_GE(files_in(work + "backup/stock").size(), 1);
    EXPECT_TRUE(files_in(path("workbackup")).isEmpty());
}

TEST_F(list_files, a_failed_backup_leaves_the_stock_file_as_it_was) {
    const QString work = path("work/");
    const QString stock_file = work + "stock1d.xml";
    ASSERT_TRUE(QDir().mkpath(work));
    ASSERT_TRUE(save_stock_list_file(stock_of({6000}), stock_file));
    const QByteArray old = read(stock_file);

    set_write_fault_for_tests(t_write_fault::on_write, {"backup"});
    EXPECT_FALSE(backup_and_save_stock_list(stock_of({1000, 2000}), work, stock_file));
    EXPECT_EQ(read(stock_file), old);
    EXPECT_TRUE(files_in(work + "backup/stock").isEmpty());

    // A backup folder that cannot be made fails the same way.
    set_write_fault_for_tests(t_write_fault::none);
    write(path("other/backup"), "a file where the folder belongs");
    EXPECT_FALSE(backup_and_save_stock_list(stock_of({1000, 2000}), path("other/"), stock_file));
    EXPECT_EQ(read(stock_file), old);

    // A failed stock write after a good backup is a failure too.
    set_write_fault_for_tests(t_write_fault::on_rename, {"stock1d.xml"});
    EXPECT_FALSE(backup_and_save_stock_list(stock_of({1000, 2000}), work, stock_file));
    EXPECT_EQ(read(stock_file), old);
    EXPECT_EQ(files_in(work + "backup/stock").size(), 1);
}

TEST(backup_file_name, names_read_as_backups_or_not) {
    const struct {
        const char* name;
        bool ok;
        const char* prefix;
        int32_t fields[6];
    } cases[] = {
        {"stock1d_2024_01_31_12_05_09.xml", true, "stock1d", {2024, 1, 31, 12, 5, 9}},
        {"stock1d_2024_01_31_12_05_09.XML", true, "stock1d", {2024, 1, 31, 12, 5, 9}},
        {"old_stock1d_2023_12_01_00_00_00.xml", true, "old_stock1d", {2023, 12, 1, 0, 0, 0}},
        {"stock1d_2024_01_31_12_05_09 .xml", true, "stock1d", {2024, 1, 31, 12, 5, 9}},
        {"_2024_01_31_12_05_09.xml", true, "", {2024, 1, 31, 12, 5, 9}},
        {"stock1d_2024_01_31_12_05_09", true, "stock1d", {2024, 1, 31, 12, 5, 9}},
        {"stock1d.xml", false, "stock1d.xml", {}},
        {"stock1d_2024_01_31_12_05.xml", false, "stock1d_2024_01_31_12_05.xml", {}},
        {"", false, "", {}},
        {"stock1d_2024_01_31_12_05_xx.xml", false, nullptr, {}},
        {"stock1d_2026_01_02_03_04_05 (copy).xml", false, nullptr, {}},
        {"stock1d_99999999999_01_31_12_05_09.xml", false, nullptr, {}},
        {"stock1d_2024_01_31_12__09.xml", false, nullptr, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        t_backup_file_name parsed;
        EXPECT_EQ(parse_backup_file_name(QString::fromUtf8(c.name), parsed), c.ok);
        if (c.prefix) {
            EXPECT_EQ(parsed.prefix, QString::fromUtf8(c.prefix));
        }
        if (!c.ok) continue;
        const int32_t got[] = {parsed.year, parsed.month,  parsed.day,
                               parsed.hour, parsed.minute, parsed.second};
        for (int i = 0; i < 6; ++i)
            EXPECT_EQ(got[i], c.fields[i]) << "field " << i;
    }
}
