#pragma once

#include "platform/dialog_seam.h"

#include <cstdint>

class QString;
class QWidget;

// Message dialogs, modal, through the dialog seam.

// A message with the icon of its kind and the standard caption of that kind ("Error", "Warning",
// "Information", "Confirm"). Returns the button pressed: mr_ok, mr_cancel, mr_yes or mr_no.
t_modal_result show_message(t_message_kind kind, const QString& text,
                            t_message_buttons buttons = t_message_buttons::ok, QWidget* parent = nullptr);

// Shorthands for the common ones, each with one OK button.
void show_error(const QString& text, QWidget* parent = nullptr);
void show_warning(const QString& text, QWidget* parent = nullptr);
void show_information(const QString& text, QWidget* parent = nullptr);

// The message box with a caption of the caller's and flags combining one button set and one icon,
// as the windows give them (35 = Yes/No/Cancel with the question icon).
inline constexpr int32_t mb_ok = 0x0;
inline constexpr int32_t mb_ok_cancel = 0x1;
inline constexpr int32_t mb_yes_no_cancel = 0x3;
inline constexpr int32_t mb_yes_no = 0x4;
inline constexpr int32_t mb_icon_error = 0x10;
inline constexpr int32_t mb_icon_question = 0x20;
inline constexpr int32_t mb_icon_warning = 0x30;
inline constexpr int32_t mb_icon_information = 0x40;

// Other button sets show OK alone. Returns mr_ok, mr_cancel, mr_yes or mr_no.
t_modal_result message_box(const QString& text, const QString& title, int32_t flags,
                           QWidget* parent = nullptr);

// The request message_box makes of its flags (kind from the icon, buttons from the button set).
t_message_request message_box_request(const QString& text, const QString& title, int32_t flags);

// The caption show_message gives a kind.
QString message_caption(t_message_kind kind);
