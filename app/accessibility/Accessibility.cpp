#include "app/accessibility/Accessibility.h"

#include "app/ViewHooks.h"
#include "app/accessibility/DialogReading.h"
#include "app/accessibility/KeyboardRoutes.h"
#include "app/accessibility/ReferenceListSpeech.h"
#include "app/accessibility/ResultAnnouncement.h"
#include "app/accessibility/UnitNames.h"
#include "controls/accessible/AccessibleFactory.h"

#include <QComboBox>
#include <QLineEdit>
#include <QMainWindow>
#include <QRadioButton>
#include <QTabWidget>
#include <QWidget>

void installAccessibility() {
    installControlsAccessibility();
}

namespace {

template <typename Control> Control* named(QWidget& window, const char* name) {
    return window.findChild<Control*>(QLatin1String(name));
}

} // namespace

void attachAccessibility(QMainWindow& mainWindow, TViewHooks& hooks) {
    new TKeyboardRoutes(mainWindow, *named<QTabWidget>(mainWindow, "PageControl1"));
    new TDialogReading(&mainWindow);
    auto* results = new TResultAnnouncement(mainWindow);
    hooks.resultShown = [results](QLineEdit& field) { results->gather(field); };
    // Results written before a message box are heard before it.
    hooks.messageBoxOpening = [results] { results->say(); };
    for (const char* name : {"NFPA", "DISPOSABLE", "ISO"})
        makeReferenceListSpeak(*named<QComboBox>(mainWindow, name));
    nameEntriesByUnit(
        {named<QLineEdit>(mainWindow, "BoreForce"), named<QLineEdit>(mainWindow, "RodForceText")},
        named<QRadioButton>(mainWindow, "ForceInch"), named<QRadioButton>(mainWindow, "ForceMM"));
    nameEntriesByUnit({named<QLineEdit>(mainWindow, "BoreText")},
                      named<QRadioButton>(mainWindow, "boreinch"),
                      named<QRadioButton>(mainWindow, "boremm"));
}
