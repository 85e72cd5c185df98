#pragma once

#include "support/Randomness.h"

#include <QString>
#include <initializer_list>

// Texts of every sort a user or a paste can put into an entry: mostly numbers written with
// the user's separator, and now and then numbers at the edges of the arithmetic, words,
// other scripts, very long digit runs and mixtures of everything.
class TextGenerator {
public:
    TextGenerator(SeededRandom& random, QString separator);

    QString next();

private:
    QString pick(std::initializer_list<const char*> texts);
    QString digits(std::size_t count);
    QString separator();

    // The kinds of text, each drawn as often as its weight in next() says.
    QString ordinaryNumber();
    QString smallWholeNumber();
    QString nearRoundingLimit();
    QString nearDoubleLimit();
    QString almostNothing();
    QString notANumber();
    QString nonLatin();
    QString veryLong();
    QString blanksAround();
    QString mixture();

    SeededRandom& m_random;
    QString m_separator;
};
