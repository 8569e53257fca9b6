#pragma once

// Who this program is: its name (also the window title and the user agent of the update check),
// its version, which the update check compares with the newest on the maker's site, and its maker.
inline constexpr char program_name[] = "Sarnel 1D";
inline constexpr char program_version_text[] = "11.14.4.0";
inline constexpr char program_maker_name[] = "Velmora";
