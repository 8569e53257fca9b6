// What start-up loads from the working folder, the copies of files that do not load, and the
// migration of an old folder's data.

#include "app/startup_data.h"

#include "app/working_folder.h"
#include "model/cutting_engine.h"
#include "model/materials.h"
#include "platform/dialog_script.h"
#include "settings/app_settings.h"
#include "texts/languages.h"
#include "tests/app/user_folders.h"
#include "tests/support/qt_printers.h"

#include <QRegularExpression>

#include <pugixml.hpp>

#include <cstring>

namespace {

// Tests load_startup_data, report_unreadable_files, unreadable_copy_path and
// migrate_old_data_folder against a working folder inside a user-folders fixture. SetUp picks
// English texts, derives every file path from the working folder and creates the folders. The
// helpers write each kind of file through the program's own save_file, and load() hands the
// fixture's engine, settings and materials to load_startup_data. The files that fail to load are
// collected in unreadable, which report_unreadable_files then takes to show messages and keep
// copies. Each test checks which targets changed and which stayed.
class startup_data : public user_folders_test {
protected:
    // Sets the text language so that the messages the dialog script expects below are the English
    // ones.
    void SetUp() override {
        user_folders_test::SetUp();
        set_language("English");
        // The trailing slash matters, because file() appends names to this path directly.
        files.working_folder = path("work/");
        // Fills in stock_file, materials_file and materials_images_folder, the paths the tests
        // use, from the working folder.
        derive_paths(files);
        ASSERT_TRUE(create_folders(files));
    }

    QString file(const char* name) const { return files.working_folder + name; }

    // Files as the program saves them: a stock of count bars, settings in a language, technical
    // parameters of an optimisation level, materials of the given names.
    void save_stock(const QString& path, int count) {
        t_stock_fractional_or_true_shape_array stock;
        for (int i = 0; i < count; ++i) {
            auto& bar = stock.items.emplace_back();
            // Bar lengths run 6000, 6001 and so on, so a test can recognise the second bar by its
            // length of 6001.
            bar.length.whole = 6000 + i;
            bar.material = "steel";
        }
        ASSERT_TRUE(stock.save_file(path.toStdString()));
    }
    static void save_settings(const QString& path, const char* language) {
        t_app_settings s;
        std::strcpy(s.interface_settings.language, language);
        ASSERT_TRUE(s.save_file(path.toStdString(), true, false, false));
    }
    static void save_technical(const QString& path, int32_t level) {
        t_technical_parameters_fractional t;
        t.parameters_1d.optimization_level = level;
        ASSERT_TRUE(t.save_file(path.toStdString(), true, false, false));
    }
    static void save_materials(const QString& path, std::initializer_list<const char*> names) {
        t_bars_type_array m;
        for (const char* n : names)
            m.add_name(n);
        ASSERT_TRUE(m.save_file(path.toStdString()));
    }
    // The older combined file: the settings and the technical parameters under one root.
    void save_older_settings(const char* language, int32_t level) {
        save_settings(path("s.xml"), language);
        save_technical(path("t.xml"), level);
        pugi::xml_document settings, technical;
        ASSERT_TRUE(settings.load_file(path("s.xml").toStdString().c_str()));
        ASSERT_TRUE(technical.load_file(path("t.xml").toStdString().c_str()));
        settings.child("data").append_copy(technical.child("data").child("technical_parameters"));
        ASSERT_TRUE(settings.save_file(file("sn1d11_settings.xml").toStdString().c_str()));
    }

    bool load(t_stock_load stock = t_stock_load::load) {
        // unreadable is cleared on every call, so a test that loads in a loop sees only the files
        // of its latest load.
        unreadable.clear();
        return load_startup_data(files, engine, settings, materials, stock, unreadable);
    }
    std::string language() const { return settings.interface_settings.language; }

    t_project_files_sn1d files;
    t_cutting_engine engine;
    t_app_settings settings;
    t_materials_types materials;
    QStringList unreadable;
};

}  // namespace

TEST_F(startup_data, a_folder_without_stock_file_loads_nothing) {
    save_settings(file("interface.xml"), "Deutsch");
    save_technical(file("technical.xml"), 7);
    save_materials(file("materials.xml"), {"oak"});
    // Without a stock file nothing loads, even with settings, technical parameters and materials
    // all present, and nothing is reported as unreadable.
    EXPECT_FALSE(load());
    EXPECT_EQ(language(), "English");
    EXPECT_NE(engine.technical_parameters.parameters_1d.optimization_level, 7);
    EXPECT_EQ(materials.count(), 0);
    EXPECT_TRUE(unreadable.isEmpty());
}

TEST_F(startup_data, every_file_loads_and_the_older_settings_file_stands_in_for_both_settings) {
    const struct {
        const char* what;
        bool interface;
        bool technical;
        bool older;
        const char* language;
        int32_t level;
    } cases[] = {
        {"the two settings files", true, true, false, "Deutsch", 7},
        {"the older file alone", false, false, true, "Suomi", 3},
        {"the two files before the older", true, true, true, "Deutsch", 7},
        {"interface.xml and the older", true, false, true, "Deutsch", 3},
        {"technical.xml and the older", false, true, true, "Suomi", 7},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Every iteration starts without any settings file, so no case sees files left by the one
        // before.
        for (const char* name : {"interface.xml", "technical.xml", "sn1d11_settings.xml"})
            QFile::remove(file(name));
        if (c.older) save_older_settings("Suomi", 3);
        if (c.interface) save_settings(file("interface.xml"), "Deutsch");
        if (c.technical) save_technical(file("technical.xml"), 7);
        save_stock(files.stock_file, 2);
        save_materials(files.materials_file, {"oak", "steel"});

        // The targets are reset to values no file carries, English and level 100, so each
        // expectation shows a real load.
        engine.stock.items.clear();
        materials.clear();
        std::strcpy(settings.interface_settings.language, "English");
        engine.technical_parameters.parameters_1d.optimization_level = 100;
        ASSERT_TRUE(load());
        EXPECT_EQ(engine.stock.count(), 2);
        EXPECT_EQ(engine.stock.items[1].length.whole, 6001);
        EXPECT_EQ(language(), c.language);
        EXPECT_EQ(engine.technical_parameters.parameters_1d.optimization_level, c.level);
        EXPECT_EQ(materials.count(), 2);
        EXPECT_TRUE(unreadable.isEmpty()) << unreadable.join(", ").toStdString();
    }
}

TEST_F(startup_data, with_the_stock_kept_settings_and_materials_load_and_the_stock_stays) {
    save_stock(files.stock_file, 3);
    save_settings(file("interface.xml"), "Deutsch");
    save_materials(files.materials_file, {"oak"});
    auto& bar = engine.stock.items.emplace_back();
    bar.length.whole = 1234;
    engine.stock.saved = 0;

    // With the stock kept, the bar already in the engine stays together with its saved flag of 0,
    // while the settings and materials still load from the folder.
    ASSERT_TRUE(load(t_stock_load::keep));
    ASSERT_EQ(engine.stock.count(), 1);
    EXPECT_EQ(engine.stock.items[0].length.whole, 1234);
    EXPECT_EQ(engine.stock.saved, 0);
    EXPECT_EQ(language(), "Deutsch");
    EXPECT_EQ(materials.count(), 1);

    // Without a stock file even a kept stock makes the folder a new one.
    QFile::remove(files.stock_file);
    materials.clear();
    // The materials are not loaded either when the stock file is gone.
    EXPECT_FALSE(load(t_stock_load::keep));
    EXPECT_EQ(materials.count(), 0);
}

TEST_F(startup_data, files_that_do_not_load_are_reported_kept_in_copies_and_change_nothing) {
    const QByteArray garbage = "<data><stock><row>not closed";
    for (const char* name : {"stock1d.xml", "interface.xml", "technical.xml", "materials.xml"})
        write(file(name), garbage + name);
    auto& bar = engine.stock.items.emplace_back();
    bar.length.whole = 1234;
    materials.add_name("oak");

    ASSERT_TRUE(load());  // a stock file that does not load still makes this no first run
    // The unreadable files are reported in a fixed order: stock, interface, technical, materials.
    EXPECT_EQ(unreadable, (QStringList{file("stock1d.xml"), file("interface.xml"), file("technical.xml"),
                                       file("materials.xml")}));
    EXPECT_EQ(engine.stock.count(), 1);
    EXPECT_EQ(materials.count(), 1);
    EXPECT_EQ(language(), "English");

    t_dialog_script script;
    // The script answers OK once for each reported file, expecting the error text followed by that
    // file's path; steps_left being 0 shows that each message came exactly once.
    for (const QString& f : unreadable)
        script.answer_message(mr_ok, "Error loading file.: " + f);
    report_unreadable_files(unreadable);
    EXPECT_EQ(script.steps_left(), 0u);
    // A copy is named after its file's base name, then "_unreadable_", a group of four digits and
    // five groups of two digits, then ".xml".
    const QRegularExpression copy_name(R"(^(stock1d|interface|technical|materials)_unreadable_\d{4}(_\d{2}){5}\.xml$)");
    int copies = 0;
    for (const QString& name : QDir(files.working_folder).entryList(QDir::Files)) {
        if (!copy_name.match(name).hasMatch()) continue;
        ++copies;
        // Taking the part of the name before "_unreadable_" gives the base name, for example
        // "technical", and adding ".xml" rebuilds the text that was appended to that file's
        // garbage.
        EXPECT_EQ(read(file(name.toUtf8().constData())), garbage + name.section("_unreadable_", 0, 0).toUtf8() + ".xml");
    }
    EXPECT_EQ(copies, 4);
}

TEST_F(startup_data, an_older_settings_file_that_does_not_load_is_reported_once) {
    save_stock(files.stock_file, 1);
    write(file("sn1d11_settings.xml"), "garbage");
    ASSERT_TRUE(load());
    // The single older file stands in for both settings files, yet it is listed only once.
    EXPECT_EQ(unreadable, QStringList{file("sn1d11_settings.xml")});
}

TEST_F(startup_data, a_copy_never_replaces_an_earlier_one) {
    write(file("stock1d.xml"), "first");
    const QString copy = unreadable_copy_path(file("stock1d.xml"));
    EXPECT_TRUE(copy.startsWith(file("stock1d_unreadable_")));
    write(copy, "kept");
    t_dialog_script script;
    // One OK answer is given for the single report, with no message text to match.
    script.answer_message(mr_ok);
    report_unreadable_files({file("stock1d.xml")});
    // Unless the second turned meanwhile, the copy of this second is the earlier one.
    if (unreadable_copy_path(file("stock1d.xml")) == copy) {
        EXPECT_EQ(read(copy), "kept");
    }
}

TEST_F(startup_data, migration_brings_stock_materials_and_pictures_without_replacing_the_files_there) {
    const QString old = path("old/");
    QDir().mkpath(old);
    save_stock(old + "stock1d.xml", 2);
    save_materials(old + "materials.xml", {"oak", "steel"});
    write(old + "materials_images/oak.png", "old oak");
    write(old + "materials_images/steel.jpg", "old steel");
    write(old + "materials_images/sub/inner.png", "in a folder");
    save_materials(files.materials_file, {"pine"});
    write(files.materials_images_folder + "oak.png", "new oak");
    write(files.materials_images_folder + "pine.bmp", "pine");

    migrate_old_data_folder(files, path("old"));  // a folder without its final slash too
    EXPECT_EQ(read(files.stock_file), read(old + "stock1d.xml"));
    t_materials_types kept;
    ASSERT_TRUE(kept.load_file(files.materials_file.toStdString()));
    ASSERT_EQ(kept.count(), 1);
    EXPECT_TRUE(kept.items[0].name.equals_utf8("pine"));
    // The materials file already in place keeps its one material, pine. The old folder's images
    // are copied in, the old oak.png over the new one, and inner.png from the subfolder is not
    // among the names listed.
    EXPECT_EQ(listing(files.materials_images_folder), (QStringList{"oak.png", "pine.bmp", "steel.jpg"}));
    EXPECT_EQ(read(files.materials_images_folder + "oak.png"), "old oak");
    EXPECT_EQ(read(files.materials_images_folder + "steel.jpg"), "old steel");

    // A folder that has its stock already is left alone.
    write(old + "materials_images/oak.png", "older still");
    migrate_old_data_folder(files, old);
    EXPECT_EQ(read(files.materials_images_folder + "oak.png"), "old oak");
}
