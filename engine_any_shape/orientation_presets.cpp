/*
 * Chooses, for each part, which orientation entries start marked in a chromosome's genes. Three
 * finders each pick one entry, by least box height, width or area among the part's rotations.
 * turned_orientation steps to an entry a given angle further on. t_gene_writer marks the chosen
 * entries, with their mirrored twins or their half or quarter turns when asked.
 * apply_orientation_preset maps a preset number onto this policy, and
 * apply_orientation_preset_to_all repeats it over a part list.
 */
#include "engine_any_shape/orientation_presets.h"

#include <algorithm>

#include "engine_any_shape/part_any.h"
#include "engine_any_shape/parts_array_any.h"
#include "foundation/numeric.h"
#include "foundation/random_generator.h"

namespace {

// The first orientation entry from `from` on that uses rotation r; r when there is none.
int32_t entry_of_rotation(const t_part_any& part, int32_t r, int32_t from) {
    const int32_t n = std::min(part.orientation_count, static_cast<int32_t>(part.orientations.size()));
    for (int32_t i = from; i < n; ++i)
        if (part.orientations[i].rotation_index == r) return i;
    return r;
}

// The kept rotation whose box measure is least; `better(i, r)` says rotation i beats rotation r.
template <class Better>
int32_t least_rotation(const t_part_any& part, Better better) {
    int32_t r = 0;
    // Any kind other than polygon always gets rotation 0.
    if (part.kind != any_kind_polygon) return r;
    const int32_t n = std::min(part.rotation_count, static_cast<int32_t>(part.rotation_outlines.size()));
    // r changes only when better holds strictly, so on ties the lower rotation index is kept.
    for (int32_t i = 1; i < n; ++i)
        if (better(part.rotation_outlines[i].box, part.rotation_outlines[r].box)) r = i;
    return r;
}

// The genes of one part and the policy of setting them.
class t_gene_writer {
public:
    t_gene_writer(const t_part_any& part, uint8_t* genes, int32_t count)
        : part_(part), genes_(genes), count_(count) {}

    void clear() {
        for (int32_t i = 0; i < count_; ++i)
            genes_[i] = 0;
    }
    void set(int32_t o, bool with_mirror) {
        // An out-of-range o, including -1 from turned_orientation, is ignored, so callers need not
        // check it.
        if (o < 0 || o >= count_) return;
        genes_[o] = 1;
        if (!with_mirror) return;
        // The mirrored entry of a rotation comes right after its plain entry.
        const int32_t m = o + 1;
        // m is marked only when it is in range, shares o's rotation and is mirrored; set(m, false)
        // keeps the marking from chaining on.
        if (m < part_.orientation_count && m < static_cast<int32_t>(part_.orientations.size()) &&
            part_.orientations[m].rotation_index == part_.orientations[o].rotation_index &&
            part_.orientations[m].mirrored) {
            set(m, false);
        }
    }
    // o and its half turn.
    void set_with_half_turn(int32_t o, bool with_mirror, double tolerance) {
        set(o, with_mirror);
        set(part_.turned_orientation(o, 180.0, tolerance), with_mirror);
    }
    // o and up to three quarter turns after it, each from the last found.
    void set_with_quarter_turns(int32_t o, bool with_mirror, double tolerance) {
        set(o, with_mirror);
        // The loop runs for 90, 180 and 270 (below 360 within tolerance), so at most three more
        // entries; each step searches on from the last entry found.
        for (double turned = 90.0; compare_eps(turned, 360.0, tolerance) < 0; turned += 90.0) {
            o = part_.turned_orientation(o, 90.0, tolerance);
            // A missing quarter turn ends the chain; later turns are not tried from an earlier
            // entry.
            if (o == -1) break;
            set(o, with_mirror);
        }
    }
    void set_each(uint8_t plain, uint8_t mirrored) {
        for (int32_t i = 0; i < count_; ++i) {
            const bool is_mirrored =
                i < static_cast<int32_t>(part_.orientations.size()) && part_.orientations[i].mirrored != 0;
            // Entries beyond the orientation vector count as plain.
            genes_[i] = is_mirrored ? mirrored : plain;
        }
    }
    void draw_each(t_random_generator& random) {
        for (int32_t i = 0; i < count_; ++i)
            genes_[i] = static_cast<uint8_t>(random.next_bit());
    }

private:
    const t_part_any& part_;
    uint8_t* genes_;
    int32_t count_;
};

}  // namespace

double t_part_any::orientation_angle(int32_t i) const {
    // An entry or rotation index out of range gives an angle of 0.
    if (i < 0 || i >= static_cast<int32_t>(orientations.size())) return 0.0;
    const int32_t r = orientations[i].rotation_index;
    if (r < 0 || r >= static_cast<int32_t>(kept_angles.size())) return 0.0;
    return kept_angles[r];
}

int32_t t_part_any::least_height_orientation(double tolerance) const {
    const int32_t r = least_rotation(
        *this, [tolerance](const t_my_box& i, const t_my_box& r) { return i.height + tolerance < r.height; });
    return entry_of_rotation(*this, r, 0);
}

int32_t t_part_any::least_width_orientation(double tolerance) const {
    const int32_t r = least_rotation(
        *this, [tolerance](const t_my_box& i, const t_my_box& r) { return i.width + tolerance < r.width; });
    // The search starts at entry 1, unlike the height and area finders; for rotation 0, entry 0 is
    // skipped, and if no later entry uses rotation 0, the fallback still returns 0.
    return entry_of_rotation(*this, r, 1);
}

int32_t t_part_any::least_area_orientation() const {
    const int32_t r =
        least_rotation(*this, [](const t_my_box& i, const t_my_box& r) { return i.area_less_than(r); });
    return entry_of_rotation(*this, r, 0);
}

int32_t t_part_any::turned_orientation(int32_t o, double a, double tolerance) const {
    // Example: for an entry at 90 and a = 90, the target is 180, sought among later entries only.
    const double target = orientation_angle(o) + a;
    const int32_t n = std::min(orientation_count, static_cast<int32_t>(orientations.size()));
    for (int32_t i = o + 1; i < n; ++i) {
        const double angle = orientation_angle(i);
        if (equal_eps(angle, target, tolerance)) return i;
        // The break relies on angles rising with entry index: a target of 180 stops at the first
        // later entry at 270 and returns -1.
        if (compare_eps(target, angle, tolerance) < 0) break;
    }
    return -1;
}

void apply_orientation_preset(const t_part_any& part, int32_t preset, double tolerance, uint8_t* genes,
                              int32_t gene_count, t_random_generator& random) {
    // Null or empty genes leave nothing to write.
    if (genes == nullptr || gene_count <= 0) return;
    t_gene_writer w(part, genes, gene_count);
    // Presets 18..20 write every gene without clearing first: 18 marks plain entries only, 19
    // marks all, 20 draws each at random; 21 and above return with the genes unchanged.
    if (preset >= 18) {
        if (preset == 18) w.set_each(1, 0);
        if (preset == 19) w.set_each(1, 1);
        if (preset == 20) w.draw_each(random);
        return;
    }
    // Negative presets leave the genes untouched.
    if (preset < 0) return;
    w.clear();
    // Presets come in pairs: even without, odd with the mirrored entries; in blocks of six by
    // what is added to the chosen orientation, and in each block lowest, narrowest, smallest.
    const bool with_mirror = preset % 2 == 1;
    // Example: preset 9 is odd, so mirrors are added; (9 / 2) % 3 = 4 % 3 = 1 picks the narrowest;
    // and 9 lies in 6..11, so its half turn is added too.
    const int32_t chooser = (preset / 2) % 3;
    const int32_t o = chooser == 0   ? part.least_height_orientation(tolerance)
                      : chooser == 1 ? part.least_width_orientation(tolerance)
                                     : part.least_area_orientation();
    if (preset < 6) {
        w.set(o, with_mirror);
    } else if (preset < 12) {
        w.set_with_half_turn(o, with_mirror, tolerance);
    } else {
        w.set_with_quarter_turns(o, with_mirror, tolerance);
    }
}

void apply_orientation_preset_to_all(const t_parts_any_array& parts, const int32_t* list, int32_t n,
                                     int32_t preset, double tolerance,
                                     std::vector<std::vector<uint8_t>>& genes, t_random_generator& random) {
    // Stops at the shorter of n and genes, and skips list entries outside the parts array, leaving
    // their genes as they were.
    for (int32_t i = 0; i < n && i < static_cast<int32_t>(genes.size()); ++i) {
        const int32_t p = list[i];
        if (p < 0 || p >= parts.count()) continue;
        std::vector<uint8_t>& g = genes[i];
        // Each part's gene_count is its own vector's size; with preset 20 the random draws go part
        // by part in list order.
        apply_orientation_preset(parts.parts[p], preset, tolerance, g.data(), static_cast<int32_t>(g.size()),
                                 random);
    }
}
