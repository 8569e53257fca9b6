/*
 * Sits between a caller and the any-shape optimiser. The caller sizes the part and sheet records
 * with the count setters, fills each record with set_part or set_stock_sheet, then sets its
 * vertices, arcs and holes, and starts the run. Setters that take an index check it and quietly
 * ignore calls that are out of range or of the wrong kind. Most of them also do nothing unless
 * accepts_settings allows it. Exceptions thrown while building a record are caught by guarded and
 * turned into a cleared or reset record, and the finished event is routed through relay_finished
 * so the cursor is reset before the caller hears of it.
 */
#include "engine_any_shape/tolvane2d_interface.h"

#include <cstring>
#include <memory>

#include "foundation/numeric.h"

namespace {

// Runs f; false when it threw (an allocation failed), which must not leave the facade.
template <class F>
bool guarded(F&& f) {
    // Everything is caught, not only allocation errors, so any throw from f reads as failure.
    try {
        f();
        return true;
    } catch (...) {
        return false;
    }
}

// n fresh records for a count setter, each made by fresh(record, position), with a class entry of 0
// each; none for n < 1, or when they cannot be had.
template <class T, class Fresh>
void make_records(std::vector<T>& records, std::vector<int32_t>& classes, int32_t n, Fresh fresh) {
    records.clear();
    classes.clear();
    // Both vectors are already empty here, so n < 1 leaves no records.
    if (n < 1) return;
    const bool made = guarded([&] {
        records.resize(static_cast<std::size_t>(n));
        classes.assign(static_cast<std::size_t>(n), 0);
    });
    // A failed resize leaves nothing half-made, because both vectors are emptied again.
    if (!made) {
        records.clear();
        classes.clear();
        return;
    }
    // fresh runs only after both vectors are sized, so it always gets a valid record.
    for (int32_t i = 0; i < n; ++i)
        fresh(records[i], i);
}

// Kinds the optimiser knows; any other is kept as "none" and its record is never placed.
uint8_t kind_of(int32_t kind) {
    return kind == any_kind_polygon || kind == any_kind_circle ? static_cast<uint8_t>(kind) : any_kind_none;
}

bool vertex_in(const t_my_polygon* p, int32_t vertex) {
    // A null polygon covers a missing hole, a circle hole and a part without an outline, so every
    // vertex and arc setter does nothing for them.
    return p != nullptr && vertex >= 0 && vertex < p->count();
}

void set_vertex(t_my_polygon* p, int32_t vertex, double x, double y, int32_t tag) {
    if (!vertex_in(p, vertex)) return;
    // Setting a vertex also makes the edge at the same index straight, so set_arc for that index
    // must come after set_vertex, not before.
    p->vertices[vertex] = t_my_vertex(x, y, tag);
    t_my_edge& e = p->edges[vertex];
    e.is_arc = 0;
    e.bulge = 0;
}

void set_arc(t_my_polygon* p, int32_t vertex, double centre_x, double centre_y, uint8_t direction,
             int32_t tag) {
    if (!vertex_in(p, vertex)) return;
    // Only the edge changes; the tag goes into its index, and the vertex keeps the point set
    // earlier.
    t_my_edge& e = p->edges[vertex];
    e.is_arc = 1;
    e.bulge = 0;
    e.center = t_my_point(centre_x, centre_y);
    e.direction = direction;
    e.index = tag;
}

void set_hole_shape(t_hole_any& hole, int32_t is_circle, int32_t vertex_count, double centre_x,
                    double centre_y, double radius) {
    // The old shape is cleared first, so a failed allocation below leaves the hole with no shape.
    hole.shape.clear();
    if (is_circle != 0) {
        hole.shape.circle = std::make_unique<t_my_circle>();
        hole.shape.circle->center = t_my_point(centre_x, centre_y);
        hole.shape.circle->radius = radius;
    } else {
        // A polygon hole gets vertex_count vertices for the hole vertex setters to fill, while a
        // circle hole is complete here.
        hole.shape.polygon = std::make_unique<t_my_polygon>(vertex_count);
    }
}

t_hole_any* hole_at(std::vector<t_hole_any>* holes, int32_t hole) {
    if (holes == nullptr || hole < 0 || hole >= static_cast<int32_t>(holes->size())) return nullptr;
    return &(*holes)[hole];
}

t_my_polygon* hole_polygon(t_hole_any* hole) {
    return hole != nullptr ? hole->shape.polygon.get() : nullptr;
}

}  // namespace

t_Tolvane2D_interface::t_Tolvane2D_interface() {
    // The buffer is zeroed and strncpy copies at most size-1 bytes, so the version text always
    // stays null-terminated.
    std::memset(version, 0, sizeof version);
    std::strncpy(version, "2026.5.7.1", sizeof version - 1);
    cursor.reset();
}

t_Tolvane2D_interface::~t_Tolvane2D_interface() {
    cursor.reset();
    optimizer.clear();
}

void t_Tolvane2D_interface::set_callbacks(void* user, t_function progress, t_function finished,
                                          t_function prepared, t_function fourth) {
    // Each event keeps the same user pointer next to its function.
    on_progress = {progress, user};
    on_finished = {finished, user};
    on_prepared = {prepared, user};
    on_fourth = {fourth, user};
}

void t_Tolvane2D_interface::start_optimization(t_plain_function plain_progress,
                                               t_plain_function plain_finished) {
    // A second start while a run is active does nothing.
    if (optimizer.running != 0) return;
    cursor.reset();
    t_run_callbacks_any callbacks;
    callbacks.plain_progress = plain_progress;
    callbacks.plain_finished = plain_finished;
    callbacks.progress = on_progress;
    callbacks.prepared = on_prepared;
    // finished is routed through relay_finished, with this facade as its data, so the cursor is
    // reset before the caller's finished event runs.
    callbacks.finished = {&t_Tolvane2D_interface::relay_finished, this};
    // A throw from the run does not leave the facade; abandon_run is called instead, and the
    // cursor is reset either way.
    try {
        optimizer.run(callbacks);
    } catch (...) {
        optimizer.abandon_run();
    }
    cursor.reset();
}

// The result is read through the cursor only from here on; whatever node it held belonged to
// nothing that still exists.
void t_Tolvane2D_interface::relay_finished(void* self) {
    auto* facade = static_cast<t_Tolvane2D_interface*>(self);
    facade->cursor.reset();
    facade->on_finished();
}

void t_Tolvane2D_interface::stop_optimization() {
    // This only sets the flag and has no accepts_settings check, so it works during a run. Workers
    // read it between chromosomes and placements, and fill_sheets_any reads it between sheets.
    optimizer.flags.stop.store(1);
}

// --- parameters ---

void t_Tolvane2D_interface::set_optimization_level(int32_t level) {
    // Levels below 1 become 1, and level 1 means only the quick pass.
    if (accepts_settings()) optimizer.parameters.optimization_level = level < 1 ? 1 : level;
}

void t_Tolvane2D_interface::set_precision(double precision) {
    // This has no accepts_settings check. Values at or below 1e-8 become 1e-6. set_part passes the
    // current precision to set_rotation_step, so precision should be set before the parts.
    optimizer.parameters.precision = precision > 1e-8 ? precision : 1e-6;
}

void t_Tolvane2D_interface::set_cutter_diameter(double diameter) {
    if (accepts_settings()) optimizer.parameters.cutter_diameter = diameter;
}

void t_Tolvane2D_interface::set_rotation_center(uint8_t) {
    // The argument is not read, and the setting becomes 1.
    if (accepts_settings()) optimizer.parameters.rotation_center = 1;
}

void t_Tolvane2D_interface::set_resolution(double resolution) {
    // A resolution of zero or below becomes 1.0.
    if (accepts_settings()) optimizer.parameters.resolution = resolution > 0.0 ? resolution : 1.0;
}

void t_Tolvane2D_interface::set_starting_corner(int8_t corner) {
    if (accepts_settings())
        optimizer.parameters.starting_corner = corner >= 0 && corner <= 3 ? static_cast<uint8_t>(corner) : 0;
}

void t_Tolvane2D_interface::set_starting_direction(int8_t direction) {
    if (accepts_settings())
        optimizer.parameters.starting_direction =
            direction >= 0 && direction <= 1 ? static_cast<uint8_t>(direction) : 0;
}

void t_Tolvane2D_interface::set_cutter_type(int8_t type) {
    // Values other than 0 and 1 are ignored. Type 1 is the one for which the plain rasters are
    // filled.
    if (accepts_settings() && type >= 0 && type <= 1)
        optimizer.parameters.cutter_type = static_cast<uint8_t>(type);
}

void t_Tolvane2D_interface::set_random_seed(int32_t seed) {
    // The seed and, below, the thread count are stored with no accepts_settings check and no range
    // check.
    optimizer.parameters.random_seed = seed;
}

void t_Tolvane2D_interface::set_num_threads(int32_t count) {
    optimizer.parameters.num_threads = count;
}

// --- parts ---

t_part_any* t_Tolvane2D_interface::part_at(int32_t part) {
    if (part < 0 || part >= optimizer.parts.count()) return nullptr;
    return &optimizer.parts.parts[part];
}

void t_Tolvane2D_interface::set_number_of_parts(int32_t n) {
    if (!accepts_settings()) return;
    // The class count is cleared along with the records, and part_class gets a 0 for each part.
    optimizer.parts.class_count = 0;
    make_records(optimizer.parts.parts, optimizer.parts.part_class, n, [](t_part_any& p, int32_t i) {
        // Fresh records default to polygons with their own position, and their shape comes later
        // from set_part.
        p.kind = any_kind_polygon;
        p.own_index = i;
    });
}

void t_Tolvane2D_interface::fill_part(int32_t part, int32_t kind, int32_t vertex_count, double centre_x,
                                      double centre_y, double radius, int32_t hole_count, double reference_x,
                                      double reference_y, uint8_t mirror, int32_t id) {
    // There is no bounds check here, since both callers check the index with part_at first.
    t_part_any& p = optimizer.parts.parts[part];
    p.reset();
    p.kind = kind_of(kind);
    if (p.kind == any_kind_polygon) {
        p.outline = std::make_unique<t_my_polygon>(vertex_count);
    } else if (p.kind == any_kind_circle) {
        p.circle = std::make_unique<t_my_circle>();
        p.circle->center = t_my_point(centre_x, centre_y);
        p.circle->radius = radius;
    }
    // Holes are made only for known kinds, so a part of unknown kind keeps none.
    if (p.kind != any_kind_none && hole_count >= 1) p.holes.resize(static_cast<std::size_t>(hole_count));
    p.mirror = mirror;
    p.id = id;
    p.own_index = part;
    p.rotation_center = t_my_point(reference_x, reference_y);
}

void t_Tolvane2D_interface::set_part(int32_t part, int32_t kind, int32_t vertex_count, double centre_x,
                                     double centre_y, double radius, int32_t hole_count, double step,
                                     double reference_x, double reference_y, uint8_t mirror, int32_t,
                                     int32_t id) {
    // A vertex_count below 0 rejects the whole call before anything changes.
    if (!accepts_settings() || vertex_count < 0 || part_at(part) == nullptr) return;
    t_part_any& p = optimizer.parts.parts[part];
    const bool made = guarded([&] {
        fill_part(part, kind, vertex_count, centre_x, centre_y, radius, hole_count, reference_x, reference_y,
                  mirror, id);
        if (p.kind == any_kind_circle && p.hole_count() == 0) {
            // A round part without holes looks the same in every rotation.
            p.set_rotation_count(1);
            p.rotation_step = step;
        } else if (p.kind != any_kind_none) {
            // Other known kinds derive their rotations from step at the current precision, while
            // an unknown kind gets no rotation setting.
            p.set_rotation_step(step, optimizer.parameters.precision);
        }
    });
    // A throw anywhere in the fill resets the part instead of leaving it half-built.
    if (!made) p.reset();
}

void t_Tolvane2D_interface::set_part_with_rotation_count(int32_t part, int32_t kind, int32_t vertex_count,
                                                         double centre_x, double centre_y, double radius,
                                                         int32_t hole_count, int32_t rotation_count,
                                                         double reference_x, double reference_y,
                                                         uint8_t mirror, int32_t, int32_t id) {
    if (!accepts_settings() || vertex_count < 0 || part_at(part) == nullptr) return;
    t_part_any& p = optimizer.parts.parts[part];
    const bool made = guarded([&] {
        fill_part(part, kind, vertex_count, centre_x, centre_y, radius, hole_count, reference_x, reference_y,
                  mirror, id);
        // rotation_count is ignored for a round part without holes.
        if (p.kind == any_kind_circle && p.hole_count() == 0)
            p.set_rotation_count(1);
        else if (p.kind != any_kind_none)
            p.set_rotation_count(rotation_count);
    });
    if (!made) p.reset();
}

void t_Tolvane2D_interface::set_part_rotation_angle(int32_t part, int32_t rotation, double angle) {
    t_part_any* p = part_at(part);
    // Only the indexes gate this, not accepts_settings, and rotation must lie within both
    // rotation_count and the angles array.
    if (p == nullptr || rotation < 0 || rotation >= p->rotation_count ||
        rotation >= static_cast<int32_t>(p->angles.size()))
        return;
    p->angles[rotation] = angle;
}

void t_Tolvane2D_interface::set_part_vertex(int32_t part, int32_t vertex, double x, double y, int32_t tag) {
    t_part_any* p = part_at(part);
    // Only polygon parts have an outline to write into.
    if (accepts_settings() && p != nullptr && p->kind == any_kind_polygon)
        set_vertex(p->outline.get(), vertex, x, y, tag);
}

void t_Tolvane2D_interface::set_part_vertex_arc(int32_t part, int32_t vertex, double centre_x,
                                                double centre_y, uint8_t direction, int32_t tag) {
    t_part_any* p = part_at(part);
    if (accepts_settings() && p != nullptr && p->kind == any_kind_polygon)
        set_arc(p->outline.get(), vertex, centre_x, centre_y, direction, tag);
}

void t_Tolvane2D_interface::set_part_hole(int32_t part, int32_t hole, int32_t is_circle, int32_t vertex_count,
                                          double centre_x, double centre_y, double radius,
                                          uint8_t may_hold_parts, int32_t tag) {
    t_part_any* p = part_at(part);
    // accepts_settings is tested before the lookup, so a refused call touches nothing.
    t_hole_any* h = accepts_settings() && p != nullptr ? hole_at(&p->holes, hole) : nullptr;
    if (h == nullptr) return;
    // A failed allocation leaves the hole without a shape, but its id and flags below are still
    // set.
    if (!guarded([&] { set_hole_shape(*h, is_circle, vertex_count, centre_x, centre_y, radius); }))
        h->shape.clear();
    h->id = tag;
    // The one argument sets both flag and usable.
    h->flag = may_hold_parts;
    h->usable = may_hold_parts;
}

void t_Tolvane2D_interface::set_part_hole_vertex(int32_t part, int32_t hole, int32_t vertex, double x,
                                                 double y, int32_t tag) {
    t_part_any* p = part_at(part);
    // This reaches polygon holes only; a circle or missing hole gives a null polygon, and the call
    // does nothing.
    if (accepts_settings() && p != nullptr)
        set_vertex(hole_polygon(hole_at(&p->holes, hole)), vertex, x, y, tag);
}

void t_Tolvane2D_interface::set_part_hole_vertex_arc(int32_t part, int32_t hole, int32_t vertex,
                                                     double centre_x, double centre_y, uint8_t direction,
                                                     int32_t tag) {
    t_part_any* p = part_at(part);
    if (accepts_settings() && p != nullptr)
        set_arc(hole_polygon(hole_at(&p->holes, hole)), vertex, centre_x, centre_y, direction, tag);
}

// --- sheets ---

t_stock_any* t_Tolvane2D_interface::sheet_at(int32_t sheet) {
    if (sheet < 0 || sheet >= optimizer.sheets.count()) return nullptr;
    return &optimizer.sheets.sheets[sheet];
}

const t_stock_any* t_Tolvane2D_interface::sheet_at(int32_t sheet) const {
    if (sheet < 0 || sheet >= optimizer.sheets.count()) return nullptr;
    return &optimizer.sheets.sheets[sheet];
}

void t_Tolvane2D_interface::set_number_of_stock_sheets(int32_t n) {
    if (!accepts_settings()) return;
    // As with parts, the class count is cleared, and each sheet gets a class entry of 0.
    optimizer.sheets.class_count = 0;
    make_records(optimizer.sheets.sheets, optimizer.sheets.sheet_class, n, [](t_stock_any& s, int32_t i) {
        s.kind = any_kind_polygon;
        s.own_index = i;
    });
}

void t_Tolvane2D_interface::set_stock_sheet(int32_t sheet, int32_t kind, int32_t vertex_count,
                                            double centre_x, double centre_y, double radius,
                                            int32_t defect_count, double border, int32_t group_key,
                                            int32_t id) {
    t_stock_any* s = sheet_at(sheet);
    if (!accepts_settings() || vertex_count < 0 || s == nullptr) return;
    *s = t_stock_any();
    s->kind = kind_of(kind);
    s->id = id;
    s->group_key = group_key;
    s->own_index = sheet;
    // border is stored for every kind, but equals compares it only for round sheets.
    s->border = border;
    const bool made = guarded([&] {
        if (s->kind == any_kind_polygon) {
            s->outline = t_my_polygon(vertex_count);
        } else if (s->kind == any_kind_circle) {
            s->circle.center = t_my_point(centre_x, centre_y);
            s->circle.radius = radius;
        }
        if (defect_count > 0) s->defects.resize(static_cast<std::size_t>(defect_count));
    });
    // On failure the kind, id and border stay, but the outline and defects are emptied.
    if (!made) {
        s->outline.clear();
        s->defects.clear();
    }
}

void t_Tolvane2D_interface::set_stock_vertex(int32_t sheet, int32_t vertex, double x, double y, int32_t tag) {
    t_stock_any* s = sheet_at(sheet);
    if (accepts_settings() && s != nullptr && s->kind == any_kind_polygon)
        set_vertex(&s->outline, vertex, x, y, tag);
}

void t_Tolvane2D_interface::set_stock_vertex_arc(int32_t sheet, int32_t vertex, double centre_x,
                                                 double centre_y, uint8_t direction, int32_t tag) {
    t_stock_any* s = sheet_at(sheet);
    if (accepts_settings() && s != nullptr && s->kind == any_kind_polygon)
        set_arc(&s->outline, vertex, centre_x, centre_y, direction, tag);
}

void t_Tolvane2D_interface::set_stock_hole(int32_t sheet, int32_t defect, int32_t is_circle,
                                           int32_t vertex_count, double centre_x, double centre_y,
                                           double radius, double value, int32_t tag) {
    t_stock_any* s = sheet_at(sheet);
    t_hole_any* h = accepts_settings() && s != nullptr ? hole_at(&s->defects, defect) : nullptr;
    if (h == nullptr) return;
    if (!guarded([&] { set_hole_shape(*h, is_circle, vertex_count, centre_x, centre_y, radius); }))
        h->shape.clear();
    h->id = tag;
    h->value = value;
    // Defects always get flag 0 and a value, whereas part holes take flag and usable from
    // may_hold_parts.
    h->flag = 0;
}

void t_Tolvane2D_interface::set_stock_hole_vertex(int32_t sheet, int32_t defect, int32_t vertex, double x,
                                                  double y, int32_t tag) {
    t_stock_any* s = sheet_at(sheet);
    // This reaches polygon defects only; a circle or missing defect makes the call do nothing.
    if (accepts_settings() && s != nullptr)
        set_vertex(hole_polygon(hole_at(&s->defects, defect)), vertex, x, y, tag);
}

void t_Tolvane2D_interface::set_stock_hole_vertex_arc(int32_t sheet, int32_t defect, int32_t vertex,
                                                      double centre_x, double centre_y, uint8_t direction,
                                                      int32_t tag) {
    t_stock_any* s = sheet_at(sheet);
    if (accepts_settings() && s != nullptr)
        set_arc(hole_polygon(hole_at(&s->defects, defect)), vertex, centre_x, centre_y, direction, tag);
}
