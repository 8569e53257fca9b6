#pragma once

#include <QGroupBox>
#include <QStringList>

#include <functional>
#include <vector>

class QButtonGroup;
class QGridLayout;
class QRadioButton;

// A captioned box of radio buttons, one a text, of which at most one is chosen; the items fill
// the columns one after the other, top down (37 items in 3 columns: 13, 13 and 11).
class t_radio_group final : public QGroupBox {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(t_radio_group)

public:
    explicit t_radio_group(const QString& caption, QWidget* parent = nullptr);

    // Replaces the items; none is chosen afterwards.
    void set_items(const QStringList& items);
    const QStringList& items() const { return items_; }
    int item_count() const { return static_cast<int>(items_.size()); }
    void set_columns(int columns);
    int columns() const { return columns_; }

    // The chosen item, -1 for none. Setting an index outside the items chooses none.
    int item_index() const;
    void set_item_index(int index);
    QRadioButton* button(int index) const;

    // The user chose an item (not sent when the program sets the index).
    std::function<void(int index)> on_click;

private:
    void lay_out();

    QStringList items_;
    int columns_ = 1;
    QGridLayout* layout_ = nullptr;
    QButtonGroup* group_ = nullptr;
    std::vector<QRadioButton*> buttons_;
};
