/*
 * Writes a member table as comma-separated rows, from single numbers up to the whole file. CsvRow
 * builds the text of one member, MemberCsvLines puts the header and the rows in order, and
 * MemberCsvText joins them into one string. Fields are written without quoting, which holds
 * because the member names are fixed words and the rest are numbers.
 */
#include "methods/MemberCsv.h"

#include "runtime/Conversions.h"

#include <cstddef>

namespace kivrel {
namespace {

void AppendNumber(std::string& line, double value) {
    line += ',';
    line += ShortestText(value);
}

std::string CsvRow(const char* member, std::size_t number, std::size_t level,
                   const MemberForces& forces) {
    std::string line = member;
    line += ',' + std::to_string(number + 1) + ',' + std::to_string(level + 1);
    for (double value : {forces.MStart, forces.MEnd, forces.V, forces.N})
        AppendNumber(line, value);
    return line;
}

}  // namespace

std::string MemberCsvHeader(units::FrameUnits units) {
    const std::string force(units::Word(units.force));
    const std::string moment = units::MomentWord(units);
    return "member,line_or_bay,storey_or_level,M_start_" + moment + ",M_end_" + moment + ",V_" +
           force + ",N_" + force;
}

std::vector<std::string> MemberCsvLines(const MemberTable& table, units::FrameUnits units) {
    const auto nx = static_cast<std::size_t>(table.CountX);
    const auto ny = static_cast<std::size_t>(table.CountY);
    std::vector<std::string> lines{MemberCsvHeader(units)};
    for (std::size_t s = 0; s < ny; ++s)
        for (std::size_t c = 0; c < nx; ++c)
            lines.push_back(CsvRow("column", c, s, table.Columns[c][s]));
    // Three column lines give two bays, b = 0 and 1. Writing the test as b + 1 < nx keeps it free
    // of unsigned wrap-around when nx is 0.
    for (std::size_t s = 0; s < ny; ++s)
        for (std::size_t b = 0; b + 1 < nx; ++b)
            lines.push_back(CsvRow("beam", b, s, table.Beams[b][s]));
    return lines;
}

std::string MemberCsvText(const MemberTable& table, units::FrameUnits units) {
    std::string text;
    for (const std::string& line : MemberCsvLines(table, units)) {
        text += line;
        text += "\r\n";
    }
    return text;
}

}  // namespace kivrel
