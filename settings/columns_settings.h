#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "foundation/my_utf8_string.h"
#include "settings/column_sets.h"

namespace pugi {
class xml_node;
}

// Import lists read from a file never hold more entries than a spreadsheet has columns; a larger
// count in a damaged or hand-edited file is cut to this.
inline constexpr int32_t max_import_list_entries = 16384;

// A list of column names of a tabular import. Only stored.
struct t_cols_as_strings {
    // One entry per column; an absent entry is written as the empty text and an empty text reads
    // back as absent.
    std::vector<std::optional<my_utf8_string>> strings;

    int32_t count() const { return static_cast<int32_t>(strings.size()); }
    void clear() { strings.clear(); }
    // "count", then "c0", "c1", ...
    void write_xml(pugi::xml_node element) const;
    // Never fails: a negative count reads as none, a huge one is cut to max_import_list_entries.
    void read_xml(pugi::xml_node element);
};

// Every column set of the program, the remembered field order of the parts and stock imports and
// the column-name lists of tabular imports. Lives in the window-layout settings; written as their
// "columns" element.
struct t_columns_settings {
    // Field kind of each column of an imported parts or stock table, by column: 0 the row's check
    // box, -1 not imported, otherwise the kind of field.
    std::vector<int32_t> import_parts_order;
    std::vector<int32_t> import_stock_order;

    t_columns_parts parts;
    t_columns_parts parts_import_map;  // filled by each import; not stored
    t_columns_stock stock;
    t_columns_stock stock_import_map;  // filled by each import; not stored
    t_cols_as_strings import_parts_as_string;
    t_cols_as_strings import_stock_as_string;
    t_columns_edge_bands edge_bands;
    t_columns_edge_bands import_edge_bands;  // read, never written
    t_columns_extra_components extra_components;
    t_columns_extra_components import_extra_components;  // read, never written
    t_columns_extra_components_of_parts extra_components_of_parts;
    t_columns_sheets_bars sheets_bars;
    t_columns_sheets_bars import_sheet_bars;  // written "import_sheet_bars", read from "import_sheets_bars"
    t_columns_bars bars;
    t_columns_bars import_bars;
    t_columns_results_1d results_1d;
    t_columns_optimal_size_of_stock optimal_size_of_stock;    // not stored
    t_columns_optimal_size_of_stock optimal_size_of_stock_2;  // not stored
    t_columns_parts utilized_parts_1d;
    t_columns_parts utilized_parts_2d;
    t_columns_parts utilized_parts_any;
    t_columns_stock utilized_stock_1d;
    t_columns_stock utilized_stock_2d;
    t_columns_stock utilized_stock_any;
    t_columns_unnamed<13> waste_2d;
    t_columns_waste_1d waste_1d;  // the reused-waste and garbage-waste grids
    t_columns_materials_stats_2d materials_stats_2d;
    t_columns_materials_stats_any materials_stats_any;
    t_columns_materials_stats_1d materials_stats_1d;
    t_columns_final_stats_2d final_stats_2d;
    t_columns_final_stats_any final_stats_any;
    t_columns_final_stats_1d final_stats_1d;
    t_columns_summary_2d summary_2d;
    t_columns_pieces_2d pieces_2d;
    t_columns_pieces_1d pieces_1d;
    t_columns_pieces_any pieces_any;
    t_columns_unnamed<7> cuts_2d;
    t_columns_unnamed<7> cuts_relative_2d;
    t_columns_unnamed<9> wastes_2d;
    t_columns_manual_polygon manual_polygon;  // read, never written
    t_columns_products products;
    t_columns_products products_parameterized;
    t_columns_parts product_parts;
    t_columns_parts product_parts_parameterized;
    t_columns_product_variables product_variables;

    // The sets common to every file, then the groups the flags choose, then the import orders.
    void write_xml(pugi::xml_node element, bool write_1d, bool write_2d, bool write_any) const;
    // Reads whatever the element holds, whatever flags it was written with; never fails. Absent
    // sets keep their columns. An import order the element lacks becomes empty; its entries are
    // checked as they are read (see columns_settings.cpp) and repeated kinds are dropped.
    void read_xml(pugi::xml_node element);
};
