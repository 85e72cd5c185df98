#include "app/Velmora.h"

#include "app/ApplicationWindows.h"
#include "app/EntryHandling.h"
#include "app/EntryRules.h"
#include "app/HandlerGuard.h"
#include "app/MessageBoxes.h"
#include "app/PrintFit.h"
#include "app/VelmoraForms.h"
#include "calc/NumberText.h"
#include "dialogs/AboutBox.h"
#include "dialogs/AboutBox1.h"
#include "dialogs/AboutBox2.h"
#include "look/BuildForm.h"
#include "look/DesignFonts.h"
#include "look/DesignLook.h"
#include "look/ScreenPictures.h"
#include "windowing/WindowPlacement.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QLocale>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>
#include <QShowEvent>
#include <QStyledItemDelegate>
#include <stdexcept>
#include <utility>

TVelmora* Velmora = nullptr;

namespace {

constexpr QSize DesignedOuterSize(632, 453);
constexpr int WindowFontPixels = 9;
constexpr int ReferenceRowPixels = 13;

} // namespace

TVelmora::TVelmora(QWidget* parent)
    : QMainWindow(parent), m_ui(std::make_unique<TVelmoraForms>()), m_sheetIo(*m_ui, m_hooks),
      m_calculations(m_sheetIo) {
    // The window's own font and colours are in place before its controls exist, so that
    // they inherit them as they are built rather than being told again one by one.
    setFont(DesignLook::pixelFont(DesignFonts::SansSerif, WindowFontPixels));
    setPalette(DesignLook::palette(QApplication::palette()));
    // An entry lays out its empty text in the application's font as it is made, before it
    // takes the window's; with the window's font standing in meanwhile, the desktop's font
    // is not loaded for that alone.
    const QFont desktopFont = QGuiApplication::font();
    QGuiApplication::setFont(font());
    buildForm<Ui::TVelmora>(*m_ui, this);
    // Each part is built into its place, so its controls take the window's font and
    // colours once, as they are made.
    buildForm<Ui::ClientAreaForm>(*m_ui, m_ui->ClientArea);
    buildForm<Ui::BoreSheetForm>(*m_ui, m_ui->BoreSheet);
    QGuiApplication::setFont(desktopFont);
    applyFrameDesign();
}

void TVelmora::buildRemainingSheets() {
    if (m_complete) return;
    m_complete = true;
    buildForm<Ui::ForceSheetForm>(*m_ui, m_ui->ForceSheet);
    buildForm<Ui::CvSheetForm>(*m_ui, m_ui->CvSheet);
    buildForm<Ui::InformationSheetForm>(*m_ui, m_ui->TabSheet1);
    applyRemainingDesign();
    wireHandlers();
}

TVelmora::~TVelmora() {
    // Tearing down the tab control announces sheet changes; no handler may see a
    // half-destroyed window.
    for (QObject* child : findChildren<QObject*>())
        disconnect(child, nullptr, this, nullptr);
}

// Fonts, colours and auto-sizing are declared in the design; here is only what a design
// file cannot hold.
void TVelmora::applyFrameDesign() {
    DesignLook::applyDeclaredLook(*this);
    // The style draws the tab pane from the button colour; the sheets are white.
    DesignLook::setColor(m_ui->PageControl1, QPalette::Button, DesignLook::White);
    resize(DesignedOuterSize);

    // The fourth sheet is part of the design but never reachable: no tab, and
    // disabled so that Ctrl+Tab passes over it too.
    const int hiddenSheet = m_ui->PageControl1->indexOf(m_ui->TabSheet1);
    m_ui->PageControl1->setTabEnabled(hiddenSheet, false);
    m_ui->PageControl1->setTabVisible(hiddenSheet, false);
    m_ui->PageControl1->setCurrentWidget(m_ui->BoreSheet);
    for (QWidget* sheet : {m_ui->BoreSheet, m_ui->ForceSheet, m_ui->CvSheet, m_ui->TabSheet1})
        sheet->setAutoFillBackground(false);

    showWithDecimalSeparator(m_ui->SafetyText);
    prepareEntries(*m_ui->BoreSheet);
    fitResults({m_ui->AreaText, m_ui->BoreInchText, m_ui->BoreMMText});
    ScreenPictures::keepSharp(*m_ui->Image1, ScreenPictures::Logo);
    m_ui->DateTimePicker1->setDisplayFormat(QLocale().dateFormat(QLocale::ShortFormat));
    // The designed memo starts with one empty line; uic drops a text that is only a line break.
    m_ui->Memo1->setPlainText(QStringLiteral("\n"));

    // Keyboard focus starts on the tab row.
    m_ui->PageControl1->tabBar()->setFocus();
}

void TVelmora::applyRemainingDesign() {
    for (QWidget* sheet : {m_ui->ForceSheet, m_ui->CvSheet, m_ui->TabSheet1})
        DesignLook::applyDeclaredLook(*sheet);
    // Never seen, behind the tab control; decoded once the first frame is out.
    for (QLabel* banner : {m_ui->Image4, m_ui->Image6})
        banner->setPixmap(QPixmap(QStringLiteral(":/pictures/banner.png")));
    // Its diagram is the costliest picture of all; it is drawn only if the sheet ever shows.
    m_ui->TabSheet1->installEventFilter(this);

    // The window's keyboard order, from the tab row through the sheets in turn. Set in one
    // pass once every sheet exists, as one form would: a sheet's stops set on their own
    // come apart when the first of them is moved behind the tab row.
    QWidget* const keyboardOrder[] = {
        m_ui->PageControl1,
        m_ui->BoreSize,
        m_ui->PsiText,
        m_ui->ForceText,
        m_ui->SafetyText,
        m_ui->BoreButton,
        m_ui->Memo1,
        m_ui->DateTimePicker1,
        m_ui->PushForce,
        m_ui->PullForce,
        m_ui->ForceInch,
        m_ui->ForceMM,
        m_ui->ForcePsi,
        m_ui->BoreForce,
        m_ui->RodForceText,
        m_ui->ForceButton,
        m_ui->NFPA,
        m_ui->DISPOSABLE,
        m_ui->ISO,
        m_ui->Memo2,
        m_ui->DateTimePicker2,
        m_ui->Psi2Text,
        m_ui->TempText,
        m_ui->BoreText,
        m_ui->StrokeText,
        m_ui->TimeText,
        m_ui->boreinch,
        m_ui->boremm,
        m_ui->NumCylText,
        m_ui->PSIDropText,
        m_ui->CvButton,
        m_ui->CumFlow,
        m_ui->Reset,
        m_ui->UserDropText,
        m_ui->PsidButton,
        m_ui->PsidCvEdit,
        m_ui->PsidEdit,
        m_ui->Memo3,
        m_ui->DateTimePicker3,
    };
    for (std::size_t stop = 1; stop < std::size(keyboardOrder); ++stop)
        setTabOrder(keyboardOrder[stop - 1], keyboardOrder[stop]);

    showWithDecimalSeparator(m_ui->RodForceText);
    for (QWidget* sheet : {m_ui->ForceSheet, m_ui->CvSheet, m_ui->TabSheet1})
        prepareEntries(*sheet);
    fitResults({m_ui->PushForce, m_ui->PullForce, m_ui->VolumeText, m_ui->CfmText,
                m_ui->UserDropText, m_ui->CumCfmText, m_ui->PsidEdit});

    // A design file cannot hold a text of blanks only; the last pipe-flow row is one.
    m_ui->Flow->setItemText(m_ui->Flow->count() - 1, QStringLiteral("      "));
    for (QComboBox* list : {m_ui->NFPA, m_ui->DISPOSABLE, m_ui->ISO, m_ui->Flow})
        prepareReferenceList(list);

    QPalette hatch = m_ui->Shape1->palette();
    hatch.setBrush(QPalette::Window, QBrush(DesignLook::Navy, Qt::CrossPattern));
    hatch.setColor(QPalette::WindowText, DesignLook::Black);
    m_ui->Shape1->setPalette(hatch);
    m_ui->Shape1->setAutoFillBackground(true);
    m_ui->Shape1->setFrameStyle(QFrame::Box | QFrame::Plain);

    // The design shows the logos at 1x; on a high-density screen they are redrawn for it.
    for (QLabel* logo : {m_ui->Image2, m_ui->Image3})
        ScreenPictures::keepSharp(*logo, ScreenPictures::Logo);

    const QString shortDate = QLocale().dateFormat(QLocale::ShortFormat);
    for (QDateEdit* picker : {m_ui->DateTimePicker2, m_ui->DateTimePicker3})
        picker->setDisplayFormat(shortDate);
}

// The design writes its initial numbers with a point; shown with the user's own separator,
// the untouched sheets read back and compute as designed in every locale.
void TVelmora::showWithDecimalSeparator(QLineEdit* input) {
    const QString separator = QString::fromStdString(calc::decimalSeparator());
    setEntryText(input, input->text().replace(QLatin1Char('.'), separator));
}

// A list that only shows reference data: rows of 13 pixels, 8 shown with a scroll bar,
// nothing picked.
void TVelmora::prepareReferenceList(QComboBox* list) {
    list->view()->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    // The plain item delegate honours a fixed row height; the menu-like default does not.
    list->setItemDelegate(new QStyledItemDelegate(list));
    for (int item = 0; item < list->count(); ++item)
        list->setItemData(item, QSize(0, ReferenceRowPixels), Qt::SizeHintRole);
    list->setCurrentIndex(-1);
}

template <typename Sender, typename Signal>
void TVelmora::route(Sender* sender, Signal signal, void (TVelmora::*handler)(QObject*)) {
    connect(sender, signal, this, [this, sender, handler] {
        runGuarded([&] { (this->*handler)(sender); }, m_hooks.messageBoxOpening);
    });
}

void TVelmora::wireHandlers() {
    route(m_ui->BoreButton, &QAbstractButton::clicked, &TVelmora::BoreButtonClick);
    route(m_ui->CvButton, &QAbstractButton::clicked, &TVelmora::CvButtonClick);
    route(m_ui->ForceButton, &QAbstractButton::clicked, &TVelmora::ForceButtonClick);
    route(m_ui->Exit1, &QAction::triggered, &TVelmora::Exit1Click);
    route(m_ui->AboutVelmora1, &QAction::triggered, &TVelmora::AboutVelmora1Click);
    route(m_ui->AboutQuenlin1, &QAction::triggered, &TVelmora::AboutQuenlin1Click);
    route(m_ui->PsiText, &QLineEdit::textChanged, &TVelmora::PsiTextChange);
    route(m_ui->PageControl1, &QTabWidget::currentChanged, &TVelmora::PageControl1Change);
    route(m_ui->Psi2Text, &QLineEdit::textChanged, &TVelmora::Psi2TextChange);
    route(m_ui->BoreForce, &QLineEdit::textChanged, &TVelmora::BoreForceChange);
    // A unit button's click is its becoming selected; clicking the selected one is nothing.
    for (QRadioButton* unit : {m_ui->ForceInch, m_ui->ForceMM})
        connect(unit, &QAbstractButton::toggled, this, [this, unit](bool selected) {
            if (selected) runGuarded([&] { BoreForceChange(unit); }, m_hooks.messageBoxOpening);
        });
    route(m_ui->CumFlow, &QAbstractButton::clicked, &TVelmora::CumFlowClick);
    route(m_ui->Reset, &QAbstractButton::clicked, &TVelmora::ResetClick);
    route(m_ui->PSIDropText, &QLineEdit::textChanged, &TVelmora::PSIDropTextChange);
    route(m_ui->PsidButton, &QAbstractButton::clicked, &TVelmora::PsidButtonClick);
    route(m_ui->Print2, &QAction::triggered, &TVelmora::Print2Click);
    route(m_ui->HelpFile1, &QAction::triggered, &TVelmora::HelpFile1Click);
}

bool TVelmora::eventFilter(QObject* watched, QEvent* event) {
    if (watched == m_ui->TabSheet1 && event->type() == QEvent::Show && m_ui->Image7 &&
        m_ui->Image7->pixmap().isNull())
        m_ui->Image7->setPixmap(QPixmap(QStringLiteral(":/pictures/system-diagram")));
    return QMainWindow::eventFilter(watched, event);
}

void TVelmora::showEvent(QShowEvent* event) {
    QMainWindow::showEvent(event);
    if (!m_placed) {
        m_placed = true;
        placeOnFirstShow();
    }
}

// Outer size as designed, frame included, centred on the screen; afterwards the window
// stays where the user puts it.
void TVelmora::placeOnFirstShow() {
    centreByOuterFrame(*this, DesignedOuterSize);
}

void TVelmora::BoreButtonClick(QObject*) {
    m_calculations.boreButtonClick();
}
void TVelmora::CvButtonClick(QObject*) {
    m_calculations.cvButtonClick();
}
void TVelmora::ForceButtonClick(QObject*) {
    m_calculations.forceButtonClick();
}
void TVelmora::CumFlowClick(QObject*) {
    m_calculations.cumFlowClick();
}
void TVelmora::ResetClick(QObject*) {
    m_calculations.resetClick();
}
void TVelmora::PsidButtonClick(QObject*) {
    m_calculations.psidButtonClick();
}

void TVelmora::Exit1Click(QObject*) {
    close();
}

void TVelmora::PsiTextChange(QObject*) {
    setEntryText(m_ui->Psi2Text, m_ui->PsiText->text());
    setEntryText(m_ui->ForcePsi, m_ui->PsiText->text());
}

void TVelmora::Psi2TextChange(QObject*) {
    setEntryText(m_ui->PsiText, m_ui->Psi2Text->text());
    setEntryText(m_ui->ForcePsi, m_ui->Psi2Text->text());
}

void TVelmora::PageControl1Change(QObject*) {
    setEntryText(m_ui->PsiText, m_ui->ForcePsi->text());
    setEntryText(m_ui->Psi2Text, m_ui->ForcePsi->text());
}

void TVelmora::BoreForceChange(QObject*) {
    setEntryText(m_ui->BoreText, m_ui->BoreForce->text());
    if (m_ui->ForceInch->isChecked()) selectRadio(m_ui->boreinch);
    if (m_ui->ForceMM->isChecked()) selectRadio(m_ui->boremm);
}

void TVelmora::PSIDropTextChange(QObject*) {
    m_ui->UserDropLabel->setText(QStringLiteral("(") + m_ui->PSIDropText->text() +
                                 QStringLiteral(" psi drop)"));
    m_ui->UserDropLabel->adjustSize(); // the caption may outgrow its designed width
    // The caption says at which drop the Cv holds; a screen reader hears it with the result.
    m_ui->UserDropText->setAccessibleDescription(m_ui->UserDropLabel->text());
}

void TVelmora::AboutVelmora1Click(QObject*) {
    AboutBox->showModally();
}
void TVelmora::AboutQuenlin1Click(QObject*) {
    AboutBox1->showModally();
}
void TVelmora::HelpFile1Click(QObject*) {
    AboutBox2->showModally();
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
