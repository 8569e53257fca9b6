// The nesting path of a run: every material with a true-shape part or sheet goes whole to the
// any-shape optimiser, its true-shape and rectangular parts and sheets as outlines in the job's own
// units, and the sheets it reports come back as layouts.

#include <atomic>
#include <memory>

#include "engine_any_shape/part_any.h"
#include "engine_any_shape/tolvane2d_interface.h"
#include "model/convert_bars_1d.h"
#include "model/cutting_engine.h"
#include "model/path_groups.h"

namespace {

// The engine whose nesting run is in progress: the plain progress function takes no argument.
std::atomic<t_cutting_engine*> nesting_engine{nullptr};

// How the optimiser takes a contour: a polygon (its vertices and arcs follow) or a circle. A shape
// holding both is its polygon.
struct t_contour_any {
    int32_t kind = any_kind_polygon;
    int32_t vertex_count = 0;
    double centre_x = 0.0;
    double centre_y = 0.0;
    double radius = 0.0;
    // Borrowed from the shape. It is null for a circle or an empty shape, and then no vertices are
    // sent.
    const t_my_polygon* polygon = nullptr;
};

// A shape with neither a polygon nor a circle yields the polygon kind with zero vertices and no
// polygon pointer.
t_contour_any contour_of(const TBaseShape& shape) {
    t_contour_any c;
    if (shape.polygon) {
        c.polygon = shape.polygon.get();
        c.vertex_count = c.polygon->count();
    } else if (shape.circle) {
        c.kind = any_kind_circle;
        c.centre_x = shape.circle->center.x;
        c.centre_y = shape.circle->center.y;
        c.radius = shape.circle->radius;
    }
    return c;
}

// Each vertex of a polygon contour, then the arc that starts there; a vertex resets its edge to a
// straight one in the optimiser, so the arc comes after it. Tags are the vertex numbers.
template <class Vertex, class Arc>
void enter_vertices(const t_contour_any& c, Vertex vertex, Arc arc) {
    // Circles and empty shapes have no vertices to send.
    if (!c.polygon) return;
    for (int32_t v = 0; v < c.vertex_count; ++v) {
        const t_my_vertex& p = c.polygon->vertices[static_cast<std::size_t>(v)];
        vertex(v, p.x, p.y, v);
        // edges[v] is the edge starting at vertex v, so a vertex and its edge share one index.
        const t_my_edge& e = c.polygon->edges[static_cast<std::size_t>(v)];
        if (e.is_arc) arc(v, e.center.x, e.center.y, e.direction, v);
    }
}

// The rectangle of a part or sheet without an outline, its corner at the origin.
TBaseShape rectangle_shape(const fractional_double& length, const fractional_double& width) {
    // Example: 600 × 400 gives corners (0,0), (600,0), (600,400) and (0,400), tagged 0 to 3, with
    // no arcs set here.
    const double l = length.to_double();
    const double w = width.to_double();
    TBaseShape shape;
    shape.polygon = std::make_unique<t_my_polygon>(4);
    const t_my_point corners[4] = {{0, 0}, {l, 0}, {l, w}, {0, w}};
    for (int32_t v = 0; v < 4; ++v)
        shape.polygon->vertices[static_cast<std::size_t>(v)] = t_my_vertex(corners[v].x, corners[v].y, v);
    return shape;
}

// The contour and holes a part or sheet goes over with: its outline, or the rectangle of its size.
template <class R>
struct t_outline_any {
    TBaseShape rectangle;
    const TBaseShape* main = nullptr;
    const std::vector<TBaseShape>* holes = nullptr;

    explicit t_outline_any(const R& r) {
        // With an outline, main and holes point into the item's own outline, so the item must
        // outlive this object. Without one, main points at this object's own rectangle, so the
        // object is used where it was built.
        if (r.has_outline_shape()) {
            main = r.outline->main_shape.get();
            holes = r.outline->holes.get();
        } else {
            rectangle = rectangle_shape(r.length, r.width);
            main = &rectangle;
        }
    }
    // A rectangle from the size has no holes.
    int32_t hole_count() const { return holes ? static_cast<int32_t>(holes->size()) : 0; }
};

// Each hole of an outline: hole(h, contour), then its vertices and arcs as enter_vertices gives
// them, with the hole's number in front.
template <class R, class Hole, class Vertex, class Arc>
void enter_holes(const t_outline_any<R>& outline, Hole hole, Vertex vertex, Arc arc) {
    // The vertex and arc callbacks get hole number h in front, so the caller can address the
    // hole's vertices in the optimiser.
    for (int32_t h = 0; h < outline.hole_count(); ++h) {
        const t_contour_any c = contour_of((*outline.holes)[static_cast<std::size_t>(h)]);
        hole(h, c);
        enter_vertices(
            c, [&](int32_t v, double x, double y, int32_t tag) { vertex(h, v, x, y, tag); },
            [&](int32_t v, double x, double y, uint8_t dir, int32_t tag) { arc(h, v, x, y, dir, tag); });
    }
}

// A polygon read back from the optimiser: vertex v and the edge that starts there, by read(v,
// vertex, is_arc, centre, direction); arcs then get their ends, radius and angles.
template <class Read>
std::unique_ptr<t_my_polygon> read_polygon(int32_t n, double tol, Read read) {
    // A non-positive count gives an empty polygon.
    auto polygon = std::make_unique<t_my_polygon>(n > 0 ? n : 0);
    for (int32_t v = 0; v < polygon->count(); ++v) {
        t_my_vertex& p = polygon->vertices[static_cast<std::size_t>(v)];
        t_my_edge& e = polygon->edges[static_cast<std::size_t>(v)];
        double x = 0.0, y = 0.0, cx = 0.0, cy = 0.0;
        uint8_t is_arc = 0, direction = 0;
        read(v, x, y, is_arc, cx, cy, direction);
        p = t_my_vertex(x, y, v);
        // is_arc is normalised to 0 or 1 whatever byte the reader gave.
        e.is_arc = is_arc ? 1 : 0;
        e.center = t_my_point(cx, cy);
        e.direction = direction;
    }
    // Called once after the loop because an edge ends at the next vertex, so every vertex must be
    // read first. tol is the optimiser's precision.
    polygon->update_edges(tol);
    return polygon;
}

std::unique_ptr<t_my_circle> circle_of(double centre_x, double centre_y, double radius) {
    auto circle = std::make_unique<t_my_circle>();
    circle->center = t_my_point(centre_x, centre_y);
    circle->radius = radius;
    return circle;
}

// Box and area are derived from the geometry, so both are refreshed once a shape is filled.
void update_shape(TBaseShape& shape) {
    shape.update_box();
    shape.update_area();
}

}  // namespace

// Runs the nesting groups, then computes the nesting statistics and makes the last progress call.
// The groups' error is returned after those.
t_error_with_info t_cutting_engine::run_any(const t_progress_function& callback) {
    // Summed over the groups from zero by run_group.
    placed_pieces_any = 0;
    progress_callback = callback;

    // Hooks passed to run_path_groups for the nesting path. A key is a material found in nested. A
    // part or sheet joins a group when it is in use, of that material, and fit for the any-shape
    // optimiser.
    struct t_nesting_path {
        using key_type = my_w_string;
        t_cutting_engine& e;
        t_true_shape_materials nested;

        // A material without a true-shape part or sheet is the other paths' and is not recorded.
        bool key_of(const t_part_fractional_or_true_shape& part, key_type& key) {
            if (!nested.has(part.material)) return false;
            key = part.material;
            return true;
        }
        bool same_key(const key_type& a, const key_type& b) const { return a.equals(b); }
        bool part_in(const t_part_fractional_or_true_shape& part, const key_type& key) const {
            return part.use_it && part.material.equals(key) && part.is_for_any_shape();
        }
        bool stock_in(const t_stock_fractional_or_true_shape& item, const key_type& key) const {
            return item.use_it && item.material.equals(key) && item.is_for_any_shape();
        }
        int32_t& placed_in_group() { return e.placed_in_group_any; }
        // This path never fails a group: the error is left untouched and true is returned.
        bool run_group(const t_path_group& group, const key_type& key, t_error_with_info&) {
            // Layout count before the run, so the loop below stamps only the layouts this group
            // added.
            e.first_layout_of_group_any_ = e.results_any.count;
            // Parameters go first because set_group_any starts the optimisation.
            e.set_parameters_any();
            e.set_group_any(group.parts, group.demand_count, group.stock, group.stock_count);
            e.placed_pieces_any += e.placed_in_group_any;
            for (t_node_single_link* node = e.results_any.node_at(e.first_layout_of_group_any_); node;
                 node = node->next) {
                t_solution_any& layout = *t_list_of_sheets_any::sheet_of(node);
                // A sheet whose id matches no stock item gets no label here but still gets the
                // material.
                if (const t_stock_fractional_or_true_shape* item = stock_item_of(e.stock, layout.id))
                    layout.label = item->label;
                layout.material = key;
            }
            return true;
        }
    };
    // nested is built once and used by key_of for every part of the run.
    t_nesting_path path{*this, t_true_shape_materials(*this)};
    const t_error_with_info error = run_path_groups(*this, path);

    compute_statistics_any();
    if (progress_callback) progress_callback();
    return error;
}

// Sends the nesting parameters in the job's own units, with no scaling. Enum-like fields are
// narrowed to int8_t.
void t_cutting_engine::set_parameters_any() {
    const t_parameters_any& p = technical_parameters.parameters_any;
    t_Tolvane2D_interface& facade = *engine_any;
    facade.set_cutter_diameter(p.cutter_diameter);
    facade.set_cutter_type(static_cast<int8_t>(p.cutter_type));
    facade.set_optimization_level(p.optimization_level);
    facade.set_starting_corner(static_cast<int8_t>(p.starting_corner));
    facade.set_starting_direction(static_cast<int8_t>(p.starting_direction));
    facade.set_precision(p.precision);
    facade.set_random_seed(p.random_seed);
    facade.set_resolution(p.resolution);
    facade.set_rotation_center(p.rotation_center);
    // The optimiser needs a thread at least; 2 is what the parameters read for a missing count.
    facade.set_num_threads(p.num_threads >= 1 ? p.num_threads : 2);
}

// Loads one group of outlines into the any-shape optimiser and starts it. Each part unit and each
// stock copy gets an index k from 0. Under that index its header goes first, then its vertices,
// then its holes with their vertices.
void t_cutting_engine::set_group_any(const t_parts_fractional_or_true_shape_array& group_parts,
                                     int32_t demand_count,
                                     const t_stock_fractional_or_true_shape_array& group_stock,
                                     int32_t stock_count) {
    // Returns before touching the optimiser when there are no parts or no sheets.
    if (demand_count == 0 || stock_count == 0) return;
    t_Tolvane2D_interface& facade = *engine_any;
    // One flag for every part hole: whether other parts may be placed inside it.
    const uint8_t may_hold_parts = technical_parameters.parameters_any.allow_part_in_part != 0 ? 1 : 0;

    facade.set_number_of_parts(demand_count);
    int32_t k = 0;
    for (const t_part_fractional_or_true_shape& part : group_parts.items) {
        const t_outline_any<t_part_fractional_or_true_shape> outline(part);
        const t_contour_any c = contour_of(*outline.main);
        // An empty rotation table lets the optimiser step by rotation_step; a non-empty one sends
        // its fixed list of angles instead.
        const int32_t rotations = static_cast<int32_t>(part.rotation_table.size());
        const uint8_t mirror = part.allow_mirror != 0 ? 1 : 0;
        // Quantities expand into single entries, capped at demand_count, with k running on across
        // parts.
        for (uint32_t q = 0; q < part.quantity && k < demand_count; ++q, ++k) {
            if (rotations == 0) {
                facade.set_part(k, c.kind, c.vertex_count, c.centre_x, c.centre_y, c.radius,
                                outline.hole_count(), part.rotation_step, 0.0, 0.0, mirror, 0, part.id);
            } else {
                facade.set_part_with_rotation_count(k, c.kind, c.vertex_count, c.centre_x, c.centre_y,
                                                    c.radius, outline.hole_count(), rotations, 0.0, 0.0,
                                                    mirror, 0, part.id);
                // Angles are sent after set_part_with_rotation_count, which gives the count they
                // are stored under.
                for (int32_t r = 0; r < rotations; ++r)
                    facade.set_part_rotation_angle(k, r, part.rotation_table[static_cast<std::size_t>(r)]);
            }
            // Vertices and holes follow the part header, which gave their counts.
            enter_vertices(
                c,
                [&](int32_t v, double x, double y, int32_t tag) { facade.set_part_vertex(k, v, x, y, tag); },
                [&](int32_t v, double x, double y, uint8_t dir, int32_t tag) {
                    facade.set_part_vertex_arc(k, v, x, y, dir, tag);
                });
            enter_holes(
                outline,
                [&](int32_t h, const t_contour_any& hc) {
                    facade.set_part_hole(k, h, hc.kind == any_kind_circle ? 1 : 0, hc.vertex_count,
                                         hc.centre_x, hc.centre_y, hc.radius, may_hold_parts, h);
                },
                [&](int32_t h, int32_t v, double x, double y, int32_t tag) {
                    facade.set_part_hole_vertex(k, h, v, x, y, tag);
                },
                [&](int32_t h, int32_t v, double x, double y, uint8_t dir, int32_t tag) {
                    facade.set_part_hole_vertex_arc(k, h, v, x, y, dir, tag);
                });
        }
    }

    facade.set_number_of_stock_sheets(stock_count);
    k = 0;
    for (const t_stock_fractional_or_true_shape& item : group_stock.items) {
        if (item.quantity == 0) continue;
        // An item sends at most demand_count copies. With 3 parts, an item of quantity 10 takes 3
        // slots.
        const uint32_t copies = std::min<uint32_t>(item.quantity, static_cast<uint32_t>(demand_count));
        const t_outline_any<t_stock_fractional_or_true_shape> outline(item);
        const t_contour_any c = contour_of(*outline.main);
        for (uint32_t n = 0; n < copies && k < stock_count; ++n, ++k) {
            // Each copy sends the same contour and holes again under its own index k.
            facade.set_stock_sheet(k, c.kind, c.vertex_count, c.centre_x, c.centre_y, c.radius,
                                   outline.hole_count(), 0.0, 0, item.id);
            enter_vertices(
                c,
                [&](int32_t v, double x, double y, int32_t tag) { facade.set_stock_vertex(k, v, x, y, tag); },
                [&](int32_t v, double x, double y, uint8_t dir, int32_t tag) {
                    facade.set_stock_vertex_arc(k, v, x, y, dir, tag);
                });
            enter_holes(
                outline,
                [&](int32_t h, const t_contour_any& hc) {
                    // Stock holes are sent with 0.0 where part holes carry may_hold_parts.
                    facade.set_stock_hole(k, h, hc.kind == any_kind_circle ? 1 : 0, hc.vertex_count,
                                          hc.centre_x, hc.centre_y, hc.radius, 0.0, h);
                },
                [&](int32_t h, int32_t v, double x, double y, int32_t tag) {
                    facade.set_stock_hole_vertex(k, h, v, x, y, tag);
                },
                [&](int32_t h, int32_t v, double x, double y, uint8_t dir, int32_t tag) {
                    facade.set_stock_hole_vertex_arc(k, h, v, x, y, dir, tag);
                });
        }
    }

    // A run that finds nothing to lay out ends without a finished notification.
    sheets_in_group_any = 0;
    // nesting_engine lets progress_any_plain, which takes no argument, reach this engine while
    // start_optimization runs. It is cleared afterwards, so later plain calls find nothing to
    // relay.
    nesting_engine = this;
    facade.start_optimization(progress_any_plain, nullptr);
    nesting_engine = nullptr;
}

void t_cutting_engine::relay_progress_any() {
    relay_progress(*engine_any);
}

void t_cutting_engine::on_progress_any(void* user) {
    static_cast<t_cutting_engine*>(user)->relay_progress_any();
}

// Outside a run, nesting_engine is null and the call does nothing.
void t_cutting_engine::progress_any_plain() {
    if (t_cutting_engine* e = nesting_engine.load()) e->relay_progress_any();
}

void t_cutting_engine::on_prepared_any(void*) {}

void t_cutting_engine::on_fourth_any(void*) {}

// Finished callback. It reads the sheet and piece counts and builds each sheet as a layout with
// quantity 1 and its cost. Each layout is then merged into an equal layout of this group or added
// to results_any.
void t_cutting_engine::on_finished_any(void* user) {
    t_cutting_engine& e = *static_cast<t_cutting_engine*>(user);
    t_Tolvane2D_interface& facade = *e.engine_any;
    facade.get_number_of_sheets(e.sheets_in_group_any);
    facade.get_number_of_placed_pieces(e.placed_in_group_any);
    for (int32_t i = 0; i < e.sheets_in_group_any; ++i) {
        auto layout = std::make_unique<t_solution_any>();
        facade.sheet_stub(i, layout.get());
        e.convert_sheet_any(*layout, i);
        layout->quantity = 1;
        const t_stock_fractional_or_true_shape* item = stock_item_of(e.stock, layout->id);
        // sheet_area goes in as the length and 1.0 as the width, so unit_price_2d works from the
        // sheet's area. The cost is the covered area at that unit price, or 0 when the id matches
        // no stock item.
        layout->solution_cost =
            item ? layout->area_covered *
                       unit_price_2d(*item, layout->sheet_area, 1.0, e.technical_parameters.price_per_what)
                 : 0.0;
        // Only the group's own layouts can be equal to it: the material and label are given when
        // the group is done, so the layouts of earlier groups already differ.
        t_solution_any* equal = nullptr;
        if (e.group_identical_any)
            for (t_node_single_link* node = e.results_any.node_at(e.first_layout_of_group_any_);
                 node && !equal; node = node->next)
                if (t_list_of_sheets_any::sheet_of(node)->equals_within(*layout, 0.000001))
                    equal = t_list_of_sheets_any::sheet_of(node);
        if (equal) {
            ++equal->quantity;
        } else {
            // Pieces in holes are counted only for layouts that are kept, after the equality
            // check, so merged duplicates skip that work.
            layout->count_pieces_in_holes(e.technical_parameters.parameters_any.precision);
            e.results_any.add_sheet(layout.release());
        }
    }
}

// Fills layout l from optimiser sheet i: the stock sheet's outline and holes, its areas, and every
// placed piece with its outline, holes, part data and price. Coordinates stay in the job's units,
// since this path uses no scale.
void t_cutting_engine::convert_sheet_any(t_solution_any& l, int32_t i) {
    t_Tolvane2D_interface& facade = *engine_any;
    double tol = 0.0;
    // The optimiser's precision is the tolerance read_polygon uses to set up the arcs.
    facade.get_precision(tol);

    int32_t sheet_kind = 0, k = -1, stock_id = -1;
    // k is the optimiser's stock index and is used for every stock getter below; stock_id finds
    // the stock item.
    facade.get_sheet_stock(i, sheet_kind, k, stock_id);
    l.id = stock_id;
    const t_stock_fractional_or_true_shape* item = stock_item_of(stock, stock_id);
    // The item's own price, not multiplied by any area.
    l.sheet_price = item ? item->price : 0.0;

    int32_t kind = 0, vertex_count = 0, defect_count = 0, group_key = 0, id = 0;
    double cx = 0.0, cy = 0.0, radius = 0.0, border = 0.0;
    facade.get_stock_sheet(k, kind, vertex_count, cx, cy, radius, defect_count, border, group_key, id);
    // The sheet's border is kept as its trim, and its group key as its priority.
    l.trim = border;
    l.priority = group_key;
    if (kind == any_kind_circle) {
        l.main_shape.circle = circle_of(cx, cy, radius);
    } else {
        // get_stock_vertex gives the point and get_stock_vertex_arc the edge starting there, both
        // into read_polygon's slots.
        l.main_shape.polygon = read_polygon(
            vertex_count, tol,
            [&](int32_t v, double& x, double& y, uint8_t& is_arc, double& acx, double& acy, uint8_t& dir) {
                int32_t tag = 0;
                facade.get_stock_vertex(k, v, x, y, tag);
                facade.get_stock_vertex_arc(k, v, is_arc, acx, acy, dir, tag);
            });
    }
    update_shape(l.main_shape);

    // A non-positive defect count gives no holes.
    l.holes.resize(static_cast<std::size_t>(defect_count > 0 ? defect_count : 0));
    for (int32_t h = 0; h < static_cast<int32_t>(l.holes.size()); ++h) {
        t_hole_any& hole = l.holes[static_cast<std::size_t>(h)];
        int32_t is_circle = 0, n = 0, tag = 0;
        double hx = 0.0, hy = 0.0, hr = 0.0, value = 0.0;
        facade.get_stock_hole(k, h, is_circle, n, hx, hy, hr, value, tag);
        if (is_circle) {
            hole.shape.circle = circle_of(hx, hy, hr);
        } else {
            hole.shape.polygon =
                read_polygon(n, tol,
                             [&](int32_t v, double& x, double& y, uint8_t& is_arc, double& acx, double& acy,
                                 uint8_t& dir) {
                                 int32_t vertex_tag = 0;
                                 facade.get_stock_hole_vertex(k, h, v, x, y, vertex_tag);
                                 facade.get_stock_hole_vertex_arc(k, h, v, is_arc, acx, acy, dir, vertex_tag);
                             });
        }
        update_shape(hole.shape);
    }

    // sheet_area and area_covered come from the optimiser; ratio, si and sid are passed to the
    // getters but not used.
    facade.get_stock_area(k, l.sheet_area);
    double ratio = 0.0;
    int32_t si = 0, sid = 0;
    facade.get_sheet_used_area(i, l.area_covered, ratio, si, sid);
    int32_t count = 0;
    facade.get_number_of_pieces(i, count, si, sid);
    // The same rate that on_finished_any uses for the sheet cost, so piece prices and
    // solution_cost agree.
    const double u =
        item ? unit_price_2d(*item, l.sheet_area, 1.0, technical_parameters.price_per_what) : 0.0;

    l.pieces.resize(static_cast<std::size_t>(count > 0 ? count : 0));
    for (int32_t j = 0; j < static_cast<int32_t>(l.pieces.size()); ++j) {
        TPieceAny& piece = l.pieces[static_cast<std::size_t>(j)];
        int32_t piece_kind = 0, n = 0, hole_count = 0, pi = 0, part_id = -1;
        double px = 0.0, py = 0.0, pr = 0.0;
        // rotated_angle, mirrored and the offsets are written straight into the piece.
        facade.get_piece(i, j, piece_kind, n, px, py, pr, piece.rotated_angle, piece.mirrored, hole_count,
                         piece.offset_x, piece.offset_y, si, pi, sid, part_id);
        piece.id = part_id;
        // Part data is copied only for ids inside parts; other pieces keep their defaults.
        if (part_id >= 0 && part_id < parts.count()) {
            const t_part_fractional_or_true_shape& part = parts.items[static_cast<std::size_t>(part_id)];
            piece.label = part.label;
            piece.customer = part.customer;
            piece.color = static_cast<int32_t>(part.color);
            piece.rotation_step = part.rotation_step;
        }
        if (piece_kind == any_kind_circle) {
            piece.outline.circle = circle_of(px, py, pr);
        } else {
            piece.outline.polygon = read_polygon(n, tol,
                                                 [&](int32_t v, double& x, double& y, uint8_t& is_arc,
                                                     double& acx, double& acy, uint8_t& dir) {
                                                     // get_piece_vertex puts is_arc before the point. The
                                                     // four integers and the tag it returns are not kept
                                                     // in the layout.
                                                     int32_t a = 0, b = 0, c = 0, d = 0, tag = 0;
                                                     facade.get_piece_vertex(i, j, v, is_arc, x, y, acx, acy,
                                                                             dir, a, b, c, d, tag);
                                                 });
        }
        piece.holes.resize(static_cast<std::size_t>(hole_count > 0 ? hole_count : 0));
        for (int32_t h = 0; h < static_cast<int32_t>(piece.holes.size()); ++h) {
            t_hole_any& hole = piece.holes[static_cast<std::size_t>(h)];
            int32_t is_circle = 0, hn = 0, a = 0, b = 0, c = 0, d = 0, tag = 0;
            double hx = 0.0, hy = 0.0, hr = 0.0;
            facade.get_piece_hole(i, j, h, is_circle, hn, hx, hy, hr, a, b, c, d, tag);
            if (is_circle) {
                hole.shape.circle = circle_of(hx, hy, hr);
            } else {
                hole.shape.polygon =
                    read_polygon(hn, tol,
                                 [&](int32_t v, double& x, double& y, uint8_t& is_arc, double& acx,
                                     double& acy, uint8_t& dir) {
                                     int32_t hole_tag = 0, vertex_tag = 0;
                                     facade.get_piece_hole_vertex(i, j, h, v, is_arc, x, y, acx, acy, dir, a,
                                                                  b, c, d, hole_tag, vertex_tag);
                                 });
            }
            // Piece holes get only their box; the piece's area comes from piece.update_area below.
            hole.shape.update_box();
        }
        piece.outline.update_box();
        piece.update_area();
        // Example: a piece of area 2400 at unit price 0.01 costs 24.
        piece.price = piece.area * u;
    }
}
