#include "controls/UrlLabel.h"

#include "look/ScreenCursors.h"
#include "support/ModalCatcher.h"
#include "support/OpenedUrls.h"

#include <QAccessible>
#include <QAction>
#include <QClipboard>
#include <QDesktopServices>
#include <QGroupBox>
#include <QGuiApplication>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTest>
#include <QUrl>
#include <chrono>
#include <memory>

using namespace Qt::StringLiterals;

class UrlLabelTest : public QObject {
    Q_OBJECT

private:
    static constexpr QColor Blue{0, 0, 255};
    static constexpr QColor Purple{128, 0, 128};
    const QString Caption = QStringLiteral("www.zorvell.example");
    const QString Address = QStringLiteral("https://www.zorvell.example/");
    // Long past what a click takes: a box still open then holds the click up.
    static constexpr std::chrono::milliseconds HeldUpAfter{2000};

    OpenedUrls opened;
    // Handles https without the slot it is asked for, so that opening fails as it does on a
    // desktop without a browser.
    QObject refusing;
    std::unique_ptr<QWidget> host;
    TUrlLabel* label = nullptr;

    QWindow* window() const { return host->windowHandle(); }
    // A point on the label in window coordinates, as the mouse sees it.
    QPoint onLabel() const { return label->geometry().center(); }
    QPoint offLabel() const { return label->geometry().bottomRight() + QPoint(40, 40); }
    // The label's context menu, its only menu.
    QMenu* linkMenu() const { return label->findChild<QMenu*>(); }
    // The message boxes standing over the label's window.
    QList<QMessageBox*> shownBoxes() const {
        QList<QMessageBox*> shown;
        for (QMessageBox* box : host->findChildren<QMessageBox*>())
            if (box->isVisible()) shown << box;
        return shown;
    }

    void refuseOpening() {
        QDesktopServices::setUrlHandler(u"https"_s, &refusing, "open");
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(u"No such method"_s));
    }
    // Clicks the link with the mouse, or presses it as a screen reader does.
    void follow(bool byScreenReader) {
        if (byScreenReader)
            QAccessible::queryAccessibleInterface(label)->actionInterface()->doAction(
                QAccessibleActionInterface::pressAction());
        else
            QTest::mouseClick(window(), Qt::LeftButton, {}, onLabel());
    }

private slots:
    void initTestCase() {
        // Every scheme a test can produce, including none, so nothing reaches a real browser.
        for (const char* scheme : {"https", "http", ""})
            QDesktopServices::setUrlHandler(QString::fromLatin1(scheme), &opened, "open");
    }

    void cleanupTestCase() {
        for (const char* scheme : {"https", "http", ""})
            QDesktopServices::unsetUrlHandler(QString::fromLatin1(scheme));
    }

    void init() {
        host = std::make_unique<QWidget>();
        host->resize(400, 200);
        label = new TUrlLabel(host.get());
        label->setGeometry(20, 20, 225, 22);
        label->setText(Caption);
        label->setURL(Address);
        host->show();
        QVERIFY(QTest::qWaitForWindowExposed(host.get()));
        opened.clear();
    }

    void cleanup() {
        QDesktopServices::setUrlHandler(u"https"_s, &opened, "open");
        if (QMenu* menu = label ? linkMenu() : nullptr) menu->hide();
        host.reset();
        label = nullptr;
    }

    void showsBlueUnderlinedText() {
        QFont parentFont(u"Times New Roman"_s);
        parentFont.setPixelSize(20);
        parentFont.setBold(true);
        parentFont.setItalic(true);
        host->setFont(parentFont);
        QCOMPARE(label->fontColor(), Blue);
        QCOMPARE(label->property("ActiveColor").value<QColor>(), Purple);
        QVERIFY(label->font().underline());
        QVERIFY(!label->font().bold());
        QVERIFY(!label->font().italic());
        // Family and size follow the window until a design sets its own.
        QCOMPARE(label->font().family(), parentFont.family());
        QCOMPARE(label->font().pixelSize(), 20);
    }

    void leftButtonColorsTextWhileHeld_data() {
        QTest::addColumn<QColor>("activeColor");
        QTest::newRow("default purple") << Purple;
        QTest::newRow("designed green") << QColor(0, 128, 0);
    }
    void leftButtonColorsTextWhileHeld() {
        QFETCH(QColor, activeColor);
        label->setProperty("ActiveColor", activeColor);
        QTest::mousePress(window(), Qt::LeftButton, {}, onLabel());
        QCOMPARE(label->fontColor(), activeColor);
        QTest::mouseRelease(window(), Qt::LeftButton, {}, onLabel());
        QCOMPARE(label->fontColor(), Blue);
    }

    void colorStaysActiveWhileOpening() {
        QColor colorWhileOpening;
        connect(label, &TUrlLabel::clicked, this, [&] { colorWhileOpening = label->fontColor(); });
        QTest::mouseClick(window(), Qt::LeftButton, {}, onLabel());
        QCOMPARE(colorWhileOpening, Purple);
        QCOMPARE(label->fontColor(), Blue);
    }

    void rightButtonLeavesColor() {
        QTest::mousePress(window(), Qt::RightButton, {}, onLabel());
        QCOMPARE(label->fontColor(), Blue);
        QTest::mouseRelease(window(), Qt::RightButton, {}, onLabel());
        QCOMPARE(label->fontColor(), Blue);
        QVERIFY(opened.urls().isEmpty());
    }

    void mouseGestures_data() {
        QTest::addColumn<QString>("gesture");
        QTest::addColumn<int>("opens");
        QTest::newRow("release inside") << "click" << 1;
        QTest::newRow("release outside") << "press-leave-release" << 0;
        QTest::newRow("double click") << "double-click" << 1;
    }
    void mouseGestures() {
        QFETCH(QString, gesture);
        QFETCH(int, opens);
        QSignalSpy clicks(label, &TUrlLabel::clicked);
        if (gesture == u"click"_s) {
            QTest::mouseClick(window(), Qt::LeftButton, {}, onLabel());
        } else if (gesture == u"press-leave-release"_s) {
            QTest::mousePress(window(), Qt::LeftButton, {}, onLabel());
            QTest::mouseMove(window(), offLabel());
            QTest::mouseRelease(window(), Qt::LeftButton, {}, offLabel());
        } else {
            QTest::mouseDClick(window(), Qt::LeftButton, {}, onLabel());
        }
        QCOMPARE(opened.urls().size(), opens);
        QCOMPARE(clicks.size(), opens);
        for (const QUrl& url : std::as_const(opened.urls()))
            QCOMPARE(url, QUrl(Address));
        QCOMPARE(label->fontColor(), Blue);
    }

    void choosesTarget_data() {
        QTest::addColumn<QString>("url");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QList<QUrl>>("expected");
        const auto row = [](const char* name, const QString& url, const QString& caption,
                            const QList<QUrl>& expected) {
            QTest::newRow(name) << url << caption << expected;
        };
        row("address", Address, Caption, {QUrl(Address)});
        row("empty address opens caption", u""_s, Caption, {QUrl(Caption)});
        row("blank address opens caption", u" \t\r\n\x01 "_s, Caption, {QUrl(Caption)});
        row("address without caption", Address, u""_s, {QUrl(Address)});
        row("both blank opens nothing", u"  "_s, u"\t "_s, {});
        row("both empty opens nothing", u""_s, u""_s, {});
    }
    void choosesTarget() {
        QFETCH(QString, url);
        QFETCH(QString, caption);
        QFETCH(QList<QUrl>, expected);
        label->setURL(url);
        label->setText(caption);
        QTest::mouseClick(window(), Qt::LeftButton, {}, onLabel());
        QCOMPARE(opened.urls(), expected);
    }

    void passesTargetUntrimmed_data() {
        QTest::addColumn<QString>("url");
        QTest::newRow("trailing blanks") << Address + u"  "_s;
        QTest::newRow("leading blank") << u" "_s + Address;
        QTest::newRow("blank caption fallback") << QString();
    }
    void passesTargetUntrimmed() {
        QFETCH(QString, url);
        label->setURL(url);
        const QString caption = QStringLiteral(" www.zorvell.example ");
        label->setText(caption);
        const QString target = url.isEmpty() ? caption : url;
        QTest::mouseClick(window(), Qt::LeftButton, {}, onLabel());
        QCOMPARE(opened.urls().size(), 1);
        QCOMPARE(opened.urls().first(), QUrl(target));
        QVERIFY(opened.urls().first() != QUrl(target.trimmed()));
    }

    void announcedAsALink_data() {
        QTest::addColumn<QString>("url");
        QTest::addColumn<QString>("accessibleName");
        QTest::addColumn<bool>("inGroupBox");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("value");
        const auto row = [](const char* tag, const QString& url, const QString& accessibleName,
                            bool inGroupBox, const QString& name, const QString& value) {
            QTest::newRow(tag) << url << accessibleName << inGroupBox << name << value;
        };
        row("address", Address, u""_s, false, Caption, Address);
        row("blank address", u"  "_s, u""_s, false, Caption, Caption);
        row("in a group box", Address, u""_s, true, Caption, Address);
        row("own accessible name", Address, u"Maker's site"_s, false, u"Maker's site"_s, Address);
    }
    void announcedAsALink() {
        QFETCH(QString, url);
        QFETCH(QString, accessibleName);
        QFETCH(bool, inGroupBox);
        QFETCH(QString, name);
        QFETCH(QString, value);
        label->setURL(url);
        label->setAccessibleName(accessibleName);
        if (inGroupBox) label->setParent(new QGroupBox(QStringLiteral("Maker"), host.get()));

        QAccessibleInterface* link = QAccessible::queryAccessibleInterface(label);
        QVERIFY(link);
        QCOMPARE(link->role(), QAccessible::Link);
        QCOMPARE(link->text(QAccessible::Name), name);
        QCOMPARE(link->text(QAccessible::Value), value);
        QVERIFY(link->state().linked);
        QAccessibleActionInterface* actions = link->actionInterface();
        QVERIFY(actions);
        QCOMPARE(actions->actionNames(), QStringList{QAccessibleActionInterface::pressAction()});
        QSignalSpy clicks(label, &TUrlLabel::clicked);
        actions->doAction(QAccessibleActionInterface::pressAction());
        QCOMPARE(clicks.size(), 1);
        QCOMPARE(opened.urls(), QList<QUrl>{QUrl(value)});
    }

    void toldWhenNotOpened_data() {
        QTest::addColumn<bool>("refused");
        QTest::addColumn<bool>("byScreenReader");
        QTest::newRow("opened by a click") << false << false;
        QTest::newRow("not opened by a click") << true << false;
        QTest::newRow("opened by a screen reader") << false << true;
        QTest::newRow("not opened by a screen reader") << true << true;
    }
    void toldWhenNotOpened() {
        QFETCH(bool, refused);
        QFETCH(bool, byScreenReader);
        if (refused) refuseOpening();
        {
            // Answers a box that would hold the click up until it is closed: such a box is
            // gone by the time the click returns, and the test does not hang on it. Only one
            // still open after a long while counts: showing a box runs the event loop on some
            // platforms (Windows), and a box shown without waiting must not be taken for it.
            const ModalCatcher catcher(HeldUpAfter);
            follow(byScreenReader);
            QCOMPARE(catcher.boxes().size(), 0);
        }
        QCOMPARE(label->fontColor(), Blue);
        QCOMPARE(opened.urls(), refused ? QList<QUrl>{} : QList<QUrl>{QUrl(Address)});
        const QList<QMessageBox*> boxes = shownBoxes();
        QCOMPARE(boxes.size(), refused ? 1 : 0);
        if (!refused) return;
        QMessageBox* box = boxes.first();
        QCOMPARE(box->parentWidget(), host.get());
        QCOMPARE(box->windowTitle(), u"Information"_s);
        QCOMPARE(box->icon(), QMessageBox::Information);
        QCOMPARE(box->text(), u"Could not open https://www.zorvell.example/\n"
                              u"Perhaps no web browser is set up on this computer."_s);
        QCOMPARE(box->textFormat(), Qt::PlainText);
        QCOMPARE(box->windowModality(), Qt::ApplicationModal);
        QCOMPARE(box->buttons().size(), 1);
        // Keys start on OK.
        QCOMPARE(box->focusWidget(), box->button(QMessageBox::Ok));
        // A screen reader hears an alert, its title and then its text.
        QAccessibleInterface* alert = QAccessible::queryAccessibleInterface(box);
        QVERIFY(alert);
        QCOMPARE(alert->role(), QAccessible::AlertMessage);
        QCOMPARE(alert->text(QAccessible::Name), u"Information"_s);
        QCOMPARE(alert->text(QAccessible::Value), box->text());

        // Pressed again while the box stands (a screen reader can), it says so once.
        refuseOpening();
        follow(true);
        QCOMPARE(shownBoxes().size(), 1);
    }

    void notOpenedBoxClosesByKeyboard_data() {
        QTest::addColumn<int>("key");
        QTest::newRow("Esc") << int(Qt::Key_Escape);
        QTest::newRow("Enter") << int(Qt::Key_Return);
        QTest::newRow("Space on OK") << int(Qt::Key_Space);
    }
    void notOpenedBoxClosesByKeyboard() {
        QFETCH(int, key);
        refuseOpening();
        QTest::mouseClick(window(), Qt::LeftButton, {}, onLabel());
        QCOMPARE(shownBoxes().size(), 1);
        QTest::keyClick(shownBoxes().first()->focusWidget(), Qt::Key(key));
        QVERIFY(shownBoxes().isEmpty());
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(host->findChildren<QMessageBox*>().isEmpty());
        // The link goes on working, and tells again.
        refuseOpening();
        QTest::mouseClick(window(), Qt::LeftButton, {}, onLabel());
        QCOMPARE(shownBoxes().size(), 1);
    }

    void rightClickShowsCopyMenuAtPointer() {
        QTest::mouseClick(window(), Qt::RightButton, {}, onLabel());
        QMenu* menu = linkMenu();
        QVERIFY(menu);
        QTRY_VERIFY(menu->isVisible());
        QCOMPARE(menu->actions().size(), 1);
        QCOMPARE(menu->actions().first()->text(), QStringLiteral("Copy"));
        QCOMPARE(menu->pos(), host->mapToGlobal(onLabel()));
    }

    // An assistive right click may arrive twice, the second on the menu the first opened.
    void repeatedRightClickKeepsTheMenuOpen() {
        QTest::mouseClick(window(), Qt::RightButton, {}, onLabel());
        QMenu* menu = linkMenu();
        QTRY_VERIFY(menu->isVisible());
        const QPoint repeat = menu->mapFromGlobal(host->mapToGlobal(onLabel() + QPoint(1, 0)));
        QTest::mouseClick(menu, Qt::RightButton, {}, repeat);
        QCoreApplication::processEvents();
        QVERIFY(menu->isVisible());
    }

    void copyPutsCaptionOnClipboard() {
        QGuiApplication::clipboard()->setText(QStringLiteral("something else"));
        QTest::mouseClick(window(), Qt::RightButton, {}, onLabel());
        QMenu* menu = linkMenu();
        QVERIFY(menu);
        QTRY_VERIFY(menu->isVisible());
        const QRect item = menu->actionGeometry(menu->actions().value(0));
        QTest::mouseClick(menu, Qt::LeftButton, {}, item.center());
        QCOMPARE(QGuiApplication::clipboard()->text(), Caption);
        QVERIFY(opened.urls().isEmpty());
    }

    void usesHandCursorFromTable() {
        QVERIFY(ScreenCursors::hasCursor(ScreenCursors::Hand));
        const QCursor cursor = label->cursor();
        QCOMPARE(cursor.shape(), Qt::BitmapCursor);
        QCOMPARE(cursor.hotSpot(), QPoint(5, 0));
        QCOMPARE(cursor.pixmap().size(), QSize(32, 32));
        QCOMPARE(cursor.pixmap().cacheKey(),
                 ScreenCursors::cursor(ScreenCursors::Hand).pixmap().cacheKey());
    }

    void arrowWhenHandResourceMissing() {
        Q_CLEANUP_RESOURCE(pictures);
        TUrlLabel withoutHand(host.get());
        const bool registered = ScreenCursors::hasCursor(ScreenCursors::Hand);
        const Qt::CursorShape shape = withoutHand.cursor().shape();
        Q_INIT_RESOURCE(pictures);
        QVERIFY(!registered);
        QCOMPARE(shape, Qt::ArrowCursor);
        TUrlLabel withHand(host.get());
        QCOMPARE(withHand.cursor().shape(), Qt::BitmapCursor);
    }
};

QTEST_MAIN(UrlLabelTest)
#include "UrlLabelTest.moc"
