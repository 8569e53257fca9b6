#pragma once

class QEvent;

// For edits that take only digits from the keyboard: whether the event is a key that would type
// anything else. Editing keys, shortcuts and digits pass, so a value put there by the program
// still shows and a pasted text still reaches the window's check.
bool is_non_digit_typing(const QEvent& event);
