#include "DialogTestSupport.h"
#include "support/NamedChild.h"

#include <QApplication>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QTextEdit>
#include <QWindow>

using namespace Qt::StringLiterals;

class ModalDialogsTest : public QObject {
    Q_OBJECT

private slots:
    void showsModallyUntilClosed_data() {
        QTest::addColumn<QString>("which");
        QTest::addColumn<QString>("how");
        QTest::addColumn<int>("result");
        for (const char* which : {"disclaimer", "contact", "contents"}) {
            const QString w = QString::fromLatin1(which);
            QTest::addRow("%s, OK clicked", which) << w << "ok" << int(QDialog::Accepted);
            QTest::addRow("%s, close box", which) << w << "close" << int(QDialog::Rejected);
        }
    }
    void showsModallyUntilClosed() {
        QFETCH(QString, which);
        QFETCH(QString, how);
        QFETCH(int, result);
        const auto dialog = makeDialog(which);
        QPointer<QDialog> alive = dialog.get();
        bool wasModal = false;
        showModallyAnd(*dialog, [&] {
            wasModal = dialog->isVisible() && QApplication::activeModalWidget() == dialog.get();
            if (how == u"ok"_s)
                QTest::mouseClick(namedChild<QPushButton>(*dialog, "OKButton"), Qt::LeftButton);
            else
                dialog->close();
        });
        QVERIFY(wasModal);
        QVERIFY(alive);
        QVERIFY(!dialog->isVisible());
        QCOMPARE(dialog->result(), result);
    }

    // No Cancel button, so Esc closes nothing, wherever the focus is.
    void escapeLeavesItOpen_data() {
        QTest::addColumn<QString>("which");
        QTest::addColumn<int>("tabs");
        for (const char* which : {"disclaimer", "contact", "contents"})
            for (int tabs : {0, 1})
                QTest::addRow("%s, after %d tabs", which, tabs)
                    << QString::fromLatin1(which) << tabs;
    }
    void escapeLeavesItOpen() {
        QFETCH(QString, which);
        QFETCH(int, tabs);
        const auto dialog = makeDialog(which);
        bool stillOpen = false;
        showModallyAnd(*dialog, [&] {
            for (int i = 0; i < tabs; ++i)
                pressKey(*dialog, Qt::Key_Tab);
            pressKey(*dialog, Qt::Key_Escape);
            QApplication::processEvents();
            stillOpen = dialog->isVisible();
            dialog->close();
        });
        QVERIFY(stillOpen);
        QCOMPARE(dialog->result(), int(QDialog::Rejected));
    }

    void firstShowingCentred_data() {
        QTest::addColumn<QString>("which");
        QTest::addColumn<QSize>("size");
        for (const char* which : {"disclaimer", "contact", "contents"})
            QTest::newRow(which) << QString::fromLatin1(which) << QSize();
        QTest::newRow("larger than the screen") << QString() << QSize(4000, 3000);
    }
    void firstShowingCentred() {
        QFETCH(QString, which);
        QFETCH(QSize, size);
        std::unique_ptr<TModalDialog> dialog;
        if (which.isEmpty()) {
            dialog = std::make_unique<TModalDialog>();
            dialog->setFixedSize(size);
        } else {
            dialog = makeDialog(which);
        }
        QList<QRect> shownAt;
        for (int showing = 0; showing < 2; ++showing)
            showModallyAnd(*dialog, [&] {
                shownAt << dialog->frameGeometry();
                dialog->reject();
            });
        // Like a window manager's, the offscreen platform's frame (2 pixels a side) is known
        // only once the dialog is shown; the centring is by that outer size all the same.
        const QSize outer = shownAt.first().size();
        QCOMPARE(outer, dialog->size() + QSize(4, 4));
        const QRect screen = QGuiApplication::primaryScreen()->geometry();
        QPoint expected = screen.topLeft();
        if (screen.width() > outer.width()) expected.rx() += (screen.width() - outer.width()) / 2;
        if (screen.height() > outer.height())
            expected.ry() += (screen.height() - outer.height()) / 2;
        // Never moved, so it comes back at the centre.
        QCOMPARE(shownAt, (QList<QRect>{QRect(expected, outer), QRect(expected, outer)}));
    }

    void reopensWhereLeft_data() { addDialogRows(); }
    void reopensWhereLeft() {
        QFETCH(QString, which);
        const auto dialog = makeDialog(which);
        const QPoint left(37, 45);
        showModallyAnd(*dialog, [&] {
            dialog->move(left);
            dialog->reject();
        });
        QPoint reopenedAt;
        showModallyAnd(*dialog, [&] {
            reopenedAt = dialog->pos();
            dialog->reject();
        });
        QCOMPARE(reopenedAt, left);
    }

    void focusFirstThenAsLeft_data() {
        QTest::addColumn<QString>("which");
        QTest::addColumn<QString>("first");
        QTest::addColumn<QString>("afterTab");
        const auto row = [](const char* which, const char* first, const char* afterTab) {
            QTest::newRow(which) << QString::fromUtf8(which) << QString::fromUtf8(first)
                                 << QString::fromUtf8(afterTab);
        };
        row("disclaimer", "OKButton", "RichEdit1");
        row("contact", "RichEdit1", "OKButton");
        row("contents", "Memo1", "OKButton");
    }
    void focusFirstThenAsLeft() {
        QFETCH(QString, which);
        QFETCH(QString, first);
        QFETCH(QString, afterTab);
        const auto dialog = makeDialog(which);
        QString focusedFirst, focusedAfterTab, focusedOnReopen;
        showModallyAnd(*dialog, [&] {
            focusedFirst = QApplication::focusWidget()->objectName();
            pressKey(*dialog, Qt::Key_Tab);
            focusedAfterTab = QApplication::focusWidget()->objectName();
            dialog->close();
        });
        showModallyAnd(*dialog, [&] {
            focusedOnReopen = QApplication::focusWidget()->objectName();
            dialog->close();
        });
        QCOMPARE(focusedFirst, first);
        QCOMPARE(focusedAfterTab, afterTab);
        QCOMPARE(focusedOnReopen, afterTab);
    }

    void enterKey_data() {
        QTest::addColumn<QString>("which");
        QTest::addColumn<int>("tabs");
        QTest::addColumn<int>("key");
        QTest::addColumn<bool>("closes");
        QTest::addColumn<int>("addedLineBreaks");
        const int enter = Qt::Key_Return;
        const int keypadEnter = Qt::Key_Enter;
        QTest::newRow("disclaimer, on OK") << "disclaimer" << 0 << enter << true << 0;
        QTest::newRow("disclaimer, keypad, on OK") << "disclaimer" << 0 << keypadEnter << true << 0;
        QTest::newRow("disclaimer, in text") << "disclaimer" << 1 << enter << false << 1;
        QTest::newRow("contact, in text") << "contact" << 0 << enter << true << 0;
        QTest::newRow("contact, keypad, in text") << "contact" << 0 << keypadEnter << true << 0;
        QTest::newRow("contents, in memo") << "contents" << 0 << enter << false << 0;
        QTest::newRow("contents, keypad, in memo") << "contents" << 0 << keypadEnter << false << 0;
        QTest::newRow("contents, on OK") << "contents" << 1 << enter << true << 0;
    }
    void enterKey() {
        QFETCH(QString, which);
        QFETCH(int, tabs);
        QFETCH(int, key);
        QFETCH(bool, closes);
        QFETCH(int, addedLineBreaks);
        const auto dialog = makeDialog(which);
        const auto text = [&] {
            if (auto* rich = dialog->findChild<QTextEdit*>(u"RichEdit1"_s))
                return rich->toPlainText();
            return namedChild<QPlainTextEdit>(*dialog, "Memo1")->toPlainText();
        };
        const QString before = text();
        bool open = false;
        showModallyAnd(*dialog, [&] {
            for (int i = 0; i < tabs; ++i)
                pressKey(*dialog, Qt::Key_Tab);
            pressKey(*dialog, Qt::Key(key));
            QApplication::processEvents();
            open = dialog->isVisible();
            if (open) dialog->reject();
        });
        QCOMPARE(!open, closes);
        if (closes) QCOMPARE(dialog->result(), int(QDialog::Accepted));
        QCOMPARE(text().count(u'\n') - before.count(u'\n'), addedLineBreaks);
    }

    // Transient for the window it was opened from, so that a window manager keeps the two
    // together; with no window active, for the main window on the screen.
    void standsOverItsOwner_data() {
        QTest::addColumn<QString>("which");
        QTest::addColumn<bool>("ownerActive");
        for (const char* which : {"disclaimer", "contact", "contents"})
            for (bool active : {true, false})
                QTest::addRow("%s, %s", which, active ? "owner active" : "none active")
                    << QString::fromLatin1(which) << active;
    }
    void standsOverItsOwner() {
        QFETCH(QString, which);
        QFETCH(bool, ownerActive);
        QWidget other;
        QWidget owner;
        if (ownerActive) {
            other.show();
            owner.show();
            owner.activateWindow();
            QVERIFY(QTest::qWaitForWindowActive(&owner));
        } else {
            // Another dialog on the screen too, which is no main window.
            other.setWindowFlag(Qt::Dialog);
            for (QWidget* window : {&other, &owner}) {
                window->show();
                QVERIFY(QTest::qWaitForWindowExposed(window));
            }
            QApplication::setActiveWindow(nullptr);
        }
        const auto dialog = makeDialog(which);
        QWindow* transientParent = nullptr;
        showModallyAnd(*dialog, [&] {
            transientParent = dialog->windowHandle()->transientParent();
            dialog->close();
        });
        QCOMPARE(transientParent, owner.windowHandle());
        QCOMPARE(dialog->windowHandle()->transientParent(), nullptr);
    }

    // Minimized alone it would leave its owner refusing every click with nothing shown;
    // the owner goes with it, and restoring the owner brings the dialog back.
    void minimizedWithItsOwner_data() { addDialogRows(); }
    void minimizedWithItsOwner() {
        QFETCH(QString, which);
        QWidget owner;
        owner.show();
        owner.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&owner));
        const auto dialog = makeDialog(which);
        bool ownerMinimized = false;
        bool dialogRestored = false;
        showModallyAnd(*dialog, [&] {
            dialog->showMinimized();
            QApplication::processEvents();
            ownerMinimized = owner.isMinimized();
            owner.showNormal();
            QApplication::processEvents();
            dialogRestored = dialog->isVisible() && !dialog->isMinimized();
            dialog->close();
        });
        QVERIFY(ownerMinimized);
        QVERIFY(dialogRestored);
        QVERIFY(!owner.isMinimized());
    }

    void typedDisclaimerSurvivesReopening() {
        TAboutBox dialog;
        showModallyAnd(dialog, [&] {
            pressKey(dialog, Qt::Key_Tab);
            QTest::keyClicks(QApplication::focusWidget(), u"Read twice."_s);
            dialog.close();
        });
        QString textOnReopen;
        showModallyAnd(dialog, [&] {
            textOnReopen = namedChild<QTextEdit>(dialog, "RichEdit1")->toPlainText();
            dialog.close();
        });
        QVERIFY2(textOnReopen.contains(u"Read twice."_s), qPrintable(textOnReopen));
    }
};

QTEST_MAIN(ModalDialogsTest)
#include "ModalDialogsTest.moc"
