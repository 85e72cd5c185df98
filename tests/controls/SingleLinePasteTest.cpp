#include "controls/SingleLinePaste.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QLineEdit>
#include <QMenu>
#include <QtTest>

using namespace Qt::StringLiterals;

// Pasting into a single-line entry keeps the text before the first line break, by every way
// of pasting. The middle-click paste needs a platform with a selection (X11).
class SingleLinePasteTest : public QObject {
    Q_OBJECT

private slots:
    void pasteKeepsTheFirstLine_data();
    void pasteKeepsTheFirstLine();
    void pasteReplacesTheSelectionOnly();
    void readOnlyEntryTakesNoPaste();
};

namespace {

enum class Way { CtrlV, ShiftInsert, ContextMenu, MiddleClick };

// Pastes into the entry as a user does; the clipboard (or the selection) holds the text.
void pasteBy(Way way, QLineEdit& edit, const QString& text) {
    switch (way) {
    case Way::CtrlV:
        QGuiApplication::clipboard()->setText(text);
        QTest::keyClick(&edit, Qt::Key_V, Qt::ControlModifier);
        return;
    case Way::ShiftInsert:
        QGuiApplication::clipboard()->setText(text);
        QTest::keyClick(&edit, Qt::Key_Insert, Qt::ShiftModifier);
        return;
    case Way::ContextMenu: {
        QGuiApplication::clipboard()->setText(text);
        const QPoint at = edit.rect().center();
        QContextMenuEvent open(QContextMenuEvent::Mouse, at, edit.mapToGlobal(at));
        QApplication::sendEvent(&edit, &open);
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        QVERIFY(menu);
        QAction* paste = nullptr;
        for (QAction* item : menu->actions())
            if (item->text().startsWith(u"&Paste"_s)) paste = item;
        QVERIFY(paste);
        menu->close();
        paste->trigger();
        return;
    }
    case Way::MiddleClick: {
        QGuiApplication::clipboard()->setText(text, QClipboard::Selection);
        // Where the caret already is: after the last character.
        const QPoint end(edit.width() - 4, edit.height() / 2);
        QTest::mouseClick(&edit, Qt::MiddleButton, {}, end);
        return;
    }
    }
}

struct Entry {
    explicit Entry(const QString& text) : edit(text) {
        edit.resize(200, 21);
        new TSingleLinePaste(edit);
        edit.show();
        edit.activateWindow();
        (void)QTest::qWaitForWindowActive(&edit);
        edit.setFocus();
        edit.end(false);
    }
    QLineEdit edit;
};

} // namespace

void SingleLinePasteTest::pasteKeepsTheFirstLine_data() {
    QTest::addColumn<Way>("way");
    QTest::addColumn<QString>("pasted");
    QTest::addColumn<QString>("shown");
    const std::pair<const char*, Way> ways[] = {{"Ctrl+V", Way::CtrlV},
                                                {"Shift+Insert", Way::ShiftInsert},
                                                {"context menu", Way::ContextMenu},
                                                {"middle click", Way::MiddleClick}};
    for (const auto& [name, way] : ways) {
        QTest::addRow("%s, cell with a point", name) << way << u"75.5\n"_s << u"75.5"_s;
        QTest::addRow("%s, cell with a comma", name) << way << u"75,5\r\n"_s << u"75,5"_s;
        QTest::addRow("%s, two lines", name) << way << u"1.5\n2.5\n"_s << u"1.5"_s;
        QTest::addRow("%s, blanks kept", name) << way << u" 80 \r"_s << u" 80 "_s;
        QTest::addRow("%s, line separator", name) << way << u"6,25\u20287"_s << u"6,25"_s;
        QTest::addRow("%s, one line", name) << way << u"90"_s << u"90"_s;
        QTest::addRow("%s, break first", name) << way << u"\n90"_s << u""_s;
    }
}

void SingleLinePasteTest::pasteKeepsTheFirstLine() {
    QFETCH(Way, way);
    QFETCH(QString, pasted);
    QFETCH(QString, shown);
    if (way == Way::MiddleClick && !QGuiApplication::clipboard()->supportsSelection())
        QSKIP("this platform has no selection to paste");
    Entry entry(u""_s);
    QSignalSpy changes(&entry.edit, &QLineEdit::textChanged);
    pasteBy(way, entry.edit, pasted);
    QCOMPARE(entry.edit.text(), shown);
    if (!shown.isEmpty()) QCOMPARE(changes.count(), 1);
}

void SingleLinePasteTest::pasteReplacesTheSelectionOnly() {
    Entry entry(u"12|34"_s);
    entry.edit.setSelection(2, 1);
    pasteBy(Way::CtrlV, entry.edit, u"5\n6"_s);
    QCOMPARE(entry.edit.text(), u"12534"_s);
    QCOMPARE(entry.edit.cursorPosition(), 3);
}

void SingleLinePasteTest::readOnlyEntryTakesNoPaste() {
    Entry entry(u"25"_s);
    entry.edit.setReadOnly(true);
    pasteBy(Way::CtrlV, entry.edit, u"75\n"_s);
    pasteBy(Way::ShiftInsert, entry.edit, u"75\n"_s);
    QCOMPARE(entry.edit.text(), u"25"_s);
}

QTEST_MAIN(SingleLinePasteTest)
#include "SingleLinePasteTest.moc"
