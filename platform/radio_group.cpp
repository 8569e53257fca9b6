/*
 * A group box of radio buttons kept in an exclusive QButtonGroup whose ids are the items'
 * positions, so the group's clicked and checked ids are item indexes. set_items rebuilds the
 * buttons and set_columns only re-places them; both end in lay_out, which fills columns top down.
 */
#include "platform/radio_group.h"

#include <QButtonGroup>
#include <QGridLayout>
#include <QRadioButton>

#include <algorithm>

t_radio_group::t_radio_group(const QString& caption, QWidget* parent)
    : QGroupBox(caption, parent), layout_(new QGridLayout(this)), group_(new QButtonGroup(this)) {
    group_->setExclusive(true);
    connect(group_, &QButtonGroup::idClicked, this, [this](int id) {
        if (on_click) on_click(id);
    });
}

void t_radio_group::set_items(const QStringList& items) {
    for (QRadioButton* b : buttons_) {
        group_->removeButton(b);
        delete b;
    }
    buttons_.clear();
    items_ = items;
    for (int i = 0; i < item_count(); ++i) {
        auto* b = new QRadioButton(items_[i], this);
        // Id i makes checkedId return the item index, or -1 while none is checked.
        group_->addButton(b, i);
        buttons_.push_back(b);
    }
    lay_out();
}

void t_radio_group::set_columns(int columns) {
    columns_ = std::max(columns, 1);
    lay_out();
}

void t_radio_group::lay_out() {
    for (QRadioButton* b : buttons_)
        layout_->removeWidget(b);
    // Rounds up: 37 items in 3 columns gives 13 per column, so item 26 lands at row 0, column 2.
    // With no items the loop below never divides.
    const int per_column = (item_count() + columns_ - 1) / columns_;
    for (int i = 0; i < item_count(); ++i)
        layout_->addWidget(buttons_[static_cast<size_t>(i)], i % per_column, i / per_column);
}

int t_radio_group::item_index() const {
    return group_->checkedId();
}

void t_radio_group::set_item_index(int index) {
    if (index >= 0 && index < item_count()) {
        buttons_[static_cast<size_t>(index)]->setChecked(true);
        return;
    }
    // An exclusive group keeps one button checked; it lets go while none is to be.
    group_->setExclusive(false);
    for (QRadioButton* b : buttons_)
        b->setChecked(false);
    group_->setExclusive(true);
}

QRadioButton* t_radio_group::button(int index) const {
    return index >= 0 && index < item_count() ? buttons_[static_cast<size_t>(index)] : nullptr;
}
