#pragma once

// Other programs that read back what the program wrote (pdftotext, python3 with openpyxl).

#include <QProcess>
#include <QRegularExpression>
#include <QString>
#include <QStringList>

#include <algorithm>
#include <cmath>
#include <vector>

// What the program printed, or "<program failed>" when it did not run to a good end.
inline QString run_program(const QString& program, const QStringList& arguments) {
    QProcess p;
    p.start(program, arguments);
    if (!p.waitForFinished(30000) || p.exitStatus() != QProcess::NormalExit || p.exitCode() != 0)
        return QStringLiteral("<%1 failed>").arg(program);
    return QString::fromUtf8(p.readAllStandardOutput());
}

// The text of a PDF as poppler lays it out.
inline QString pdf_text(const QString& pdf) {
    return run_program("pdftotext", {"-layout", pdf, "-"});
}

// A field of the PDF's information as pdfinfo reads it ("Title", "Pages"), empty when missing.
inline QString pdf_info(const QString& pdf, const char* field) {
    const QRegularExpression line(QStringLiteral("^%1: +(.*)$").arg(QLatin1String(field)),
                                  QRegularExpression::MultilineOption);
    return line.match(run_program("pdfinfo", {pdf})).captured(1).trimmed();
}

// A word of a PDF as poppler finds it, with the box it takes on its page (points, from the top
// left). A clipped word is found whole: its box shows where it was drawn, not what was seen.
struct t_pdf_word {
    QString text;
    double x_min = 0;
    double y_min = 0;
    double x_max = 0;
    double y_max = 0;
    int page = 0;
};

inline std::vector<t_pdf_word> pdf_words(const QString& pdf) {
    const QString html = run_program("pdftotext", {"-bbox", pdf, "-"});
    const QRegularExpression item(QStringLiteral(
        R"re(<page |<word xMin="([\d.]+)" yMin="([\d.]+)" xMax="([\d.]+)" yMax="([\d.]+)">([^<]*)</word>)re"));
    std::vector<t_pdf_word> words;
    int page = 0;
    for (auto it = item.globalMatch(html); it.hasNext();) {
        const QRegularExpressionMatch m = it.next();
        if (m.captured(0).startsWith(QLatin1String("<page"))) {
            ++page;
            continue;
        }
        QString text = m.captured(5);
        text.replace(QLatin1String("&lt;"), QLatin1String("<"))
            .replace(QLatin1String("&gt;"), QLatin1String(">"))
            .replace(QLatin1String("&quot;"), QLatin1String("\""))
            .replace(QLatin1String("&amp;"), QLatin1String("&"));
        words.push_back({text, m.captured(1).toDouble(), m.captured(2).toDouble(), m.captured(3).toDouble(),
                         m.captured(4).toDouble(), page});
    }
    return words;
}

// Where a value of one or more words lies on a printed line, and where the next word of that line
// begins (a very large number when none follows): a value that ends before the next begins was
// printed whole in a column of its own. Every place the value is found, in reading order.
struct t_pdf_value {
    double x_max = 0;
    double next_x_min = 0;
};

inline std::vector<t_pdf_value> pdf_values(const std::vector<t_pdf_word>& words, const QString& value) {
    const QStringList tokens = value.split(QLatin1Char(' '), Qt::SkipEmptyParts);
    const size_t count = static_cast<size_t>(tokens.size());
    std::vector<t_pdf_value> found;
    for (size_t i = 0; count > 0 && i + count <= words.size(); ++i) {
        bool match = true;
        for (size_t k = 0; k < count && match; ++k)
            match = words[i + k].text == tokens[static_cast<qsizetype>(k)] &&
                    words[i + k].page == words[i].page && std::abs(words[i + k].y_min - words[i].y_min) < 1.0;
        if (!match) continue;
        const t_pdf_word& last = words[i + count - 1];
        t_pdf_value place{last.x_max, 1e9};
        for (size_t j = 0; j < words.size(); ++j) {
            const t_pdf_word& w = words[j];
            const bool own = j >= i && j < i + count;
            if (!own && w.page == last.page && std::abs(w.y_min - last.y_min) < 1.0 &&
                w.x_min > words[i].x_min)
                place.next_x_min = std::min(place.next_x_min, w.x_min);
        }
        found.push_back(place);
    }
    return found;
}
