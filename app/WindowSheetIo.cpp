#include "app/WindowSheetIo.h"

#include "app/EntryRules.h"
#include "app/MessageBoxes.h"
#include "ui_Velmora.h"

using calc::Entry;
using calc::Field;

QLineEdit* WindowSheetIo::entryWidget(Entry entry) const {
    switch (entry) {
    case Entry::PsiText:
        return Ui.PsiText;
    case Entry::ForceText:
        return Ui.ForceText;
    case Entry::SafetyText:
        return Ui.SafetyText;
    case Entry::ForcePsi:
        return Ui.ForcePsi;
    case Entry::BoreForce:
        return Ui.BoreForce;
    case Entry::RodForceText:
        return Ui.RodForceText;
    case Entry::Psi2Text:
        return Ui.Psi2Text;
    case Entry::TempText:
        return Ui.TempText;
    case Entry::BoreText:
        return Ui.BoreText;
    case Entry::StrokeText:
        return Ui.StrokeText;
    case Entry::TimeText:
        return Ui.TimeText;
    case Entry::NumCylText:
        return Ui.NumCylText;
    case Entry::PSIDropText:
        return Ui.PSIDropText;
    case Entry::PsidCvEdit:
        return Ui.PsidCvEdit;
    }
    return nullptr;
}

QLineEdit* WindowSheetIo::fieldWidget(Field field) const {
    switch (field) {
    case Field::AreaText:
        return Ui.AreaText;
    case Field::BoreInchText:
        return Ui.BoreInchText;
    case Field::BoreMMText:
        return Ui.BoreMMText;
    case Field::PushForce:
        return Ui.PushForce;
    case Field::PullForce:
        return Ui.PullForce;
    case Field::VolumeText:
        return Ui.VolumeText;
    case Field::CfmText:
        return Ui.CfmText;
    case Field::UserDropText:
        return Ui.UserDropText;
    case Field::CumCfmText:
        return Ui.CumCfmText;
    case Field::PsidEdit:
        return Ui.PsidEdit;
    }
    return nullptr;
}

std::string WindowSheetIo::entryText(Entry entry) const {
    return entryWidget(entry)->text().toStdString();
}

bool WindowSheetIo::isSelected(calc::MillimetreChoice choice) const {
    return choice == calc::MillimetreChoice::ForceMM ? Ui.ForceMM->isChecked()
                                                     : Ui.boremm->isChecked();
}

void WindowSheetIo::showResult(Field field, const std::string& text) {
    setEntryText(fieldWidget(field), QString::fromStdString(text));
}

void WindowSheetIo::showInformation(const std::string& message) {
    showInformationBox(QString::fromStdString(message));
}
