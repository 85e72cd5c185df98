#pragma once

#include <string>

namespace calc {

// The entries a calculation reads, by their names on the window.
enum class Entry {
    PsiText,
    ForceText,
    SafetyText, // bore sheet
    ForcePsi,
    BoreForce,
    RodForceText, // force sheet
    Psi2Text,
    TempText,
    BoreText,
    StrokeText,
    TimeText,
    NumCylText,
    PSIDropText, // Cv sheet
    PsidCvEdit,  // pressure drop of a chosen valve
};

// The fields a calculation writes its results into.
enum class Field {
    AreaText,
    BoreInchText,
    BoreMMText,
    PushForce,
    PullForce,
    VolumeText,
    CfmText,
    UserDropText,
    CumCfmText,
    PsidEdit,
};

// Unit choices: true when the millimetre button is the selected one.
enum class MillimetreChoice { ForceMM, boremm };

// How a calculation meets the window: read an entry, read a unit, write a result,
// tell the user something. Texts are UTF-8.
class SheetIo {
public:
    virtual ~SheetIo() = default;
    virtual std::string entryText(Entry entry) const = 0;
    virtual bool isSelected(MillimetreChoice choice) const = 0;
    virtual void showResult(Field field, const std::string& text) = 0;
    // The information box; returns once the user has closed it.
    virtual void showInformation(const std::string& message) = 0;
};

} // namespace calc
