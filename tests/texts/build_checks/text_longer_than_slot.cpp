#include "texts/language_loaders.h"

// 30 bytes and the terminator do not fit the 30-byte slot.
void load_texts_too_long() {
    SARNEL_TEXT(txt_bar, "123456789012345678901234567890");
}
