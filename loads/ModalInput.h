#pragma once

#include <optional>
#include <vector>

// What the frame file says of the frame's dynamics beyond its masses: the
// code formula for the period and the response spectrum.
namespace kivrel {

// T_a = Ct h_n^x with h_n the roof's height in the frame's length unit, and
// its optional cap Cu T_a.
struct PeriodFormula {
    double ct = 0;
    double x = 0;
    std::optional<double> limit;  // Cu
    friend bool operator==(const PeriodFormula&, const PeriodFormula&) = default;
};

// The two-parameter design spectrum, Sa in g.
struct DesignSpectrum {
    double sds = 0;  // S_DS, the short-period plateau
    double sd1 = 0;  // S_D1, Sa at 1 s
    double tl = 0;   // T_L, the long-period transition, s
    friend bool operator==(const DesignSpectrum&, const DesignSpectrum&) = default;
};

struct SpectrumPoint {
    double period = 0;  // s
    double sa = 0;      // g
    friend bool operator==(const SpectrumPoint&, const SpectrumPoint&) = default;
};

enum class ModalCombination { Cqc, Srss };

// The response spectrum's keys as given; without a spectrum the others are
// kept and unused.
struct SpectrumInput {
    std::optional<DesignSpectrum> design;
    std::vector<SpectrumPoint> table;  // when not the design spectrum
    std::optional<double> reduction;   // R
    std::optional<double> importance;  // Ie, given with R
    std::optional<ModalCombination> combination;
    std::optional<double> damping;  // ζ
    bool scaleToStatic = false;     // spectrum-scale elf
    bool HasSpectrum() const { return design.has_value() || !table.empty(); }
    friend bool operator==(const SpectrumInput&, const SpectrumInput&) = default;
};

}  // namespace kivrel
