#pragma once

#include <initializer_list>

class QBoxLayout;
class QHBoxLayout;
class QIcon;
class QPushButton;
class QToolButton;
class QWidget;

// Pieces the windows build their layouts of.

// A tool bar button that shows its caption beside its icon and stays flat until pointed at,
// added to the bar.
QToolButton* add_tool_button(QWidget* parent, QBoxLayout* bar, const QIcon& icon);

// The row of buttons that closes a dialog: the buttons at the right, in the order given.
QHBoxLayout* button_row(std::initializer_list<QPushButton*> buttons);
