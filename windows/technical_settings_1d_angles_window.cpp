/*
 * A dialog for the linear (1D) technical parameters. set_parameters fills its fields from a
 * fractional record, and get_parameters writes the readable fields back, keeping the old values
 * where text cannot be read. OK runs check_values, and the may_close flag gates both done and the
 * close request, so a refused OK keeps the window open with the bad field focused. Cancel and
 * Escape always close it. FormShow reapplies the current language's texts at construction and at
 * every showing, and it also resets may_close.
 */
#include "windows/technical_settings_1d_angles_window.h"

#include <QCloseEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSlider>
#include <QVBoxLayout>

#include <algorithm>
#include <cstdint>
#include <limits>

#include "model/technical_parameters.h"
#include "platform/dialog_layout.h"
#include "platform/digit_keys.h"
#include "platform/fraction_texts.h"
#include "platform/message_dialogs.h"
#include "platform/modal_result.h"
#include "platform/radio_group.h"
#include "platform/text_bridge.h"
#include "texts/text_slots.h"

namespace {

// The slider's range for the optimisation level; set_parameters clamps stored levels into it.
constexpr int level_min = 1;
constexpr int level_max = 150;

// A whole number as typed: an optional sign and decimal digits (of any script), nothing else,
// within 32 bits.
bool read_whole_number(const QString& typed, int32_t& value) {
    const QString text = trimmed_text(typed);
    qsizetype i = 0;
    bool negative = false;
    // The sign is consumed only as the first character, and a second sign fails as a non-digit.
    if (i < text.size() && (text[i] == u'-' || text[i] == u'+')) negative = text[i++] == u'-';
    // Empty text or a bare sign is refused.
    if (i == text.size()) return false;
    int64_t n = 0;
    for (; i < text.size(); ++i) {
        const int digit = text[i].digitValue();
        if (digit < 0) return false;
        n = n * 10 + digit;
        // The running total may reach INT32_MAX + 1, so "-2147483648" is accepted. The loop stops
        // early, so a long string of digits cannot overflow the 64-bit total.
        if (n > int64_t{std::numeric_limits<int32_t>::max()} + 1) return false;
    }
    if (negative) n = -n;
    // The positive value 2147483648 gets past the loop but is refused here.
    if (n > std::numeric_limits<int32_t>::max()) return false;
    value = static_cast<int32_t>(n);
    return true;
}

// The refusal of a length, or null: not a number, or below zero by more than the tolerance.
const char* length_refusal(const QLineEdit* edit, const char* below_zero_message) {
    fractional_double value;
    if (!text_to_fraction(edit->text(), value)) return txt_real_or_fraction_required;
    if (value.less_double(0.0)) return below_zero_message;
    return nullptr;
}

QLineEdit* new_edit(QWidget* parent) {
    auto* edit = new QLineEdit(parent);
    edit->setMinimumWidth(160);
    return edit;
}

}  // namespace

Tf_technical_settings_1D_angles_window::Tf_technical_settings_1D_angles_window(QWidget* parent)
    : QDialog(parent) {
    setObjectName("f_technical_settings_1D_angles_window");

    lGrosimeaTaieturii = new QLabel(this);
    eCutterThickness1D = new_edit(this);
    lLatimeUtilizabila = new QLabel(this);
    eLatimeMinimaUtilizabila1D = new_edit(this);
    lMaxPiecesPerBar = new QLabel(this);
    eMaxPiecesPerBar = new_edit(this);
    // The window filters this field's events; see eventFilter.
    eMaxPiecesPerBar->installEventFilter(this);

    gbWasteLimits = new QGroupBox(this);
    lWasteGreaterThan = new QLabel(gbWasteLimits);
    eWasteGreaterThan = new_edit(gbWasteLimits);
    lOr = new QLabel("Or", gbWasteLimits);
    lWasteSmallerThan = new QLabel(gbWasteLimits);
    eWasteSmallerThan = new_edit(gbWasteLimits);
    auto* waste = new QVBoxLayout(gbWasteLimits);
    // Each widget is cast because the braced list needs a single element type.
    for (QWidget* w : {static_cast<QWidget*>(lWasteGreaterThan), static_cast<QWidget*>(eWasteGreaterThan),
                       static_cast<QWidget*>(lOr), static_cast<QWidget*>(lWasteSmallerThan),
                       static_cast<QWidget*>(eWasteSmallerThan)})
        waste->addWidget(w);

    l_space_between_pieces = new QLabel(this);
    e_space_between_pieces = new_edit(this);

    rgMinimize = new t_radio_group(QString(), this);
    rgMinimize->set_columns(2);
    // Two placeholder items exist from the start, so a choice can be made before FormShow gives
    // them their texts.
    rgMinimize->set_items({QString(), QString()});

    gbOptimizare = new QGroupBox(this);
    tbOptimizare = new QSlider(Qt::Horizontal, gbOptimizare);
    tbOptimizare->setRange(level_min, level_max);
    // Page steps and ticks fall every 10 across the range 1 to 150.
    tbOptimizare->setPageStep(10);
    tbOptimizare->setTickPosition(QSlider::TicksBelow);
    tbOptimizare->setTickInterval(10);
    lWeakOptimization = new QLabel(gbOptimizare);
    lShortestRunningTime = new QLabel(gbOptimizare);
    lStrongOptimization = new QLabel(gbOptimizare);
    lLongestRunningTime = new QLabel(gbOptimizare);
    lStrongOptimization->setAlignment(Qt::AlignRight);
    lLongestRunningTime->setAlignment(Qt::AlignRight);
    auto* level = new QGridLayout(gbOptimizare);
    level->addWidget(tbOptimizare, 0, 0, 1, 2);
    level->addWidget(lWeakOptimization, 1, 0);
    level->addWidget(lStrongOptimization, 1, 1);
    level->addWidget(lShortestRunningTime, 2, 0);
    level->addWidget(lLongestRunningTime, 2, 1);

    lPrecision = new QLabel(this);
    ePrecision = new_edit(this);

    const std::pair<QLabel*, QLineEdit*> labelled[] = {
        {lGrosimeaTaieturii, eCutterThickness1D}, {lLatimeUtilizabila, eLatimeMinimaUtilizabila1D},
        {lMaxPiecesPerBar, eMaxPiecesPerBar},     {lWasteGreaterThan, eWasteGreaterThan},
        {lWasteSmallerThan, eWasteSmallerThan},   {l_space_between_pieces, e_space_between_pieces},
        {lPrecision, ePrecision}};
    // Each label's buddy is the edit it describes, so the label's shortcut key moves focus to that
    // edit.
    for (const auto& [label, edit] : labelled)
        label->setBuddy(edit);

    bbOk = new QPushButton("OK", this);
    bbOk->setDefault(true);
    bbCancel = new QPushButton(this);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(lGrosimeaTaieturii);
    layout->addWidget(eCutterThickness1D);
    layout->addWidget(lLatimeUtilizabila);
    layout->addWidget(eLatimeMinimaUtilizabila1D);
    layout->addWidget(lMaxPiecesPerBar);
    layout->addWidget(eMaxPiecesPerBar);
    layout->addWidget(gbWasteLimits);
    layout->addWidget(l_space_between_pieces);
    layout->addWidget(e_space_between_pieces);
    layout->addWidget(rgMinimize);
    layout->addWidget(gbOptimizare);
    layout->addWidget(lPrecision);
    layout->addWidget(ePrecision);
    layout->addLayout(button_row({bbOk, bbCancel}));
    // The window ends with its buttons, whatever room the language's texts take.
    layout->setSizeConstraint(QLayout::SetFixedSize);

    // The tab order follows the check order's edits from top to bottom.
    setTabOrder(eCutterThickness1D, eLatimeMinimaUtilizabila1D);
    setTabOrder(eLatimeMinimaUtilizabila1D, eMaxPiecesPerBar);
    setTabOrder(eMaxPiecesPerBar, eWasteGreaterThan);
    setTabOrder(eWasteGreaterThan, eWasteSmallerThan);
    setTabOrder(eWasteSmallerThan, e_space_between_pieces);

    connect(bbOk, &QPushButton::clicked, this, &Tf_technical_settings_1D_angles_window::bbOkClick);
    connect(bbCancel, &QPushButton::clicked, this, &Tf_technical_settings_1D_angles_window::bbCancelClick);
    // Texts are set once here so the window is complete before set_parameters or the first
    // showing; this also makes may_close true.
    FormShow();
}

void Tf_technical_settings_1D_angles_window::FormShow() {
    setWindowTitle(utf8_to_qstring(txt_technical_settings) + " - " + utf8_to_qstring(txt_linear));
    gbOptimizare->setTitle(utf8_to_qstring(txt_optimization));
    lGrosimeaTaieturii->setText(utf8_to_qstring(txt_cut_thickness));
    lLatimeUtilizabila->setText(utf8_to_qstring(txt_minimal_useful_size));
    lWeakOptimization->setText(utf8_to_qstring(txt_weakest_optimization));
    lShortestRunningTime->setText(utf8_to_qstring(txt_short_running_time));
    lStrongOptimization->setText(utf8_to_qstring(txt_strong_optimization));
    lLongestRunningTime->setText(utf8_to_qstring(txt_longer_running_time));
    lPrecision->setText(utf8_to_qstring(txt_precision));
    rgMinimize->setTitle(utf8_to_qstring(txt_what_to_minimize));
    // Replacing the items clears the choice; the user's choice is kept across.
    const int minimize = rgMinimize->item_index();
    rgMinimize->set_items({utf8_to_qstring(txt_waste), utf8_to_qstring(txt_price)});
    rgMinimize->set_item_index(minimize);
    lMaxPiecesPerBar->setText(utf8_to_qstring(txt_max_pieces_per_bar));
    gbWasteLimits->setTitle(utf8_to_qstring(txt_waste_range));
    lWasteGreaterThan->setText(utf8_to_qstring(txt_waste_at_least));
    lWasteSmallerThan->setText(utf8_to_qstring(txt_waste_at_most));
    // The same in every language.
    l_space_between_pieces->setText("Space between pieces");
    const QString hint = "Extra space between consecutive pieces with non-matching angles";
    l_space_between_pieces->setToolTip(hint);
    e_space_between_pieces->setToolTip(hint);
    bbCancel->setText(utf8_to_qstring(txt_cancel));
    // Each showing starts closable, whatever the last OK decided.
    may_close = true;
}

void Tf_technical_settings_1D_angles_window::set_parameters(const t_technical_parameters_fractional& parameters) {
    const t_parameters_1d_fractional& p = parameters.parameters_1d;
    eCutterThickness1D->setText(fraction_to_text(p.cutter_thickness));
    e_space_between_pieces->setText(fraction_to_text(p.space_between_cuts));
    eLatimeMinimaUtilizabila1D->setText(fraction_to_text(p.minimal_useful_size));
    // Out-of-range levels are shown at the nearest end, for example 0 as 1 and 400 as 150, and
    // get_parameters then stores that end.
    tbOptimizare->setValue(std::clamp<int32_t>(p.optimization_level, level_min, level_max));
    eMaxPiecesPerBar->setText(QString::number(p.max_pieces_per_bar));
    eWasteSmallerThan->setText(fraction_to_text(p.waste_less_equal_to));
    eWasteGreaterThan->setText(fraction_to_text(p.waste_greater_equal_to));
    // A choice the window does not offer selects nothing, and get_parameters then keeps it.
    rgMinimize->set_item_index(p.optimization_type);
    ePrecision->setText(number_to_text(p.precision));
}

void Tf_technical_settings_1D_angles_window::get_parameters(t_technical_parameters_fractional& parameters) const {
    t_parameters_1d_fractional& p = parameters.parameters_1d;
    p.cutter_thickness = fraction_from_text(eCutterThickness1D->text());
    p.space_between_cuts = fraction_from_text(e_space_between_pieces->text());
    p.minimal_useful_size = fraction_from_text(eLatimeMinimaUtilizabila1D->text());
    p.waste_greater_equal_to = fraction_from_text(eWasteGreaterThan->text());
    p.waste_less_equal_to = fraction_from_text(eWasteSmallerThan->text());
    p.optimization_level = tbOptimizare->value();
    int32_t pieces = 0;
    // Text that is not a whole number leaves the stored count unchanged.
    if (read_whole_number(eMaxPiecesPerBar->text(), pieces)) p.max_pieces_per_bar = pieces;
    // With no item selected, the stored type is kept.
    if (rgMinimize->item_index() >= 0) p.optimization_type = rgMinimize->item_index();
    double precision = 0.0;
    // Unreadable precision text keeps the stored value.
    if (text_to_number(ePrecision->text(), precision)) p.precision = precision;
}

bool Tf_technical_settings_1D_angles_window::check_values() {
    struct t_check {
        QLineEdit* edit;
        const char* refusal;
    };
    double precision = 0.0;
    // Unreadable text is refused as not a number, and a negative value as not positive; zero
    // passes.
    const char* precision_refusal = !text_to_number(ePrecision->text(), precision) ? txt_real_or_fraction_required
                                    : precision < 0.0                              ? txt_value_positive
                                                                                   : nullptr;
    int32_t pieces = 0;
    // A count that is not a whole number within 32 bits, or is below zero, is refused.
    const char* pieces_refusal = !read_whole_number(eMaxPiecesPerBar->text(), pieces) ? txt_real_or_fraction_required
                                 : pieces < 0                                         ? txt_value_not_negative
                                                                                      : nullptr;
    // In this order, each shown even when an earlier one was refused.
    const t_check checks[] = {
        {eCutterThickness1D, length_refusal(eCutterThickness1D, txt_value_not_negative)},
        {e_space_between_pieces, length_refusal(e_space_between_pieces, txt_value_not_negative)},
        {eLatimeMinimaUtilizabila1D, length_refusal(eLatimeMinimaUtilizabila1D, txt_value_not_negative)},
        {eWasteGreaterThan, length_refusal(eWasteGreaterThan, txt_value_positive)},
        {eWasteSmallerThan, length_refusal(eWasteSmallerThan, txt_value_positive)},
        {ePrecision, precision_refusal},
        {eMaxPiecesPerBar, pieces_refusal},
    };
    bool passed = true;
    // Every refused field shows its own message and takes focus, so the last refused field keeps
    // the focus. For example, a bad thickness and a bad precision give two messages, and focus
    // ends on the precision field.
    for (const t_check& check : checks) {
        if (!check.refusal) continue;
        show_error(utf8_to_qstring(check.refusal), this);
        check.edit->setFocus();
        passed = false;
    }
    return passed;
}

void Tf_technical_settings_1D_angles_window::bbOkClick() {
    may_close = true;
    // done then closes the window only if every check passed.
    may_close = check_values();
    // When the checks failed, this call does nothing and the window stays open for correction.
    done(mr_ok);
}

void Tf_technical_settings_1D_angles_window::bbCancelClick() {
    // Cancel clears any refusal so the window always closes.
    may_close = true;
    done(mr_cancel);
}

void Tf_technical_settings_1D_angles_window::done(int result) {
    // The single gate for OK, Cancel and Escape: nothing closes the dialog while the last OK was
    // refused.
    if (may_close) QDialog::done(result);
}

// Escape.
void Tf_technical_settings_1D_angles_window::reject() {
    bbCancelClick();
}

void Tf_technical_settings_1D_angles_window::showEvent(QShowEvent* event) {
    FormShow();
    // The texts just set take their room before the window is drawn.
    layout()->activate();
    QDialog::showEvent(event);
}

// The close button obeys the flag: after a refused OK only Cancel, Escape or a passing OK close.
void Tf_technical_settings_1D_angles_window::closeEvent(QCloseEvent* event) {
    if (!may_close) {
        event->ignore();
        return;
    }
    QDialog::closeEvent(event);
}

// The pieces field takes only digits from the keyboard.
bool Tf_technical_settings_1D_angles_window::eventFilter(QObject* watched, QEvent* event) {
    // Returning true swallows the keystroke before it reaches the field; pasted text still passes
    // and is checked by read_whole_number.
    if (watched == eMaxPiecesPerBar && is_non_digit_typing(*event)) return true;
    return QDialog::eventFilter(watched, event);
}
