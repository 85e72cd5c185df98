#pragma once

#include "app/ApplicationWindows.h"
#include "app/Velmora.h"
#include "support/NamedChild.h"

#include <QAbstractButton>
#include <QLineEdit>
#include <QTabWidget>
#include <QTest>

// The program as a user starts it, with a user's ways of typing and clicking. It starts in
// the program's own order (the rest built after the first frame); with START_ORDER=at-once
// every window is built before it returns, as tools outside the program start it.
class RunningProgram {
public:
    RunningProgram() {
        if (qEnvironmentVariable("START_ORDER") == QLatin1String("at-once"))
            createApplicationWindows();
        else
            startApplicationWindows();
        (void)QTest::qWaitForWindowExposed(Velmora);
    }
    ~RunningProgram() { destroyApplicationWindows(); }
    RunningProgram(const RunningProgram&) = delete;
    RunningProgram& operator=(const RunningProgram&) = delete;

    template <typename Control = QWidget> Control* control(QAnyStringView name) const {
        return namedChild<Control>(*Velmora, name);
    }

    QLineEdit* entry(QAnyStringView name) const { return control<QLineEdit>(name); }
    QString text(QAnyStringView name) const { return entry(name)->text(); }

    // Shows the sheet holding the control, as a user would before using it.
    void reveal(QWidget* widget) const {
        auto* pages = control<QTabWidget>("PageControl1");
        for (QWidget* w = widget; w; w = w->parentWidget())
            if (pages->indexOf(w) >= 0 && pages->currentWidget() != w) pages->setCurrentWidget(w);
    }

    // Replaces the entry's text by typing: select all, then type (or erase).
    void type(QAnyStringView name, QAnyStringView text) const {
        QLineEdit* edit = entry(name);
        reveal(edit);
        edit->setFocus();
        edit->selectAll();
        if (text.isEmpty())
            QTest::keyClick(edit, Qt::Key_Backspace);
        else
            QTest::keyClicks(edit, text.toString());
    }

    void click(QAnyStringView name) const {
        auto* button = control<QAbstractButton>(name);
        reveal(button);
        QTest::mouseClick(button, Qt::LeftButton);
    }
};
