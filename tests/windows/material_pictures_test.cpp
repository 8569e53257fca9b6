/*
 * Drives the materials window's picture column. Each material's picture is a file in a pictures
 * folder, named after the material with slashes turned into underscores. The tests cover which
 * file shows and at what size, deleting pictures after a confirmation, and moving files when a
 * name changes, with Cancel moving them back. They also cover copying a picture chosen in the
 * editor and the messages shown when a picture cannot be read or stored. Dialogs and messages are
 * answered by a t_dialog_script set up before the action that opens them.
 */
#include "tests/windows/materials_window_fixture.h"

#include "windows/material_pictures.h"

#include <QHeaderView>
#include <QPushButton>
#include <QToolButton>

namespace {

using W = Tf_MaterialsTypes1D_window;

class material_pictures : public materials_window_test {
protected:
    // The picture editor as the user works it: the action, then OK.
    t_dialog_script::t_window_action editor_then_ok(std::function<void()> user) {
        // The returned action runs later, while the editor is shown, so `user` is captured by
        // value rather than by reference.
        return [this, user](QDialog&) {
            user();
            click(editor.bb_ok);
        };
    }
};

TEST_F(material_pictures, the_grid_shows_each_materials_first_picture) {
    picture("A.jpg", red_jpeg());
    picture("A.png", blue_png());
    picture("B.png", blue_png());
    // The first file found for a material is the one used. D's unreadable jpg therefore leaves D
    // without a picture even though D.png is fine, and A shows its red jpg rather than its blue
    // png.
    picture("D.jpg", "not a picture");  // the first in lookup order, and unreadable
    picture("D.png", blue_png());
    picture("a_b.png", blue_png());
    picture("E.PNG", blue_png());  // another name on Linux
    picture("F.bmp", encoded_picture(Qt::green, "BMP"));
    w->set_materials(list_of({"A", "B", "C", "D", "a/b", "E", "F"}));
    EXPECT_EQ((QStringList{shown_colour(1), shown_colour(2), shown_colour(3), shown_colour(4),
                           shown_colour(5), shown_colour(6), shown_colour(7)}),
              (QStringList{"red", "blue", "none", "none", "blue", "none", "green"}));
    // "..." marks rows without a shown picture, including D, whose first file failed to load.
    EXPECT_EQ(column(W::col_image), (QStringList{"", "", "...", "...", "", "...", ""}));
    // A square as wide as the column, the row grown to hold it.
    const QPixmap* shown = g().cell_image(W::col_image, 1);
    ASSERT_NE(shown, nullptr);
    EXPECT_EQ(shown->size(), QSize(80, 80));
    EXPECT_GE(g().row_height(1), 80);
    // A row without a picture keeps a height below the picture size.
    EXPECT_LT(g().row_height(3), 80);
}

TEST_F(material_pictures, a_resized_picture_column_draws_the_pictures_anew) {
    picture("A.png", blue_png());
    picture("C.png", "not a picture");
    w->set_materials(list_of({"A", "B", "C"}));
    // Accepted resizes return true and redraw every picture at the new width; the row shrinks with
    // it.
    ASSERT_TRUE(g().user_resize_column(W::col_image, 50));
    EXPECT_EQ(g().cell_image(W::col_image, 1)->size(), QSize(50, 50));
    EXPECT_EQ(shown_colour(1), "blue");
    EXPECT_EQ(column(W::col_image), (QStringList{"", "...", "..."}));
    EXPECT_LT(g().row_height(1), 60);
    // A picture that came meanwhile shows at the next resize.
    picture("B.jpg", red_jpeg());
    ASSERT_TRUE(g().user_resize_column(W::col_image, 64));
    EXPECT_EQ(shown_colour(2), "red");
    EXPECT_EQ(column(W::col_image), (QStringList{"", "", "..."}));
    EXPECT_EQ(g().cell_image(W::col_image, 2)->size(), QSize(64, 64));
    // Refused widths leave the pictures.
    EXPECT_FALSE(g().user_resize_column(W::col_image, 120));
    EXPECT_EQ(g().cell_image(W::col_image, 1)->size(), QSize(64, 64));
}

// Delete in the picture column asks before removing anything. Yes removes every file of the
// material, here both A.jpg and A.png. Where there is no picture, or in another column, Delete
// asks nothing and removes no file.
TEST_F(material_pictures, deleting_a_picture) {
    picture("A.jpg", red_jpeg());
    picture("A.png", blue_png());
    picture("B.png", blue_png());
    w->set_materials(list_of({"A", "B", "C"}));
    w->show();
    const QString question = "Delete? This operation cannot be reversed.";
    {  // Delete in the picture column asks; No keeps both files.
        t_dialog_script script;
        script.answer_message(mr_no, question);
        g().set_selection({W::col_image, 1, W::col_image, 1});
        key(Qt::Key_Delete);
        // The single message recorded is a confirmation.
        EXPECT_EQ(script.shown()[0].message_kind, t_message_kind::confirmation);
    }
    EXPECT_EQ(pictures(), (QStringList{"A.jpg", "A.png", "B.png"}));
    EXPECT_EQ(shown_colour(1), "red");
    {  // Yes removes every picture file of the material.
        t_dialog_script script;
        script.answer_message(mr_yes, question);
        key(Qt::Key_Delete);
    }
    EXPECT_EQ(pictures(), QStringList{"B.png"});
    EXPECT_EQ(shown_colour(1), "none");
    EXPECT_EQ(g().cell_text(W::col_image, 1), "...");
    {  // No picture: nothing asked. Delete in another column clears the cell, no picture goes.
        t_dialog_script script;
        // Row 1 is still selected and now has no picture, so the script expects no question.
        key(Qt::Key_Delete);
        g().set_selection({W::col_image, 3, W::col_image, 3});
        key(Qt::Key_Delete);
        g().set_selection({W::col_mass, 2, W::col_mass, 2});
        key(Qt::Key_Delete);
    }
    EXPECT_EQ(pictures(), QStringList{"B.png"});
    EXPECT_EQ(g().cell_text(W::col_name, 2), "B");

    {  // Cleared in the picture editor: asked the same.
        t_dialog_script script;
        // The editor opens preset with B's file. Clearing it and pressing OK leads to the same
        // confirmation as Delete.
        script.answer_window("f_PictureEditorDlg", editor_then_ok([&] {
                                 EXPECT_EQ(editor.file_name, folder + "B.png");
                                 click(editor.tb_clear);
                             }));
        script.answer_message(mr_yes, question);
        double_click(W::col_image, 2);
    }
    EXPECT_EQ(pictures(), QStringList{});
    EXPECT_EQ(g().cell_text(W::col_image, 2), "...");
}

// Each case starts from an empty pictures folder, loads the names, applies the renames in the
// window and ends with OK or Cancel. A file moves only when the new name has no picture yet, and
// it keeps its extension. Cancel undoes every move of that showing.
TEST_F(material_pictures, a_renamed_material_takes_its_picture_along) {
    struct t_case {
        const char* what;
        std::vector<std::pair<const char*, QByteArray>> files;  // in the pictures folder
        std::vector<const char*> names;
        std::vector<std::pair<int, const char*>> renames;  // row, new name
        bool ok;                                           // the showing ends with OK, else Cancel
        QStringList after;
    };
    const std::vector<t_case> cases = {
        {"A to B", {{"A.png", blue_png()}}, {"A"}, {{1, "B"}}, true, {"B.png"}},
        {"A to a name with a picture moves nothing",
         {{"A.png", blue_png()}, {"B.jpg", red_jpeg()}},
         {"A"},
         {{1, "B"}},
         true,
         {"A.png", "B.jpg"}},
        {"the first existing file goes, under its extension",
         {{"A.jpeg", red_jpeg()}, {"A.bmp", red_jpeg()}},
         {"A"},
         {{1, "B"}},
         true,
         {"A.bmp", "B.jpeg"}},
        {"Cancel gives the picture back", {{"A.png", blue_png()}}, {"A"}, {{1, "B"}}, false, {"A.png"}},
        {"Cancel undoes a chain of renames",
         {{"A.png", blue_png()}, {"X.jpg", red_jpeg()}},
         {"A", "X"},
         {{1, "B"}, {1, "C"}, {2, "A"}},
         false,
         {"A.png", "X.jpg"}},
        {"a name kept though refused finds its picture",
         {{"a_b.png", blue_png()}},
         {"a/b"},
         {{1, "c"}},
         true,
         {"c.png"}},
        {"a name unchanged moves nothing", {{"A.png", blue_png()}}, {"A"}, {{1, "A"}}, false, {"A.png"}},
    };
    for (const t_case& c : cases) {
        SCOPED_TRACE(c.what);
        // The fixture persists through the loop, so the pictures folder is emptied before each
        // case.
        for (const QString& file : pictures())
            QFile::remove(folder + file);
        for (const auto& [file, bytes] : c.files)
            picture(file, bytes);
        w->set_materials(list_of(c.names));
        t_dialog_script script;
        script.answer_window("f_MaterialsTypes1D_window", [&](QDialog&) {
            for (const auto& [row, name] : c.renames)
                EXPECT_TRUE(g().user_edit_cell(W::col_name, row, name));
            click(c.ok ? w->bbOk : w->bbCancel);
        });
        // The modal result is not checked; only the files left in the folder matter here.
        show_modal(*w);
        EXPECT_EQ(pictures(), c.after);
    }
}

// A's picture moves to B on rename, and a new row named A gets a new picture as A.jpg. On Cancel,
// B.png would go back to A.png, but A now has a picture, so B.png stays with its content intact.
TEST_F(material_pictures, cancel_gives_a_picture_back_only_where_the_old_name_has_none) {
    picture("A.png", blue_png());
    write_bytes(elsewhere + "new.jpg", red_jpeg());
    w->set_materials(list_of({"A"}));
    t_dialog_script script;
    script.answer_window("f_MaterialsTypes1D_window", [&](QDialog&) {
        EXPECT_TRUE(g().user_edit_cell(W::col_name, 1, "B"));  // A.png becomes B.png
        click(w->tb_append_row);
        EXPECT_TRUE(g().user_edit_cell(W::col_name, 2, "A"));
        // A new picture for the new A.
        script.answer_window("f_PictureEditorDlg",
                             editor_then_ok([&] { editor.file_name = elsewhere + "new.jpg"; }));
        double_click(W::col_image, 2);
        EXPECT_EQ(pictures(), (QStringList{"A.jpg", "B.png"}));
        click(w->bbCancel);
    });
    EXPECT_EQ(show_modal(*w), mr_cancel);
    EXPECT_EQ(pictures(), (QStringList{"A.jpg", "B.png"}));
    EXPECT_EQ(read_bytes(folder + "B.png"), blue_png());
}

// Names read from a list are not checked as typed names are. Their picture paths still stay inside
// the folder, because slashes become underscores.
TEST_F(material_pictures, names_never_reach_outside_the_folder) {
    write_bytes(root.path() + "/logo.png", blue_png());
    // A name from a file: "../logo" was never typed here, so no check refused it.
    w->set_materials(list_of({"../logo"}));
    // "../logo" looks up ".._logo" in the folder, not the logo one level up, so the row shows no
    // picture.
    EXPECT_EQ(g().cell_text(W::col_image, 1), "...");
    // The rename finds no picture of its own to move, so the outside logo stays in place.
    EXPECT_TRUE(g().user_edit_cell(W::col_name, 1, "x"));
    EXPECT_TRUE(QFile::exists(root.path() + "/logo.png"));
    EXPECT_EQ(pictures(), QStringList{});
    EXPECT_FALSE(QFile::exists(folder + "x.png"));

    // Its own picture is the name made safe.
    picture(".._logo.png", blue_png());
    w->set_materials(list_of({"../logo"}));
    EXPECT_EQ(shown_colour(1), "blue");
    EXPECT_TRUE(g().user_edit_cell(W::col_name, 1, "x"));
    EXPECT_EQ(pictures(), QStringList{"x.png"});
    EXPECT_TRUE(QFile::exists(root.path() + "/logo.png"));

    // Every slash becomes an underscore: "../../etc/x" with "png" gives ".._.._etc_x.png" in the
    // folder.
    EXPECT_EQ(t_material_pictures(folder).path_of("../../etc/x", "png"), folder + ".._.._etc_x.png");
}

// Loading a file in the editor copies it as <material>.<lowercased extension> and removes the
// material's older picture: Steel.jpg gives way to Steel.png. No message is shown.
TEST_F(material_pictures, a_picture_chosen_in_the_editor_is_copied_under_the_materials_name) {
    picture("Steel.jpg", red_jpeg());
    const QString chosen = elsewhere + "Steel.PNG";
    write_bytes(chosen, blue_png());
    w->set_materials(list_of({"Steel", "Alu"}));
    w->show();
    ASSERT_EQ(shown_colour(1), "red");
    {
        t_dialog_script script;
        script.answer_window("f_PictureEditorDlg", editor_then_ok([&] {
                                 EXPECT_EQ(editor.file_name, folder + "Steel.jpg");
                                 script.answer_file(chosen);
                                 click(editor.tb_load);
                             }));
        double_click(W::col_image, 1);
        EXPECT_EQ(script.message_texts(), QStringList{});
    }
    EXPECT_EQ(pictures(), QStringList{"Steel.png"});
    EXPECT_EQ(read_bytes(folder + "Steel.png"), blue_png());
    EXPECT_EQ(shown_colour(1), "blue");
    // The cell text goes from "..." to empty once a picture shows.
    EXPECT_EQ(g().cell_text(W::col_image, 1), "");

    // OK with the preset picture rewrites it in place.
    {
        t_dialog_script script;
        // OK with the editor's preset file writes the same picture back under the same name.
        script.answer_window("f_PictureEditorDlg", editor_then_ok([] {}));
        double_click(W::col_image, 1);
    }
    EXPECT_EQ(pictures(), QStringList{"Steel.png"});
    EXPECT_EQ(read_bytes(folder + "Steel.png"), blue_png());

    // Cancel in the editor changes nothing.
    {
        t_dialog_script script;
        // A file set in the editor and then Cancel copies nothing for Alu.
        script.answer_window("f_PictureEditorDlg", [&](QDialog&) {
            editor.file_name = chosen;
            click(editor.bb_cancel);
        });
        double_click(W::col_image, 2);
    }
    EXPECT_EQ(pictures(), QStringList{"Steel.png"});
    EXPECT_EQ(shown_colour(2), "none");
}

// A failed write names the target path and keeps the older picture. A chosen file that is not a
// picture raises an error and changes nothing. A row without a name opens no editor, and double
// clicks outside picture cells open nothing.
TEST_F(material_pictures, a_picture_that_cannot_be_stored_leaves_the_older_one) {
    picture("Steel.jpg", red_jpeg());
    const QString chosen = elsewhere + "Steel.PNG";
    write_bytes(chosen, blue_png());
    const QString garbage = elsewhere + "x.png";
    write_bytes(garbage, "no picture");
    w->set_materials(list_of({"Steel", ""}));
    click(w->tb_append_row);  // a row without a name
    w->show();
    {  // The write fails: said with the path, the older picture stays and shows.
        t_dialog_script script;
        script.answer_window("f_PictureEditorDlg", editor_then_ok([&] { editor.file_name = chosen; }));
        script.answer_message(mr_ok, "Cannot save the file: " + folder + "Steel.png");
        // The fault fails the write at its rename step and is switched off straight after, so
        // later writes in this test succeed.
        set_write_fault_for_tests(t_write_fault::on_rename);
        double_click(W::col_image, 1);
        set_write_fault_for_tests(t_write_fault::none);
    }
    EXPECT_EQ(pictures(), QStringList{"Steel.jpg"});
    EXPECT_EQ(shown_colour(1), "red");
    {  // A file that is no picture: said, and nothing changes.
        t_dialog_script script;
        script.answer_window("f_PictureEditorDlg", editor_then_ok([&] { editor.file_name = garbage; }));
        script.answer_message(mr_ok, "Error loading file.: " + garbage);
        double_click(W::col_image, 1);
        // Index 1 because the editor window was recorded first.
        EXPECT_EQ(script.shown()[1].message_kind, t_message_kind::error);
    }
    EXPECT_EQ(pictures(), QStringList{"Steel.jpg"});
    EXPECT_EQ(read_bytes(folder + "Steel.jpg"), red_jpeg());
    EXPECT_EQ(shown_colour(1), "red");
    {  // A row without a name has no picture to choose.
        t_dialog_script script;
        // Only the message appears; the script answers no editor for the unnamed row.
        script.answer_message(mr_ok, "cannot be empty![Name]");
        double_click(W::col_image, 2);
    }
    {  // Double clicks elsewhere open nothing.
        t_dialog_script script;
        double_click(W::col_name, 1);
        double_click(W::col_mass, 1);
        // A double click on the picture column's header, not on a cell.
        QTest::mouseDClick(
            g().view()->horizontalHeader()->viewport(), Qt::LeftButton, {},
            QPoint(g().view()->horizontalHeader()->sectionViewportPosition(W::col_image) + 10, 5));
        EXPECT_EQ(script.shown().size(), 0u);
    }
}

}  // namespace
