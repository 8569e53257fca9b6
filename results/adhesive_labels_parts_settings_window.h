#pragma once

#include "results/adhesive_labels_settings_window.h"

// The label settings of demanded parts and of the pieces of the cutting patterns: the sheet, the
// font and what a label shows, the customer and the date among it.
class Tf_adhesive_labels_parts_settings_window final : public Tf_adhesive_labels_settings_window {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(Tf_adhesive_labels_parts_settings_window)

public:
    explicit Tf_adhesive_labels_parts_settings_window(QWidget* parent = nullptr);

    void cbClientNameClick();
    void cbDemandLabelClick();
    void cbMaterialTypeClick();
    void cbDateClick();

    QCheckBox* const cbClientName;
    QCheckBox* const cbDemandLabel;
    QCheckBox* const cbMaterialType;
    QCheckBox* const cbDate;
    QLabel* const lPreviewClient;
    QLabel* const lPreviewDemandLabel;
    QLabel* const lPreviewMaterialType;
    QLabel* const lPreviewDate;
};
