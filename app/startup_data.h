#pragma once

#include <QString>
#include <QStringList>

class QWidget;
class t_bars_type_array;
class t_cutting_engine;
struct t_app_settings;
struct t_project_files_sn1d;

// What the program loads from its working folder at start-up and after a change of working
// folder, and the copy of an old folder's data into a new one.

// Whether the engine's stock is loaded from the stock file or kept as it is (a change of working
// folder keeps a stock that could not be saved, and writes it into the new folder).
enum class t_stock_load { load, keep };

// Loads the stock file into the engine's stock (unless kept), "interface.xml" (else the older
// "sn1d11_settings.xml") into the settings, "technical.xml" (else the older file) into the
// engine's technical parameters, and the materials file into materials, each where it exists.
// A file that exists but does not load leaves its record as it was and is added to unreadable.
// False, with nothing loaded, when the working folder has no stock file: the program then starts
// as on its first run.
bool load_startup_data(const t_project_files_sn1d& files, t_cutting_engine& engine, t_app_settings& settings,
                       t_bars_type_array& materials, t_stock_load stock, QStringList& unreadable);

// Where an unreadable file is kept before the program's next save replaces it: beside it, as
// "stock1d_unreadable_2024_03_07_14_05_09.xml".
QString unreadable_copy_path(const QString& file);

// Copies each unreadable file beside itself (an existing copy is never replaced) and tells the
// user which file could not be loaded.
void report_unreadable_files(const QStringList& unreadable, QWidget* parent = nullptr);

// Brings the stock, the materials and their pictures of the old working folder into the current
// one when it has no stock file yet. The stock and materials files already there are kept;
// pictures of the same name are replaced. Folders among the pictures are skipped. Nothing is
// loaded; failures are ignored.
void migrate_old_data_folder(const t_project_files_sn1d& files, const QString& old_folder);
