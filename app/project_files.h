#pragma once

#include <string>

#include "foundation/file_result.h"

namespace pugi {
class xml_node;
}
class t_bars_type_array;
class t_cutting_engine;
class t_edge_bands_fractional_array;
class t_extra_components_array;
class t_extra_components_of_parts_array;
class t_list_of_bars;
class t_list_of_sheets_2d;
class t_list_of_sheets_any;
class t_parts_fractional_or_true_shape_array;
class t_sheet_bars_type_array;
class t_stock_fractional_or_true_shape_array;
struct t_prg_extra_info;
struct t_project_sections_choice;
struct t_settings_UI;
struct t_settings_show_results;
struct t_technical_parameters_fractional;

// A project file holds a whole job in one XML document under "data": parts, their extra
// components, stock, materials, technical parameters, the interface settings and layout, the
// results of all three kinds, and the program information with the user's comment. Numbers are in
// "C" notation whatever the user's locale.

// What is written to or read from a project, section by section. A null member is a section the
// caller leaves out: it is neither written nor read.
struct t_project_content {
    t_parts_fractional_or_true_shape_array* parts = nullptr;
    t_extra_components_of_parts_array* extra_components_of_parts = nullptr;
    t_stock_fractional_or_true_shape_array* stock = nullptr;
    t_technical_parameters_fractional* technical_parameters = nullptr;
    t_sheet_bars_type_array* sheet_materials = nullptr;
    t_bars_type_array* linear_materials = nullptr;
    t_edge_bands_fractional_array* edge_bands = nullptr;
    t_extra_components_array* extra_components = nullptr;
    t_list_of_bars* results_1d = nullptr;
    t_list_of_sheets_2d* results_2d = nullptr;
    t_list_of_sheets_any* results_any = nullptr;
    t_settings_show_results* interface_settings = nullptr;
    // Written only: a project never changes the window layout.
    t_settings_UI* interface_layout = nullptr;
    // Written whole; of it only the comment is read.
    t_prg_extra_info* program_information = nullptr;
};

// The sections the program's own project commands carry: the engine's parts, stock, technical
// parameters and 1D results, a list of linear materials and the program information.
t_project_content engine_job_content(t_cutting_engine& engine, t_bars_type_array& linear_materials,
                                     t_prg_extra_info& program_information);

// Writes the sections given, in the file's fixed order, each under its condition (an empty list
// is left out). The file is replaced whole or not at all.
t_file_result save_project_file(const std::string& path, const t_project_content& content);

// What a load found besides success: whether the parts and the stock sections were in the file
// and read (a caller keeps what it shows for a section the file lacks).
struct t_project_load_result : t_file_result {
    bool parts_read = false;
    bool stock_read = false;
};

// Reads every section given that the file holds; a section the file lacks leaves its target as it
// was, except the result lists, which are always emptied first: a project without results shows
// none. Parts and stock come back linear. An any-shape layout that cannot be read empties the
// any-shape results; unreadable 1D patterns and sheet layouts are kept as read. A failure, with
// nothing changed, when the file cannot be parsed or has no "data".
t_project_load_result load_project_file(const std::string& path, const t_project_content& into);

// An XML document with a "data" root.
bool probe_project_file(const std::string& path);

// The six program information elements as children of node.
void write_program_info(const t_prg_extra_info& info, pugi::xml_node node);
// The comment from node's "comments", empty when there is none; nothing else is read.
bool read_program_comments(t_prg_extra_info& info, pugi::xml_node node);

// The sections chosen of the engine's job (its parts, stock, technical parameters and 1D results)
// and of the materials list, with the program information always.
t_file_result save_selected_sections(const std::string& path, const t_project_sections_choice& choice,
                                     t_cutting_engine& engine, t_bars_type_array& materials,
                                     t_prg_extra_info& program_information);

// The file name of path without its folder, as projects are named to the user.
std::string project_name_of(const std::string& path);
