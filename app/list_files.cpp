#include "app/list_files.h"

#include "model/parts.h"
#include "model/stock.h"
#include "platform/file_names.h"
#include "platform/text_bridge.h"

#include <QDir>

#include <charconv>
#include <string>

namespace {

bool is_xml_path(const QString& path) {
    return path.endsWith(QLatin1String(".xml"), Qt::CaseInsensitive);
}

// A whole number of 32 bits, with an optional sign and nothing else around it.
bool read_whole_number(const QString& text, int32_t& value) {
    std::string digits = text.toStdString();
    if (!digits.empty() && digits.front() == '+') digits.erase(0, 1);
    if (digits.empty() || digits.front() == '+') return false;
    const char* end = digits.data() + digits.size();
    const auto [stop, error] = std::from_chars(digits.data(), end, value);
    return error == std::errc() && stop == end;
}

}  // namespace

bool save_parts_list_file(const QString& path, t_parts_fractional_or_true_shape_array& parts) {
    if (!is_xml_path(path)) return false;
    return static_cast<bool>(parts.save_file(path.toStdString()));
}

bool save_stock_list_file(const t_stock_fractional_or_true_shape_array& stock, const QString& path) {
    if (!is_xml_path(path)) return false;
    return static_cast<bool>(stock.save_file(path.toStdString()));
}

bool backup_stock_list(const t_stock_fractional_or_true_shape_array& stock, const QString& working_folder) {
    QString folder = working_folder;
    if (!folder.endsWith(u'/')) folder += u'/';
    folder += QStringLiteral("backup/stock/");
    if (!QDir().mkpath(folder)) return false;
    return save_stock_list_file(
        stock, folder + QStringLiteral("stock1d_") + timestamp_text() + QStringLiteral(".xml"));
}

bool backup_and_save_stock_list(const t_stock_fractional_or_true_shape_array& stock,
                                const QString& working_folder, const QString& path) {
    return backup_stock_list(stock, working_folder) && save_stock_list_file(stock, path);
}

bool parse_backup_file_name(const QString& name, t_backup_file_name& result) {
    QString stem = name;
    if (const qsizetype dot = stem.lastIndexOf(u'.'); dot >= 0) stem.truncate(dot);

    // The sixth "_" from the end starts the fields.
    qsizetype cut = stem.size();
    for (int found = 0; found < 6; ++found) {
        cut = cut > 0 ? stem.lastIndexOf(u'_', cut - 1) : -1;
        if (cut < 0) {
            result.prefix = name;
            return false;
        }
    }
    result.prefix = stem.left(cut);
    const QStringList fields = stem.mid(cut + 1).split(u'_');
    int32_t* const targets[] = {&result.year, &result.month,  &result.day,
                                &result.hour, &result.minute, &result.second};
    for (int i = 0; i < 6; ++i) {
        const QString field = i == 5 ? trimmed_text(fields[i]) : fields[i];
        if (!read_whole_number(field, *targets[i])) return false;
    }
    return true;
}
