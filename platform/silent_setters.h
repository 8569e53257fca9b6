#pragma once

class QAbstractButton;
class QAction;

// Setting a check box or a menu item's check mark from the program, so that the handlers the
// window connected to it do not take the change for the user's.

// Sets the check state with the button's signals blocked; a radio button still unchecks the
// others of its group.
void set_control_value_silently(QAbstractButton& box, bool checked);

// A menu item's click is its triggered signal, which a change of the check mark never sends.
// Its other signals are blocked too, except for an item of an exclusive group: the group learns
// of a newly checked item through them and unchecks the one before.
void set_menu_checked_silently(QAction& item, bool checked);
