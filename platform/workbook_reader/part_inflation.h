#pragma once

// The entry open in a workbook's ZIP, inflated on a thread of its own a few blocks ahead of the
// parsing: inflating is a fifth of the work on a sheet.

#include <minizip/unzip.h>

#include <array>
#include <condition_variable>
#include <cstdint>
#include <mutex>
#include <thread>

class t_inflation {
public:
    // Starts the thread; throws std::system_error where it cannot be started.
    explicit t_inflation(unzFile file);
    // Ends the thread wherever it is; the entry stays open.
    ~t_inflation();
    t_inflation(const t_inflation&) = delete;
    t_inflation& operator=(const t_inflation&) = delete;

    // The next block, which stays as it is until this is called again: its size, 0 at the end of
    // the entry, below 0 where the entry is damaged.
    int next(const char*& data);

private:
    static constexpr uint64_t slots = 4;
    struct t_block {
        char bytes[65536];
        int size = 0;
    };

    void run();

    unzFile file_;
    std::array<t_block, slots> blocks_;
    std::mutex mutex_;
    std::condition_variable changed_;
    uint64_t filled_ = 0;    // blocks inflated
    uint64_t handed_ = 0;    // blocks handed to the parsing
    uint64_t released_ = 0;  // blocks the parsing is done with
    bool quit_ = false;
    std::thread thread_;  // last: it starts once the rest is made
};
