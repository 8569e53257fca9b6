#pragma once

#include <QString>

// File names the user types, and the time stamp of backup and proposed file names.

// False for an empty name, for one holding " * / : < > ? \ or |, and for the device names CON,
// PRN, AUX, NUL, COM1 to COM9 and LPT1 to LPT9 in any letter case (files and projects travel
// to systems where those cannot be files).
bool is_valid_file_name(const QString& name);

// Replaces each \ / : * ? " < > and | by "_"; true when it replaced any.
bool sanitize_file_name(QString& name);

// The current local time as "2024_03_07_14_05_09" (year, month, day, hour, minute, second).
QString timestamp_text();
