/*
 * Builds a small covering program for the solver tests. The constructor turns each column spec
 * into an owned TActivity, links it into the list in the same order and records its cost
 * alongside, so costs, owned and list all share one column index. set_values seeds every
 * activity's value and values reads them back in column order.
 */
#pragma once

#include "engine_1d/activity.h"
#include "foundation/lists.h"

#include <memory>
#include <utility>
#include <vector>

// A covering program for the solver tests: one TActivity column per entry, in a list as the
// pattern heuristic keeps them.
struct lp_program {
    struct column {
        std::vector<int32_t> counts;
        double cost;
    };

    std::vector<double> demands;
    std::vector<double> costs;
    std::vector<std::unique_ptr<TActivity>> owned;
    t_list_single_link list;

    lp_program(std::vector<double> row_demands, const std::vector<column>& columns)
        : demands(std::move(row_demands)) {
        for (const column& c : columns) {
            auto activity = std::make_unique<TActivity>(static_cast<int32_t>(c.counts.size()));
            activity->counts = c.counts;
            list.add(activity.get());
            // owned keeps each activity alive for the program's lifetime, since the list is given
            // only the raw pointer.
            owned.push_back(std::move(activity));
            costs.push_back(c.cost);
        }
    }

    int32_t rows() const { return static_cast<int32_t>(demands.size()); }

    void set_values(double value) {
        for (auto& a : owned)
            a->value = value;
    }
    std::vector<double> values() const {
        std::vector<double> v;
        for (const auto& a : owned)
            v.push_back(a->value);
        return v;
    }
};
