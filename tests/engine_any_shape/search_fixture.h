#pragma once

// A small any-shape job made ready for the search by the run's own preparation: parts prepared and
// ordered by box area, equal neighbours in one class, sheets brought into the common frame and
// rastered, holes marked, and the orientation rasters built.

#include <gtest/gtest.h>

#include <memory>
#include <utility>
#include <vector>

#include "engine_any_shape/chromosome_nested_any.h"
#include "engine_any_shape/optimizer_global_any.h"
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
    // The run's own records, prepared by the run's own preparation; the names below reach into it.
    t_optimizer_global_any optimizer;
    t_parameters_any& parameters = optimizer.parameters;
    t_parts_any_array& parts = optimizer.parts;
    t_stock_any_array& sheets = optimizer.sheets;
    std::vector<int32_t>& part_order = optimizer.part_order;
    std::vector<int32_t>& sheet_order = optimizer.sheet_order;
    TGridArray& offset_rasters = optimizer.offset_rasters;
    TGridArray& plain_rasters = optimizer.plain_rasters;
    TGridArray& sheet_rasters = optimizer.sheet_rasters;
    int32_t& orientation_raster_count = optimizer.orientation_raster_count;
    double& x_scale = optimizer.x_scale;
    t_run_flags_any& flags = optimizer.flags;
    t_progress_any progress;

    t_search_fixture() {
        flags.stop = 0;
        flags.finished = 0;
    }
    t_search_fixture(const t_search_fixture&) = delete;
    t_search_fixture& operator=(const t_search_fixture&) = delete;

    // step 0: the one rotation 0.
    t_part_any& add_polygon_part(const t_my_polygon& outline, double step, uint8_t mirror = 0,
                                 std::vector<t_hole_any> holes = {}) {
        t_part_any& part = new_part();
        part.kind = any_kind_polygon;
        part.outline = std::make_unique<t_my_polygon>(outline);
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

    // The run's preparation, without its ticks.
    void prepare() { ASSERT_TRUE(optimizer.prepare(t_progress_any())); }

    t_search_job_any job() { return optimizer.search_job(progress); }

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
};
