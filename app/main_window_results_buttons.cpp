// The results tool bar's print and save buttons, which serve the page the results show (the
// cutting patterns or the statistics), and the copy of one pattern's drawing.

#include "app/main_window.h"

#include <QMenu>
#include <QPrinter>
#include <QTabWidget>

#include <memory>

#include "foundation/program_identity.h"
#include "platform/clipboard.h"
#include "platform/grid.h"
#include "platform/grid_picture.h"
#include "platform/text_bridge.h"
#include "settings/app_settings.h"

namespace {

QString print_title_of(const char* what) {
    return utf8_to_qstring(program_name) + QStringLiteral(" - ") + QLatin1String(what);
}

}  // namespace

void Tf_main_window::results_print_tbClick() {
    if (pcResults->currentWidget() != tsGraphic) {
        print_title = print_title_of("statistics");
        print_statistics_pages();
        return;
    }
    const std::unique_ptr<QPrinter> printer = PrintDialog1.execute(this);
    if (!printer) return;
    printer->setDocName(print_title_of("results"));
    g_results_1d->print(*printer);
}

void Tf_main_window::results_save_as_image_tbClick() {
    if (pcResults->currentWidget() == tsGraphic)
        save_results_grid_file();
    else
        save_statistics_file();
    g_results_1d->update();
}

void Tf_main_window::results_save_as_csv_tbClick() {
    if (pcResults->currentWidget() != tsGraphic) return;
    save_cutting_patterns_file();
    g_results_1d->update();
}

void Tf_main_window::results_1d_copy_miClick() {
    // The cell the menu was opened on: its top-left corner is where the user clicked.
    int col = 0;
    int row = 0;
    if (!g_results_1d->cell_at(g_results_1d->mapFromGlobal(results_1d_pm->pos()), col, row)) return;
    if (row < g_results_1d->fixed_rows()) return;
    const int pieces = settings_.interface_layout.columns.results_1d.pieces.index;
    if (pieces < 0 || pieces >= g_results_1d->column_count()) return;
    // The drawing, or the pattern's line of text when the patterns show as text.
    if (const t_grid_picture* drawing = g_results_1d->cell_picture(pieces, row))
        set_clipboard_image(drawing->image());
    else
        set_clipboard_text(g_results_1d->cell_text(pieces, row));
}
