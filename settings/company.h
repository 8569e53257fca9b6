#pragma once

#include "foundation/my_w_string.h"

namespace pugi {
class xml_node;
}

// The user's company, printed on labels and edited in the interface settings window.
struct t_company {
    my_w_string name;
    my_w_string address_line1;
    my_w_string address_line2;
    my_w_string city;
    my_w_string zip;
    my_w_string email;
    my_w_string phone;

    // Empties every text.
    void clear();
    void set_defaults() { clear(); }

    void write_xml(pugi::xml_node element) const;
    // An absent element gives an empty text, whatever the record held.
    bool read_xml(pugi::xml_node element);
};
