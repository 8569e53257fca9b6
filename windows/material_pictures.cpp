/*
 * Maps material names to picture files in one folder, and finds, renames, deletes and writes them
 * through Qt's file calls. Every method builds its paths through path_of, so all of them see the
 * same cleaned stem, and lookups follow the order of picture_extensions().
 */
#include "windows/material_pictures.h"

#include "platform/file_names.h"
#include "platform/picture.h"

#include <QFile>
#include <QFileInfo>

QString t_material_pictures::file_stem(const QString& name) {
    QString stem = name;
    sanitize_file_name(stem);
    return stem;
}

QString t_material_pictures::path_of(const QString& name, const QString& extension) const {
    return folder_ + file_stem(name) + QLatin1Char('.') + extension;
}

QString t_material_pictures::find(const QString& name) const {
    for (const QString& extension : picture_extensions()) {
        const QString path = path_of(name, extension);
        // The first extension that exists wins; files under later extensions are not returned.
        if (QFileInfo::exists(path)) return path;
    }
    return QString();
}

bool t_material_pictures::rename(const QString& old_name, const QString& new_name) const {
    if (!find(new_name).isEmpty()) return false;
    const QString from = find(old_name);
    if (from.isEmpty()) return false;
    // QFile::rename refuses a target that exists, where the system's rename would replace it.
    return QFile::rename(from, path_of(new_name, QFileInfo(from).suffix()));
}

// Deletes the file of every extension, not only the one find returns, so no older picture shows up
// later.
void t_material_pictures::remove(const QString& name) const {
    for (const QString& extension : picture_extensions()) {
        const QString path = path_of(name, extension);
        if (QFileInfo::exists(path)) QFile::remove(path);
    }
}

t_write_result t_material_pictures::store(const QString& name, const t_picture& picture,
                                          const QString& extension, QString& written_path) const {
    const QString lower = extension.toLower();
    // Set before the write, so a failed write still reports the path it aimed at.
    written_path = path_of(name, lower);
    const t_write_result written = picture.save_to_file(written_path);
    if (!written.ok) return written;
    for (const QString& other : picture_extensions())
        if (other != lower) QFile::remove(path_of(name, other));
    return written;
}
