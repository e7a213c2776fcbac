#pragma once

#include <string>
#include <vector>

#include "modes/Modes.h"

namespace kivrel {

// The modes as kivrel-batch writes them: a header
// mode,period_s,frequency_Hz,participation,mass_ratio,cumulative_mass_ratio,
// phi_1,...,phi_N (phi_1 the roof's), one line a mode, numbers in their
// shortest exact form; the text adds CR LF after every line.
std::vector<std::string> ModesCsvLines(const ModesResult& modes);

// method,period_s,difference_percent: exact, rayleigh, then formula and
// limit when the frame gives them. Throws ModesError for a frame without
// Rayleigh's estimate (level forces all zero).
std::vector<std::string> PeriodsCsvLines(const PeriodsResult& periods);

// Why a frame has no Rayleigh estimate.
inline constexpr const char* kRayleighNeedsForces =
    "Rayleigh's estimate needs level forces, and they are all zero";

}  // namespace kivrel
