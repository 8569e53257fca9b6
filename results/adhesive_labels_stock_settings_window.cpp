/*
 * Configures the shared label window for stock items through a fixed kind: no customer or date
 * controls, a translated material sample and a label margin of at least 1. It gives the label and
 * material check boxes and samples stock names and connects their toggles, so those samples show
 * and hide with them.
 */
#include "results/adhesive_labels_stock_settings_window.h"

#include <QCheckBox>

#include "texts/text_slots.h"

namespace {

const t_adhesive_labels_window_kind stock_kind{
    "f_adhesive_labels_stock_settings_window", txt_stock_caps, false, true, "............", 1};

}  // namespace

// The base is fully constructed before these const members are set, so the pointers they copy
// already exist when the connects use them.
Tf_adhesive_labels_stock_settings_window::Tf_adhesive_labels_stock_settings_window(QWidget* parent)
    : Tf_adhesive_labels_settings_window(stock_kind, parent),
      cbInventoryLabel(label_check),
      cbMaterial(material_check),
      lPreviewInventoryLabel(label_sample),
      lPreviewMaterial(material_sample) {
    using w = Tf_adhesive_labels_stock_settings_window;
    connect(cbInventoryLabel, &QCheckBox::toggled, this, &w::cbInventoryLabelClick);
    connect(cbMaterial, &QCheckBox::toggled, this, &w::cbMaterialClick);
}

void Tf_adhesive_labels_stock_settings_window::cbInventoryLabelClick() {
    sample_follows(cbInventoryLabel, lPreviewInventoryLabel);
}

void Tf_adhesive_labels_stock_settings_window::cbMaterialClick() {
    sample_follows(cbMaterial, lPreviewMaterial);
}
