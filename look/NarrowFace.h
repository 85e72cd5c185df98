#pragma once

#include <QString>

// The narrower face a result is fitted in when its designed font is too wide for its field:
// Liberation Sans Narrow, a condensed Liberation Sans. Where the system lacks it (Windows),
// the copy in the program's folder is loaded on first use.
namespace NarrowFace {

// The family to ask for, or an empty string where the face is neither installed nor carried.
QString family();

} // namespace NarrowFace
