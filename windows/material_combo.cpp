#include "windows/material_combo.h"

#include "model/materials.h"
#include "model/parts.h"
#include "model/stock.h"
#include "platform/text_bridge.h"

#include <QComboBox>

namespace {

// Adds each record's material, trimmed, when it is not empty and the box lacks it.
template <class List>
void add_materials_of(QComboBox& box, const List& list) {
    for (const auto& record : list.items)
        if (!record.material.is_empty())
            add_material_to_combo(box, trimmed_text(to_qstring(record.material)));
}

}  // namespace

void add_sorted_combo_item(QComboBox& box, const QString& text) {
    // Past every item that sorts before or equal to the text, so equal names keep their order.
    int at = box.count();
    int low = 0;
    while (low < at) {
        const int middle = (low + at) / 2;
        if (QString::compare(box.itemText(middle), text, Qt::CaseInsensitive) <= 0)
            low = middle + 1;
        else
            at = middle;
    }
    box.insertItem(at, text);
}

bool add_material_to_combo(QComboBox& box, const QString& name) {
    // A fixed-string match ignores letter case: "steel" is the "Steel" the box offers.
    if (name.isEmpty() || box.findText(name, Qt::MatchFixedString) >= 0) return false;
    add_sorted_combo_item(box, name);
    return true;
}

void fill_materials_combo(QComboBox& box, const t_bars_type_array& materials) {
    box.clear();
    box.addItem(QString());
    for (const t_bar_type& material : materials.items)
        add_sorted_combo_item(box, to_qstring(material.name));
}

void add_parts_materials_to_combo(QComboBox& box, const t_parts_fractional_or_true_shape_array& parts) {
    add_materials_of(box, parts);
}

void add_stock_materials_to_combo(QComboBox& box, const t_stock_fractional_or_true_shape_array& stock) {
    add_materials_of(box, stock);
}

void add_combo_materials_to_list(t_bars_type_array& materials, const QComboBox& box) {
    for (int i = 1; i < box.count(); ++i)
        materials.add_name(to_w_string(box.itemText(i)));
}
