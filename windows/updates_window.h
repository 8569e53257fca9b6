#pragma once

#include <QDialog>
#include <QLabel>
#include <QPushButton>
#include <QString>

#include <cstdint>

class QKeyEvent;

// The window the update check shows when the maker's site has a newer version: the program's own
// version, the new one, and a button that opens the download page in the browser.
class Tf_updates_window final : public QDialog {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(Tf_updates_window)

public:
    explicit Tf_updates_window(QWidget* parent = nullptr);

    QLabel l_current_version;
    QLabel l_new_version;
    QPushButton bb_download_version;

    // The new version a.b.c.d first, the program's own e.f.g.h second.
    void set_versions(int32_t a, int32_t b, int32_t c, int32_t d, int32_t e, int32_t f, int32_t g, int32_t h);
    void set_download_link(const QString& link);
    const QString& download_link() const { return download_link_; }

    // Texts of the current language, size and place; runs as the window shows.
    void FormShow();
    void bb_download_versionClick();
    // Esc closes the window. True when the key was handled.
    bool FormKeyDown(const QKeyEvent& key);

protected:
    void showEvent(QShowEvent* event) override;
    // The window sees the keys before its controls do.
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void arrange();

    QString download_link_;
};
