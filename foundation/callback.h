#pragma once

// A callback slot of the optimiser facades: the function is called with the user pointer as its
// only argument; results are read back through the facade's getters.
struct t_callback {
    void (*function)(void*) = nullptr;
    void* user = nullptr;

    void clear() {
        function = nullptr;
        user = nullptr;
    }
    // Calls the function when one is set.
    void operator()() const {
        if (function) function(user);
    }
};
