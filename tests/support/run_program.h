#pragma once

// Other programs that read back what the program wrote (pdftotext, python3 with openpyxl).

#include <QProcess>
#include <QRegularExpression>
#include <QString>
#include <QStringList>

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
