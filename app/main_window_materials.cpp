// The Materials command: the materials window, and the list it changed saved.

#include "app/main_window.h"

#include <QComboBox>

#include "app/working_folder.h"
#include "model/materials.h"
#include "platform/file_names.h"
#include "platform/message_dialogs.h"
#include "platform/modal_window.h"
#include "platform/text_bridge.h"
#include "settings/app_settings.h"
#include "texts/text_slots.h"
#include "windows/material_combo.h"
#include "windows/materials_types_1d_window.h"
#include "windows/picture_editor_dlg.h"

// Names typed into the grids join the materials list first, so they show in the window even when
// it is cancelled.
void Tf_main_window::materials_miClick() {
    add_combo_materials_to_list(materials_, *cb_sheets_bars_types);
    Tf_PictureEditorDlg picture_editor(images_, this);
    Tf_MaterialsTypes1D_window window(files_.materials_images_folder, settings_.interface_settings.num_digits_price,
                                      settings_.interface_layout.font_grid, picture_editor, images_, this);
    window.set_materials(materials_);
    if (show_modal(window) != mr_ok) return;
    window.get_materials(materials_);
    materials_list_changed();
}

bool Tf_main_window::save_materials_list() {
    const bool saved = static_cast<bool>(materials_.save_file(files_.materials_file.toStdString()));
    // The list stays changed in memory either way; the save at exit tries again.
    if (!saved)
        show_error(utf8_to_qstring(txt_cannot_save_file) + QStringLiteral(": ") + files_.materials_file, this);
    // The time-stamped copy is a courtesy: the user is not troubled when it cannot be written.
    const QString copy = files_.backup_materials_folder + QStringLiteral("materials") + timestamp_text() +
                         QStringLiteral(".xml");
    materials_.save_file(copy.toStdString());
    return saved;
}

void Tf_main_window::materials_list_changed() {
    save_materials_list();
    // Results were found with the old masses, prices and rotations.
    invalidate_results();
    fill_materials_combo(*cb_sheets_bars_types, materials_);
}
