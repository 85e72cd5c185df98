#include "look/NarrowFace.h"

#include <QFontDatabase>
#include <QStringList>
#include <algorithm>

using namespace Qt::StringLiterals;

namespace NarrowFace {

namespace {

const QString Family = u"Liberation Sans Narrow"_s;
// Present in Windows builds only (resources/CMakeLists.txt).
const QString CarriedFile = u":/fonts/LiberationSansNarrow-Regular.ttf"_s;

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
    const int id = QFontDatabase::addApplicationFont(CarriedFile);
    return id < 0 ? QString() : QFontDatabase::applicationFontFamilies(id).value(0);
}

} // namespace

QString family() {
    static const QString found = find();
    return found;
}

} // namespace NarrowFace
