#include "app/WindowSheetIo.h"

#include "app/EntryRules.h"
#include "app/MessageBoxes.h"
#include "app/VelmoraForms.h"

using calc::Entry;
using calc::Field;

QLineEdit* TWindowSheetIo::entryWidget(Entry entry) const {
    switch (entry) {
    case Entry::PsiText:
        return m_ui.PsiText;
    case Entry::ForceText:
        return m_ui.ForceText;
    case Entry::SafetyText:
        return m_ui.SafetyText;
    case Entry::ForcePsi:
        return m_ui.ForcePsi;
    case Entry::BoreForce:
        return m_ui.BoreForce;
    case Entry::RodForceText:
        return m_ui.RodForceText;
    case Entry::Psi2Text:
        return m_ui.Psi2Text;
    case Entry::TempText:
        return m_ui.TempText;
    case Entry::BoreText:
        return m_ui.BoreText;
    case Entry::StrokeText:
        return m_ui.StrokeText;
    case Entry::TimeText:
        return m_ui.TimeText;
    case Entry::NumCylText:
        return m_ui.NumCylText;
    case Entry::PSIDropText:
        return m_ui.PSIDropText;
    case Entry::PsidCvEdit:
        return m_ui.PsidCvEdit;
    }
    return nullptr;
}

QLineEdit* TWindowSheetIo::fieldWidget(Field field) const {
    switch (field) {
    case Field::AreaText:
        return m_ui.AreaText;
    case Field::BoreInchText:
        return m_ui.BoreInchText;
    case Field::BoreMMText:
        return m_ui.BoreMMText;
    case Field::PushForce:
        return m_ui.PushForce;
    case Field::PullForce:
        return m_ui.PullForce;
    case Field::VolumeText:
        return m_ui.VolumeText;
    case Field::CfmText:
        return m_ui.CfmText;
    case Field::UserDropText:
        return m_ui.UserDropText;
    case Field::CumCfmText:
        return m_ui.CumCfmText;
    case Field::PsidEdit:
        return m_ui.PsidEdit;
    }
    return nullptr;
}

std::string TWindowSheetIo::entryText(Entry entry) const {
    return entryWidget(entry)->text().toStdString();
}

bool TWindowSheetIo::isSelected(calc::MillimetreChoice choice) const {
    return choice == calc::MillimetreChoice::ForceMM ? m_ui.ForceMM->isChecked()
                                                     : m_ui.boremm->isChecked();
}

void TWindowSheetIo::showResult(Field field, const std::string& text) {
    QLineEdit* shown = fieldWidget(field);
    setEntryText(shown, QString::fromStdString(text));
    // Also when the text is what it was: the calculation was still made, and is said again.
    if (m_hooks.resultShown) m_hooks.resultShown(*shown);
}

void TWindowSheetIo::showInformation(const std::string& message) {
    showInformationBox(QString::fromStdString(message), m_hooks.messageBoxOpening);
}
