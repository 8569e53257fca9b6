#pragma once

// The generated workshop jobs the benchmarks share: 20,000 pieces over three profiles, a job whose
// lengths are written to whole units or finer, and the check that a run cut each demanded piece
// exactly once.

#include <cstdint>
#include <string>
#include <vector>

#include "foundation/random_generator.h"
#include "model/cutting_engine.h"
#include "model/materials.h"

inline void add_part(t_cutting_engine& e, int32_t length, uint32_t quantity, const char* material) {
    t_part_fractional_or_true_shape part;
    part.kind = item_kind_linear;
    part.length = fractional_double(length);
    part.quantity = quantity;
    part.material = material;
    part.label = std::to_string(e.parts.count()).c_str();
    part.id = e.parts.count();
    e.parts.items.push_back(std::move(part));
}

inline void add_bar(t_cutting_engine& e, int32_t length, uint32_t quantity, const char* material,
                    double price) {
    t_stock_fractional_or_true_shape item;
    item.kind = item_kind_linear;
    item.length = fractional_double(length);
    item.quantity = quantity;
    item.material = material;
    item.price = price;
    item.id = e.stock.count();
    e.stock.items.push_back(std::move(item));
}

// 20,000 pieces (times `times`) of 200 to 3000 mm over one or three profiles, each with bars of
// 6000 and 6500 mm in plenty. rows_per_material piece types share each profile's pieces in random
// proportions; with one row per piece every row has quantity 1.
inline void workshop_job(t_cutting_engine& e, int32_t rows_per_material, bool row_per_piece,
                         int32_t material_count = 3, int32_t times = 1) {
    const char* materials[] = {"pipe 40", "angle 30", "flat 50"};
    const int32_t pieces_per_material[] = {(material_count == 1 ? 20000 : 8000) * times, 7000 * times,
                                           5000 * times};
    t_random_generator random;
    random.seed(20000);
    for (int32_t m = 0; m < material_count; ++m) {
        std::vector<int32_t> lengths;
        std::vector<uint32_t> weights;
        uint32_t weight_total = 0;
        for (int32_t t = 0; t < rows_per_material; ++t) {
            lengths.push_back(static_cast<int32_t>(random.next_in_range(200, 3001)));
            weights.push_back(random.next_in_range(1, 11));
            weight_total += weights.back();
        }
        std::vector<uint32_t> counts(lengths.size(), 0);
        for (int32_t i = 0; i < pieces_per_material[m]; ++i) {
            uint32_t pick = random.next_in_range(0, weight_total);
            std::size_t t = 0;
            while (pick >= weights[t]) {
                pick -= weights[t];
                ++t;
            }
            if (row_per_piece)
                add_part(e, lengths[t], 1, materials[m]);
            else
                ++counts[t];
        }
        for (std::size_t t = 0; t < counts.size(); ++t)
            if (counts[t] > 0) add_part(e, lengths[t], counts[t], materials[m]);
        add_bar(e, 6000, 20000 * static_cast<uint32_t>(times), materials[m], 60);
        add_bar(e, 6500, 20000 * static_cast<uint32_t>(times), materials[m], 65);
    }
}

// A job whose lengths can be written to whole units or finer, the same job either way: `lengths`
// lengths drawn between shortest and longest (in `finest` parts of the unit) and written to
// 1 / `written` of the unit (`written` divides `finest`), `each` pieces of every one, cut from
// stock lengths in whole units, as many bars of each as there are pieces.
struct t_fine_job {
    int32_t lengths = 40;
    uint32_t each = 25;
    int32_t finest = 100;
    int32_t shortest = 17400;
    int32_t longest = 277100;
    std::vector<int32_t> stock = {6000, 12000};
    // A stock length's price is the length over this; a job in fractions takes no decimals, and its
    // prices are whole.
    double units_per_price = 100.0;
    bool mitred = false;
};

inline void fine_job(t_cutting_engine& e, const t_fine_job& job, int32_t written) {
    t_random_generator random;
    random.seed(static_cast<uint32_t>(job.lengths) * 7919u + static_cast<uint32_t>(job.longest));
    const int32_t step = job.finest / written;
    for (int32_t t = 0; t < job.lengths; ++t) {
        // The first two are the shortest and the longest.
        const int32_t drawn =
            t == 0   ? job.shortest
            : t == 1 ? job.longest
                     : static_cast<int32_t>(random.next_in_range(static_cast<uint32_t>(job.shortest),
                                                                 static_cast<uint32_t>(job.longest) + 1));
        const int32_t rounded = (drawn + step / 2) / step;  // in 1 / written of the unit
        add_part(e, 0, job.each, "profile");
        t_part_fractional_or_true_shape& part = e.parts.items.back();
        if (written == 1)
            part.length = fractional_double(rounded);
        else if (written % 10 == 0)
            part.length.assign_double(static_cast<double>(rounded) / written);
        else {  // a mixed number, such as 7 3/16"
            part.length = fractional_double(rounded / written);
            part.length.numerator = rounded % written;
            part.length.denominator = written;
            part.length.normalize();
        }
        if (job.mitred) {
            part.angle_1 = 45.0;
            part.angle_2 = 135.0;
        }
    }
    const auto bars = static_cast<uint32_t>(job.lengths) * job.each;
    for (int32_t length : job.stock)
        add_bar(e, length, bars, "profile", length / job.units_per_price);
}

// Each demanded piece cut exactly once, and only pieces that were demanded.
inline std::string check_each_piece_cut_once(const t_cutting_engine& e) {
    std::vector<int64_t> cut(e.parts.items.size(), 0);
    for (const t_node_single_link* node = e.results_1d.head; node; node = node->next) {
        const t_solution_fractional_1d& p = *t_list_of_bars::bar_of(node);
        for (const t_piece_fractional_1d& piece : p.pieces) {
            if (piece.id < 0 || static_cast<std::size_t>(piece.id) >= cut.size()) return "piece of no part";
            cut[static_cast<std::size_t>(piece.id)] += p.quantity;
        }
    }
    for (std::size_t i = 0; i < cut.size(); ++i)
        if (cut[i] != e.parts.items[i].quantity)
            return "part " + std::to_string(i) + " cut " + std::to_string(cut[i]);
    return "ok";
}

// The settings every benchmark runs its jobs with: a blade of 3, useful leftovers from 500, the
// materials of the job in materials.
inline void prepare_workshop_run(t_cutting_engine& e, t_bars_type_array& materials, int32_t level,
                                 int32_t seed) {
    materials.add_materials_of_parts(e.parts);
    materials.add_materials_of_stock(e.stock);
    e.materials = &materials;
    t_parameters_1d_fractional& p = e.technical_parameters.parameters_1d;
    p.cutter_thickness = fractional_double(3);
    p.minimal_useful_size = fractional_double(500);
    p.optimization_level = level;
    p.random_seed = seed;
}
