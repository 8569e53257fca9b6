/*
 * Holds the label settings window for parts and for pattern pieces: a fixed window kind is passed
 * to the shared base window, and base widgets are bound to named check box and sample members.
 * Each check box toggle is routed to a handler that passes that box and its sample label to
 * sample_follows.
 */
#include "results/adhesive_labels_parts_settings_window.h"

#include <QCheckBox>

#include "texts/text_slots.h"

namespace {

const t_adhesive_labels_window_kind parts_kind{
    "f_adhesive_labels_parts_settings_window", txt_pieces_caps, true, false, ".............", 0};

}  // namespace

Tf_adhesive_labels_parts_settings_window::Tf_adhesive_labels_parts_settings_window(QWidget* parent)
    : Tf_adhesive_labels_settings_window(parts_kind, parent),
      cbClientName(customer_check),
      cbDemandLabel(label_check),
      cbMaterialType(material_check),
      cbDate(date_check),
      lPreviewClient(customer_sample),
      lPreviewDemandLabel(label_sample),
      lPreviewMaterialType(material_sample),
      lPreviewDate(date_sample) {
    using w = Tf_adhesive_labels_parts_settings_window;
    // Each connection ties one check box to its own sample label, so toggling one box never
    // touches the other samples.
    connect(cbClientName, &QCheckBox::toggled, this, &w::cbClientNameClick);
    connect(cbDemandLabel, &QCheckBox::toggled, this, &w::cbDemandLabelClick);
    connect(cbMaterialType, &QCheckBox::toggled, this, &w::cbMaterialTypeClick);
    connect(cbDate, &QCheckBox::toggled, this, &w::cbDateClick);
}

void Tf_adhesive_labels_parts_settings_window::cbClientNameClick() {
    sample_follows(cbClientName, lPreviewClient);
}

void Tf_adhesive_labels_parts_settings_window::cbDemandLabelClick() {
    sample_follows(cbDemandLabel, lPreviewDemandLabel);
}

void Tf_adhesive_labels_parts_settings_window::cbMaterialTypeClick() {
    sample_follows(cbMaterialType, lPreviewMaterialType);
}

void Tf_adhesive_labels_parts_settings_window::cbDateClick() {
    sample_follows(cbDate, lPreviewDate);
}
