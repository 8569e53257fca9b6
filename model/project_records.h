#pragma once

#include <string>

#include "foundation/date_time.h"
#include "foundation/my_w_string.h"

// What a project file says about itself besides the job: which program wrote it, from which
// parts list and working folder, when, and the user's comment. The program keeps one record for
// the whole run; its creation_time is therefore the start of the program, so every project saved
// in one run carries the same moment.
struct t_prg_extra_info {
    std::string program_version;
    // The file name, without folder, of the project last imported, loaded or saved; shown to the
    // user, never written to a file.
    std::string project_name;
    // The parts list file and the working folder at the last export.
    std::string demand_file_name;
    std::string working_dir;
    // Nothing sets it; files carry it empty.
    std::string settings_dir;
    // Local time at construction.
    t_my_date_time creation_time;
    my_w_string comments;
};

// The sections the user may choose when exporting part of a job, and which of them are offered.
// The settings stand for the technical parameters, the materials for the linear materials and the
// results for the 1D patterns.
struct t_project_sections_choice {
    bool choose_parts = false;
    bool choose_stock = false;
    bool choose_settings = false;
    bool choose_results = false;
    bool choose_materials = false;
    bool parts_available = false;
    bool stock_available = false;
    bool settings_available = false;
    bool results_available = false;
    bool materials_available = false;
    bool comment_editable = false;
};
