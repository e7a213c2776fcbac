#pragma once

#include <cctype>
#include <cmath>
#include <cstdint>
#include <random>
#include <sstream>
#include <string>
#include <string_view>

#include "frame/FrameInput.h"

namespace kivrel::testing_support {

// Frames at the edges of the number line, the same sequence on every
// machine: mt19937_64's output is fixed by the standard, and only its raw
// bits are used (the library's distributions are not).
class RandomFrames {
public:
    explicit RandomFrames(std::uint64_t seed) : engine_(seed) {}

    FrameInput Next() {
        FrameInput input;
        FrameModel& f = input.frame;
        f.CountX = Whole(2, 6);
        f.CountY = Whole(1, 5);
        const int bayKind = Whole(0, 3);
        const int heightKind = Whole(0, 3);
        for (int b = 0; b + 1 < f.CountX; ++b)
            f.SpaceX[Index(b)] = Length(bayKind);
        for (int s = 0; s < f.CountY; ++s) {
            f.SpaceY[Index(s)] = Length(heightKind);
            f.ForceX[Index(s)] = (Whole(0, 5) == 0 ? -1.0 : 1.0) * Scaled(-3, 6);
        }
        if (Whole(0, 1) == 1)
            for (int c = 0; c < f.CountX; ++c)
                input.properties.ColumnArea[Index(c)] = Scaled(-300, 300);
        else if (Whole(0, 1) == 1)
            for (int c = 0; c < f.CountX; ++c)
                input.properties.ColumnArea[Index(c)] = Scaled(-12, 12);
        for (int s = 0; s < f.CountY; ++s) {
            input.properties.ColumnInertia[Index(s)] = Scaled(-3, 3);
            input.properties.BeamInertia[Index(s)] = Scaled(-3, 3);
            input.gravity.DeadLoad[Index(s)] = Whole(0, 2) == 0 ? 0.0 : Scaled(0, 4);
            input.gravity.LiveLoad[Index(s)] = Whole(0, 2) == 0 ? 0.0 : Scaled(0, 4);
        }
        return input;
    }

private:
    static std::size_t Index(int k) { return static_cast<std::size_t>(k); }

    // In [lo, hi], near enough uniformly for a test.
    int Whole(int lo, int hi) {
        return lo + static_cast<int>(engine_() % static_cast<std::uint64_t>(hi - lo + 1));
    }
    double Unit() { return static_cast<double>(engine_() >> 11) * 0x1p-53; }
    // A mantissa in [1, 10) times ten to a whole power in [lo, hi].
    double Scaled(int lo, int hi) { return (1.0 + 9.0 * Unit()) * std::pow(10.0, Whole(lo, hi)); }

    // Ordinary spans; huge ones; tiny ones; and any of them mixed, with now
    // and then a zero.
    double Length(int kind) {
        switch (kind) {
            case 0:
                return Scaled(0, 1);
            case 1:
                return Scaled(100, 300);
            case 2:
                return Scaled(-300, -20);
            default:
                return Whole(0, 9) == 0 ? 0.0 : Scaled(-40, 300);
        }
    }

    std::mt19937_64 engine_;
};

// The frame's numbers, to rerun a failure by hand.
inline std::string Describe(const FrameInput& input) {
    const FrameModel& f = input.frame;
    std::ostringstream out;
    out.precision(17);
    auto row = [&](const char* key, const Row& r, int n) {
        out << "\n" << key;
        for (int k = 0; k < n; ++k)
            out << ' ' << r[static_cast<std::size_t>(k)];
    };
    out << "columns " << f.CountX << "\nstoreys " << f.CountY;
    row("bays", f.SpaceX, f.CountX - 1);
    row("heights", f.SpaceY, f.CountY);
    row("forces", f.ForceX, f.CountY);
    row("column-areas", input.properties.ColumnArea, f.CountX);
    row("dead-load", input.gravity.DeadLoad, f.CountY);
    row("live-load", input.gravity.LiveLoad, f.CountY);
    row("column-inertia", input.properties.ColumnInertia, f.CountY);
    row("beam-inertia", input.properties.BeamInertia, f.CountY);
    return out.str();
}

// Whether a refusal says where: a storey, column line, bay, level or
// member with its number, or the bays as a whole. Searched by hand:
// std::regex trips GCC 12's maybe-uninitialized warning under the sanitizers.
inline bool NamesAPlace(const std::string& message) {
    if (message.find("the bays") != std::string::npos ||
        message.find("every bay") != std::string::npos)
        return true;
    for (const char* place : {"storey", "column line", "bay", "level", "beam", "column"}) {
        for (std::size_t at = message.find(place); at != std::string::npos;
             at = message.find(place, at + 1)) {
            std::size_t next = at + std::string_view(place).size();
            if (next < message.size() && message[next] == 's')
                ++next;
            if (next + 1 < message.size() && message[next] == ' ' &&
                std::isdigit(static_cast<unsigned char>(message[next + 1])))
                return true;
        }
    }
    return false;
}

}  // namespace kivrel::testing_support
