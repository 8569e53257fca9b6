#include "app/main_window.h"

#include "app/working_folder.h"
#include "model/materials.h"
#include "platform/file_names.h"
#include "platform/modal_window.h"
#include "settings/app_settings.h"
#include "windows/material_combo.h"
#include "windows/materials_types_1d_window.h"
#include "windows/picture_editor_dlg.h"

// Names typed into the grids join the materials list first, so they show in the window even when
// it is cancelled. An accepted list is saved, with a time-stamped copy among the backups; a
// failed save is left to the save at exit, which writes the same list again.
void Tf_main_window::materials_miClick() {
    add_combo_materials_to_list(materials_, *cb_sheets_bars_types);
    Tf_PictureEditorDlg picture_editor(images_, this);
    Tf_MaterialsTypes1D_window window(files_.materials_images_folder, settings_.interface_settings.num_digits_price,
                                      settings_.interface_layout.font_grid, picture_editor, images_, this);
    window.set_materials(materials_);
    if (show_modal(window) != mr_ok) return;
    window.get_materials(materials_);
    materials_.save_file(files_.materials_file.toStdString());
    const QString backup = files_.backup_materials_folder + "materials" + timestamp_text() + ".xml";
    materials_.save_file(backup.toStdString());
    invalidate_results();
    fill_materials_combo(*cb_sheets_bars_types, materials_);
}
