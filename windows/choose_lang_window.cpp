/*
 * Builds the language chooser: a three-column radio group of the names it is given and an OK
 * button, with English chosen at the start. After the dialog ends, the caller reads language_index
 * or language_name.
 */
#include "windows/choose_lang_window.h"

#include "platform/modal_result.h"
#include "platform/radio_group.h"
#include "texts/languages.h"

#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

QStringList native_language_names() {
    // The name table is filled before it is read; the list keeps the table's order, so the item
    // index equals the language index.
    fill_language_names();
    QStringList names;
    for (const auto& name : language_native_names)
        names << QString::fromUtf8(name);
    return names;
}

Tf_choose_lang_window::Tf_choose_lang_window(const QStringList& language_names, QWidget* parent)
    : QDialog(parent) {
    setObjectName("f_choose_lang_window");
    // The captions stay English: the user may not read the language the program speaks now.
    setWindowTitle("Language");
    rgLanguage = new t_radio_group("Language", this);
    rgLanguage->set_columns(3);
    rgLanguage->set_items(language_names);
    bb_ok = new QPushButton("OK", this);
    bb_ok->setDefault(true);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(rgLanguage, 1);
    layout->addWidget(bb_ok);
    layout->setSizeConstraint(QLayout::SetFixedSize);

    connect(bb_ok, &QPushButton::clicked, this, &Tf_choose_lang_window::bb_okClick);
    set_language_index(english_language_index);
}

void Tf_choose_lang_window::set_language_index(int index) {
    // With five items, for example, both 5 and -1 choose english_language_index.
    if (index < 0 || index >= rgLanguage->item_count()) index = english_language_index;
    rgLanguage->set_item_index(index);
}

int Tf_choose_lang_window::language_index() const {
    return rgLanguage->item_index();
}

QString Tf_choose_lang_window::language_name() const {
    const int index = language_index();
    // When no item is chosen, the index is -1 and the result is an empty text.
    return index >= 0 ? rgLanguage->items()[index] : QString();
}

void Tf_choose_lang_window::bb_okClick() {
    done(mr_ok);
}

void Tf_choose_lang_window::reject() {
    done(mr_cancel);
}
