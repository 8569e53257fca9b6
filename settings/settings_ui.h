#pragma once

#include <cstdint>

#include "settings/cad_font.h"
#include "settings/columns_settings.h"

namespace pugi {
class xml_node;
}

// The window layout: panels, grid fonts and the column layouts of every grid. The "interface_layout"
// element of "interface.xml" and of projects.
struct t_settings_UI {
    t_cad_font font_grid;  // the grids of the main window and of the secondary windows
    t_cad_font font_code;  // only stored
    t_columns_settings columns;
    bool two_panels;               // data and results on two pages instead of side by side
    int32_t PartsPanelHeight;      // pixels, the parts panel above the stock panel
    int32_t BasicDataWidth;        // pixels, the data panel in the side-by-side layout
    int32_t products_panel_width;  // only stored
    // File-dialog filter indexes; only stored.
    int32_t OpenDemandFilterIndex;
    int32_t SaveDemandFilterIndex;
    int32_t OpenInventoryFilterIndex;
    // Only stored.
    bool show_edge_band_setting_in_new_window;
    bool show_trim_setting_in_new_window;
    bool show_grinding_setting_in_new_window;
    // Identical rows are grouped after parts are opened or imported and after stock is imported.
    bool group_parts_after_loading_from_file;
    // Only stored.
    bool same_grinding_for_all_edges;
    bool same_edge_bands_for_all_edges;
    bool same_trim_for_all_edges;
    bool show_tmp_panel;

    t_settings_UI() { set_defaults(); }

    // Everything but the column layouts, which keep theirs.
    void set_defaults();
    // The flags choose the groups of column sets written (1D, 2D, any shape).
    bool write_xml(pugi::xml_node element, bool write_1d, bool write_2d, bool write_any) const;
    // Starts from the defaults; column layouts the element lacks keep their values. Never fails.
    bool read_xml(pugi::xml_node element);
};
