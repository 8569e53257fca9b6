/*
 * Turns a message kind, or numeric flags, into a message request and hands it to the dialog seam's
 * handler, which shows the dialog and returns the button pressed. show_message and its shorthands
 * take their caption from message_caption. message_box keeps the caller's caption and decodes its
 * flags through message_box_request.
 */
#include "platform/message_dialogs.h"

#include <QString>

QString message_caption(t_message_kind kind) {
    switch (kind) {
        case t_message_kind::error:
            return QStringLiteral("Error");
        case t_message_kind::warning:
            return QStringLiteral("Warning");
        case t_message_kind::information:
            return QStringLiteral("Information");
        case t_message_kind::confirmation:
            return QStringLiteral("Confirm");
        case t_message_kind::plain:
            break;
    }
    // The plain kind has no caption, so its dialog's title is empty.
    return QString();
}

t_modal_result show_message(t_message_kind kind, const QString& text, t_message_buttons buttons,
                            QWidget* parent) {
    t_message_request request;
    request.kind = kind;
    request.buttons = buttons;
    request.title = message_caption(kind);
    request.text = text;
    return dialog_handler().message(request, parent);
}

// The shorthands drop the result, since OK is their only button.
void show_error(const QString& text, QWidget* parent) {
    show_message(t_message_kind::error, text, t_message_buttons::ok, parent);
}

void show_warning(const QString& text, QWidget* parent) {
    show_message(t_message_kind::warning, text, t_message_buttons::ok, parent);
}

void show_information(const QString& text, QWidget* parent) {
    show_message(t_message_kind::information, text, t_message_buttons::ok, parent);
}

t_message_request message_box_request(const QString& text, const QString& title, int32_t flags) {
    t_message_request request;
    request.title = title;
    request.text = text;
    // The low four bits choose the button set; a value with no case here, such as 0x2, falls back
    // to OK alone.
    switch (flags & 0xF) {
        case mb_ok_cancel:
            request.buttons = t_message_buttons::ok_cancel;
            break;
        case mb_yes_no_cancel:
            request.buttons = t_message_buttons::yes_no_cancel;
            break;
        case mb_yes_no:
            request.buttons = t_message_buttons::yes_no;
            break;
        default:
            request.buttons = t_message_buttons::ok;
            break;
    }
    // The next four bits choose the icon, independently of the buttons: 35 is 0x23, giving
    // yes_no_cancel from 0x3 and confirmation from 0x20. Bits above 0xFF are ignored, and an icon
    // value with no case, including none, gives the plain kind.
    switch (flags & 0xF0) {
        case mb_icon_error:
            request.kind = t_message_kind::error;
            break;
        case mb_icon_question:
            request.kind = t_message_kind::confirmation;
            break;
        case mb_icon_warning:
            request.kind = t_message_kind::warning;
            break;
        case mb_icon_information:
            request.kind = t_message_kind::information;
            break;
        default:
            request.kind = t_message_kind::plain;
            break;
    }
    return request;
}

t_modal_result message_box(const QString& text, const QString& title, int32_t flags, QWidget* parent) {
    return dialog_handler().message(message_box_request(text, title, flags), parent);
}
