/*
 * Inflates the open ZIP entry on a worker thread into a ring of four 64 KiB slots, while next()
 * hands those slots to the parsing. filled_, handed_ and released_ count blocks under mutex_. A
 * slot is filled again only once the parsing has released the block that was in it.
 */
#include "platform/workbook_reader/part_inflation.h"

t_inflation::t_inflation(unzFile file) : file_(file), thread_([this] { run(); }) {}

t_inflation::~t_inflation() {
    {
        const std::lock_guard lock(mutex_);
        quit_ = true;
    }
    changed_.notify_all();
    thread_.join();
}

int t_inflation::next(const char*& data) {
    std::unique_lock lock(mutex_);
    // A new call means the block handed before is done with.
    released_ = handed_;
    changed_.notify_all();
    changed_.wait(lock, [&] { return filled_ > handed_; });
    const t_block& block = blocks_[handed_++ % slots];
    data = block.bytes;
    return block.size;
}

void t_inflation::run() {
    for (uint64_t i = 0;; ++i) {
        {
            std::unique_lock lock(mutex_);
            // The block in the parsing's hands keeps its slot.
            changed_.wait(lock, [&] { return quit_ || i < released_ + slots; });
            if (quit_) return;
        }
        t_block& block = blocks_[i % slots];
        block.size = unzReadCurrentFile(file_, block.bytes, sizeof block.bytes);
        {
            const std::lock_guard lock(mutex_);
            filled_ = i + 1;
        }
        changed_.notify_all();
        // A size of 0 (end) or below 0 (damage) is the last block inflated.
        if (block.size <= 0) return;
    }
}
