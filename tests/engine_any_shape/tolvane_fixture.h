/*
 * Holds plain copies of a nesting result and a test caller that drives the any-shape facade.
 * t_any_caller registers its static callbacks with itself as the user pointer and enters parts,
 * holes, sheets and defects through the facade's setters. Its start method publishes the caller in
 * plain_target for the plain progress and finished calls. On each finished notification
 * read_result walks sheets, then pieces, then vertices and holes into the t_read_* structs, so
 * tests can compare them after start returns. t_mixed_job is a fixed job built on top, and
 * vertex_box measures a read piece.
 */
#pragma once

// A caller of the any-shape facade for the tests: it enters parts and sheets as the job model
// does, copies the whole result out from inside the finished notification (the only place it can
// be read) and can act on a chosen progress call.

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <functional>
#include <vector>

#include "engine_any_shape/tolvane2d_interface.h"
#include "foundation/geometry.h"

// One contour point as the vertex getters report it; the defaulted == lets tests compare whole
// results field by field.
struct t_read_vertex_any {
    uint8_t is_arc = 0;
    double x = 0, y = 0, arc_x = 0, arc_y = 0;
    uint8_t direction = 0;
    int32_t tag = 0;

    bool operator==(const t_read_vertex_any&) const = default;
};

struct t_read_hole_any {
    int32_t is_circle = 0;
    int32_t vertex_count = 0;
    double centre_x = 0, centre_y = 0, radius = 0;
    int32_t tag = 0;
    std::vector<t_read_vertex_any> vertices;

    bool operator==(const t_read_hole_any&) const = default;
};

// A placed piece; vertex_count and hole_count come from get_piece and bound the vertex and hole
// reads in read_piece.
struct t_read_piece_any {
    int32_t kind = 0, vertex_count = 0;
    double centre_x = 0, centre_y = 0, radius = 0, angle = 0;
    uint8_t mirrored = 0;
    int32_t hole_count = 0;
    double x = 0, y = 0;
    int32_t stock_index = 0, part_index = 0, stock_id = 0, part_id = 0;
    std::vector<t_read_vertex_any> vertices;
    std::vector<t_read_hole_any> holes;

    bool operator==(const t_read_piece_any&) const = default;
};

// One result sheet with its pieces in the order read_piece is called for them, j = 0, 1, ...
struct t_read_sheet_any {
    int32_t kind = 0, stock_index = -1, stock_id = -1;
    double used_area = 0, ratio = 0;
    std::vector<t_read_piece_any> pieces;

    bool operator==(const t_read_sheet_any&) const = default;
};

// The plain functions take no argument: they reach the caller of the running test through this.
struct t_any_caller;
inline t_any_caller* plain_target = nullptr;

struct t_any_caller {
    t_Tolvane2D_interface facade;
    // One counter per notification kind; each handler increments its own counter before acting, so
    // tests can check how often the facade called back.
    int32_t prepared_calls = 0;
    int32_t finished_calls = 0;
    int32_t progress_calls = 0;
    int32_t plain_progress_calls = 0;
    int32_t plain_finished_calls = 0;
    // Stays -1 until read_result stores the facade's placed piece count, which tests can compare
    // with piece_total.
    int32_t placed_pieces = -1;
    std::vector<t_read_sheet_any> sheets;
    // Runs on the progress event with this number (1 = the first), or the plain progress call.
    int32_t act_on_progress = -1;
    int32_t act_on_plain_progress = -1;
    // Optional hooks, each handed the facade. progress_action serves both the numbered and the
    // plain progress calls, and finished_action runs only after read_result has copied the result.
    std::function<void(t_Tolvane2D_interface&)> progress_action;
    std::function<void(t_Tolvane2D_interface&)> finished_action;
    std::function<void(t_Tolvane2D_interface&)> prepared_action;

    // Registers on_progress, on_finished and on_prepared with this as the user pointer and fixes
    // one thread; a derived job may change the count afterwards, as t_mixed_job does.
    t_any_caller() {
        facade.set_callbacks(this, &on_progress, &on_finished, &on_prepared, nullptr);
        facade.set_num_threads(1);
    }

    // plain_target is set only while start_optimization runs, so the plain callbacks can reach
    // this caller only from within that call; afterwards it is null again.
    void start() {
        plain_target = this;
        facade.start_optimization(&on_plain_progress, &on_plain_finished);
        plain_target = nullptr;
    }

    static void on_progress(void* user) {
        auto* self = static_cast<t_any_caller*>(user);
        ++self->progress_calls;
        // With act_on_progress at its default -1 the count, which is 1 after the first call, never
        // matches, so progress_action runs only once a test picks a number, for example 3 to act
        // on the third call.
        if (self->progress_calls == self->act_on_progress && self->progress_action)
            self->progress_action(self->facade);
    }
    static void on_plain_progress() {
        // Reads plain_target directly, so this must only be reached from inside start.
        t_any_caller* self = plain_target;
        ++self->plain_progress_calls;
        if (self->plain_progress_calls == self->act_on_plain_progress && self->progress_action)
            self->progress_action(self->facade);
    }
    static void on_prepared(void* user) {
        auto* self = static_cast<t_any_caller*>(user);
        ++self->prepared_calls;
        if (self->prepared_action) self->prepared_action(self->facade);
    }
    static void on_finished(void* user) {
        auto* self = static_cast<t_any_caller*>(user);
        ++self->finished_calls;
        // read_result runs before finished_action, so the hook sees sheets already filled.
        self->read_result();
        if (self->finished_action) self->finished_action(self->facade);
    }
    static void on_plain_finished() { ++plain_target->plain_finished_calls; }

    // --- entering a job as the job model does ---

    // A polygon part through its vertices (tags 1, 2, ...); arcs maps a vertex to the centre of
    // the counter-clockwise arc that starts there.
    void polygon_part(int32_t i, const std::vector<t_my_point>& points, double step, int32_t id,
                      uint8_t mirror = 0, const std::vector<std::pair<int32_t, t_my_point>>& arcs = {},
                      int32_t holes = 0) {
        // The second set_part argument is 0 here and 1 in circle_part; n and the hole count are
        // passed up front, then each vertex is entered with tag v + 1.
        const int32_t n = static_cast<int32_t>(points.size());
        facade.set_part(i, 0, n, 0, 0, 0, holes, step, 0, 0, mirror, 0, id);
        for (int32_t v = 0; v < n; ++v)
            facade.set_part_vertex(i, v, points[v].x, points[v].y, v + 1);
        // Arcs are entered after all vertices, with direction 0 and tag 100 + v, so an arc
        // starting at vertex 2 is entered with tag 102.
        for (const auto& [v, c] : arcs)
            facade.set_part_vertex_arc(i, v, c.x, c.y, 0, 100 + v);
    }
    void rectangle_part(int32_t i, double w, double h, double step, int32_t id, int32_t holes = 0) {
        // Corners go counter-clockwise from the origin, (0, 0), (w, 0), (w, h), (0, h), with no
        // arcs and no mirroring.
        polygon_part(i, {{0, 0}, {w, 0}, {w, h}, {0, h}}, step, id, 0, {}, holes);
    }
    void circle_part(int32_t i, double r, int32_t id) {
        // Passes r three times and no vertices; the part id is the last argument, as in
        // polygon_part.
        facade.set_part(i, 1, 0, r, r, r, 0, 0, 0, 0, 0, 0, id);
    }
    void rectangle_hole(int32_t part, int32_t hole, double x, double y, double w, double h, int32_t tag) {
        // The hole keeps tag, while its vertices get 10 * tag + v, so hole tag 3 yields vertex
        // tags 30 to 33.
        facade.set_part_hole(part, hole, 0, 4, 0, 0, 0, 1, tag);
        const t_my_point p[4] = {{x, y}, {x + w, y}, {x + w, y + h}, {x, y + h}};
        for (int32_t v = 0; v < 4; ++v)
            facade.set_part_hole_vertex(part, hole, v, p[v].x, p[v].y, 10 * tag + v);
    }
    void rectangle_sheet(int32_t i, double x, double y, double w, double h, int32_t id, int32_t defects = 0) {
        // Four corners counter-clockwise from (x, y) with tags 1 to 4; defects is the count that
        // rectangle_defect then fills.
        facade.set_stock_sheet(i, 0, 4, 0, 0, 0, defects, 0, 0, id);
        const t_my_point p[4] = {{x, y}, {x + w, y}, {x + w, y + h}, {x, y + h}};
        for (int32_t v = 0; v < 4; ++v)
            facade.set_stock_vertex(i, v, p[v].x, p[v].y, v + 1);
    }
    void rectangle_defect(int32_t sheet, int32_t defect, double x, double y, double w, double h) {
        // Each defect gets tag 70 + defect, and its corners get tags 1 to 4 like the sheet's.
        facade.set_stock_hole(sheet, defect, 0, 4, 0, 0, 0, 0, 70 + defect);
        const t_my_point p[4] = {{x, y}, {x + w, y}, {x + w, y + h}, {x, y + h}};
        for (int32_t v = 0; v < 4; ++v)
            facade.set_stock_hole_vertex(sheet, defect, v, p[v].x, p[v].y, v + 1);
    }

    // --- reading the result ---

    void read_result() {
        t_Tolvane2D_interface& f = facade;
        // Clearing first keeps a second finished notification from appending to the previous copy.
        sheets.clear();
        f.get_number_of_placed_pieces(placed_pieces);
        int32_t n = 0;
        f.get_number_of_sheets(n);
        for (int32_t i = 0; i < n; ++i) {
            t_read_sheet_any s;
            // si and sid take the stock index and id again from the area and count getters and are
            // discarded; get_sheet_stock supplies the stored ones.
            int32_t si = 0, sid = 0, count = 0;
            f.sheet_stub(i, nullptr);
            // EXPECT_TRUE records a failing getter but lets reading go on, so one bad sheet does
            // not hide the rest.
            EXPECT_TRUE(f.get_sheet_stock(i, s.kind, s.stock_index, s.stock_id));
            EXPECT_TRUE(f.get_sheet_used_area(i, s.used_area, s.ratio, si, sid));
            EXPECT_TRUE(f.get_number_of_pieces(i, count, si, sid));
            for (int32_t j = 0; j < count; ++j)
                s.pieces.push_back(read_piece(i, j));
            sheets.push_back(s);
        }
    }

    t_read_piece_any read_piece(int32_t i, int32_t j) {
        t_Tolvane2D_interface& f = facade;
        t_read_piece_any p;
        EXPECT_TRUE(f.get_piece(i, j, p.kind, p.vertex_count, p.centre_x, p.centre_y, p.radius, p.angle,
                                p.mirrored, p.hole_count, p.x, p.y, p.stock_index, p.part_index, p.stock_id,
                                p.part_id));
        // Scratch outputs for the stock and part indices that every vertex and hole getter
        // repeats; they are overwritten and ignored.
        int32_t si = 0, pi = 0, sid = 0, pid = 0;
        for (int32_t v = 0; v < p.vertex_count; ++v) {
            t_read_vertex_any r;
            EXPECT_TRUE(f.get_piece_vertex(i, j, v, r.is_arc, r.x, r.y, r.arc_x, r.arc_y, r.direction, si, pi,
                                           sid, pid, r.tag));
            p.vertices.push_back(r);
        }
        for (int32_t h = 0; h < p.hole_count; ++h) {
            t_read_hole_any hole;
            EXPECT_TRUE(f.get_piece_hole(i, j, h, hole.is_circle, hole.vertex_count, hole.centre_x,
                                         hole.centre_y, hole.radius, si, pi, sid, pid, hole.tag));
            int32_t hole_tag = 0;
            // A circle hole has no vertices to read, so the bound is 0 when is_circle is set;
            // hole_tag is another discarded repeat of hole.tag.
            for (int32_t v = 0; v < (hole.is_circle ? 0 : hole.vertex_count); ++v) {
                t_read_vertex_any r;
                EXPECT_TRUE(f.get_piece_hole_vertex(i, j, h, v, r.is_arc, r.x, r.y, r.arc_x, r.arc_y,
                                                    r.direction, si, pi, sid, pid, hole_tag, r.tag));
                hole.vertices.push_back(r);
            }
            p.holes.push_back(hole);
        }
        return p;
    }

    int32_t piece_total() const {
        // Counts the pieces actually read across all sheets, to set beside placed_pieces.
        int32_t n = 0;
        for (const t_read_sheet_any& s : sheets)
            n += static_cast<int32_t>(s.pieces.size());
        return n;
    }
};

// Round parts and one with an arc edge on a sheet with a defect: the genetic search.
struct t_mixed_job : t_any_caller {
    static constexpr double diameter = 1;
    static constexpr int32_t circles = 6;

    // Eight parts: six circles of radius 5 with ids 10 to 15, then two arc-topped rectangles with
    // ids 16 and 17 and step 90. The thread count set here replaces the base constructor's 1.
    explicit t_mixed_job(int32_t threads = 1) {
        facade.set_num_threads(threads);
        facade.set_optimization_level(50);
        facade.set_cutter_diameter(diameter);
        facade.set_random_seed(3);
        facade.set_number_of_parts(circles + 2);
        for (int32_t i = 0; i < circles; ++i)
            circle_part(i, 5, 10 + i);
        // A rectangle with a half disc on its top side (the arc runs from (20, 10) to (0, 10)).
        for (int32_t i = circles; i < circles + 2; ++i)
            polygon_part(i, {{0, 0}, {20, 0}, {20, 10}, {0, 10}}, 90, 10 + i, 0, {{2, {10, 10}}});
        // One 100 by 50 sheet with id 1 and one defect, the 10 by 10 square from (45, 20) to (55,
        // 30) at the sheet's centre.
        facade.set_number_of_stock_sheets(1);
        rectangle_sheet(0, 0, 0, 100, 50, 1, 1);
        rectangle_defect(0, 0, 45, 20, 10, 10);
    }
};

// The box of a read piece's vertices (arcs by their end points only).
inline t_my_box vertex_box(const t_read_piece_any& p) {
    // Each vertex is added as a zero-size rectangle, and update_size runs once all are in.
    t_my_box b;
    for (const t_read_vertex_any& v : p.vertices)
        b.include_rect(v.x, v.y, 0, 0);
    b.update_size();
    return b;
}
