#pragma once

#include "model/materials.h"
#include "platform/file_dialogs.h"
#include "platform/print_dialog.h"

#include <QDialog>
#include <QString>

#include <cstdint>
#include <utility>
#include <vector>

class QCloseEvent;
class QPushButton;
class QToolButton;
class Tdm_model_cut_vcl;
class Tf_PictureEditorDlg;
class t_grid;
class t_material_pictures;
struct t_cad_font;

// The list of linear materials: a row per material with its name, the rotations about the three
// axes that its pieces allow, its mass and area per unit of length, and its picture. The pictures
// live in the pictures folder, a file per material named after it; the window renames them with
// their material, and copies a picture chosen in the picture editor there at once.
//
// The caller fills it with set_materials, shows it modally and after OK takes the list back with
// get_materials. A showing that ends otherwise gives the pictures back the names they had.
class Tf_MaterialsTypes1D_window final : public QDialog {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(Tf_MaterialsTypes1D_window)

public:
    // The folder (ending in "/"), the price digits (mass and area use them) and the grid font are
    // read where they live whenever they are used, so a new working folder or setting holds from
    // the next showing.
    Tf_MaterialsTypes1D_window(const QString& pictures_folder, const int32_t& num_digits_price,
                               const t_cad_font& grid_font, Tf_PictureEditorDlg& picture_editor,
                               const Tdm_model_cut_vcl& images, QWidget* parent = nullptr);
    ~Tf_MaterialsTypes1D_window() override;

    // A row per material whose name is not blank.
    void set_materials(const t_bars_type_array& materials);
    // The rows with a name, in the grid's order. A row filled by set_materials keeps what the grid
    // does not show (label, colour), and a mass or area whose cell still holds the text written
    // there keeps its exact value; a row added here has the defaults.
    void get_materials(t_bars_type_array& materials) const;

    void FormShow();
    // Whether the window may close now: not after an OK whose check failed, until Cancel.
    bool FormClose() const { return may_close; }
    void bbOkClick();
    void bbCancelClick();
    void tb_append_rowClick();
    void tb_deleteClick();
    void tb_printClick();
    void tb_exportClick();
    void pg_dataClick();
    void pg_dataDblClick(int col, int row);
    void pg_dataKeyDown(int& key, Qt::KeyboardModifiers modifiers);
    void pg_dataCellChanged(int col, int row, const QString& old_text, QString& new_text, bool& allow_exit);
    void pg_dataColumnResized(int col, int new_width, bool& allow);
    void pg_dataEndSort(int col);

    void append_row();
    // Trims the names, drops the rows without one and refuses two rows of the same name.
    bool check_materials();
    void apply_texts();
    void update_buttons();
    // Asks, then deletes the row's picture files; nothing happens for a row without a picture.
    void delete_picture(int row);

    QToolButton* tb_append_row;
    QToolButton* tb_delete;
    QToolButton* tb_print;
    QToolButton* tb_export;
    t_grid* pg_data;
    QPushButton* bbOk;
    QPushButton* bbCancel;
    t_print_dialog pdPrint;
    t_file_dialog sdExcel;

    bool may_close = true;

    // Grid columns.
    enum : int {
        col_index = 0,
        col_name = 1,
        col_ox = 2,
        col_oy = 3,
        col_oz = 4,
        col_mass = 5,
        col_area = 6,
        col_image = 7,
        column_count = 8
    };

public slots:
    void done(int result) override;
    // Escape: Cancel.
    void reject() override;

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    // A material as set_materials showed it, kept for get_materials: the row's data names it.
    struct t_row_source {
        t_bar_type material;
        QString mass_text;
        QString area_text;
    };

    t_material_pictures pictures() const;
    // The row's picture from the file, drawn at the column's width; false, leaving the cell as it
    // was, when the name has no picture or it cannot be read.
    bool draw_picture(int row, const QString& name);
    void show_no_picture(int row);
    void replace_picture(int row, const QString& name, const QString& chosen_path);
    // Gives the pictures renamed in this showing their old names back, the last rename first.
    void undo_renames();

    const QString& pictures_folder_;
    const int32_t& num_digits_price_;
    const t_cad_font& grid_font_;
    Tf_PictureEditorDlg& picture_editor_;
    std::vector<t_row_source> sources_;
    // Renames of pictures in this showing: old name, new name.
    std::vector<std::pair<QString, QString>> renames_;
};
