#pragma once

#include "results/adhesive_labels_settings_window.h"

// The label settings of stock items: as the parts' window, without the customer and the date
// (a stock label carries the date as the record says, which this window leaves alone), and with a
// label margin of at least 1.
class Tf_adhesive_labels_stock_settings_window final : public Tf_adhesive_labels_settings_window {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(Tf_adhesive_labels_stock_settings_window)

public:
    explicit Tf_adhesive_labels_stock_settings_window(QWidget* parent = nullptr);

    void cbInventoryLabelClick();
    void cbMaterialClick();

    QCheckBox* const cbInventoryLabel;
    QCheckBox* const cbMaterial;
    QLabel* const lPreviewInventoryLabel;
    QLabel* const lPreviewMaterial;
};
