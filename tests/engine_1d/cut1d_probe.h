#pragma once

#include "engine_1d/cut1d_interface.h"

// The optimiser's own records behind the facade, for the checks that the getters do not reach.
struct t_cut1d_interface_probe {
    static const t_optimizer_global_1d& optimizer(const t_cut1d_interface& facade) {
        return facade.optimizer;
    }
    // The poll of the optimiser's counted work, whose calls a test makes frequent.
    static t_work_poll_1d& work_poll(t_cut1d_interface& facade) { return facade.optimizer.work_poll(); }
};
