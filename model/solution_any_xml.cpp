// The "sheet_true_shape" element of a project's nesting results, with its "piece" children.

#include <algorithm>

#include <pugixml.hpp>

#include "foundation/xml_file.h"
#include "foundation/xml_numbers.h"
#include "foundation/xml_values.h"
#include "model/job_list.h"
#include "model/solution_any.h"

namespace {

// "holes": "count", then one "hole" per hole holding its contour.
void write_holes(pugi::xml_node parent, const std::vector<t_hole_any>& holes) {
    pugi::xml_node list = parent.append_child("holes");
    xml_append_int(list, "count", static_cast<int32_t>(holes.size()));
    for (const t_hole_any& h : holes)
        h.shape.write_xml(list.append_child("hole"));
}

// The holes of a "holes" element: as many as its "count" says, but never more than it has "hole"
// children, so a count from a file never sizes more than the file holds. A hole whose contour
// cannot be read is left out.
void read_holes(pugi::xml_node list, std::vector<t_hole_any>& holes) {
    std::vector<t_hole_any>().swap(holes);
    const int32_t count = xml_int_or(list.child("count"), 0);
    if (count < 1) return;
    int32_t present = 0;
    for (pugi::xml_node h = list.child("hole"); h && present < count; h = h.next_sibling("hole"))
        ++present;
    holes.reserve(static_cast<std::size_t>(present));
    int32_t read = 0;
    for (pugi::xml_node h = list.child("hole"); h && read < present; h = h.next_sibling("hole"), ++read) {
        t_hole_any hole;
        if (hole.shape.read_xml(h)) holes.push_back(std::move(hole));
    }
}

}  // namespace

// ---- piece ------------------------------------------------------------------------------------

void TPieceAny::write_xml(pugi::xml_node e) const {
    outline.write_xml(e.append_child("main_shape"));
    xml_append_double(e, "offset_x", offset_x);
    xml_append_double(e, "offset_y", offset_y);
    xml_append_double(e, "rotated_angle", rotated_angle);
    xml_append_int(e, "mirrored", mirrored);
    xml_append_text(e, "label", label);
    xml_append_text(e, "customer", customer);
    xml_append_int(e, "color", color);
    xml_append_double(e, "price", price);
    write_holes(e, holes);
    xml_append_int(e, "id", id);
}

bool TPieceAny::read_xml(pugi::xml_node e) {
    if (pugi::xml_node shape = e.child("main_shape")) outline.read_xml(shape);
    offset_x = xml_double_or(e.child("offset_x"), 0.0);
    offset_y = xml_double_or(e.child("offset_y"), 0.0);
    rotated_angle = xml_double_or(e.child("rotated_angle"), 0.0);
    // Read although it is not written: hand-made and older files may carry it.
    rotation_step = xml_double_or(e.child("rotation_step"), 0.0);
    int32_t flag = 0;
    xml_read_first_digit(e.child("mirrored"), flag);
    mirrored = static_cast<uint8_t>(flag);
    color = xml_int_or(e.child("color"), 0xFFFFFF);
    xml_read_text(e.child("label"), label);
    xml_read_text(e.child("customer"), customer);
    if (pugi::xml_node list = e.child("holes")) read_holes(list, holes);
    id = xml_int_or(e.child("id"), -1);
    price = xml_double_or(e.child("price"), 0.0);
    return true;
}

// ---- layout -----------------------------------------------------------------------------------

void t_solution_any::write_xml(pugi::xml_node e) const {
    main_shape.write_xml(e.append_child("main_shape"));
    write_holes(e, holes);
    xml_append_double(e, "trim", trim);
    xml_append_int(e, "num_pieces", static_cast<int32_t>(std::min<uint32_t>(num_pieces(), INT32_MAX)));
    pugi::xml_node list = e.append_child("pieces");
    for (const TPieceAny& p : pieces)
        p.write_xml(list.append_child("piece"));
    xml_append_double(e, "area_covered", area_covered);
    xml_append_int(e, "quantity", quantity);
    xml_append_text(e, "material", material);
    xml_append_text(e, "label", label);
    xml_append_int(e, "priority", priority);
    xml_append_double(e, "sheet_price", sheet_price);
    xml_append_double(e, "solution_cost", solution_cost);
    xml_append_int(e, "id", id);
}

bool t_solution_any::read_xml(pugi::xml_node e) {
    clear_contents();
    pugi::xml_node shape = e.child("main_shape");
    if (!shape) return false;
    main_shape.read_xml(shape);
    trim = xml_double_or(e.child("trim"), 0.0);

    pugi::xml_node list = e.child("pieces");
    if (!list) return false;
    std::size_t n = 0;
    for (pugi::xml_node p = list.child("piece"); p; p = p.next_sibling("piece"))
        ++n;
    pieces.resize(n);
    std::size_t i = 0;
    for (pugi::xml_node p = list.child("piece"); p; p = p.next_sibling("piece"))
        pieces[i++].read_xml(p);

    xml_read_text(e.child("label"), label);
    xml_read_text(e.child("material"), material);
    sheet_price = xml_double_or(e.child("sheet_price"), 0.0);
    solution_cost = xml_double_or(e.child("solution_cost"), 0.0);
    // A negative count read as 0, so no use of the layout ever counts backwards.
    quantity = static_cast<int32_t>(quantity_from_file(xml_int_or(e.child("quantity"), 0)));
    priority = xml_int_or(e.child("priority"), 0);
    area_covered = xml_double_or(e.child("area_covered"), 0.0);
    id = xml_int_or(e.child("id"), -1);
    if (pugi::xml_node holes_list = e.child("holes")) read_holes(holes_list, holes);
    return true;
}
