/*
 * Saves and restores every column set of the program in the window-layout settings, along with two
 * remembered field orders and the column-name lists of tabular imports. Numbered lists share one
 * layout: a count element followed by entries named prefix plus index. write_import_order and
 * t_cols_as_strings::write_xml write that layout, and for_numbered_children reads it back,
 * matching entries to indices in one pass. write_xml emits the sets common to every file, then the
 * 1D, 2D and any-shape groups its flags pick, then the two orders. read_xml reads whatever is
 * present, leaves absent sets untouched and drops repeated kinds from the orders.
 */
#include "settings/columns_settings.h"

#include <algorithm>
#include <cstring>
#include <set>
#include <string>
#include <vector>

#include <pugixml.hpp>

#include "foundation/xml_numbers.h"
#include "foundation/xml_values.h"
#include "foundation/xml_file.h"
#include "settings/settings_xml.h"

namespace {

// The number of entries a list element announces, within 0 to max_import_list_entries: the count
// comes from a file and sizes the list.
int32_t announced_entries(pugi::xml_node count_element) {
    // A count read as -3 gives 0 and one read as 99999 gives 16384, so a damaged file never makes
    // a caller size a list beyond max_import_list_entries.
    return std::clamp(int_from_c_text(count_element.child_value()), 0, max_import_list_entries);
}

// The entry number in an element name after its prefix, as "%d" writes it (digits, no leading
// zero but in "0" itself), when it is below count.
bool entry_number(const char* text, int32_t count, int32_t& number) {
    // Refusing an empty suffix and a leading zero gives each index one accepted spelling, so "07"
    // can never stand for entry 7.
    if (*text == '\0' || (*text == '0' && text[1] != '\0')) return false;
    int64_t v = 0;
    for (; *text; ++text) {
        if (*text < '0' || *text > '9') return false;
        v = v * 10 + (*text - '0');
        // Stopping as soon as the value reaches count ends a long digit run early and keeps v
        // below ten times count, far from overflow. With count 20, "12" passes through 1 and then
        // 12 and is accepted, while "25" reaches 25 and is refused.
        if (v >= count) return false;
    }
    number = static_cast<int32_t>(v);
    return true;
}

// Calls take(i, child) for each i below count with the first child named prefix + i, in one pass
// over the children, so a long list costs no more than its element's size.
template <class F>
void for_numbered_children(pugi::xml_node parent, const char* prefix, int32_t count, F take) {
    const std::size_t prefix_length = std::strlen(prefix);
    // One flag per index: a later child with the same number is skipped, so the first one in
    // document order wins.
    std::vector<bool> taken(static_cast<std::size_t>(count), false);
    for (pugi::xml_node child : parent.children()) {
        // The prefix test alone also lets longer names through. With prefix "c", "count" passes
        // here and is then refused by entry_number on its 'o'. With prefix "import_parts_order",
        // "import_parts_order_count" is refused on its '_'.
        if (child.type() != pugi::node_element || std::strncmp(child.name(), prefix, prefix_length) != 0)
            continue;
        int32_t i = 0;
        // entry_number guarantees that i is below count before taken[i] is indexed.
        if (!entry_number(child.name() + prefix_length, count, i) || taken[i]) continue;
        taken[i] = true;
        take(i, child);
    }
}

// Writes the count, then one entry per position named prefix plus index (import_parts_order0,
// import_parts_order1, ...), which is the layout read_import_order expects.
void write_import_order(pugi::xml_node element, const char* count_name, const char* entry_prefix,
                        const std::vector<int32_t>& order) {
    xml_append_int(element, count_name, static_cast<int32_t>(order.size()));
    const std::string prefix(entry_prefix);
    for (std::size_t i = 0; i < order.size(); ++i)
        xml_append_int(element, (prefix + std::to_string(i)).c_str(), order[i]);
}

// An entry the count announces but the file lacks is -1, a column that is not imported.
std::vector<int32_t> read_import_order(pugi::xml_node element, const char* count_name,
                                       const char* entry_prefix) {
    std::vector<int32_t> order;
    const pugi::xml_node count_element = element.child(count_name);
    // A missing count element yields an empty list, not a list of -1 entries.
    if (!count_element) return order;
    order.assign(static_cast<std::size_t>(announced_entries(count_element)), -1);
    for_numbered_children(
        element, entry_prefix, static_cast<int32_t>(order.size()),
        [&order](int32_t i, pugi::xml_node entry) { order[i] = int_from_c_text(entry.child_value()); });
    return order;
}

// A field imported from two columns would be taken twice: only its first column keeps it.
void drop_repeated_kinds(std::vector<int32_t>& order) {
    // Example: {3, 5, 3, -1, 5} becomes {3, 5, -1, -1, -1}. -1 is never put in the set, so any
    // number of unimported columns survive.
    std::set<int32_t> seen;
    for (int32_t& kind : order)
        if (kind != -1 && !seen.insert(kind).second) kind = -1;
}

}  // namespace

void t_cols_as_strings::write_xml(pugi::xml_node element) const {
    // The count comes from strings.size(), so it always matches the entries written below.
    xml_append_int(element, "count", count());
    const std::string prefix("c");
    for (std::size_t i = 0; i < strings.size(); ++i)
        xml_append_text(element, (prefix + std::to_string(i)).c_str(), strings[i] ? strings[i]->c_str() : "");
}

void t_cols_as_strings::read_xml(pugi::xml_node element) {
    // Clearing first means an element without a count leaves an empty list rather than the
    // previous names.
    clear();
    const pugi::xml_node count_element = element.child("count");
    if (!count_element) return;
    // resize fills with empty optionals, so an entry that the file lacks or leaves empty stays
    // absent.
    strings.resize(static_cast<std::size_t>(announced_entries(count_element)));
    for_numbered_children(element, "c", count(), [this](int32_t i, pugi::xml_node entry) {
        if (entry.child_value()[0] != '\0') strings[i] = my_utf8_string(entry.child_value());
    });
}

void t_columns_settings::write_xml(pugi::xml_node element, bool write_1d, bool write_2d,
                                   bool write_any) const {
    // The sets written whatever the flags come first, each into its own child element.
    parts.write_xml(element.append_child("parts"));
    stock.write_xml(element.append_child("stock"));
    import_parts_as_string.write_xml(element.append_child("import_parts_as_string"));
    import_stock_as_string.write_xml(element.append_child("import_stock_as_string"));
    // The flags choose only which result groups reach the file; read_xml ignores them and picks up
    // whichever groups are present.
    if (write_1d) {
        results_1d.write_xml(element.append_child("results_1d"));
        import_bars.write_xml(element.append_child("import_bars"));
        bars.write_xml(element.append_child("bars"));
        utilized_parts_1d.write_xml(element.append_child("utilized_parts_1d"));
        utilized_stock_1d.write_xml(element.append_child("utilized_stock_1d"));
        waste_1d.write_xml(element.append_child("waste_1d"));
        materials_stats_1d.write_xml(element.append_child("materials_stats_1d"));
        final_stats_1d.write_xml(element.append_child("final_stats_1d"));
        pieces_1d.write_xml(element.append_child("pieces_1d"));
    }
    if (write_2d) {
        utilized_parts_2d.write_xml(element.append_child("utilized_parts_2d"));
        utilized_stock_2d.write_xml(element.append_child("utilized_stock_2d"));
        waste_2d.write_xml(element.append_child("waste_2d"));
        materials_stats_2d.write_xml(element.append_child("materials_stats_2d"));
        summary_2d.write_xml(element.append_child("summary_2d"));
        final_stats_2d.write_xml(element.append_child("final_stats_2d"));
        pieces_2d.write_xml(element.append_child("pieces_2d"));
        cuts_2d.write_xml(element.append_child("cuts_2d"));
        cuts_relative_2d.write_xml(element.append_child("cuts_relative_2d"));
        wastes_2d.write_xml(element.append_child("wastes_2d"));
        import_sheet_bars.write_xml(element.append_child("import_sheet_bars"));
        sheets_bars.write_xml(element.append_child("sheets_bars"));
    }
    if (write_any) {
        utilized_parts_any.write_xml(element.append_child("utilized_parts_any"));
        utilized_stock_any.write_xml(element.append_child("utilized_stock_any"));
        materials_stats_any.write_xml(element.append_child("materials_stats_any"));
        final_stats_any.write_xml(element.append_child("final_stats_any"));
        pieces_any.write_xml(element.append_child("pieces_any"));
    }
    edge_bands.write_xml(element.append_child("edge_bands"));
    extra_components.write_xml(element.append_child("extra_components"));
    extra_components_of_parts.write_xml(element.append_child("extra_components_of_parts"));
    products.write_xml(element.append_child("products"));
    product_parts.write_xml(element.append_child("product_parts"));
    products_parameterized.write_xml(element.append_child("products_parameterized"));
    product_parts_parameterized.write_xml(element.append_child("product_parts_parameterized"));
    product_variables.write_xml(element.append_child("product_variables"));
    // The two orders are written as direct children of element, not inside their own child
    // elements.
    write_import_order(element, "import_parts_order_count", "import_parts_order", import_parts_order);
    write_import_order(element, "import_stock_order_count", "import_stock_order", import_stock_order);
}

namespace {

template <class Set>
void read_set(pugi::xml_node element, const char* name, Set& set) {
    // A set whose element is absent is not touched and keeps its current columns.
    if (pugi::xml_node child = element.child(name)) set.read_xml(child);
}

}  // namespace

// Each set is found by its element name, so the order of these reads need not follow the written
// order.
void t_columns_settings::read_xml(pugi::xml_node element) {
    read_set(element, "parts", parts);
    read_set(element, "stock", stock);
    read_set(element, "import_parts_as_string", import_parts_as_string);
    read_set(element, "import_stock_as_string", import_stock_as_string);
    read_set(element, "results_1d", results_1d);
    read_set(element, "utilized_parts_1d", utilized_parts_1d);
    read_set(element, "utilized_parts_2d", utilized_parts_2d);
    read_set(element, "utilized_parts_any", utilized_parts_any);
    read_set(element, "utilized_stock_1d", utilized_stock_1d);
    read_set(element, "utilized_stock_2d", utilized_stock_2d);
    read_set(element, "utilized_stock_any", utilized_stock_any);
    read_set(element, "waste_2d", waste_2d);
    read_set(element, "waste_1d", waste_1d);
    read_set(element, "materials_stats_2d", materials_stats_2d);
    read_set(element, "materials_stats_any", materials_stats_any);
    read_set(element, "materials_stats_1d", materials_stats_1d);
    read_set(element, "final_stats_2d", final_stats_2d);
    read_set(element, "final_stats_any", final_stats_any);
    read_set(element, "final_stats_1d", final_stats_1d);
    read_set(element, "summary_2d", summary_2d);
    read_set(element, "manual_polygon", manual_polygon);
    read_set(element, "pieces_2d", pieces_2d);
    read_set(element, "pieces_1d", pieces_1d);
    read_set(element, "pieces_any", pieces_any);
    read_set(element, "cuts_2d", cuts_2d);
    read_set(element, "cuts_relative_2d", cuts_relative_2d);
    read_set(element, "wastes_2d", wastes_2d);
    read_set(element, "sheets_bars", sheets_bars);
    read_set(element, "import_sheets_bars", import_sheet_bars);
    read_set(element, "bars", bars);
    read_set(element, "import_bars", import_bars);
    read_set(element, "edge_bands", edge_bands);
    read_set(element, "import_edge_bands", import_edge_bands);
    read_set(element, "extra_components", extra_components);
    read_set(element, "import_extra_components", import_extra_components);
    read_set(element, "extra_components_of_parts", extra_components_of_parts);
    read_set(element, "products", products);
    read_set(element, "product_parts", product_parts);
    read_set(element, "products_parameterized", products_parameterized);
    read_set(element, "product_parts_parameterized", product_parts_parameterized);
    read_set(element, "product_variables", product_variables);
    // The orders are replaced outright: an element with no count gives an empty order.
    import_parts_order = read_import_order(element, "import_parts_order_count", "import_parts_order");
    import_stock_order = read_import_order(element, "import_stock_order_count", "import_stock_order");
    // Dropping after reading gives each field only one column even when a file names its kind
    // twice. The two lists are independent, so the order of these two calls does not matter.
    drop_repeated_kinds(import_stock_order);
    drop_repeated_kinds(import_parts_order);
}
