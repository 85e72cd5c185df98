#include "NumberProperties.h"
#include "support/Randomness.h"

#include <QDir>
#include <QFile>
#include <QtTest>

// The fuzz properties on every seed input, then on inputs drawn from a seeded generator, so
// that the ordinary and the sanitizer builds check them too. NUMBER_FUZZ_SEED and
// NUMBER_FUZZ_RUNS change the seed and the count; a failure prints the seed to rerun it.
class NumberFuzzTest : public QObject {
    Q_OBJECT

private slots:
    void seedInputs_data();
    void seedInputs();
    void generatedInputs();
};

namespace {

QStringList seedFiles() {
    QDir corpus(QStringLiteral(SEED_CORPUS));
    QStringList files;
    for (const QString& name : corpus.entryList(QDir::Files, QDir::Name))
        files << corpus.filePath(name);
    return files;
}

std::string contentsOf(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) qFatal("cannot read %s", qPrintable(path));
    return file.readAll().toStdString();
}

// Texts the way people and programs mistype numbers: signs, blanks, any separator, long
// digit runs, exponents, and stray characters, plus edits of the seed inputs.
class InputGenerator : private SeededRandom {
public:
    InputGenerator(quint64 seed, std::vector<std::string> seeds)
        : SeededRandom(seed), Seeds(std::move(seeds)) {}

    std::string next() {
        switch (below(8)) {
        case 0:
            return numberLike() + '\n' + numberLike();
        case 1:
            return randomBytes(below(24));
        case 2:
        case 3:
            return edited(Seeds.empty() ? numberLike() : Seeds[below(Seeds.size())]);
        default:
            return numberLike();
        }
    }

private:
    bool chance(int percent) { return below(100) < static_cast<std::size_t>(percent); }

    template <typename T, std::size_t N> const T& pick(const T (&choices)[N]) {
        return choices[below(N)];
    }

    std::string digits() {
        // Mostly short, now and then long enough to leave every range.
        const std::size_t length = chance(90) ? below(18) : below(400);
        std::string out;
        for (std::size_t i = 0; i < length; ++i)
            out += static_cast<char>('0' + (chance(30) ? 0 : below(10)));
        return out;
    }

    std::string numberLike() {
        static const char* const blanks[] = {"", "", "", " ", "\t", "  "};
        static const char* const signs[] = {"", "", "", "-", "+", "--", "+-"};
        static const char* const separators[] = {".", ",", "\u066B", ".", ","};
        static const char* const exponents[] = {"E+", "E-", "e", "E", "e+", "e-"};
        std::string out = pick(blanks);
        out += pick(signs);
        out += digits();
        if (chance(60)) {
            out += pick(separators);
            out += digits();
        }
        if (chance(15)) {
            out += pick(exponents);
            out += std::to_string(below(chance(80) ? 20 : 400));
        }
        out += pick(blanks);
        return out;
    }

    std::string randomBytes(std::size_t length) {
        std::string out;
        for (std::size_t i = 0; i < length; ++i)
            out += static_cast<char>(below(256));
        return out;
    }

    std::string edited(std::string text) {
        using namespace std::string_view_literals;
        static const std::string_view pieces[] = {
            "0"sv, "9"sv, "5"sv,      "."sv,      ","sv,    "-"sv,  "+"sv, " "sv,
            "E"sv, "e"sv, "\u066B"sv, "\u0661"sv, "\xFF"sv, "\n"sv, "x"sv, "\0"sv};
        for (std::size_t edits = 1 + below(4); edits > 0; --edits) {
            const std::size_t at = below(text.size() + 1);
            switch (below(3)) {
            case 0:
                text.insert(at, pick(pieces));
                break;
            case 1:
                if (at < text.size()) text.erase(at, 1 + below(3));
                break;
            default:
                if (at < text.size()) text[at] = static_cast<char>(below(256));
                break;
            }
        }
        return text;
    }

    std::vector<std::string> Seeds;
};

} // namespace

void NumberFuzzTest::seedInputs_data() {
    QTest::addColumn<QString>("path");
    const QStringList files = seedFiles();
    QVERIFY(!files.isEmpty());
    for (const QString& path : files)
        QTest::newRow(qPrintable(QFileInfo(path).fileName())) << path;
}

void NumberFuzzTest::seedInputs() {
    QFETCH(QString, path);
    const std::string broken = fuzz::checkInput(contentsOf(path), fuzz::Operands::AllKinds);
    QVERIFY2(broken.empty(), broken.c_str());
}

void NumberFuzzTest::generatedInputs() {
    const quint64 seed = environmentNumber("NUMBER_FUZZ_SEED", 20240611);
    const quint64 runs = environmentNumber("NUMBER_FUZZ_RUNS", 10000);
    std::vector<std::string> seeds;
    for (const QString& path : seedFiles())
        seeds.push_back(contentsOf(path));

    InputGenerator generator(seed, std::move(seeds));
    const std::uint64_t operationsBefore = fuzz::operationsRun();
    for (quint64 run = 0; run < runs; ++run) {
        const std::string input = generator.next();
        const std::string broken = fuzz::checkInput(input, fuzz::Operands::Picked);
        if (!broken.empty())
            QFAIL(qPrintable(QStringLiteral("input %1 of seed %2: %3")
                                 .arg(run)
                                 .arg(seed)
                                 .arg(QString::fromStdString(broken))));
    }
    qInfo("seed %llu: %llu inputs, %llu calls", seed, runs,
          static_cast<unsigned long long>(fuzz::operationsRun() - operationsBefore));
}

QTEST_APPLESS_MAIN(NumberFuzzTest)
#include "NumberFuzzTest.moc"
