#pragma once

#include "support/RunningProgram.h"

#include <QLocale>
#include <memory>

inline QLocale localeOf(bool comma) {
    return comma ? QLocale(QLocale::German, QLocale::Germany)
                 : QLocale(QLocale::English, QLocale::UnitedStates);
}

// The program started with a point as its decimal separator, whatever the user's own: the
// suites that use this write their expected numbers with a point.
// Only one program runs at a time: end the one before.
inline std::unique_ptr<RunningProgram> startWithAPoint() {
    QLocale::setDefault(localeOf(false));
    return std::make_unique<RunningProgram>();
}

// The program ended, and the user's own separator back for the next suite's rows.
inline void endWithTheUsersLocale(std::unique_ptr<RunningProgram>& program) {
    program.reset();
    QLocale::setDefault(QLocale::system());
}

// The program started anew with a locale's decimal separator, and with a point afterwards.
struct InLocale {
    InLocale(std::unique_ptr<RunningProgram>& program, const QLocale& locale) : m_program(program) {
        m_program.reset();
        QLocale::setDefault(locale);
        m_program = std::make_unique<RunningProgram>();
    }
    ~InLocale() {
        m_program.reset();
        m_program = startWithAPoint();
    }
    std::unique_ptr<RunningProgram>& m_program;
};
