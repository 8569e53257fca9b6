/*
 * Passes the modal showing of a window on to the dialog seam's handler.
 */
#include "platform/modal_window.h"

#include "platform/dialog_seam.h"

t_modal_result show_modal(QDialog& window) {
    return dialog_handler().modal(window);
}
