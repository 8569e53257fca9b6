/*
 * Files behind the parts and stock lists: saving a list as XML, keeping time-stamped copies of the
 * stock list under the working folder's backup/stock folder and restoring one, and exporting or
 * printing a list grid. A backup's file name carries its stamp. list_stock_backups turns each name
 * into a row text of the form year/month/day;hour:minute:second, and restore_stock_backup maps
 * that text back to the name with backup_file_name_of, so the two conversions must stay inverse.
 * Restoring copies the backup's bytes over the stock file with an atomic write.
 */
#include "app/list_files.h"

#include "foundation/atomic_file.h"
#include "model/parts.h"
#include "model/stock.h"
#include "platform/file_names.h"
#include "platform/grid.h"
#include "platform/grid_excel.h"
#include "platform/grid_utilities.h"
#include "platform/locale_separators.h"
#include "platform/message_dialogs.h"
#include "platform/print_dialog.h"
#include "platform/text_bridge.h"
#include "texts/text_slots.h"

#include <QDir>
#include <QFile>
#include <QPrinter>

#include <charconv>
#include <string>

namespace {

QString backup_stock_folder(const QString& working_folder) {
    QString folder = working_folder;
    // An empty working folder gives the relative path "backup/stock/". Otherwise exactly one slash
    // joins the two parts.
    if (!folder.isEmpty() && !folder.endsWith(u'/')) folder += u'/';
    return folder + QStringLiteral("backup/stock/");
}

// A whole number of 32 bits, with an optional sign and nothing else around it.
bool read_whole_number(const QString& text, int32_t& value) {
    std::string digits = text.toStdString();
    // from_chars accepts a leading minus but no plus, so one plus is stripped here. A second plus,
    // as in "++5", and empty text are refused. The whole text must be consumed, so " 5" and "5x"
    // fail, and a value outside int32 gives an error.
    if (!digits.empty() && digits.front() == '+') digits.erase(0, 1);
    if (digits.empty() || digits.front() == '+') return false;
    const char* end = digits.data() + digits.size();
    const auto [stop, error] = std::from_chars(digits.data(), end, value);
    return error == std::errc() && stop == end;
}

}  // namespace

bool is_xml_list_path(const QString& path) {
    // The extension alone decides, in any case. Both save functions refuse any other path before
    // writing.
    return path.endsWith(QLatin1String(".xml"), Qt::CaseInsensitive);
}

bool save_parts_list_file(const QString& path, t_parts_fractional_or_true_shape_array& parts) {
    if (!is_xml_list_path(path)) return false;
    return static_cast<bool>(parts.save_file(path.toStdString()));
}

bool save_stock_list_file(const t_stock_fractional_or_true_shape_array& stock, const QString& path) {
    if (!is_xml_list_path(path)) return false;
    return static_cast<bool>(stock.save_file(path.toStdString()));
}

bool backup_stock_list(const t_stock_fractional_or_true_shape_array& stock, const QString& working_folder) {
    const QString folder = backup_stock_folder(working_folder);
    // mkpath creates missing parent folders and succeeds when the folder already exists.
    if (!QDir().mkpath(folder)) return false;
    return save_stock_list_file(
        stock, folder + QStringLiteral("stock1d_") + timestamp_text() + QStringLiteral(".xml"));
}

bool backup_and_save_stock_list(const t_stock_fractional_or_true_shape_array& stock,
                                const QString& working_folder, const QString& path) {
    // If the backup fails, the save is skipped: the list reaches path only after the same list was
    // written to the backup folder.
    return backup_stock_list(stock, working_folder) && save_stock_list_file(stock, path);
}

bool parse_backup_file_name(const QString& name, t_backup_file_name& result) {
    QString stem = name;
    // Only the last extension is cut, so "a.b.xml" keeps "a.b".
    if (const qsizetype dot = stem.lastIndexOf(u'.'); dot >= 0) stem.truncate(dot);

    // The sixth "_" from the end starts the fields.
    qsizetype cut = stem.size();
    for (int found = 0; found < 6; ++found) {
        // Each search starts just left of the underscore found before. With fewer than six
        // underscores, the whole name becomes the prefix and the result is false.
        cut = cut > 0 ? stem.lastIndexOf(u'_', cut - 1) : -1;
        if (cut < 0) {
            result.prefix = name;
            return false;
        }
    }
    // The prefix may contain underscores of its own. After the cut there are exactly five more, so
    // split gives exactly six fields.
    result.prefix = stem.left(cut);
    const QStringList fields = stem.mid(cut + 1).split(u'_');
    int32_t* const targets[] = {&result.year, &result.month,  &result.day,
                                &result.hour, &result.minute, &result.second};
    for (int i = 0; i < 6; ++i) {
        // Only the last field is trimmed. A field that is no whole number fails, and the fields
        // read before it stay written in result.
        const QString field = i == 5 ? trimmed_text(fields[i]) : fields[i];
        if (!read_whole_number(field, *targets[i])) return false;
    }
    return true;
}

QString backup_list_text(const t_backup_file_name& name) {
    // Every field but the year is padded to two digits. A name whose fields were written with two
    // digits therefore maps back to the same name.
    const auto two = [](int32_t n) { return QStringLiteral("%1").arg(n, 2, 10, QLatin1Char('0')); };
    return QString::number(name.year) + u'/' + two(name.month) + u'/' + two(name.day) + u';' +
           two(name.hour) + u':' + two(name.minute) + u':' + two(name.second);
}

QString backup_file_name_of(const QString& list_text) {
    QString stamp = list_text;
    // Each separator that backup_list_text writes becomes an underscore again. The prefix is
    // always "stock1d_", so a backup with any other prefix never matches.
    for (const QChar separator : {u'/', u';', u':'})
        stamp.replace(separator, u'_');
    return QStringLiteral("stock1d_") + stamp + QStringLiteral(".xml");
}

QStringList list_stock_backups(const QString& working_folder) {
    // Hidden and system files are listed too. The .xml and parse tests below decide which ones
    // become rows.
    QStringList names = QDir(backup_stock_folder(working_folder))
                            .entryList(QDir::Files | QDir::Hidden | QDir::System, QDir::NoSort);
    // By the plain order of the names: the stamps then run from the oldest to the newest.
    std::sort(names.begin(), names.end());
    QStringList rows;
    t_backup_file_name parsed;
    for (const QString& name : names) {
        if (!name.endsWith(QLatin1String(".xml"), Qt::CaseInsensitive)) continue;
        if (!parse_backup_file_name(name, parsed)) continue;
        QString row = backup_list_text(parsed);
        // A name with unpadded fields, another prefix or text around a field maps to a different
        // name. It is left out because restore_stock_backup could not find it from the row text.
        if (backup_file_name_of(row) == name) rows.append(std::move(row));
    }
    return rows;
}

bool restore_stock_backup(const QString& working_folder, const QString& list_text,
                          const QString& stock_path) {
    // An empty row text means no backup was chosen, and no file is opened.
    if (list_text.isEmpty()) return false;
    QFile backup(backup_stock_folder(working_folder) + backup_file_name_of(list_text));
    if (!backup.open(QIODevice::ReadOnly)) return false;
    const QByteArray bytes = backup.readAll();
    // A read error returns before writing, so the stock file stays as it was.
    if (backup.error() != QFileDevice::NoError) return false;
    return static_cast<bool>(
        write_file_atomically(stock_path.toStdString(), std::string_view(bytes.constData(), bytes.size())));
}

bool export_list_grid(const t_grid& grid, QString path, QWidget* parent) {
    bool written = false;
    // A .csv path in any case is written as CSV with the locale's list separator; every other path
    // goes to the Excel export.
    if (path.endsWith(QLatin1String(".csv"), Qt::CaseInsensitive)) {
        written = export_grid_to_csv(grid, path, list_separator());
    } else {
        // No: the user keeps the file the new name would replace.
        if (!adjust_excel_extension(path, parent)) return false;
        written = export_grid_to_excel(grid, path) == excel_ok;
    }
    // Both exports report failure the same way, naming the path. A refused extension change
    // returns earlier without a message.
    if (!written) show_error(utf8_to_qstring(txt_cannot_save_file) + QStringLiteral(": ") + path, parent);
    return written;
}

bool print_list_grid(t_grid& grid, const QString& title, const t_print_dialog& dialog, QWidget* parent) {
    const std::unique_ptr<QPrinter> printer = dialog.execute(parent);
    // When the dialog gives no printer, false is returned with no message.
    if (!printer) return false;
    printer->setDocName(title);
    // The title, header and margins are written into the grid's own print options, so they remain
    // set on the grid after this call.
    t_grid_print_options& options = grid.print_options();
    options.title = title;
    options.header = QStringList{title};
    options.header_distance = 0.01;
    options.margins = QMarginsF(0.05, 0.05, 0.05, 0.05);
    options.fit_to_page_width = true;
    if (grid.print(*printer)) return true;
    // If the printer has an output file name, printing went to a file and the message names that
    // file; otherwise it names the printer.
    const QString file = printer->outputFileName();
    show_error(file.isEmpty() ? utf8_to_qstring(txt_printing) + QStringLiteral(": ") + printer->printerName()
                              : utf8_to_qstring(txt_cannot_save_file) + QStringLiteral(": ") + file,
               parent);
    return false;
}
