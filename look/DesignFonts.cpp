#include "look/DesignFonts.h"

#include <QFont>
#include <QFontDatabase>
#include <QHash>
#include <algorithm>

namespace DesignFonts {

namespace {

struct StandIn {
    QString designed;
    // Metrically compatible, so texts take the room the designs give them.
    QString standIn;
};

const StandIn StandIns[] = {
    {SansSerif, QStringLiteral("Liberation Sans")},
    {QStringLiteral("Times New Roman"), QStringLiteral("Liberation Serif")},
};

// Not QFontDatabase::hasFamily: that has fontconfig substitute each name it is asked, at
// about a million instructions a name.
bool listed(const QStringList& families, const QString& family) {
    const QString ofFoundry = family + QStringLiteral(" [");
    return std::any_of(families.cbegin(), families.cend(), [&](const QString& name) {
        return name.compare(family, Qt::CaseInsensitive) == 0 ||
               name.startsWith(ofFoundry, Qt::CaseInsensitive);
    });
}

QHash<QString, QString> decide() {
    const QStringList installed = QFontDatabase::families();
    QHash<QString, QString> asked;
    for (const StandIn& font : StandIns)
        asked.insert(font.designed, familyToAsk(font.designed, installed));
    return asked;
}

} // namespace

QString familyToAsk(const QString& family, const QStringList& installed) {
    for (const StandIn& font : StandIns) {
        if (font.designed != family) continue;
        if (listed(installed, family) || !listed(installed, font.standIn)) return family;
        return font.standIn;
    }
    return family;
}

QString family(const QString& name) {
    static const QHash<QString, QString> asked = decide();
    return asked.value(name, name);
}

void prepare() {
    for (const StandIn& font : StandIns) {
        QFont::insertSubstitution(font.designed, font.standIn);
        family(font.designed);
    }
}

} // namespace DesignFonts
