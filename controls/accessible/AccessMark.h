#pragma once

#include <QString>

// A caption as a screen reader hears it, by the rule Qt reads its own controls' captions with:
// the first '&' before another character marks the access key and goes, "&&" is one '&', and
// a lone '&' at the end, which marks nothing, stays.
QString withoutAccessMark(const QString& caption);
