#pragma once

#include <string>
#include <vector>

#include "gravity/Envelope.h"
#include "units/Units.h"

namespace kivrel {

// A case's or combination's member table as CSV lines (no line ends):
// member,line_or_bay,storey_or_level,M_start_FL,M_mid_FL,M_end_FL,V_start_F,V_end_F,N_F
// with the member CSV's units and order, numbers in the shortest exact form.
std::vector<std::string> CaseCsvLines(const CaseTable& table, units::FrameUnits units);

// The envelope as CSV lines: one row per member and quantity,
// member,line_or_bay,storey_or_level,quantity,max,max_combination,min,min_combination
std::vector<std::string> EnvelopeCsvLines(const Envelope& envelope);

}  // namespace kivrel
