#include "texts/language_loaders.h"

// Vietnamese: not translated yet. Writing nothing leaves every slot with the text it held, which is
// English after start-up.
void load_texts_vietnamese() {}
