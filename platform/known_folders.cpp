/*
 * Asks Qt for the user's standard folders and creates them, giving an empty text when Qt knows no
 * location or the folder cannot be made.
 */
#include "platform/known_folders.h"

#include <QDir>
#include <QStandardPaths>

namespace {

QString made_folder(QStandardPaths::StandardLocation location) {
    QString path = QStandardPaths::writableLocation(location);
    if (path.isEmpty() || !QDir().mkpath(path)) return QString();
    return QDir::cleanPath(path);
}

}  // namespace

QString documents_folder() {
    return made_folder(QStandardPaths::DocumentsLocation);
}

QString config_folder() {
    return made_folder(QStandardPaths::GenericConfigLocation);
}
