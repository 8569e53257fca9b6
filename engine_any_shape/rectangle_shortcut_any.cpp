#include "engine_any_shape/rectangle_shortcut_any.h"

#include <algorithm>
#include <cmath>
#include <exception>
#include <memory>

#include "engine_2d/cut_2d_int_interface.h"
#include "engine_2d/sheet_2d.h"
#include "engine_2d/solution_global_2d.h"
#include "engine_any_shape/optimizer_global_any.h"
#include "foundation/numeric.h"

namespace {

// Tolerance of the rectangle and step tests, whatever the run's precision.
constexpr double shape_tolerance = 1e-6;

int32_t round_to_int(double x) {
    return static_cast<int32_t>(std::floor(x + 0.5));
}

bool step_is(double step, double value) {
    return equal_eps(step, value, shape_tolerance);
}

// A step finer than a quarter turn that divides it: the part has a quarter turn the 2D optimiser
// can take, and turns of its own that it cannot.
bool step_divides_quarter_turn(double step) {
    if (!(step > 0.0) || !(step < 89.999999)) return false;
    const double q = 90.0 / step;
    return equal_eps(q, std::trunc(q), shape_tolerance);
}

const t_my_box& part_box(const t_part_any& part) {
    return part.outline->box;
}

// While the 2D optimiser runs, the any-shape caller hears nothing; a stop asked for before still
// reaches it.
struct t_shortcut_run {
    t_cut_2d_int_interface* facade = nullptr;
    t_optimizer_global_any* optimizer = nullptr;
    std::exception_ptr failure;
};

void take_2d_result(t_optimizer_global_any& optimizer, const t_solution_global_2d_int& result) {
    if (result.sheet_count() < 1) return;
    t_solution_global_any& best = optimizer.best;
    best.reset();
    const int32_t n = best.sheet_count;
    // The 2D result marks an unplaced part or unused sheet with -1; here it is the sheet count, as
    // in every any-shape solution.
    const int32_t parts = std::min(best.part_count, static_cast<int32_t>(result.part_placement.size()));
    for (int32_t i = 0; i < parts; ++i) {
        const int32_t s = result.part_placement[i];
        best.sheet_of_part[i] = s >= 0 && s < n ? s : n;
    }
    const int32_t sheets = std::min(n, static_cast<int32_t>(result.stock_use.size()));
    for (int32_t i = 0; i < sheets; ++i) {
        const int32_t r = result.stock_use[i];
        best.result_sheet_of_sheet[i] = r >= 0 ? r : n;
    }
    for (const t_node_single_link* node = result.sheets.head; node != nullptr; node = node->next) {
        auto layout = std::make_unique<t_solution_single_sheet_any>();
        convert_sheet_2d_any(*static_cast<const t_solution_single_sheet_2d_int*>(node->data), optimizer.parts,
                             optimizer.sheets, optimizer.parameters, optimizer.rectangle_scale, *layout);
        best.placed_pieces += layout->piece_count();
        best.used_area += layout->used_area;
        best.result_sheets.add_item(layout.release());
    }
}

void on_2d_progress(void* user) {
    auto* run = static_cast<t_shortcut_run*>(user);
    if (run->optimizer->flags.stop_set()) run->facade->stop_optimization();
}

void on_2d_finished(void* user) {
    auto* run = static_cast<t_shortcut_run*>(user);
    const t_solution_global_2d_int* result = run->facade->get_result();
    if (result == nullptr) return;
    // Nothing may pass through the 2D optimiser; a failure is raised again once it has returned.
    try {
        take_2d_result(*run->optimizer, *result);
    } catch (...) {
        run->optimizer->best.reset();
        run->failure = std::current_exception();
    }
}

}  // namespace

bool step_allows_quarter_turn(double step) {
    return step_is(step, 90.0) || step_is(step, 270.0) || step_divides_quarter_turn(step);
}

int32_t quarter_turn_rotation(const t_part_any& part) {
    const int32_t kept = std::min(part.rotation_count, static_cast<int32_t>(part.kept_angles.size()));
    for (int32_t k = 0; k < kept; ++k)
        if (std::fabs(std::remainder(part.kept_angles[k] - 90.0, 360.0)) <= shape_tolerance) return k;
    return 0;
}

bool common_scale_any(const t_parts_any_array& parts, const t_stock_any_array& sheets,
                      const t_parameters_any& parameters, double& scale, int32_t& steps) {
    scale = 1.0;
    steps = 0;
    std::vector<double> values;
    for (const t_part_any& part : parts.parts) {
        values.push_back(part_box(part).width);
        values.push_back(part_box(part).height);
    }
    for (const t_stock_any& sheet : sheets.sheets) {
        values.push_back(sheet.outline.box.width);
        values.push_back(sheet.outline.box.height);
    }
    values.push_back(parameters.cutter_diameter);
    for (const double v : values) {
        double b = v * scale;
        // Once whole, a value stays whole as the scale grows.
        while (!equal_eps(b, std::round(b), parameters.precision)) {
            scale *= 10.0;
            b *= 10.0;
            ++steps;
            if (scale > rectangle_scale_bound_any || b > rectangle_scale_bound_any) return false;
        }
    }
    for (const double v : values)
        if (!(v * scale <= rectangle_scale_bound_any)) return false;
    return true;
}

int32_t rectangle_job_answer(const t_parts_any_array& parts, const t_stock_any_array& sheets,
                             const t_parameters_any& parameters, double& scale, int32_t& steps) {
    scale = 1.0;
    steps = 0;
    for (const t_part_any& part : parts.parts)
        if (part.kind != any_kind_polygon || !part.outline || !part.outline->is_rectangle(shape_tolerance))
            return 0;
    for (const t_stock_any& sheet : sheets.sheets)
        if (sheet.kind != any_kind_polygon || !sheet.outline.is_rectangle(shape_tolerance) ||
            sheet.defect_count() > 0)
            return 0;
    if (!common_scale_any(parts, sheets, parameters, scale, steps)) return 0;
    for (const t_part_any& part : parts.parts) {
        const double s = part.rotation_step;
        if (step_is(s, 90.0) || step_is(s, 270.0)) continue;
        if (step_divides_quarter_turn(s)) return 2;
    }
    return 1;
}

void convert_sheet_2d_any(const t_solution_single_sheet_2d_int& sheet_2d, const t_parts_any_array& parts,
                          const t_stock_any_array& sheets, const t_parameters_any& parameters, double scale,
                          t_solution_single_sheet_any& layout) {
    layout.stock_index = sheet_2d.stock_index;
    layout.used_area = 0;
    layout.pieces.clear();
    t_my_point sheet_low;
    if (sheet_2d.stock_index >= 0 && sheet_2d.stock_index < sheets.count())
        sheet_low = sheets.sheets[sheet_2d.stock_index].outline.box.min;
    // With cutter type 0 the part went over grown by the diameter on every side; it lies in the
    // middle of its slot.
    const double inset = parameters.cutter_type == 0 ? parameters.cutter_diameter : 0.0;
    const t_my_point origin;
    const int32_t count = std::min(sheet_2d.piece_count, static_cast<int32_t>(sheet_2d.pieces.size()));
    layout.pieces.reserve(static_cast<std::size_t>(std::max(count, 0)));
    for (int32_t j = 0; j < count; ++j) {
        const t_piece_2d_int& p = sheet_2d.pieces[j];
        if (p.part_index < 0 || p.part_index >= parts.count()) continue;
        const t_part_any& part = parts.parts[p.part_index];
        const t_my_box& box = part_box(part);
        const double x1 = p.x1 / scale;
        const double y1 = p.y1 / scale;
        const double x2 = p.x2 / scale;
        const double y2 = p.y2 / scale;

        t_piece_with_offset_any piece;
        piece.kind = any_kind_polygon;
        piece.part_index = p.part_index;
        piece.part_id = part.id;
        piece.mirrored = 0;
        piece.rotation_index = p.rotated ? quarter_turn_rotation(part) : 0;
        piece.outline = std::make_unique<t_my_polygon>(4);
        t_my_polygon& outline = *piece.outline;
        outline.vertices[0] = t_my_vertex(x1 + inset, y1 + inset, 0);
        outline.vertices[1] = t_my_vertex(x2 - inset, y1 + inset, 0);
        outline.vertices[2] = t_my_vertex(x2 - inset, y2 - inset, 0);
        outline.vertices[3] = t_my_vertex(x1 + inset, y2 - inset, 0);
        outline.update_box();
        piece.position = t_my_point(x1 - box.min.x + inset, y1 - box.min.y + inset);

        piece.holes.resize(part.holes.size());
        for (std::size_t k = 0; k < part.holes.size(); ++k) {
            t_hole_any& hole = piece.holes[k];
            hole.id = part.holes[k].id;
            hole.shape.assign(part.holes[k].shape);
            if (p.rotated) {
                // Turned by a quarter about the box's lower left corner, then put where the turned
                // box lies.
                hole.shape.translate(-box.min.x, -box.min.y);
                hole.shape.rotate(origin, 90.0);
                hole.shape.translate(box.height + x1 + inset, y1 + inset);
            } else {
                hole.shape.translate(piece.position.x, piece.position.y);
            }
        }

        outline.translate(sheet_low.x, sheet_low.y);
        for (t_hole_any& hole : piece.holes) {
            hole.shape.translate(sheet_low.x, sheet_low.y);
            hole.shape.update_box();
        }
        piece.position = t_my_point(piece.position.x + sheet_low.x, piece.position.y + sheet_low.y);
        // The pieces' own areas, as the genetic search counts them: the 2D optimiser's placed area
        // holds the grown slots and the parts' holes.
        layout.used_area += part.net_area;
        layout.pieces.push_back(std::move(piece));
    }
}

void run_rectangle_shortcut(t_optimizer_global_any& optimizer) {
    const t_parameters_any& parameters = optimizer.parameters;
    const double s = optimizer.rectangle_scale;
    const double d = parameters.cutter_diameter;
    auto facade = std::make_unique<t_cut_2d_int_interface>();
    t_shortcut_run run;
    run.facade = facade.get();
    run.optimizer = &optimizer;
    facade->set_callbacks(&run, &on_2d_progress, &on_2d_finished);
    facade->set_cutter_thickness(parameters.cutter_type != 0 ? round_to_int(d * s) : 0);
    facade->set_optimization_level(parameters.optimization_level);
    facade->set_random_seed(parameters.random_seed);

    const t_parts_any_array& parts = optimizer.parts;
    // With cutter type 0 each part takes a slot grown by the diameter all round, and no kerf.
    const double grow = parameters.cutter_type != 0 ? 0.0 : 2.0 * d;
    facade->set_number_of_parts(parts.count());
    for (int32_t i = 0; i < parts.count(); ++i) {
        const t_part_any& part = parts.parts[i];
        const t_my_box& box = part_box(part);
        // A part with no area goes over with no size, which the 2D optimiser leaves unplaced, as
        // the search would: grown by the cut it would take a slot and come back as a piece.
        const bool usable = part_is_usable_any(part, parameters.precision);
        facade->set_part(i, usable ? round_to_int((box.width + grow) * s) : 0,
                         usable ? round_to_int((box.height + grow) * s) : 0,
                         step_allows_quarter_turn(part.rotation_step) ? 1 : 0, part.id);
    }
    const t_stock_any_array& sheets = optimizer.sheets;
    facade->set_number_of_stock_sheets(sheets.count());
    for (int32_t i = 0; i < sheets.count(); ++i) {
        const t_stock_any& sheet = sheets.sheets[i];
        facade->set_stock_sheet(i, round_to_int(sheet.outline.box.width * s),
                                round_to_int(sheet.outline.box.height * s), 0, 0, 0, 0, sheet.id, 0, 255,
                                0.0);
    }
    facade->run_nested();
    facade.reset();
    if (run.failure) std::rethrow_exception(run.failure);
}
