/*
 * Puts modes and periods into words and table cells for display, with the decimal separator the
 * caller chooses. ViewModes computes both results, builds the periods line from one and the rows
 * from the other, and turns a failure into a message in that line. PeriodSourceText works apart
 * from it, from the loads stored in the input.
 */
#include "modes/ModesView.h"

#include <algorithm>
#include <cmath>

#include "runtime/Conversions.h"
#include "runtime/FloatText.h"

namespace kivrel {
namespace {

// "+0.7%", "−18.6%" with the minus sign of typeset text.
std::string SignedPercent(double percent, char sep) {
    const std::string magnitude = FixedText(std::fabs(percent), 1, sep);
    // The sign is decided on the rounded text, so a difference of −0.04 shows as 0.0% without a
    // sign.
    if (magnitude == FixedText(0.0, 1, sep))
        return magnitude + "%";
    return (percent < 0 ? "\u2212" : "+") + magnitude + "%";
}

}  // namespace

std::string FixedText(double value, int decimals, char decimalSeparator) {
    std::string text = FixedChars(value, decimals);
    std::replace(text.begin(), text.end(), '.', decimalSeparator);
    return text;
}

std::string PeriodsLine(const PeriodsResult& p, char sep) {
    std::string line = "T1 = " + FixedText(p.exact, 3, sep) + " s";
    auto estimate = [&](const char* name, const std::optional<double>& t) {
        if (t)
            line += std::string("; ") + name + " " + FixedText(*t, 3, sep) + " s (" +
                    SignedPercent(PeriodDifferencePercent(*t, p.exact), sep) + ")";
    };
    estimate("Rayleigh", p.rayleigh);
    estimate("formula", p.formula);
    // The cap is a bound, not an estimate, so it gets no percentage.
    if (p.limit)
        line += "; cap " + FixedText(*p.limit, 3, sep) + " s";
    return line;
}

std::string PeriodSourceText(const FrameInput& input, char sep) {
    if (!input.loads || input.loads->kind != loads::Kind::Seismic || !input.loads->seismic.period)
        return "";
    const std::string t = "T = " + FixedText(*input.loads->seismic.period, 3, sep) + " s";
    if (!input.loads->seismic.periodFromStructure)
        return t + " as given";
    // StructurePeriod takes the smaller of T1 and the cap, so a stored period below T1 shows that
    // the cap governed: 1.280 s against a T1 of 1.881 s. The modes are computed again here just
    // when a formula with a limit is given, and what ComputeModes throws reaches the caller.
    const bool capped = input.periodFormula && input.periodFormula->limit &&
                        *input.loads->seismic.period < ComputeModes(input).modes.front().period;
    if (capped)
        return t + " from the structure (the cap " + ShortestText(*input.periodFormula->limit) +
               " T_a, below T1)";
    return t + " from the structure (T1)";
}

ModesView ViewModes(const FrameInput& input, char sep) {
    ModesView view;
    view.headings = {"Mode", "T (s)", "f (Hz)", "\u0393", "Mass ratio", "Sum"};
    try {
        const PeriodsResult periods = ComputePeriods(input);
        view.modes = ComputeModes(input);
        view.periods = PeriodsLine(periods, sep);
    } catch (const Error& e) {
        // Nothing is left half filled: a failure leaves no modes and no rows, while the headings
        // stay.
        view.modes.reset();
        view.periods = e.what();
        return view;
    }
    for (std::size_t k = 0; k < view.modes->modes.size(); ++k) {
        const Mode& m = view.modes->modes[k];
        view.rows.push_back({std::to_string(k + 1), FixedText(m.period, 3, sep),
                             FixedText(m.frequency, 3, sep), FixedText(m.participation, 3, sep),
                             FixedText(m.massRatio, 3, sep),
                             FixedText(m.cumulativeMassRatio, 3, sep)});
    }
    return view;
}

}  // namespace kivrel
