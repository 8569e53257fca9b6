/*
 * Loads the project through load_project_file into the engine and a scratch materials list, then
 * merges that list and the materials named by the parts and stock into the program's list.
 */
#include "app/startup_project.h"

#include "app/project_files.h"
#include "model/cutting_engine.h"
#include "model/materials.h"
#include "model/project_records.h"

bool load_startup_project(t_cutting_engine& engine, t_bars_type_array& materials,
                          t_prg_extra_info& program_information, const std::string& path) {
    t_bars_type_array project_materials;
    if (!load_project_file(path, engine_job_content(engine, project_materials, program_information)))
        return false;
    materials.merge(project_materials);
    materials.add_materials_of_parts(engine.parts);
    materials.add_materials_of_stock(engine.stock);
    program_information.project_name = project_name_of(path);
    return true;
}
