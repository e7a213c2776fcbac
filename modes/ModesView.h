#pragma once

#include <optional>
#include <string>
#include <vector>

#include "modes/Modes.h"

namespace kivrel {

// A number with a fixed count of decimals and the given separator.
std::string FixedText(double value, int decimals, char decimalSeparator);

// "T1 = 0.912 s; Rayleigh 0.918 s (+0.7%); formula 0.742 s (−18.6%); cap
// 1.039 s": only what the frame gives.
std::string PeriodsLine(const PeriodsResult& periods, char decimalSeparator);

// Where the seismic generator's period comes from, for the loads dialog,
// the window and the report: "T = 1.280 s from the structure (the cap
// 1.4 T_a)", "T = 1.881 s from the structure (T1)", "T = 1.2 s as given";
// empty without a seismic generator or a period.
std::string PeriodSourceText(const FrameInput& input, char decimalSeparator);

// What the window and the report show of the modes: the table (mode, T in s,
// f in Hz, Γ, mass ratio, running sum) and the periods line; for a frame
// that gives no modes, no rows and what is missing in the line.
struct ModesView {
    std::optional<ModesResult> modes;
    std::vector<std::string> headings;
    std::vector<std::vector<std::string>> rows;
    std::string periods;
};
ModesView ViewModes(const FrameInput& input, char decimalSeparator);

}  // namespace kivrel
