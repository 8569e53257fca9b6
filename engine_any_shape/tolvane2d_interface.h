#pragma once

#include <cstdint>

#include "engine_any_shape/optimizer_global_any.h"
#include "foundation/callback.h"
#include "foundation/lists.h"

// The one entry into the any-shape nesting optimiser. A caller sets the callbacks, the parameters,
// the parts (outline or circle, holes, rotations, mirror permission) and the sheets (outline or
// circle, defects), starts the run on its own thread and reads the result from inside the finished
// notification: the result lives only while it runs, and afterwards the parts and sheets are gone
// as well (parameters and callbacks stay), so a caller sets them all again before each start.
// Coordinates and lengths are doubles in the caller's unit, angles degrees, areas the unit squared.
//
// Nothing is reported as an error: setters clamp or ignore bad values, an index out of range (or a
// record that does not exist) makes a call do nothing, and a getter that cannot answer writes
// nothing and returns false (except where it says otherwise). Most setters act only between runs:
// a call made during a run, from any callback, is ignored. Those marked "any time" also act during
// a run. The result getters that are not marked "any time" answer only between runs and inside the
// finished notification. Allocation failures are caught here: a setter that cannot allocate leaves
// its record empty, and a run that cannot ends without a result and without a notification.
class t_Tolvane2D_interface {
public:
    using t_function = void (*)(void* user);
    using t_plain_function = void (*)();

    char version[16];
    t_optimizer_global_any optimizer;
    t_result_cursor cursor;  // the result sheet read last
    t_callback on_progress;
    t_callback on_finished;
    t_callback on_prepared;
    t_callback on_fourth;  // kept for the caller; never called

    t_Tolvane2D_interface();
    ~t_Tolvane2D_interface();
    t_Tolvane2D_interface(const t_Tolvane2D_interface&) = delete;
    t_Tolvane2D_interface& operator=(const t_Tolvane2D_interface&) = delete;

    // All four slots share the one user pointer; a null function is skipped.
    void set_callbacks(void* user, t_function progress, t_function finished, t_function prepared,
                       t_function fourth);

    // Runs on the calling thread and returns when the run is over. The plain functions take no
    // argument; either may be null. A start from inside a callback is ignored.
    void start_optimization(t_plain_function plain_progress, t_plain_function plain_finished);
    // From inside a progress function: the run ends at its next check. A stop during the
    // preparation ends the run without a result; during the search the best result found so far is
    // reported.
    void stop_optimization();
    const char* get_version() const { return version; }

    // --- parameters ---
    // Below 1 becomes 1.
    void set_optimization_level(int32_t level);
    // Any time. Above 1e-8 kept, else 1e-6.
    void set_precision(double precision);
    void set_cutter_diameter(double diameter);
    // Parts always turn about the centre of their box: stores 1 whatever is passed.
    void set_rotation_center(uint8_t value);
    // Above 0 kept, else 1.
    void set_resolution(double resolution);
    // 0..3, else 0.
    void set_starting_corner(int8_t corner);
    // 0..1, else 0.
    void set_starting_direction(int8_t direction);
    // 0..1; anything else leaves it as it was.
    void set_cutter_type(int8_t type);
    // Any time.
    void set_random_seed(int32_t seed);
    // Any time. Stored as given; the run uses at least one thread.
    void set_num_threads(int32_t count);

    // --- parts ---
    // n fresh parts (a polygon kind without outline, no rotation, id -1); none for n < 1.
    void set_number_of_parts(int32_t n);
    // Kind 0: a polygon of vertex_count vertices (set them with set_part_vertex), kind 1: a circle;
    // hole_count holes (a circle without holes has the one rotation 0). The rotations are every
    // `step` degrees from 0 (one rotation at 0 for a step not above 0). mirror: the part may also
    // be placed mirrored. The reference point is kept but not used (parts turn about their box
    // centre). Refused for a negative vertex count.
    void set_part(int32_t part, int32_t kind, int32_t vertex_count, double centre_x, double centre_y,
                  double radius, int32_t hole_count, double step, double reference_x, double reference_y,
                  uint8_t mirror, int32_t unused, int32_t id);
    // As set_part with rotation_count rotations (at least 1), all at 0 until
    // set_part_rotation_angle sets them.
    void set_part_with_rotation_count(int32_t part, int32_t kind, int32_t vertex_count, double centre_x,
                                      double centre_y, double radius, int32_t hole_count,
                                      int32_t rotation_count, double reference_x, double reference_y,
                                      uint8_t mirror, int32_t unused, int32_t id);
    // Any time.
    void set_part_rotation_angle(int32_t part, int32_t rotation, double angle);
    // The vertex and a straight edge from it to the next vertex.
    void set_part_vertex(int32_t part, int32_t vertex, double x, double y, int32_t tag);
    // The edge from the vertex to the next becomes an arc about the centre (direction 0
    // counter-clockwise, 1 clockwise).
    void set_part_vertex_arc(int32_t part, int32_t vertex, double centre_x, double centre_y,
                             uint8_t direction, int32_t tag);
    // A circle (is_circle non-zero) or a polygon of vertex_count vertices; may_hold_parts lets other
    // parts lie inside it.
    void set_part_hole(int32_t part, int32_t hole, int32_t is_circle, int32_t vertex_count, double centre_x,
                       double centre_y, double radius, uint8_t may_hold_parts, int32_t tag);
    void set_part_hole_vertex(int32_t part, int32_t hole, int32_t vertex, double x, double y, int32_t tag);
    void set_part_hole_vertex_arc(int32_t part, int32_t hole, int32_t vertex, double centre_x,
                                  double centre_y, uint8_t direction, int32_t tag);

    // --- sheets ---
    void set_number_of_stock_sheets(int32_t n);
    // Kind 0 a polygon, 1 a circle whose usable radius is smaller by the border. The group key is
    // kept for the caller. Refused for a negative vertex count.
    void set_stock_sheet(int32_t sheet, int32_t kind, int32_t vertex_count, double centre_x, double centre_y,
                         double radius, int32_t defect_count, double border, int32_t group_key, int32_t id);
    void set_stock_vertex(int32_t sheet, int32_t vertex, double x, double y, int32_t tag);
    void set_stock_vertex_arc(int32_t sheet, int32_t vertex, double centre_x, double centre_y,
                              uint8_t direction, int32_t tag);
    void set_stock_hole(int32_t sheet, int32_t defect, int32_t is_circle, int32_t vertex_count,
                        double centre_x, double centre_y, double radius, double value, int32_t tag);
    void set_stock_hole_vertex(int32_t sheet, int32_t defect, int32_t vertex, double x, double y,
                               int32_t tag);
    void set_stock_hole_vertex_arc(int32_t sheet, int32_t defect, int32_t vertex, double centre_x,
                                   double centre_y, uint8_t direction, int32_t tag);

    // --- sheets as set (any time, except where marked) ---
    // Vertex count 0 for a circle, radius 0 for a polygon.
    bool get_stock_sheet(int32_t sheet, int32_t& kind, int32_t& vertex_count, double& centre_x,
                         double& centre_y, double& radius, int32_t& defect_count, double& border,
                         int32_t& group_key, int32_t& id) const;
    bool get_stock_vertex(int32_t sheet, int32_t vertex, double& x, double& y, int32_t& tag) const;
    // Between runs only.
    bool get_stock_vertex_arc(int32_t sheet, int32_t vertex, uint8_t& is_arc, double& centre_x,
                              double& centre_y, uint8_t& direction, int32_t& tag) const;
    // Between runs only. The radius is written for a circle only.
    bool get_stock_hole(int32_t sheet, int32_t defect, int32_t& is_circle, int32_t& vertex_count,
                        double& centre_x, double& centre_y, double& radius, double& value,
                        int32_t& tag) const;
    bool get_stock_hole_vertex(int32_t sheet, int32_t defect, int32_t vertex, double& x, double& y,
                               int32_t& tag) const;
    bool get_stock_hole_vertex_arc(int32_t sheet, int32_t defect, int32_t vertex, uint8_t& is_arc,
                                   double& centre_x, double& centre_y, uint8_t& direction,
                                   int32_t& tag) const;
    // The outline's area less the defects' (worked out when the run starts); 0 out of range.
    void get_stock_area(int32_t sheet, double& area) const;
    void get_precision(double& precision) const;

    // --- result (any time) ---
    void get_number_of_placed_pieces(int32_t& n) const;
    void get_number_of_sheets(int32_t& n) const;
    // Does nothing; the caller may call it once per result sheet.
    void sheet_stub(int32_t sheet, void* output) const;
    // The area of the pieces, that over the sheet's net area (0 for a sheet of no area), and the
    // sheet's stock index and id. Past the last sheet: only the area, 0.
    bool get_sheet_used_area(int32_t sheet, double& area, double& ratio, int32_t& stock_index,
                             int32_t& stock_id);

    // --- result (between runs and inside the finished notification) ---
    // Result sheets are read through a cursor, so reading them in ascending order costs one step
    // each. The stock index is the sheet's position among the sheets as set, the part index the
    // part's position; the ids are those given with them. Past the last sheet only the stock index
    // is written, as the number of sheets set.
    bool get_sheet_stock(int32_t sheet, int32_t& kind, int32_t& stock_index, int32_t& stock_id);
    // Past the last sheet only the count is written, 0.
    bool get_number_of_pieces(int32_t sheet, int32_t& count, int32_t& stock_index, int32_t& stock_id);
    // A placed piece in its sheet's own coordinates: its part's kind, vertex count (0 for a circle),
    // circle (radius 0 for a polygon), the angle of its rotation, whether it is mirrored, its hole
    // count, the move applied to the part, and the indexes and ids.
    bool get_piece(int32_t sheet, int32_t piece, int32_t& kind, int32_t& vertex_count, double& centre_x,
                   double& centre_y, double& radius, double& angle, uint8_t& mirrored, int32_t& hole_count,
                   double& x, double& y, int32_t& stock_index, int32_t& part_index, int32_t& stock_id,
                   int32_t& part_id);
    // Polygon pieces only.
    bool get_piece_vertex(int32_t sheet, int32_t piece, int32_t vertex, uint8_t& is_arc, double& x, double& y,
                          double& arc_centre_x, double& arc_centre_y, uint8_t& direction,
                          int32_t& stock_index, int32_t& part_index, int32_t& stock_id, int32_t& part_id,
                          int32_t& tag);
    // The vertex count is written for a polygon hole, centre and radius for a circle hole.
    bool get_piece_hole(int32_t sheet, int32_t piece, int32_t hole, int32_t& is_circle, int32_t& vertex_count,
                        double& centre_x, double& centre_y, double& radius, int32_t& stock_index,
                        int32_t& part_index, int32_t& stock_id, int32_t& part_id, int32_t& tag);
    // Polygon holes only.
    bool get_piece_hole_vertex(int32_t sheet, int32_t piece, int32_t hole, int32_t vertex, uint8_t& is_arc,
                               double& x, double& y, double& arc_centre_x, double& arc_centre_y,
                               uint8_t& direction, int32_t& stock_index, int32_t& part_index,
                               int32_t& stock_id, int32_t& part_id, int32_t& hole_tag, int32_t& tag);

private:
    bool accepts_settings() const { return optimizer.running == 0; }
    bool result_readable() const {
        return optimizer.idle() && (optimizer.running == 0 || optimizer.reporting != 0);
    }
    void fill_part(int32_t part, int32_t kind, int32_t vertex_count, double centre_x, double centre_y,
                   double radius, int32_t hole_count, double reference_x, double reference_y, uint8_t mirror,
                   int32_t id);
    t_part_any* part_at(int32_t part);
    t_stock_any* sheet_at(int32_t sheet);
    const t_stock_any* sheet_at(int32_t sheet) const;
    // Result sheet i through the cursor, with its stock sheet's index and id; null when none.
    const t_solution_single_sheet_any* result_sheet(int32_t i, int32_t& stock_index, int32_t& stock_id);
    // Piece j of result sheet i, with its part; null when none.
    const t_piece_with_offset_any* result_piece(int32_t i, int32_t j, int32_t& stock_index, int32_t& stock_id,
                                                const t_part_any*& part);
    static void relay_finished(void* self);
};
