/*
 * Finds, keeps and lays out the working folder. resolve_working_folder reads the folder named in
 * the working-folder file, makes it and tests it with a probe file, and otherwise falls back to
 * the documents-based default. derive_paths then builds every sub-folder and file path by plain
 * appending, which relies on the final "/" that with_final_slash gives. create_folders makes those
 * folders, so it has to run after derive_paths.
 */
#include "app/working_folder.h"

#include "foundation/atomic_file.h"
#include "platform/known_folders.h"
#include "platform/text_bridge.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryFile>

namespace {

QString with_final_slash(QString folder) {
    // An empty folder stays empty rather than becoming "/", which would name the root; "C:/jobs"
    // becomes "C:/jobs/".
    if (!folder.isEmpty() && !folder.endsWith(u'/')) folder += u'/';
    return folder;
}

// Blanks and control characters, and a byte-order mark an editor may have left.
QString trimmed_of_controls(QString text) {
    text = trimmed_text(text);
    // The mark sits before the first character, so the first trim cannot reach blanks that follow
    // it; trimming again after cutting it off removes them.
    if (text.startsWith(QChar(0xFEFF))) text = trimmed_text(text.mid(1));
    return text;
}

}  // namespace

QString app_data_folder() {
    QString folder = config_folder();
    if (folder.isEmpty()) {
        folder = QDir::tempPath();
        // mkpath also returns true when the folder already exists, so only a temporary folder that
        // cannot be made gives the empty result.
        if (folder.isEmpty() || !QDir().mkpath(folder)) return {};
    }
    return with_final_slash(folder);
}

bool is_folder_writable(const QString& folder) {
    const QString trimmed = trimmed_of_controls(folder);
    if (trimmed.isEmpty()) return false;
    // QTemporaryFile replaces the XXXXXX with characters of its own, so the probe never takes the
    // name of an existing file.
    QTemporaryFile probe(with_final_slash(trimmed) + QStringLiteral("test_XXXXXX.txt"));
    return probe.open();  // made exclusively under a new name; removed when probe goes
}

bool read_working_folder_file(t_project_files_sn1d& files, const QString& path) {
    // Cleared first so that every false return leaves the working folder empty, as the header
    // promises.
    files.working_folder.clear();
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return false;
    const QByteArray line = file.readLine();
    // readLine keeps the line break, and the trim removes it; an empty file or a blank first line
    // gives an empty folder and so false.
    files.working_folder = with_final_slash(trimmed_of_controls(QString::fromUtf8(line)));
    return !files.working_folder.isEmpty();
}

bool write_working_folder_file(const t_project_files_sn1d& files, const QString& path) {
    const QByteArray bytes = files.working_folder.toUtf8();
    return write_file_atomically(path.toStdString(),
                                 std::string_view(bytes.constData(), static_cast<size_t>(bytes.size())))
        .ok;
}

QString default_working_folder() {
    QString documents = documents_folder();
    if (documents.isEmpty()) documents = QDir::homePath() + QStringLiteral("/Documents");
    return with_final_slash(documents) + QStringLiteral("Velmora/Sarnel 1D/");
}

void resolve_working_folder(t_project_files_sn1d& files, const QString& working_folder_file_path) {
    if (read_working_folder_file(files, working_folder_file_path)) {
        // The result of mkpath is not checked here because the writability probe that follows
        // fails for a folder that could not be made.
        QDir().mkpath(files.working_folder);
        if (is_folder_writable(files.working_folder)) return;
    }
    // The default is neither made nor tested here; create_folders makes it later.
    files.working_folder = default_working_folder();
}

void derive_paths(t_project_files_sn1d& files) {
    const QString& w = files.working_folder;
    // With an empty working folder these become relative names such as "parts/".
    files.parts_folder = w + QStringLiteral("parts/");
    files.projects_folder = w + QStringLiteral("projects/");
    files.results_folder = w + QStringLiteral("results/");
    files.materials_images_folder = w + QStringLiteral("materials_images/");
    files.backup_folder = w + QStringLiteral("backup/");
    files.backup_stock_folder = w + QStringLiteral("backup/stock/");
    files.backup_materials_folder = w + QStringLiteral("backup/materials/");
    files.stock_file = w + QLatin1String(stock_file_name);
    files.materials_file = w + QLatin1String(materials_file_name);
}

bool create_folders(const t_project_files_sn1d& files) {
    QDir dir;
    if (files.working_folder.isEmpty() || !dir.mkpath(files.working_folder)) return false;
    // The results of the sub-folder mkpath calls are ignored, and empty entries are skipped, so
    // one missing sub-folder does not fail the whole call.
    for (const QString* folder : {&files.parts_folder, &files.projects_folder, &files.results_folder,
                                  &files.materials_images_folder, &files.backup_folder,
                                  &files.backup_stock_folder, &files.backup_materials_folder})
        if (!folder->isEmpty()) dir.mkpath(*folder);
    return true;
}
