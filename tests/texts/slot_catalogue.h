#pragma once

// The whole slot list as a table the tests can walk, and a way to see what a loader writes.

#include <cstddef>
#include <cstring>
#include <map>
#include <string>
#include <vector>

#include "texts/text_slots.h"

struct t_slot_entry {
    std::string name;
    char* bytes;
    std::size_t size;
    bool composite;
};

inline const std::vector<t_slot_entry>& all_slots() {
    static const std::vector<t_slot_entry> slots = {
#define SARNEL_LOADED_SLOT(name, size) {#name, name, size, false},
#define SARNEL_COMPOSITE_SLOT(name, size) {#name, name, size, true},
#include "texts/text_slots.def"
#undef SARNEL_LOADED_SLOT
#undef SARNEL_COMPOSITE_SLOT
    };
    return slots;
}

inline const t_slot_entry& slot_named(const std::string& name) {
    for (const t_slot_entry& slot : all_slots()) {
        if (slot.name == name) return slot;
    }
    static const t_slot_entry none{"", nullptr, 0, false};
    return none;
}

// Every byte of every slot, terminators and what lies behind them included.
inline std::vector<std::string> snapshot_slots() {
    std::vector<std::string> bytes;
    for (const t_slot_entry& slot : all_slots())
        bytes.emplace_back(slot.bytes, slot.size);
    return bytes;
}

inline void restore_slots(const std::vector<std::string>& bytes) {
    const std::vector<t_slot_entry>& slots = all_slots();
    for (std::size_t i = 0; i < slots.size(); ++i)
        std::memcpy(slots[i].bytes, bytes[i].data(), slots[i].size);
}

// A byte no UTF-8 text starts with: a slot whose first byte is still this was not written.
inline constexpr unsigned char unwritten_mark = 0xFF;

inline void mark_slots(bool composite) {
    for (const t_slot_entry& slot : all_slots()) {
        if (slot.composite == composite) std::memset(slot.bytes, unwritten_mark, slot.size);
    }
}

// The slots a loader writes, by name, with the text it leaves there; "<unterminated>" for a
// slot it left without a zero byte. The slots are as they were afterwards.
inline std::map<std::string, std::string> texts_written_by(void (*loader)()) {
    const std::vector<std::string> before = snapshot_slots();
    mark_slots(false);
    loader();
    std::map<std::string, std::string> written;
    for (const t_slot_entry& slot : all_slots()) {
        if (slot.composite || static_cast<unsigned char>(slot.bytes[0]) == unwritten_mark) continue;
        const void* end = std::memchr(slot.bytes, 0, slot.size);
        written[slot.name] = end ? std::string(slot.bytes) : std::string("<unterminated>");
    }
    restore_slots(before);
    return written;
}
