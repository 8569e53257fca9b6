#pragma once

#include "platform/file_dialogs.h"
#include "platform/picture.h"

#include <QDialog>
#include <QString>

class QPushButton;
class QToolButton;
class Tdm_model_cut_vcl;
class t_picture_box;

// Shows one picture and lets the user open another picture file, save the shown one elsewhere or
// clear it. It deals in paths: the caller sets file_name (a picture file, or empty for none),
// shows the dialog and after OK reads file_name back: a path is the picture to use, the empty
// text means no picture. The dialog writes no file but through Export.
// Reads a picture file under the busy cursor. One that cannot be read is reported (the file error
// text and the path) and gives false, the picture left as it was.
bool load_picture_or_report(t_picture& picture, const QString& path, QWidget* parent);

class Tf_PictureEditorDlg final : public QDialog {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(Tf_PictureEditorDlg)

public:
    explicit Tf_PictureEditorDlg(const Tdm_model_cut_vcl& images, QWidget* parent = nullptr);

    // Kept between showings; the caller sets it before each.
    QString file_name;

    // The picture shown, as read from its file.
    const t_picture& picture() const { return picture_; }

    void FormShow();
    void tb_loadClick();
    void tb_exportClick();
    void tb_clearClick();
    void apply_texts();

    QToolButton* tb_load;
    QToolButton* tb_export;
    QToolButton* tb_clear;
    t_picture_box* Image1;
    QPushButton* bb_ok;
    QPushButton* bb_cancel;
    t_file_dialog OpenDialog;
    t_file_dialog SaveDialog;

protected:
    void showEvent(QShowEvent* event) override;

private:
    void show_picture(const t_picture& picture);

    t_picture picture_;
};
