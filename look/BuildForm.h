#pragma once

#include "look/FontStandIns.h"

// Builds `form` on `host` with the font stand-ins in place. Every form of the program, the
// main window's and the dialogs', is built through here, so a new one cannot go without
// them (FormsTest checks that none is built otherwise).
template <typename Form, typename Host> void buildForm(Form& form, Host* host) {
    const TFontStandIns standIns;
    form.setupUi(host);
}
