/*
 * Builds the page-choice window in code: six check boxes stacked above a row with OK and Cancel,
 * under a fixed-size layout. The language texts are set once at construction and again each time
 * the window is shown. set_options and get_options copy the six flags between the boxes and a
 * t_print_statistics_options. OK ends the modal run with mr_ok, while Cancel, Escape and the close
 * button end it with mr_cancel.
 */
#include "results/print_statistics_options_1d_window.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QLayout>
#include <QPushButton>
#include <QVBoxLayout>

#include "platform/modal_result.h"
#include "platform/text_bridge.h"
#include "settings/print_options.h"
#include "texts/text_slots.h"

TfPrintStatisticsOptions1D::TfPrintStatisticsOptions1D(QWidget* parent) : QDialog(parent) {
    setObjectName("fPrintStatisticsOptions1D");

    auto* layout = new QVBoxLayout(this);
    // The order of this list is the top-to-bottom order of the boxes in the layout.
    for (QCheckBox** box : {&cbUtilizedParts1D, &cbUtilizedStock1D, &cbReusedWaste1D, &cbGarbageWaste1D,
                            &cbMaterialStatistics1D, &cbMiscel1D}) {
        *box = new QCheckBox(this);
        layout->addWidget(*box);
    }
    cbUtilizedParts1D->setObjectName("cbUtilizedParts1D");
    cbUtilizedStock1D->setObjectName("cbUtilizedStock1D");
    cbReusedWaste1D->setObjectName("cbReusedWaste1D");
    cbGarbageWaste1D->setObjectName("cbGarbageWaste1D");
    cbMaterialStatistics1D->setObjectName("cbMaterialStatistics1D");
    cbMiscel1D->setObjectName("cbMiscel1D");

    pButtons = new QWidget(this);
    // As the default button, OK answers Enter; its caption and Cancel's are fixed and apply_texts
    // does not change them.
    bbOK = new QPushButton("OK", pButtons);
    bbOK->setDefault(true);
    bbCancel = new QPushButton("Cancel", pButtons);
    auto* buttons = new QHBoxLayout(pButtons);
    // The top margin of 10 keeps the buttons apart from the last check box.
    buttons->setContentsMargins(0, 10, 0, 0);
    buttons->addStretch(1);
    buttons->addWidget(bbOK);
    buttons->addWidget(bbCancel);
    layout->addWidget(pButtons);
    // The height ends with the buttons, whatever the texts of the language take.
    layout->setSizeConstraint(QLayout::SetFixedSize);

    // done's code is what show_modal returns to the caller.
    connect(bbOK, &QPushButton::clicked, this, [this] { done(mr_ok); });
    connect(bbCancel, &QPushButton::clicked, this, [this] { done(mr_cancel); });
    // Setting the texts here gives the window its size before it is first shown.
    apply_texts();
}

void TfPrintStatisticsOptions1D::apply_texts() {
    // The title joins the save and print captions, as the window serves both commands.
    setWindowTitle(utf8_to_qstring(txt_save) + " / " + utf8_to_qstring(txt_print));
    cbUtilizedParts1D->setText(utf8_to_qstring(txt_utilized_parts));
    cbUtilizedStock1D->setText(utf8_to_qstring(txt_utilized_bars));
    cbReusedWaste1D->setText(utf8_to_qstring(txt_reused_waste));
    cbGarbageWaste1D->setText(utf8_to_qstring(txt_disposed_waste));
    cbMaterialStatistics1D->setText(utf8_to_qstring(txt_statistics_per_material));
    cbMiscel1D->setText(utf8_to_qstring(txt_other_statistics));
}

void TfPrintStatisticsOptions1D::FormShow() {
    // Runs on every show, so a language change made while the window was hidden shows up the next
    // time it opens.
    apply_texts();
    // The window fits the new texts before it shows, not one event later.
    layout()->activate();
}

// The boxes stand in the tabs' order, which is not the order of the pages in a printout.
void TfPrintStatisticsOptions1D::set_options(const t_print_statistics_options& o) {
    cbUtilizedParts1D->setChecked(o.utilized_parts);
    cbUtilizedStock1D->setChecked(o.utilized_stock);
    cbReusedWaste1D->setChecked(o.reused_waste);
    cbGarbageWaste1D->setChecked(o.garbage_waste);
    cbMaterialStatistics1D->setChecked(o.materials);
    cbMiscel1D->setChecked(o.finals);
}

// All six fields are overwritten, whatever they held before.
void TfPrintStatisticsOptions1D::get_options(t_print_statistics_options& o) const {
    o.utilized_parts = cbUtilizedParts1D->isChecked();
    o.utilized_stock = cbUtilizedStock1D->isChecked();
    o.reused_waste = cbReusedWaste1D->isChecked();
    o.garbage_waste = cbGarbageWaste1D->isChecked();
    o.materials = cbMaterialStatistics1D->isChecked();
    o.finals = cbMiscel1D->isChecked();
}

void TfPrintStatisticsOptions1D::reject() {
    // Using done(mr_cancel) instead of QDialog's own reject gives the caller the same code as the
    // Cancel button.
    done(mr_cancel);
}

void TfPrintStatisticsOptions1D::showEvent(QShowEvent* event) {
    // The texts and layout are set before the base class shows the window.
    FormShow();
    QDialog::showEvent(event);
}
