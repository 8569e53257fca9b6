#pragma once

#include <cstdint>

// What a message dialog or a modal window ended with. The numbers are those the windows were
// designed around (the same for message boxes and forms), and a window may end with a code of
// its own, such as 100 for the history window's Restore.
using t_modal_result = int32_t;

inline constexpr t_modal_result mr_none = 0;  // still open, or closed without an answer
inline constexpr t_modal_result mr_ok = 1;
inline constexpr t_modal_result mr_cancel = 2;
inline constexpr t_modal_result mr_yes = 6;
inline constexpr t_modal_result mr_no = 7;
