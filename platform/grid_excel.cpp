/*
 * Chooses the workbook format version, moves a workbook file name onto the extension that version
 * writes (asking before that names an existing file), and loads a workbook's first sheet into a
 * grid as texts. The import reads the whole sheet before touching the grid, so a failed read
 * leaves the grid as it was; the filling runs inside one update bracket.
 */
#include "platform/grid_excel.h"

#include "platform/grid.h"
#include "platform/message_dialogs.h"
#include "platform/sheet_reader.h"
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
    // A dot before the last slash belongs to a folder, as in "a.b/c", so that name has no
    // extension and stays.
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

int32_t import_grid_from_excel(t_grid& grid, const QString& path, std::string* reason) {
    t_sheet_texts sheet;
    const t_sheet_read_result read = read_first_sheet(path, sheet);
    if (!read.ok) {
        if (reason) *reason = read.reason;
        return excel_unreadable;
    }
    t_grid_update_bracket bracket(grid);
    // One extra row and column: sheet cell (0,0) lands in grid cell (1,1) and column 0 takes the
    // row number, so a 3 x 2 sheet gives 4 rows and 3 columns.
    grid.set_row_count(sheet.rows + 1);
    grid.set_column_count(sheet.columns + 1);
    for (int32_t i = 1; i <= sheet.rows; ++i) {
        grid.set_cell_int(0, i, i);
        for (int32_t j = 1; j <= sheet.columns; ++j)
            grid.set_cell_text(j, i, sheet.at(i - 1, j - 1));
    }
    return excel_ok;
}
