#pragma once

#include <QDialog>

class QCheckBox;
class QPushButton;
class QWidget;
struct t_print_statistics_options;

// Which statistics pages are saved or printed. The caller fills it with set_options, shows it
// modally and reads it back with get_options after OK. No page at all is a valid answer.
class TfPrintStatisticsOptions1D final : public QDialog {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(TfPrintStatisticsOptions1D)

public:
    explicit TfPrintStatisticsOptions1D(QWidget* parent = nullptr);

    // The six page flags into the check boxes, and back.
    void set_options(const t_print_statistics_options& options);
    void get_options(t_print_statistics_options& options) const;

    // The texts of the current language.
    void FormShow();
    void apply_texts();

    // Top to bottom, as the statistics tabs stand on the screen.
    QCheckBox* cbUtilizedParts1D;
    QCheckBox* cbUtilizedStock1D;
    QCheckBox* cbReusedWaste1D;
    QCheckBox* cbGarbageWaste1D;
    QCheckBox* cbMaterialStatistics1D;
    QCheckBox* cbMiscel1D;
    QWidget* pButtons;
    QPushButton* bbOK;
    QPushButton* bbCancel;

public slots:
    // Escape and the window's close button end it as Cancel does.
    void reject() override;

protected:
    void showEvent(QShowEvent* event) override;
};
