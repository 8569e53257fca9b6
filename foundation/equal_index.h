#pragma once

#include <cstdint>
#include <unordered_map>
#include <vector>

// Finds, among records added one after another, the first that equals a new one, where equality
// is tolerant in some fields (sizes, angles) and exact in others (texts, ids). The caller files
// each record under a key built from its exact fields: equal records must get equal keys, unequal
// ones may share a key. A lookup then compares only the records filed under one key, not the whole
// list, which on a run of thousands of distinct records is the difference between a moment and
// seconds.
template <class T>
class t_equal_index {
public:
    void add(uint64_t key, const T& value) {
        const auto added = static_cast<int32_t>(entries_.size());
        entries_.push_back({value, -1});
        const auto [chain, fresh] = chains_.try_emplace(key, t_chain{added, added});
        if (fresh) return;
        entries_[static_cast<std::size_t>(chain->second.last)].next = added;
        chain->second.last = added;
    }

    // The first value filed under key, in the order they were added, for which equal(value)
    // holds; null when there is none. The pointer is good until the next add.
    template <class Equal>
    const T* find(uint64_t key, Equal equal) const {
        const auto chain = chains_.find(key);
        if (chain == chains_.end()) return nullptr;
        for (int32_t i = chain->second.first; i >= 0; i = entries_[static_cast<std::size_t>(i)].next)
            if (equal(entries_[static_cast<std::size_t>(i)].value))
                return &entries_[static_cast<std::size_t>(i)].value;
        return nullptr;
    }

    void clear() {
        entries_.clear();
        chains_.clear();
    }

private:
    // The values of one key are chained through the entries, so a key costs one node of the map
    // and no list of its own.
    struct t_entry {
        T value;
        int32_t next;  // the entry filed next under the same key, -1 none
    };
    struct t_chain {
        int32_t first;
        int32_t last;
    };
    std::vector<t_entry> entries_;
    std::unordered_map<uint64_t, t_chain> chains_;
};

// A key for t_equal_index: FNV-1a over the parts added, in order.
class t_index_key {
public:
    t_index_key& add(uint64_t n) {
        for (int b = 0; b < 8; ++b)
            mix(static_cast<uint8_t>(n >> (8 * b)));
        return *this;
    }
    // The code units and the terminator, so that "ab" + "c" and "a" + "bc" differ. A null text
    // counts as empty.
    t_index_key& add(const char16_t* text) {
        for (; text && *text; ++text) {
            mix(static_cast<uint8_t>(*text));
            mix(static_cast<uint8_t>(*text >> 8));
        }
        mix(0);
        mix(0);
        return *this;
    }

    uint64_t value() const { return value_; }

private:
    void mix(uint8_t byte) {
        value_ ^= byte;
        value_ *= 1099511628211ull;
    }

    uint64_t value_ = 14695981039346656037ull;
};
