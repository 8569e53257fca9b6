#pragma once

#include <QDialog>

class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QSlider;
class t_radio_group;
struct t_technical_parameters_fractional;

// The 1D technical parameters of the job: cut thickness, minimal useful size, pieces per bar,
// the waste range, the space between pieces, what to minimise, the optimisation level and the
// precision. The caller fills it with set_parameters, shows it modally and, after OK, stores it
// back with get_parameters. OK checks every value first and keeps the window open on a refusal.
class Tf_technical_settings_1D_angles_window final : public QDialog {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(Tf_technical_settings_1D_angles_window)

public:
    explicit Tf_technical_settings_1D_angles_window(QWidget* parent = nullptr);

    // The 1D set of the record into the controls; a level outside 1..150 shows clamped.
    void set_parameters(const t_technical_parameters_fractional& parameters);
    // The controls into the record's 1D set, as OK's check let them pass.
    void get_parameters(t_technical_parameters_fractional& parameters) const;

    // The texts of the current language; the window may close again.
    void FormShow();
    void bbOkClick();
    void bbCancelClick();
    // Every value in turn; each refusal is shown and moves the focus to its edit. True when none
    // was refused.
    bool check_values();

    QLabel* lGrosimeaTaieturii;
    QLineEdit* eCutterThickness1D;
    QLabel* lLatimeUtilizabila;
    QLineEdit* eLatimeMinimaUtilizabila1D;
    QLabel* lMaxPiecesPerBar;
    QLineEdit* eMaxPiecesPerBar;
    QGroupBox* gbWasteLimits;
    QLabel* lWasteGreaterThan;
    QLineEdit* eWasteGreaterThan;
    QLabel* lOr;
    QLabel* lWasteSmallerThan;
    QLineEdit* eWasteSmallerThan;
    QLabel* l_space_between_pieces;
    QLineEdit* e_space_between_pieces;
    t_radio_group* rgMinimize;
    QGroupBox* gbOptimizare;
    QSlider* tbOptimizare;
    QLabel* lWeakOptimization;
    QLabel* lShortestRunningTime;
    QLabel* lStrongOptimization;
    QLabel* lLongestRunningTime;
    QLabel* lPrecision;
    QLineEdit* ePrecision;
    QPushButton* bbOk;
    QPushButton* bbCancel;

    // Whether a request to close is granted. A refused OK clears it, so the close button leaves
    // the window open too; Cancel and Escape set it again and close.
    bool may_close = true;

public slots:
    void done(int result) override;
    void reject() override;

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
};
