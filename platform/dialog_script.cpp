/*
 * Implements the test handler: the builder methods queue steps, and each dialog call records what
 * was shown and then takes the front step through take, which reports an empty queue or a kind
 * mismatch. Failures go into the script's own list and also to the process-wide reporter when one
 * is set. Construction installs the script as the dialog handler; destruction reports every unused
 * step and then puts back the handler it replaced.
 */
#include "platform/dialog_script.h"

#include "platform/print_dialog.h"

#include <QDialog>
#include <QPrinter>
#include <QUrl>

namespace {

// A function-local static, so the reporter exists on first use and is shared by every script.
std::function<void(const std::string&)>& reporter() {
    static std::function<void(const std::string&)> r;
    return r;
}

const char* kind_name(t_dialog_kind kind) {
    switch (kind) {
        case t_dialog_kind::message:
            return "message";
        case t_dialog_kind::file:
            return "file dialog";
        case t_dialog_kind::folder:
            return "folder dialog";
        case t_dialog_kind::print:
            return "print dialog";
        case t_dialog_kind::font:
            return "font dialog";
        case t_dialog_kind::window:
            return "modal window";
        case t_dialog_kind::url:
            return "web address";
    }
    // Reached only for a kind value that matches none of the cases.
    return "dialog";
}

std::string describe(const t_shown_dialog& d) {
    std::string s = kind_name(d.kind);
    if (!d.title.isEmpty()) s += " \"" + d.title.toStdString() + "\"";
    if (!d.text.isEmpty()) s += ": " + d.text.toStdString();
    return s;
}

// Whether the scripted answer is one of the message's buttons; mr_yes to an OK-only message gives
// false.
bool offers(t_message_buttons buttons, t_modal_result answer) {
    switch (buttons) {
        case t_message_buttons::ok:
            return answer == mr_ok;
        case t_message_buttons::ok_cancel:
            return answer == mr_ok || answer == mr_cancel;
        case t_message_buttons::yes_no:
            return answer == mr_yes || answer == mr_no;
        case t_message_buttons::yes_no_cancel:
            return answer == mr_yes || answer == mr_no || answer == mr_cancel;
    }
    return false;
}

// The answer nearest to Cancel that the buttons offer.
t_modal_result refusal(t_message_buttons buttons) {
    switch (buttons) {
        case t_message_buttons::ok:
            // With OK alone, OK itself is the refusal; with Yes and No, it is No.
            return mr_ok;
        case t_message_buttons::yes_no:
            return mr_no;
        case t_message_buttons::ok_cancel:
        case t_message_buttons::yes_no_cancel:
            break;
    }
    // Button sets that include Cancel, and any value matching no case, give mr_cancel.
    return mr_cancel;
}

}  // namespace

void set_dialog_failure_reporter(std::function<void(const std::string&)> r) {
    reporter() = std::move(r);
}

t_dialog_script::t_dialog_script() {
    previous_ = install_dialog_handler(this);
}

t_dialog_script::~t_dialog_script() {
    // Each step still queued is a dialog the test expected but the code never opened, and each one
    // is reported.
    for (const t_step& step : steps_)
        fail(std::string("expected a ") + kind_name(step.kind) + " that never came");
    // Restores the handler saved at construction, which is nullptr when the real dialogs were in
    // charge.
    install_dialog_handler(previous_);
}

void t_dialog_script::fail(const std::string& what) {
    failures_.push_back(what);
    if (reporter()) reporter()(what);
}

// Every builder goes through here, so steps queue in call order and are matched strictly in that
// order.
t_dialog_script& t_dialog_script::add(t_dialog_kind kind, const QString& text, bool cancel) {
    t_step step;
    step.kind = kind;
    step.text = text;
    step.cancel = cancel;
    steps_.push_back(std::move(step));
    return *this;
}

t_dialog_script& t_dialog_script::answer_message(t_modal_result answer, const QString& expected_text) {
    add(t_dialog_kind::message, expected_text);
    // Builders that need more than kind, text and cancel set the extra field on the step just
    // queued.
    steps_.back().result = answer;
    return *this;
}

t_dialog_script& t_dialog_script::answer_file(const QString& path, int32_t filter_index) {
    add(t_dialog_kind::file, path);
    steps_.back().filter_index = filter_index;
    return *this;
}

t_dialog_script& t_dialog_script::cancel_file() {
    return add(t_dialog_kind::file, QString(), true);
}

t_dialog_script& t_dialog_script::answer_folder(const QString& folder) {
    return add(t_dialog_kind::folder, folder);
}

t_dialog_script& t_dialog_script::cancel_folder() {
    return add(t_dialog_kind::folder, QString(), true);
}

t_dialog_script& t_dialog_script::answer_print_to_pdf(const QString& pdf_path) {
    return add(t_dialog_kind::print, pdf_path);
}

t_dialog_script& t_dialog_script::cancel_print() {
    return add(t_dialog_kind::print, QString(), true);
}

t_dialog_script& t_dialog_script::answer_font(const QFont& font) {
    add(t_dialog_kind::font);
    steps_.back().font = font;
    return *this;
}

t_dialog_script& t_dialog_script::cancel_font() {
    return add(t_dialog_kind::font, QString(), true);
}

t_dialog_script& t_dialog_script::answer_window(const QString& object_name, t_modal_result result) {
    return answer_window(object_name, t_window_action(), result);
}

t_dialog_script& t_dialog_script::answer_window(const QString& object_name, t_window_action action,
                                                t_modal_result result_if_open) {
    add(t_dialog_kind::window, object_name);
    steps_.back().action = std::move(action);
    steps_.back().result = result_if_open;
    return *this;
}

QStringList t_dialog_script::message_texts() const {
    QStringList texts;
    for (const t_shown_dialog& d : shown_)
        if (d.kind == t_dialog_kind::message) texts.append(d.text);
    return texts;
}

bool t_dialog_script::take(t_dialog_kind kind, const t_shown_dialog& shown, t_step& step) {
    // Recorded before any check, so an unexpected dialog still appears in shown().
    shown_.push_back(shown);
    if (steps_.empty()) {
        fail("unexpected " + describe(shown) + " (the script expects no more dialogs)");
        return false;
    }
    if (steps_.front().kind != kind) {
        fail("unexpected " + describe(shown) + " (the script expects a " + kind_name(steps_.front().kind) +
             ")");
        return false;
    }
    // Taken before the answer is given: a window's action may bring up dialogs of its own.
    step = std::move(steps_.front());
    steps_.pop_front();
    return true;
}

t_modal_result t_dialog_script::message(const t_message_request& request, QWidget*) {
    t_shown_dialog shown;
    shown.kind = t_dialog_kind::message;
    shown.message_kind = request.kind;
    shown.title = request.title;
    shown.text = request.text;
    t_step step;
    // Without a usable step the request's refusal is returned, so the code under test follows its
    // cancel path.
    if (!take(t_dialog_kind::message, shown, step)) return refusal(request.buttons);
    // An empty expected text skips the check; otherwise it is a substring match, so "saved"
    // matches "File saved.".
    if (!step.text.isEmpty() && !request.text.contains(step.text)) {
        fail("the " + describe(shown) + " does not say \"" + step.text.toStdString() + "\"");
        return refusal(request.buttons);
    }
    if (!offers(request.buttons, step.result)) {
        fail("the scripted answer " + std::to_string(step.result) + " is not a button of the " +
             describe(shown));
        return refusal(request.buttons);
    }
    return step.result;
}

bool t_dialog_script::file(t_file_dialog& dialog, QWidget*) {
    t_shown_dialog shown;
    shown.kind = t_dialog_kind::file;
    shown.title = dialog.caption();
    shown.text = dialog.filter;
    shown.file = dialog;
    t_step step;
    // An unexpected dialog and a cancel step both return false, just as the user pressing Cancel
    // would.
    if (!take(t_dialog_kind::file, shown, step) || step.cancel) return false;
    // Set as scripted; execute then adds the default extension when this is a save dialog.
    dialog.file_name = step.text;
    dialog.filter_index = step.filter_index;
    return true;
}

bool t_dialog_script::folder(const QString& title, QString& folder, QWidget*) {
    t_shown_dialog shown;
    shown.kind = t_dialog_kind::folder;
    shown.title = title;
    shown.text = folder;
    t_step step;
    if (!take(t_dialog_kind::folder, shown, step) || step.cancel) return false;
    folder = step.text;
    return true;
}

std::unique_ptr<QPrinter> t_dialog_script::print(const t_print_dialog& dialog, QWidget*) {
    t_shown_dialog shown;
    shown.kind = t_dialog_kind::print;
    // Only the kind of a print dialog is recorded.
    t_step step;
    if (!take(t_dialog_kind::print, shown, step) || step.cancel) return nullptr;
    // The printer writes to the scripted PDF path, and the dialog's print range is carried onto
    // it.
    std::unique_ptr<QPrinter> printer = make_pdf_printer(step.text);
    apply_print_range(dialog, *printer);
    return printer;
}

bool t_dialog_script::font(QFont& font, QWidget*) {
    t_shown_dialog shown;
    shown.kind = t_dialog_kind::font;
    shown.text = font.family();
    t_step step;
    if (!take(t_dialog_kind::font, shown, step) || step.cancel) return false;
    font = step.font;
    return true;
}

t_modal_result t_dialog_script::modal(QDialog& window) {
    t_shown_dialog shown;
    shown.kind = t_dialog_kind::window;
    shown.title = window.windowTitle();
    shown.text = window.objectName();
    t_step step;
    // The index of the record that take is about to push, kept so its caption can be updated after
    // the window shows.
    const std::size_t record = shown_.size();
    // An unexpected window is never shown and counts as cancelled.
    if (!take(t_dialog_kind::window, shown, step)) return mr_cancel;
    if (step.text != window.objectName()) {
        fail("unexpected " + describe(shown) + " (the script expects the window " + step.text.toStdString() +
             ")");
        return mr_cancel;
    }
    // Shown as the user would see it, so the window's show handling runs before the action.
    window.setResult(mr_none);
    window.show();
    shown_[record].title = window.windowTitle();  // a window may set its caption as it shows
    if (step.action) step.action(window);
    // A window that the action already ended keeps its own result; only one still visible is ended
    // with the scripted code.
    if (window.isVisible() && step.result != mr_none) window.done(step.result);
    if (window.isVisible()) {
        fail("the " + describe(shown) + " stayed open after its scripted answer");
        window.hide();
        // mr_none tells the caller that the window gave no result.
        return mr_none;
    }
    // A result of 0, as from reject, comes back as mr_cancel through modal_result_of.
    return modal_result_of(window.result());
}

// Not a scripted step: addresses are only recorded, never matched against the queue, and always
// report success.
bool t_dialog_script::open_url(const QUrl& url) {
    t_shown_dialog shown;
    shown.kind = t_dialog_kind::url;
    shown.text = url.toString();
    shown_.push_back(shown);
    return true;
}
