// The parts panel's commands: the tool buttons over the parts grid, its More menu, the check after
// a paste, and the marks of the parts a run left unplaced.

#include "app/main_window.h"

#include "app/item_grid.h"
#include "app/list_files.h"
#include "app/parts_grid.h"
#include "app/working_folder.h"
#include "model/cutting_engine.h"
#include "model/solution_fractional_1d.h"
#include "platform/busy_cursor.h"
#include "platform/file_names.h"
#include "platform/grid.h"
#include "platform/grid_utilities.h"
#include "platform/message_dialogs.h"
#include "platform/text_bridge.h"
#include "results/adhesive_labels_command.h"
#include "results/adhesive_labels_parts_settings_window.h"
#include "settings/app_settings.h"
#include "texts/text_slots.h"
#include "windows/import_data_window.h"
#include "windows/material_combo.h"

#include <QAction>
#include <QFileInfo>
#include <QLabel>
#include <QStatusBar>
#include <QToolButton>

#include <algorithm>
#include <vector>

namespace {

// Converts a text slot from UTF-8 to a QString; every message and proposed file name here goes
// through it.
QString text_of(const char* slot) {
    return utf8_to_qstring(slot);
}

// The name a save or export proposes: "PIECES_SN1D_2026_12_10_19_14_50".
QString proposed_name(const char* caps) {
    return text_of(caps) + QStringLiteral("_SN1D_") + timestamp_text();
}

// True only when some row lies below the header rows: with one fixed row and a row count of 1 it
// gives false, so a grid holding just its header counts as empty.
bool has_data_rows(const t_grid& grid) {
    return grid.row_count() > grid.fixed_rows();
}

// The grid's parts; a cell that does not read is shown to the user, and the command stops.
bool read_parts_grid(t_grid& grid, const t_columns_parts& layout,
                     t_parts_fractional_or_true_shape_array& parts) {
    // The error is filled and shown only when the conversion fails; on success nothing is reported
    // and parts holds the grid's rows.
    t_grid_cell_error error;
    if (parts_grid_to_array(grid, layout, parts, error)) return true;
    report_grid_cell_error(grid, error);
    return false;
}

// The path follows the message so the user sees which file could not be written.
void show_cannot_save(const QString& path, QWidget* parent) {
    show_error(text_of(txt_cannot_save_file) + QStringLiteral(": ") + path, parent);
}

}  // namespace

// Yes saves (and goes on only when saved), No goes on, Cancel stops.
bool Tf_main_window::parts_save_question() {
    // Closing the dialog or any answer other than Yes or No falls to the default branch and stops
    // the caller; Yes passes on the save's own result, so a cancelled or failed save also stops
    // it.
    switch (show_message(t_message_kind::confirmation, text_of(txt_parts_changed_save_changes),
                         t_message_buttons::yes_no_cancel, this)) {
        case mr_yes:
            return save_parts_list();
        case mr_no:
            return true;
        default:
            return false;
    }
}

void Tf_main_window::update_parts_buttons() {
    const t_columns_parts& layout = settings_.interface_layout.columns.parts;
    // Save follows the modified flag alone, while printing and labels need a non-blank part and
    // delete or new need any data row; a grid of blank rows can thus be cleared but not printed.
    parts_save_tb->setEnabled(parts_modified);
    const bool blank = parts_grid_is_blank(*sgParts, layout);
    parts_print_tb->setEnabled(!blank);
    parts_print_labels_tb->setEnabled(!blank);
    const bool rows = has_data_rows(*sgParts);
    parts_delete_row_tb->setEnabled(rows);
    parts_new_tb->setEnabled(rows);
    // Only the file name is shown, the full path goes to the tool tip; an empty parts_file leaves
    // both empty.
    lFileName->setText(QFileInfo(files_.parts_file).fileName());
    lFileName->setToolTip(files_.parts_file);
}

void Tf_main_window::parts_new_tbClick() {
    // A changed list asks Yes/No/Cancel about saving, an unchanged one only asks to confirm the
    // deletion; refusing either leaves the grid as it was.
    if (parts_modified) {
        if (!parts_save_question()) return;
    } else if (show_message(t_message_kind::confirmation, text_of(txt_delete_all_data_question),
                            t_message_buttons::yes_no, this) != mr_yes) {
        return;
    }
    sgParts->setFocus();
    {
        t_busy_cursor busy;
        clear_parts_grid(*sgParts);
        invalidate_results();
    }
    // A grid that had no cell chosen yet gets the first one: what is typed next goes into the row.
    if (sgParts->current_row() < sgParts->fixed_rows() || !sgParts->column_visible(sgParts->current_column()))
        focus_first_editable_cell(*sgParts, sgParts->fixed_rows());
    // With no current file, the next Save goes through save_parts_list_to_chosen_file instead of
    // overwriting the former list.
    files_.parts_file.clear();
    parts_modified = false;
    update_parts_buttons();
}

void Tf_main_window::parts_append_new_row_tbClick() {
    sgParts->setFocus();
    const int row = sgParts->append_row();
    set_grid_row_enabled(*sgParts, row, true);
    focus_first_editable_cell(*sgParts, row);
    renumber_grid_rows(*sgParts, row);
    update_parts_buttons();
}

void Tf_main_window::parts_delete_row_tbClick() {
    // When the selection starts in the header rows nothing happens, not even the question.
    if (sgParts->selection().top < sgParts->fixed_rows()) return;
    sgParts->setFocus();
    if (show_message(t_message_kind::confirmation, text_of(txt_delete_piece_question),
                     t_message_buttons::yes_no, this) != mr_yes)
        return;
    {
        t_busy_cursor busy;
        delete_selected_parts_rows(*sgParts);
        invalidate_results();
    }
    parts_modified = true;
    update_parts_buttons();
}

void Tf_main_window::parts_load_tbClick() {
    const t_columns_parts& layout = settings_.interface_layout.columns.parts;
    // The save question comes only for a grid both changed and non-blank; a changed but blank grid
    // is replaced without asking.
    if (parts_modified && !parts_grid_is_blank(*sgParts, layout) && !parts_save_question()) return;
    // The buttons are refreshed before the file dialog, so a save done by the question shows even
    // when the dialog is then cancelled.
    update_parts_buttons();
    if (!od_load_parts.execute(this)) return;
    Tf_import_data_window import_window(this);
    // The file is read straight into engine_.parts; when it fails to open the grid keeps its rows.
    if (!open_parts_list_file(engine_.parts, od_load_parts.file_name, import_window,
                              settings_.interface_layout.columns))
        return;
    {
        t_busy_cursor busy;
        if (settings_.interface_layout.group_parts_after_loading_from_file) engine_.parts.group_identical();
        parts_array_to_grid(*sgParts, layout, engine_.parts);
    }
    // The opened list is the one a later Save writes, never the file that was current before.
    files_.parts_file = od_load_parts.file_name;
    parts_modified = false;
    sbStatus->update();
    focus_first_editable_cell(*sgParts, sgParts->fixed_rows());
    update_parts_buttons();
    // Results found for the former list no longer match the grid.
    invalidate_results();
}

void Tf_main_window::parts_load_append_miClick() {
    const t_columns_parts& layout = settings_.interface_layout.columns.parts;
    // No save question: appending keeps the rows already in the grid.
    if (!od_load_parts.execute(this)) return;
    const QString path = od_load_parts.file_name;
    t_parts_fractional_or_true_shape_array added;
    {
        t_busy_cursor busy;
        // Blank rows go and the grid is read into engine_.parts before the file is opened, so the
        // appended parts follow the values as typed; a cell that does not read stops the command
        // before any file is read.
        delete_blank_parts_rows(*sgParts, layout);
        if (!read_parts_grid(*sgParts, layout, engine_.parts)) return;
    }
    Tf_import_data_window import_window(this);
    // The file's parts are kept apart in added, so only their materials join the combo.
    if (!open_parts_list_file(added, path, import_window, settings_.interface_layout.columns)) return;
    {
        t_busy_cursor busy;
        invalidate_results();
        engine_.parts.append(added);
        if (settings_.interface_layout.group_parts_after_loading_from_file) engine_.parts.group_identical();
        add_parts_materials_to_combo(*cb_sheets_bars_types, added);
        parts_array_to_grid(*sgParts, layout, engine_.parts);
    }
    parts_modified = true;
    focus_first_editable_cell(*sgParts, sgParts->fixed_rows());
    // The next open dialog starts in the folder of the appended file.
    od_load_parts.initial_dir = QFileInfo(path).absolutePath();
    update_parts_buttons();
}

void Tf_main_window::parts_import_tbClick() {
    const t_columns_parts& layout = settings_.interface_layout.columns.parts;
    if (parts_modified && !parts_grid_is_blank(*sgParts, layout) && !parts_save_question()) return;
    if (!od_import_parts.execute(this)) return;
    const QString path = od_import_parts.file_name;
    Tf_import_data_window import_window(this);
    if (!open_parts_list_file(engine_.parts, path, import_window, settings_.interface_layout.columns)) return;
    {
        t_busy_cursor busy;
        invalidate_results();
        if (settings_.interface_layout.group_parts_after_loading_from_file) engine_.parts.group_identical();
        parts_array_to_grid(*sgParts, layout, engine_.parts);
        add_parts_materials_to_combo(*cb_sheets_bars_types, engine_.parts);
    }
    // Unlike a load, the imported grid matches no saved parts-list file, so it counts as changed.
    parts_modified = true;
    // A table is not a parts list: Save asks for a file.
    files_.parts_file.clear();
    focus_first_editable_cell(*sgParts, sgParts->fixed_rows());
    od_import_parts.initial_dir = QFileInfo(path).absolutePath();
    update_parts_buttons();
}

void Tf_main_window::parts_import_append_miClick() {
    const t_columns_parts& layout = settings_.interface_layout.columns.parts;
    if (!od_import_parts.execute(this)) return;
    t_parts_fractional_or_true_shape_array added;
    Tf_import_data_window import_window(this);
    // Here the file is opened before the grid is read, the reverse order of
    // parts_load_append_miClick; the grid is touched only once the file has opened.
    if (!open_parts_list_file(added, od_import_parts.file_name, import_window,
                              settings_.interface_layout.columns))
        return;
    {
        t_busy_cursor busy;
        delete_blank_parts_rows(*sgParts, layout);
        if (!read_parts_grid(*sgParts, layout, engine_.parts)) return;
        invalidate_results();
        engine_.parts.append(added);
        if (settings_.interface_layout.group_parts_after_loading_from_file) engine_.parts.group_identical();
        add_parts_materials_to_combo(*cb_sheets_bars_types, added);
        parts_array_to_grid(*sgParts, layout, engine_.parts);
        // Renumbered from the first data row, since the appended rows follow the old ones.
        renumber_grid_rows(*sgParts, sgParts->fixed_rows());
    }
    parts_modified = true;
    update_parts_buttons();
}

// The grid into the chosen file, which becomes the current one. False when cancelled or not saved.
bool Tf_main_window::save_parts_list_to_chosen_file() {
    const t_columns_parts& layout = settings_.interface_layout.columns.parts;
    // Set on every call so the dialog offers a fresh time stamp.
    sd_save_parts.file_name = proposed_name(txt_pieces_caps);
    if (!sd_save_parts.execute(this)) return false;
    const QString path = sd_save_parts.file_name;
    {
        t_busy_cursor busy;
        // Blank rows are removed from the grid itself, so grid and saved list agree; if only the
        // header is left the grid is reset.
        delete_blank_parts_rows(*sgParts, layout);
        if (!read_parts_grid(*sgParts, layout, engine_.parts)) return false;
        if (!has_data_rows(*sgParts)) clear_parts_grid(*sgParts);
    }
    // The current file and the modified flag change only after a successful write; a failed save
    // leaves the former file current.
    if (!save_parts_list_file(path, engine_.parts)) {
        show_cannot_save(path, this);
        return false;
    }
    files_.parts_file = path;
    parts_modified = false;
    // The buttons are not refreshed here; each caller does it.
    return true;
}

bool Tf_main_window::save_parts_list() {
    const t_columns_parts& layout = settings_.interface_layout.columns.parts;
    const QString path = files_.parts_file;
    // With no current file this is Save As.
    if (path.isEmpty()) {
        if (!save_parts_list_to_chosen_file()) return false;
    } else {
        // Read into a local array, leaving engine_.parts as it was, unlike the chosen-file branch.
        t_parts_fractional_or_true_shape_array parts;
        {
            t_busy_cursor busy;
            delete_blank_parts_rows(*sgParts, layout);
            if (!read_parts_grid(*sgParts, layout, parts)) return false;
            if (!has_data_rows(*sgParts)) clear_parts_grid(*sgParts);
        }
        if (!save_parts_list_file(path, parts)) {
            show_cannot_save(path, this);
            return false;
        }
        parts_modified = false;
    }
    // Reached only on success; every failure returns before the buttons are refreshed.
    update_parts_buttons();
    return true;
}

void Tf_main_window::parts_save_tbClick() {
    save_parts_list();
}

void Tf_main_window::parts_save_as_miClick() {
    // The result is ignored, but the buttons are refreshed in any case, as blank rows may already
    // have been deleted.
    save_parts_list_to_chosen_file();
    update_parts_buttons();
}

void Tf_main_window::revalidate_pasted_parts(int first_row, int last_row) {
    const t_columns_parts& layout = settings_.interface_layout.columns.parts;
    int removed = 0;
    {
        t_busy_cursor busy;
        removed = sanitize_parts_rows(*sgParts, layout, first_row, last_row);
    }
    // One message however many values sanitize_parts_rows reports as removed in the pasted rows.
    if (removed != 0) show_error(text_of(txt_invalid_values_removed), this);
    if (!has_data_rows(*sgParts)) {
        clear_parts_grid(*sgParts);
    } else {
        // Each row's enabled state follows the use-it column's check box when that column is in
        // the layout, otherwise the index column's; with neither (both indexes below 0) every row
        // stays enabled.
        const int check = layout.use_it.index >= 0 ? layout.use_it.index : layout.index.index;
        for (int row = sgParts->fixed_rows(); row < sgParts->row_count(); ++row)
            set_grid_row_enabled(*sgParts, row, check < 0 || sgParts->cell_checked(check, row));
        renumber_grid_rows(*sgParts, sgParts->fixed_rows());
    }
    parts_modified = true;
    update_parts_buttons();
    // This busy cursor lasts to the end of the method, covering only the invalidation.
    t_busy_cursor busy;
    invalidate_results();
}

void Tf_main_window::parts_print_labels_tbClick() {
    const t_columns_parts& layout = settings_.interface_layout.columns.parts;
    if (parts_grid_is_blank(*sgParts, layout)) return;
    {
        t_busy_cursor busy;
        // The grid is read into engine_.parts so the labels follow the values as typed; a cell
        // that does not read stops before the window opens.
        if (!read_parts_grid(*sgParts, layout, engine_.parts)) return;
    }
    Tf_adhesive_labels_parts_settings_window window(this);
    ask_print_part_labels(window, settings_.interface_settings.demand_labels,
                          settings_.interface_settings.my_company.name, engine_.parts, pdStickers, this);
}

void Tf_main_window::parts_export_miClick() {
    const t_columns_parts& layout = settings_.interface_layout.columns.parts;
    sd_export_parts.file_name = proposed_name(txt_pieces_caps);
    if (!sd_export_parts.execute(this)) return;
    {
        t_busy_cursor busy;
        delete_blank_parts_rows(*sgParts, layout);
    }
    // When removing blank rows leaves only the header, the grid is reset and no file is written.
    if (!has_data_rows(*sgParts)) {
        clear_parts_grid(*sgParts);
        update_parts_buttons();
        return;
    }
    export_list_grid(*sgParts, sd_export_parts.file_name, this);
    update_parts_buttons();
}

void Tf_main_window::parts_print_tbClick() {
    // Prints the grid as it stands, without reading or checking its cells.
    print_list_grid(*sgParts, xpComanda->text(), pd_data, this);
}

void Tf_main_window::parts_group_identical_miClick() {
    const t_columns_parts& layout = settings_.interface_layout.columns.parts;
    t_busy_cursor busy;
    delete_blank_parts_rows(*sgParts, layout);
    if (!read_parts_grid(*sgParts, layout, engine_.parts)) return;
    // When group_identical returns false the grid is left as read and the results are kept.
    if (!engine_.parts.group_identical()) return;
    parts_array_to_grid(*sgParts, layout, engine_.parts);
    // Results are invalidated only when one of the three result lists holds something.
    if (engine_.results_2d.count > 0 || engine_.results_1d.count > 0 || engine_.results_any.count > 0)
        invalidate_results();
}

void Tf_main_window::highlight_unplaced_parts() {
    const t_columns_parts& layout = settings_.interface_layout.columns.parts;
    t_parts_fractional_or_true_shape_array parts;
    t_grid_cell_error error;
    // A grid that does not read leaves the colors as they are, with no message, unlike
    // read_parts_grid.
    if (!parts_grid_to_array(*sgParts, layout, parts, error)) return;
    // remaining[k] starts at part k's quantity and counts down as the patterns' pieces claim it.
    std::vector<uint64_t> remaining;
    remaining.reserve(parts.items.size());
    for (const auto& part : parts.items)
        remaining.push_back(part.quantity);
    for (const t_node_single_link* node = engine_.results_1d.head; node; node = node->next) {
        const t_solution_fractional_1d& bar = *t_list_of_bars::item_of(node);
        for (const auto& piece : bar.pieces) {
            // Each piece of a pattern stands for bar.quantity cut pieces, taken from matching
            // parts in grid order, each giving at most what it still has: with quantity 3 and
            // matching parts holding 2 and 5, the first drops to 0 and the second to 4.
            uint64_t n = bar.quantity;
            for (std::size_t k = 0; k < parts.items.size() && n > 0; ++k) {
                const auto& part = parts.items[k];
                // A part matches only when the piece comes from it and the bar's material equals
                // the part's.
                if (!piece.is_from_part(part) || !bar.material.equals(part.material)) continue;
                const uint64_t taken = std::min(n, remaining[k]);
                remaining[k] -= taken;
                n -= taken;
            }
        }
    }
    const QColor magenta(255, 0, 255);
    t_grid_update_bracket bracket(*sgParts);
    for (std::size_t k = 0; k < parts.items.size(); ++k) {
        // Only parts in use that still have pieces left are marked; part k is drawn on row
        // fixed_rows + k, from column 1 on, leaving column 0 uncolored.
        if (!parts.items[k].use_it || remaining[k] == 0) continue;
        const int row = sgParts->fixed_rows() + static_cast<int>(k);
        for (int col = 1; col < sgParts->column_count(); ++col)
            sgParts->set_cell_back_color(col, row, magenta);
    }
}

void Tf_main_window::reset_parts_row_colors() {
    t_grid_update_bracket bracket(*sgParts);
    // The reset starts at the first non-fixed column, while the marking starts at column 1; every
    // data row is turned white.
    for (int row = sgParts->fixed_rows(); row < sgParts->row_count(); ++row)
        for (int col = sgParts->fixed_columns(); col < sgParts->column_count(); ++col)
            sgParts->set_cell_back_color(col, row, Qt::white);
}
