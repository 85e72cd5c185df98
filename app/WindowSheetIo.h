#pragma once

#include "app/ViewHooks.h"
#include "calc/SheetIo.h"

class QLineEdit;

struct TVelmoraForms;

// Lets the calculations read the window's entries and write its result fields; tells the
// window's hooks of each result shown and each message about to open.
class TWindowSheetIo final : public calc::SheetIo {
public:
    TWindowSheetIo(TVelmoraForms& ui, const TViewHooks& hooks) : m_ui(ui), m_hooks(hooks) {}

    std::string entryText(calc::Entry entry) const override;
    bool isSelected(calc::MillimetreChoice choice) const override;
    void showResult(calc::Field field, const std::string& text) override;
    void showInformation(const std::string& message) override;

private:
    QLineEdit* entryWidget(calc::Entry entry) const;
    QLineEdit* fieldWidget(calc::Field field) const;

    TVelmoraForms& m_ui;
    const TViewHooks& m_hooks;
};
