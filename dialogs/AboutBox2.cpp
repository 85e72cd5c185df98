#include "dialogs/AboutBox2.h"

#include "look/BuildForm.h"
#include "ui_AboutBox2.h"

#include <QKeyEvent>

TAboutBox2::TAboutBox2(QWidget* parent)
    : TModalDialog(parent), m_ui(std::make_unique<Ui::AboutBox2>()) {
    buildForm(*m_ui, this);
    m_ui->Memo1->installEventFilter(this);
    finishDesign();
}

TAboutBox2::~TAboutBox2() = default;

bool TAboutBox2::eventFilter(QObject* watched, QEvent* event) {
    // A read-only memo would pass Enter on to the dialog, which would press OK; in the help
    // text Enter is meant to do nothing.
    if (watched == m_ui->Memo1 && event->type() == QEvent::KeyPress) {
        const auto key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) return true;
    }
    return TModalDialog::eventFilter(watched, event);
}
