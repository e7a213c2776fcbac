#pragma once

#include <string>
#include <vector>

#include "methods/MemberTable.h"
#include "units/Units.h"

namespace kivrel {

// "member,line_or_bay,storey_or_level,M_start_kgm,M_end_kgm,V_kg,N_kg" in
// kilograms-force and metres; the suffixes name the frame's units.
std::string MemberCsvHeader(units::FrameUnits units);

// The member table as CSV lines, without line ends: the header, then one row
// per column (storeys from the top, column lines from the left within a
// storey), then one row per beam (levels from the top, bays from the left).
// Numbers always with "." and in the shortest form that reads back to the
// same double, whatever the regional settings, so that files travel.
std::vector<std::string> MemberCsvLines(const MemberTable& table, units::FrameUnits units);

// The bytes of the CSV file: every line followed by CR LF, as RFC 4180 has it.
std::string MemberCsvText(const MemberTable& table, units::FrameUnits units);

}  // namespace kivrel
