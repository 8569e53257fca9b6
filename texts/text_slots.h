#pragma once

// The user-interface text slots: one fixed-size global byte array per text the program shows,
// holding a zero-terminated UTF-8 text of the language selected last (empty until the first
// selection). Readers name a slot directly and stop at its first zero byte; only the language
// loaders and build_composite_texts write slots, and only inside set_language.
// Names and sizes are listed in texts/text_slots.def.

#define SARNEL_LOADED_SLOT(name, size) extern char name[size];
#define SARNEL_COMPOSITE_SLOT(name, size) extern char name[size];
#include "texts/text_slots.def"
#undef SARNEL_LOADED_SLOT
#undef SARNEL_COMPOSITE_SLOT
