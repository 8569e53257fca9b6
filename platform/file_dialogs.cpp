/*
 * Turns filter strings of the form description|patterns|description|patterns into Qt name filters,
 * and after a save dialog gives a name typed without a suffix the extension that fits the chosen
 * filter. The dialog runs through the installed handler, so a test script and the real dialog both
 * get the extension added afterwards.
 */
#include "platform/file_dialogs.h"

#include "platform/dialog_seam.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QRegularExpression>

namespace {

bool has_wildcard(const QString& s) {
    return s.contains(QLatin1Char('*')) || s.contains(QLatin1Char('?')) || s.contains(QLatin1Char('['));
}

// "*.xml", ".xml" and "xml" all mean the extension xml.
QString bare_extension(QString ext) {
    ext = ext.trimmed();
    while (ext.startsWith(QLatin1Char('*')) || ext.startsWith(QLatin1Char('.')))
        ext.remove(0, 1);
    // A pattern that still holds a wildcard after stripping, such as *.x?l, names no single
    // extension and gives an empty string.
    return has_wildcard(ext) ? QString() : ext;
}

}  // namespace

std::vector<t_file_filter> parse_file_filter(const QString& filter) {
    std::vector<t_file_filter> result;
    const QStringList parts = filter.split(QLatin1Char('|'));
    // Parts are taken in pairs; a trailing description without patterns is dropped, and so is a
    // pair whose patterns are all blank.
    for (qsizetype i = 0; i + 1 < parts.size(); i += 2) {
        t_file_filter f;
        f.description = parts[i].trimmed();
        for (const QString& pattern : parts[i + 1].split(QLatin1Char(';'))) {
            QString p = pattern.trimmed();
            if (!p.isEmpty()) f.patterns.append(p);
        }
        if (!f.patterns.isEmpty()) result.push_back(f);
    }
    return result;
}

QString qt_name_filter(const t_file_filter& filter) {
    QString description = filter.description;
    // Strips a parenthesised pattern list from the end of the description, so "XML files (*.xml)"
    // becomes "XML files" and the patterns are not shown twice.
    static const QRegularExpression trailing_patterns(QStringLiteral("\\s*\\([^()]*\\*[^()]*\\)\\s*$"));
    description.remove(trailing_patterns);
    QString patterns = filter.patterns.join(QLatin1Char(' '));
    return description.isEmpty() ? QStringLiteral("(%1)").arg(patterns)
                                 : QStringLiteral("%1 (%2)").arg(description, patterns);
}

QString extension_to_add(const std::vector<t_file_filter>& filters, int32_t filter_index,
                         const QString& default_ext) {
    QString fallback = bare_extension(default_ext);
    if (fallback.isEmpty()) return QString();
    // filter_index is 1-based; 0 or an index past the list means no filter was chosen, and the
    // default is used.
    if (filter_index < 1 || static_cast<size_t>(filter_index) > filters.size()) return fallback;
    // The default stands while the chosen filter takes it; another filter brings its own.
    const QStringList& patterns = filters[filter_index - 1].patterns;
    for (const QString& pattern : patterns)
        if (bare_extension(pattern).compare(fallback, Qt::CaseInsensitive) == 0) return fallback;
    // With default xml and filter *.csv this gives csv; with *.* nothing survives stripping, so
    // xml stays.
    QString from_filter = bare_extension(patterns.first());
    return from_filter.isEmpty() ? fallback : from_filter;
}

QString with_default_extension(const QString& path, const std::vector<t_file_filter>& filters,
                               int32_t filter_index, const QString& default_ext) {
    // A name that already has a suffix is kept as typed: report.txt stays report.txt even under an
    // XML filter.
    if (path.isEmpty() || !QFileInfo(path).suffix().isEmpty()) return path;
    QString ext = extension_to_add(filters, filter_index, default_ext);
    if (ext.isEmpty()) return path;
    QString stem = path;
    // Trailing dots are dropped first, so "report." becomes report.xml rather than report..xml.
    while (stem.endsWith(QLatin1Char('.')))
        stem.chop(1);
    return stem + QLatin1Char('.') + ext;
}

// Without a title of its own, the dialog's is Qt's, in the language Qt's texts follow.
QString t_file_dialog::caption() const {
    if (!title.isEmpty()) return title;
    return kind == t_file_dialog_kind::save ? QCoreApplication::translate("QFileDialog", "Save As")
                                            : QCoreApplication::translate("QFileDialog", "Open");
}

bool t_file_dialog::execute(QWidget* parent) {
    if (!dialog_handler().file(*this, parent)) return false;
    if (kind == t_file_dialog_kind::save)
        file_name = with_default_extension(file_name, parse_file_filter(filter), filter_index, default_ext);
    return true;
}

bool select_folder(const QString& title, QString& folder, QWidget* parent) {
    return dialog_handler().folder(title, folder, parent);
}
