#pragma once

#include <gtest/gtest.h>

#include <string>

#include <pugixml.hpp>

#include "model/cutting_engine.h"
#include "model/materials.h"
#include "model/project_records.h"
#include "tests/model/engine_job.h"

// A job with something in every section a project of this program carries: parts in fractions,
// one left out, with mitres and a customer; extra components of the parts; stock with prices and
// priorities; technical parameters off their defaults; three materials with mass and colour; two
// patterns; a comment of two lines.

inline t_bar_type project_material(const char* name, const char* mass, uint32_t color) {
    t_bar_type m;
    m.name = name;
    m.label = (std::string(name) + " label").c_str();
    m.mass = size(mass);
    m.area = size("1/4");
    m.color = color;
    m.oy_rotation_allowed = 0;
    return m;
}

inline void fill_project_job(t_cutting_engine& e, t_bars_type_array& materials, t_prg_extra_info& info) {
    t_part_fractional_or_true_shape& mitred = add_part(e, "12 3/8", 4, "Oak", "door");
    mitred.customer = "Acme";
    mitred.angle_1 = 45;
    mitred.width = size("2");
    add_part(e, "800", 3, "Pine", "shelf").use_it = 0;
    add_part(e, "1500.5", 2, "Birch");
    t_extra_component_of_parts screw;
    screw.name = "screw";
    screw.quantity = size("8");
    e.extra_components_of_parts.items.push_back(screw);
    add_bar(e, "6000", 10, "Oak", 12.5).priority = 2;
    add_bar(e, "4000", 5, "Pine", 7.25).label = "rack 3";
    add_bar(e, "3000 1/2", 1, "Birch");
    e.technical_parameters.parameters_1d.cutter_thickness = size("3");
    e.technical_parameters.parameters_1d.optimization_level = 5;
    e.technical_parameters.parameters_1d.random_seed = 7;
    materials.add(project_material("Oak", "1.5", 0x336699));
    materials.add(project_material("Pine", "0.75", 0x00FF00));
    materials.add(project_material("Birch", "2 1/8", 0xAA0000));
    add_pattern(e, 0, "6000", 2, "100", {{0, "12 3/8"}, {2, "1500.5"}}, "Oak").label = "first";
    t_solution_fractional_1d& second = add_pattern(e, 1, "4000", 1, "400", {{1, "800"}}, "Pine");
    second.pieces[0].customer = "Acme";
    second.pieces[0].label = "shelf";
    info.comments = "Line 1\nLine 2";
}

// The names of the children of the file's "data", in order.
inline std::vector<std::string> data_children(const std::string& path) {
    pugi::xml_document document;
    EXPECT_TRUE(document.load_file(path.c_str())) << path;
    std::vector<std::string> names;
    for (pugi::xml_node child : document.child("data").children())
        names.emplace_back(child.name());
    return names;
}
