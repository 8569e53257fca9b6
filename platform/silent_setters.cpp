/*
 * Each setter wraps a single setChecked call in a scoped QSignalBlocker that unblocks at return; a
 * menu item of an exclusive group skips the blocker entirely.
 */
#include "platform/silent_setters.h"

#include <QAbstractButton>
#include <QAction>
#include <QActionGroup>
#include <QSignalBlocker>

void set_control_value_silently(QAbstractButton& box, bool checked) {
    const QSignalBlocker blocker(box);
    box.setChecked(checked);
}

void set_menu_checked_silently(QAction& item, bool checked) {
    const QActionGroup* group = item.actionGroup();
    if (group && group->exclusionPolicy() != QActionGroup::ExclusionPolicy::None) {
        item.setChecked(checked);
        return;
    }
    const QSignalBlocker blocker(item);
    item.setChecked(checked);
}
