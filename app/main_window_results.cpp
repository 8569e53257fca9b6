// The result state of the main window: the Accept/Undo button, the runs menu, and forgetting the
// results when the data they were found for changes.

#include "app/main_window.h"

#include <QAction>
#include <QActionGroup>
#include <QMenu>

#include "model/cutting_engine.h"
#include "platform/text_bridge.h"
#include "texts/text_slots.h"
#include "windows/model_cut_vcl_module.h"

void Tf_main_window::update_accept_undo_button() {
    QAction* button = results_accept_undo_tb;
    switch (accept_state) {
        case 0:
        case 1:
            button->setIcon(images_.main_toolbar_icon(image_accept));
            button->setEnabled(accept_state == 1);
            button->setText(utf8_to_qstring(txt_accept));
            button->setToolTip(utf8_to_qstring(txt_accept_solution_hint));
            break;
        case 2:
            button->setIcon(images_.main_toolbar_icon(image_undo_accept));
            button->setEnabled(true);
            button->setText(utf8_to_qstring(txt_undo_accept));
            button->setToolTip(utf8_to_qstring(txt_undo_accept));
            break;
        default:
            break;
    }
}

void Tf_main_window::invalidate_results() {
    clear_runs_menu();
    clear_results();
    progress_counter = -1;
}

void Tf_main_window::clear_results() {
    engine_.clear_results();
    clear_results_grids();
    reset_parts_row_colors();
    accept_state = 0;
    update_accept_undo_button();
    update_results_buttons();
    show_results();
}

void Tf_main_window::clear_runs_menu() {
    for (QAction* item : mi_runs->actions()) {
        mi_runs->removeAction(item);
        mi_runs_group->removeAction(item);
        // The menu may be emptied from an item's own click (a re-run that commits an edit first).
        item->deleteLater();
    }
}

void Tf_main_window::pcMainChange() {
    update_results_buttons();
}

void Tf_main_window::pcResultsChange() {
    update_results_buttons();
}
