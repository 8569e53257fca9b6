/*
 * Builds the dialog that edits a t_dxf_export_options_1d and gives OK a validation step that can
 * keep the window open. The caller loads the values with set_options, shows the window modally,
 * and reads the values back with get_options only after OK. Every close request goes through done,
 * which honours may_close: bbOKClick sets it from check_options, while Cancel, Escape and the
 * close button set it to true. FormShow applies the current language's texts and runs again on
 * every showing.
 */
#include "results/dxf_export_options_1d_window.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "platform/dialog_layout.h"
#include "platform/digit_keys.h"
#include "platform/message_dialogs.h"
#include "platform/modal_result.h"
#include "platform/text_bridge.h"
#include "settings/dxf_export_options.h"
#include "texts/text_slots.h"

namespace {

// The box gets its own vertical layout, and adding each member to that layout moves the member
// into the box.
QGroupBox* group_of(QWidget* parent, std::initializer_list<QWidget*> members) {
    auto* box = new QGroupBox(parent);
    auto* layout = new QVBoxLayout(box);
    for (QWidget* w : members)
        layout->addWidget(w);
    return box;
}

// A blank or whitespace-only entry becomes layer "0"; other names are trimmed, so " Parts "
// becomes "Parts".
QString layer_name(const QLineEdit* edit) {
    const QString name = edit->text().trimmed();
    return name.isEmpty() ? QStringLiteral("0") : name;
}

}  // namespace

// Every widget has this dialog as its parent, so Qt deletes them all together with the dialog.
Tf_export_dxf_options_1d_window::Tf_export_dxf_options_1d_window(QWidget* parent) : QDialog(parent) {
    setObjectName("f_export_dxf_options_1d_window");

    cb_export_bar_contour = new QCheckBox(this);
    cb_export_info_bar = new QCheckBox(this);
    gb_bars = group_of(this, {cb_export_bar_contour, cb_export_info_bar});

    cb_export_parts_contour = new QCheckBox(this);
    cb_export_parts_size = new QCheckBox(this);
    cb_export_parts_label = new QCheckBox(this);
    cb_export_customer_name = new QCheckBox(this);
    cb_export_angles = new QCheckBox(this);
    gb_pieces = group_of(this, {cb_export_parts_contour, cb_export_parts_size, cb_export_parts_label,
                                cb_export_customer_name, cb_export_angles});

    cb_export_waste_contour = new QCheckBox(this);
    cb_export_waste_size = new QCheckBox(this);
    gb_waste = group_of(this, {cb_export_waste_contour, cb_export_waste_size});

    l_measurement_unit = new QLabel(this);
    cb_measurement_unit = new QComboBox(this);
    // The item index is the DXF unit code.
    cb_measurement_unit->addItems(
        {"Unitless", "Inches", "Feet", "Miles", "Millimeters", "Centimeters", "Meters"});
    l_font_height = new QLabel(this);
    e_font_height = new QLineEdit(this);
    // Sends the field's events to eventFilter below first, so it can drop typed characters that
    // are not digits.
    e_font_height->installEventFilter(this);

    l_text = new QLabel(this);
    e_Text = new QLineEdit(this);
    l_bars = new QLabel(this);
    e_sheet = new QLineEdit(this);
    l_parts = new QLabel(this);
    e_parts = new QLineEdit(this);
    l_waste = new QLabel("Waste", this);
    e_waste = new QLineEdit(this);
    gb_layer_name = new QGroupBox(this);
    auto* layers = new QGridLayout(gb_layer_name);
    // Each entry puts the label in column 0 and its edit in column 1 of the same row; making the
    // edit the label's buddy lets the label's shortcut move the focus to the edit.
    const std::pair<QLabel*, QLineEdit*> rows[] = {
        {l_text, e_Text}, {l_bars, e_sheet}, {l_parts, e_parts}, {l_waste, e_waste}};
    for (int i = 0; i < 4; ++i) {
        layers->addWidget(rows[i].first, i, 0);
        layers->addWidget(rows[i].second, i, 1);
        rows[i].first->setBuddy(rows[i].second);
    }
    l_measurement_unit->setBuddy(cb_measurement_unit);
    l_font_height->setBuddy(e_font_height);

    bbOK = new QPushButton("OK", this);
    // Enter presses OK, which means it runs check_options as well.
    bbOK->setDefault(true);
    bb_cancel = new QPushButton("Cancel", this);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(gb_bars);
    layout->addWidget(gb_pieces);
    layout->addWidget(gb_waste);
    layout->addWidget(l_measurement_unit);
    layout->addWidget(cb_measurement_unit);
    layout->addWidget(l_font_height);
    layout->addWidget(e_font_height);
    layout->addWidget(gb_layer_name);
    layout->addLayout(button_row({bbOK, bb_cancel}));
    // A fixed size that ends with the buttons, whatever the texts of the language take.
    layout->setSizeConstraint(QLayout::SetFixedSize);

    connect(bbOK, &QPushButton::clicked, this, &Tf_export_dxf_options_1d_window::bbOKClick);
    connect(bb_cancel, &QPushButton::clicked, this, &Tf_export_dxf_options_1d_window::bb_cancelClick);
    // Called here so the texts exist before the first showing; showEvent calls it again on each
    // later showing.
    FormShow();
}

void Tf_export_dxf_options_1d_window::FormShow() {
    setWindowTitle("DXF - " + utf8_to_qstring(txt_export_options) + " -1D");
    gb_bars->setTitle(utf8_to_qstring(txt_bars));
    cb_export_bar_contour->setText(utf8_to_qstring(txt_contour));
    cb_export_info_bar->setText(utf8_to_qstring(txt_info));
    gb_pieces->setTitle(utf8_to_qstring(txt_pieces));
    cb_export_parts_contour->setText(utf8_to_qstring(txt_contour));
    cb_export_parts_size->setText(utf8_to_qstring(txt_sizes));
    cb_export_parts_label->setText(utf8_to_qstring(txt_labels));
    cb_export_customer_name->setText(utf8_to_qstring(txt_customer_name));
    cb_export_angles->setText(utf8_to_qstring(txt_angles));
    gb_waste->setTitle(utf8_to_qstring(txt_waste));
    cb_export_waste_contour->setText(utf8_to_qstring(txt_contour));
    cb_export_waste_size->setText(utf8_to_qstring(txt_sizes));
    l_measurement_unit->setText(utf8_to_qstring(txt_measurement_unit));
    l_font_height->setText(utf8_to_qstring(txt_font_size));
    gb_layer_name->setTitle(utf8_to_qstring(txt_layer_name));
    l_text->setText(utf8_to_qstring(txt_text));
    l_bars->setText(utf8_to_qstring(txt_bars));
    l_parts->setText(utf8_to_qstring(txt_pieces_caps));
    // Each showing starts with closing allowed.
    may_close = true;
}

void Tf_export_dxf_options_1d_window::set_options(const t_dxf_export_options_1d& o) {
    cb_export_bar_contour->setChecked(o.export_bar_contour);
    cb_export_info_bar->setChecked(o.export_bar_info);
    cb_export_parts_contour->setChecked(o.export_parts_contour);
    cb_export_parts_size->setChecked(o.export_parts_size);
    cb_export_parts_label->setChecked(o.export_parts_label);
    cb_export_customer_name->setChecked(o.export_parts_customer);
    cb_export_angles->setChecked(o.export_parts_angles);
    cb_export_waste_contour->setChecked(o.export_waste_contour);
    cb_export_waste_size->setChecked(o.export_waste_size);
    // A unit code the list lacks selects nothing, and get_options then keeps it.
    cb_measurement_unit->setCurrentIndex(
        o.measurement_unit >= 0 && o.measurement_unit < cb_measurement_unit->count() ? o.measurement_unit
                                                                                     : -1);
    e_font_height->setText(number_to_text(o.font_height));
    e_Text->setText(to_qstring(o.text_layer_name));
    e_sheet->setText(to_qstring(o.bar_layer_name));
    e_parts->setText(to_qstring(o.parts_layer_name));
    e_waste->setText(to_qstring(o.waste_layer_name));
}

void Tf_export_dxf_options_1d_window::get_options(t_dxf_export_options_1d& o) const {
    o.export_bar_contour = cb_export_bar_contour->isChecked();
    o.export_bar_info = cb_export_info_bar->isChecked();
    o.export_parts_contour = cb_export_parts_contour->isChecked();
    o.export_parts_size = cb_export_parts_size->isChecked();
    o.export_parts_label = cb_export_parts_label->isChecked();
    o.export_parts_customer = cb_export_customer_name->isChecked();
    o.export_parts_angles = cb_export_angles->isChecked();
    o.export_waste_contour = cb_export_waste_contour->isChecked();
    o.export_waste_size = cb_export_waste_size->isChecked();
    if (cb_measurement_unit->currentIndex() >= 0) o.measurement_unit = cb_measurement_unit->currentIndex();
    // A height that does not parse leaves o.font_height unchanged; a height that parses passes
    // through dxf_font_height_within_limits before it is stored.
    double height = 0.0;
    if (text_to_number(e_font_height->text().trimmed(), height))
        o.font_height = dxf_font_height_within_limits(height);
    o.text_layer_name = to_w_string(layer_name(e_Text));
    o.bar_layer_name = to_w_string(layer_name(e_sheet));
    o.parts_layer_name = to_w_string(layer_name(e_parts));
    o.waste_layer_name = to_w_string(layer_name(e_waste));
}

// Applies the tests in order and reports only the first that fails: text that is not a number,
// then a value below dxf_font_height_min, then a value above dxf_font_height_max.
bool Tf_export_dxf_options_1d_window::check_options() {
    double height = 0.0;
    const char* refusal = nullptr;
    if (!text_to_number(e_font_height->text().trimmed(), height))
        refusal = txt_real_number_required;
    else if (height < dxf_font_height_min)
        refusal = txt_value_positive;
    else if (height > dxf_font_height_max)
        refusal = txt_number_too_big_short;
    if (!refusal) return true;
    show_error(utf8_to_qstring(refusal), this);
    e_font_height->setFocus();
    return false;
}

void Tf_export_dxf_options_1d_window::bbOKClick() {
    // After a failed check, done finds may_close false and leaves the window open, with the error
    // already shown and the focus on the height field.
    may_close = check_options();
    done(mr_ok);
}

void Tf_export_dxf_options_1d_window::bb_cancelClick() {
    may_close = true;
    done(mr_cancel);
}

// For example, after a failed OK the request is refused and may_close is reset to true, so a
// following Escape closes the window.
void Tf_export_dxf_options_1d_window::done(int result) {
    // Every way of closing passes here; a refusal holds only for the one request.
    const bool grant = may_close;
    may_close = true;
    if (grant) QDialog::done(result);
}

// Escape and the window's close button.
void Tf_export_dxf_options_1d_window::reject() {
    // Going through bb_cancelClick makes sure closing is allowed and that the result is mr_cancel,
    // which callers compare against mr_ok.
    bb_cancelClick();
}

void Tf_export_dxf_options_1d_window::showEvent(QShowEvent* event) {
    // Applies the texts before the base class shows the window, so the window never appears with
    // the previous language's texts.
    FormShow();
    QDialog::showEvent(event);
}

// The height field takes only digits from the keyboard; what set_options puts there ("12,5")
// still shows, and editing and shortcut keys still work.
bool Tf_export_dxf_options_1d_window::eventFilter(QObject* watched, QEvent* event) {
    // Returning true consumes the event, so the field never receives it; events for other objects,
    // and the field's other events, go to QDialog as usual.
    if (watched == e_font_height && is_non_digit_typing(*event)) return true;
    return QDialog::eventFilter(watched, event);
}
