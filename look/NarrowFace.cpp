#include "look/NarrowFace.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QFontDatabase>
#include <QStringList>
#include <algorithm>

using namespace Qt::StringLiterals;

namespace NarrowFace {

namespace {

const QString Family = u"Liberation Sans Narrow"_s;
// In the "fonts" folder beside the program, where the Windows build puts it
// (packaging/windows).
const QString CarriedFile = u"fonts/LiberationSansNarrow-Regular.ttf"_s;

bool installed() {
    const QString ofFoundry = Family + u" ["_s;
    const QStringList families = QFontDatabase::families();
    return std::any_of(families.cbegin(), families.cend(), [&](const QString& name) {
        return name.compare(Family, Qt::CaseInsensitive) == 0 ||
               name.startsWith(ofFoundry, Qt::CaseInsensitive);
    });
}

QString find() {
    if (installed()) return Family;
    const QString carried = QDir(QCoreApplication::applicationDirPath()).filePath(CarriedFile);
    const int id = QFileInfo::exists(carried) ? QFontDatabase::addApplicationFont(carried) : -1;
    return id < 0 ? QString() : QFontDatabase::applicationFontFamilies(id).value(0);
}

} // namespace

QString family() {
    static const QString found = find();
    return found;
}

} // namespace NarrowFace
