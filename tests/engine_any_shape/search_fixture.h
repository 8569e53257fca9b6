#pragma once

// A small any-shape job made ready for the search the way a run prepares one: parts prepared and
// ordered by box area, equal neighbours in one class, sheets moved to (0, 0) and rastered, holes
// marked, and the orientation rasters built. Corner 0 and direction 0 only (no turn, no mirror of
// the frame).

#include <algorithm>
#include <memory>
#include <utility>
#include <vector>

#include "engine_any_shape/chromosome_nested_any.h"
#include "engine_any_shape/parameters_any.h"
#include "engine_any_shape/part_any.h"
#include "engine_any_shape/part_selection.h"
#include "engine_any_shape/parts_array_any.h"
#include "engine_any_shape/search_job_any.h"
#include "engine_any_shape/stock_any.h"
#include "engine_any_shape/x_grid.h"
#include "tests/foundation/polygon_fixture.h"

inline t_my_polygon rectangle_at(double x, double y, double w, double h) {
    return polygon_of({{x, y}, {x + w, y}, {x + w, y + h}, {x, y + h}});
}

inline t_hole_any polygon_hole_of(const t_my_polygon& p, uint8_t may_hold_parts, int32_t tag) {
    t_hole_any h;
    h.flag = may_hold_parts;
    h.usable = may_hold_parts;
    h.id = tag;
    h.shape.polygon = std::make_unique<t_my_polygon>(p);
    h.shape.update_box();
    return h;
}

// A progress event that counts its calls and asks for a stop at call stop_at.
struct t_stop_request {
    t_run_flags_any* flags = nullptr;
    int32_t calls = 0;
    int32_t stop_at = 0;

    static void on_progress(void* user) {
        auto* self = static_cast<t_stop_request*>(user);
        if (++self->calls == self->stop_at) self->flags->stop = 1;
    }
};

struct t_search_fixture {
    t_parameters_any parameters;
    t_parts_any_array parts;
    t_stock_any_array sheets;
    std::vector<int32_t> part_order;
    std::vector<int32_t> sheet_order;
    TGridArray offset_rasters;
    TGridArray plain_rasters;
    TGridArray sheet_rasters;
    int32_t orientation_raster_count = 0;
    double x_scale = 1.0;
    t_run_flags_any flags;
    t_progress_any progress;

    t_search_fixture() {
        flags.stop = 0;
        flags.finished = 0;
    }

    // step 0: the one rotation 0; a negative step -k gives k rotations of angles still 0.
    t_part_any& add_polygon_part(const t_my_polygon& outline, double step, uint8_t mirror = 0,
                                 std::vector<t_hole_any> holes = {}) {
        t_part_any& part = new_part();
        part.kind = any_kind_polygon;
        part.outline = std::make_unique<t_my_polygon>(outline);
        part.outline->update_edges(parameters.precision);
        part.mirror = mirror;
        part.holes = std::move(holes);
        part.set_rotation_step(step, parameters.precision);
        return part;
    }
    t_part_any& add_rectangle_part(double w, double h, double step = 0, uint8_t mirror = 0) {
        return add_polygon_part(rectangle_at(0, 0, w, h), step, mirror);
    }
    t_part_any& add_circle_part(double r) {
        t_part_any& part = new_part();
        part.kind = any_kind_circle;
        part.circle = std::make_unique<t_my_circle>();
        part.circle->radius = r;
        part.circle->center = t_my_point(r, r);
        part.set_rotation_count(1);
        return part;
    }
    t_stock_any& add_sheet(const t_my_polygon& outline, std::vector<t_hole_any> defects = {}) {
        sheets.sheets.emplace_back();
        t_stock_any& s = sheets.sheets.back();
        s.kind = any_kind_polygon;
        s.outline = outline;
        s.own_index = sheets.count() - 1;
        s.id = 500 + s.own_index;
        for (t_hole_any& d : defects)
            d.flag = 0;
        s.defects = std::move(defects);
        return s;
    }
    t_stock_any& add_rectangle_sheet(double w, double h, std::vector<t_hole_any> defects = {}) {
        return add_sheet(rectangle_at(0, 0, w, h), std::move(defects));
    }

    void prepare() {
        const double eps = parameters.precision;
        for (t_part_any& part : parts.parts)
            part.update_measures();
        // Parts by box area, largest first; equal areas by index.
        part_order.clear();
        for (int32_t i = 0; i < parts.count(); ++i)
            part_order.push_back(i);
        std::stable_sort(part_order.begin(), part_order.end(), [this](int32_t a, int32_t b) {
            return box_area(parts.parts[a]) > box_area(parts.parts[b]) + parameters.precision;
        });
        parts.part_class.assign(parts.parts.size(), 0);
        int32_t part_class = 0;
        for (std::size_t u = 1; u < part_order.size(); ++u) {
            const t_part_any& here = parts.parts[part_order[u]];
            if (!here.equals(parts.parts[part_order[u - 1]], eps, parameters.rotation_center)) ++part_class;
            parts.part_class[part_order[u]] = part_class;
        }
        parts.class_count = parts.count() > 0 ? part_class + 1 : 0;
        for (int32_t i = 0; i < parts.count(); ++i) {
            t_part_any& part = parts.parts[i];
            if (part.kind == any_kind_circle) {
                part.prepare_circle(parameters, 0);
                part.init_circle_orientations();
            } else if (i > 0 && part.equals(parts.parts[i - 1], eps, parameters.rotation_center)) {
                part.copy_prepared(parts.parts[i - 1]);
            } else {
                part.prepare_polygon(parameters, 0);
                part.init_orientations();
            }
        }
        prepare_sheets();
        mark_usable_holes(parts, sheets);
        build_orientation_rasters();
    }

    t_search_job_any job() {
        t_search_job_any j;
        j.parameters = &parameters;
        j.parts = &parts;
        j.sheets = &sheets;
        j.part_order = &part_order;
        j.sheet_order = &sheet_order;
        j.offset_rasters = &offset_rasters;
        j.plain_rasters = &plain_rasters;
        j.sheet_rasters = &sheet_rasters;
        j.orientation_raster_count = orientation_raster_count;
        j.x_scale = x_scale;
        j.flags = &flags;
        j.progress = progress;
        return j;
    }

    // What the search of the sheet at position reads, for the parts of list.
    t_evaluation_input_any input(const std::vector<int32_t>& list, int32_t position = 0) const {
        t_evaluation_input_any in;
        in.parts = &parts;
        in.sheet = &sheets.sheets[sheet_order[position]];
        in.list = &list;
        in.parameters = &parameters;
        in.plain_rasters = &plain_rasters;
        in.offset_rasters = &offset_rasters;
        in.sheet_rasters = &sheet_rasters;
        in.x_scale = x_scale;
        in.flags = &flags;
        return in;
    }

private:
    t_part_any& new_part() {
        parts.parts.emplace_back();
        t_part_any& part = parts.parts.back();
        part.own_index = parts.count() - 1;
        part.id = 100 + part.own_index;
        return part;
    }

    static double box_area(const t_part_any& p) {
        if (p.kind == any_kind_circle) return 4.0 * p.circle->radius * p.circle->radius;
        return p.outline->box.width * p.outline->box.height;
    }

    void prepare_sheets() {
        const double eps = parameters.precision;
        sheet_order.clear();
        double widest = 0;
        for (t_stock_any& s : sheets.sheets) {
            sheet_order.push_back(s.own_index);
            s.outline.update_edges(eps);
            s.outline.update_box();
            s.outline.update_area();
            s.outline_area = s.outline.area;
            s.net_area = s.outline_area;
            for (t_hole_any& d : s.defects) {
                d.shape.update_box();
                d.shape.update_area();
                s.net_area -= d.shape.polygon ? d.shape.polygon->area : d.shape.circle->area;
            }
            s.transformed_outline = s.outline;
            s.transformed_defects = s.defects;
            s.final_outline.assign_polygon(s.outline);
            const t_my_point low = s.outline.box.min;
            s.final_outline.translate(-low.x, -low.y);
            s.final_outline.update_box();
            s.final_defects = s.defects;
            for (t_hole_any& d : s.final_defects) {
                d.shape.translate(-low.x, -low.y);
                d.shape.update_box();
            }
            widest = std::max(widest, s.final_outline.box.max.x);
        }
        x_scale = 100000000.0 / widest;
        sheets.sheet_class.assign(sheets.sheets.size(), 0);
        int32_t rasters = 0;
        for (std::size_t b = 0; b < sheets.sheets.size(); ++b) {
            if (b > 0 && !sheets.sheets[b].equals(sheets.sheets[b - 1], eps)) ++rasters;
            sheets.sheet_class[b] = rasters;
        }
        sheets.class_count = sheets.count() > 0 ? rasters + 1 : 0;
        sheet_rasters.resize(sheets.class_count);
        for (std::size_t b = 0; b < sheets.sheets.size(); ++b) {
            t_stock_any& s = sheets.sheets[b];
            s.raster_index = sheets.sheet_class[b];
            if (b > 0 && sheets.sheet_class[b] == sheets.sheet_class[b - 1]) continue;
            sheet_rasters.rasters[s.raster_index].build(&s.final_outline, nullptr, 0, s.final_defects.data(),
                                                        s.defect_count(), parameters.resolution, eps, 0,
                                                        x_scale);
        }
    }

    void build_orientation_rasters() {
        const double eps = parameters.precision;
        orientation_raster_count = 0;
        for (std::size_t u = 0; u < part_order.size(); ++u) {
            const t_part_any& part = parts.parts[part_order[u]];
            if (u == 0 || parts.part_class[part_order[u]] != parts.part_class[part_order[u - 1]])
                orientation_raster_count += part.rotation_count * (part.mirror + 1);
        }
        offset_rasters.resize(orientation_raster_count);
        plain_rasters.resize(parameters.cutter_type == 1 ? orientation_raster_count : 0);
        int32_t g = 0;
        for (std::size_t u = 0; u < part_order.size(); ++u) {
            t_part_any& part = parts.parts[part_order[u]];
            if (u > 0 && parts.part_class[part_order[u]] == parts.part_class[part_order[u - 1]]) {
                const t_part_any& before = parts.parts[part_order[u - 1]];
                part.orientations = before.orientations;
                part.orientation_count = before.orientation_count;
                continue;
            }
            part.orientation_count = 0;
            for (int32_t j = 0; j < part.rotation_count; ++j) {
                build_rotation(part, j, g, eps);
                part.orientations[part.orientation_count++] = {g, j, 0};
                if (part.mirror) {
                    mirror_slot(g);
                    part.orientations[part.orientation_count++] = {g + 1, j, 1};
                }
                g += part.mirror ? 2 : 1;
            }
        }
    }

    void build_rotation(const t_part_any& part, int32_t j, int32_t g, double eps) {
        const bool circle = part.kind == any_kind_circle;
        auto build = [&](t_x_grid& raster, const t_my_polygon* outline, const t_my_circle* round,
                         const std::vector<t_hole_any>& holes) {
            raster.build(circle ? nullptr : outline, circle ? round : nullptr, circle ? 1 : 0, holes.data(),
                         static_cast<int32_t>(holes.size()), parameters.resolution, eps, 1, x_scale);
            raster.update_max_x();
        };
        const t_my_polygon* grown = circle ? nullptr : &part.offset_outlines[j];
        build(offset_rasters.rasters[g], grown, &part.offset_circle, part.offset_holes[j]);
        if (parameters.cutter_type != 1) return;
        const t_my_polygon* plain = circle ? nullptr : &part.rotation_outlines[j];
        build(plain_rasters.rasters[g], plain, &part.normalised_circle, part.rotation_holes[j]);
    }

    void mirror_slot(int32_t g) {
        for (TGridArray* a : {&offset_rasters, &plain_rasters}) {
            if (a->count() <= g + 1) continue;
            a->rasters[g + 1].mirror_x_of(a->rasters[g]);
            a->rasters[g + 1].update_max_x();
        }
    }
};
