#include "controls/DesignFonts.h"

#include <QFont>
#include <QFontDatabase>
#include <QHash>

namespace DesignFonts {

namespace {

struct StandIn {
    QString designed;
    // Metrically compatible, so texts take the room the designs give them.
    QString standIn;
};

const StandIn StandIns[] = {
    {QStringLiteral("MS Sans Serif"), QStringLiteral("Liberation Sans")},
    {QStringLiteral("Times New Roman"), QStringLiteral("Liberation Serif")},
};

// QFontDatabase::hasFamily walks the database's families; asked once per designed family.
QHash<QString, QString> decide() {
    QHash<QString, QString> asked;
    for (const StandIn& font : StandIns)
        asked.insert(font.designed, familyToAsk(font.designed, &QFontDatabase::hasFamily));
    return asked;
}

} // namespace

QString familyToAsk(const QString& family, const std::function<bool(const QString&)>& installed) {
    for (const StandIn& font : StandIns) {
        if (font.designed != family) continue;
        if (installed(family) || !installed(font.standIn)) return family;
        return font.standIn;
    }
    return family;
}

QString family(const QString& family) {
    static const QHash<QString, QString> asked = decide();
    return asked.value(family, family);
}

void prepare() {
    for (const StandIn& font : StandIns) {
        QFont::insertSubstitution(font.designed, font.standIn);
        family(font.designed);
    }
}

} // namespace DesignFonts
