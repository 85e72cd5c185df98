#pragma once

#include "support/RunningProgram.h"

#include <QLocale>
#include <memory>

// The program started anew with a locale's decimal separator, and the usual one afterwards.
struct InLocale {
    InLocale(std::unique_ptr<RunningProgram>& program, const QLocale& locale) : m_program(program) {
        m_program.reset();
        QLocale::setDefault(locale);
        m_program = std::make_unique<RunningProgram>();
    }
    ~InLocale() {
        m_program.reset();
        QLocale::setDefault(QLocale::system());
        m_program = std::make_unique<RunningProgram>();
    }
    std::unique_ptr<RunningProgram>& m_program;
};

inline QLocale localeOf(bool comma) {
    return comma ? QLocale(QLocale::German, QLocale::Germany)
                 : QLocale(QLocale::English, QLocale::UnitedStates);
}
