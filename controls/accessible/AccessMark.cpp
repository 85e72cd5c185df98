#include "controls/accessible/AccessMark.h"

QString withoutAccessMark(const QString& caption) {
    QString heard = caption;
    for (qsizetype at = heard.indexOf(u'&'); at >= 0 && at + 1 < heard.size();
         at = heard.indexOf(u'&', at + 2)) {
        if (heard[at + 1] != u'&') {
            heard.remove(at, 1);
            break;
        }
    }
    return heard.replace(QStringLiteral("&&"), QStringLiteral("&"));
}
