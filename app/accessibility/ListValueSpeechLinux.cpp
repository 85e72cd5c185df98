#include "app/accessibility/ListValueSpeech.h"

void sayListValuesAsTheirItemsAreSpoken() {}
