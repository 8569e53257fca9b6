#include "texts/language_loaders.h"

// Latin-1 bytes, not UTF-8.
void load_texts_latin1() {
    SARNEL_TEXT(txt_file,
                "Fran\xE7"
                "ais");
}
