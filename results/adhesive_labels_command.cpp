#include "results/adhesive_labels_command.h"

#include <QPrinter>

#include <functional>

#include "model/parts.h"
#include "model/solution_fractional_1d.h"
#include "model/stock.h"
#include "platform/message_dialogs.h"
#include "platform/modal_window.h"
#include "platform/print_dialog.h"
#include "platform/text_bridge.h"
#include "results/adhesive_labels_parts_settings_window.h"
#include "results/adhesive_labels_print_1d.h"
#include "results/adhesive_labels_stock_settings_window.h"
#include "settings/adhesive_labels_settings.h"
#include "texts/text_slots.h"

namespace {

using t_print_labels = std::function<bool(t_label_canvas&)>;

// More labels than this are a slip of the keyboard (a quantity with a few digits too many), not a
// job: the pages would be written for hours, with no way to stop them, into a file that fills the
// disk.
constexpr int64_t max_labels_per_job = 100000;

// The protocol every label command follows, once settings say what to print and how many; labels
// is the most the job can print.
void ask_print_labels(Tf_adhesive_labels_settings_window& window, t_adhesive_labels_settings& settings,
                      const QString& title, const t_print_dialog& dialog, QWidget* parent, int64_t labels,
                      const t_print_labels& print) {
    window.set_settings(settings);
    if (show_modal(window) != mr_ok) return;
    window.get_settings(settings);
    if (!settings.print_linear_items && !settings.print_rectangular_items) return;
    if (labels > max_labels_per_job) {
        show_error(utf8_to_qstring(txt_number_too_big_short) + QStringLiteral(": ") + QString::number(labels), parent);
        return;
    }
    const std::unique_ptr<QPrinter> printer = dialog.execute(parent);
    if (!printer) return;
    printer->setDocName(title);
    t_print_job_label_canvas canvas(*printer);
    if (print(canvas)) return;
    // A file the printer writes is named, as every file error is; a device only by its name.
    const QString file = printer->outputFileName();
    show_error(file.isEmpty() ? utf8_to_qstring(txt_printing) + QStringLiteral(": ") + printer->printerName()
                              : utf8_to_qstring(txt_cannot_save_file) + QStringLiteral(": ") + file,
               parent);
}

QString title_of(const char* kind) {
    return utf8_to_qstring(txt_adhesive_labels) + QStringLiteral("-") + utf8_to_qstring(kind);
}

}  // namespace

void ask_print_result_labels(Tf_adhesive_labels_parts_settings_window& window,
                             t_adhesive_labels_settings& settings, const my_w_string& company,
                             const t_list_of_bars& patterns, const t_print_dialog& dialog, QWidget* parent) {
    settings.print_rectangular_items = false;
    settings.print_linear_items = true;
    settings.number_of_pieces = count_result_labels(patterns);
    ask_print_labels(
        window, settings, utf8_to_qstring(txt_adhesive_labels), dialog, parent, settings.number_of_pieces,
        [&](t_label_canvas& canvas) { return print_result_labels(canvas, settings, company, patterns); });
}

void ask_print_part_labels(Tf_adhesive_labels_parts_settings_window& window,
                           t_adhesive_labels_settings& settings, const my_w_string& company,
                           const t_parts_fractional_or_true_shape_array& parts, const t_print_dialog& dialog,
                           QWidget* parent) {
    settings.print_linear_items = true;
    settings.print_rectangular_items = true;
    settings.number_of_pieces = parts.count_pieces_1d();
    ask_print_labels(
        window, settings, title_of(txt_pieces_caps), dialog, parent, parts.count_pieces(),
        [&](t_label_canvas& canvas) { return print_part_labels(canvas, settings, company, parts); });
}

void ask_print_stock_labels(Tf_adhesive_labels_stock_settings_window& window,
                            t_adhesive_labels_settings& settings, const my_w_string& company,
                            const t_stock_fractional_or_true_shape_array& stock, const t_print_dialog& dialog,
                            QWidget* parent) {
    settings.print_linear_items = true;
    settings.print_rectangular_items = true;
    settings.number_of_pieces = stock.count_pieces_1d();
    ask_print_labels(window, settings, title_of(txt_stock), dialog, parent, stock.count_pieces(),
                     [&](t_label_canvas& canvas) {
        return print_stock_labels(canvas, settings, company, stock);
    });
}
