/*
 * Carries the caller's calls to the global 1D optimiser. Setters clamp values and write records
 * and parameters into optimizer. start_optimization picks either the stock-length search or the
 * normal run, and the getters read back the input or the current result. Every optimiser callback
 * enters through a static relay, which casts the user pointer back to this object, calls the slot
 * saved in run_slots_, and resets the result cursor before and after. Every result getter goes
 * through bar() or result_readable(), so nothing is read while the optimiser is not idle.
 */
#include "engine_1d/cut1d_interface.h"

#include <algorithm>
#include <cstring>

namespace {

constexpr const char* facade_version = "3.11.7.0";

// The pair passes only if each angle lies strictly inside (1e-6, 179.999999). For example, 45 and
// 180 gives false.
bool angles_usable(double angle1, double angle2) {
    auto inside = [](double a) { return a > 1e-6 && a < 179.999999; };
    return inside(angle1) && inside(angle2);
}

// Any nonzero value, negatives included, maps to 1. For example, -1 gives 1.
uint8_t rotation_flag(int32_t allowed) {
    return allowed == 0 ? 0 : 1;
}

int32_t not_negative(int32_t value) {
    return std::max(value, 0);
}

}  // namespace

t_cut1d_interface::t_cut1d_interface() {
    // Zeroing the whole buffer and then copying at most sizeof - 1 characters leaves the text
    // terminated whatever the source length.
    std::memset(version, 0, sizeof version);
    std::strncpy(version, facade_version, sizeof version - 1);
    cursor.reset();
}

// The lists.

void t_cut1d_interface::set_number_of_demand_pieces(int32_t n) {
    if (!accepts_settings()) return;
    // The count setter reports its slices through relay_progress, which calls run_slots_[0]. The
    // slot is filled here because start_optimization, which fills the slots otherwise, has not
    // run.
    run_slots_[0] = on_progress;
    optimizer.set_demand_count(n, {relay_progress, this});
}

void t_cut1d_interface::set_demand_piece(int32_t i, int32_t length, double angle1, double angle2,
                                         int32_t id) {
    set_demand_piece3(i, length, angle1, angle2, 0.0, 0, id);
}

void t_cut1d_interface::set_demand_piece3(int32_t i, int32_t length, double angle1, double angle2,
                                          double value, int32_t group_key, int32_t id) {
    // An index outside the current list ends the call before any field is written.
    if (!optimizer.demand.valid_index(i)) return;
    t_part_1d_int& piece = optimizer.demand[i];
    piece.length = length;
    piece.id = id;
    // Angles are replaced as a pair. For example, 45 and 0 both become 90, not only the 0.
    const bool usable = angles_usable(angle1, angle2);
    piece.angle1 = usable ? angle1 : 90.0;
    piece.angle2 = usable ? angle2 : 90.0;
    // Negative and zero values both store 0.0. A NaN fails the comparison and also stores 0.0.
    piece.value = value > 0.0 ? value : 0.0;
    piece.group_key = group_key;
    piece.own_index = i;
}

void t_cut1d_interface::set_number_of_repository_pieces(int32_t n) {
    if (!accepts_settings()) return;
    run_slots_[0] = on_progress;
    optimizer.set_stock_count(n, {relay_progress, this});
}

void t_cut1d_interface::set_repository_piece2(int32_t i, int32_t length, double price, int32_t priority,
                                              int32_t id) {
    // The shorter form gives the stock square ends, with both angles 90.
    set_repository_piece3(i, length, price, priority, 90.0, 90.0, id);
}

void t_cut1d_interface::set_repository_piece3(int32_t i, int32_t length, double price, int32_t priority,
                                              double angle1, double angle2, int32_t id) {
    // A negative length rejects the whole call, so the price, priority and angles of the record
    // also stay as they were.
    if (!optimizer.stock.valid_index(i) || length < 0) return;
    t_stock_1d_int& record = optimizer.stock[i];
    record.length = length;
    record.price = price;
    record.priority = priority;
    record.id = id;
    record.own_index = i;
    // Stock angles are stored as given, without the range test that demand angles get.
    record.angle1 = angle1;
    record.angle2 = angle2;
}

// The parameters.

void t_cut1d_interface::set_blade_width(int32_t blade_width) {
    if (accepts_settings()) optimizer.blade_width = not_negative(blade_width);
}

void t_cut1d_interface::set_length_unit(int32_t units) {
    // For example, 0 or -5 becomes 1, and 10 stays 10.
    if (accepts_settings()) optimizer.length_unit = std::max(units, 1);
}

void t_cut1d_interface::set_optimization_level(int32_t level) {
    // For example, 0 and -3 leave the level as it was, 350 becomes 200, and 50 stays 50.
    if (accepts_settings() && level > 0) optimizer.level = std::min(level, 200);
}

void t_cut1d_interface::set_optimization_type(int32_t type) {
    if (accepts_settings()) optimizer.type = type >= 0 && type <= 2 ? type : 0;
}

void t_cut1d_interface::set_ox_rotation_allowed(int32_t allowed) {
    if (accepts_settings()) optimizer.ox_rotation_allowed = rotation_flag(allowed);
}

void t_cut1d_interface::set_oy_rotation_allowed(int32_t allowed) {
    if (accepts_settings()) optimizer.oy_rotation_allowed = rotation_flag(allowed);
}

void t_cut1d_interface::set_oz_rotation_allowed(int32_t allowed) {
    if (accepts_settings()) optimizer.oz_rotation_allowed = rotation_flag(allowed);
}

void t_cut1d_interface::set_width(int32_t width) {
    if (accepts_settings()) optimizer.width = not_negative(width);
}

void t_cut1d_interface::set_space_between_cuts(double space) {
    if (accepts_settings()) optimizer.space_between_cuts = space < 0.0 ? 0.0 : space;
}

void t_cut1d_interface::set_max_pieces_per_bar(int32_t max_pieces) {
    if (accepts_settings()) optimizer.max_pieces_per_bar = not_negative(max_pieces);
}

void t_cut1d_interface::set_cut_not_matched_angles(int32_t cut) {
    if (accepts_settings()) optimizer.cut_not_matched_angles = cut == 1 ? 1 : 0;
}

void t_cut1d_interface::set_max_garbage_waste(int32_t length) {
    if (accepts_settings()) optimizer.max_garbage_waste = not_negative(length);
}

void t_cut1d_interface::set_min_reused_waste(int32_t length) {
    if (accepts_settings()) optimizer.min_reused_waste = not_negative(length);
}

void t_cut1d_interface::set_random_seed(int32_t seed) {
    // There is no accepts_settings test, so a seed set from a callback is stored even during a
    // run.
    optimizer.random_seed = seed;
}

void t_cut1d_interface::set_stock_length_search(int32_t min, int32_t max, int32_t step) {
    // A rejected range keeps all three earlier values. For example, (10, 5, 1) and (0, 100, 0)
    // change nothing.
    if (min < 0 || max < min || step <= 0) return;
    optimizer.search_min = min;
    optimizer.search_max = max;
    optimizer.search_step = step;
}

void t_cut1d_interface::set_callbacks(void* user, t_function progress, t_function finished,
                                      t_function heuristic_done, t_function stock_length_done) {
    // All four callbacks share one user pointer. They are copied into run_slots_ at the next
    // start, and on_progress also by the count setters.
    on_progress = {progress, user};
    on_finished = {finished, user};
    on_heuristic_done = {heuristic_done, user};
    on_stock_length_done = {stock_length_done, user};
}

// Running.

void t_cut1d_interface::relay(int32_t slot) {
    // The cursor is reset on both sides, so a bar position reached before the callback is not
    // reused inside it, and one reached inside is not reused after it.
    cursor.reset();
    // slot indexes run_slots_ as the four relays pass it: 0 progress, 1 heuristic done, 2
    // finished, 3 stock-length done.
    run_slots_[slot]();
    cursor.reset();
}

void t_cut1d_interface::relay_progress(void* self) {
    static_cast<t_cut1d_interface*>(self)->relay(0);
}

void t_cut1d_interface::relay_heuristic_done(void* self) {
    static_cast<t_cut1d_interface*>(self)->relay(1);
}

void t_cut1d_interface::relay_finished(void* self) {
    static_cast<t_cut1d_interface*>(self)->relay(2);
}

void t_cut1d_interface::relay_stock_length_done(void* self) {
    static_cast<t_cut1d_interface*>(self)->relay(3);
}

void t_cut1d_interface::start_optimization() {
    // A start made from a callback during a run hits this test and is ignored.
    if (optimizer.running) return;
    cursor.reset();
    // Slots are captured once per run, so set_callbacks called during a run takes effect only at
    // the next start or count setter.
    run_slots_[0] = on_progress;
    run_slots_[1] = on_heuristic_done;
    run_slots_[2] = on_finished;
    run_slots_[3] = on_stock_length_done;
    // Each relay gets this object as its user pointer, so the optimiser calls back into the
    // interface and never into the caller directly.
    const t_callback progress{relay_progress, this};
    const t_callback heuristic_done{relay_heuristic_done, this};
    const t_callback finished{relay_finished, this};
    const t_callback stock_length_done{relay_stock_length_done, this};
    // The search needs min >= 1, while set_stock_length_search also accepts min 0, which leads to
    // the normal run here. For example, 0, 6000, 100 gives a normal run, and 1000, 6000, 500 gives
    // a search.
    if (optimizer.search_min >= 1 && optimizer.search_max >= optimizer.search_min)
        optimizer.find_best_stock_length(progress, heuristic_done, stock_length_done, finished);
    else
        optimizer.optimize_global_1d(progress, heuristic_done, finished);
    cursor.reset();
}

void t_cut1d_interface::stop_optimization() {
    // Forwarded with no state test of its own.
    optimizer.stop();
}

// The input.

int32_t t_cut1d_interface::get_number_of_demand_pieces() const {
    return optimizer.demand.count();
}

bool t_cut1d_interface::get_demand_piece(int32_t i, int32_t& length, double& angle1, double& angle2,
                                         int32_t& id) const {
    if (!optimizer.demand.valid_index(i)) return false;
    const t_part_1d_int& piece = optimizer.demand[i];
    length = piece.length;
    angle1 = piece.angle1;
    angle2 = piece.angle2;
    id = piece.id;
    return true;
}

bool t_cut1d_interface::get_demand_piece3(int32_t i, int32_t& length, double& angle1, double& angle2,
                                          double& value, int32_t& group_key, int32_t& id) const {
    // Reuses get_demand_piece for the index test and the first four outputs, then adds value and
    // group_key.
    if (!get_demand_piece(i, length, angle1, angle2, id)) return false;
    value = optimizer.demand[i].value;
    group_key = optimizer.demand[i].group_key;
    return true;
}

int32_t t_cut1d_interface::get_number_of_repository_pieces() const {
    return optimizer.stock.count();
}

bool t_cut1d_interface::get_repository_piece_length(int32_t i, int32_t& length, int32_t& id) const {
    if (!optimizer.stock.valid_index(i)) return false;
    length = optimizer.stock[i].length;
    id = optimizer.stock[i].id;
    return true;
}

bool t_cut1d_interface::get_repository_piece(int32_t i, int32_t& length, double& price, int32_t& priority,
                                             double& angle1, double& angle2, int32_t& id) const {
    if (!optimizer.stock.valid_index(i)) return false;
    const t_stock_1d_int& record = optimizer.stock[i];
    length = record.length;
    price = record.price;
    priority = record.priority;
    angle1 = record.angle1;
    angle2 = record.angle2;
    id = record.id;
    return true;
}

int32_t t_cut1d_interface::get_width() const {
    return optimizer.width;
}

int32_t t_cut1d_interface::get_blade_width() const {
    return optimizer.blade_width;
}

int32_t t_cut1d_interface::get_optimization_level() const {
    return optimizer.level;
}

int32_t t_cut1d_interface::get_optimization_type() const {
    return optimizer.type;
}

int32_t t_cut1d_interface::get_ox_rotation_allowed() const {
    return optimizer.ox_rotation_allowed;
}

int32_t t_cut1d_interface::get_oy_rotation_allowed() const {
    return optimizer.oy_rotation_allowed;
}

int32_t t_cut1d_interface::get_oz_rotation_allowed() const {
    return optimizer.oz_rotation_allowed;
}

void t_cut1d_interface::get_stock_length_search(int32_t& min, int32_t& max, int32_t& step) const {
    min = optimizer.search_min;
    max = optimizer.search_max;
    step = optimizer.search_step;
}

// The result.

const t_solution_single_bar_1d* t_cut1d_interface::bar(int32_t i) const {
    if (!result_readable()) return nullptr;
    // Returns null whenever the optimiser is not idle, so every bar getter below then returns
    // false.
    return static_cast<const t_solution_single_bar_1d*>(cursor.get(optimizer.current.bars, i));
}

int32_t t_cut1d_interface::stock_id(int32_t stock_index) const {
    // Returns -1 for an index outside the stock list. The getters below report that same -1 for
    // unplaced pieces.
    return optimizer.stock.valid_index(stock_index) ? optimizer.stock[stock_index].id : -1;
}

int32_t t_cut1d_interface::get_number_of_bars() const {
    return result_readable() ? optimizer.current.bar_count() : 0;
}

int32_t t_cut1d_interface::get_number_of_placed_pieces() const {
    return result_readable() ? optimizer.total_placed_pieces : 0;
}

double t_cut1d_interface::get_total_waste() const {
    return result_readable() ? optimizer.current.total_leftover : 0.0;
}

bool t_cut1d_interface::get_bar_number_of_pieces(int32_t i, int32_t& count, int32_t& stock_index,
                                                 int32_t& stock_id_out) const {
    const t_solution_single_bar_1d* b = bar(i);
    if (!b) return false;
    count = b->piece_count();
    stock_index = b->stock_index;
    stock_id_out = stock_id(b->stock_index);
    return true;
}

bool t_cut1d_interface::get_bar_stock(int32_t i, int32_t& stock_index, int32_t& stock_id_out) const {
    const t_solution_single_bar_1d* b = bar(i);
    if (!b) return false;
    stock_index = b->stock_index;
    stock_id_out = stock_id(b->stock_index);
    return true;
}

bool t_cut1d_interface::get_bar_waste(int32_t i, double& leftover, double& angle1, double& angle2,
                                      int32_t& stock_index, int32_t& stock_id_out) const {
    const t_solution_single_bar_1d* b = bar(i);
    if (!b) return false;
    leftover = b->leftover;
    angle1 = b->leftover_angle1;
    angle2 = b->leftover_angle2;
    stock_index = b->stock_index;
    stock_id_out = stock_id(b->stock_index);
    return true;
}

bool t_cut1d_interface::get_bar_piece(int32_t i, int32_t j, int32_t& stock_index, int32_t& demand_index,
                                      uint8_t& flip_ox, uint8_t& flip_oy, uint8_t& flip_oz,
                                      int32_t& stock_id_out, int32_t& demand_id) const {
    const t_solution_single_bar_1d* b = bar(i);
    // A j outside the bar's piece list returns false without writing any output.
    if (!b || j < 0 || j >= b->piece_count()) return false;
    const piece_flags& p = b->pieces[static_cast<std::size_t>(j)];
    stock_index = b->stock_index;
    demand_index = p.index;
    flip_ox = p.flip_ox;
    flip_oy = p.flip_oy;
    flip_oz = p.flip_oz;
    stock_id_out = stock_id(b->stock_index);
    // A piece index not in the demand list gives an id of -1, while demand_index still reports the
    // raw index.
    demand_id = optimizer.demand.valid_index(p.index) ? optimizer.demand[p.index].id : -1;
    return true;
}

bool t_cut1d_interface::get_bar_piece_positions(int32_t i, int32_t j, double& bottom_start,
                                                double& bottom_end, double& top_start,
                                                double& top_end) const {
    // Zeroed first, so every false return still leaves all four values at 0.
    bottom_start = bottom_end = top_start = top_end = 0.0;
    const t_solution_single_bar_1d* b = bar(i);
    if (!b || j < 0 || j >= b->piece_count()) return false;
    const auto k = static_cast<std::size_t>(j);
    // The position arrays can be shorter than the piece list, as for bars reported before the
    // final pass. Such pieces return false with zeros.
    if (k >= b->bottom_start.size()) return false;
    bottom_start = b->bottom_start[k];
    bottom_end = b->bottom_end[k];
    top_start = b->top_start[k];
    top_end = b->top_end[k];
    return true;
}

bool t_cut1d_interface::get_demand_piece_placement(int32_t i, int32_t& bar_index, int32_t& id,
                                                   int32_t& stock_index, int32_t& stock_id_out) const {
    const t_solution_global_1d& result = optimizer.current;
    // Also false when the result holds no entry for demand piece i.
    if (!result_readable() || !optimizer.demand.valid_index(i) ||
        static_cast<std::size_t>(i) >= result.piece_stock_index.size())
        return false;
    const int32_t stock = result.piece_stock_index[static_cast<std::size_t>(i)];
    // A negative stock, or one with no entry in stock_bar_index, counts as not placed. For
    // example, stock = -1 gives a bar of -1 and a stock id of -1, while stock_index still reports
    // the raw -1.
    const bool placed = stock >= 0 && static_cast<std::size_t>(stock) < result.stock_bar_index.size();
    bar_index = placed ? result.stock_bar_index[static_cast<std::size_t>(stock)] : -1;
    id = optimizer.demand[i].id;
    stock_index = stock;
    stock_id_out = placed ? stock_id(stock) : -1;
    return true;
}
