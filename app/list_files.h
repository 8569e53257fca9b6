#pragma once

#include <QString>

#include <cstdint>

class t_parts_fractional_or_true_shape_array;
class t_stock_fractional_or_true_shape_array;

// The parts list and the stock inventory in the program's own XML list files, and the time-stamped
// backups kept of the stock file before every save of it.

// Writes the list when the path ends in ".xml" (any case); any other extension writes nothing and
// gives false.
bool save_parts_list_file(const QString& path, t_parts_fractional_or_true_shape_array& parts);
bool save_stock_list_file(const t_stock_fractional_or_true_shape_array& stock, const QString& path);

// The stock saved as working_folder + "backup/stock/stock1d_" + time stamp + ".xml", the folder
// made where missing. Two backups within one second share the name; the later one replaces it.
bool backup_stock_list(const t_stock_fractional_or_true_shape_array& stock, const QString& working_folder);

// The backup first, and the stock file only when the backup was written, so the inventory is never
// replaced without a copy of what it now holds. True only when both were written.
bool backup_and_save_stock_list(const t_stock_fractional_or_true_shape_array& stock,
                                const QString& working_folder, const QString& path);

// What a backup's file name tells: "stock1d_2024_01_31_12_05_09.xml" is the prefix "stock1d" and
// the moment 2024-01-31 12:05:09.
struct t_backup_file_name {
    QString prefix;
    int32_t year = 0;
    int32_t month = 0;
    int32_t day = 0;
    int32_t hour = 0;
    int32_t minute = 0;
    int32_t second = 0;
};

// Reads a file name (without folder) as a backup's: the extension is dropped, and the six fields
// after the sixth "_" from the end are year, month, day, hour, minute and second. False when the
// name has fewer than six "_" (the prefix is then the whole name) or when a field is no whole
// number within 32 bits (blanks after the second are allowed: "…_09 .xml"), so a stray copy such
// as "stock1d_2026_01_02_03_04_05 (copy).xml" is simply not a backup.
bool parse_backup_file_name(const QString& name, t_backup_file_name& result);
