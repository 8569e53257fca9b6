#pragma once

#include "engine_1d/cut1d_interface.h"

// The optimiser's own records behind the facade, for the checks that the getters do not reach.
struct t_cut1d_interface_probe {
    static const t_optimizer_global_1d& optimizer(const t_cut1d_interface& facade) {
        return facade.optimizer;
    }
};
