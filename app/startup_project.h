#pragma once

#include <string>

class t_bars_type_array;
class t_cutting_engine;
struct t_prg_extra_info;

// The project named on the command line, opened at start-up in place of the data the working
// folder gave: its parts, stock, technical parameters and 1D results go into the engine, its
// comment into the program information, and its materials join the materials list by name
// together with those its parts and stock name (the list is saved at exit, not here). The project
// name becomes the file's name. Shows nothing: false, with nothing changed, when the file cannot
// be read as a project.
bool load_startup_project(t_cutting_engine& engine, t_bars_type_array& materials,
                          t_prg_extra_info& program_information, const std::string& path);
