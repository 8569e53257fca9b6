/*
 * Loads the working folder's stock, settings, technical parameters and materials into the engine
 * and the program's records, and collects the paths of files that exist but fail to load.
 * report_unreadable_files later copies each such file aside and tells the user about it.
 * migrate_old_data_folder fills a working folder that has no stock file from an older folder, by
 * copying files only.
 */
#include "app/startup_data.h"

#include "app/working_folder.h"
#include "foundation/atomic_file.h"
#include "model/cutting_engine.h"
#include "model/materials.h"
#include "platform/file_names.h"
#include "platform/message_dialogs.h"
#include "platform/text_bridge.h"
#include "settings/app_settings.h"
#include "texts/text_slots.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace {

bool is_file(const QString& path) {
    return QFileInfo(path).isFile();
}

// Loads path into a record with load (a member's load_file); a failure is noted once.
template <class F>
void load_noting_failure(const QString& path, F load, QStringList& unreadable) {
    // A path already listed is not added again. A file reached twice, such as the older settings
    // file tried for both settings and technical parameters, is therefore reported once.
    if (!load(path.toStdString()) && !unreadable.contains(path)) unreadable << path;
}

}  // namespace

bool load_startup_data(const t_project_files_sn1d& files, t_cutting_engine& engine, t_app_settings& settings,
                       t_bars_type_array& materials, t_stock_load stock, QStringList& unreadable) {
    // The stock file's presence decides everything: without it nothing else is loaded, and false
    // tells the caller to treat the run as a first run.
    if (!is_file(files.stock_file)) return false;
    if (stock == t_stock_load::load)
        load_noting_failure(files.stock_file, [&](const std::string& p) { return engine.stock.load_file(p); },
                            unreadable);

    const QString& folder = files.working_folder;
    const QString older = folder + QLatin1String(older_settings_file_name);
    const QString interface = folder + QLatin1String(interface_settings_file_name);
    // The settings loader finds its own file. On failure, the file blamed is interface.xml when it
    // exists, else the older file, and nothing is listed when neither exists.
    if (!load_settings_from_working_folder(settings, folder.toStdString())) {
        const QString chosen = QFileInfo::exists(interface) ? interface : older;
        if (QFileInfo::exists(chosen) && !unreadable.contains(chosen)) unreadable << chosen;
    }
    const QString technical = folder + QLatin1String(technical_file_name);
    // Technical parameters fall back to the older settings file; when neither is a regular file,
    // nothing is loaded.
    if (const QString chosen = is_file(technical) ? technical : older; is_file(chosen))
        load_noting_failure(
            chosen, [&](const std::string& p) { return engine.technical_parameters.load_file(p); }, unreadable);

    if (is_file(files.materials_file))
        load_noting_failure(files.materials_file, [&](const std::string& p) { return materials.load_file(p); },
                            unreadable);
    return true;
}

QString unreadable_copy_path(const QString& file) {
    QString stem = file;
    // The ".xml" ending is matched in any case and dropped so the suffix can go before it. For
    // example, "C:/w/Stock.XML" gives "C:/w/Stock_unreadable_", then the timestamp text, then
    // ".xml".
    if (stem.endsWith(QLatin1String(".xml"), Qt::CaseInsensitive)) stem.chop(4);
    return stem + QStringLiteral("_unreadable_") + timestamp_text() + QStringLiteral(".xml");
}

void report_unreadable_files(const QStringList& unreadable, QWidget* parent) {
    for (const QString& file : unreadable) {
        // The copy's result is not checked; the error message is shown whether or not the copy was
        // made.
        QFile::copy(file, unreadable_copy_path(file));
        show_error(utf8_to_qstring(txt_error_loading_file) + QStringLiteral(": ") + file, parent);
    }
}

void migrate_old_data_folder(const t_project_files_sn1d& files, const QString& old_folder) {
    // Migration runs only into a folder with no stock file, so a working folder already in use is
    // left as it is.
    if (is_file(files.stock_file)) return;
    const QString old = old_folder.endsWith(u'/') ? old_folder : old_folder + u'/';
    // QFile::copy never replaces an existing file.
    if (is_file(old + QLatin1String(stock_file_name)))
        QFile::copy(old + QLatin1String(stock_file_name), files.stock_file);
    if (is_file(old + QLatin1String(materials_file_name)))
        QFile::copy(old + QLatin1String(materials_file_name), files.materials_file);

    // The pictures folder is created even when the old folder has none. A mkdir that fails because
    // the folder exists changes nothing.
    QDir().mkdir(files.materials_images_folder);
    const QDir pictures(old + QStringLiteral("materials_images"));
    if (!pictures.exists()) return;
    for (const QFileInfo& entry : pictures.entryInfoList(QDir::Files | QDir::Hidden | QDir::System)) {
        const QString target = files.materials_images_folder + entry.fileName();
        if (!QFileInfo::exists(target)) {
            QFile::copy(entry.filePath(), target);
            continue;
        }
        // A picture of the same name is replaced, whole or not at all.
        QFile source(entry.filePath());
        if (!source.open(QIODevice::ReadOnly)) continue;
        const QByteArray bytes = source.readAll();
        if (source.error() != QFileDevice::NoError) continue;
        write_file_atomically(target.toStdString(),
                              std::string_view(bytes.constData(), static_cast<size_t>(bytes.size())));
    }
}
