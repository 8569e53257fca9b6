#pragma once

#include <QString>
#include <QStringList>

#include <cstdint>
#include <vector>

class QWidget;

// Open and save dialogs as the windows describe them: a filter string of description and pattern
// pairs ("Excel (*.xls, *.xlsx)|*.xls; *.xlsx|CSV (*.csv)|*.csv"), a 1-based filter index in and
// out, a default extension, a starting folder and a proposed name. Shown through the dialog seam.

enum class t_file_dialog_kind { open, save };

struct t_file_dialog {
    t_file_dialog_kind kind = t_file_dialog_kind::open;
    QString title;             // empty: "Open" or "Save As"
    QString filter;            // "Description|*.a; *.b|…"; blanks after ";" are allowed
    int32_t filter_index = 1;  // 1-based; one out of range starts on the first filter
    QString default_ext;       // "xml", ".xml" or "*.xml"
    QString initial_dir;
    QString file_name;  // the proposed name in, the chosen full path out
    bool overwrite_prompt = false;
    // The picture of the highlighted file shows beside the list, for choosing among pictures.
    bool picture_preview = false;

    // Shows the dialog; true with file_name and filter_index set when the user accepted it.
    // A name saved without an extension gets one (extension_to_add).
    bool execute(QWidget* parent = nullptr);

    QString caption() const;
};

struct t_file_filter {
    QString description;
    QStringList patterns;  // "*.xls", "*.xlsx"
};

// The filters of a filter string, in order; a description without patterns is dropped.
std::vector<t_file_filter> parse_file_filter(const QString& filter);

// The filter as Qt's dialogs take it: "Excel (*.xls *.xlsx)". A description that already ends in
// a list of patterns in parentheses loses it, so the patterns do not show twice.
QString qt_name_filter(const t_file_filter& filter);

// The extension a save dialog adds to a name without one: the default extension while the chosen
// filter takes it (or names no extension), else the first extension of the chosen filter; empty
// without a default extension, so a dialog without one adds nothing.
QString extension_to_add(const std::vector<t_file_filter>& filters, int32_t filter_index,
                         const QString& default_ext);

// path with that extension added when its file name has none.
QString with_default_extension(const QString& path, const std::vector<t_file_filter>& filters,
                               int32_t filter_index, const QString& default_ext);

// The folder dialog, which lets the user make new folders. folder: the starting folder in, the
// chosen one out. False on cancel.
bool select_folder(const QString& title, QString& folder, QWidget* parent = nullptr);
