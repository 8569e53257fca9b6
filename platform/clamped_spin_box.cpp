#include "platform/clamped_spin_box.h"

#include <algorithm>

namespace {

// The digits of a typed whole number, after an optional sign; empty when there are none or when
// anything else stands in the text.
bool split_whole_number(const QString& text, bool& negative, QString& digits) {
    const QString t = text.trimmed();
    qsizetype i = 0;
    negative = false;
    if (i < t.size() && (t[i] == u'-' || t[i] == u'+')) negative = t[i++] == u'-';
    digits = t.mid(i);
    return std::all_of(digits.cbegin(), digits.cend(), [](QChar c) { return c.isDigit(); });
}

}  // namespace

t_clamped_spin_box::t_clamped_spin_box(int minimum, int maximum, QWidget* parent) : QSpinBox(parent) {
    setRange(minimum, maximum);
    setCorrectionMode(QAbstractSpinBox::CorrectToNearestValue);
}

QValidator::State t_clamped_spin_box::validate(QString& text, int& pos) const {
    bool negative = false;
    QString digits;
    if (!split_whole_number(text, negative, digits)) return QValidator::Invalid;
    if (digits.isEmpty()) return QValidator::Intermediate;
    return QSpinBox::validate(text, pos) == QValidator::Acceptable ? QValidator::Acceptable
                                                                     : QValidator::Intermediate;
}

void t_clamped_spin_box::fixup(QString& text) const {
    bool negative = false;
    QString digits;
    if (!split_whole_number(text, negative, digits) || digits.isEmpty()) {
        text = QString::number(value());
        return;
    }
    // Past the range whatever its length: only the side matters.
    qlonglong n = 0;
    for (const QChar c : digits) {
        n = n * 10 + c.digitValue();
        if (n > qlonglong{1} << 40) break;
    }
    if (negative) n = -n;
    text = QString::number(std::clamp<qlonglong>(n, minimum(), maximum()));
}
