#pragma once

// Readable Qt values in the messages of failed checks.

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonValue>
#include <QString>
#include <QStringList>

#include <ostream>

inline void PrintTo(const QString& s, std::ostream* out) {
    *out << '"' << s.toStdString() << '"';
}

inline void PrintTo(const QStringList& list, std::ostream* out) {
    *out << '{';
    for (qsizetype i = 0; i < list.size(); ++i)
        *out << (i ? ", \"" : "\"") << list[i].toStdString() << '"';
    *out << '}';
}

// JSON as its compact text (what an independent reader of a file said).
inline void PrintTo(const QJsonObject& o, std::ostream* out) {
    *out << QJsonDocument(o).toJson(QJsonDocument::Compact).toStdString();
}

inline void PrintTo(const QJsonArray& a, std::ostream* out) {
    *out << QJsonDocument(a).toJson(QJsonDocument::Compact).toStdString();
}

inline void PrintTo(const QJsonValue& v, std::ostream* out) {
    if (v.isObject()) return PrintTo(v.toObject(), out);
    if (v.isArray()) return PrintTo(v.toArray(), out);
    // A single value: as the one element of an array, without the brackets.
    const std::string text = QJsonDocument(QJsonArray{v}).toJson(QJsonDocument::Compact).toStdString();
    *out << (v.isUndefined() ? std::string("undefined") : text.substr(1, text.size() - 2));
}
