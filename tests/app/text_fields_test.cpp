// The text fields of the windows whose texts the program keeps in its XML files (the company of
// the settings, the labels' message, the DXF layers, a project's comment): a control character
// pasted into any of them through its own edit menu enters as U+FFFD, and the settings file written
// with such texts is XML that another reader takes and that loads back whole.

#include "foundation/my_w_string.h"
#include "model/project_records.h"
#include "platform/text_bridge.h"
#include "results/adhesive_labels_parts_settings_window.h"
#include "results/dxf_export_options_1d_window.h"
#include "settings/app_settings.h"
#include "tests/app/user_folders.h"
#include "tests/support/edit_menu.h"
#include "tests/support/run_program.h"
#include "texts/languages.h"
#include "windows/interface_settings_window.h"
#include "windows/project_windows.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QLineEdit>
#include <QPlainTextEdit>

#include <functional>
#include <vector>

namespace {

// A control character, the two non-characters' first and a half of a surrogate pair among letters.
const QString pasted =
    QString("Oak") + QChar(0x01) + "Ltd" + QChar(0xFFFE) + QChar(0x1F) + QChar(0xD800) + "x";
const QString entered = QString("Oak\uFFFDLtd\uFFFD\uFFFD\uFFFDx");

class text_fields : public user_folders_test {
protected:
    void SetUp() override {
        user_folders_test::SetUp();
        set_language("English");
    }
};

// What the field held goes; the clipboard's text comes in by the field's own Paste item.
void paste_into(QWidget& field) {
    field.window()->show();
    field.setFocus();
    if (auto* line = qobject_cast<QLineEdit*>(&field)) line->selectAll();
    if (auto* memo = qobject_cast<QPlainTextEdit*>(&field)) memo->selectAll();
    QGuiApplication::clipboard()->setText(pasted);
    ASSERT_TRUE(paste_from_edit_menu(field));
}

// A field of a window, and what the window gives the program from it.
struct t_field {
    const char* what;
    std::function<QString()> paste_and_read;
};

std::vector<t_field> fields_of_the_windows() {
    std::vector<t_field> fields;
    using settings_window = Tf_interface_settings_window;
    const struct {
        const char* what;
        QLineEdit* settings_window::*field;
        my_w_string t_company::*kept;
    } company[] = {
        {"company name", &settings_window::eCompanyName, &t_company::name},
        {"address line 1", &settings_window::eAddress1, &t_company::address_line1},
        {"address line 2", &settings_window::eAddress2, &t_company::address_line2},
        {"city", &settings_window::eCity, &t_company::city},
        {"zip code", &settings_window::eZip, &t_company::zip},
        {"e-mail", &settings_window::eEmail, &t_company::email},
        {"phone", &settings_window::ePhone, &t_company::phone},
    };
    for (const auto& c : company)
        fields.push_back({c.what, [c] {
                              t_settings_show_results results;
                              t_settings_UI ui;
                              settings_window window;
                              window.set_settings(results, ui);
                              paste_into(*(window.*c.field));
                              window.get_settings(results, ui);
                              return to_qstring(results.my_company.*c.kept);
                          }});
    fields.push_back({"labels' message", [] {
                          t_adhesive_labels_settings labels;
                          Tf_adhesive_labels_parts_settings_window window;
                          window.set_settings(labels);
                          paste_into(*window.eCustomMessage);
                          window.get_settings(labels);
                          return to_qstring(labels.custom_text1);
                      }});
    using dxf_window = Tf_export_dxf_options_1d_window;
    const struct {
        const char* what;
        QLineEdit* dxf_window::*field;
        my_w_string t_dxf_export_options_1d::*kept;
    } layers[] = {
        {"DXF text layer", &dxf_window::e_Text, &t_dxf_export_options_1d::text_layer_name},
        {"DXF bar layer", &dxf_window::e_sheet, &t_dxf_export_options_1d::bar_layer_name},
        {"DXF parts layer", &dxf_window::e_parts, &t_dxf_export_options_1d::parts_layer_name},
        {"DXF waste layer", &dxf_window::e_waste, &t_dxf_export_options_1d::waste_layer_name},
    };
    for (const auto& l : layers)
        fields.push_back({l.what, [l] {
                              t_dxf_export_options_1d options;
                              dxf_window window;
                              window.set_options(options);
                              paste_into(*(window.*l.field));
                              window.get_options(options);
                              return to_qstring(options.*l.kept);
                          }});
    fields.push_back({"project comment", [] {
                          t_prg_extra_info information;
                          Tf_project_about_window window(information);
                          window.FormShow();
                          paste_into(window.m_comment);
                          my_w_string comment;
                          window.get_comment(comment);
                          return to_qstring(comment);
                      }});
    fields.push_back({"comment of an exported project", [] {
                          t_prg_extra_info information;
                          Tf_project_import_export_options_window window(information);
                          t_project_sections_choice choice;
                          choice.parts_available = choice.comment_editable = true;
                          window.set_choice(choice);
                          window.FormShow();
                          paste_into(window.m_comment);
                          my_w_string comment;
                          window.get_choice(choice, comment);
                          return to_qstring(comment);
                      }});
    return fields;
}

}  // namespace

TEST_F(text_fields, a_control_character_pasted_into_a_field_enters_as_the_replacement_character) {
    for (const t_field& field : fields_of_the_windows()) {
        SCOPED_TRACE(field.what);
        EXPECT_EQ(field.paste_and_read(), entered);
    }
}

// The company, a label's message and a layer, each pasted into its window, in the settings file:
// Python's XML reader (expat) takes the file, where a character reference to a control character
// would stop it, and the program reads every text back as it was kept.
TEST_F(text_fields, pasted_texts_keep_the_settings_file_xml_and_load_back_whole) {
    t_app_settings settings;
    t_settings_show_results& kept = settings.interface_settings;
    {
        Tf_interface_settings_window window;
        window.set_settings(kept, settings.interface_layout);
        paste_into(*window.eCompanyName);
        window.get_settings(kept, settings.interface_layout);
    }
    {
        Tf_adhesive_labels_parts_settings_window window;
        window.set_settings(kept.demand_labels);
        paste_into(*window.eCustomMessage);
        window.get_settings(kept.demand_labels);
    }
    {
        Tf_export_dxf_options_1d_window window;
        window.set_options(kept.dxf_export_options_1d);
        paste_into(*window.e_parts);
        window.get_options(kept.dxf_export_options_1d);
    }
    const QString file = path("interface.xml");
    ASSERT_TRUE(settings.save_file(file.toStdString(), true, false, false));

    const char* count_texts =
        "import sys, xml.etree.ElementTree as tree\n"
        "root = tree.parse(sys.argv[1]).getroot()\n"
        "print(sum(1 for e in root.iter() if e.text == sys.argv[2]))\n";
    EXPECT_EQ(run_program("/usr/bin/python3", {"-c", count_texts, file, entered}).trimmed(), "3");

    t_app_settings loaded;
    ASSERT_TRUE(loaded.load_file(file.toStdString()));
    const t_settings_show_results& back = loaded.interface_settings;
    EXPECT_EQ(to_qstring(back.my_company.name), entered);
    EXPECT_EQ(to_qstring(back.demand_labels.custom_text1), entered);
    EXPECT_EQ(to_qstring(back.dxf_export_options_1d.parts_layer_name), entered);
}
