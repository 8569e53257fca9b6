#include "texts/composite_texts.h"

#include <cstddef>
#include <cstring>
#include <initializer_list>

#include "texts/text_slots.h"

namespace {

// Writes the parts one after the other into the slot, terminated. The texts of every language
// fit (the test suite checks them all); were one too long, the slot would keep the whole
// characters that fit rather than run past its end.
template <std::size_t N>
void join(char (&slot)[N], std::initializer_list<const char*> parts) {
    std::size_t used = 0;
    for (const char* part : parts) {
        std::size_t n = std::strlen(part);
        if (n > N - 1 - used) {
            n = N - 1 - used;
            while (n > 0 && (static_cast<unsigned char>(part[n]) & 0xC0) == 0x80)
                --n;
        }
        std::memcpy(slot + used, part, n);
        used += n;
    }
    slot[used] = '\0';
}

}  // namespace

void build_composite_texts() {
    join(txt_angle_1, {txt_angle, " 1"});
    join(txt_angle_2, {txt_angle, " 2"});
    join(txt_top_edge_bands, {txt_top, ":", txt_edge_bands});
    join(txt_left_edge_bands, {txt_left, ":", txt_edge_bands});
    join(txt_bottom_edge_bands, {txt_bottom, ":", txt_edge_bands});
    join(txt_right_edge_bands, {txt_right, ":", txt_edge_bands});
    join(txt_top_grinding, {txt_top, ":", txt_grinding});
    join(txt_left_grinding, {txt_left, ":", txt_grinding});
    join(txt_bottom_grinding, {txt_bottom, ":", txt_grinding});
    join(txt_right_grinding, {txt_right, ":", txt_grinding});
    join(txt_top_trim, {txt_top, ":", txt_trim});
    join(txt_left_trim, {txt_left, ":", txt_trim});
    join(txt_bottom_trim, {txt_bottom, ":", txt_trim});
    join(txt_right_trim, {txt_right, ":", txt_trim});
    join(txt_waste_percent, {txt_waste, " %"});
    join(txt_offset_x, {txt_offset, " X"});
    join(txt_offset_y, {txt_offset, " Y"});
    join(txt_cuts_relative, {txt_cuts, " (", txt_relative, ")"});
}
