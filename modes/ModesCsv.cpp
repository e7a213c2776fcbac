/*
 * Turns computed modes and periods into lines of CSV text, without line ends. The mode table puts
 * one scalar block and one shape block in a row; the periods table measures its estimates against
 * the exact period.
 */
#include "modes/ModesCsv.h"

#include <cstddef>

#include "runtime/Conversions.h"

namespace kivrel {

std::vector<std::string> ModesCsvLines(const ModesResult& modes) {
    std::string header =
        "mode,period_s,frequency_Hz,participation,mass_ratio,cumulative_mass_ratio";
    // The columns are counted from the masses, while the rows below are filled from the shapes, so
    // the two must have the same length: three masses give phi_1 to phi_3.
    for (std::size_t i = 0; i < modes.masses.size(); ++i)
        header += ",phi_" + std::to_string(i + 1);
    std::vector<std::string> lines{header};
    for (std::size_t k = 0; k < modes.modes.size(); ++k) {
        const Mode& mode = modes.modes[k];
        std::string line = std::to_string(k + 1);
        for (double v : {mode.period, mode.frequency, mode.participation, mode.massRatio,
                         mode.cumulativeMassRatio})
            line += ',' + ShortestText(v);
        for (double v : mode.shape)
            line += ',' + ShortestText(v);
        lines.push_back(line);
    }
    return lines;
}

std::vector<std::string> PeriodsCsvLines(const PeriodsResult& periods) {
    // Checked before a line is built, so the dereference of the Rayleigh estimate further down
    // cannot meet an empty value.
    if (!periods.rayleigh)
        throw ModesError(kRayleighNeedsForces);
    std::vector<std::string> lines{"method,period_s,difference_percent"};
    auto add = [&](const char* method, double period) {
        lines.push_back(std::string(method) + ',' + ShortestText(period) + ',' +
                        ShortestText(PeriodDifferencePercent(period, periods.exact)));
    };
    add("exact", periods.exact);
    add("rayleigh", *periods.rayleigh);
    if (periods.formula)
        add("formula", *periods.formula);
    if (periods.limit)
        add("limit", *periods.limit);
    return lines;
}

}  // namespace kivrel
