/*
 * Runs the results' DXF export as one modal sequence: the options window, then the save dialog,
 * then the export under a busy cursor, then an error message if the export fails. The options and
 * the dialog are owned by the caller and kept between runs, so each run starts from the last
 * confirmed options and the folder of the last written file.
 */
#include "results/dxf_export_command.h"

#include <QFile>
#include <QFileInfo>

#include "platform/busy_cursor.h"
#include "platform/file_dialogs.h"
#include "platform/file_names.h"
#include "platform/message_dialogs.h"
#include "platform/modal_window.h"
#include "platform/text_bridge.h"
#include "results/dxf_export_1d.h"
#include "results/dxf_export_options_1d_window.h"
#include "settings/dxf_export_options.h"
#include "texts/text_slots.h"

void setup_dxf_save_dialog(t_file_dialog& dialog, const QString& folder) {
    dialog.kind = t_file_dialog_kind::save;
    dialog.filter = "DXF|*.dxf";
    dialog.filter_index = 1;
    dialog.default_ext = "dxf";
    dialog.overwrite_prompt = true;
    dialog.initial_dir = folder;
}

void export_results_to_dxf(Tf_export_dxf_options_1d_window& window, t_dxf_export_options_1d& options,
                           t_file_dialog& dialog, const t_list_of_bars& patterns, QWidget* parent) {
    window.set_options(options);
    if (show_modal(window) != mr_ok) return;
    window.get_options(options);

    dialog.file_name = utf8_to_qstring(txt_results) + "_SN1D_" + timestamp_text();
    if (!dialog.execute(parent)) return;
    const QString path = dialog.file_name;
    t_dxf_export_result result;
    {
        t_busy_cursor busy;
        result = export_1d_patterns_to_dxf(QFile::encodeName(path).toStdString(), patterns, options);
    }
    if (result == t_dxf_export_result::written) {
        // Only a written file moves the starting folder; after a failure the next save dialog
        // opens where this one did.
        dialog.initial_dir = QFileInfo(path).absolutePath();
        return;
    }
    QString message = utf8_to_qstring(txt_cannot_save_file) + " : " + path;
    if (result == t_dxf_export_result::not_finite)
        message += "\n" + utf8_to_qstring(txt_number_too_big_short);
    show_error(message, parent);
}
