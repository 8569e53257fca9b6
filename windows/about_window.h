#pragma once

#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QString>
#include <QVBoxLayout>

class QKeyEvent;
class t_cutting_engine;
struct t_app_settings;

// The about box: the program and its version, the maker with its web page and support address,
// the libraries this build links, and Ctrl+I for the versions of the program's parts.
class Tf_about_window final : public QDialog {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(Tf_about_window)

public:
    // Takes the version texts of the engine and the settings, and the maker's site and address
    // from the settings as they are now.
    Tf_about_window(const t_cutting_engine& engine, const t_app_settings& settings,
                    QWidget* parent = nullptr);

    QLabel l_software_name;
    QLabel lVersion;
    QLabel l_manufacturer_string;
    QLabel l_manufacturer_name;
    QPushButton b_WebPage;
    QLineEdit eEmailAddress;
    QPushButton b_libraries;
    QPushButton bb_ok;

    // Texts of the current language and the width the texts need; runs as the box shows.
    void FormShow();
    void b_WebPageClick();
    void b_librariesClick();
    // Ctrl+I shows the versions of the program's parts. True when the key was handled.
    bool FormKeyDown(const QKeyEvent& key);

protected:
    void showEvent(QShowEvent* event) override;
    // The box sees the keys before its controls do.
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QVBoxLayout layout_;
    QString web_page_;
    QString versions_text_;
};

// The libraries this build links, one line each, in the form "name - licence".
QString linked_libraries_text();
