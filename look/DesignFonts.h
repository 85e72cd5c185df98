#pragma once

#include <QString>
#include <QStringList>

// The font families the designs name, and the family the program asks for in their place.
// The designed families are missing on most Linux desktops, and Qt, asked for a missing
// family, first has fontconfig sort every installed font by likeness to it, and only then
// takes the substitute named for it. Asked for the stand-in by name, Qt loads the same face
// without that sort. Where a designed family is installed, it is asked for itself.
namespace DesignFonts {

// The sans serif the windows, their controls and the menus are designed in.
inline const QString SansSerif = QStringLiteral("MS Sans Serif");

// The family to ask for where a design names `family`, given the installed families as
// QFontDatabase::families() lists them (a family of several foundries once for each, as
// "Family [Foundry]"): the family itself if installed, else its stand-in if that is, else
// `family` itself, left to Qt's fallback. A family the designs do not name is asked for as
// it is.
QString familyToAsk(const QString& family, const QStringList& installed);

// familyToAsk for `name`, by the families the font database holds; decided on first use, once
// per process.
QString family(const QString& name);

// Decides for the process, and names each stand-in as the substitute of its designed family
// for whatever still asks by the designed name.
void prepare();

} // namespace DesignFonts
