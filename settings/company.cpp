/*
 * Keeps the company record as one text element per field. The company_fields table fixes the names
 * and their order for clearing, writing and reading alike.
 */
#include "settings/company.h"

#include <pugixml.hpp>

#include "settings/field_tables.h"

namespace {

// In file order.
const t_text_field<t_company> company_fields[] = {
    {"name", &t_company::name},
    {"address_line1", &t_company::address_line1},
    {"address_line2", &t_company::address_line2},
    {"city", &t_company::city},
    {"zip", &t_company::zip},
    {"email", &t_company::email},
    {"phone", &t_company::phone},
};

}  // namespace

void t_company::clear() {
    set_text_fields(*this, company_fields, "");
}

void t_company::write_xml(pugi::xml_node element) const {
    write_text_fields(*this, company_fields, element);
}

bool t_company::read_xml(pugi::xml_node element) {
    // Clearing first gives any field the element lacks an empty text instead of its old value.
    // Reading cannot fail, so true is always returned.
    clear();
    read_text_fields(*this, company_fields, element);
    return true;
}
