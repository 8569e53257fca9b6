#pragma once

// Two panels beside a splitter in a container (data and results side by side, parts above stock).
// When the container takes a new size, the rule says whether it may and which panel gives way.

struct t_panel_resize {
    bool allowed = false;
    // The panels' sizes afterwards; unchanged when the rule leaves them to the layout.
    int first = 0;
    int second = 0;
};

// The container may always grow: the first panel grows back to the size wanted for it (the one it
// was given or the user dragged it to) before the second takes the rest, so a window shrunk and
// grown again shows its panels as before. It may shrink while it stays larger than both panels and
// the splitter together (the panels then keep their sizes). Below that it may shrink as long as it
// stays larger than twice the splitter's minimum and the splitter: the first panel takes the loss,
// unless it would fall below the minimum, in which case the second panel does. Any smaller size is
// refused. A hidden container may take any size.
t_panel_resize panel_resize_rule(bool container_hidden, int new_size, int current_size, int first, int second,
                                 int splitter_size, int min_size, int wanted_first);
