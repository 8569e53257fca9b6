#pragma once

#include <cstdint>

// Result codes of the workbook operations, as the windows test them.
inline constexpr int32_t excel_ok = 0;
inline constexpr int32_t excel_not_saved = 1;       // not built or not written; an old file is whole
inline constexpr int32_t excel_cannot_replace = 4;  // written, but an existing target stayed in place
inline constexpr int32_t excel_unreadable = 1;      // a workbook that cannot be read; the grid is unchanged
