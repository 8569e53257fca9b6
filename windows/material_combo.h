#pragma once

class QComboBox;
class QString;
class t_bars_type_array;
class t_parts_fractional_or_true_shape_array;
class t_stock_fractional_or_true_shape_array;

// The material box of the main window, the editor of the material columns of the parts and stock
// grids: it offers the known materials, gathers the names met in loaded parts and stock, and hands
// them back to the materials list.
//
// The box is kept sorted, letter case aside; an item joins after the items equal to it. "Holds" is
// the box's own search for a whole item, which ignores letter case.

// The empty item, then every material's name as it stands (blank, repeated or not).
void fill_materials_combo(QComboBox& box, const t_bars_type_array& materials);

// Inserts text at its sorted place, after the items equal to it.
void add_sorted_combo_item(QComboBox& box, const QString& text);

// A material name typed or loaded: at its sorted place, unless it is empty or the box holds it.
// True when it was added.
bool add_material_to_combo(QComboBox& box, const QString& name);

// Each part's material, trimmed, unless it is empty or the box holds it already.
void add_parts_materials_to_combo(QComboBox& box, const t_parts_fractional_or_true_shape_array& parts);
// The same for the stock items.
void add_stock_materials_to_combo(QComboBox& box, const t_stock_fractional_or_true_shape_array& stock);

// A material of default properties for every item but the first (the empty one) whose name the
// list lacks; the list compares names with their letter case.
void add_combo_materials_to_list(t_bars_type_array& materials, const QComboBox& box);
