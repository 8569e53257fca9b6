/*
 * Writes directly into txt_angle_1, a composite slot the builder fills.
 */
#include "texts/language_loaders.h"

void load_texts_composite() {
    SARNEL_TEXT(txt_angle_1, "Angle 1");
}
