#pragma once

#include <QFont>
#include <QObject>

class QLineEdit;

// A result field shows its whole number, as a spreadsheet cell does: in its designed font
// where that holds it, else in the narrow face at the designed size, else smaller, down to
// a floor. A number too long even then is shown up to a whole character and an ellipsis.
// The field's text stays whole, for selecting and copying, and its font is the one drawn.
class TResultFit : public QObject {
    Q_OBJECT

public:
    explicit TResultFit(QLineEdit& field);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void fit();
    void paintShortened() const;

    QLineEdit& m_field;
    // The font the field was given; the fitted one is set from it.
    QFont m_designed;
    bool m_inheritsDesigned;
    // Set while the field is given its fitted font, so that the change is not taken as a
    // new designed font.
    bool m_fitting = false;
    // Empty while the text is shown whole.
    QString m_shortened;
};
