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
    void add(uint64_t key, const T& value) { buckets_[key].push_back(value); }

    // The first value filed under key, in the order they were added, for which equal(value)
    // holds; null when there is none.
    template <class Equal>
    const T* find(uint64_t key, Equal equal) const {
        const auto bucket = buckets_.find(key);
        if (bucket == buckets_.end()) return nullptr;
        for (const T& value : bucket->second)
            if (equal(value)) return &value;
        return nullptr;
    }

    void clear() { buckets_.clear(); }

private:
    std::unordered_map<uint64_t, std::vector<T>> buckets_;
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
