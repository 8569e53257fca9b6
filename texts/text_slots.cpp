#include "texts/text_slots.h"

// Static storage: every slot starts as zero bytes, the empty text.
#define SARNEL_LOADED_SLOT(name, size) char name[size];
#define SARNEL_COMPOSITE_SLOT(name, size) char name[size];
#include "texts/text_slots.def"
#undef SARNEL_LOADED_SLOT
#undef SARNEL_COMPOSITE_SLOT
