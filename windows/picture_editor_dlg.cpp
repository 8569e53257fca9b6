#include "windows/picture_editor_dlg.h"

#include "platform/busy_cursor.h"
#include "platform/dialog_layout.h"
#include "platform/message_dialogs.h"
#include "platform/modal_result.h"
#include "platform/picture_box.h"
#include "platform/text_bridge.h"
#include "texts/text_slots.h"
#include "windows/model_cut_vcl_module.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QShowEvent>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

const char picture_files[] = "*.jpg;*.jpeg;*.bmp;*.png|*.jpg;*.jpeg;*.bmp;*.png";

}  // namespace

bool load_picture_or_report(t_picture& picture, const QString& path, QWidget* parent) {
    t_file_result loaded;
    {
        t_busy_cursor busy;
        loaded = picture.load_from_file(path);
    }
    if (!loaded) show_error(utf8_to_qstring(txt_error_loading_file) + ": " + path, parent);
    return loaded.ok;
}

Tf_PictureEditorDlg::Tf_PictureEditorDlg(const Tdm_model_cut_vcl& images, QWidget* parent) : QDialog(parent) {
    setObjectName("f_PictureEditorDlg");

    auto* tools = new QHBoxLayout;
    tb_load = add_tool_button(this, tools, images.il_parts_stock.icon(image_open_list));
    tb_export = add_tool_button(this, tools, images.il_parts_stock.icon(image_save_list));
    tb_clear = add_tool_button(this, tools, images.il_parts_stock.icon(image_clear_list));
    tools->addStretch(1);

    Image1 = new t_picture_box(this);

    bb_ok = new QPushButton("OK", this);
    bb_ok->setDefault(true);
    bb_cancel = new QPushButton(this);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(tools);
    layout->addWidget(Image1, 1);
    layout->addLayout(button_row({bb_ok, bb_cancel}));
    setMinimumSize(200, 200);
    resize(420, 360);

    OpenDialog.kind = t_file_dialog_kind::open;
    OpenDialog.filter = picture_files;
    OpenDialog.default_ext = "png";
    OpenDialog.picture_preview = true;
    SaveDialog.kind = t_file_dialog_kind::save;
    SaveDialog.filter = picture_files;
    SaveDialog.default_ext = "png";
    SaveDialog.overwrite_prompt = true;
    SaveDialog.picture_preview = true;

    connect(tb_load, &QToolButton::clicked, this, &Tf_PictureEditorDlg::tb_loadClick);
    connect(tb_export, &QToolButton::clicked, this, &Tf_PictureEditorDlg::tb_exportClick);
    connect(tb_clear, &QToolButton::clicked, this, &Tf_PictureEditorDlg::tb_clearClick);
    connect(bb_ok, &QPushButton::clicked, this, [this] { done(mr_ok); });
    connect(bb_cancel, &QPushButton::clicked, this, [this] { done(mr_cancel); });

    apply_texts();
    show_picture(picture_);
}

void Tf_PictureEditorDlg::apply_texts() {
    setWindowTitle(utf8_to_qstring(txt_image));
    tb_load->setText(utf8_to_qstring(txt_open));
    tb_export->setText(utf8_to_qstring(txt_export));
    tb_clear->setText(utf8_to_qstring(txt_delete));
    // The file dialogs keep their titles in every language.
    OpenDialog.title = "Open";
    SaveDialog.title = "Save";
    bb_cancel->setText(utf8_to_qstring(txt_cancel));
}

void Tf_PictureEditorDlg::show_picture(const t_picture& picture) {
    picture_ = picture;
    Image1->set_picture(picture_.image());
    tb_export->setEnabled(!picture_.empty());
    tb_clear->setEnabled(!picture_.empty());
}

// The picture is read afresh from file_name at every showing. One that cannot be read is
// reported and not shown; file_name stays, so OK hands the caller the same path, which the caller
// then finds unreadable too.
void Tf_PictureEditorDlg::FormShow() {
    apply_texts();
    t_picture picture;
    if (!file_name.isEmpty()) load_picture_or_report(picture, file_name, this);
    show_picture(picture);
}

// A file that cannot be read leaves the picture and file_name as they were.
void Tf_PictureEditorDlg::tb_loadClick() {
    if (!OpenDialog.execute(this)) return;
    const QString path = OpenDialog.file_name;
    t_picture picture;
    if (!load_picture_or_report(picture, path, this)) return;
    show_picture(picture);
    file_name = path;
}

// Offered in the picture's own format (a JPEG as a JPEG file), and written as the bytes it was
// read from. file_name does not change.
void Tf_PictureEditorDlg::tb_exportClick() {
    if (picture_.empty()) return;
    SaveDialog.default_ext = picture_.default_extension();
    SaveDialog.filter = picture_.file_filter();
    SaveDialog.filter_index = 1;
    SaveDialog.file_name.clear();
    if (!SaveDialog.execute(this)) return;
    const QString path = SaveDialog.file_name;
    t_write_result written;
    {
        t_busy_cursor busy;
        written = picture_.save_to_file(path);
    }
    if (!written.ok) show_error(utf8_to_qstring(txt_cannot_save_file) + ": " + path, this);
}

void Tf_PictureEditorDlg::tb_clearClick() {
    show_picture(t_picture());
    file_name.clear();
}

void Tf_PictureEditorDlg::showEvent(QShowEvent* event) {
    // Before the dialog's own handling, so the layout sees the texts of this showing.
    if (!event->spontaneous()) FormShow();
    QDialog::showEvent(event);
}
