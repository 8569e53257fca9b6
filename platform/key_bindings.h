#pragma once

#include <QKeySequence>

// Keys as the key handlers of the windows and grids get them: the key's code and the modifiers
// held. A binding the program makes of its own (Insert adds a row, Ctrl+S saves) holds for those
// modifiers only, so that the platform's keys of a text field (Shift+Insert pastes, Ctrl+Insert
// copies, Shift+Delete cuts) stay the text field's.

// No Shift, Ctrl, Alt or Meta held; a key of the keypad counts as pressed alone.
bool pressed_alone(Qt::KeyboardModifiers modifiers);
// Ctrl and nothing else held, the keypad aside.
bool pressed_with_ctrl(Qt::KeyboardModifiers modifiers);
// Whether the key is one the platform binds to the action, as QKeyEvent::matches says of an event
// (Paste: Ctrl+V and Shift+Insert; Copy: Ctrl+C and Ctrl+Insert).
bool is_standard_key(QKeySequence::StandardKey action, int key, Qt::KeyboardModifiers modifiers);
