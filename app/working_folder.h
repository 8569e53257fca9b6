#pragma once

#include <QString>

// The working folder keeps everything the program holds between runs: the stock inventory, the
// materials with their pictures, the settings, default folders for lists, projects and results,
// and the backups. A small file in the user's configuration folder remembers where it is.

inline constexpr char working_folder_file_name[] = "sn1d11wd.txt";
inline constexpr char stock_file_name[] = "stock1d.xml";
inline constexpr char materials_file_name[] = "materials.xml";
inline constexpr char technical_file_name[] = "technical.xml";

// The working folder and the paths derived from it. Every folder ends with "/".
struct t_project_files_sn1d {
    QString parts_file;  // the parts list last opened or saved; empty for none
    QString stock_file;
    QString materials_file;
    QString parts_folder;
    QString projects_folder;
    QString materials_images_folder;
    QString results_folder;
    QString working_folder;
    QString backup_folder;
    QString backup_stock_folder;
    QString backup_materials_folder;
};

// The folder of the working-folder file: the user's configuration folder, else the temporary
// folder; with a final "/". Empty when neither exists nor can be made.
QString app_data_folder();

// Whether a file can be made in the folder: a new file of a name of its own is made and removed
// again, so no file of the user's is ever touched.
bool is_folder_writable(const QString& folder);

// The working folder stored in the file: its whole first line, blanks and control characters
// trimmed, with "/" added when missing. False, with an empty working folder, when the file cannot
// be read or names none.
bool read_working_folder_file(t_project_files_sn1d& files, const QString& path);
// The working folder alone, in UTF-8, without line break; the file is replaced whole.
bool write_working_folder_file(const t_project_files_sn1d& files, const QString& path);

// The documents folder + "Velmora/Sarnel 1D/".
QString default_working_folder();

// The stored working folder, made when it does not exist yet; the default folder when none is
// stored or the stored one cannot be written.
void resolve_working_folder(t_project_files_sn1d& files, const QString& working_folder_file_path);

// The files and folders below the working folder; parts_file is left alone.
void derive_paths(t_project_files_sn1d& files);

// Makes the working folder and the folders below it where missing. False only when the working
// folder itself cannot be made; a sub-folder that cannot be made is left out.
bool create_folders(const t_project_files_sn1d& files);
