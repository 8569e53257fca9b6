#pragma once

#include <QDialog>
#include <QSpinBox>

class QCheckBox;
class QFrame;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
struct t_adhesive_labels_settings;

// An edit with its up-down buttons, over a whole number in a range. Out-of-range numbers may be
// typed, but they never become the value: when the editing ends the last valid value comes back.
class t_up_down final : public QSpinBox {
public:
    t_up_down(int minimum, int maximum, int value, QWidget* parent);
    // What the edit says while it is a whole number in range, else the last valid value.
    int position() const;

protected:
    QValidator::State validate(QString& input, int& pos) const override;
};

// How the two label settings windows differ.
struct t_adhesive_labels_window_kind {
    const char* object_name;
    const char* caption_caps;  // the text slot after "Adhesive labels-"
    // The customer's and the date's check boxes and samples; without them the window neither shows
    // nor changes those flags.
    bool customer_and_date;
    // The material sample in the current language, or the fixed "Material".
    bool translated_material_sample;
    const char* custom_message_caption;
    int label_margin_minimum;
};

// The label settings window: rows and columns of the sheet, its four page margins, the inner margin
// of each label, the label font, which texts a label shows and the custom text, with the number of
// labels about to print and a schematic preview of the page margins and of one label. The caller
// loads a record with set_settings, shows the window modally and, after OK (Print), reads it back
// with get_settings. The parts and stock windows derive from it.
class Tf_adhesive_labels_settings_window : public QDialog {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(Tf_adhesive_labels_settings_window)

public:
    // The count, font, rows, columns, margins (truncated to whole numbers and held in their
    // ranges), flags and custom text; the preview follows at once.
    void set_settings(const t_adhesive_labels_settings& s);
    // The same fields back (margins as reals, the custom text trimmed); nothing else is touched.
    void get_settings(t_adhesive_labels_settings& s) const;

    // The texts of the current language, the window fitted to them, the font button's caption
    // with " ..." and the preview placed from the current values.
    void FormShow();
    void apply_texts();
    void bbFontClick();
    void cbCompanyNameClick();
    void cbPieceSizeClick();
    void cbCustomMessageClick();
    void eCustomMessageChange();
    // Each margin's line (and the label margin's samples) follows the new position.
    void udLeftChangingEx(int position);
    void udRightChangingEx(int position);
    void udTopChangingEx(int position);
    void udBottomChangingEx(int position);
    void udMarginsOfTheLabelChangingEx(int position);
    void btnPrintClick();
    void bbCancelClick();

    QLabel* lNr1D;
    QLabel* l1DPieces;
    QPushButton* bbFont;
    QGroupBox* gbStickerMargins;
    t_up_down* udTop;
    t_up_down* udLeft;
    t_up_down* udRight;
    t_up_down* udBottom;
    QLabel* lRows;
    t_up_down* udRows;
    QLabel* lColumns;
    t_up_down* udColumns;
    QLabel* lMarginsOfTheLabel;
    t_up_down* udMarginsOfTheLabel;
    QGroupBox* gbWhatToPrint;
    QCheckBox* cbCompanyName;
    QCheckBox* cbPieceSize;
    QCheckBox* cbCustomMessage;
    QLineEdit* eCustomMessage;
    QGroupBox* gbPreview;
    QFrame* sPaper;
    QFrame* sLeft;
    QFrame* sRight;
    QFrame* sTop;
    QFrame* sBottom;
    QFrame* tsLabel;
    QLabel* lPreviewCompanyName;
    QLabel* lPreviewPieceSize;
    QLabel* lPreviewCustomMessage;
    QPushButton* btnPrint;
    QPushButton* bbCancel;

public slots:
    void reject() override;

protected:
    Tf_adhesive_labels_settings_window(const t_adhesive_labels_window_kind& kind, QWidget* parent);

    void showEvent(QShowEvent* event) override;
    // The sample shown or hidden in its place as its check box says.
    static void sample_follows(const QCheckBox* check, QLabel* sample);

    // The controls whose names differ between the windows; the customer's and the date's are null
    // where the kind has none.
    QCheckBox* label_check;
    QCheckBox* material_check;
    QCheckBox* customer_check = nullptr;
    QCheckBox* date_check = nullptr;
    QLabel* label_sample;
    QLabel* material_sample;
    QLabel* customer_sample = nullptr;
    QLabel* date_sample = nullptr;

private:
    void layout_preview();
    void place_samples(int position);

    const t_adhesive_labels_window_kind& kind_;
    QWidget* preview_area_;
    // Where the custom-message sample stays, whatever the label margin.
    int custom_message_x_ = 0;
};
