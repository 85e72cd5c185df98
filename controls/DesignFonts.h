#pragma once

#include <QString>
#include <functional>

// The font families the designs name, and the family the program asks for in their place.
// The designed families are missing on most Linux desktops, and Qt, asked for a missing
// family, first has fontconfig sort every installed font by likeness to it, and only then
// takes the substitute named for it. Asked for the stand-in by name, Qt loads the same face
// without that sort. Where a designed family is installed, it is asked for itself.
namespace DesignFonts {

// The family to ask for where a design names `family`: the family itself if `installed` says
// so, else its stand-in if that is installed, else `family` itself, left to Qt's fallback. A
// family the designs do not name is asked for as it is.
QString familyToAsk(const QString& family, const std::function<bool(const QString&)>& installed);

// familyToAsk, by the families the font database holds; decided on first use, once per process.
QString family(const QString& family);

// Decides for the process, and names each stand-in as the substitute of its designed family
// for whatever still asks by the designed name.
void prepare();

} // namespace DesignFonts
