/*
 * Decides from a key press's text and modifiers whether it would type a non-digit; any other event
 * type gives false.
 */
#include "platform/digit_keys.h"

#include <QKeyEvent>

bool is_non_digit_typing(const QEvent& event) {
    if (event.type() != QEvent::KeyPress) return false;
    const auto& key = static_cast<const QKeyEvent&>(event);
    const QString text = key.text();
    const bool shortcut = key.modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier);
    // Empty or unprintable text, such as arrows or Backspace, passes; printable text passes only
    // when it is a single digit.
    return !shortcut && !text.isEmpty() && text.at(0).isPrint() && !(text.size() == 1 && text.at(0).isDigit());
}
