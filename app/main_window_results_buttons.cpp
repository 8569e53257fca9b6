// The results page's copy of one pattern's drawing.

#include "app/main_window.h"

#include <QMenu>

#include "platform/clipboard.h"
#include "platform/grid.h"
#include "settings/app_settings.h"

void Tf_main_window::results_1d_copy_miClick() {
    // The cell the menu was opened on: its top-left corner is where the user clicked.
    int col = 0;
    int row = 0;
    if (!g_results_1d->cell_at(g_results_1d->mapFromGlobal(results_1d_pm->pos()), col, row)) return;
    if (row < g_results_1d->fixed_rows()) return;
    const int pieces = settings_.interface_layout.columns.results_1d.pieces.index;
    if (pieces < 0 || pieces >= g_results_1d->column_count()) return;
    // The drawing, or the pattern's line of text when the patterns show as text.
    if (const QPixmap* drawing = g_results_1d->cell_image(pieces, row))
        set_clipboard_image(drawing->toImage());
    else
        set_clipboard_text(g_results_1d->cell_text(pieces, row));
}
