/*
 * Runs one single-sheet search for a caller. Setters store the parts and the sheet. A run lists
 * the parts that fit the sheet and hands the list to the guillotine, n-stage or nested search,
 * which builds the result layout. For the block searches a one-sided trim is moved to the far side
 * and the layout is mirrored back afterwards. The cut list is then tidied, and the run counts how
 * many further copies of the layout the unplaced part records could fill. The result is filled
 * only until the finished callback returns.
 */
#include "engine_2d/single_sheet_interface_2d.h"

#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

#include "engine_2d/fits_free_rectangle.h"
#include "foundation/middle_pivot_sort.h"
#include "foundation/numeric.h"

namespace {

// Id and other fields are not compared, so records with different ids can share a run.
bool same_record(const t_part_2d_int& a, const t_part_2d_int& b) {
    return a.length == b.length && a.width == b.width && a.may_rotate == b.may_rotate;
}

// Sets a layout up for an L x W sheet and n parts: room for every record a search of n parts can
// write, placement -1, counts and figures 0. The arrays keep the room earlier runs gave them: runs
// follow each other by the thousand, and giving the memory back and taking it again each time
// costs more than the searches.
void prepare_layout(t_augumented_sheet_2d_int& layout, int32_t length, int32_t width, int32_t n) {
    // A non-positive n leaves room only for the fixed 2 cuts and 4 free rectangles.
    const std::size_t parts = n > 0 ? static_cast<std::size_t>(n) : 0;
    layout.length = length;
    layout.width = width;
    layout.part_count = n;
    // The arrays only grow here; larger room from an earlier run is kept.
    if (layout.pieces.size() < parts) layout.pieces.resize(parts);
    if (layout.cuts.size() < 6 * parts + 2) layout.cuts.resize(6 * parts + 2);
    if (layout.free_rects.size() < 8 * parts + 4) layout.free_rects.resize(8 * parts + 4);
    layout.placement.assign(parts, -1);
    layout.reset();
}

// The whole sheet as a free rectangle, with the sheet's trims on its four sides.
t_waste_2d_int whole_sheet(const t_stock_2d_int& sheet) {
    t_waste_2d_int r;
    r.x2 = sheet.length;
    r.y2 = sheet.width;
    r.update_size();
    r.set_trims_by_position(sheet);
    return r;
}

}  // namespace

void build_sheet_part_list(const t_parts_array_2d_int& parts, int32_t count,
                           const t_waste_2d_int& sheet_rectangle, t_parts_array_2d_int& list,
                           int32_t& capacity, const t_stock_2d_int& sheet,
                           const t_parameters_2d_int& parameters) {
    // list and capacity are outputs and start empty, and count is cut down to the records that
    // exist.
    list.clear();
    capacity = 0;
    count = std::min(count, parts.count());
    const double sheet_area = rect_area(sheet.length, sheet.width);
    struct t_taken_run {
        double area;
        int32_t size;
    };
    std::vector<t_taken_run> runs;
    int32_t i = 0;
    while (i < count) {
        const t_part_2d_int& first = parts[i];
        int32_t orientation = -1;
        // A record of no size never goes on a sheet (it would count as fitting anywhere).
        if (first.length < 1 || first.width < 1) {
            ++i;
            continue;
        }
        // Only the first record of a run is tested, upright before turned. When it does not fit,
        // only that record is skipped, so each identical record after it is tested again.
        if (fits_free_rectangle(first, 0, sheet_rectangle, sheet, parameters))
            orientation = 0;
        else if (first.may_rotate != 0 && fits_free_rectangle(first, 1, sheet_rectangle, sheet, parameters))
            orientation = 1;
        if (orientation < 0) {
            ++i;
            continue;
        }
        int32_t end = i + 1;
        // A run is a consecutive stretch of equal records; identical records that are apart in the
        // input form separate runs.
        while (end < count && same_record(parts[end], first))
            ++end;
        const double area = rect_area(first.length, first.width);
        double taken_area = 0.0;
        int32_t taken = 0;
        // No more copies of a run are taken than the sheet holds by area. Example: a 1000 x 500
        // sheet (500000) and a 300 x 200 part (60000) in a run of 10 give 8 records, because a 9th
        // would need 540000.
        for (int32_t q = i; q < end && sheet_area >= area + taken_area; ++q) {
            t_part_2d_int entry = parts[q];
            // A record that fits only turned is listed with length and width exchanged and rotated
            // set; own_index keeps its slot in the caller's array.
            if (orientation == 1) {
                std::swap(entry.length, entry.width);
                entry.rotated = 1;
            }
            entry.own_index = q;
            list.items.push_back(entry);
            taken_area += area;
            ++taken;
        }
        if (taken > 0) runs.push_back({area, taken});
        // The whole run is passed over, including the records that were not taken.
        i = end;
    }

    // Counted from the smallest parts up, each size at most as often as it is in the list: no
    // layout can hold more pieces.
    if (runs.empty()) return;
    // Smallest area first; areas within 0.01 count as equal.
    middle_pivot_sort(
        runs.data(), 0, static_cast<int32_t>(runs.size()) - 1,
        [](const t_taken_run& a, const t_taken_run& b) { return compare_eps(a.area, b.area, 0.01) < 0; });
    double remaining = sheet_area;
    for (const t_taken_run& run : runs) {
        if (compare_eps(remaining, 0.0, 0.01) <= 0) break;
        // ceil lets the last run counted cover the remaining area with one partial copy. Example:
        // sheet area 1000 with runs (300, 2) and (500, 3): ceil(1000/300) = 4 is cut to 2, leaving
        // 400, then ceil(400/500) = 1, so the capacity is 3.
        const double fitting = std::ceil(remaining / run.area);
        const int32_t d = fitting < run.size ? static_cast<int32_t>(fitting) : run.size;
        capacity += d;
        remaining -= d * run.area;
    }
}

int match_part_to_piece(const t_parts_array_2d_int& parts, int32_t slot, const t_piece_2d_int& piece) {
    // An index outside the parts array on either side gives 0.
    if (slot < 0 || slot >= parts.count() || piece.part_index < 0 || piece.part_index >= parts.count())
        return 0;
    const t_part_2d_int& candidate = parts[slot];
    const t_part_2d_int& placed = parts[piece.part_index];
    // The candidate is compared with the record the piece came from, not with the piece's stored
    // size. A same-size match (1) wins over a crosswise one (2), so a square part gives 1.
    if (candidate.length == placed.length && candidate.width == placed.width) return 1;
    if (candidate.may_rotate != 0 && candidate.length == placed.width && candidate.width == placed.length)
        return 2;
    return 0;
}

// --- the optimiser ---

t_optimizer_ss_2d_int::t_optimizer_ss_2d_int() {
    parameters = t_parameters_2d_int{};
    parameters.optimization_level = 1;
    parameters.number_of_stages = 2;
    // The best chromosome keeps its arrays from run to run for the same reason.
    guillotine.release_after_run = 0;
}

void t_optimizer_ss_2d_int::stop() {
    // A stop outside a run is ignored. Inside one, all three searches are asked to stop, not only
    // the running one.
    if (running == 0) return;
    stop_requested = 1;
    guillotine.request_stop();
    n_stages.request_stop();
    nested.request_stop();
}

void t_optimizer_ss_2d_int::run(t_sheet_engine_2d engine, int32_t order_rule, t_factorization_array& divisors,
                                t_random_generator& random, const t_callback& progress,
                                const t_callback& finished) {
    // A second call during a run returns without doing anything.
    if (running != 0) return;
    running = 1;
    idle = 0;
    stop_requested = 0;
    // mode refers to the chosen engine's byte, which is 1 for the length of the run and 0 after
    // it.
    uint8_t& mode = engine == t_sheet_engine_2d::guillotine ? mode_guillotine
                    : engine == t_sheet_engine_2d::n_stages ? mode_n_stages
                                                            : mode_nested;
    mode = 1;

    const int32_t n = std::min(part_count, parts.count());
    prepare_layout(result, sheet.length, sheet.width, n);
    copies = 0;

    const t_waste_2d_int rectangle = whole_sheet(sheet);
    t_parts_array_2d_int list;
    int32_t capacity = 0;
    build_sheet_part_list(parts, n, rectangle, list, capacity, sheet, parameters);
    // When no part fits, the result is the bare sheet as one free rectangle, and only the
    // guillotine result keeps the sheet's trims on it.
    if (list.count() == 0) {
        t_waste_2d_int& r = result.free_rects[0];
        r = rectangle;
        if (engine != t_sheet_engine_2d::guillotine) r.trims = t_trim_2d_int{};
        result.free_rect_count = 1;
    } else {
        run_engine(engine, list, capacity, order_rule, divisors, random, progress);
    }
    // Both cases are tidied and counted; with no piece the copy count stays 1.
    finish_layout(engine);
    count_layout_copies();

    idle = 1;
    // Right after the callback, prepare_layout with no parts empties placement and zeroes the
    // counts, so the full result can be read only inside finished.
    finished();
    prepare_layout(result, sheet.length, sheet.width, 0);
    mode = 0;
    running = 0;
}

void t_optimizer_ss_2d_int::run_engine(t_sheet_engine_2d engine, const t_parts_array_2d_int& list,
                                       int32_t capacity, int32_t order_rule, t_factorization_array& divisors,
                                       t_random_generator& random, const t_callback& progress) {
    // The block searches expect a one-sided trim at the far side: it moves there for the search
    // and the layout is mirrored back afterwards.
    t_stock_2d_int work_sheet = sheet;
    // Only a trim on one side of a pair is moved; trims on both sides, or on neither, stay where
    // they are.
    bool moved_top = false;
    bool moved_left = false;
    if (engine != t_sheet_engine_2d::nested) {
        t_trim_2d_int& t = work_sheet.trims;
        if (t.top > 0 && t.bottom == 0) {
            std::swap(t.top, t.bottom);
            moved_top = true;
        }
        if (t.left > 0 && t.right == 0) {
            std::swap(t.left, t.right);
            moved_left = true;
        }
    }
    // work gets room for the fitted list only; the result keeps room for all n parts.
    prepare_layout(work, sheet.length, sheet.width, list.count());

    const auto set_up = [this](auto& search) {
        search.parameters = parameters;
        search.mutation_rate = mutation_rate;
        search.stale_limit = stale_limit;
    };
    switch (engine) {
        case t_sheet_engine_2d::guillotine:
            set_up(guillotine);
            guillotine.run(work, list, work_sheet, order_rule, capacity, divisors, progress, random);
            break;
        case t_sheet_engine_2d::n_stages:
            set_up(n_stages);
            n_stages.run(work, list, work_sheet, order_rule, capacity, divisors, progress, random);
            break;
        case t_sheet_engine_2d::nested:
            set_up(nested);
            // The nested search gets the untouched sheet and its whole rectangle, not the copy
            // with moved trims.
            nested.run(work, list, whole_sheet(sheet), sheet, order_rule, capacity, divisors, progress,
                       random);
            break;
    }

    result.assign(work);
    // The nested search reports the size of the sheet less its trims; its pieces are already back
    // on the whole sheet, which the result describes.
    result.length = sheet.length;
    result.width = sheet.width;
    // work.placement is indexed by list entry, so each placed entry marks its caller slot,
    // own_index, as copy 0.
    std::fill(result.placement.begin(), result.placement.end(), -1);
    for (int32_t e = 0; e < list.count(); ++e) {
        const int32_t slot = list[e].own_index;
        if (work.placement[e] != -1 && slot >= 0 && slot < static_cast<int32_t>(result.placement.size()))
            result.placement[slot] = 0;
    }
    // Mirroring across the sheet's width puts the trim moved to the bottom back on top, together
    // with every piece, cut and free rectangle.
    if (moved_top) result.mirror_y(sheet.width);
    if (moved_left) result.mirror_x(sheet.length);
    if (engine == t_sheet_engine_2d::nested) {
        const int32_t n = static_cast<int32_t>(result.placement.size());
        // Called again until it reports false, on the result and the full parts array rather than
        // the fitted list.
        while (nested.fill_free_rectangles(result, parts, n, order_rule, sheet, divisors, progress, random)) {
        }
    }
}

void t_optimizer_ss_2d_int::finish_layout(t_sheet_engine_2d engine) {
    result.compact_free_rectangles();
    if (engine == t_sheet_engine_2d::nested) return;
    result.remove_redundant_cuts();
    // Cut order is left as it was when the cuts do not form a guillotine tree of the whole sheet.
    if (engine == t_sheet_engine_2d::n_stages && parameters.cut_all_strips_first != 0)
        result.sort_cuts();
    else
        result.order_cuts(0, 0, sheet.length, sheet.width);
}

void t_optimizer_ss_2d_int::count_layout_copies() {
    copies = 1;
    const int32_t pieces = result.piece_count;
    // Without pieces every copy would "succeed": there is nothing to repeat.
    if (pieces == 0) return;
    std::vector<int32_t>& placement = result.placement;
    const int32_t slots = std::min(static_cast<int32_t>(placement.size()), parts.count());
    // Pass c fills copy c from unplaced records. Example: 3 pieces and 7 identical records: copy 0
    // uses 3 and pass 1 uses 3 more, so copies becomes 2. Pass 2 finds only one record and is
    // undone, and copies stays 2.
    for (int32_t c = 1;; ++c) {
        const std::size_t room = static_cast<std::size_t>(c + 1) * static_cast<std::size_t>(pieces);
        // Copy c occupies pieces c x pieces onward. The room is grown before the copy is known to
        // succeed and is not given back.
        if (result.pieces.size() < room) result.pieces.resize(room);
        bool complete = true;
        for (int32_t i = 0; i < pieces && complete; ++i) {
            const t_piece_2d_int& piece = result.pieces[i];
            int32_t slot = -1;
            int match = 0;
            // The first unplaced matching slot wins, so slots taken by earlier copies or by this
            // one are skipped.
            for (int32_t j = 0; j < slots && match == 0; ++j) {
                if (placement[j] != -1) continue;
                match = match_part_to_piece(parts, j, piece);
                if (match != 0) slot = j;
            }
            if (match == 0) {
                complete = false;
                break;
            }
            placement[slot] = c;
            t_piece_2d_int& copy =
                result.pieces[static_cast<std::size_t>(i) + static_cast<std::size_t>(c) * pieces];
            copy = piece;
            copy.part_index = slot;
            copy.part_id = parts[slot].id;
            // The rotated byte is relative to the part as the caller gave it: a record that was
            // loaded turned (for the grain) counts as well as a crosswise match.
            const uint8_t turned_records = parts[slot].rotated ^ parts[piece.part_index].rotated;
            // Example: a turned piece (1) matched crosswise (2), with both records loaded the same
            // way, gives 1 ^ 1 ^ 0 = 0, so the slot's part lies upright.
            copy.rotated = static_cast<uint8_t>(piece.rotated ^ (match == 2 ? 1 : 0) ^ turned_records);
        }
        if (!complete) {
            // Only this pass is undone; earlier copies keep their slots.
            for (int32_t& p : placement)
                if (p == c) p = -1;
            return;
        }
        copies = c + 1;
    }
}

// --- the interface ---

void t_cut_2d_int_ss_interface::set_callbacks(void* user, t_function progress, t_function finished) {
    // Both callbacks get the same user pointer.
    on_progress.function = progress;
    on_progress.user = user;
    on_finished.function = finished;
    on_finished.user = user;
}

void t_cut_2d_int_ss_interface::set_parameters(const t_parameters_2d_int& record) {
    if (accepts_settings()) optimizer.parameters = record;
}

void t_cut_2d_int_ss_interface::set_optimization_level(int32_t level) {
    if (accepts_settings()) optimizer.parameters.optimization_level = std::max(level, 1);
}

void t_cut_2d_int_ss_interface::set_minimal_break_width(int32_t width) {
    if (accepts_settings()) optimizer.parameters.minimal_break_width = std::max(width, 0);
}

void t_cut_2d_int_ss_interface::set_minimal_break_length(int32_t length) {
    if (accepts_settings()) optimizer.parameters.minimal_break_length = std::max(length, 0);
}

void t_cut_2d_int_ss_interface::set_mutation_rate(double rate) {
    // A rate outside 0..1 is ignored, and the previous rate stays.
    if (rate >= 0.0 && rate <= 1.0) optimizer.mutation_rate = rate;
}

void t_cut_2d_int_ss_interface::set_stale_limit(int32_t limit) {
    optimizer.stale_limit = limit;
}

void t_cut_2d_int_ss_interface::set_sheet_length(int32_t length) {
    optimizer.sheet.length = length;
}

void t_cut_2d_int_ss_interface::set_sheet_width(int32_t width) {
    if (accepts_settings()) optimizer.sheet.width = std::max(width, 0);
}

void t_cut_2d_int_ss_interface::set_trim(int32_t& field, int32_t trim) {
    // Negative trims become 0.
    if (accepts_settings()) field = std::max(trim, 0);
}

void t_cut_2d_int_ss_interface::set_trim_top(int32_t trim) {
    set_trim(optimizer.sheet.trims.top, trim);
}

void t_cut_2d_int_ss_interface::set_trim_left(int32_t trim) {
    set_trim(optimizer.sheet.trims.left, trim);
}

void t_cut_2d_int_ss_interface::set_trim_bottom(int32_t trim) {
    set_trim(optimizer.sheet.trims.bottom, trim);
}

void t_cut_2d_int_ss_interface::set_trim_right(int32_t trim) {
    set_trim(optimizer.sheet.trims.right, trim);
}

void t_cut_2d_int_ss_interface::set_number_of_parts(int32_t n) {
    if (!accepts_settings()) return;
    if (n < 1) {
        optimizer.parts.clear();
        optimizer.part_count = 0;
        return;
    }
    // Every slot is reset to a blank record, so existing part data is lost even in slots the
    // resize keeps.
    optimizer.parts.items.resize(static_cast<std::size_t>(n));
    for (int32_t slot = 0; slot < n; ++slot) {
        t_part_2d_int& p = optimizer.parts[slot];
        p = t_part_2d_int{};
        p.may_rotate = 0;
        p.id = -1;
        p.own_index = slot;
    }
    optimizer.part_count = n;
}

void t_cut_2d_int_ss_interface::set_part_count(int32_t n) {
    // Changes only how many loaded records take part, held between 0 and the number loaded; the
    // records themselves stay.
    optimizer.part_count = std::clamp(n, 0, optimizer.parts.count());
}

void t_cut_2d_int_ss_interface::set_part(int32_t slot, int32_t length, int32_t width, uint8_t may_rotate,
                                         int32_t id, int32_t /*unused*/, int32_t fit_count, uint8_t rotated) {
    // Only slots within the active count can be set, and the sixth argument is ignored.
    if (!accepts_settings() || slot < 0 || slot >= optimizer.part_count) return;
    t_part_2d_int& p = optimizer.parts[slot];
    p.length = length;
    p.width = width;
    p.may_rotate = may_rotate;
    p.id = id;
    p.fit_count = fit_count;
    p.rotated = rotated;
    p.own_index = slot;
}

void t_cut_2d_int_ss_interface::run_guillotine(int32_t order_rule, t_factorization_array& divisors,
                                               t_random_generator& random) {
    optimizer.run(t_sheet_engine_2d::guillotine, order_rule, divisors, random, on_progress, on_finished);
}

void t_cut_2d_int_ss_interface::run_n_stages(int32_t order_rule, t_factorization_array& divisors,
                                             t_random_generator& random) {
    optimizer.run(t_sheet_engine_2d::n_stages, order_rule, divisors, random, on_progress, on_finished);
}

void t_cut_2d_int_ss_interface::run_nested(int32_t order_rule, t_factorization_array& divisors,
                                           t_random_generator& random) {
    optimizer.run(t_sheet_engine_2d::nested, order_rule, divisors, random, on_progress, on_finished);
}

int32_t t_cut_2d_int_ss_interface::get_number_of_pieces() const {
    return result_readable() ? optimizer.result.piece_count : 0;
}

int32_t t_cut_2d_int_ss_interface::get_number_of_cuts() const {
    return result_readable() ? optimizer.result.cut_count : 0;
}

int32_t t_cut_2d_int_ss_interface::get_number_of_wastes() const {
    return result_readable() ? optimizer.result.free_rect_count : 0;
}

void t_cut_2d_int_ss_interface::get_used_size(int32_t& used_length, int32_t& used_width) const {
    used_length = optimizer.result.used_length;
    used_width = optimizer.result.used_width;
}

bool t_cut_2d_int_ss_interface::get_cut(int32_t i, int32_t& x1, int32_t& y1, int32_t& x2, int32_t& y2,
                                        int32_t& thickness, int32_t& level, int32_t& extra) const {
    const t_augumented_sheet_2d_int& r = optimizer.result;
    if (!result_readable() || i < 0 || i >= r.cut_count) return false;
    const t_cut_2d_int& c = r.cuts[i];
    x1 = c.x1;
    y1 = c.y1;
    x2 = c.x2;
    y2 = c.y2;
    thickness = c.thickness;
    level = c.level;
    // extra carries the cut's strip count.
    extra = c.strip_count;
    return true;
}

bool t_cut_2d_int_ss_interface::get_waste(int32_t i, int32_t& x1, int32_t& y1, int32_t& x2, int32_t& y2,
                                          int32_t& t1, int32_t& t2, int32_t& t3, int32_t& t4,
                                          uint8_t& is_trim) const {
    const t_augumented_sheet_2d_int& r = optimizer.result;
    if (!result_readable() || i < 0 || i >= r.free_rect_count) return false;
    const t_waste_2d_int& w = r.free_rects[i];
    x1 = w.x1;
    y1 = w.y1;
    x2 = w.x2;
    y2 = w.y2;
    t1 = w.trims.top;
    t2 = w.trims.left;
    t3 = w.trims.bottom;
    t4 = w.trims.right;
    is_trim = w.is_trim;
    return true;
}

bool t_cut_2d_int_ss_interface::get_piece(int32_t i, int32_t copy, int32_t& x1, int32_t& y1, int32_t& x2,
                                          int32_t& y2, uint8_t& rotated, int32_t& slot, int32_t& id) const {
    const t_augumented_sheet_2d_int& r = optimizer.result;
    if (!result_readable() || i < 0 || i >= r.piece_count || copy < 0 || copy >= optimizer.copies)
        return false;
    // All copies share the positions of copy 0; rotation, slot and id come from the copy's block
    // at i + copy x piece_count.
    const t_piece_2d_int& corners = r.pieces[i];
    const t_piece_2d_int& in_copy =
        r.pieces[static_cast<std::size_t>(i) + static_cast<std::size_t>(copy) * r.piece_count];
    x1 = corners.x1;
    y1 = corners.y1;
    x2 = corners.x2;
    y2 = corners.y2;
    rotated = in_copy.rotated;
    slot = in_copy.part_index;
    id = in_copy.part_id;
    return true;
}

bool t_cut_2d_int_ss_interface::get_part_copy(int32_t slot, int32_t& copy) const {
    const std::vector<int32_t>& placement = optimizer.result.placement;
    if (!result_readable() || slot < 0 || slot >= optimizer.part_count ||
        slot >= static_cast<int32_t>(placement.size()))
        return false;
    copy = placement[slot];
    return true;
}
