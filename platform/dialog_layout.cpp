/*
 * Builders for window layouts: the tool button is owned by its parent widget, while the returned
 * row has no owner until the caller adds it.
 */
#include "platform/dialog_layout.h"

#include <QHBoxLayout>
#include <QIcon>
#include <QPushButton>
#include <QToolButton>

QToolButton* add_tool_button(QWidget* parent, QBoxLayout* bar, const QIcon& icon) {
    auto* button = new QToolButton(parent);
    button->setIcon(icon);
    button->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    button->setAutoRaise(true);
    bar->addWidget(button);
    return button;
}

QHBoxLayout* button_row(std::initializer_list<QPushButton*> buttons) {
    auto* row = new QHBoxLayout;
    // The stretch before the buttons takes the spare width and pushes them to the right edge.
    row->addStretch(1);
    for (QPushButton* button : buttons)
        row->addWidget(button);
    return row;
}
