/*
 * Tests of the picture editor dialog. A path is put into file_name, the dialog is run with
 * show_modal, and file_name is read afterwards. While the dialog is up, the load, clear and export
 * buttons change which picture Image1 shows and which buttons are enabled, and colour_name tells
 * which picture is shown. The fixture writes a red JPEG and a blue PNG into a temporary folder. A
 * scripted window callback plays the user, and file and message answers are queued in the same
 * script while the dialog is up.
 */
#include "windows/picture_editor_dlg.h"

#include "foundation/atomic_file.h"
#include "platform/dialog_script.h"
#include "platform/modal_window.h"
#include "platform/picture_box.h"
#include "platform/text_bridge.h"
#include "tests/support/png_output.h"
#include "tests/support/qt_printers.h"
#include "tests/windows/picture_fixtures.h"
#include "texts/languages.h"
#include "texts/text_slots.h"
#include "windows/model_cut_vcl_module.h"

#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>

#include <gtest/gtest.h>

namespace {

class picture_editor : public ::testing::Test {
protected:
    void SetUp() override {
        set_language("English");
        ASSERT_TRUE(dir.isValid());
        red = dir.filePath("red.jpg");
        blue = dir.filePath("blue.png");
        write_bytes(red, red_jpeg());
        write_bytes(blue, blue_png());
    }
    void TearDown() override { set_write_fault_for_tests(t_write_fault::none); }

    static void click(QAbstractButton* button) { QTest::mouseClick(button, Qt::LeftButton); }

    // Shows the dialog through the script; the user does what `user` says, then OK or Cancel.
    t_modal_result show(t_dialog_script& script, std::function<void()> user, QAbstractButton* end) {
        // The callback runs while the dialog is modal: it performs the user's actions and then
        // clicks end, which decides between mr_ok and mr_cancel.
        script.answer_window("f_PictureEditorDlg", [&, user, end](QDialog&) {
            user();
            click(end);
        });
        return show_modal(dlg);
    }

    QTemporaryDir dir;
    QString red;
    QString blue;
    Tdm_model_cut_vcl images;
    Tf_PictureEditorDlg dlg{images};
};

TEST_F(picture_editor, file_name_in_and_out) {
    EXPECT_EQ(dlg.objectName(), "f_PictureEditorDlg");
    EXPECT_TRUE(dlg.file_name.isEmpty());
    EXPECT_FALSE(dlg.tb_export->isEnabled());
    EXPECT_EQ(dlg.minimumSize(), QSize(200, 200));
    struct t_case {
        const char* what;
        QString preset;
        std::function<void(t_dialog_script&)> user;
        bool ok;        // OK, else Cancel
        QString shown;  // the colour shown when the user is done
        QString file_name;
    };
    // Cancel does not undo a load: after blue is opened, Cancel still leaves file_name as blue's
    // path. Clearing a picture and pressing OK hands back an empty path. Cancelling the open
    // dialog leaves both the picture and the path as they were.
    const std::vector<t_case> cases = {
        {"nothing preset: no picture, OK hands back no path", "",
         [&](t_dialog_script&) {
             EXPECT_FALSE(dlg.tb_export->isEnabled());
             EXPECT_FALSE(dlg.tb_clear->isEnabled());
             EXPECT_TRUE(dlg.tb_load->isEnabled());
         },
         true, "none", ""},
        {"a picture, looked at and OK: its path", red,
         [&](t_dialog_script&) {
             EXPECT_TRUE(dlg.tb_export->isEnabled());
             EXPECT_TRUE(dlg.tb_clear->isEnabled());
         },
         true, "red", red},
        {"a picture cleared, then OK: no path", red,
         [&](t_dialog_script&) {
             click(dlg.tb_clear);
             EXPECT_FALSE(dlg.tb_export->isEnabled());
             EXPECT_FALSE(dlg.tb_clear->isEnabled());
         },
         true, "none", ""},
        {"another file opened, then Cancel: the opened path stays", red,
         [&](t_dialog_script& script) {
             script.answer_file(blue);
             click(dlg.tb_load);
         },
         false, "blue", blue},
        {"a picture opened where there was none", "",
         [&](t_dialog_script& script) {
             script.answer_file(red);
             click(dlg.tb_load);
             EXPECT_TRUE(dlg.tb_export->isEnabled());
             EXPECT_TRUE(dlg.tb_clear->isEnabled());
         },
         true, "red", red},
        {"Open cancelled changes nothing", blue,
         [&](t_dialog_script& script) {
             script.cancel_file();
             click(dlg.tb_load);
         },
         true, "blue", blue},
    };
    for (const t_case& c : cases) {
        SCOPED_TRACE(c.what);
        dlg.file_name = c.preset;
        t_dialog_script script;
        const t_modal_result result = show(
            script, [&] { c.user(script); }, c.ok ? static_cast<QAbstractButton*>(dlg.bb_ok) : dlg.bb_cancel);
        EXPECT_EQ(result, c.ok ? mr_ok : mr_cancel);
        EXPECT_EQ(colour_name(dlg.Image1->picture()), c.shown);
        EXPECT_EQ(dlg.file_name, c.file_name);
    }

    // Escape is Cancel.
    dlg.file_name = red;
    t_dialog_script script;
    // Escape ends the dialog as Cancel.
    script.answer_window("f_PictureEditorDlg", [](QDialog& w) { QTest::keyClick(&w, Qt::Key_Escape); });
    EXPECT_EQ(show_modal(dlg), mr_cancel);
}

TEST_F(picture_editor, the_open_dialog_offers_pictures_with_a_preview) {
    dlg.file_name.clear();
    t_dialog_script script;
    show(
        script,
        [&] {
            script.answer_file(blue);
            click(dlg.tb_load);
        },
        dlg.bb_ok);
    // shown()[0] is the editor window and shown()[1] is the open dialog it raised. That dialog
    // offers jpg, jpeg, bmp and png, defaults to png and shows a preview.
    ASSERT_EQ(script.shown().size(), 2u);
    const t_file_dialog& open = script.shown()[1].file;
    EXPECT_EQ(open.kind, t_file_dialog_kind::open);
    EXPECT_EQ(open.caption(), "Open");
    EXPECT_EQ(open.filter, "*.jpg;*.jpeg;*.bmp;*.png|*.jpg;*.jpeg;*.bmp;*.png");
    EXPECT_EQ(open.default_ext, "png");
    EXPECT_TRUE(open.picture_preview);
}

// A file whose bytes are not a picture. Preset, it raises an error after the window appears:
// nothing is shown, export and clear stay disabled, and OK still returns the preset path. Opened
// through load, it is reported, and the earlier red picture and its path are kept.
TEST_F(picture_editor, files_that_cannot_be_read) {
    const QString garbage = dir.filePath("garbage.png");
    write_bytes(garbage, "no picture in here");
    {  // Preset: reported as the dialog shows; no picture, and OK hands the path back.
        dlg.file_name = garbage;
        t_dialog_script script;
        script.answer_window("f_PictureEditorDlg", [&](QDialog&) {
            EXPECT_FALSE(dlg.Image1->has_picture());
            EXPECT_FALSE(dlg.tb_export->isEnabled());
            EXPECT_FALSE(dlg.tb_clear->isEnabled());
            click(dlg.bb_ok);
        });
        script.answer_message(mr_ok, "Error loading file.: " + garbage);
        EXPECT_EQ(show_modal(dlg), mr_ok);
        EXPECT_EQ(script.shown()[1].message_kind, t_message_kind::error);
        EXPECT_EQ(dlg.file_name, garbage);
    }
    {  // Opened: the picture and the path stay as they were.
        dlg.file_name = red;
        t_dialog_script script;
        show(
            script,
            [&] {
                script.answer_file(garbage).answer_message(mr_ok, "Error loading file.: " + garbage);
                click(dlg.tb_load);
            },
            dlg.bb_ok);
        EXPECT_EQ(colour_name(dlg.Image1->picture()), "red");
        EXPECT_TRUE(dlg.tb_export->isEnabled());
        EXPECT_EQ(dlg.file_name, red);
    }
}

// The save dialog's filter and default extension follow the picture's bytes, not its file name. A
// name typed without an extension gets the default one, so "copy" becomes copy.jpg, while
// "named.png" is kept as typed. The written file holds the source's bytes, and file_name is left
// unchanged.
TEST_F(picture_editor, export_offers_the_pictures_own_format_and_writes_its_bytes) {
    const QString jpeg_named_png = dir.filePath("photo.PNG");
    write_bytes(jpeg_named_png, red_jpeg());
    const struct {
        QString picture;
        QString typed;  // what the user types in the save dialog
        QString filter;
        QString extension;
        QString written;
        QByteArray bytes;
    } cases[] = {
        {red, dir.filePath("copy"), "JPEG (*.jpg, *.jpeg)|*.jpg; *.jpeg", "jpg", dir.filePath("copy.jpg"),
         red_jpeg()},
        // The bytes decide: a JPEG behind a .PNG name is offered and written as a JPEG.
        {jpeg_named_png, dir.filePath("again"), "JPEG (*.jpg, *.jpeg)|*.jpg; *.jpeg", "jpg",
         dir.filePath("again.jpg"), red_jpeg()},
        {blue, dir.filePath("copy"), "PNG (*.png)|*.png", "png", dir.filePath("copy.png"), blue_png()},
        {blue, dir.filePath("named.png"), "PNG (*.png)|*.png", "png", dir.filePath("named.png"), blue_png()},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.written.toStdString());
        dlg.file_name = c.picture;
        t_dialog_script script;
        show(
            script,
            [&] {
                script.answer_file(c.typed);
                click(dlg.tb_export);
            },
            dlg.bb_ok);
        ASSERT_EQ(script.shown().size(), 2u);
        const t_file_dialog& save = script.shown()[1].file;
        EXPECT_EQ(save.kind, t_file_dialog_kind::save);
        EXPECT_EQ(save.caption(), "Save");
        EXPECT_EQ(save.filter, c.filter);
        EXPECT_EQ(save.default_ext, c.extension);
        EXPECT_TRUE(save.overwrite_prompt);
        EXPECT_TRUE(save.picture_preview);
        EXPECT_EQ(read_bytes(c.written), c.bytes);
        EXPECT_EQ(dlg.file_name, c.picture) << "Export leaves the path alone";
    }

    // A write that fails is reported with the path.
    dlg.file_name = red;
    t_dialog_script script;
    const QString target = dir.filePath("full.jpg");
    // With writes forced to fail, the message quotes the target path and no file appears.
    set_write_fault_for_tests(t_write_fault::on_write);
    show(
        script,
        [&] {
            script.answer_file(target).answer_message(mr_ok, "Cannot save the file: " + target);
            click(dlg.tb_export);
        },
        dlg.bb_ok);
    set_write_fault_for_tests(t_write_fault::none);
    EXPECT_FALSE(QFile::exists(target));
}

// For each language, the dialog's title and button texts come from the text slots, while the file
// dialogs' titles stay "Open" and "Save". Every button fits its size hint. The picture is drawn at
// 4:3 from the top-left corner, filling either the width or the height of its box.
TEST_F(picture_editor, texts_in_two_languages_with_fixed_dialog_titles) {
    for (const char* language : {"English", "German", "Finnish"}) {
        SCOPED_TRACE(language);
        set_language(language);
        dlg.file_name = red;
        t_dialog_script script;
        script.answer_window("f_PictureEditorDlg", [&](QDialog& w) {
            EXPECT_EQ(w.windowTitle(), utf8_to_qstring(txt_image));
            EXPECT_EQ(dlg.tb_load->text(), utf8_to_qstring(txt_open));
            EXPECT_EQ(dlg.tb_export->text(), utf8_to_qstring(txt_export));
            EXPECT_EQ(dlg.tb_clear->text(), utf8_to_qstring(txt_delete));
            EXPECT_EQ(dlg.bb_cancel->text(), utf8_to_qstring(txt_cancel));
            EXPECT_EQ(dlg.OpenDialog.title, "Open");
            EXPECT_EQ(dlg.SaveDialog.title, "Save");
            save_png(w, QStringLiteral("picture_editor_") + language);
            for (QAbstractButton* b : std::initializer_list<QAbstractButton*>{
                     dlg.tb_load, dlg.tb_export, dlg.tb_clear, dlg.bb_ok, dlg.bb_cancel})
                EXPECT_GE(b->width(), b->sizeHint().width()) << b->text().toStdString();
            // As large as the box allows at 4:3, from the top-left.
            const QRect shown = dlg.Image1->picture_rect();
            EXPECT_EQ(shown.topLeft(), QPoint(0, 0));
            EXPECT_TRUE(shown.width() == dlg.Image1->width() || shown.height() == dlg.Image1->height());
            EXPECT_NEAR(shown.width() * 3.0 / 4.0, shown.height(), 1.0);
            click(dlg.bb_ok);
        });
        EXPECT_EQ(show_modal(dlg), mr_ok);
    }
    // Leaves the language in English, the one SetUp selects.
    set_language("English");
}

}  // namespace
