#pragma once

#include <QDialog>
#include <QStringList>

class QPushButton;
class t_radio_group;

// The languages' own names in the order of the language table, as the chooser lists them.
QStringList native_language_names();

// The language chooser: the user-interface languages by their own names. It ends with mr_ok
// from its OK button, and with mr_cancel when closed otherwise (title bar, Escape).
class Tf_choose_lang_window final : public QDialog {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(Tf_choose_lang_window)

public:
    // language_names: the native names in the order of the language table, item i for language i.
    explicit Tf_choose_lang_window(const QStringList& language_names, QWidget* parent = nullptr);

    // Chooses the item; -1 and an index past the items choose English.
    void set_language_index(int index);
    int language_index() const;
    // The text of the chosen item.
    QString language_name() const;

    void bb_okClick();
    void reject() override;

    t_radio_group* rgLanguage = nullptr;
    QPushButton* bb_ok = nullptr;
};
