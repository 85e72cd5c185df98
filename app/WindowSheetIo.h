#pragma once

#include "calc/SheetIo.h"

class QLineEdit;

struct TVelmoraForms;

// Lets the calculations read the window's entries and write its result fields.
class TWindowSheetIo final : public calc::SheetIo {
public:
    explicit TWindowSheetIo(TVelmoraForms& ui) : m_ui(ui) {}

    std::string entryText(calc::Entry entry) const override;
    bool isSelected(calc::MillimetreChoice choice) const override;
    void showResult(calc::Field field, const std::string& text) override;
    void showInformation(const std::string& message) override;

private:
    QLineEdit* entryWidget(calc::Entry entry) const;
    QLineEdit* fieldWidget(calc::Field field) const;

    TVelmoraForms& m_ui;
};
