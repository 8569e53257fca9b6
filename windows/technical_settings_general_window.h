#pragma once

#include <QDialog>

class QComboBox;
class QLabel;
class QPushButton;
class t_radio_group;
struct t_technical_parameters_fractional;

// The general technical parameters: whether stock prices are per bar or per unit of length, and
// the inch fraction to which fractional values are rounded. The caller fills it with
// set_parameters, shows it modally and, after OK, stores it back with get_parameters.
class Tf_technical_settings_general_window final : public QDialog {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(Tf_technical_settings_general_window)

public:
    explicit Tf_technical_settings_general_window(QWidget* parent = nullptr);

    // A stored value the window does not offer chooses nothing.
    void set_parameters(const t_technical_parameters_fractional& parameters);
    // What is chosen; a field with nothing chosen keeps the value stored.
    void get_parameters(t_technical_parameters_fractional& parameters) const;

    // The texts of the current language.
    void FormShow();

    t_radio_group* rgInventoryPrice;
    QLabel* lRoundAllFractionsTo;
    QComboBox* cbRoundFractionsTo;
    QPushButton* bbOk;
    QPushButton* bbCancel;

public slots:
    void reject() override;

protected:
    void showEvent(QShowEvent* event) override;
};
