#pragma once

// Rebuilds every composite slot (texts/text_slots.def) from the loaded slots it joins, with the
// fixed pieces that read the same in every language (" 1", ":", " %", ...). set_language runs it
// right after each loader, so the composites always follow the texts just loaded.
void build_composite_texts();
