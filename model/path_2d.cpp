// The sheet path of a run: the rectangular parts of each material that has no true-shape parts or
// stock, cut from that material's rectangular sheets by the 2D optimiser in whole units, and its
// sheets brought back as layouts.

#include <algorithm>
#include <memory>

#include "engine_2d/cut_2d_int_interface.h"
#include "foundation/numeric.h"
#include "model/convert_bars_1d.h"
#include "model/cutting_engine.h"
#include "model/path_groups.h"

namespace {

// Wraps a double in a fractional_double through assign_double, so scaled-back integers and areas
// can be stored in the layout's fractional fields.
fractional_double plain(double x) {
    fractional_double v;
    v.assign_double(x);
    return v;
}

// The byte the optimiser takes for a grain: -1 (none) as 255, "not given".
uint8_t grain_byte(int8_t grain) {
    return static_cast<uint8_t>(grain);
}

// What a part hands over as its grain when the group goes by grain. The optimiser holds a part
// whose grain is not given to the grain of a grained sheet (it would only ever lie turned), so
// a part without a grain is handed over as having none: it may lie either way.
uint8_t part_grain_byte(int8_t grain) {
    return grain == -1 ? uint8_t(0) : grain_byte(grain);
}

}  // namespace

// Runs every 2D group of the run, then fills the 2D statistics, used edge bands and totals. The
// groups' error is returned only after those summaries are computed, so a failing group still
// leaves summaries of the layouts in results_2d.
t_error_with_info t_cutting_engine::run_2d(const t_progress_function& callback) {
    // Scale and exponent start at 1 and 0 for each run. run_group overwrites them for each group,
    // and the placed-piece total is summed over the groups from zero.
    scale_2d = 1.0;
    power_of_ten_2d = 0;
    placed_pieces_2d = 0;
    // Kept on the engine because the final progress call below reads the stored member, not the
    // argument.
    progress_callback = callback;

    // Hooks passed to run_path_groups for the sheet path. A group key is a material name. A part
    // belongs to a group only when it is in use, of that material, rectangular, and its material
    // is not listed in nested; those materials are left to the nesting path.
    struct t_sheet_path {
        using key_type = my_w_string;
        t_cutting_engine& e;
        // Materials that have true-shape parts or stock, built once per run from the engine.
        t_true_shape_materials nested;

        // Every part gives its material as key, so key_of never declines; part_in does the
        // screening.
        bool key_of(const t_part_fractional_or_true_shape& part, key_type& key) const {
            key = part.material;
            return true;
        }
        bool same_key(const key_type& a, const key_type& b) const { return a.equals(b); }
        bool part_in(const t_part_fractional_or_true_shape& part, const key_type& key) {
            return part.use_it && part.material.equals(key) && part.is_rectangular() && !nested.has(key);
        }
        bool stock_in(const t_stock_fractional_or_true_shape& item, const key_type& key) const {
            return item.use_it && item.material.equals(key) && item.is_rectangular();
        }
        // Gives run_path_groups the engine's per-group placed count, which on_finished_2d writes
        // from the optimiser's count.
        int32_t& placed_in_group() { return e.placed_in_group_2d; }
        // Lays out one group. It picks an integer scale, configures and runs the optimiser, then
        // stamps each new layout with its sheet's label and grain and the group's material. It
        // returns false, with error as find_group_scale left it, when no scale is found.
        bool run_group(const t_path_group& group, const key_type& key, t_error_with_info& error) {
            t_integer_scale scale;
            // progress_between_steps is passed so the scale search can report progress while it
            // works.
            const bool scaled =
                find_group_scale(group, e.technical_parameters, integer_scale_kind_2d, scale, error,
                                 [this] { e.progress_between_steps(); });
            // Scale and exponent are stored before the failure check, so a failed group still
            // leaves its attempted scale on the engine.
            e.scale_2d = scale.scale;
            e.power_of_ten_2d = scale.exponent;
            if (!scaled) return false;
            // Layout count before this group. Sheets the optimiser adds during set_group_2d come
            // after this index, so the loop below touches only this group's boards.
            e.first_layout_of_group_2d_ = e.results_2d.count;
            // Parameters are sent first because set_group_2d ends by starting the optimiser with
            // them.
            e.set_parameters_2d(e.scale_2d);
            e.set_group_2d(group.parts, group.demand_count, group.stock, group.stock_count);
            e.placed_pieces_2d += e.placed_in_group_2d;
            for (t_node_single_link* node = e.results_2d.node_at(e.first_layout_of_group_2d_); node;
                 node = node->next) {
                t_sheet_fractional_2d& board = t_list_of_sheets_2d::sheet_of(node)->board;
                // A board whose id matches no stock item keeps the label and grain
                // convert_sheet_2d gave it and only gets the material.
                if (const t_stock_fractional_or_true_shape* item = stock_item_of(e.stock, board.id)) {
                    board.label = item->label;
                    board.grain = item->grain;
                }
                board.material = key;
            }
            return true;
        }
    };
    // nested is built once here and shared by every group of the run.
    t_sheet_path path{*this, t_true_shape_materials(*this)};
    const t_error_with_info error = run_path_groups(*this, path);

    // Summaries are computed over results_2d after all groups, whether or not a group failed.
    compute_statistics_2d();
    compute_used_edge_bands();
    compute_totals_2d();
    if (progress_callback) progress_callback();
    return error;
}

// Sends the 2D parameters to the optimiser. Lengths are multiplied by scale s and rounded half up
// to whole units; levels, flags, seed and counts pass unchanged. Example: a 3.2 kerf at s = 10 is
// sent as 32, and a 4.25 tolerance as 43.
void t_cutting_engine::set_parameters_2d(double s) {
    const t_parameters_2d_fractional& p = technical_parameters.parameters_2d;
    t_cut_2d_int_interface& facade = *engine_2d;
    facade.set_cutter_thickness(round_half_up(p.cutter_thickness.to_double() * s));
    facade.set_minimal_break_width(round_half_up(p.minimal_break_width.to_double() * s));
    facade.set_minimal_break_length(round_half_up(p.minimal_break_length_2d.to_double() * s));
    facade.set_optimization_level(p.optimization_level);
    facade.set_random_seed(p.random_seed);
    facade.set_cut_all_strips_first(p.cut_all_strips_first);
    facade.set_first_direction(p.first_direction_multi_stages);
    facade.set_single_piece_strips(p.single_piece_strips);
    facade.set_waste_type(p.waste_type);
    facade.set_only_pieces_of_the_same_size_in_a_strip(p.only_pieces_of_the_same_size_in_a_strip);
    facade.set_number_of_stages(p.number_of_stages);
    facade.set_size_tolerance(round_half_up(p.size_tolerance.to_double() * s));
    facade.set_maximal_cut_length(round_half_up(p.maximal_cut_length.to_double() * s));
    facade.set_minimal_useful_size(round_half_up(p.minimal_useful_size.to_double() * s));
}

// Loads one group into the optimiser and runs it. Parts are expanded into demand_count single
// entries and stock into at most stock_count sheets. Both are indexed from 0 in the order the
// items appear.
void t_cutting_engine::set_group_2d(const t_parts_fractional_or_true_shape_array& group_parts,
                                    int32_t demand_count,
                                    const t_stock_fractional_or_true_shape_array& group_stock,
                                    int32_t stock_count) {
    // Returns before touching the optimiser when there is nothing to place or nothing to cut from.
    if (demand_count == 0 || stock_count == 0) return;
    const double s = scale_2d;
    const t_parameters_2d_fractional& p = technical_parameters.parameters_2d;
    t_cut_2d_int_interface& facade = *engine_2d;
    // A group goes by grain when its first part gives no rotation permission.
    const bool by_grain = group_parts.items.front().allow_rotation == -1;

    facade.set_number_of_parts(demand_count);
    int32_t k = 0;
    for (const t_part_fractional_or_true_shape& part : group_parts.items) {
        // The part size as sent has bands subtracted and grinding added when those options are
        // set. Example: a 600 length with 2 bands left and right and 1 of grinding on each side
        // gives 600 − 4 + 2 = 598, which is sent as 5980 at s = 10.
        fractional_double length = part.length;
        fractional_double width = part.width;
        if (p.subtract_band_thickness_from_part_size) {
            length = length.subtract(part.edge_band.left_thick).subtract(part.edge_band.right_thick);
            width = width.subtract(part.edge_band.top_thick).subtract(part.edge_band.bottom_thick);
        }
        if (p.add_grinding_thickness_to_part_size) {
            length = length.add(part.grinding.left).add(part.grinding.right);
            width = width.add(part.grinding.top).add(part.grinding.bottom);
        }
        const int32_t scaled_length = round_half_up(length.to_double() * s);
        const int32_t scaled_width = round_half_up(width.to_double() * s);
        // Each unit of quantity becomes its own entry. k carries on across parts, so entries are
        // numbered 0 to demand_count − 1, and it stops at demand_count even if the quantities add
        // up to more.
        for (uint32_t q = 0; q < part.quantity && k < demand_count; ++q, ++k) {
            // In a grained group the part's grain decides how it may lie; otherwise its
            // allow_rotation byte does.
            if (by_grain)
                facade.set_part_with_grain(k, scaled_length, scaled_width, part_grain_byte(part.grain), part.id);
            else
                facade.set_part(k, scaled_length, scaled_width, static_cast<uint8_t>(part.allow_rotation), part.id);
        }
    }

    facade.set_number_of_stock_sheets(stock_count);
    k = 0;
    for (const t_stock_fractional_or_true_shape& item : group_stock.items) {
        // Items with zero quantity take no slot.
        if (item.quantity == 0) continue;
        // An item sends at most demand_count copies. With 5 parts, an item of quantity 20 takes 5
        // slots.
        const uint32_t copies = std::min<uint32_t>(item.quantity, static_cast<uint32_t>(demand_count));
        // When price_per_what is 1, price is per area and is multiplied by the untrimmed length
        // and width; otherwise it is the price of the sheet. Example: 0.01 on 2800 × 2070 gives
        // 57960.
        const double sheet_price = technical_parameters.price_per_what == 1
                                       ? item.price * item.length.to_double() * item.width.to_double()
                                       : item.price;
        // Sheets carry their grain only in a grained group; otherwise they are sent as 255, no
        // grain.
        const uint8_t grain = by_grain ? grain_byte(item.grain) : grain_byte(-1);
        fractional_double length = item.length;
        fractional_double width = item.width;
        t_trim_rect_fractional trims = item.trim;
        // With trims taken first, the sheet shrinks by its trims and is sent with zero trims;
        // convert_sheet_2d adds them back through apply_trims. Example: 2800 × 2070 with 10 on
        // each side goes over as 2780 × 2050.
        if (p.trim_everything_from_beginning) {
            length = length.subtract(trims.left).subtract(trims.right);
            width = width.subtract(trims.top).subtract(trims.bottom);
            trims.reset();
        }
        const int32_t scaled_length = round_half_up(length.to_double() * s);
        const int32_t scaled_width = round_half_up(width.to_double() * s);
        const int32_t top = round_half_up(trims.top.to_double() * s);
        const int32_t left = round_half_up(trims.left.to_double() * s);
        const int32_t bottom = round_half_up(trims.bottom.to_double() * s);
        const int32_t right = round_half_up(trims.right.to_double() * s);
        // Copies also stop at stock_count, since k is shared across items just as it is for parts.
        for (uint32_t c = 0; c < copies && k < stock_count; ++c, ++k)
            facade.set_stock_sheet(k, scaled_length, scaled_width, top, left, bottom, right, item.id, item.priority,
                                   grain, sheet_price);
    }

    switch (p.which_optimization_engine) {
        case 0:
            facade.run_guillotine();
            break;
        case 1:
            facade.run_nested();
            break;
        case 2:
            facade.run_n_stages();
            break;
        default:
            // No optimiser of that number: nothing is placed and the group reports it.
            break;
    }
}

// Optimiser progress callback. user is the engine passed as an untyped pointer and is cast back
// before relaying the optimiser's progress.
void t_cutting_engine::on_progress_2d(void* user) {
    t_cutting_engine& e = *static_cast<t_cutting_engine*>(user);
    e.relay_progress(*e.engine_2d);
}

// Optimiser finished callback. It reads how many sheets and pieces were produced and converts each
// sheet into a layout. Each layout is either added to results_2d or, when group_identical_2d is
// on, merged into an equal layout of this group by raising its quantity.
void t_cutting_engine::on_finished_2d(void* user) {
    t_cutting_engine& e = *static_cast<t_cutting_engine*>(user);
    // These counts are what run_group adds to placed_pieces_2d and what bounds the loop below.
    e.engine_2d->get_number_of_sheets(e.sheets_in_group_2d);
    e.engine_2d->get_number_of_placed_pieces(e.placed_in_group_2d);
    for (int32_t i = 0; i < e.sheets_in_group_2d; ++i) {
        // convert_sheet_2d hands over ownership. The unique_ptr frees the layout when it is merged
        // instead of stored.
        std::unique_ptr<t_solution_fractional_2d> layout(e.convert_sheet_2d(i));
        // Only the group's own layouts can be equal to it: their material is given when the
        // group is done, so the layouts of earlier groups already differ in it.
        t_solution_fractional_2d* equal = nullptr;
        if (e.group_identical_2d)
            for (t_node_single_link* node = e.results_2d.node_at(e.first_layout_of_group_2d_); node && !equal;
                 node = node->next)
                if (t_list_of_sheets_2d::sheet_of(node)->equals_within(*layout, 0.000001))
                    equal = t_list_of_sheets_2d::sheet_of(node);
        // A merged layout only raises the quantity of its equal. Otherwise release passes
        // ownership to results_2d.
        if (equal)
            ++equal->quantity;
        else
            e.results_2d.add_sheet(layout.release());
    }
}

// Builds a layout in job units from optimiser sheet i: its board, pieces with their part data,
// wastes and cuts. Each coordinate is divided by the group's scale. The caller owns the returned
// pointer.
t_solution_fractional_2d* t_cutting_engine::convert_sheet_2d(int32_t i) {
    t_cut_2d_int_interface& facade = *engine_2d;
    const t_parameters_2d_fractional& p = technical_parameters.parameters_2d;
    const double s = scale_2d;
    const int32_t decimals = power_of_ten_2d;
    const bool trims_taken_first = p.trim_everything_from_beginning != 0;
    // Turns optimiser units into job units. At s = 10, 5980 gives 598.
    const auto back = [s](int64_t v) { return plain(static_cast<double>(v) / s); };
    // A size from two corners already scaled back, rounded to the group's decimals.
    const auto extent = [decimals](const fractional_double& from, const fractional_double& to) {
        // Rounding the difference to the group's decimals removes noise left by the division. For
        // example, 610.3 − 12.3 may come out as 597.9999999 and is stored as 598.
        return plain(round_to_decimals(to.to_double() - from.to_double(), decimals));
    };

    auto layout = std::make_unique<t_solution_fractional_2d>();
    t_solution_fractional_2d& l = *layout;
    l.quantity = 1;

    int32_t stock_index = -1;
    int32_t stock_id = -1;
    // stock_index addresses the optimiser's own sheet list for get_stock_sheet. stock_id is the
    // item's id, used to find its label, price data and trims.
    facade.get_sheet_stock(i, stock_index, stock_id);
    t_sheet_fractional_2d& board = l.board;
    board.id = stock_id;
    const t_stock_fractional_or_true_shape* item = stock_item_of(stock, stock_id);
    {
        int32_t length = 0, width = 0, top = 0, left = 0, bottom = 0, right = 0, id = 0, priority = 0;
        // 255 is the no-grain byte; it is cast back to -1 on the board.
        uint8_t grain = 255;
        double price = 0.0;
        facade.get_stock_sheet(stock_index, length, width, top, left, bottom, right, id, priority, grain, price);
        board.length = back(length);
        board.width = back(width);
        board.priority = priority;
        board.grain = static_cast<int8_t>(grain);
        board.sheet_price = price;
        // When trims were taken first they were never sent, so the board trim is left as is here
        // and apply_trims adds it below.
        if (!trims_taken_first) board.trim = t_trim_rect_fractional({back(top), back(left), back(bottom), back(right)});
    }
    if (item) board.label = item->label;
    board.top_corner = {};
    // The board spans from the origin to its full length and width.
    board.bottom_corner = {board.length, board.width};
    // Unit price of the stock item at this sheet's size. When no item matches, pieces and cost are
    // priced 0.
    const double u =
        item ? unit_price_2d(*item, board.length.to_double(), board.width.to_double(), technical_parameters.price_per_what)
             : 0.0;

    int32_t count = 0;
    int32_t si = 0;
    int32_t sid = 0;
    // si and sid are passed to every getter below; their values are not used here.
    facade.get_number_of_pieces(i, count, si, sid);
    int64_t cut_length = 0;
    facade.get_sheet_cut_length(i, cut_length, si, sid);
    l.cut_length = back(cut_length);
    double waste_area = 0.0;
    facade.get_sheet_waste_area(i, waste_area, si, sid);
    // Area scales by s twice: 5,000,000 square units at s = 10 is 50,000.
    l.waste_surface = plain(waste_area / s / s);
    // Reset so the sum over pieces below starts from zero.
    l.size_of_parts = fractional_double();

    // A negative count gives an empty vector, and the loop does not run.
    l.pieces.resize(static_cast<std::size_t>(std::max(count, 0)));
    for (int32_t j = 0; j < count; ++j) {
        t_piece_fractional_2d& piece = l.pieces[static_cast<std::size_t>(j)];
        int32_t x1 = 0, y1 = 0, x2 = 0, y2 = 0, part_index = 0, part_id = -1;
        uint8_t rotated = 0;
        facade.get_piece(i, j, x1, y1, x2, y2, rotated, si, part_index, sid, part_id);
        piece.top_x = back(x1);
        piece.top_y = back(y1);
        piece.bottom_x = back(x2);
        piece.bottom_y = back(y2);
        piece.id = part_id;
        // part_id indexes the engine's full parts list. An id out of range leaves the piece
        // without part data.
        if (part_id >= 0 && part_id < parts.count()) {
            const t_part_fractional_or_true_shape& part = parts.items[static_cast<std::size_t>(part_id)];
            piece.label = part.label;
            piece.customer = part.customer;
            piece.color = static_cast<int32_t>(part.color);
            piece.grain = part.grain;
            piece.allow_rotation = part.allow_rotation;
            piece.edge_band = part.edge_band;
            piece.grinding = part.grinding;
            // Edge bands and grinding are turned by the rotation the optimiser reports, so each
            // side's data follows the turned piece.
            piece.edge_band.rotate_quarter(rotated);
            piece.grinding.rotate_quarter(rotated);
        }
        piece.rotated = rotated;
        // Sizes come from the scaled-back corners, not from the part, so they match the placement
        // and its rotation.
        piece.length = extent(piece.top_x, piece.bottom_x);
        piece.width = extent(piece.top_y, piece.bottom_y);
        // Pieces and solution_cost use the same unit price u, so the cost equals the sum of the
        // piece prices up to float rounding.
        piece.price = piece.length.to_double() * piece.width.to_double() * u;
        l.size_of_parts.add_assign(piece.length.multiply(piece.width));
    }
    l.solution_cost = l.size_of_parts.to_double() * u;

    facade.get_number_of_wastes(i, count, si, sid);
    l.wastes.resize(static_cast<std::size_t>(std::max(count, 0)));
    for (int32_t j = 0; j < count; ++j) {
        t_waste_fractional_2d& w = l.wastes[static_cast<std::size_t>(j)];
        int32_t x1 = 0, y1 = 0, x2 = 0, y2 = 0, top = 0, left = 0, bottom = 0, right = 0, is_trim = 0;
        facade.get_waste(i, j, x1, y1, x2, y2, top, left, bottom, right, is_trim, si, sid);
        w.top_x = back(x1);
        w.top_y = back(y1);
        w.bottom_x = back(x2);
        w.bottom_y = back(y2);
        w.is_trim = is_trim;
        // Same rule as the board trim: trims taken first are left to apply_trims.
        if (!trims_taken_first) w.trim = t_trim_rect_fractional({back(top), back(left), back(bottom), back(right)});
        w.width = extent(w.top_y, w.bottom_y);
        w.length = extent(w.top_x, w.bottom_x);
    }

    // A cut's line, kerf and level as the optimiser gives them.
    struct t_int_cut {
        int32_t x1 = 0, y1 = 0, x2 = 0, y2 = 0, thickness = 0, level = 0;
        // Uses the same back conversion as the rest of the layout, so cuts and relative cuts share
        // one scale. The kerf thickness is scaled back like the coordinates; the level is copied
        // as is.
        void scale_back_into(t_cut_fractional& c, const decltype(back)& scaled_back) const {
            c.top_x = scaled_back(x1);
            c.top_y = scaled_back(y1);
            c.bottom_x = scaled_back(x2);
            c.bottom_y = scaled_back(y2);
            c.thickness = scaled_back(thickness);
            c.level = level;
        }
    };
    facade.get_number_of_cuts(i, count, si, sid);
    l.cuts.resize(static_cast<std::size_t>(std::max(count, 0)));
    for (int32_t j = 0; j < count; ++j) {
        t_cut_fractional& c = l.cuts[static_cast<std::size_t>(j)];
        t_int_cut v;
        int32_t strips = 0;
        uint8_t position = 0;
        facade.get_cut(i, j, v.x1, v.y1, v.x2, v.y2, v.thickness, v.level, strips, position, si, sid);
        v.scale_back_into(c, back);
        c.position = position;
    }
    facade.get_number_of_relative_cuts(i, count, si, sid);
    l.cuts_relative.resize(static_cast<std::size_t>(std::max(count, 0)));
    for (int32_t j = 0; j < count; ++j) {
        t_int_cut v;
        facade.get_relative_cut(i, j, v.x1, v.y1, v.x2, v.y2, v.thickness, v.level, si, sid);
        v.scale_back_into(l.cuts_relative[static_cast<std::size_t>(j)], back);
    }

    // Only when first_fractional_index is set does the layout pass through round_to_denominator
    // with the group's scale.
    if (first_fractional_index != index_code_none) l.round_to_denominator(s);
    // Trims taken off before optimising are applied now in job units, together with the kerf. A
    // sheet without a matching item gets empty trims.
    if (trims_taken_first) l.apply_trims(item ? item->trim : t_trim_rect_fractional(), p.cutter_thickness);
    // Runs last, so it sees the final waste sizes after trims. minimal_useful_size is unscaled
    // here, which matches the layout's job units.
    l.compute_garbage_waste(p.minimal_useful_size);
    return layout.release();
}
