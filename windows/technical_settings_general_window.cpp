/*
 * A dialog for two general settings: whether stock is priced per bar or per unit, and the fraction
 * that fractional values are rounded to. The constructor builds the controls in a fixed-size
 * vertical layout. FormShow puts in the texts of the current language, both at construction and on
 * every show. set_parameters and get_parameters move the two values between the record and the
 * controls. OK ends the dialog with mr_ok, while Cancel, Escape and the close button end it with
 * mr_cancel.
 */
#include "windows/technical_settings_general_window.h"

#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "model/technical_parameters.h"
#include "platform/dialog_layout.h"
#include "platform/modal_result.h"
#include "platform/radio_group.h"
#include "platform/text_bridge.h"
#include "texts/text_slots.h"

Tf_technical_settings_general_window::Tf_technical_settings_general_window(QWidget* parent) : QDialog(parent) {
    setObjectName("f_technical_settings_general_window");

    rgInventoryPrice = new t_radio_group(QString(), this);
    // Two blank items give the group its two choices at once; FormShow puts in the words.
    rgInventoryPrice->set_items({QString(), QString()});
    lRoundAllFractionsTo = new QLabel(this);
    cbRoundFractionsTo = new QComboBox(this);
    // Item i is the denominator 2^(i + 1); the same in every language.
    cbRoundFractionsTo->addItems({"1/2", "1/4", "1/8", "1/16", "1/32"});
    lRoundAllFractionsTo->setBuddy(cbRoundFractionsTo);

    // The text stays "OK" in every language; FormShow translates only Cancel.
    bbOk = new QPushButton("OK", this);
    bbOk->setDefault(true);
    bbCancel = new QPushButton(this);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(rgInventoryPrice);
    layout->addWidget(lRoundAllFractionsTo);
    layout->addWidget(cbRoundFractionsTo);
    layout->addLayout(button_row({bbOk, bbCancel}));
    // The window takes the layout's size hint and cannot be resized, so it grows or shrinks with
    // the translated texts.
    layout->setSizeConstraint(QLayout::SetFixedSize);

    connect(bbOk, &QPushButton::clicked, this, [this] { done(mr_ok); });
    connect(bbCancel, &QPushButton::clicked, this, [this] { done(mr_cancel); });
    FormShow();
}

void Tf_technical_settings_general_window::FormShow() {
    setWindowTitle(utf8_to_qstring(txt_technical_settings) + " - " + utf8_to_qstring(txt_general));
    lRoundAllFractionsTo->setText(utf8_to_qstring(txt_fractions_must_be_rounded));
    rgInventoryPrice->setTitle(utf8_to_qstring(txt_stock_caps) + " " + utf8_to_qstring(txt_price));
    // The choice is read before the items are replaced and put back after, so a change of language
    // keeps it.
    const int price = rgInventoryPrice->item_index();
    rgInventoryPrice->set_items({utf8_to_qstring(txt_price_per_bar), utf8_to_qstring(txt_price_per_unit)});
    rgInventoryPrice->set_item_index(price);
    bbCancel->setText(utf8_to_qstring(txt_cancel));
}

void Tf_technical_settings_general_window::set_parameters(const t_technical_parameters_fractional& parameters) {
    const int index = parameters.round_to_fractional_power_of_2_index;
    // An index the list does not have shows an empty box. For example, index 5 with five items
    // gives -1, while index 2 shows 1/8.
    cbRoundFractionsTo->setCurrentIndex(index >= 0 && index < cbRoundFractionsTo->count() ? index : -1);
    rgInventoryPrice->set_item_index(parameters.price_per_what);
}

void Tf_technical_settings_general_window::get_parameters(t_technical_parameters_fractional& parameters) const {
    // An index of -1 means nothing is chosen, so the stored index is left unchanged.
    if (cbRoundFractionsTo->currentIndex() >= 0)
        parameters.round_to_fractional_power_of_2_index = cbRoundFractionsTo->currentIndex();
    if (rgInventoryPrice->item_index() >= 0) parameters.price_per_what = rgInventoryPrice->item_index();
}

// Escape and the close button end up here; mr_cancel makes them report the same result as the
// Cancel button rather than QDialog's Rejected.
void Tf_technical_settings_general_window::reject() {
    done(mr_cancel);
}

void Tf_technical_settings_general_window::showEvent(QShowEvent* event) {
    FormShow();
    // The texts just set take their room before the window is drawn.
    layout()->activate();
    QDialog::showEvent(event);
}
