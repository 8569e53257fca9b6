#pragma once

// The first sheet of a workbook as an independent reader reads it (data/read_first_sheet.py:
// xlrd for XLS, openpyxl for XLSX), and the program's texts of it held against that, value by
// value, as the grid shows each: a number in the grid's form of a real, a text as it is, an
// error as its text ("#N/A"), a boolean of an XLS as 1 or 0 and of an XLSX as TRUE or FALSE, an
// XLS date in libfreexl's form ("2024-03-15", "2024-03-15 08:30:00" or "08:30:00", each
// compared by the parts it shows; a time alone, which a format of dates shows on the day 0 of
// 1900, "1900-01-00", by its time), an XLSX date as its serial number.

#include "platform/grid_store.h"
#include "platform/sheet_reader.h"

#include "tests/platform/spreadsheet_test_support.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>
#include <QStringList>

#include <map>
#include <utility>

struct t_independent_read {
    bool read = false;
    QString why;  // why the independent reader refused the file
    // By row and column from 0: the kind ("number", "text", "boolean", "error", "date") and value.
    std::map<std::pair<int, int>, std::pair<QString, QJsonValue>> cells;
};

// One run of the reader for all the files.
inline std::vector<t_independent_read> read_independently(const QStringList& paths) {
    const QJsonArray files = QJsonDocument::fromJson(run_data_script("read_first_sheet.py", paths)).array();
    std::vector<t_independent_read> reads;
    for (const QJsonValue& file : files) {
        t_independent_read read;
        read.read = !file.toObject().contains("error");
        read.why = file.toObject().value("error").toString();
        for (const QJsonValue& cell : file.toObject().value("cells").toArray()) {
            const QJsonArray c = cell.toArray();
            read.cells[{c[0].toInt(), c[1].toInt()}] = {c[2].toString(), c[3]};
        }
        reads.push_back(std::move(read));
    }
    EXPECT_EQ(reads.size(), static_cast<size_t>(paths.size())) << "read_first_sheet.py read every file";
    return reads;
}

// Whether the grid's text shows the date or time, by the parts it shows.
inline bool shows_date(const QString& text, const QJsonArray& when) {
    const int date[3] = {when[0].toInt(), when[1].toInt(), when[2].toInt()};
    const int time[3] = {when[3].toInt(), when[4].toInt(), when[5].toInt()};
    static const QRegularExpression date_form(R"(^(\d{4})-(\d\d)-(\d\d)(?: (\d\d):(\d\d):(\d\d))?$)");
    static const QRegularExpression time_form(R"(^(?:\d{4}-\d\d-\d\d )?(\d\d):(\d\d):(\d\d)$)");
    const auto parts_are = [](const QRegularExpressionMatch& m, int from, const int* parts) {
        return m.captured(from).toInt() == parts[0] && m.captured(from + 1).toInt() == parts[1] &&
               m.captured(from + 2).toInt() == parts[2];
    };
    if (date[0] == 0 && date[1] == 0 && date[2] == 0) {
        const QRegularExpressionMatch m = time_form.match(text);
        return m.hasMatch() && parts_are(m, 1, time);
    }
    if (const QRegularExpressionMatch m = date_form.match(text); m.hasMatch())
        return parts_are(m, 1, date) && (m.captured(4).isEmpty() || parts_are(m, 4, time));
    const QRegularExpressionMatch m = time_form.match(text);
    return m.hasMatch() && parts_are(m, 1, time);
}

// The text the grid shows for the independent reader's value.
inline bool shows_value(const QString& text, const QString& kind, const QJsonValue& value, bool xlsx) {
    if (kind == "number") return text == grid_value_text(value.toDouble());
    if (kind == "boolean")
        return text == (xlsx ? (value.toBool() ? "TRUE" : "FALSE") : (value.toBool() ? "1" : "0"));
    if (kind == "date") return shows_date(text, value.toArray());
    return text == value.toString();  // a text, or an error's text
}

// The cells whose texts in `sheet` are not the independent reader's values, one line each; empty
// when every cell agrees. The sheet's texts begin at its first row and column holding a value,
// and the files held to this have a value in their first cell.
inline QStringList cells_read_otherwise(const t_sheet_texts& sheet, const t_independent_read& expected,
                                        bool xlsx) {
    QStringList otherwise;
    const auto text_at = [&](int row, int column) {
        return row < sheet.rows && column < sheet.columns ? sheet.at(row, column) : QString();
    };
    for (const auto& [place, value] : expected.cells) {
        const QString text = text_at(place.first, place.second);
        if (!shows_value(text, value.first, value.second, xlsx))
            otherwise << QString("(%1, %2): %3 %4 read as \"%5\"")
                             .arg(place.first)
                             .arg(place.second)
                             .arg(value.first,
                                  QJsonDocument(QJsonArray{value.second}).toJson(QJsonDocument::Compact),
                                  text);
    }
    for (int row = 0; row < sheet.rows; ++row)
        for (int column = 0; column < sheet.columns; ++column)
            if (!sheet.at(row, column).isEmpty() && expected.cells.count({row, column}) == 0)
                otherwise << QString("(%1, %2): no value read as \"%3\"")
                                 .arg(row)
                                 .arg(column)
                                 .arg(sheet.at(row, column));
    return otherwise;
}
