#include "platform/grid_excel.h"

#include "platform/message_dialogs.h"
#include "texts/text_slots.h"

#include <QFileInfo>
#include <QString>

bool excel_major_version(int32_t& version) {
    version = 16;
    return true;
}

bool adjust_excel_extension(QString& file_name, QWidget* parent) {
    const qsizetype slash = file_name.lastIndexOf(QLatin1Char('/'));
    const qsizetype dot = file_name.lastIndexOf(QLatin1Char('.'));
    if (dot < 0 || dot < slash) return true;
    const QString extension = file_name.mid(dot).toLower();
    if (extension != QLatin1String(".xls") && extension != QLatin1String(".xlsx")) return true;

    int32_t version = 0;
    excel_major_version(version);
    const QString adjusted =
        file_name.left(dot) + (version < 12 ? QLatin1String(".xls") : QLatin1String(".xlsx"));
    if (adjusted == file_name) return true;
    if (QFileInfo::exists(adjusted)) {
        const QString question = QString::fromUtf8(txt_file_exists_replace) + QStringLiteral(": ") + adjusted;
        if (show_message(t_message_kind::confirmation, question, t_message_buttons::yes_no, parent) != mr_yes)
            return false;
    }
    file_name = adjusted;
    return true;
}
