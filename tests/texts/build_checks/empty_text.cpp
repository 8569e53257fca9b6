/*
 * Hands SARNEL_TEXT an empty text for the slot txt_file.
 */
#include "texts/language_loaders.h"

void load_texts_empty() {
    SARNEL_TEXT(txt_file, "");
}
