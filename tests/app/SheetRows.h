#pragma once

#include "support/ModalCatcher.h"
#include "support/RunningProgram.h"

#include <QLocale>
#include <QMap>
#include <QStringList>
#include <QtTest>

using namespace Qt::StringLiterals;

// Rows of the sheet suites: entries typed, a button clicked, results read.

// Each sheet's entries by the short names the rows use; "mm" is the unit button to click.
inline const QMap<QString, QString> BoreEntries{
    {u"psi"_s, u"PsiText"_s}, {u"force"_s, u"ForceText"_s}, {u"safety"_s, u"SafetyText"_s}};
inline const QMap<QString, QString> ForceEntries{{u"psi"_s, u"ForcePsi"_s},
                                                 {u"bore"_s, u"BoreForce"_s},
                                                 {u"rod"_s, u"RodForceText"_s},
                                                 {u"mm"_s, u"ForceMM"_s}};
inline const QMap<QString, QString> CvEntries{
    {u"psi"_s, u"Psi2Text"_s},      {u"temp"_s, u"TempText"_s}, {u"bore"_s, u"BoreText"_s},
    {u"stroke"_s, u"StrokeText"_s}, {u"time"_s, u"TimeText"_s}, {u"cylinders"_s, u"NumCylText"_s},
    {u"drop"_s, u"PSIDropText"_s},  {u"cv"_s, u"PsidCvEdit"_s}, {u"mm"_s, u"boremm"_s}};

// Adds a row written with a point twice: as it is, and with commas for a user whose decimal
// separator is the comma. `entries` ("psi=80 mm") and `results` are separated by blanks.
inline void addSeparatorRows(const QMap<QString, QString>& names, const char* entries,
                             const char* results) {
    for (const bool comma : {false, true}) {
        const auto local = [comma](QString text) {
            return comma ? text.replace(u'.', u',') : text;
        };
        QStringList typed;
        for (const QString& entry : QString::fromUtf8(entries).split(u' ', Qt::SkipEmptyParts)) {
            const QString name = entry.section(u'=', 0, 0);
            if (!names.contains(name)) qFatal("no entry %s", qPrintable(name));
            typed << names[name] + local(entry.mid(name.size()));
        }
        const QString what =
            *entries ? local(QString::fromUtf8(entries)) : QStringLiteral("start-up entries");
        QTest::newRow(qPrintable(comma ? u"comma, "_s + what : what))
            << comma << typed << local(QString::fromUtf8(results)).split(u' ');
    }
}

inline void useSeparator(bool comma) {
    QLocale::setDefault(comma ? QLocale(QLocale::German, QLocale::Germany)
                              : QLocale(QLocale::English, QLocale::UnitedStates));
}

// Types "name=text" entries and clicks the buttons named alone.
inline void typeAll(const RunningProgram& program, const QStringList& entries) {
    for (const QString& entry : entries) {
        if (entry.contains(u'='))
            program.type(entry.section(u'=', 0, 0), entry.section(u'=', 1));
        else
            program.click(entry);
    }
}

inline QStringList resultsOf(const RunningProgram& program, const QStringList& fields) {
    QStringList shown;
    for (const QString& field : fields)
        shown << program.text(field);
    return shown;
}

// Types the current row's entries, clicks the button and compares the result fields.
inline void checkRow(const RunningProgram& program, const char* button, const QStringList& fields) {
    QFETCH(QStringList, entries);
    QFETCH(QStringList, results);
    ModalCatcher boxes;
    typeAll(program, entries);
    program.click(button);
    QVERIFY(boxes.boxes().isEmpty());
    QCOMPARE(resultsOf(program, fields), results);
}
