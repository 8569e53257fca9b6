#pragma once

#include <cstdint>
#include <utility>

// The optimisers' own quick sort. The pivot is a copy of the middle record ((lo + hi) / 2); i runs
// up from lo while record i sorts before the pivot, j runs down from hi while the pivot sorts before
// record j; when i <= j the two are exchanged and both move on; this repeats while i <= j, and then
// the parts lo..j and i..hi are sorted. Records with equal keys end up in the order this scheme
// gives them, which feeds later choices; a library sort orders ties its own way, so every sort whose
// ties matter goes through here and results repeat on every platform.
//
// before(a, b) is true when a sorts strictly before b; it must be false for a record and itself.
// exchange(i, j) swaps positions i and j (and whatever travels with them).

// spent(n) is told of each range of n records about to be split and may end the sort: when it
// returns true the sort gives up at once and returns false, the records in some order of the same
// records. It only counts and asks; the order it lets the sort finish with is the one without it.
template <class T, class Before, class Exchange, class Spent>
bool middle_pivot_sort(T* records, int32_t lo, int32_t hi, Before before, Exchange exchange, Spent spent) {
    while (lo < hi) {
        if (spent(int64_t{hi} - lo + 1)) return false;
        const T pivot = records[lo + (hi - lo) / 2];
        int32_t i = lo;
        int32_t j = hi;
        while (i <= j) {
            // The bounds never bind for a sound comparison; they keep a faulty one inside the range.
            while (i < hi && before(records[i], pivot))
                ++i;
            while (j > lo && before(pivot, records[j]))
                --j;
            if (i <= j) {
                exchange(i, j);
                ++i;
                --j;
            }
        }
        // The two parts are disjoint, so sorting the smaller one first changes nothing in the
        // result; it only keeps the recursion shallow.
        if (j - lo < hi - i) {
            if (lo < j && !middle_pivot_sort(records, lo, j, before, exchange, spent)) return false;
            lo = i;
        } else {
            if (i < hi && !middle_pivot_sort(records, i, hi, before, exchange, spent)) return false;
            hi = j;
        }
    }
    return true;
}

template <class T, class Before, class Exchange>
void middle_pivot_sort(T* records, int32_t lo, int32_t hi, Before before, Exchange exchange) {
    middle_pivot_sort(records, lo, hi, before, exchange, [](int64_t) { return false; });
}

template <class T, class Before>
void middle_pivot_sort(T* records, int32_t lo, int32_t hi, Before before) {
    middle_pivot_sort(records, lo, hi, before,
                      [records](int32_t i, int32_t j) { std::swap(records[i], records[j]); });
}
