/*
 * Puts Qt controls behind the calc::SheetIo interface, so the calculations work with identifiers
 * and strings and need no widget.
 */
#pragma once

#include "calc/SheetIo.h"

class QLineEdit;

struct VelmoraForms;

// Lets the calculations read the window's entries and write its result fields.
class WindowSheetIo final : public calc::SheetIo {
public:
    explicit WindowSheetIo(VelmoraForms& ui) : m_ui(ui) {}

    std::string entryText(calc::Entry entry) const override;
    bool isSelected(calc::MillimetreChoice choice) const override;
    void showResult(calc::Field field, const std::string& text) override;
    void showInformation(const std::string& message) override;

private:
    QLineEdit* entryWidget(calc::Entry entry) const;
    QLineEdit* fieldWidget(calc::Field field) const;

    // Not owned: the forms must outlive this object. Controls built after construction are still
    // found through it.
    VelmoraForms& m_ui;
};
