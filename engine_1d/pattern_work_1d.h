#pragma once

#include <cstdint>
#include <vector>

#include "engine_1d/pattern_pricing_1d.h"
#include "engine_1d/records_1d.h"
#include "engine_1d/work_poll_1d.h"
#include "foundation/lists.h"

class TActivity;

// The working state of one run of the pattern heuristic (TApplegate1D) and the steps of a pass
// that choose how often to cut which pattern.
//
// Every length here is padded: the real length plus one blade width, so that the padded lengths
// of a pattern's pieces add up to at most the padded stock length exactly when the pieces and the
// kerfs between them fit on the bar.
//
// The merged groups keep the order of the arrays they were built from, and their entries are read
// as the run's progress:
//  - part group: length = padded length, count = demand left, first_index = the position in the
//    demand array of the group's first record not cut yet;
//  - stock group: length = padded length, count = pieces left, price, first_index = the position
//    in the stock array of the group's first record not cut yet.
// A pattern (TActivity) has one count per part group and the stock group it is cut from; its
// value says how often to cut it.
class t_pattern_work_1d {
public:
    // Patterns the enumeration stops at; a pass with more is left to column generation.
    static constexpr int32_t pattern_limit = 1000;
    // Patterns that column generation may price into the program.
    static constexpr int32_t generated_pattern_limit = 300;
    // Patterns priced that the program holds already, at which column generation ends.
    static constexpr int32_t repeated_pattern_limit = 2;

    t_part_1d_array_merged parts;
    t_stock_1d_array_merged stock;
    // TActivity patterns of the current pass, owned.
    t_list_single_link patterns;
    // Per part group: the index of the last enumerated pattern holding it, -1 when none does.
    std::vector<int32_t> last_pattern_of;

    int32_t blade_width = 0;
    int32_t level = 1;
    int32_t max_garbage_waste = 0;
    int32_t min_reused_waste = 0;
    // Units of the job's lengths that make one whole unit (a millimetre, or an inch): the pricing
    // counts its table in whole units, so that a job written more finely is priced at about the
    // same cost.
    int32_t length_unit = 1;
    // The pricing table is not used for a stock group whose tables would pass this; the search
    // prices it alone.
    int64_t max_price_table_bytes = int64_t{256} << 20;
    t_price_table_1d price_table;
    t_price_search_1d price_search;
    // Per stock group.
    std::vector<t_last_pricing_1d> last_pricing;
    // Asked for progress before each program of column generation and as the work of a pass is
    // done (the enumeration, the searches, the programs, the pricing), which on a large job or at
    // a high level may take long. A stop seen there ends the step under way; the values are then
    // no plan to cut.
    t_work_poll_1d poll;

    t_pattern_work_1d() = default;
    ~t_pattern_work_1d();
    t_pattern_work_1d(const t_pattern_work_1d&) = delete;
    t_pattern_work_1d& operator=(const t_pattern_work_1d&) = delete;

    // The merged groups of the two arrays, with the blade width added to every length. The poll is
    // told of every record; a stop ends it with the groups in no state to run a pass on.
    void build_groups(const t_part_1d_int_array& demand, const t_stock_1d_int_array& stock_records);

    int32_t part_count() const { return parts.count(); }
    int32_t stock_count() const { return stock.count(); }
    bool waste_limits_set() const { return max_garbage_waste != 0 || min_reused_waste != 0; }
    // The leftover rule: a leftover strictly between the two limits is refused.
    bool leftover_accepted(double leftover) const {
        return !(max_garbage_waste < leftover && leftover < min_reused_waste);
    }

    // Deletes every pattern and empties the list.
    void clear_patterns();
    // A new pattern of stock group s, owned by the list; its counts are zero.
    TActivity* add_pattern(int32_t s);
    // The patterns in list order.
    std::vector<TActivity*> pattern_array() const;

    // Every way to fill each stock group, group after group, as patterns added to the list: part
    // groups in order, each taking 0 up to as many pieces as fit and are still demanded, the last
    // one as many as it can. Patterns with no piece are included. Fills last_pattern_of. Once the
    // list would hold more than pattern_limit patterns it stops at once, sets too_many_patterns
    // and adds none (last_pattern_of then says none).
    void enumerate_patterns();
    // The last enumeration stopped past pattern_limit.
    bool too_many_patterns = false;

    // Without waste limits: enumerates the patterns and, when they are few enough for the cover
    // search to be cheap (product of the patterns' useful count ranges within level x 100000),
    // sets their values to the cheapest cover of the demand. False when the job is too large; the
    // enumerated patterns then stay for generate_columns.
    bool quick_patterns();
    // Exhaustive search for the cheapest counts whose patterns cover every part group's demand
    // (stock availability aside); the best counts become the values. Values stay untouched when no
    // cover exists. A stop ends it with the best counts found so far.
    void search_cover();

    // Sets the values of a pass that quick_patterns did not settle: a bounded branch and bound
    // over the enumerated patterns, or the covering program over them, or column generation from
    // starting patterns (too many patterns, or waste limits set). After a stop the values are
    // those of the last program solved, or none.
    void generate_columns();
    // One starting pattern per part group that fits some stock group under the leftover rule:
    // one piece of it with waste limits, otherwise filled greedily from it on, round the groups.
    void initial_patterns();
    // Branch and bound over the enumerated patterns for the most placed length within the demand
    // and the stock left, the lower price on a tie; the best counts become the values. True when
    // the search ended within level x 10000 leaves and was not stopped.
    bool search_patterns();
};
