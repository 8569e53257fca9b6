/*
 * Hands SARNEL_TEXT a text that ends in a line break.
 */
#include "texts/language_loaders.h"

void load_texts_line_break() {
    SARNEL_TEXT(txt_file, "File\n");
}
