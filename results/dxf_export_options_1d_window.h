#pragma once

#include <QDialog>

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
struct t_dxf_export_options_1d;

// What a DXF drawing of the cutting patterns holds: outlines and texts of bars, pieces and
// leftovers, the drawing unit, the text height and the layer of each kind of entity. The caller
// fills it with set_options, shows it modally and reads it back with get_options after OK.
class Tf_export_dxf_options_1d_window final : public QDialog {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(Tf_export_dxf_options_1d_window)

public:
    explicit Tf_export_dxf_options_1d_window(QWidget* parent = nullptr);

    void set_options(const t_dxf_export_options_1d& options);
    void get_options(t_dxf_export_options_1d& options) const;

    // The texts of the current language, the height fitted to the controls.
    void FormShow();
    void bbOKClick();
    void bb_cancelClick();
    // The font height: a number of the user's format from 0 to a million (what a drawing holds,
    // settings/dxf_export_options.h). A refusal is shown and puts the focus on the field.
    bool check_options();

    QGroupBox* gb_bars;
    QCheckBox* cb_export_bar_contour;
    QCheckBox* cb_export_info_bar;
    QGroupBox* gb_pieces;
    QCheckBox* cb_export_parts_contour;
    QCheckBox* cb_export_parts_size;
    QCheckBox* cb_export_parts_label;
    QCheckBox* cb_export_customer_name;
    QCheckBox* cb_export_angles;
    QGroupBox* gb_waste;
    QCheckBox* cb_export_waste_contour;
    QCheckBox* cb_export_waste_size;
    QLabel* l_measurement_unit;
    QComboBox* cb_measurement_unit;
    QLabel* l_font_height;
    QLineEdit* e_font_height;
    QGroupBox* gb_layer_name;
    QLabel* l_text;
    QLineEdit* e_Text;
    QLabel* l_bars;
    QLineEdit* e_sheet;
    QLabel* l_parts;
    QLineEdit* e_parts;
    QLabel* l_waste;
    QLineEdit* e_waste;
    QPushButton* bbOK;
    QPushButton* bb_cancel;

    // Whether a request to close is granted: a failed check on OK keeps the window open; Cancel,
    // Escape and the close button always close it.
    bool may_close = true;

public slots:
    void done(int result) override;
    void reject() override;

protected:
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
};
