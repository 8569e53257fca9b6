#pragma once

// The busy cursor while an object of this class lives. Nests: the normal cursor comes back when
// the outermost one ends.
class t_busy_cursor {
public:
    t_busy_cursor();
    ~t_busy_cursor();
    t_busy_cursor(const t_busy_cursor&) = delete;
    t_busy_cursor& operator=(const t_busy_cursor&) = delete;
};

// Lets the events waiting in the queue run (repaints, the progress window's Stop button), from
// inside long work on the user-interface thread such as the engine's progress callback.
void process_pending_events();
