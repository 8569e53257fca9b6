/*
 * Checks and repairs file names the user types, and turns the time stamp into a QString.
 * Validation and repair share one list of forbidden characters, tested one character at a time;
 * only validation also refuses device names, while repair puts an underscore in place of each
 * forbidden character.
 */
#include "platform/file_names.h"

#include "foundation/date_time.h"

#include <memory>

namespace {

constexpr char16_t forbidden_characters[] = u"\"*/:<>?\\|";

bool is_forbidden(QChar c) {
    for (const char16_t* f = forbidden_characters; *f; ++f)
        if (c.unicode() == *f) return true;
    return false;
}

bool is_reserved_device_name(const QString& name) {
    const QString upper = name.toUpper();
    if (upper.size() == 3)
        return upper == u"CON" || upper == u"PRN" || upper == u"AUX" || upper == u"NUL";
    // Only a fourth character from 1 to 9 counts, so COM1 is refused while COM0 and COM10 are
    // allowed.
    if (upper.size() == 4 && (upper.startsWith(u"COM") || upper.startsWith(u"LPT")))
        return upper[3] >= u'1' && upper[3] <= u'9';
    return false;
}

}  // namespace

bool is_valid_file_name(const QString& name) {
    if (name.isEmpty()) return false;
    for (QChar c : name)
        if (is_forbidden(c)) return false;
    return !is_reserved_device_name(name);
}

bool sanitize_file_name(QString& name) {
    bool replaced = false;
    for (QChar& c : name) {
        if (is_forbidden(c)) {
            c = u'_';
            replaced = true;
        }
    }
    return replaced;
}

QString timestamp_text() {
    // The stamp buffer is released with delete[] when this returns.
    const std::unique_ptr<char16_t[]> stamp(make_time_stamp_text());
    return QString::fromUtf16(stamp.get());
}
