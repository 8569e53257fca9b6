// The getters of t_Tolvane2D_interface: the sheets as set and the result of the run.

#include "engine_any_shape/tolvane2d_interface.h"

namespace {

// Bounds check for a hole list. A negative or too-large index gives null, so callers can chain
// this into the readers below and a bad index ends as a false return. Casting the size to int32_t
// keeps the comparison signed.
const t_hole_any* hole_at(const std::vector<t_hole_any>& holes, int32_t hole) {
    if (hole < 0 || hole >= static_cast<int32_t>(holes.size())) return nullptr;
    return &holes[hole];
}

// Gives the polygon of a hole. It returns null both for a missing hole and for a hole without a
// polygon, so the vertex getters refuse such holes without a separate kind test.
const t_my_polygon* hole_polygon(const t_hole_any* hole) {
    return hole != nullptr ? hole->shape.polygon.get() : nullptr;
}

// The outputs are written only after the index passes, so on false the caller's variables keep
// their values. The tag comes from the vertex's index field.
bool read_vertex(const t_my_polygon* p, int32_t vertex, double& x, double& y, int32_t& tag) {
    if (p == nullptr || vertex < 0 || vertex >= p->count()) return false;
    x = p->vertices[vertex].x;
    y = p->vertices[vertex].y;
    tag = p->vertices[vertex].index;
    return true;
}

// Edge i is the one that leaves vertex i, so the vertex index also selects the edge that starts
// there. For a straight edge, is_arc reports it and the centre is whatever the edge stores.
bool read_arc(const t_my_polygon* p, int32_t vertex, uint8_t& is_arc, double& centre_x, double& centre_y,
              uint8_t& direction, int32_t& tag) {
    if (p == nullptr || vertex < 0 || vertex >= p->count()) return false;
    const t_my_edge& e = p->edges[vertex];
    is_arc = e.is_arc;
    centre_x = e.center.x;
    centre_y = e.center.y;
    direction = e.direction;
    tag = e.index;
    return true;
}

// A piece's vertex with the edge that starts there.
bool read_piece_vertex(const t_my_polygon* p, int32_t vertex, uint8_t& is_arc, double& x, double& y,
                       double& arc_centre_x, double& arc_centre_y, uint8_t& direction, int32_t& tag) {
    // The range check is done here once, so neither read below can fail on its own and leave the
    // outputs half written. That is why their return values can be ignored.
    if (p == nullptr || vertex < 0 || vertex >= p->count()) return false;
    // The edge's own tag goes into this scratch variable and is dropped. The tag handed back is
    // the vertex's, written by read_vertex afterwards.
    int32_t edge_tag = 0;
    read_arc(p, vertex, is_arc, arc_centre_x, arc_centre_y, direction, edge_tag);
    read_vertex(p, vertex, x, y, tag);
    return true;
}

// The indexes and ids every piece getter writes.
void write_ids(const t_piece_with_offset_any& p, int32_t index, int32_t id, int32_t& stock_index,
               int32_t& part_index, int32_t& stock_id, int32_t& part_id) {
    // Stock index and id come from the result-sheet lookup; part index and part id come from the
    // piece record itself.
    stock_index = index;
    part_index = p.part_index;
    stock_id = id;
    part_id = p.part_id;
}

}  // namespace

// --- sheets as set ---

bool t_Tolvane2D_interface::get_stock_sheet(int32_t sheet, int32_t& kind, int32_t& vertex_count,
                                            double& centre_x, double& centre_y, double& radius,
                                            int32_t& defect_count, double& border, int32_t& group_key,
                                            int32_t& id) const {
    // sheet_at gives null for an index outside the sheets as set, and then nothing is written.
    const t_stock_any* s = sheet_at(sheet);
    if (s == nullptr) return false;
    // The centre is written for both kinds. Vertex count and radius are zeroed for the kind that
    // lacks them: a circle sheet of radius 50 gives vertex_count 0 and radius 50.
    const bool circle = s->kind == any_kind_circle;
    kind = s->kind;
    vertex_count = circle ? 0 : s->outline.count();
    centre_x = s->circle.center.x;
    centre_y = s->circle.center.y;
    radius = circle ? s->circle.radius : 0.0;
    defect_count = s->defect_count();
    border = s->border;
    group_key = s->group_key;
    id = s->id;
    return true;
}

bool t_Tolvane2D_interface::get_stock_vertex(int32_t sheet, int32_t vertex, double& x, double& y,
                                             int32_t& tag) const {
    const t_stock_any* s = sheet_at(sheet);
    // The polygon test keeps circle sheets from reading their outline. A vertex index out of range
    // fails inside read_vertex.
    return s != nullptr && s->kind == any_kind_polygon && read_vertex(&s->outline, vertex, x, y, tag);
}

bool t_Tolvane2D_interface::get_stock_vertex_arc(int32_t sheet, int32_t vertex, uint8_t& is_arc,
                                                 double& centre_x, double& centre_y, uint8_t& direction,
                                                 int32_t& tag) const {
    // Unlike get_stock_vertex, this also needs result_readable: the optimiser must be idle, and
    // either not running or reporting.
    const t_stock_any* s = sheet_at(sheet);
    return result_readable() && s != nullptr && s->kind == any_kind_polygon &&
           read_arc(&s->outline, vertex, is_arc, centre_x, centre_y, direction, tag);
}

bool t_Tolvane2D_interface::get_stock_hole(int32_t sheet, int32_t defect, int32_t& is_circle,
                                           int32_t& vertex_count, double& centre_x, double& centre_y,
                                           double& radius, double& value, int32_t& tag) const {
    const t_stock_any* s = sheet_at(sheet);
    // The conditional short-circuits, so hole_at is not reached when reading is not allowed or the
    // sheet does not exist.
    const t_hole_any* h = result_readable() && s != nullptr ? hole_at(s->defects, defect) : nullptr;
    if (h == nullptr) return false;
    // A hole with a polygon counts as a polygon. Only a hole without one is read as a circle, and
    // only when its circle pointer is set. A hole with neither reports is_circle 0 and
    // vertex_count 0.
    const t_my_circle* circle = h->shape.polygon ? nullptr : h->shape.circle.get();
    is_circle = circle != nullptr ? 1 : 0;
    vertex_count = h->shape.polygon ? h->shape.polygon->count() : 0;
    if (circle != nullptr) {
        centre_x = circle->center.x;
        centre_y = circle->center.y;
        radius = circle->radius;
    }
    // Value and tag are written for both kinds; the tag is the hole's id field.
    value = h->value;
    tag = h->id;
    return true;
}

bool t_Tolvane2D_interface::get_stock_hole_vertex(int32_t sheet, int32_t defect, int32_t vertex, double& x,
                                                  double& y, int32_t& tag) const {
    const t_stock_any* s = sheet_at(sheet);
    // For a defect without a polygon, hole_polygon yields null and read_vertex returns false.
    return result_readable() && s != nullptr &&
           read_vertex(hole_polygon(hole_at(s->defects, defect)), vertex, x, y, tag);
}

bool t_Tolvane2D_interface::get_stock_hole_vertex_arc(int32_t sheet, int32_t defect, int32_t vertex,
                                                      uint8_t& is_arc, double& centre_x, double& centre_y,
                                                      uint8_t& direction, int32_t& tag) const {
    const t_stock_any* s = sheet_at(sheet);
    return result_readable() && s != nullptr &&
           read_arc(hole_polygon(hole_at(s->defects, defect)), vertex, is_arc, centre_x, centre_y, direction,
                    tag);
}

void t_Tolvane2D_interface::get_stock_area(int32_t sheet, double& area) const {
    const t_stock_any* s = sheet_at(sheet);
    // Unlike the bool getters, an out-of-range index writes 0 here instead of leaving the output
    // alone.
    area = s != nullptr ? s->net_area : 0.0;
}

void t_Tolvane2D_interface::get_precision(double& precision) const {
    // Reads the parameter as stored, so it is the value after set_precision has replaced anything
    // not above 1e-8.
    precision = optimizer.parameters.precision;
}

// --- result, any time ---

void t_Tolvane2D_interface::get_number_of_placed_pieces(int32_t& n) const {
    // Read with no state check, so during a run it shows the best result's count at that moment.
    n = optimizer.best.placed_pieces;
}

void t_Tolvane2D_interface::get_number_of_sheets(int32_t& n) const {
    // Also unchecked: the number of sheets in the current best result.
    n = optimizer.best.result_sheet_count();
}

void t_Tolvane2D_interface::sheet_stub(int32_t, void*) const {}

bool t_Tolvane2D_interface::get_sheet_used_area(int32_t sheet, double& area, double& ratio,
                                                int32_t& stock_index, int32_t& stock_id) {
    // During a run the search may replace the result between two notifications: the sheet is
    // looked up afresh, never through the cursor.
    int32_t index = -1;
    int32_t id = -1;
    // When reading is allowed, the lookup goes through result_sheet and moves the cursor.
    // Otherwise the list is indexed directly with item_at and the cursor is left alone.
    const t_solution_single_sheet_any* layout =
        result_readable() ? result_sheet(sheet, index, id) : optimizer.best.result_sheets.item_at(sheet);
    // On failure only the area is written; ratio, stock index and id keep the caller's values.
    if (layout == nullptr) {
        area = 0.0;
        return false;
    }
    const t_stock_any* s = sheet_at(layout->stock_index);
    area = layout->used_area;
    // Example: used area 30 on a sheet of net area 120 gives ratio 0.25. A net area not above 0,
    // or a stock index that names no sheet, gives 0 instead of dividing.
    ratio = s != nullptr && s->net_area > 0.0 ? layout->used_area / s->net_area : 0.0;
    stock_index = layout->stock_index;
    // -1 when the stock index names no sheet as set.
    stock_id = s != nullptr ? s->id : -1;
    return true;
}

// --- result, between runs and in the finished notification ---

const t_solution_single_sheet_any* t_Tolvane2D_interface::result_sheet(int32_t i, int32_t& stock_index,
                                                                       int32_t& stock_id) {
    // Outside the readable window the cursor is never moved, so it keeps pointing at the sheet
    // read last.
    if (!result_readable()) return nullptr;
    const auto* layout =
        static_cast<const t_solution_single_sheet_any*>(cursor.get(optimizer.best.result_sheets, i));
    if (layout == nullptr) return nullptr;
    const t_stock_any* s = sheet_at(layout->stock_index);
    stock_index = layout->stock_index;
    // Stock index and id are written only when a result sheet is found.
    stock_id = s != nullptr ? s->id : -1;
    return layout;
}

const t_piece_with_offset_any* t_Tolvane2D_interface::result_piece(int32_t i, int32_t j, int32_t& stock_index,
                                                                   int32_t& stock_id,
                                                                   const t_part_any*& part) {
    const t_solution_single_sheet_any* layout = result_sheet(i, stock_index, stock_id);
    // The piece index is checked against this sheet's own piece count.
    if (layout == nullptr || j < 0 || j >= layout->piece_count()) return nullptr;
    const t_piece_with_offset_any& piece = layout->pieces[j];
    // A piece whose part index falls outside the current parts also gives null, so no getter reads
    // a part that is not there. part is set only on success.
    if (piece.part_index < 0 || piece.part_index >= optimizer.parts.count()) return nullptr;
    part = &optimizer.parts.parts[piece.part_index];
    return &piece;
}

bool t_Tolvane2D_interface::get_sheet_stock(int32_t sheet, int32_t& kind, int32_t& stock_index,
                                            int32_t& stock_id) {
    // Checked here too, so a call outside the window writes nothing at all, not even the
    // past-the-end stock index.
    if (!result_readable()) return false;
    int32_t index = -1;
    int32_t id = -1;
    if (result_sheet(sheet, index, id) == nullptr) {
        // result_sheet returns null for a negative index as well, so a negative sheet also writes
        // this count.
        stock_index = optimizer.sheets.count();
        return false;
    }
    const t_stock_any* s = sheet_at(index);
    // any_kind_none when the stock index names no sheet as set; in that case result_sheet has
    // already set the id to -1.
    kind = s != nullptr ? s->kind : any_kind_none;
    stock_index = index;
    stock_id = id;
    return true;
}

bool t_Tolvane2D_interface::get_number_of_pieces(int32_t sheet, int32_t& count, int32_t& stock_index,
                                                 int32_t& stock_id) {
    if (!result_readable()) return false;
    int32_t index = -1;
    int32_t id = -1;
    const t_solution_single_sheet_any* layout = result_sheet(sheet, index, id);
    if (layout == nullptr) {
        // A negative index also writes 0 here.
        count = 0;
        return false;
    }
    count = layout->piece_count();
    stock_index = index;
    stock_id = id;
    return true;
}

bool t_Tolvane2D_interface::get_piece(int32_t sheet, int32_t piece, int32_t& kind, int32_t& vertex_count,
                                      double& centre_x, double& centre_y, double& radius, double& angle,
                                      uint8_t& mirrored, int32_t& hole_count, double& x, double& y,
                                      int32_t& stock_index, int32_t& part_index, int32_t& stock_id,
                                      int32_t& part_id) {
    int32_t index = -1;
    int32_t id = -1;
    const t_part_any* part = nullptr;
    const t_piece_with_offset_any* p = result_piece(sheet, piece, index, id, part);
    if (p == nullptr) return false;
    // The circle pointer is taken only for circle-kind pieces. Any other piece reads its outline,
    // and a piece without an outline gets vertex count 0.
    const t_my_circle* circle = p->kind == any_kind_circle ? p->circle.get() : nullptr;
    kind = p->kind;
    vertex_count = circle == nullptr && p->outline ? p->outline->count() : 0;
    centre_x = circle != nullptr ? circle->center.x : 0.0;
    centre_y = circle != nullptr ? circle->center.y : 0.0;
    radius = circle != nullptr ? circle->radius : 0.0;
    const int32_t r = p->rotation_index;
    // The angle is looked up in the part's kept_angles by the piece's rotation index, and an index
    // outside that list gives 0. Example: kept angles {0, 90, 180, 270} with rotation index 2 give
    // 180.
    angle = r >= 0 && r < static_cast<int32_t>(part->kept_angles.size()) ? part->kept_angles[r] : 0.0;
    mirrored = p->mirrored;
    hole_count = p->hole_count();
    x = p->position.x;
    y = p->position.y;
    write_ids(*p, index, id, stock_index, part_index, stock_id, part_id);
    return true;
}

bool t_Tolvane2D_interface::get_piece_vertex(int32_t sheet, int32_t piece, int32_t vertex, uint8_t& is_arc,
                                             double& x, double& y, double& arc_centre_x, double& arc_centre_y,
                                             uint8_t& direction, int32_t& stock_index, int32_t& part_index,
                                             int32_t& stock_id, int32_t& part_id, int32_t& tag) {
    int32_t index = -1;
    int32_t id = -1;
    const t_part_any* part = nullptr;
    const t_piece_with_offset_any* p = result_piece(sheet, piece, index, id, part);
    // Circle pieces are refused before the outline is touched. A polygon piece with a null outline
    // fails inside read_piece_vertex.
    if (p == nullptr || p->kind == any_kind_circle) return false;
    if (!read_piece_vertex(p->outline.get(), vertex, is_arc, x, y, arc_centre_x, arc_centre_y, direction,
                           tag))
        return false;
    // Ids are written only after the vertex read has succeeded, so a failed call leaves them
    // unchanged.
    write_ids(*p, index, id, stock_index, part_index, stock_id, part_id);
    return true;
}

bool t_Tolvane2D_interface::get_piece_hole(int32_t sheet, int32_t piece, int32_t hole, int32_t& is_circle,
                                           int32_t& vertex_count, double& centre_x, double& centre_y,
                                           double& radius, int32_t& stock_index, int32_t& part_index,
                                           int32_t& stock_id, int32_t& part_id, int32_t& tag) {
    int32_t index = -1;
    int32_t id = -1;
    const t_part_any* part = nullptr;
    const t_piece_with_offset_any* p = result_piece(sheet, piece, index, id, part);
    // A null piece skips hole_at, and hole_at does the range check on the hole index.
    const t_hole_any* h = p != nullptr ? hole_at(p->holes, hole) : nullptr;
    if (h == nullptr) return false;
    const t_my_circle* circle = h->shape.polygon ? nullptr : h->shape.circle.get();
    is_circle = circle != nullptr ? 1 : 0;
    // A polygon hole leaves the centre and radius untouched, and a circle hole leaves the vertex
    // count untouched. A hole with neither shape writes only is_circle 0, the ids and the tag.
    if (h->shape.polygon) vertex_count = h->shape.polygon->count();
    if (circle != nullptr) {
        centre_x = circle->center.x;
        centre_y = circle->center.y;
        radius = circle->radius;
    }
    write_ids(*p, index, id, stock_index, part_index, stock_id, part_id);
    // The tag is the hole's id field.
    tag = h->id;
    return true;
}

bool t_Tolvane2D_interface::get_piece_hole_vertex(int32_t sheet, int32_t piece, int32_t hole, int32_t vertex,
                                                  uint8_t& is_arc, double& x, double& y, double& arc_centre_x,
                                                  double& arc_centre_y, uint8_t& direction,
                                                  int32_t& stock_index, int32_t& part_index,
                                                  int32_t& stock_id, int32_t& part_id, int32_t& hole_tag,
                                                  int32_t& tag) {
    int32_t index = -1;
    int32_t id = -1;
    const t_part_any* part = nullptr;
    const t_piece_with_offset_any* p = result_piece(sheet, piece, index, id, part);
    const t_hole_any* h = p != nullptr ? hole_at(p->holes, hole) : nullptr;
    // A hole without a polygon, such as a circle hole, makes read_piece_vertex return false.
    if (h == nullptr || !read_piece_vertex(h->shape.polygon.get(), vertex, is_arc, x, y, arc_centre_x,
                                           arc_centre_y, direction, tag))
        return false;
    write_ids(*p, index, id, stock_index, part_index, stock_id, part_id);
    // hole_tag carries the hole's id, while tag, from read_piece_vertex, is the vertex's own.
    hole_tag = h->id;
    return true;
}
