#pragma once

#include "platform/dialog_seam.h"
#include "platform/file_dialogs.h"

#include <QFont>
#include <QString>
#include <QStringList>

#include <cstddef>
#include <deque>
#include <functional>
#include <string>
#include <vector>

// A scripted stand-in for the user at the dialogs, for tests. While it lives it answers every
// dialog in place of the real ones: each expected dialog, in order, gets the answer scripted for
// it; a dialog the script does not expect next is a failure and is answered with Cancel (or the
// button closest to it). Every dialog that comes is recorded with its texts. Web addresses
// opened are recorded and never reach a browser.
//
//     t_dialog_script script;
//     script.answer_message(mr_yes).answer_file("/tmp/parts.xml", 1);
//     window.parts_save_tbClick();
//     EXPECT_EQ(script.shown().size(), 2u);
//
// Scripts nest: each installs itself over the one before and puts it back when destroyed, so
// they must be destroyed in the reverse order of their creation.

enum class t_dialog_kind { message, file, folder, print, font, window, url };

struct t_shown_dialog {
    t_dialog_kind kind = t_dialog_kind::message;
    t_message_kind message_kind = t_message_kind::plain;  // messages only
    QString title;  // the caption: of the message, the file or folder dialog, the window
    // message: its text; file: the filter; folder: the starting folder; window: its object name;
    // url: the address
    QString text;
    // File dialogs: the dialog as the program set it up, before the answer (open or save, filter
    // and its index, default extension, starting folder, proposed name, overwrite prompt).
    t_file_dialog file;
};

// Where failures go. The GUI test suites point this at the test framework; left alone, failures
// are only kept in the script's failures().
void set_dialog_failure_reporter(std::function<void(const std::string&)> reporter);

class t_dialog_script final : public t_dialog_handler {
public:
    using t_window_action = std::function<void(QDialog&)>;

    t_dialog_script();
    ~t_dialog_script() override;  // reports the steps never reached
    t_dialog_script(const t_dialog_script&) = delete;
    t_dialog_script& operator=(const t_dialog_script&) = delete;

    // The next dialog is a message; it is answered with the given button, which it must offer.
    // With expected_text, the message's text must contain it.
    t_dialog_script& answer_message(t_modal_result answer, const QString& expected_text = QString());
    // The next dialog is an open or save dialog: the user picks path with the filter at the
    // 1-based index (what they typed: a save dialog still adds a missing extension).
    t_dialog_script& answer_file(const QString& path, int32_t filter_index = 1);
    t_dialog_script& cancel_file();
    t_dialog_script& answer_folder(const QString& folder);
    t_dialog_script& cancel_folder();
    // The next dialog is the print dialog: the user prints to this PDF file.
    t_dialog_script& answer_print_to_pdf(const QString& pdf_path);
    t_dialog_script& cancel_print();
    t_dialog_script& answer_font(const QFont& font);
    t_dialog_script& cancel_font();
    // The next dialog is the modal window of this object name. It is shown (offscreen in tests),
    // then the action plays the user (fills controls, presses a button that ends it, Escape, which
    // gives mr_cancel); a window still open afterwards ends with result_if_open. A window left
    // open with mr_none is a failure.
    t_dialog_script& answer_window(const QString& object_name, t_modal_result result);
    t_dialog_script& answer_window(const QString& object_name, t_window_action action,
                                   t_modal_result result_if_open = mr_none);

    const std::vector<t_shown_dialog>& shown() const { return shown_; }
    // The texts of the messages shown, in order.
    QStringList message_texts() const;
    std::size_t steps_left() const { return steps_.size(); }
    const std::vector<std::string>& failures() const { return failures_; }

    t_modal_result message(const t_message_request& request, QWidget* parent) override;
    bool file(t_file_dialog& dialog, QWidget* parent) override;
    bool folder(const QString& title, QString& folder, QWidget* parent) override;
    std::unique_ptr<QPrinter> print(const t_print_dialog& dialog, QWidget* parent) override;
    bool font(QFont& font, QWidget* parent) override;
    t_modal_result modal(QDialog& window) override;
    bool open_url(const QUrl& url) override;

private:
    struct t_step {
        t_dialog_kind kind = t_dialog_kind::message;
        bool cancel = false;
        t_modal_result result = mr_none;
        QString text;  // expected message text, path, folder, PDF path, window object name
        int32_t filter_index = 1;
        QFont font;
        t_window_action action;
    };

    t_dialog_script& add(t_dialog_kind kind, const QString& text = QString(), bool cancel = false);
    // The next step when it is of this kind; otherwise reports the dialog as unexpected.
    bool take(t_dialog_kind kind, const t_shown_dialog& shown, t_step& step);
    void fail(const std::string& what);

    std::deque<t_step> steps_;
    std::vector<t_shown_dialog> shown_;
    std::vector<std::string> failures_;
    t_dialog_handler* previous_ = nullptr;
};
