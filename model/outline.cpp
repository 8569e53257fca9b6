/*
 * Copies, compares and reads the outline of a true-shape part: a main contour behind one pointer
 * and an optional list of holes behind another. Copy construction runs through operator=, which
 * deep-copies each pointer and keeps a null one null. read_xml starts from clear, so after a
 * failed read only what was read so far remains.
 */
#include "model/outline.h"

#include <pugixml.hpp>

namespace {

// Tolerance handed to TBaseShape::equals for the main shape and for each hole.
constexpr double shape_eps = 1e-6;

}  // namespace

t_shape_with_list_of_holes::t_shape_with_list_of_holes()
    : main_shape(std::make_unique<TBaseShape>()), holes(std::make_unique<std::vector<TBaseShape>>()) {}

// The members start null here, so a source with no main shape or no hole list leaves them null
// rather than empty.
t_shape_with_list_of_holes::t_shape_with_list_of_holes(const t_shape_with_list_of_holes& other) {
    *this = other;
}

t_shape_with_list_of_holes& t_shape_with_list_of_holes::operator=(const t_shape_with_list_of_holes& other) {
    if (this == &other) return *this;
    main_shape = other.main_shape ? std::make_unique<TBaseShape>(*other.main_shape) : nullptr;
    holes = other.holes ? std::make_unique<std::vector<TBaseShape>>(*other.holes) : nullptr;
    return *this;
}

void t_shape_with_list_of_holes::clear() {
    main_shape.reset();
    holes.reset();
}

bool t_shape_with_list_of_holes::equals(const t_shape_with_list_of_holes& other) const {
    // Two outlines without a main shape are equal whatever their holes are.
    if (!main_shape) return !other.main_shape;
    if (!other.main_shape || !main_shape->equals(*other.main_shape, shape_eps)) return false;
    if (!holes) return !other.holes;
    if (!other.holes || holes->size() != other.holes->size()) return false;
    for (std::size_t i = 0; i < holes->size(); ++i)
        if (!(*holes)[i].equals((*other.holes)[i], shape_eps)) return false;
    return true;
}

bool t_shape_with_list_of_holes::read_xml(pugi::xml_node element) {
    clear();
    // A row without "main_shape" leaves the main shape null after clear, not empty.
    if (pugi::xml_node main = element.child("main_shape")) {
        main_shape = std::make_unique<TBaseShape>();
        if (!main_shape->read_xml(main)) return false;
    }
    pugi::xml_node hole_list = element.child("holes");
    // Without "holes" the hole list stays null, which equals tells apart from an empty list.
    if (!hole_list) return true;
    holes = std::make_unique<std::vector<TBaseShape>>();
    for (pugi::xml_node h = hole_list.child("hole"); h; h = h.next_sibling("hole")) {
        TBaseShape hole;
        if (!hole.read_xml(h)) return false;
        holes->push_back(std::move(hole));
    }
    return true;
}
