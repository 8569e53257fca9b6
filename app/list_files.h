#pragma once

#include <QString>
#include <QStringList>

#include <cstdint>
#include <vector>

class QWidget;
class Tf_import_data_window;
class t_grid;
class t_parts_fractional_or_true_shape_array;
class t_stock_fractional_or_true_shape_array;
struct t_columns_parts;
struct t_columns_settings;
struct t_columns_stock;
struct t_print_dialog;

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

// ".xml" in any case: the program's own list files.
bool is_xml_list_path(const QString& path);

// --- opening a list ---------------------------------------------------------------------------------

// A list file by its extension, in any case: ".xml" is the program's own list; ".xls", ".xlsx",
// ".xlsm" and ".csv" are tables that go through the import window, where the user says which
// column holds which field (each column starts with the field it had at the last import, and the
// choices are kept for the next one). False, with the list unchanged, when the file cannot be read
// (a table says "Error: <path>"; a CSV file says nothing), when the user cancels, when no column
// holds the length (the message "Error") and for any other extension. A stock list must exist.
bool open_parts_list_file(t_parts_fractional_or_true_shape_array& parts, const QString& path,
                          Tf_import_data_window& import_window, t_columns_settings& columns);
bool open_stock_list_file(t_stock_fractional_or_true_shape_array& stock, const QString& path,
                          Tf_import_data_window& import_window, t_columns_settings& columns);

// The import's fields by kind, as the settings remember them per column: 0 the row-number column,
// -1 no field. Parts: 1 length, 2 quantity, 3 height, 4 material, 5 label, 6 angle 1, 7 angle 2,
// 8 customer. Stock: 1 length, 2 quantity, 3 height, 4 material, 5 price, 6 label, 7 priority.
enum class t_list_kind { parts, stock };

// The field names the import window offers, after an empty first item: for parts "", Length,
// Quantity, Height, Material, Label, Angle 1, Angle 2, Customer; for stock "", Length, Quantity,
// Height, Material, Label, Price, Priority. In the current language.
QStringList import_field_names(t_list_kind kind);
// A kind's field name; the empty text for a kind the list does not have.
QString import_kind_caption(t_list_kind kind, int32_t field_kind);
// Row 0 of the import grid from the remembered kinds: "#" over the row numbers, then each column's
// field name, empty for a column without a field or without a remembered kind.
void set_import_headers(t_grid& grid, t_list_kind kind, const std::vector<int32_t>& order);
// The kinds row 0 names, one per grid column (0 for the row numbers, -1 for a header that names no
// field). When two columns carry the same name, both get its kind.
std::vector<int32_t> read_import_headers(const t_grid& grid, t_list_kind kind);
// The import map of the kinds: each field's grid column (the later column when two carry it), -1
// for a field no column holds, the row check boxes in column 0. Stock has no angle columns.
void import_map_from_order(const std::vector<int32_t>& order, t_columns_parts& map);
void import_map_from_order(const std::vector<int32_t>& order, t_columns_stock& map);

// --- backups ------------------------------------------------------------------------------------------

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

// --- the history of the stock file ------------------------------------------------------------------

// How the history lists a backup: 2024/03/05;14:07:09, every field after the year with two digits.
QString backup_list_text(const t_backup_file_name& name);
// The backup's file name that a list text stands for: "stock1d_2024_03_05_14_07_09.xml".
QString backup_file_name_of(const QString& list_text);

// The backups in working_folder + "backup/stock/", hidden ones too, as list texts in the order of
// their file names (oldest first). Only a file that its list text names again is listed, so every
// row previews and restores the very file it came from: "notes.txt", a copy such as
// "stock1d_2026_01_02_03_04_05 (copy).xml", or "stock1d_2026_1_2_3_4_5.xml" are not.
QStringList list_stock_backups(const QString& working_folder);

// Replaces the stock file at stock_path by the backup a list text names, written through the
// atomic writer; no backup of the replaced file is made. False, with the stock file unchanged,
// when the backup cannot be read or the stock file not written.
bool restore_stock_backup(const QString& working_folder, const QString& list_text, const QString& stock_path);

// --- export of a list grid ----------------------------------------------------------------------------

// The grid as the user sees it into a CSV file (".csv", in any case: the user's list separator) or
// a workbook (any other name; ".xls" becomes ".xlsx", asking before that replaces another file, and
// a No writes nothing and says nothing). A file that cannot be written is reported as "Cannot save
// the file: <path>". True when the file was written.
bool export_list_grid(const t_grid& grid, QString path, QWidget* parent = nullptr);

// The grid printed after the print dialog, one page wide, under a header line of the title, which
// also names the print job. A printer that refuses the job is reported. True when printed.
bool print_list_grid(t_grid& grid, const QString& title, const t_print_dialog& dialog,
                     QWidget* parent = nullptr);
