#include "app/Velmora.h"

#include "app/Calculator.h"
#include "app/EntryRules.h"
#include "app/HandlerGuard.h"
#include "app/MessageBoxes.h"
#include "app/PrintFit.h"
#include "calc/NumberText.h"
#include "controls/DesignLook.h"
#include "controls/WindowPlacement.h"
#include "dialogs/AboutBox.h"
#include "dialogs/AboutBox1.h"
#include "dialogs/HelpFile.h"
#include "dialogs/ModalDialog.h"
#include "ui_Velmora.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QKeyEvent>
#include <QLocale>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>
#include <QShowEvent>
#include <QStyledItemDelegate>
#include <stdexcept>

TVelmora* Velmora = nullptr;

namespace {

const QString WindowFontFamily = QStringLiteral("MS Sans Serif");
constexpr int WindowFontPixels = 9;
constexpr QSize DesignedOuterSize(632, 453);

// A list that only shows reference data: navy items of 13 pixels, nothing picked.
void styleReferenceList(QComboBox* list) {
    list->view()->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    DesignLook::setColour(list, QPalette::Text, DesignLook::Navy);
    DesignLook::setColour(list, QPalette::ButtonText, DesignLook::Navy);
    DesignLook::setColour(list->view(), QPalette::Text, DesignLook::Navy);
    // The plain item delegate honours a fixed row height; the menu-like default does not.
    list->setItemDelegate(new QStyledItemDelegate(list));
    for (int item = 0; item < list->count(); ++item)
        list->setItemData(item, QSize(0, 13), Qt::SizeHintRole);
    list->setCurrentIndex(-1);
}

// Whether the object is named `prefix` and a number, as the design names its captions and
// pictures. Plain string work: a regular expression would pull in its compiler at start-up.
bool isNumbered(const QObject& object, QStringView prefix) {
    const QString name = object.objectName();
    if (name.size() == prefix.size() || !name.startsWith(prefix)) return false;
    for (qsizetype i = prefix.size(); i < name.size(); ++i)
        if (!name[i].isDigit()) return false;
    return true;
}

} // namespace

TVelmora::TVelmora(QWidget* parent)
    : QMainWindow(parent), ui(new Ui::TVelmora), SheetIo(*ui), Calculator(SheetIo) {
    ui->setupUi(this);
    applyDesign();
    wireHandlers();
}

TVelmora::~TVelmora() {
    // Tearing down the tab control announces sheet changes; no handler may see a
    // half-destroyed window.
    for (QObject* child : findChildren<QObject*>())
        disconnect(child, nullptr, this, nullptr);
    delete ui;
}

void TVelmora::applyDesign() {
    setFont(DesignLook::pixelFont(WindowFontFamily, WindowFontPixels));
    setPalette(DesignLook::palette(QApplication::palette()));
    setAutoFillBackground(true);
    // The style draws the tab pane from the button colour; the sheets are white.
    DesignLook::setColour(ui->PageControl1, QPalette::Button, Qt::white);
    resize(DesignedOuterSize);

    // The fourth sheet is part of the design but never reachable: no tab, and
    // disabled so that Ctrl+Tab passes over it too.
    const int hiddenSheet = ui->PageControl1->indexOf(ui->TabSheet1);
    ui->PageControl1->setTabEnabled(hiddenSheet, false);
    ui->PageControl1->setTabVisible(hiddenSheet, false);
    ui->PageControl1->setCurrentWidget(ui->BoreSheet);
    // Its diagram is the costliest picture of all; it is drawn only if the sheet ever shows.
    ui->TabSheet1->installEventFilter(this);
    for (QWidget* sheet : {ui->BoreSheet, ui->ForceSheet, ui->CvSheet, ui->TabSheet1})
        sheet->setAutoFillBackground(false);

    for (QLineEdit* input :
         {ui->PsiText, ui->ForceText, ui->SafetyText, ui->ForcePsi, ui->BoreForce, ui->RodForceText,
          ui->Psi2Text, ui->TempText, ui->BoreText, ui->StrokeText, ui->TimeText, ui->NumCylText,
          ui->PSIDropText, ui->PsidCvEdit})
        DesignLook::setColour(input, QPalette::Text, DesignLook::EntryBlue);
    DesignLook::setColour(ui->PsidEdit, QPalette::Base, DesignLook::Silver);

    // The design writes its initial numbers with a point; shown with the user's own
    // separator, the untouched sheets read back and compute as designed in every locale.
    const QString separator = QString::fromStdString(calc::decimalSeparator());
    for (QLineEdit* input : {ui->SafetyText, ui->RodForceText})
        input->setText(input->text().replace(QLatin1Char('.'), separator));

    // Plain labels size themselves to their caption, as the design's positions assume.
    const QList<QLabel*> labels = ui->ClientArea->findChildren<QLabel*>();
    for (QLabel* label : labels)
        if (!isNumbered(*label, u"StaticText") && !isNumbered(*label, u"Image") &&
            !isNumbered(*label, u"UrlLabel"))
            label->adjustSize();

    for (QLabel* caption : labels)
        if (isNumbered(*caption, u"StaticText"))
            DesignLook::setColour(caption, QPalette::WindowText, DesignLook::Navy);
    ui->StaticText8->setFont(DesignLook::pixelFont(WindowFontFamily, 16, true, true));
    ui->StaticText1->setFont(DesignLook::pixelFont(WindowFontFamily, 13, true));
    ui->StaticText9->setFont(DesignLook::pixelFont(WindowFontFamily, 11, true));

    // A design file cannot hold a text of blanks only; the last pipe-flow row is one.
    ui->Flow->setItemText(ui->Flow->count() - 1, QStringLiteral("      "));
    for (QComboBox* list : {ui->NFPA, ui->DISPOSABLE, ui->ISO, ui->Flow})
        styleReferenceList(list);

    QPalette hatch = ui->Shape1->palette();
    hatch.setBrush(QPalette::Window, QBrush(DesignLook::Navy, Qt::DiagCrossPattern));
    hatch.setColor(QPalette::WindowText, Qt::black);
    ui->Shape1->setPalette(hatch);
    ui->Shape1->setAutoFillBackground(true);
    ui->Shape1->setFrameStyle(QFrame::Box | QFrame::Plain);

    const QString shortDate = QLocale().dateFormat(QLocale::ShortFormat);
    for (QDateEdit* picker : {ui->DateTimePicker1, ui->DateTimePicker2, ui->DateTimePicker3})
        picker->setDisplayFormat(shortDate);

    ui->Memo1->setPlainText(QStringLiteral("\n"));
    ui->Memo2->clear();
    ui->Memo3->clear();
    for (QPlainTextEdit* memo : {ui->Memo1, ui->Memo2, ui->Memo3}) {
        memo->setFont(font());
        memo->setTabChangesFocus(true); // Tab goes on to the date picker, as in any form
    }

    // Auto-sized to the caption, so that only the text is the link.
    for (TUrlLabel* link : {ui->UrlLabel1, ui->UrlLabel2, ui->UrlLabel3}) {
        link->setFont(DesignLook::pixelFont(QStringLiteral("Times New Roman"), 20, false, true));
        link->adjustSize();
    }

    for (QWidget* control : ui->centralwidget->findChildren<QWidget*>())
        if (control->focusPolicy() != Qt::NoFocus) control->installEventFilter(this);

    // Keyboard focus starts on the tab row.
    ui->PageControl1->tabBar()->setFocus();
}

void TVelmora::wireHandlers() {
    const auto onClick = [this](QAbstractButton* button, void (TVelmora::*handler)(QObject*)) {
        connect(button, &QAbstractButton::clicked, this,
                [this, button, handler] { runGuarded([&] { (this->*handler)(button); }); });
    };
    const auto onChange = [this](QLineEdit* entry, void (TVelmora::*handler)(QObject*)) {
        connect(entry, &QLineEdit::textChanged, this,
                [this, entry, handler] { runGuarded([&] { (this->*handler)(entry); }); });
    };
    const auto onMenu = [this](QAction* item, void (TVelmora::*handler)(QObject*)) {
        connect(item, &QAction::triggered, this,
                [this, item, handler] { runGuarded([&] { (this->*handler)(item); }); });
    };
    // A unit button's click is its becoming selected; clicking the selected one is nothing.
    const auto onSelect = [this](QRadioButton* button, void (TVelmora::*handler)(QObject*)) {
        connect(button, &QAbstractButton::toggled, this, [this, button, handler](bool selected) {
            if (selected) runGuarded([&] { (this->*handler)(button); });
        });
    };

    onClick(ui->BoreButton, &TVelmora::BoreButtonClick);
    onClick(ui->CvButton, &TVelmora::CvButtonClick);
    onClick(ui->ForceButton, &TVelmora::ForceButtonClick);
    onMenu(ui->Exit1, &TVelmora::Exit1Click);
    onMenu(ui->AboutVelmora1, &TVelmora::AboutVelmora1Click);
    onMenu(ui->AboutQuenlin1, &TVelmora::AboutQuenlin1Click);
    onChange(ui->PsiText, &TVelmora::PsiTextChange);
    connect(ui->PageControl1, &QTabWidget::currentChanged, this,
            [this] { runGuarded([&] { PageControl1Change(ui->PageControl1); }); });
    onChange(ui->Psi2Text, &TVelmora::Psi2TextChange);
    onChange(ui->BoreForce, &TVelmora::BoreForceChange);
    onSelect(ui->ForceInch, &TVelmora::BoreForceChange);
    onSelect(ui->ForceMM, &TVelmora::BoreForceChange);
    onClick(ui->CumFlow, &TVelmora::CumFlowClick);
    onClick(ui->Reset, &TVelmora::ResetClick);
    onChange(ui->PSIDropText, &TVelmora::PSIDropTextChange);
    onClick(ui->PsidButton, &TVelmora::PsidButtonClick);
    onMenu(ui->Print2, &TVelmora::Print2Click);
    onMenu(ui->HelpFile1, &TVelmora::HelpFile1Click);
}

bool TVelmora::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::KeyPress) {
        const auto* press = static_cast<QKeyEvent*>(event);
        const bool tab = press->key() == Qt::Key_Tab || press->key() == Qt::Key_Backtab;
        const bool back = press->key() == Qt::Key_Backtab || press->modifiers() & Qt::ShiftModifier;
        // Sheets change from every control, also from those that use Tab keys themselves.
        if (tab && press->modifiers() & Qt::ControlModifier) {
            showNeighbourSheet(back ? -1 : 1);
            return true;
        }
        // A date picker is one stop; its day, month and year are reached with the arrow keys.
        if (tab && qobject_cast<QDateEdit*>(watched)) {
            focusNextPrevChild(!back);
            return true;
        }
    }
    if (watched == ui->TabSheet1 && event->type() == QEvent::Show && ui->Image7->pixmap().isNull())
        ui->Image7->setPixmap(QPixmap(QStringLiteral(":/pictures/system-diagram.svg")));
    return QMainWindow::eventFilter(watched, event);
}

void TVelmora::showNeighbourSheet(int step) {
    QTabWidget* pages = ui->PageControl1;
    const int count = pages->count();
    for (int distance = 1; distance < count; ++distance) {
        const int index = (pages->currentIndex() + step * distance + count) % count;
        if (pages->isTabVisible(index) && pages->isTabEnabled(index)) {
            pages->setCurrentIndex(index);
            return;
        }
    }
}

void TVelmora::showEvent(QShowEvent* event) {
    QMainWindow::showEvent(event);
    if (!Placed) {
        Placed = true;
        placeOnFirstShow();
    }
}

// Outer size as designed, frame included, centred on the screen; afterwards the window
// stays where the user puts it.
void TVelmora::placeOnFirstShow() {
    centreByOuterFrame(*this, DesignedOuterSize);
}

void TVelmora::BoreButtonClick(QObject*) {
    Calculator.boreButtonClick();
}
void TVelmora::CvButtonClick(QObject*) {
    Calculator.cvButtonClick();
}
void TVelmora::ForceButtonClick(QObject*) {
    Calculator.forceButtonClick();
}
void TVelmora::CumFlowClick(QObject*) {
    Calculator.cumFlowClick();
}
void TVelmora::ResetClick(QObject*) {
    Calculator.resetClick();
}
void TVelmora::PsidButtonClick(QObject*) {
    Calculator.psidButtonClick();
}

void TVelmora::Exit1Click(QObject*) {
    close();
}

void TVelmora::PsiTextChange(QObject*) {
    setEntryText(ui->Psi2Text, ui->PsiText->text());
    setEntryText(ui->ForcePsi, ui->PsiText->text());
}

void TVelmora::Psi2TextChange(QObject*) {
    setEntryText(ui->PsiText, ui->Psi2Text->text());
    setEntryText(ui->ForcePsi, ui->Psi2Text->text());
}

void TVelmora::PageControl1Change(QObject*) {
    setEntryText(ui->PsiText, ui->ForcePsi->text());
    setEntryText(ui->Psi2Text, ui->ForcePsi->text());
}

void TVelmora::BoreForceChange(QObject*) {
    setEntryText(ui->BoreText, ui->BoreForce->text());
    if (ui->ForceInch->isChecked()) selectRadio(ui->boreinch);
    if (ui->ForceMM->isChecked()) selectRadio(ui->boremm);
}

void TVelmora::PSIDropTextChange(QObject*) {
    ui->UserDropLabel->setText(QStringLiteral("(") + ui->PSIDropText->text() +
                               QStringLiteral(" psi drop)"));
    ui->UserDropLabel->adjustSize(); // the caption may outgrow its designed width
    // The caption says at which drop the Cv holds; a screen reader hears it with the result.
    ui->UserDropText->setAccessibleDescription(ui->UserDropLabel->text());
}

void TVelmora::AboutVelmora1Click(QObject*) {
    showModally(*AboutBox);
}
void TVelmora::AboutQuenlin1Click(QObject*) {
    showModally(*AboutBox1);
}
void TVelmora::HelpFile1Click(QObject*) {
    showModally(*AboutBox2);
}

void TVelmora::Print2Click(QObject*) {
    QPrinter printer;
    QPrintDialog dialog(&printer, this);
    dialog.setOption(QAbstractPrintDialog::PrintToFile, false);
    dialog.setOption(QAbstractPrintDialog::PrintSelection, false);
    dialog.setOption(QAbstractPrintDialog::PrintPageRange, false);
    if (dialog.exec() != QDialog::Accepted) return;

    // The client area below the menu bar, as it is on screen.
    const QPixmap image = centralWidget()->grab();
    QPainter painter;
    if (!painter.begin(&printer)) throw std::runtime_error("Printer selected is not valid");
    const QRect page = printer.pageLayout().paintRectPixels(printer.resolution());
    const QSize size = printFitSize(image.width(), image.height(), page.width(), page.height());
    painter.drawPixmap(QRect(QPoint(0, 0), size), image);
    if (!painter.end()) throw std::runtime_error("Printing failed");
}
