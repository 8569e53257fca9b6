/*
 * Implements the facade over one optimiser object. Setters write into optimizer.parameters, parts
 * and stock only while optimizer.running is 0. Each run method raises one mode flag, runs the
 * optimiser with two static relays that forward to the caller's callbacks, and then lowers the
 * flag. Result getters read only while optimizer.idle is nonzero, and reach each sheet through
 * sheet_at, whose cursor walks optimizer.best.sheets. The cursor is reset around every run and
 * around on_finished, because the result list it points into does not outlive that callback.
 */
#include "engine_2d/cut_2d_int_interface.h"

#include <algorithm>
#include <cstring>

#include "engine_2d/sheet_2d.h"

// The memset zeroes the whole buffer and strncpy copies at most sizeof version - 1 bytes, so the
// last byte stays 0 and get_version always returns a terminated string. The cursor starts reset,
// so the first sheet read starts from the list head.
t_cut_2d_int_interface::t_cut_2d_int_interface() {
    std::memset(version, 0, sizeof version);
    std::strncpy(version, "4.7.14.0", sizeof version - 1);
    cursor.reset();
}

// One user pointer serves both callbacks. They are only stored here, with no running check, so
// they can be replaced at any time.
void t_cut_2d_int_interface::set_callbacks(void* user, t_function progress, t_function finished) {
    on_progress.function = progress;
    on_progress.user = user;
    on_finished.function = finished;
    on_finished.user = user;
}

// --- parameters ---

void t_cut_2d_int_interface::set_cutter_thickness(int32_t thickness) {
    // Clamped at 0: a thickness of -3 is stored as 0.
    if (accepts_settings()) optimizer.parameters.cutter_thickness = std::max(thickness, 0);
}

void t_cut_2d_int_interface::set_minimal_break_width(int32_t width) {
    if (accepts_settings()) optimizer.parameters.minimal_break_width = std::max(width, 0);
}

void t_cut_2d_int_interface::set_minimal_break_length(int32_t length) {
    if (accepts_settings()) optimizer.parameters.minimal_break_length = std::max(length, 0);
}

void t_cut_2d_int_interface::set_optimization_level(int32_t level) {
    // Clamped at 1: a level of 0 or -5 becomes 1.
    if (accepts_settings()) optimizer.parameters.optimization_level = std::max(level, 1);
}

void t_cut_2d_int_interface::set_cut_all_strips_first(uint8_t value) {
    if (accepts_settings()) optimizer.parameters.cut_all_strips_first = value;
}

void t_cut_2d_int_interface::set_first_direction(int32_t direction) {
    // An out-of-range direction is replaced, not ignored: -1 or 3 both store 2.
    if (accepts_settings())
        optimizer.parameters.first_direction = direction >= 0 && direction <= 2 ? direction : 2;
}

void t_cut_2d_int_interface::set_size_tolerance(int32_t tolerance) {
    if (accepts_settings()) optimizer.parameters.size_tolerance = std::max(tolerance, 0);
}

void t_cut_2d_int_interface::set_maximal_cut_length(int32_t length) {
    // 0 means no limit, so any value below 1 collapses to it: -4 stores 0, while 1 stays 1.
    if (accepts_settings()) optimizer.parameters.maximal_cut_length = length < 1 ? 0 : length;
}

void t_cut_2d_int_interface::set_minimal_useful_size(int32_t size) {
    // Stored as given, with no clamp, so a negative size is kept.
    if (accepts_settings()) optimizer.parameters.minimal_useful_size = size;
}

void t_cut_2d_int_interface::set_number_of_stages(int32_t stages) {
    // 0 or a negative count stores 2, while 1 stays 1.
    if (accepts_settings()) optimizer.parameters.number_of_stages = stages < 1 ? 2 : stages;
}

void t_cut_2d_int_interface::set_only_pieces_of_the_same_size_in_a_strip(int32_t value) {
    // Normalised to a flag: 7 stores 1, and -2 stores 0.
    if (accepts_settings()) optimizer.parameters.only_pieces_of_the_same_size_in_a_strip = value > 0 ? 1 : 0;
}

void t_cut_2d_int_interface::set_single_piece_strips(uint8_t value) {
    if (accepts_settings()) optimizer.parameters.single_piece_strips = value;
}

void t_cut_2d_int_interface::set_waste_type(int32_t type) {
    // Unlike set_first_direction, an invalid type leaves the earlier setting untouched.
    if (accepts_settings() && (type == 0 || type == 1)) optimizer.parameters.waste_type = type;
}

void t_cut_2d_int_interface::set_random_seed(int32_t seed) {
    // No accepts_settings check, so the seed is written even while a run is going on.
    optimizer.parameters.random_seed = seed;
}

// --- parts and stock ---

void t_cut_2d_int_interface::set_number_of_parts(int32_t n) {
    // A run in progress keeps its part list, because the resize happens only when running is 0.
    if (accepts_settings()) optimizer.parts.resize(n);
}

void t_cut_2d_int_interface::set_part(int32_t i, int32_t length, int32_t width, uint8_t may_rotate,
                                      int32_t id) {
    // The bound is the current part count, so set_number_of_parts must come first; an index
    // outside it changes nothing.
    if (!accepts_settings() || i < 0 || i >= optimizer.parts.count()) return;
    t_part_2d_int& p = optimizer.parts[i];
    p.length = length;
    p.width = width;
    p.may_rotate = may_rotate;
    p.id = id;
    // own_index ties the part to its list position, which the result later reports as the piece's
    // part index. The grain is reset, so a grain left in this slot by set_part_with_grain does not
    // carry over.
    p.rotated = 0;
    p.own_index = i;
    p.grain = byte_not_given;
}

void t_cut_2d_int_interface::set_part_with_grain(int32_t i, int32_t length, int32_t width, uint8_t grain,
                                                 int32_t id) {
    if (!accepts_settings() || i < 0 || i >= optimizer.parts.count()) return;
    t_part_2d_int& p = optimizer.parts[i];
    p.length = length;
    p.width = width;
    // may_rotate is not touched and keeps whatever this slot held before.
    p.grain = grain;
    p.id = id;
    p.rotated = 0;
    p.own_index = i;
}

void t_cut_2d_int_interface::set_number_of_stock_sheets(int32_t n) {
    if (!accepts_settings()) return;
    // Swapping with an empty vector releases the old storage, not just the elements. resize then
    // value-initialises n sheets; for n < 1 the list stays empty.
    std::vector<t_stock_2d_int>().swap(optimizer.stock);
    if (n >= 1) optimizer.stock.resize(static_cast<std::size_t>(n));
}

void t_cut_2d_int_interface::set_stock_sheet(int32_t i, int32_t length, int32_t width, int32_t trim_top,
                                             int32_t trim_left, int32_t trim_bottom, int32_t trim_right,
                                             int32_t id, int32_t priority, uint8_t grain, double price) {
    if (!accepts_settings() || i < 0 || i >= static_cast<int32_t>(optimizer.stock.size())) return;
    t_stock_2d_int& s = optimizer.stock[i];
    s.length = length;
    s.width = width;
    s.trims = t_trim_2d_int(trim_top, trim_left, trim_bottom, trim_right);
    s.id = id;
    s.priority = priority;
    s.grain = grain;
    // A negative price keeps the sheet's current price, which is the fresh sheet's default when
    // the slot is new.
    if (price >= 0.0) s.price = price;
    s.own_index = i;
}

bool t_cut_2d_int_interface::get_stock_sheet(int32_t i, int32_t& length, int32_t& width, int32_t& trim_top,
                                             int32_t& trim_left, int32_t& trim_bottom, int32_t& trim_right,
                                             int32_t& id, int32_t& priority, uint8_t& grain,
                                             double& price) const {
    // No running check here, so stock records can be read during a run.
    if (i < 0 || i >= static_cast<int32_t>(optimizer.stock.size())) return false;
    const t_stock_2d_int& s = optimizer.stock[i];
    length = s.length;
    width = s.width;
    trim_top = s.trims.top;
    trim_left = s.trims.left;
    trim_bottom = s.trims.bottom;
    trim_right = s.trims.right;
    id = s.id;
    priority = s.priority;
    grain = s.grain;
    price = s.price;
    return true;
}

// --- runs ---

void t_cut_2d_int_interface::run_guillotine() {
    // A nonzero running flag means a run is already under way, for example when this is called
    // from a callback, so the call is ignored. The mode flag is lowered again after the run,
    // leaving every mode off between runs.
    if (optimizer.running != 0) return;
    optimizer.mode_guillotine = 1;
    start_optimization();
    optimizer.mode_guillotine = 0;
}

void t_cut_2d_int_interface::run_nested() {
    if (optimizer.running != 0) return;
    optimizer.mode_nested = 1;
    start_optimization();
    optimizer.mode_nested = 0;
}

void t_cut_2d_int_interface::run_n_stages() {
    if (optimizer.running != 0) return;
    optimizer.mode_n_stages = 1;
    start_optimization();
    optimizer.mode_n_stages = 0;
}

void t_cut_2d_int_interface::start_optimization() {
    // The reset before the run drops any position from an earlier result. The reset after it is
    // needed because that result no longer exists.
    cursor.reset();
    t_callback progress;
    // The relays receive this facade as their user pointer, so the optimiser can call back without
    // knowing the interface type.
    progress.function = &t_cut_2d_int_interface::relay_progress;
    progress.user = this;
    t_callback finished;
    finished.function = &t_cut_2d_int_interface::relay_finished;
    finished.user = this;
    optimizer.run(progress, finished);
    cursor.reset();
}

void t_cut_2d_int_interface::stop_optimization() {
    // Only a request: the optimiser ends at its next step and still finishes through on_finished.
    optimizer.request_stop();
}

void t_cut_2d_int_interface::relay_progress(void* self) {
    // Forwards to the caller's stored progress callback with the caller's own user pointer.
    static_cast<t_cut_2d_int_interface*>(self)->on_progress();
}

// The result is cleared as soon as the caller's callback returns; the cursor must not keep a
// node of it.
void t_cut_2d_int_interface::relay_finished(void* self) {
    // Resetting first makes the first sheet read inside on_finished start at the list head.
    auto* facade = static_cast<t_cut_2d_int_interface*>(self);
    facade->cursor.reset();
    facade->on_finished();
    facade->cursor.reset();
}

// --- result ---

const t_solution_global_2d_int* t_cut_2d_int_interface::get_result() const {
    // Both flags must be set. Between runs running is 0, so this returns null there even when idle
    // is set.
    return result_readable() && optimizer.running != 0 ? &optimizer.best : nullptr;
}

void t_cut_2d_int_interface::get_number_of_sheets(int32_t& n) const {
    // Writes 0 when the result cannot be read.
    n = result_readable() ? optimizer.best.sheet_count() : 0;
}

void t_cut_2d_int_interface::get_number_of_placed_pieces(int32_t& n) const {
    n = result_readable() ? optimizer.total_placed : 0;
}

int32_t t_cut_2d_int_interface::stock_id_of(int32_t stock_index) const {
    // An index outside the stock list gives id -1.
    if (stock_index < 0 || stock_index >= static_cast<int32_t>(optimizer.stock.size())) return -1;
    return optimizer.stock[stock_index].id;
}

const t_solution_single_sheet_2d_int* t_cut_2d_int_interface::sheet_at(int32_t i, int32_t& stock_index,
                                                                       int32_t& stock_id) {
    // cursor.get moves on from the sheet read last, which is why reading ascending indices costs
    // one list step each. On a null return the stock_index and stock_id outputs are left
    // unwritten.
    if (!result_readable()) return nullptr;
    const auto* sheet =
        static_cast<const t_solution_single_sheet_2d_int*>(cursor.get(optimizer.best.sheets, i));
    if (sheet == nullptr) return nullptr;
    stock_index = sheet->stock_index;
    stock_id = stock_id_of(sheet->stock_index);
    return sheet;
}

namespace {

// The four count getters: past the last sheet only the count is written (0).
template <class Count>
bool read_count(const t_solution_single_sheet_2d_int* sheet, bool readable, int32_t& count, Count of) {
    // Not readable: count is left unwritten. Readable but past the last sheet: count becomes 0.
    // Both cases return false.
    if (!readable) return false;
    if (sheet == nullptr) {
        count = 0;
        return false;
    }
    count = of(*sheet);
    return true;
}

}  // namespace

bool t_cut_2d_int_interface::get_number_of_pieces(int32_t i, int32_t& count, int32_t& stock_index,
                                                  int32_t& stock_id) {
    // sheet_at alone also returns null when the result is not readable; passing result_readable
    // separately lets read_count tell that case apart, so count is zeroed only for an index past
    // the end.
    return read_count(sheet_at(i, stock_index, stock_id), result_readable(), count,
                      [](const t_solution_single_sheet_2d_int& s) { return s.piece_count; });
}

bool t_cut_2d_int_interface::get_number_of_cuts(int32_t i, int32_t& count, int32_t& stock_index,
                                                int32_t& stock_id) {
    return read_count(sheet_at(i, stock_index, stock_id), result_readable(), count,
                      [](const t_solution_single_sheet_2d_int& s) { return s.cut_count; });
}

bool t_cut_2d_int_interface::get_number_of_wastes(int32_t i, int32_t& count, int32_t& stock_index,
                                                  int32_t& stock_id) {
    return read_count(sheet_at(i, stock_index, stock_id), result_readable(), count,
                      [](const t_solution_single_sheet_2d_int& s) { return s.free_rect_count; });
}

bool t_cut_2d_int_interface::get_number_of_relative_cuts(int32_t i, int32_t& count, int32_t& stock_index,
                                                         int32_t& stock_id) {
    return read_count(sheet_at(i, stock_index, stock_id), result_readable(), count,
                      [](const t_solution_single_sheet_2d_int& s) { return s.relative_cut_count; });
}

bool t_cut_2d_int_interface::get_sheet_waste_area(int32_t i, double& area, int32_t& stock_index,
                                                  int32_t& stock_id) {
    // On failure the area output is left unwritten.
    const t_solution_single_sheet_2d_int* sheet = sheet_at(i, stock_index, stock_id);
    if (sheet == nullptr) return false;
    area = sheet->waste_area;
    return true;
}

bool t_cut_2d_int_interface::get_sheet_cut_length(int32_t i, int64_t& length, int32_t& stock_index,
                                                  int32_t& stock_id) {
    const t_solution_single_sheet_2d_int* sheet = sheet_at(i, stock_index, stock_id);
    if (sheet == nullptr) return false;
    length = sheet->cut_length;
    return true;
}

bool t_cut_2d_int_interface::get_sheet_stock(int32_t i, int32_t& stock_index, int32_t& stock_id) {
    // With no readable result, or an empty one, both ids become -1. Otherwise sheet_at decides,
    // and it leaves them unwritten for an index past the last sheet.
    if (!result_readable() || optimizer.best.sheet_count() == 0) {
        stock_index = -1;
        stock_id = -1;
        return false;
    }
    return sheet_at(i, stock_index, stock_id) != nullptr;
}

bool t_cut_2d_int_interface::get_piece(int32_t i, int32_t j, int32_t& x1, int32_t& y1, int32_t& x2,
                                       int32_t& y2, uint8_t& rotated, int32_t& stock_index,
                                       int32_t& part_index, int32_t& stock_id, int32_t& part_id) {
    // Local copies mean the caller's stock_index and stock_id change only when the whole call
    // succeeds.
    int32_t index = -1;
    int32_t id = -1;
    const t_solution_single_sheet_2d_int* sheet = sheet_at(i, index, id);
    if (sheet == nullptr || j < 0 || j >= sheet->piece_count) return false;
    const t_piece_2d_int& p = sheet->pieces[j];
    x1 = p.x1;
    y1 = p.y1;
    x2 = p.x2;
    y2 = p.y2;
    rotated = p.rotated;
    stock_index = index;
    part_index = p.part_index;
    stock_id = id;
    part_id = p.part_id;
    return true;
}

bool t_cut_2d_int_interface::get_waste(int32_t i, int32_t j, int32_t& x1, int32_t& y1, int32_t& x2,
                                       int32_t& y2, int32_t& t1, int32_t& t2, int32_t& t3, int32_t& t4,
                                       int32_t& is_trim, int32_t& stock_index, int32_t& stock_id) {
    int32_t index = -1;
    int32_t id = -1;
    const t_solution_single_sheet_2d_int* sheet = sheet_at(i, index, id);
    // j is checked against this sheet's own free-rectangle count.
    if (sheet == nullptr || j < 0 || j >= sheet->free_rect_count) return false;
    const t_waste_2d_int& w = sheet->free_rects[j];
    x1 = w.x1;
    y1 = w.y1;
    x2 = w.x2;
    y2 = w.y2;
    // t1 to t4 follow the trim order top, left, bottom, right.
    t1 = w.trims.top;
    t2 = w.trims.left;
    t3 = w.trims.bottom;
    t4 = w.trims.right;
    is_trim = w.is_trim;
    stock_index = index;
    stock_id = id;
    return true;
}

bool t_cut_2d_int_interface::get_cut(int32_t i, int32_t j, int32_t& x1, int32_t& y1, int32_t& x2, int32_t& y2,
                                     int32_t& thickness, int32_t& level, int32_t& extra, uint8_t& position,
                                     int32_t& stock_index, int32_t& stock_id) {
    int32_t index = -1;
    int32_t id = -1;
    const t_solution_single_sheet_2d_int* sheet = sheet_at(i, index, id);
    if (sheet == nullptr || j < 0 || j >= sheet->cut_count) return false;
    const t_cut_2d_int& c = sheet->cuts[j];
    x1 = c.x1;
    y1 = c.y1;
    x2 = c.x2;
    y2 = c.y2;
    thickness = c.thickness;
    level = c.level;
    // extra carries the cut's strip count.
    extra = c.strip_count;
    position = c.position;
    stock_index = index;
    stock_id = id;
    return true;
}

bool t_cut_2d_int_interface::get_relative_cut(int32_t i, int32_t j, int32_t& a, int32_t& b, int32_t& c,
                                              int32_t& d, int32_t& thickness, int32_t& level,
                                              int32_t& stock_index, int32_t& stock_id) {
    int32_t index = -1;
    int32_t id = -1;
    const t_solution_single_sheet_2d_int* sheet = sheet_at(i, index, id);
    if (sheet == nullptr || j < 0 || j >= sheet->relative_cut_count) return false;
    const t_cut_2d_int& r = sheet->relative_cuts[j];
    // a to d are the relative cut's stored x1, y1, x2 and y2, passed on unchanged.
    a = r.x1;
    b = r.y1;
    c = r.x2;
    d = r.y2;
    thickness = r.thickness;
    level = r.level;
    stock_index = index;
    stock_id = id;
    return true;
}
