#pragma once

#include <QObject>

// While one exists, a widget whose font is set to a designed family that is missing asks for
// that family's stand-in (see DesignFonts) before the change reaches it. Made before a form
// is built: the form sets the designed family on a control, and on a window before making
// its controls, and controls lay out their text as soon as they are made or given a font.
// The forms keep naming the designed families; buildForm (BuildForm.h) puts one in place.
class TFontStandIns : public QObject {
public:
    TFontStandIns();
    ~TFontStandIns() override;

    bool eventFilter(QObject* watched, QEvent* event) override;
};
