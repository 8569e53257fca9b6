#pragma once

// Jobs drawn once and written to several resolutions, the same job each time: a list whose lengths
// are drawn to the hundredth of a millimetre and written to whole millimetres, tenths or
// hundredths (each rounded up, so that a coarser list never holds a shorter piece), and published
// kinds of instance in whole units with every length and the bar multiplied by 10 or 100.

#include <cstdint>
#include <string>
#include <vector>

#include "bench/support/workshop_jobs.h"
#include "foundation/random_generator.h"
#include "model/cutting_engine.h"

// `lengths` lengths drawn between shortest and longest (hundredths of a millimetre), `each`
// pieces of every one, on stock of the given lengths in whole millimetres, priced by length, as
// many bars of each as there are pieces.
struct t_drawn_job {
    int32_t lengths = 0;
    uint32_t each = 1;
    int32_t shortest = 0;
    int32_t longest = 0;
    std::vector<int32_t> stock;
    uint32_t seed = 1;
};

// The drawn lengths in hundredths of a millimetre; the same for every resolution.
inline std::vector<int32_t> drawn_lengths(const t_drawn_job& job) {
    t_random_generator random;
    random.seed(static_cast<int32_t>(job.seed));
    std::vector<int32_t> drawn;
    for (int32_t t = 0; t < job.lengths; ++t)
        drawn.push_back(static_cast<int32_t>(random.next_in_range(static_cast<uint32_t>(job.shortest),
                                                                  static_cast<uint32_t>(job.longest) + 1)));
    return drawn;
}

// The job with its lengths written to 1 / written of a millimetre (1, 10 or 100), rounded up.
inline void drawn_job(t_cutting_engine& e, const t_drawn_job& job, int32_t written) {
    const int32_t step = 100 / written;
    for (const int32_t drawn : drawn_lengths(job)) {
        const int32_t rounded = (drawn + step - 1) / step;
        add_part(e, 0, job.each, "profile");
        t_part_fractional_or_true_shape& part = e.parts.items.back();
        if (written == 1)
            part.length = fractional_double(rounded);
        else
            part.length.assign_double(static_cast<double>(rounded) / written);
    }
    const auto bars = static_cast<uint32_t>(job.lengths) * job.each;
    for (const int32_t length : job.stock)
        add_bar(e, length, bars, "profile", length / 100.0);
}

// A published kind of instance in whole units: one piece of each length, on bars of one length.
struct t_whole_job {
    std::vector<int32_t> lengths;
    int32_t bar = 0;
};

// Pieces of 150 to 200 on bars of 1,000, `pieces` of them, written to the hundredth: a bar holds
// five to six, and many fillings are near equal.
inline t_drawn_job fifths_job(int32_t pieces, uint32_t seed) {
    t_drawn_job job;
    job.lengths = pieces;
    job.shortest = 15000;
    job.longest = 20000;
    job.stock = {1000};
    job.seed = seed;
    return job;
}

// `triples` triples of 250 to 500 that each fill a bar of 1,000 exactly: the best plan uses one
// bar a triple and leaves nothing.
inline t_whole_job triplet_job(int32_t triples, uint32_t seed) {
    t_random_generator random;
    random.seed(static_cast<int32_t>(seed));
    t_whole_job job;
    job.bar = 1000;
    for (int32_t t = 0; t < triples; ++t) {
        const auto first = static_cast<int32_t>(random.next_in_range(380, 491));
        const auto second =
            static_cast<int32_t>(random.next_in_range(250, static_cast<uint32_t>((1000 - first) / 2) + 1));
        job.lengths.insert(job.lengths.end(), {first, second, 1000 - first - second});
    }
    return job;
}

// `pieces` pieces of 20,000 to 35,000 on bars of 100,000: three to four a bar, a hard kind of
// instance for column generation.
inline t_whole_job hard_job(int32_t pieces, uint32_t seed) {
    t_random_generator random;
    random.seed(static_cast<int32_t>(seed));
    t_whole_job job;
    job.bar = 100000;
    for (int32_t p = 0; p < pieces; ++p)
        job.lengths.push_back(static_cast<int32_t>(random.next_in_range(20000, 35001)));
    return job;
}

// The instance with every length and the bar times `factor`, as many bars as pieces.
inline void whole_job(t_cutting_engine& e, const t_whole_job& job, int32_t factor) {
    for (const int32_t length : job.lengths)
        add_part(e, length * factor, 1, "profile");
    add_bar(e, job.bar * factor, static_cast<uint32_t>(job.lengths.size()), "profile", job.bar / 100.0);
}
