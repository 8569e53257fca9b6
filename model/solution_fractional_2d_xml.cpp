// The "sheet" element of a project's sheet results, with its "board", "piece", "cut",
// "relative_cut" and "waste" children.

#include <cstdint>

#include <pugixml.hpp>

#include "foundation/xml_file.h"
#include "foundation/xml_numbers.h"
#include "foundation/xml_values.h"
#include "model/job_list.h"
#include "model/solution_fractional_2d.h"

namespace {

// Each fraction child that is missing reads as this default value.
const fractional_double zero;

// Writes the four corner children in the order top_x, top_y, bottom_x, bottom_y; pieces, cuts and
// wastes all share it.
template <class R>
void write_corners(pugi::xml_node e, const R& r) {
    xml_append_fraction(e, "top_x", r.top_x);
    xml_append_fraction(e, "top_y", r.top_y);
    xml_append_fraction(e, "bottom_x", r.bottom_x);
    xml_append_fraction(e, "bottom_y", r.bottom_y);
}

// A missing corner reads as zero, so a record without corners lies at the origin.
template <class R>
void read_corners(pugi::xml_node e, R& r) {
    r.top_x = xml_fraction_or(e.child("top_x"), zero);
    r.top_y = xml_fraction_or(e.child("top_y"), zero);
    r.bottom_x = xml_fraction_or(e.child("bottom_x"), zero);
    r.bottom_y = xml_fraction_or(e.child("bottom_y"), zero);
}

// A rectangle: its size, then its corners.
template <class R>
void write_rectangle(pugi::xml_node e, const R& r) {
    xml_append_fraction(e, "length", r.length);
    xml_append_fraction(e, "width", r.width);
    write_corners(e, r);
}

// The size is read as stored and is not recomputed from the corners.
template <class R>
void read_rectangle(pugi::xml_node e, R& r) {
    r.length = xml_fraction_or(e.child("length"), zero);
    r.width = xml_fraction_or(e.child("width"), zero);
    read_corners(e, r);
}

// A one-digit flag as the first character of its text; 0 when missing.
uint8_t digit_flag(pugi::xml_node element) {
    int32_t v = 0;
    xml_read_first_digit(element, v);
    return static_cast<uint8_t>(v);
}

// One record per `name` child of list, read in order; none without a list.
template <class R>
void read_records(pugi::xml_node list, const char* name, std::vector<R>& records) {
    // Counts the children first so the vector is sized once. Each record starts
    // default-constructed before its read_xml runs. A missing list element gives no children,
    // which leaves the vector empty.
    std::size_t n = 0;
    for (pugi::xml_node c = list.child(name); c; c = c.next_sibling(name))
        ++n;
    records.assign(n, R());
    std::size_t i = 0;
    for (pugi::xml_node c = list.child(name); c; c = c.next_sibling(name))
        records[i++].read_xml(c);
}

// One list element holding a `name` child per record, in vector order; an empty vector still
// writes the empty list element.
template <class R>
void write_records(pugi::xml_node parent, const char* list_name, const char* name, const std::vector<R>& records) {
    pugi::xml_node list = parent.append_child(list_name);
    for (const R& r : records)
        r.write_xml(list.append_child(name));
}

}  // namespace

// ---- board ------------------------------------------------------------------------------------

void t_sheet_fractional_2d::write_xml(pugi::xml_node e) const {
    // The trim child is always written; material and label are left out when empty.
    xml_append_fraction(e, "length", length);
    xml_append_fraction(e, "width", width);
    trim.write_xml(e.append_child("trim"));
    xml_append_int(e, "grain", grain);
    if (!material.is_empty()) xml_append_text(e, "material", material);
    if (!label.is_empty()) xml_append_text(e, "label", label);
    xml_append_int(e, "priority", priority);
    xml_append_int(e, "id", id);
    xml_append_double(e, "sheet_price", sheet_price);
}

// The corners are not stored: they are rebuilt as (0, 0) and (length, width).
bool t_sheet_fractional_2d::read_xml(pugi::xml_node e) {
    length = xml_fraction_or(e.child("length"), zero);
    width = xml_fraction_or(e.child("width"), zero);
    top_corner = {};
    bottom_corner = {length, width};
    // A "trim" child wins over the flat trim_ values when both are present.
    if (pugi::xml_node trims = e.child("trim")) {
        trim.read_xml(trims);
    } else {
        // Older files kept the four trims flat in the board.
        trim.top = xml_fraction_or(e.child("trim_top"), zero);
        trim.left = xml_fraction_or(e.child("trim_left"), zero);
        trim.bottom = xml_fraction_or(e.child("trim_bottom"), zero);
        trim.right = xml_fraction_or(e.child("trim_right"), zero);
    }
    xml_read_text(e.child("label"), label);
    xml_read_text(e.child("material"), material);
    sheet_price = xml_double_or(e.child("sheet_price"), 0.0);
    pugi::xml_node grain_element = e.child("grain");
    // Only a grain element with non-empty text is parsed. Example: <grain/> or no element reads
    // -1, while <grain>1</grain> reads 1.
    grain = grain_element && *grain_element.text().get() != 0
                ? static_cast<int8_t>(xml_int_or(grain_element, -1))
                : int8_t(-1);
    priority = xml_int_or(e.child("priority"), 0);
    // Defaults are a priority of 0 and an id of -1, the same as a newly made board.
    id = xml_int_or(e.child("id"), -1);
    return true;
}

// ---- piece ------------------------------------------------------------------------------------

void t_piece_fractional_2d::write_xml(pugi::xml_node e) const {
    // Unlike the board's texts, label and customer are written even when empty, and id is not
    // written.
    write_rectangle(e, *this);
    xml_append_int(e, "grain", grain);
    xml_append_int(e, "allow_rotation", allow_rotation);
    xml_append_int(e, "rotated", rotated);
    xml_append_int(e, "manually_rotated", manually_rotated);
    xml_append_text(e, "label", label);
    xml_append_text(e, "customer", customer);
    edge_band.write_xml(e.append_child("edge_band"));
    grinding.write_xml(e.append_child("grinding"));
    xml_append_int(e, "color", color);
    xml_append_double(e, "price", price);
    xml_append_double(e, "mass", mass);
}

bool t_piece_fractional_2d::read_xml(pugi::xml_node e) {
    read_rectangle(e, *this);
    xml_read_text(e.child("label"), label);
    xml_read_text(e.child("customer"), customer);
    grain = static_cast<int8_t>(xml_int_or(e.child("grain"), 0));
    // A missing allow_rotation reads -1, not the field's initial value of 1.
    allow_rotation = static_cast<int8_t>(xml_int_or(e.child("allow_rotation"), -1));
    rotated = digit_flag(e.child("rotated"));
    manually_rotated = digit_flag(e.child("manually_rotated"));
    // Edge bands and grinding keep their current values when their child is absent.
    if (pugi::xml_node bands = e.child("edge_band")) edge_band.read_xml(bands);
    if (pugi::xml_node allowances = e.child("grinding")) grinding.read_xml(allowances);
    // A missing color reads 0xFFFFFF, the field's initial value.
    color = xml_int_or(e.child("color"), 0xFFFFFF);
    price = xml_double_or(e.child("price"), 0.0);
    mass = xml_double_or(e.child("mass"), 0.0);
    return true;
}

// ---- cut --------------------------------------------------------------------------------------

void t_cut_fractional::write_xml(pugi::xml_node e) const {
    write_corners(e, *this);
    xml_append_fraction(e, "thickness", thickness);
    xml_append_int(e, "level", level);
    xml_append_int(e, "position", position);
}

// Missing thickness reads as zero, and missing level and position read as 0.
bool t_cut_fractional::read_xml(pugi::xml_node e) {
    read_corners(e, *this);
    thickness = xml_fraction_or(e.child("thickness"), zero);
    level = xml_int_or(e.child("level"), 0);
    position = xml_int_or(e.child("position"), 0);
    return true;
}

// ---- waste ------------------------------------------------------------------------------------

void t_waste_fractional_2d::write_xml(pugi::xml_node e) const {
    // The trim child is written even for wastes that are not trims.
    write_rectangle(e, *this);
    xml_append_text(e, "label", label);
    trim.write_xml(e.append_child("trim"));
    xml_append_int(e, "is_trim", is_trim);
}

bool t_waste_fractional_2d::read_xml(pugi::xml_node e) {
    read_rectangle(e, *this);
    xml_read_text(e.child("label"), label);
    // Without a "trim" child the waste keeps its current trims.
    if (pugi::xml_node trims = e.child("trim")) trim.read_xml(trims);
    is_trim = xml_int_or(e.child("is_trim"), 0);
    return true;
}

// ---- layout -----------------------------------------------------------------------------------

void t_solution_fractional_2d::write_xml(pugi::xml_node e) const {
    // Each list is preceded by its count, which read_xml ignores. accepted and num_trim_wastes are
    // not written.
    board.write_xml(e.append_child("board"));
    xml_append_int(e, "num_pieces", num_pieces());
    write_records(e, "pieces", "piece", pieces);
    xml_append_int(e, "num_cuts", num_cuts());
    write_records(e, "cuts", "cut", cuts);
    xml_append_int(e, "num_cuts_relative", num_cuts_relative());
    write_records(e, "cuts_relative", "relative_cut", cuts_relative);
    xml_append_int(e, "num_wastes", num_wastes());
    write_records(e, "wastes", "waste", wastes);
    xml_append_fraction(e, "size_of_parts", size_of_parts);
    // Beyond 32 bits the count is held at the largest one, so it never reads back negative.
    xml_append_int(e, "quantity", quantity > INT32_MAX ? INT32_MAX : static_cast<int32_t>(quantity));
    xml_append_fraction(e, "garbage_waste", garbage_waste);
    xml_append_fraction(e, "waste_surface", waste_surface);
    xml_append_fraction(e, "cut_length", cut_length);
    xml_append_fraction(e, "cut_waste", cut_waste);
    xml_append_double(e, "solution_cost", solution_cost);
    xml_append_fraction(e, "mass", mass);
}

bool t_solution_fractional_2d::read_xml(pugi::xml_node e) {
    // Resets the lists and the figures that clear_contents covers before anything is read.
    clear_contents();
    // The board is taken from "board", else from "sheet", else from flat children of the layout
    // element itself.
    if (pugi::xml_node b = e.child("board"))
        board.read_xml(b);
    else if (pugi::xml_node s = e.child("sheet"))
        board.read_xml(s);
    else
        board.read_xml(e);  // older files kept the board's values in the layout itself
    // Every figure missing from the file reads as zero.
    garbage_waste = xml_fraction_or(e.child("garbage_waste"), zero);
    waste_surface = xml_fraction_or(e.child("waste_surface"), zero);
    cut_length = xml_fraction_or(e.child("cut_length"), zero);
    cut_waste = xml_fraction_or(e.child("cut_waste"), zero);
    // A missing list element leaves its list empty, so a file without cuts loads as a layout with
    // none.
    read_records(e.child("pieces"), "piece", pieces);
    read_records(e.child("cuts"), "cut", cuts);
    read_records(e.child("cuts_relative"), "relative_cut", cuts_relative);
    read_records(e.child("wastes"), "waste", wastes);
    solution_cost = xml_double_or(e.child("solution_cost"), 0.0);
    // The stored int is passed through quantity_from_file to become the unsigned count.
    quantity = quantity_from_file(xml_int_or(e.child("quantity"), 0));
    size_of_parts = xml_fraction_or(e.child("size_of_parts"), zero);
    // When both "mass" and "mass_of_parts" are absent, the mass reads as zero.
    mass = xml_fraction_or(xml_child_or_older(e, "mass", "mass_of_parts"), zero);
    return true;
}
