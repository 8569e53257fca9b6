/*
 * A chromosome holds one candidate layout of a sheet for the genetic nesting search: the order of
 * the offered parts, orientation genes per part and a placement rule. init_parts or
 * build_chromosome_any size it, and init_from_preset or mutate change it, each clearing evaluated.
 * evaluate stamps parts one by one onto a raster copy of the sheet, using a per-thread workspace
 * that prepare has sized, and keeps the pieces, placed area and box. compare_chromosomes_any ranks
 * the results, and decode turns the kept raster positions into oriented outlines and holes in the
 * sheets' frame.
 */
#include "engine_any_shape/chromosome_nested_any.h"

#include <cmath>
#include <utility>

#include "engine_any_shape/orientation_presets.h"
#include "engine_any_shape/parameters_any.h"
#include "engine_any_shape/part_any.h"
#include "engine_any_shape/parts_array_any.h"
#include "engine_any_shape/placement_search.h"
#include "engine_any_shape/search_job_any.h"
#include "engine_any_shape/solution_any.h"
#include "engine_any_shape/stock_any.h"
#include "foundation/numeric.h"
#include "foundation/random_generator.h"

// Plain bounds get entries only for cutter_type 1, the only case in which evaluate searches the
// plain rasters.
void t_evaluation_workspace_any::prepare(int32_t orientation_rasters, uint8_t cutter_type) {
    offset_bounds.resize(orientation_rasters);
    plain_bounds.resize(cutter_type == 1 ? orientation_rasters : 0);
}

void t_chromosome_nested_any::init_parts(const t_parts_any_array& parts, const std::vector<int32_t>& list,
                                         int32_t count) {
    // Cleared first, so a chromosome reused for a shorter list keeps no stale genes; a count of 0
    // or less leaves it empty. A part with 4 rotations and mirroring gets 8 genes, and a negative
    // rotation count gets none.
    clear();
    if (count <= 0) return;
    n = count;
    order.resize(static_cast<std::size_t>(n));
    pieces.resize(static_cast<std::size_t>(n));
    genes.resize(static_cast<std::size_t>(n));
    for (int32_t j = 0; j < n; ++j) {
        order[j] = j;
        const t_part_any& part = parts.parts[list[j]];
        genes[j].assign(static_cast<std::size_t>(std::max(part.rotation_count, 0) * (part.mirror ? 2 : 1)),
                        0);
    }
}

void build_chromosome_any(const t_parts_any_array& parts, const std::vector<int32_t>& list,
                          const t_parameters_any& parameters, t_chromosome_nested_any& c) {
    c.init_parts(parts, list, static_cast<int32_t>(list.size()));
    c.precision = parameters.precision;
    c.direction = parameters.starting_direction;
}

// Every individual gets preset individual mod orientation_preset_count. Any individual at or past
// that count uses placement rule 1, so individual count+3 gets preset 3 with rule 1.
void t_chromosome_nested_any::init_from_preset(const t_parts_any_array& parts, int32_t individual,
                                               const std::vector<int32_t>& list, t_random_generator& random) {
    for (int32_t j = 0; j < n; ++j)
        order[j] = j;
    apply_orientation_preset_to_all(parts, list.data(), n, individual % orientation_preset_count, precision,
                                    genes, random);
    direction = individual >= orientation_preset_count ? 1 : 0;
    evaluated = 0;
}

void t_chromosome_nested_any::clear() {
    n = 0;
    order.clear();
    pieces.clear();
    genes.clear();
    placed_count = 0;
    placed_area = 0;
}

// With fewer than two parts no two different positions can be drawn, so the chromosome stays as it
// is. The gene to flip belongs to list entry j, not order position j, and a part without genes
// flips nothing.
void t_chromosome_nested_any::mutate(t_random_generator& random, double direction_probability) {
    if (n < 2) return;
    const uint32_t count = static_cast<uint32_t>(n);
    uint32_t a = 0;
    uint32_t b = 0;
    do {
        a = random.next_in_range(0, count);
        b = random.next_in_range(0, count);
    } while (a == b);
    std::swap(order[a], order[b]);
    const uint32_t j = random.next_in_range(0, count);
    const int32_t g = gene_count(static_cast<int32_t>(j));
    if (g > 0) {
        uint8_t& gene = genes[j][random.next_in_range(0, static_cast<uint32_t>(g))];
        gene = static_cast<uint8_t>(1 - gene);
    }
    if (random.next_real() < direction_probability) direction = static_cast<uint8_t>(1 - direction);
    evaluated = 0;
}

bool t_chromosome_nested_any::genes_equal(const t_chromosome_nested_any& other) const {
    // The order is ignored, so two chromosomes that differ only in part order count as equal.
    return direction == other.direction && genes == other.genes;
}

int compare_chromosomes_any(const t_chromosome_nested_any& a, const t_chromosome_nested_any& b) {
    if (a.evaluated && !b.evaluated) return 1;
    if (b.evaluated && !a.evaluated) return -1;
    // Two unevaluated chromosomes tie, as do two that placed nothing. The box edges are passed
    // with b first, so the same helper makes the lower top and then the smaller right edge win.
    if (!a.evaluated || (a.placed_count == 0 && b.placed_count == 0)) return 0;
    const double t = a.precision;
    if (const int c = larger_wins_any(a.placed_area, b.placed_area, t)) return c;
    if (const int c = larger_wins_any(b.box.max.y, a.box.max.y, t)) return c;
    return larger_wins_any(b.box.max.x, a.box.max.x, t);
}

namespace {

// With cutter_type 1 the plain outline is searched and the grown one stamped: the grown raster
// starts this many rows (and the same length in x) lower and further left.
int32_t stamp_rows_back(const t_parameters_any& parameters) {
    // The raster step count covering the cutter diameter, rounded up unless it divides evenly
    // within precision: d 3 at resolution 2 gives 2, and d 4 gives 2.
    if (parameters.cutter_type != 1) return 0;
    const double d = parameters.cutter_diameter;
    int32_t k = static_cast<int32_t>(std::trunc(d / parameters.resolution));
    if (!equal_eps(k * parameters.resolution, d, parameters.precision)) ++k;
    return k;
}

}  // namespace

void t_chromosome_nested_any::evaluate(const t_evaluation_input_any& input,
                                       t_evaluation_workspace_any& workspace,
                                       const t_progress_any* progress) {
    const t_parameters_any& parameters = *input.parameters;
    const t_stock_any& sheet = *input.sheet;
    const t_parts_any_array& parts = *input.parts;
    const std::vector<int32_t>& list = *input.list;
    const double resolution = parameters.resolution;
    const double height =
        sheet.kind == any_kind_circle ? 2.0 * sheet.circle.radius : sheet.final_outline.box.height;

    placed_count = 0;
    placed_area = 0;
    box.reset();
    // cutter_type 1 searches the plain rasters with their bounds and otherwise the grown ones. The
    // bounds are reset so nothing left by an earlier evaluation in this workspace carries over.
    const bool plain_search = parameters.cutter_type == 1;
    const TGridArray& rasters = plain_search ? *input.plain_rasters : *input.offset_rasters;
    t_bounds_array& bounds = plain_search ? workspace.plain_bounds : workspace.offset_bounds;
    for (t_bounds_entry& b : bounds.entries)
        b = {0, -1};
    // An invalid sheet raster gives an evaluated chromosome with nothing placed, which ties with
    // any other empty result.
    if (sheet.raster_index < 0 || sheet.raster_index >= input.sheet_rasters->count()) {
        evaluated = 1;
        return;
    }
    workspace.work.assign(input.sheet_rasters->rasters[sheet.raster_index]);
    const int32_t back_rows = stamp_rows_back(parameters);
    // Converts the back rows into x units: 2 rows at x_scale 1 and resolution 0.5 give trunc(1) =
    // 1.
    const int32_t back_x = static_cast<int32_t>(std::trunc(back_rows * input.x_scale * resolution));

    std::vector<uint8_t> placed(static_cast<std::size_t>(n), 0);
    t_placement_query_any query;
    query.work = &workspace.work;
    query.rasters = rasters.rasters.data();
    query.bounds = bounds.entries.data();
    query.resolution = resolution;
    query.limit_y = height;
    query.x_scale = input.x_scale;
    query.precision = parameters.precision;
    query.current_box = &box;
    query.progress = progress;
    query.flags = input.flags;
    // placed is indexed by order position. The second pass runs only while parts remain unplaced.
    for (int32_t pass = 0; pass < 2 && placed_count < n; ++pass) {
        query.pass = pass;
        for (int32_t u = 0; u < n; ++u) {
            if (placed[u]) continue;
            const int32_t p = list[order[u]];
            const t_part_any& part = parts.parts[p];
            // An equal part right after one that found no place has nowhere to go either, unless
            // it has other orientations to try.
            if (u > 0 && parts.part_class[p] == parts.part_class[list[order[u - 1]]] && !placed[u - 1] &&
                part.orientation_count <= 1) {
                continue;
            }
            if (progress != nullptr) progress->notify();
            // A set run flag ends this pass, and the next pass stops at its first candidate the
            // same way. The chromosome is still marked evaluated, keeping what was placed so far.
            if (input.flags != nullptr && input.flags->any_set()) break;
            if (part.orientation_count <= 0 || part.orientations.empty()) continue;

            query.kind = part.kind;
            query.orientation_count = part.orientation_count;
            query.first_raster = part.orientations[0].raster_index;
            query.genes = genes[order[u]].data();
            query.gene_count = gene_count(order[u]);
            t_placement_any at;
            const bool found =
                direction == 0 ? find_lowest_placement(query, at) : find_smallest_box_placement(query, at);
            // A found position still fails when its row lies at or beyond the sheet height (the
            // circle's diameter or the outline box height).
            if (!found || !(at.row * resolution < height)) {
                placed[u] = 0;
                continue;
            }
            const t_orientation_entry& entry = part.orientations[at.orientation];
            // Pieces are stored densely in placement order, so index placed_count is the next free
            // slot whatever the order position.
            t_piece_with_offset_any& piece = pieces[placed_count];
            piece.set_placement(part, entry.rotation_index, entry.mirrored, at.x, at.row * resolution,
                                input.x_scale);
            const t_my_box& grown = part.kind == any_kind_circle
                                        ? part.offset_circle.box
                                        : part.offset_outlines[entry.rotation_index].box;
            box.include_rect_size(piece.raster_position.x, piece.raster_position.y,
                                  t_my_point(grown.width, grown.height));
            ++placed_count;
            placed_area += part.net_area;
            // The grown raster is stamped back by the cutter steps, because with cutter_type 1 the
            // search matched the plain raster. Otherwise back_rows and back_x are 0.
            workspace.work.stamp(input.offset_rasters->rasters[entry.raster_index], at.x - back_x,
                                 at.row - back_rows);
            placed[u] = 1;
        }
    }
    evaluated = 1;
}

void t_chromosome_nested_any::decode(const t_parts_any_array& parts, const t_stock_any& sheet,
                                     t_solution_single_sheet_any& layout, const t_parameters_any& parameters,
                                     uint8_t mirror_parts, uint8_t quarter_turn) const {
    const t_my_point turn_centre;
    // Where the raster's (0, 0) lies in the turned sheet. A round sheet's raster is of the circle
    // its border leaves, whose box starts the border further in than the whole circle's.
    const t_my_point origin =
        sheet.kind == any_kind_circle
            ? t_my_point(sheet.transformed_circle.center.x - sheet.final_circle.center.x,
                         sheet.transformed_circle.center.y - sheet.final_circle.center.y)
            : sheet.transformed_outline.box.min;
    // decode only reads the results of evaluate; the pieces and placed_count it uses come from the
    // last evaluation.
    const double d = parameters.cutter_diameter;
    layout.pieces.clear();
    layout.pieces.resize(static_cast<std::size_t>(placed_count));
    for (int32_t i = 0; i < placed_count; ++i) {
        t_piece_with_offset_any& piece = layout.pieces[i];
        piece.assign(pieces[i]);
        const t_part_any& part = parts.parts[piece.part_index];
        piece.part_id = part.id;
        t_my_point position(piece.raster_position.x + origin.x, piece.raster_position.y + origin.y);
        // With cutter_type 1 the position moves back by the cutter diameter in both axes, as the
        // stamp did.
        if (parameters.cutter_type == 1) {
            position.x -= d;
            position.y -= d;
        }
        const int32_t r = piece.rotation_index;
        // A mirrored frame turns each part the opposite way.
        const double angle = mirror_parts ? -part.kept_angles[r] : part.kept_angles[r];
        // The part's shape in the placed orientation, as its raster was made: turned, then mirrored
        // across the same axis as the mirrored rasters.
        auto orient = [&](auto& shape) {
            // Turned about the default point, then mirrored across the y axis in a quarter-turned
            // frame and across the x axis otherwise.
            shape.rotate(turn_centre, angle);
            if (!piece.mirrored) return;
            if (quarter_turn)
                shape.mirror_y();
            else
                shape.mirror_x();
        };
        if (part.kind == any_kind_circle) {
            auto circle = std::make_unique<t_my_circle>(part.canonical_circle);
            orient(*circle);
            circle->update_box();
            // The oriented shape's box minimum and the grown shape's inflated minimum are
            // subtracted before translating. The holes below get the same position, so they stay
            // inside their part.
            position.x -= circle->box.min.x + part.offset_circle.inflated_min_x;
            position.y -= circle->box.min.y + part.offset_circle.inflated_min_y;
            circle->translate(position.x, position.y);
            piece.circle = std::move(circle);
        } else {
            auto outline = std::make_unique<t_my_polygon>(part.canonical_outline);
            orient(*outline);
            outline->update_box();
            const TOffsetPolygon& grown = part.offset_outlines[r];
            position.x -= outline->box.min.x + grown.inflated_min.x;
            position.y -= outline->box.min.y + grown.inflated_min.y;
            outline->translate(position.x, position.y);
            piece.outline = std::move(outline);
        }
        piece.holes.clear();
        piece.holes.resize(part.canonical_holes.size());
        for (std::size_t j = 0; j < part.canonical_holes.size(); ++j) {
            t_hole_any& hole = piece.holes[j];
            hole.id = part.canonical_holes[j].id;
            hole.shape.assign(part.canonical_holes[j].shape);
            orient(hole.shape);
            hole.shape.update_box();
            hole.shape.translate(position.x, position.y);
        }
        piece.position = position;
    }
    // The area and box are the evaluation's, taken over unchanged rather than recomputed from the
    // decoded shapes.
    layout.used_area = placed_area;
    layout.box = box;
}
