#pragma once

#include "dialogs/AboutBox.h"
#include "dialogs/AboutBox1.h"
#include "dialogs/HelpFile.h"
#include "dialogs/ModalDialog.h"

#include <QAbstractEventDispatcher>
#include <QDialog>
#include <QString>
#include <QTest>
#include <QTimer>
#include <functional>
#include <memory>

// The three information dialogs by the names the tables use.
inline std::unique_ptr<TModalDialog> makeDialog(const QString& which) {
    if (which == QLatin1String("disclaimer")) return std::make_unique<TAboutBox>();
    if (which == QLatin1String("contact")) return std::make_unique<TAboutBox1>();
    if (which == QLatin1String("contents")) return std::make_unique<TAboutBox2>();
    qFatal("unknown dialog %s", qPrintable(which));
}

inline void addDialogRows() {
    QTest::addColumn<QString>("which");
    for (const char* which : {"disclaimer", "contact", "contents"})
        QTest::newRow(which) << QString::fromLatin1(which);
}

// Runs dialog.showModally() and, once the dialog is up inside its modal loop, `whileShown`.
// Should the steps fail with the dialog still open, a watchdog closes it so the test ends.
inline void showModallyAnd(TModalDialog& dialog, const std::function<void()>& whileShown) {
    QTimer watchdog;
    watchdog.setSingleShot(true);
    QObject::connect(&watchdog, &QTimer::timeout, &dialog, [&dialog] {
        QWARN("dialog left open; closing it");
        dialog.reject();
    });
    QTimer::singleShot(0, &dialog, [&] {
        if (QTest::qWaitForWindowExposed(&dialog)) whileShown();
        // Steps that close the dialog and then process events (each QTest key click does)
        // take the wake-up its modal loop was given; Qt's Windows event dispatcher would
        // then sleep until the watchdog. A real key comes through the loop itself.
        QAbstractEventDispatcher::instance()->interrupt();
        watchdog.start(2000);
    });
    dialog.showModally();
}

// Presses a key as the keyboard would: into the window, on to its focused control.
inline void pressKey(QDialog& dialog, Qt::Key key) {
    QTest::keyClick(dialog.windowHandle(), key);
}
