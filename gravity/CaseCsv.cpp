/*
 * Turns a case table or an envelope into CSV text, header line first. Both public functions walk
 * the members through one shared helper, so their rows follow the same member order and start with
 * the same three key fields. A case gives one row a member, an envelope six.
 */
#include "gravity/CaseCsv.h"

#include <cstddef>

#include "runtime/Conversions.h"

namespace kivrel {
namespace {

// Indices count from 0 in the tables and from 1 in the text: ("beam", 0, 2) gives "beam,1,3".
std::string Key(const char* member, std::size_t number, std::size_t level) {
    return std::string(member) + ',' + std::to_string(number + 1) + ',' + std::to_string(level + 1);
}

// Columns come before beams, level by level. With 3 column lines and 2 storeys, f sees 6 columns,
// then 4 beams. Writing b + 1 < nx avoids the unsigned wrap that nx - 1 would have at nx = 0.
template <class F>
void EachMember(int countX, int countY, F f) {
    const auto nx = static_cast<std::size_t>(countX);
    const auto ny = static_cast<std::size_t>(countY);
    for (std::size_t s = 0; s < ny; ++s)
        for (std::size_t c = 0; c < nx; ++c)
            f(false, c, s);
    for (std::size_t s = 0; s < ny; ++s)
        for (std::size_t b = 0; b + 1 < nx; ++b)
            f(true, b, s);
}

}  // namespace

std::vector<std::string> CaseCsvLines(const CaseTable& table, units::FrameUnits units) {
    const std::string force(units::Word(units.force));
    const std::string moment = units::MomentWord(units);
    std::vector<std::string> lines{"member,line_or_bay,storey_or_level,M_start_" + moment +
                                   ",M_mid_" + moment + ",M_end_" + moment + ",V_start_" + force +
                                   ",V_end_" + force + ",N_" + force};
    EachMember(table.CountX, table.CountY, [&](bool beam, std::size_t k, std::size_t s) {
        const LoadedForces& f = beam ? table.Beams[k][s] : table.Columns[k][s];
        std::string line = Key(beam ? "beam" : "column", k, s);
        // This order has to match the header's columns.
        for (double v : {f.MStart, f.MMid, f.MEnd, f.VStart, f.VEnd, f.N})
            line += ',' + ShortestText(v);
        lines.push_back(std::move(line));
    });
    return lines;
}

std::vector<std::string> EnvelopeCsvLines(const Envelope& envelope) {
    std::vector<std::string> lines{
        "member,line_or_bay,storey_or_level,quantity,max,max_combination,min,min_combination"};
    EachMember(envelope.CountX, envelope.CountY, [&](bool beam, std::size_t k, std::size_t s) {
        const MemberEnvelope& e = beam ? envelope.Beams[k][s] : envelope.Columns[k][s];
        const std::string key = Key(beam ? "beam" : "column", k, s);
        // Combination names go in unquoted; a name that passes CombinationNameFault holds no comma
        // or quote.
        for (std::size_t q = 0; q < 6; ++q)
            lines.push_back(key + ',' + kQuantityNames[q] + ',' + ShortestText(e[q].max) + ',' +
                            envelope.names[e[q].maxCombination] + ',' + ShortestText(e[q].min) +
                            ',' + envelope.names[e[q].minCombination]);
    });
    return lines;
}

}  // namespace kivrel
