#pragma once

#include "platform/modal_result.h"

#include <QString>

#include <memory>

class QDialog;
class QFont;
class QPrinter;
class QUrl;
class QWidget;
struct t_file_dialog;
struct t_print_dialog;

// Every dialog of the program, and every hand-over to the desktop, goes through one handler.
// The program uses the real Qt dialogs; a test installs a script (platform/dialog_script.h) that
// answers each dialog it expects, so windows can be driven offscreen without a modal loop.

enum class t_message_kind { plain, error, warning, information, confirmation };
enum class t_message_buttons { ok, ok_cancel, yes_no, yes_no_cancel };

struct t_message_request {
    t_message_kind kind = t_message_kind::plain;
    t_message_buttons buttons = t_message_buttons::ok;
    QString title;
    QString text;
};

class t_dialog_handler {
public:
    virtual ~t_dialog_handler() = default;

    // Returns mr_ok, mr_cancel, mr_yes or mr_no, one the buttons offer.
    virtual t_modal_result message(const t_message_request& request, QWidget* parent) = 0;
    // On acceptance fills the dialog's file_name (a full path) and filter_index; false on cancel.
    virtual bool file(t_file_dialog& dialog, QWidget* parent) = 0;
    // folder: the starting folder in, the chosen one out; false on cancel.
    virtual bool folder(const QString& title, QString& folder, QWidget* parent) = 0;
    // A printer set up as the user chose, or nothing on cancel.
    virtual std::unique_ptr<QPrinter> print(const t_print_dialog& dialog, QWidget* parent) = 0;
    // font: the preset in, the choice out; false on cancel.
    virtual bool font(QFont& font, QWidget* parent) = 0;
    // Shows the window modally and returns the result it ended with; closed by its close button or
    // Escape, mr_cancel.
    virtual t_modal_result modal(QDialog& window) = 0;
    // Opens a web address in the user's browser; false when nothing could open it.
    virtual bool open_url(const QUrl& url) = 0;
};

// The handler in charge: the one installed last, else the real dialogs.
t_dialog_handler& dialog_handler();

// Installs a handler and returns the one it replaces (nullptr for the real dialogs); installing
// nullptr brings the real dialogs back. The caller keeps the handler alive while installed.
t_dialog_handler* install_dialog_handler(t_dialog_handler* handler);

// What a modal window's end means to the program: a window rejected (its close button, Escape)
// was cancelled; any other code is the window's own.
inline t_modal_result modal_result_of(int dialog_result) {
    return dialog_result == 0 ? mr_cancel : dialog_result;
}

// The parent a dialog without one is shown over: the active window, if any.
QWidget* dialog_parent(QWidget* parent);
