#include "methods/Checks.h"

#include <algorithm>
#include <cmath>
#include <cstddef>

#include "runtime/Conversions.h"
#include "runtime/FloatMath.h"

namespace kivrel {
namespace {

using Wide = long double;

double Narrow(Wide value) {
    return fp::Stored(static_cast<double>(value));
}

std::size_t Index(int k) {
    return static_cast<std::size_t>(k);
}

// Wide enough for every difference in full, "-2.22044604925031E-300" included.
std::string DifferenceField(const std::string& text) {
    constexpr std::size_t kWidth = 24;
    return std::string(kWidth - std::min(kWidth, text.size()), ' ') + text;
}

}  // namespace

EquilibriumChecks CheckEquilibrium(const FrameModel& frame) {
    const int nx = frame.CountX;
    const int ny = frame.CountY;
    EquilibriumChecks checks;

    // The total width summed as the analysis sums it, which found it not zero.
    double width = 0;
    for (int b = 0; b + 1 < nx; ++b)
        width = fp::Add(width, frame.SpaceX[Index(b)]);
    if (width == 0)
        ThrowZeroDivide();

    // Storey shears from the roof down; the previous one enters the beams below it.
    std::vector<Wide> shears;
    Wide shear = 0;
    for (int s = 0; s < ny; ++s) {
        shear += frame.ForceX[Index(s)];
        shears.push_back(shear);
        Wide sum = 0;
        for (int c = 0; c < nx; ++c)
            sum += frame.ColumnShear[Index(c)][Index(s)];
        checks.storeys.push_back({Narrow(sum), Narrow(shear), Narrow(sum - shear)});
    }

    for (int s = 0; s < ny; ++s) {
        Wide moments = shears[Index(s)] * frame.SpaceY[Index(s)];
        if (s >= 1)
            moments += shears[Index(s - 1)] * frame.SpaceY[Index(s - 1)];
        const Wide share = 0.5L * moments / static_cast<Wide>(width);
        EquilibriumChecks::Level level;
        Wide farthest = 0;
        for (int b = 0; b + 1 < nx; ++b) {
            const double v = frame.BeamShear[Index(b)][Index(s)];
            level.beamShears.push_back(v);
            if (std::fabs(v - share) > std::fabs(farthest))
                farthest = v - share;
        }
        level.share = Narrow(share);
        level.difference = Narrow(farthest);
        checks.levels.push_back(std::move(level));
    }

    Wide largest = 0;
    for (int s = 0; s < ny; ++s) {
        for (int c = 0; c < nx; ++c) {
            Wide residual = frame.ColumnMoment[Index(c)][Index(s)];
            if (s >= 1)
                residual += frame.ColumnMoment[Index(c)][Index(s - 1)];
            if (c >= 1)
                residual -= frame.BeamMoment[Index(c - 1)][Index(s)];
            if (c + 1 < nx)
                residual -= frame.BeamMoment[Index(c)][Index(s)];
            if (std::fabs(residual) > std::fabs(largest)) {
                largest = residual;
                checks.jointColumnLine = c + 1;
                checks.jointLevel = s + 1;
            }
        }
    }
    checks.jointResidual = Narrow(largest);
    return checks;
}

std::vector<std::string> EquilibriumLines(const EquilibriumChecks& checks, char decimalSeparator) {
    auto value = [&](double v) { return FormatField12(FormatFixed3(v, decimalSeparator)); };
    auto difference = [&](double v) { return DifferenceField(FloatToStr(v, decimalSeparator)); };
    auto number = [](std::size_t n) {
        return FormatField12(IntToStr(static_cast<std::int64_t>(n)));
    };

    std::vector<std::string> lines;
    lines.push_back("Equilibrium checks");
    lines.push_back("Storeys: the column shears added up against the storey shear, kg");
    lines.push_back(FormatField12("Storey") + FormatField12("Column sum") + FormatField12("Shear") +
                    DifferenceField("Difference"));
    for (std::size_t s = 0; s < checks.storeys.size(); ++s) {
        const EquilibriumChecks::Storey& storey = checks.storeys[s];
        lines.push_back(number(s + 1) + value(storey.columnSum) + value(storey.shear) +
                        difference(storey.difference));
    }

    lines.push_back("Levels: every beam shear against the share by tributary width, kg");
    std::string heading = FormatField12("Level");
    const std::size_t bays = checks.levels.empty() ? 0 : checks.levels.front().beamShears.size();
    for (std::size_t b = 0; b < bays; ++b)
        heading += FormatField12("Bay " + IntToStr(static_cast<std::int64_t>(b + 1)));
    lines.push_back(heading + FormatField12("Share") + DifferenceField("Difference"));
    for (std::size_t s = 0; s < checks.levels.size(); ++s) {
        const EquilibriumChecks::Level& level = checks.levels[s];
        std::string line = number(s + 1);
        for (double v : level.beamShears)
            line += value(v);
        lines.push_back(line + value(level.share) + difference(level.difference));
    }

    lines.push_back("Joints: columns above and below less beams left and right, kg m");
    if (checks.jointResidual == 0)
        lines.push_back("Largest residual 0: every joint balances exactly");
    else
        lines.push_back("Largest residual " + FloatToStr(checks.jointResidual, decimalSeparator) +
                        " at column line " + IntToStr(checks.jointColumnLine) + ", level " +
                        IntToStr(checks.jointLevel));
    return lines;
}

}  // namespace kivrel
