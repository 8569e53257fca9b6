#include "windows/materials_types_1d_window.h"

#include "platform/busy_cursor.h"
#include "platform/dialog_layout.h"
#include "platform/file_names.h"
#include "platform/font_record.h"
#include "platform/fraction_texts.h"
#include "platform/grid.h"
#include "platform/grid_excel.h"
#include "platform/grid_utilities.h"
#include "platform/key_bindings.h"
#include "platform/message_dialogs.h"
#include "platform/modal_window.h"
#include "platform/picture.h"
#include "platform/text_bridge.h"
#include "settings/cad_font.h"
#include "texts/text_slots.h"
#include "windows/material_pictures.h"
#include "windows/model_cut_vcl_module.h"
#include "windows/picture_editor_dlg.h"

#include <QCloseEvent>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QPrinter>
#include <QPushButton>
#include <QShowEvent>
#include <QToolButton>
#include <QVBoxLayout>

#include <initializer_list>
#include <utility>

namespace {

QString text(const char* slot) {
    return utf8_to_qstring(slot);
}

// A mass or an area as the user types it, in the user's number format, or as the mixed number
// the window writes for a value with a fraction ("12 3/8").
bool read_amount(const QString& typed, fractional_double& value) {
    double number = 0.0;
    if (text_to_number(typed, number)) {
        value = fractional_double();
        value.assign_double(number);
        return true;
    }
    fractional_double mixed;
    if (!text_to_fraction(typed, mixed)) return false;
    value = mixed;
    return true;
}

// A cell's mass or area for the list: the material's own value while the cell holds the text
// written for it (the text has only the price digits, the value may have more), else the text
// read anew. An empty cell is 0.
fractional_double amount_of(const QString& cell, const QString* written, const fractional_double* own) {
    const QString typed = trimmed_text(cell);
    if (typed.isEmpty()) return fractional_double();
    if (written && own && cell == *written) return *own;
    fractional_double value;
    if (read_amount(typed, value)) return value;
    return fraction_from_text(typed);
}

QPixmap cell_picture(const QImage& image, int width) {
    if (image.size() == QSize(width, width)) return QPixmap::fromImage(image);
    return QPixmap::fromImage(image.scaled(width, width, Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
}

}  // namespace

Tf_MaterialsTypes1D_window::Tf_MaterialsTypes1D_window(const QString& pictures_folder,
                                                       const int32_t& num_digits_price,
                                                       const t_cad_font& grid_font,
                                                       Tf_PictureEditorDlg& picture_editor,
                                                       const Tdm_model_cut_vcl& images, QWidget* parent)
    : QDialog(parent),
      pictures_folder_(pictures_folder),
      num_digits_price_(num_digits_price),
      grid_font_(grid_font),
      picture_editor_(picture_editor) {
    setObjectName("f_MaterialsTypes1D_window");

    auto* tools = new QHBoxLayout;
    tb_append_row = add_tool_button(this, tools, images.il_parts_stock.icon(image_add_row));
    tb_delete = add_tool_button(this, tools, images.il_parts_stock.icon(image_delete_row));
    tb_print = add_tool_button(this, tools, images.il_parts_stock.icon(image_print_list));
    tb_export = add_tool_button(this, tools, images.il_parts_stock.icon(image_excel));
    tools->addStretch(1);

    pg_data = new t_grid(this);
    t_grid& g = *pg_data;
    g.set_column_count(column_count);
    g.set_fixed_rows(1);
    g.set_fixed_columns(1);
    g.set_row_count(1);
    g.set_default_row_height(17);
    t_grid_options options = g.options();
    options.editing = true;
    options.tab_navigation = true;
    options.range_select = true;
    options.clear_on_delete = true;
    options.copy = true;
    options.column_sizing = true;
    options.row_sizing = true;
    options.multi_line = true;
    // Captions longer than the narrow columns ("Ox Drehung") wrap rather than being cut.
    options.word_wrap = true;
    options.rows_grow = true;
    options.sort_on_click = true;
    options.sort_indicator = true;
    g.set_options(options);
    for (int c : {col_ox, col_oy, col_oz})
        g.set_column_check_boxes(c, true, true);
    g.set_column_read_only(col_image, true);
    for (int c : {col_index, col_ox, col_oy, col_oz, col_image})
        g.set_column_sortable(c, false);
    for (int c = 0; c < column_count; ++c) {
        g.set_column_min_width(c, 25);
        g.set_column_width(c, c == col_index ? 44 : c == col_name ? 206 : 80);
    }
    g.set_column_min_width(col_image, 32);
    g.set_column_max_width(col_image, 100);

    bbOk = new QPushButton("OK", this);
    bbOk->setDefault(true);
    bbCancel = new QPushButton("Cancel", this);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(tools);
    layout->addWidget(pg_data, 1);
    layout->addLayout(button_row({bbOk, bbCancel}));
    resize(800, 440);

    sdExcel.kind = t_file_dialog_kind::save;
    sdExcel.filter = "Excel (*.xls)|*.xls";
    // A name typed without extension still becomes a workbook's name.
    sdExcel.default_ext = "xls";
    sdExcel.overwrite_prompt = true;

    g.on_click = [this] { pg_dataClick(); };
    g.on_double_click = [this](int col, int row) { pg_dataDblClick(col, row); };
    g.on_key_down = [this](int& key, Qt::KeyboardModifiers modifiers) { pg_dataKeyDown(key, modifiers); };
    g.on_cell_changed = [this](int col, int row, const QString& old_text, QString& new_text,
                               bool& allow_exit) {
        pg_dataCellChanged(col, row, old_text, new_text, allow_exit);
    };
    g.on_column_resized = [this](int col, int new_width, bool& allow) {
        pg_dataColumnResized(col, new_width, allow);
    };
    g.on_end_sort = [this](int col) { pg_dataEndSort(col); };

    // A tool button leaves the keyboard focus where it is: a name still in its editor is taken
    // first, so the export, the print and the rows see what the user typed.
    using W = Tf_MaterialsTypes1D_window;
    for (const auto& [button, handler] :
         {std::pair{tb_append_row, &W::tb_append_rowClick}, std::pair{tb_delete, &W::tb_deleteClick},
          std::pair{tb_print, &W::tb_printClick}, std::pair{tb_export, &W::tb_exportClick}})
        connect(button, &QToolButton::clicked, this, [this, handler] {
            if (pg_data->commit_editor()) (this->*handler)();
        });
    connect(bbOk, &QPushButton::clicked, this, &Tf_MaterialsTypes1D_window::bbOkClick);
    connect(bbCancel, &QPushButton::clicked, this, &Tf_MaterialsTypes1D_window::bbCancelClick);

    apply_texts();
    update_buttons();
}

// An editor still open commits as the grid goes, after this window's own part is gone: the grid
// must not call back into it then.
Tf_MaterialsTypes1D_window::~Tf_MaterialsTypes1D_window() {
    t_grid& g = *pg_data;
    g.on_click = nullptr;
    g.on_double_click = nullptr;
    g.on_key_down = nullptr;
    g.on_cell_changed = nullptr;
    g.on_column_resized = nullptr;
    g.on_end_sort = nullptr;
}

t_material_pictures Tf_MaterialsTypes1D_window::pictures() const {
    return t_material_pictures(pictures_folder_);
}

// ---------------------------------------------------------------------------------------------
// The list in and out

void Tf_MaterialsTypes1D_window::set_materials(const t_bars_type_array& materials) {
    t_grid& g = *pg_data;
    const t_grid_change_events_detached detached(g);
    g.set_row_count(g.fixed_rows());
    sources_.clear();
    const int digits = num_digits_price_;
    t_busy_cursor busy;
    t_grid_update_bracket bracket(g);
    for (const t_bar_type& material : materials.items) {
        const QString name = to_qstring(material.name);
        if (trimmed_text(name).isEmpty()) continue;
        const int row = g.append_row();
        t_row_source source{material, fraction_to_text_fixed(material.mass, digits),
                            fraction_to_text_fixed(material.area, digits)};
        g.set_cell_text(col_name, row, name);
        g.set_cell_checked(col_ox, row, material.ox_rotation_allowed != 0);
        g.set_cell_checked(col_oy, row, material.oy_rotation_allowed != 0);
        g.set_cell_checked(col_oz, row, material.oz_rotation_allowed != 0);
        g.set_cell_text(col_mass, row, source.mass_text);
        g.set_cell_text(col_area, row, source.area_text);
        if (!draw_picture(row, name)) show_no_picture(row);
        g.set_row_data(row, static_cast<int64_t>(sources_.size()));
        sources_.push_back(std::move(source));
    }
    renumber_grid_rows(g, g.fixed_rows());
}

void Tf_MaterialsTypes1D_window::get_materials(t_bars_type_array& materials) const {
    const t_grid& g = *pg_data;
    materials.clear();
    for (int row = g.fixed_rows(); row < g.row_count(); ++row) {
        const QString name = trimmed_text(g.cell_text(col_name, row));
        if (name.isEmpty()) continue;
        const int64_t index = g.row_data(row);
        const t_row_source* source = index >= 0 && index < static_cast<int64_t>(sources_.size())
                                         ? &sources_[static_cast<size_t>(index)]
                                         : nullptr;
        t_bar_type material = source ? source->material : t_bar_type();
        material.name = to_w_string(name);
        material.ox_rotation_allowed = g.cell_checked(col_ox, row) ? 1 : 0;
        material.oy_rotation_allowed = g.cell_checked(col_oy, row) ? 1 : 0;
        material.oz_rotation_allowed = g.cell_checked(col_oz, row) ? 1 : 0;
        material.mass = amount_of(g.cell_text(col_mass, row), source ? &source->mass_text : nullptr,
                                  source ? &source->material.mass : nullptr);
        material.area = amount_of(g.cell_text(col_area, row), source ? &source->area_text : nullptr,
                                  source ? &source->material.area : nullptr);
        materials.items.push_back(std::move(material));
    }
}

// ---------------------------------------------------------------------------------------------
// Pictures in the grid

bool Tf_MaterialsTypes1D_window::draw_picture(int row, const QString& name) {
    const QString path = pictures().find(name);
    if (path.isEmpty()) return false;
    const int width = pg_data->column_width(col_image);
    const QImage image = read_picture_scaled(path, QSize(width, width));
    if (image.isNull()) return false;
    pg_data->set_cell_image(col_image, row, cell_picture(image, width));
    pg_data->clear_cell(col_image, row);
    return true;
}

void Tf_MaterialsTypes1D_window::show_no_picture(int row) {
    pg_data->clear_cell_image(col_image, row);
    pg_data->set_cell_text(col_image, row, "...");
}

// The chosen file is read before anything on disk changes, so keeping the preset picture rewrites
// it in place; the older pictures of the material go only once the new one is written.
void Tf_MaterialsTypes1D_window::replace_picture(int row, const QString& name, const QString& chosen_path) {
    t_picture picture;
    if (!load_picture_or_report(picture, chosen_path, this)) return;
    QString written_path;
    t_write_result written;
    {
        t_busy_cursor busy;
        pg_data->set_cell_image(col_image, row,
                                cell_picture(picture.image(), pg_data->column_width(col_image)));
        pg_data->clear_cell(col_image, row);
        written = pictures().store(name, picture, QFileInfo(chosen_path).suffix(), written_path);
        // The row shows what the folder holds: the older picture is still there.
        if (!written.ok && !draw_picture(row, name)) show_no_picture(row);
    }
    if (!written.ok) show_error(text(txt_cannot_save_file) + ": " + written_path, this);
    update_buttons();
}

void Tf_MaterialsTypes1D_window::delete_picture(int row) {
    if (!pg_data->cell_image(col_image, row)) return;
    if (show_message(t_message_kind::confirmation, text(txt_delete) + "? " + text(txt_cannot_be_reversed),
                     t_message_buttons::yes_no, this) != mr_yes)
        return;
    pictures().remove(trimmed_text(pg_data->cell_text(col_name, row)));
    show_no_picture(row);
}

void Tf_MaterialsTypes1D_window::undo_renames() {
    const t_material_pictures folder = pictures();
    for (auto it = renames_.rbegin(); it != renames_.rend(); ++it)
        folder.rename(it->second, it->first);
    renames_.clear();
}

// ---------------------------------------------------------------------------------------------
// Showing and closing

void Tf_MaterialsTypes1D_window::apply_texts() {
    setWindowTitle(text(txt_materials_types));
    tb_append_row->setText(text(txt_append));
    tb_delete->setText(text(txt_delete));
    tb_print->setText(text(txt_print));
    tb_export->setText(text(txt_export));
    const QString rotation = text(txt_rotation);
    const QString headers[column_count] = {"#",
                                           text(txt_name),
                                           "Ox " + rotation,
                                           "Oy " + rotation,
                                           "Oz " + rotation,
                                           text(txt_mass),
                                           text(txt_area),
                                           text(txt_image)};
    for (int c = 0; c < column_count; ++c)
        pg_data->set_cell_text(c, 0, headers[c]);
}

void Tf_MaterialsTypes1D_window::FormShow() {
    apply_texts();
    QFont font = pg_data->grid_font();
    record_to_font(font, grid_font_);
    pg_data->set_grid_font(font);
    for (int c = 0; c < column_count; ++c)
        pg_data->widen_to_header(c);
    may_close = true;
    renames_.clear();
    // The grid comes up on its first name, as a grid with rows always has a current cell.
    t_grid& g = *pg_data;
    if (g.selection().top == -1 && g.row_count() > g.fixed_rows())
        g.set_current_cell(col_name, g.fixed_rows());
    g.setFocus();
    update_buttons();
}

void Tf_MaterialsTypes1D_window::update_buttons() {
    const bool rows = pg_data->row_count() > pg_data->fixed_rows();
    tb_print->setEnabled(rows);
    tb_export->setEnabled(rows);
    tb_delete->setEnabled(pg_data->selection().top != -1);
}

void Tf_MaterialsTypes1D_window::bbOkClick() {
    may_close = check_materials();
    done(mr_ok);
}

void Tf_MaterialsTypes1D_window::bbCancelClick() {
    may_close = true;
    done(mr_cancel);
}

void Tf_MaterialsTypes1D_window::done(int result) {
    if (!FormClose()) return;
    // Only OK hands the list on; any other end leaves the pictures named as the list still is.
    if (result != mr_ok) undo_renames();
    renames_.clear();
    QDialog::done(result);
}

void Tf_MaterialsTypes1D_window::reject() {
    bbCancelClick();
}

void Tf_MaterialsTypes1D_window::showEvent(QShowEvent* event) {
    // Before the dialog's own handling, so the layout sees the texts of this showing.
    if (!event->spontaneous()) FormShow();
    QDialog::showEvent(event);
}

// The title bar's close button: Cancel, except after an OK whose check failed.
void Tf_MaterialsTypes1D_window::closeEvent(QCloseEvent* event) {
    if (!FormClose()) {
        event->ignore();
        return;
    }
    QDialog::closeEvent(event);
}

// ---------------------------------------------------------------------------------------------
// Checks

bool Tf_MaterialsTypes1D_window::check_materials() {
    t_grid& g = *pg_data;
    const int first = g.fixed_rows();
    for (int row = first; row < g.row_count(); ++row)
        g.set_cell_text(col_name, row, trimmed_text(g.cell_text(col_name, row)));
    bool deleted = false;
    for (int row = g.row_count() - 1; row >= first; --row) {
        if (!g.cell_text(col_name, row).isEmpty()) continue;
        g.delete_rows(row);
        deleted = true;
    }
    if (deleted) renumber_grid_rows(g, first);
    for (int i = first; i < g.row_count(); ++i) {
        const QString name = g.cell_text(col_name, i);
        for (int j = i + 1; j < g.row_count(); ++j) {
            if (g.cell_text(col_name, j) != name) continue;
            g.focus_cell(col_name, i);
            show_error(text(txt_duplicated_values) + ": " + name + " (" + g.cell_text(col_index, i) + ", " +
                           g.cell_text(col_index, j) + ")",
                       this);
            return false;
        }
    }
    update_buttons();
    return true;
}

void Tf_MaterialsTypes1D_window::pg_dataCellChanged(int col, int row, const QString& old_text,
                                                    QString& new_text, bool& allow_exit) {
    allow_exit = true;
    new_text = trimmed_text(new_text);
    if (col == col_name) {
        const QString& name = new_text;
        if (name.isEmpty()) {
            show_error(text(txt_cannot_be_empty), this);
            return;
        }
        if (!is_valid_file_name(name)) {
            show_error(text(txt_incorrect_value), this);
            return;
        }
        if (!old_text.isEmpty()) {
            if (pictures().rename(old_text, name)) renames_.emplace_back(old_text, name);
        } else {
            draw_picture(row, name);
        }
        update_buttons();
        return;
    }
    if (col != col_mass && col != col_area) return;
    if (new_text.isEmpty()) return;
    fractional_double value;
    if (!read_amount(new_text, value)) {
        show_error(text(txt_invalid_number) + ": " + new_text, this);
        allow_exit = false;
    } else if (value.to_double() < 0.0) {
        show_error(text(txt_value_not_negative) + ": " + new_text, this);
        allow_exit = false;
    }
}

// ---------------------------------------------------------------------------------------------
// Commands

void Tf_MaterialsTypes1D_window::append_row() {
    t_grid& g = *pg_data;
    const int row = g.append_row();
    show_no_picture(row);
    renumber_grid_rows(g, g.fixed_rows());
    g.focus_cell(col_name, row);
    update_buttons();
}

void Tf_MaterialsTypes1D_window::tb_append_rowClick() {
    append_row();
}

// The material's picture files stay: a row deleted by mistake can be typed again with its name.
void Tf_MaterialsTypes1D_window::tb_deleteClick() {
    t_grid& g = *pg_data;
    const int row = g.selection().top;
    if (row < g.fixed_rows() || row >= g.row_count()) return;
    if (show_message(t_message_kind::confirmation, text(txt_delete_piece_question), t_message_buttons::yes_no,
                     this) != mr_yes)
        return;
    g.delete_rows(row);
    renumber_grid_rows(g, g.fixed_rows());
    update_buttons();
}

void Tf_MaterialsTypes1D_window::tb_printClick() {
    const std::unique_ptr<QPrinter> printer = pdPrint.execute(this);
    if (!printer) return;
    printer->setDocName(windowTitle());
    t_grid_print_options& print = pg_data->print_options();
    print.title = windowTitle();
    print.header = QStringList{windowTitle()};
    print.header_distance = 0.01;
    print.fit_to_page_width = true;
    pg_data->print(*printer);
}

void Tf_MaterialsTypes1D_window::tb_exportClick() {
    sdExcel.file_name.clear();
    if (!sdExcel.execute(this)) return;
    QString path = sdExcel.file_name;
    // False: the user would not replace the file the workbook's extension now names.
    if (!adjust_excel_extension(path, this)) return;
    int32_t code;
    {
        t_busy_cursor busy;
        code = export_grid_to_excel(*pg_data, path);
    }
    if (code != 0) show_error(text(txt_cannot_save_file) + ": " + path, this);
}

void Tf_MaterialsTypes1D_window::pg_dataClick() {
    update_buttons();
}

void Tf_MaterialsTypes1D_window::pg_dataDblClick(int col, int row) {
    t_grid& g = *pg_data;
    if (col != col_image || row < g.fixed_rows() || row >= g.row_count()) return;
    const QString name = trimmed_text(g.cell_text(col_name, row));
    if (name.isEmpty()) {
        show_error(text(txt_cannot_be_empty) + "[" + text(txt_name) + "]", this);
        return;
    }
    picture_editor_.file_name = pictures().find(name);
    if (show_modal(picture_editor_) != mr_ok) return;
    if (picture_editor_.file_name.isEmpty()) {
        delete_picture(row);
        return;
    }
    replace_picture(row, name, picture_editor_.file_name);
}

void Tf_MaterialsTypes1D_window::pg_dataKeyDown(int& key, Qt::KeyboardModifiers modifiers) {
    t_grid& g = *pg_data;
    const t_grid_rect selection = g.selection();
    const int first_row = g.fixed_rows();
    const int last_row = g.row_count() - 1;
    const int last_col = g.column_count() - 1;
    const bool in_rows = selection.top >= first_row && selection.top <= last_row;
    // The window's keys hold pressed alone: with Shift, Ctrl or Alt they are an open editor's or
    // the grid's (Shift+Insert pastes into a name, Shift+Down selects).
    if (!pressed_alone(modifiers)) return;
    // A row added by a key takes what an open editor holds first, as a tool button does; a refused
    // text keeps its editor. The key is used up either way: from an open editor it would reach the
    // grid and add a second row, and the keypad's "+" would start the new row's name.
    const auto append_after_the_edit = [&] {
        if (g.commit_editor()) append_row();
        key = 0;
    };
    switch (key) {
        case Qt::Key_Tab:
        case Qt::Key_Right:
            if (!in_rows || selection.left != last_col) return;
            if (selection.top != last_row) {
                const int bottom = std::min(selection.bottom + 1, last_row);
                g.set_selection({col_name, selection.top + 1, col_name, bottom});
                g.scroll_into_view(col_name, selection.top + 1);
                update_buttons();
                key = 0;
            } else {
                append_after_the_edit();
            }
            return;
        case Qt::Key_Left:
            if (g.is_editing() || !in_rows || selection.left != col_name) return;
            // From the first row there is no row above to go to: the selection stays.
            if (selection.top > first_row) {
                g.set_selection({last_col, selection.top - 1, last_col, selection.bottom - 1});
                g.scroll_into_view(last_col, selection.top - 1);
                update_buttons();
            }
            key = 0;
            return;
        case Qt::Key_Down:
            if (!in_rows || selection.top != last_row) return;
            append_after_the_edit();
            return;
        case Qt::Key_Insert:
            append_after_the_edit();
            return;
        case Qt::Key_Plus:
            if (!(modifiers & Qt::KeypadModifier)) return;
            append_after_the_edit();
            return;
        case Qt::Key_Delete:
            if (!in_rows || selection.left != col_image) return;
            delete_picture(selection.top);
            update_buttons();
            return;
        default:
            return;
    }
}

void Tf_MaterialsTypes1D_window::pg_dataColumnResized(int col, int, bool&) {
    if (col != col_image) return;
    t_grid& g = *pg_data;
    t_busy_cursor busy;
    t_grid_update_bracket bracket(g);
    // The grid holds the new width already; a row whose picture is missing or unreadable keeps
    // its cell.
    for (int row = g.fixed_rows(); row < g.row_count(); ++row)
        draw_picture(row, g.cell_text(col_name, row));
}

void Tf_MaterialsTypes1D_window::pg_dataEndSort(int) {
    renumber_grid_rows(*pg_data, pg_data->fixed_rows());
    update_buttons();
}
