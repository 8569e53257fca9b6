/*
 * Turns a t_project_content, a set of optional pointers to the job's records, into one pugixml
 * document rooted at "data", and back again. Saving walks the sections in a fixed order and
 * appends an element only for a section that is non-null and not empty; each record then writes
 * its own children. Loading looks up each section by its element name and hands it to the matching
 * record's reader, clearing lists first so a read replaces what was there instead of adding to it.
 * engine_job_content and save_selected_sections build such a content from the cutting engine's
 * members for save_project_file and load_project_file.
 */
#include "app/project_files.h"

#include <filesystem>
#include <memory>

#include <pugixml.hpp>

#include "foundation/xml_file.h"
#include "model/cutting_engine.h"
#include "model/edge_bands.h"
#include "model/extra_components.h"
#include "model/materials.h"
#include "model/parts.h"
#include "model/project_records.h"
#include "model/solution_any.h"
#include "model/solution_fractional_1d.h"
#include "model/solution_fractional_2d.h"
#include "model/stock.h"
#include "model/technical_parameters.h"
#include "settings/settings_show_results.h"
#include "settings/settings_ui.h"

namespace {

// For the record arrays, which report their size through a count() method. A null pointer counts
// as empty, so a section the caller left out and a section with nothing in it are both skipped.
template <class L>
bool has_items(const L* list) {
    return list && list->count() > 0;
}

// The result lists expose count as a data member rather than a method, hence a second helper with
// the same null-as-empty rule.
template <class L>
bool has_results(const L* list) {
    return list && list->count > 0;
}

// One child element per solution of the list, each written by the solution itself.
template <class L>
void write_results(const L& list, pugi::xml_node parent, const char* group, const char* child) {
    // Walks the singly linked list from head and turns each node back into its solution with
    // L::item_of. The children keep the list's order, and read_results appends them back in
    // document order, so a save followed by a load keeps the sequence.
    pugi::xml_node group_node = parent.append_child(group);
    for (t_node_single_link* node = list.head; node; node = node->next)
        L::item_of(node)->write_xml(group_node.append_child(child));
}

// The "materials" element appears only when at least one of its four lists has items, so a project
// without materials has no empty element. Inside it, each list gets its own child named by kind.
void write_materials(const t_project_content& content, pugi::xml_node data) {
    if (!has_items(content.sheet_materials) && !has_items(content.linear_materials) &&
        !has_items(content.edge_bands) && !has_items(content.extra_components))
        return;
    pugi::xml_node materials = data.append_child("materials");
    if (has_items(content.sheet_materials))
        content.sheet_materials->write_xml(materials.append_child("rectangular"));
    if (has_items(content.linear_materials))
        content.linear_materials->write_xml(materials.append_child("linear"));
    if (has_items(content.edge_bands)) content.edge_bands->write_xml(materials.append_child("edge_bands"));
    if (has_items(content.extra_components))
        content.extra_components->write_xml(materials.append_child("extra_components"));
}

// Same pattern as write_materials, for the three result kinds. For example, a job with two 1D
// patterns and nothing else gives results/linear with two "bar" children and no rectangular or
// true_shape group.
void write_results_section(const t_project_content& content, pugi::xml_node data) {
    if (!has_results(content.results_2d) && !has_results(content.results_1d) &&
        !has_results(content.results_any))
        return;
    pugi::xml_node results = data.append_child("results");
    if (has_results(content.results_2d)) write_results(*content.results_2d, results, "rectangular", "sheet");
    if (has_results(content.results_1d)) write_results(*content.results_1d, results, "linear", "bar");
    if (has_results(content.results_any))
        write_results(*content.results_any, results, "true_shape", "sheet_true_shape");
}

// A missing "materials" element is an invalid node, so the early return leaves all four lists
// untouched. Each list is read only when both its target and its child element exist, and it is
// handed to its own read_xml without being cleared here.
void read_materials(const t_project_content& into, pugi::xml_node materials) {
    if (!materials) return;
    if (into.sheet_materials && materials.child("rectangular"))
        into.sheet_materials->read_xml(materials.child("rectangular"));
    if (into.linear_materials && materials.child("linear"))
        into.linear_materials->read_xml(materials.child("linear"));
    if (into.edge_bands && materials.child("edge_bands"))
        into.edge_bands->read_xml(materials.child("edge_bands"));
    if (into.extra_components && materials.child("extra_components"))
        into.extra_components->read_xml(materials.child("extra_components"));
}

// A layout of any shape that cannot be read makes the whole list suspect: it is emptied.
void read_results_any(t_list_of_sheets_any& list, pugi::xml_node group) {
    // Each layout is built in a unique_ptr so that a failed read frees it; ownership passes to the
    // list through release only after a successful read.
    for (pugi::xml_node element : group.children("sheet_true_shape")) {
        auto layout = std::make_unique<t_solution_any>();
        if (!layout->read_xml(element)) {
            // Layouts added before the failing one are dropped too, so the list ends either
            // complete or empty.
            list.clear();
            return;
        }
        list.add_item(layout.release());
    }
}

void read_results(const t_project_content& into, pugi::xml_node results) {
    // Whatever the file holds, the results shown afterwards are the file's: none when it has none.
    if (into.results_2d) into.results_2d->clear();
    if (into.results_1d) into.results_1d->clear();
    if (into.results_any) into.results_any->clear();
    if (!results) return;
    if (into.results_2d && results.child("rectangular"))
        for (pugi::xml_node element : results.child("rectangular").children("sheet")) {
            // The read's outcome is not looked at; the sheet is added with whatever read_xml made
            // of it.
            auto layout = std::make_unique<t_solution_fractional_2d>();
            layout->read_xml(element);
            into.results_2d->add_sheet(layout.release());
        }
    // A pattern a reader finds fault with is still kept with what it could read, so the list
    // keeps its length and order.
    if (into.results_1d && results.child("linear"))
        for (pugi::xml_node element : results.child("linear").children("bar")) {
            auto pattern = std::make_unique<t_solution_fractional_1d>();
            pattern->read_xml(element);
            into.results_1d->add_bar(pattern.release());
        }
    if (into.results_any && results.child("true_shape"))
        read_results_any(*into.results_any, results.child("true_shape"));
}

}  // namespace

// Points the content at the engine's parts, stock, technical parameters and 1D results, plus the
// given materials list and program information. Every other section stays null, so sheet
// materials, edge bands, extra components and interface settings are neither saved nor loaded
// through it. The content holds only pointers, so the engine and both lists must outlive it.
t_project_content engine_job_content(t_cutting_engine& engine, t_bars_type_array& linear_materials,
                                     t_prg_extra_info& program_information) {
    t_project_content content;
    content.parts = &engine.parts;
    content.stock = &engine.stock;
    content.technical_parameters = &engine.technical_parameters;
    content.linear_materials = &linear_materials;
    content.results_1d = &engine.results_1d;
    content.program_information = &program_information;
    return content;
}

// Only the last path component is kept, extension included: "/jobs/door.xml" gives "door.xml". A
// path ending in a separator gives an empty filename.
std::string project_name_of(const std::string& path) {
    return std::filesystem::path(path).filename().string();
}

// The six elements go straight into node, which save_project_file passes as the "data" root
// itself. They therefore sit beside the sections, not inside an element of their own.
void write_program_info(const t_prg_extra_info& info, pugi::xml_node node) {
    xml_append_text(node, "demand_file_name", info.demand_file_name.c_str());
    xml_append_text(node, "program_version", info.program_version.c_str());
    xml_append_text(node, "working_dir", info.working_dir.c_str());
    xml_append_text(node, "settings_dir", info.settings_dir.c_str());
    info.creation_time.write_xml(node.append_child("creation_time"));
    xml_append_text(node, "comments", info.comments);
}

// Only "comments" is read; the other five elements the writer emits are ignored on load. The
// result is always true.
bool read_program_comments(t_prg_extra_info& info, pugi::xml_node node) {
    xml_read_text_or_empty(node.child("comments"), info.comments);
    return true;
}

// Sections are appended in this order: parts, extra components of parts, stock, materials,
// technical parameters, interface settings, interface layout, results, program information.
t_file_result save_project_file(const std::string& path, const t_project_content& content) {
    pugi::xml_document document;
    pugi::xml_node data = document.append_child("data");
    const bool has_parts = has_items(content.parts);
    const bool has_extra = has_items(content.extra_components_of_parts);
    // Extra components belong to the parts, so they bring a "parts" element even without parts.
    if (has_parts || has_extra) {
        pugi::xml_node parts = data.append_child("parts");
        if (has_parts) content.parts->write_xml(parts);
    }
    if (has_extra)
        content.extra_components_of_parts->write_xml(data.append_child("extra_components_in_demand"));
    if (has_items(content.stock)) content.stock->write_xml(data.append_child("stock"));
    write_materials(content, data);
    // Technical parameters, interface settings and layout are written whenever they are given.
    // Unlike the list sections, they are never skipped for being empty.
    if (content.technical_parameters)
        content.technical_parameters->write_xml(data.append_child("technical_parameters"), true, false,
                                                false);
    if (content.interface_settings)
        content.interface_settings->write_xml(data.append_child("interface_settings"));
    if (content.interface_layout)
        content.interface_layout->write_xml(data.append_child("interface_layout"), true, false, false);
    write_results_section(content, data);
    if (content.program_information) write_program_info(*content.program_information, data);
    // Everything above only builds the document in memory; the file is touched only by this call,
    // whose result is returned as it is.
    return save_xml_file(document, path);
}

// Each section is read only when its target is given and its element exists. Lists are cleared
// just before their read, so the file's rows replace what was shown.
t_project_load_result load_project_file(const std::string& path, const t_project_content& into) {
    t_project_load_result result;
    pugi::xml_document document;
    // A parse failure returns before any target is touched, carrying the loader's reason.
    if (t_file_result loaded = load_xml_file(document, path); !loaded) {
        result.reason = loaded.reason;
        return result;
    }
    const pugi::xml_node data = document.child("data");
    if (!data) {
        result.reason = xml_load_failure(path, "no \"data\" element").reason;
        return result;
    }
    if (into.parts && data.child("parts")) {
        into.parts->clear();
        into.parts->read_xml(data.child("parts"));
        // Parts and stock are converted to the linear kind right after reading, so the caller
        // receives linear items whatever kind the file stored.
        into.parts->convert_kind(item_kind_linear);
        // Only parts and stock report their presence; technical parameters, materials and results
        // carry no such flag.
        result.parts_read = true;
    }
    if (into.extra_components_of_parts && data.child("extra_components_in_demand")) {
        into.extra_components_of_parts->clear();
        into.extra_components_of_parts->read_xml(data.child("extra_components_in_demand"));
    }
    if (into.stock && data.child("stock")) {
        into.stock->clear();
        into.stock->read_xml(data.child("stock"));
        into.stock->convert_kind(item_kind_linear);
        result.stock_read = true;
    }
    // Technical parameters and interface settings are read over the current values without being
    // cleared first, unlike the lists above.
    if (into.technical_parameters && data.child("technical_parameters"))
        into.technical_parameters->read_xml(data.child("technical_parameters"));
    if (into.interface_settings && data.child("interface_settings"))
        into.interface_settings->read_xml(data.child("interface_settings"));
    read_materials(into, data.child("materials"));
    read_results(into, data.child("results"));
    // Passing data itself matches write_program_info, which put "comments" directly under the
    // root.
    if (into.program_information) read_program_comments(*into.program_information, data);
    // ok is set once every section has been handed to its reader. The readers' own outcomes do not
    // change it, so a file with a malformed section still reports success.
    result.ok = true;
    return result;
}

// Parses the whole file only to look at its root. A parse failure or a different root name gives
// false, and the document is discarded.
bool probe_project_file(const std::string& path) {
    pugi::xml_document document;
    return load_xml_file(document, path) && document.child("data");
}

t_file_result save_selected_sections(const std::string& path, const t_project_sections_choice& choice,
                                     t_cutting_engine& engine, t_bars_type_array& materials,
                                     t_prg_extra_info& program_information) {
    // Starts from an all-null content, so a section that was not chosen is left out of the file.
    // The program information is always attached, so every saved selection carries the comment and
    // the creation time.
    t_project_content content;
    if (choice.choose_parts) content.parts = &engine.parts;
    if (choice.choose_stock) content.stock = &engine.stock;
    if (choice.choose_settings) content.technical_parameters = &engine.technical_parameters;
    if (choice.choose_materials) content.linear_materials = &materials;
    if (choice.choose_results) content.results_1d = &engine.results_1d;
    content.program_information = &program_information;
    return save_project_file(path, content);
}
