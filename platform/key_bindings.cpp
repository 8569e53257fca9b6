#include "platform/key_bindings.h"

namespace {

// The modifiers that make another key of one: the keypad's and the group switch's do not.
Qt::KeyboardModifiers held(Qt::KeyboardModifiers modifiers) {
    return modifiers & ~(Qt::KeypadModifier | Qt::GroupSwitchModifier);
}

}  // namespace

bool pressed_alone(Qt::KeyboardModifiers modifiers) {
    return held(modifiers) == Qt::NoModifier;
}

bool pressed_with_ctrl(Qt::KeyboardModifiers modifiers) {
    return held(modifiers) == Qt::ControlModifier;
}

bool is_standard_key(QKeySequence::StandardKey action, int key, Qt::KeyboardModifiers modifiers) {
    const QKeySequence pressed(QKeyCombination(held(modifiers), Qt::Key(key)));
    return QKeySequence::keyBindings(action).contains(pressed);
}
