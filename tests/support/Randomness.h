#pragma once

#include <QString>
#include <QtGlobal>
#include <array>
#include <cstddef>
#include <random>

// A number from the environment (a seed, a count), or the fallback when it is unset or
// no number.
inline quint64 environmentNumber(const char* name, quint64 fallback) {
    bool ok = false;
    const quint64 value = qEnvironmentVariable(name).toULongLong(&ok);
    return ok ? value : fallback;
}

// The random choices of a seeded test: the same seed makes the same choices, so that a
// failure can be run again.
class SeededRandom {
public:
    explicit SeededRandom(quint64 seed) : Engine(seed) {}

    // One of 0 .. bound - 1, evenly.
    std::size_t below(std::size_t bound) {
        return std::uniform_int_distribution<std::size_t>(0, bound - 1)(Engine);
    }

    // One of the choices, each as likely as its `weight` makes it.
    template <typename Choice, std::size_t N> const Choice& weighted(const Choice (&choices)[N]) {
        std::array<double, N> weights;
        for (std::size_t i = 0; i < N; ++i)
            weights[i] = choices[i].weight;
        std::discrete_distribution<std::size_t> choose(weights.begin(), weights.end());
        return choices[choose(Engine)];
    }

    std::mt19937_64 Engine;
};
