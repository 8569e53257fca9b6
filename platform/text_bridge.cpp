#include "platform/text_bridge.h"

#include "foundation/fractional.h"
#include "foundation/int_from_double.h"
#include "foundation/my_utf8_string.h"
#include "foundation/my_w_string.h"
#include "foundation/numeric.h"
#include "platform/locale_separators.h"

#include <QLocale>
#include <QStringDecoder>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <string>
#include <string_view>

namespace {

// Beyond this a fixed form would run to hundreds of digits.
constexpr double fixed_form_limit = 1e15;

// A number in "C" notation with the decimal point as the user writes it.
QString with_user_separator(const char* first, const char* last) {
    QString text = QString::fromLatin1(first, last - first);
    const QChar separator = decimal_separator();
    if (separator != QChar(u'.')) text.replace(QChar(u'.'), separator);
    return text;
}

QString format_number(double value, std::chars_format format, int precision) {
    if (value == 0.0) value = 0.0;  // drops the sign of -0
    char buffer[400];
    const auto [end, error] = std::to_chars(buffer, buffer + sizeof buffer, value, format, precision);
    if (error != std::errc()) return QString();
    return with_user_separator(buffer, end);
}

bool is_blank_or_control(QChar c) {
    return c.isSpace() || c.category() == QChar::Other_Control;
}

QStringView trimmed(const QString& text) {
    QStringView view(text);
    while (!view.isEmpty() && is_blank_or_control(view.front()))
        view = view.mid(1);
    while (!view.isEmpty() && is_blank_or_control(view.back()))
        view.chop(1);
    return view;
}

// The user's text as the "C" text the fraction reader takes: the user's separator becomes the
// decimal point, digits of the user's own script become ASCII ones, and every character the reader
// must not take for part of a number (a "." that is not the user's separator, anything else outside
// ASCII) becomes one that matches nothing.
std::string c_notation(QStringView text) {
    const QChar separator = decimal_separator();
    const QString zero_text = QLocale().zeroDigit();
    const char16_t zero = zero_text.size() == 1 ? zero_text[0].unicode() : u'0';
    std::string out;
    out.reserve(static_cast<std::size_t>(text.size()));
    for (const QChar c : text) {
        if (c == separator)
            out += '.';
        else if (zero != u'0' && c.unicode() >= zero && c.unicode() <= zero + 9)
            out += static_cast<char>('0' + (c.unicode() - zero));
        else if (c == QChar(u'.') || c.unicode() >= 0x80 || c.unicode() == 0)
            out += '\x7f';
        else
            out += static_cast<char>(c.unicode());
    }
    return out;
}

}  // namespace

// --- texts -------------------------------------------------------------------------------------------

QString to_qstring(const my_w_string& text) {
    return to_qstring(text.c_str());
}

QString to_qstring(const my_utf8_string& text) {
    return utf8_to_qstring(text.c_str());
}

QString to_qstring(const char16_t* text) {
    // QString::fromUtf16 would drop a leading U+FEFF and byte-swap a text that starts with U+FFFE.
    return text ? QStringView(text).toString() : QString();
}

QString utf8_to_qstring(const char* text) {
    return text ? utf8_to_qstring(std::string_view(text)) : QString();
}

QString utf8_to_qstring(std::string_view text) {
    const QByteArrayView bytes(text.data(), static_cast<qsizetype>(text.size()));
    // QString::fromUtf8 drops a leading U+FEFF as a byte-order mark.
    if (text.starts_with("\xEF\xBB\xBF")) {
        QStringDecoder keep_bom(QStringConverter::Utf8, QStringConverter::Flag::ConvertInitialBom);
        return keep_bom.decode(bytes);
    }
    return QString::fromUtf8(bytes);
}

my_w_string to_w_string(const QString& text) {
    const QString safe = xml_safe_text(text);
    return my_w_string(reinterpret_cast<const char16_t*>(safe.utf16()));
}

my_utf8_string to_utf8_string(const QString& text) {
    return my_utf8_string(xml_safe_text(text).toUtf8().constData());
}

// --- numbers -----------------------------------------------------------------------------------------

QString number_to_text(double value) {
    return format_number(value, std::chars_format::general, 15);
}

QString number_to_text_fixed(double value, int decimals) {
    if (!std::isfinite(value) || std::fabs(value) >= fixed_form_limit) return number_to_text(value);
    return format_number(value, std::chars_format::fixed, std::clamp(decimals, 0, 15));
}

QString trimmed_text(const QString& text) {
    return trimmed(text).toString();
}

QString xml_safe_text(QString text) {
    const QString original = text;  // shared, not copied, until a character is replaced
    const QChar* in = original.constData();
    const qsizetype size = original.size();
    auto forbidden = [&](qsizetype i) {
        const char16_t c = in[i].unicode();
        if (c < 0x20) return c != u'\t' && c != u'\n' && c != u'\r';
        if (QChar::isHighSurrogate(c)) return i + 1 == size || !in[i + 1].isLowSurrogate();
        if (QChar::isLowSurrogate(c)) return i == 0 || !in[i - 1].isHighSurrogate();
        return c == 0xFFFE || c == 0xFFFF;
    };
    for (qsizetype i = 0; i < size; ++i)
        if (forbidden(i)) text[i] = QChar(QChar::ReplacementCharacter);
    return text;
}

bool text_to_number(const QString& text, double& value) {
    const QStringView view = trimmed(text);
    if (view.isEmpty() || view.contains(QChar(u'/'))) return false;
    fractional_double read;
    if (!read.parse_text(c_notation(view).c_str()) || !std::isfinite(read.whole)) return false;
    value = read.whole;
    return true;
}

namespace {

// decimals < 0: the shortest form, and the fraction after it.
QString fraction_text(const fractional_double& value, int decimals) {
    QString text;
    const double whole = value.whole;
    if (!equal_eps(whole, std::trunc(whole), 1e-7)) {
        if (decimals >= 0) return number_to_text_fixed(whole, decimals);
        text = number_to_text(whole);
    } else if (!equal_eps(whole, 0.0, 1e-7)) {
        text = fits_int64(whole) ? QString::number(trunc_to_int64(whole)) : number_to_text(whole);
    }
    if (value.numerator != 0) {
        if (!text.isEmpty()) text += u' ';
        text += QString::number(value.numerator) + u'/' + QString::number(value.denominator);
    } else if (text.isEmpty()) {
        text = QStringLiteral("0");
    }
    return text;
}

}  // namespace

QString fractional_to_text(const fractional_double& value) {
    return fraction_text(value, -1);
}

QString fractional_to_text_fixed(const fractional_double& value, int decimals) {
    return fraction_text(value, std::max(decimals, 0));
}

bool text_to_fractional(const QString& text, fractional_double& value) {
    const QStringView view = trimmed(text);
    if (view.isEmpty()) return false;
    const bool ok = value.parse_text(c_notation(view).c_str());
    if (!std::isfinite(value.whole)) {
        value = fractional_double();
        return false;
    }
    return ok;
}
