/*
 * Passes the font choice to the dialog handler.
 */
#include "platform/font_dialog.h"

#include "platform/dialog_seam.h"

bool choose_font(QFont& font, QWidget* parent) {
    return dialog_handler().font(font, parent);
}
