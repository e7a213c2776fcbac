/*
 * Appends up to three numbered sections to a document: gravity loads, load combinations and the
 * envelope of the member forces. HasGravityLoads decides whether anything is written. The load
 * cases are run by the hand methods and by the stiffness analysis, and each run is reduced to an
 * envelope over the combinations; if the stiffness run fails, the hand envelope stands alone. The
 * section counter comes in from the caller and goes back to it, so later numbering can carry on.
 */
#include "report/ReportGravity.h"

#include <cstddef>
#include <optional>
#include <string>

#include "gravity/Envelope.h"
#include "gravity/LoadCases.h"
#include "methods/Methods.h"
#include "runtime/Conversions.h"

namespace kivrel {
namespace {

std::string Section(int number, const std::string& name) {
    return IntToStr(number) + " " + name;
}

}  // namespace

// The test is against exact zero, so a load of either sign counts. Both load lists must hold a
// value for each of the CountY levels.
bool HasGravityLoads(const FrameInput& input) {
    for (std::size_t s = 0; s < static_cast<std::size_t>(input.frame.CountY); ++s)
        if (input.gravity.DeadLoad[s] != 0 || input.gravity.LiveLoad[s] != 0)
            return true;
    return false;
}

int AppendGravityReport(Document& document, const FrameInput& input, int sectionsBefore, char sep) {
    // Returning the counter unchanged leaves no gap in the numbering of what follows.
    if (!HasGravityLoads(input))
        return sectionsBefore;
    // Takes its block by value, so passing one of the named tables below hands over a copy.
    auto add = [&](Block block) { document.blocks.push_back(std::move(block)); };
    const auto fixed = [sep](double v) { return FormatFixed3(v, sep); };
    const std::string force(units::Word(input.units.force));
    // With kN and m these read kN/m for the line loads and kN m for the moments.
    const std::string perLength = force + "/" + std::string(units::Word(input.units.length));
    const std::string moment = force + " " + std::string(units::Word(input.units.length));
    const FrameModel& frame = input.frame;

    int section = sectionsBefore;
    // The counter goes up before it is printed: with 5 sections before, the three headings get 6,
    // 7 and 8.
    add(Heading{Section(++section, "Gravity loads"), 1});
    add(
        Paragraph{"A uniform load on every beam of a level, downward positive: D the dead "
                  "load, L the live load. W is the lateral case, the level forces of the input."});
    Table loads;
    loads.columns = {{"Level", "", Align::Right},
                     {"Dead D", perLength, Align::Right},
                     {"Live L", perLength, Align::Right}};
    for (std::size_t s = 0; s < static_cast<std::size_t>(frame.CountY); ++s)
        loads.rows.push_back({{IntToStr(static_cast<std::int64_t>(s + 1)),
                               fixed(input.gravity.DeadLoad[s]), fixed(input.gravity.LiveLoad[s])},
                              false});
    add(loads);

    add(Heading{Section(++section, "Load combinations"), 1});
    Table combos;
    combos.columns = {{"Combination", "", Align::Left},
                      {"D", "", Align::Right},
                      {"L", "", Align::Right},
                      {"W", "", Align::Right}};
    for (const Combination& c : input.gravity.Combinations)
        combos.rows.push_back(
            {{c.name, FloatToStr(c.dead, sep), FloatToStr(c.live, sep), FloatToStr(c.wind, sep)},
             false});
    add(combos);

    add(Heading{Section(++section, "Envelope of the member forces"), 1});
    // Largest and smallest values over no combinations do not exist, so the envelopes must not be
    // reached. The heading above is already written and counted, hence section and not section -
    // 1.
    if (input.gravity.Combinations.empty()) {
        add(Paragraph{"No envelope: the frame has no combinations."});
        return section;
    }
    // Worked out in either case, since it serves as the comparison beside the exact envelope or as
    // the one shown when that is lacking.
    const Envelope hand =
        EnvelopeOf(RunLoadCases(Method::Portal, input, input.gravity), input.gravity.Combinations);
    // Stays empty if the analysis fails. From here on it decides the wording, the number of
    // columns and which envelope is the main one.
    std::optional<Envelope> exact;
    // The assignment takes place only after both calls have succeeded, so a MethodError leaves
    // exact empty and becomes a paragraph. Other exceptions pass through.
    try {
        exact = EnvelopeOf(RunLoadCases(Method::Stiffness, input, input.gravity),
                           input.gravity.Combinations);
    } catch (const MethodError& e) {
        add(Paragraph{"The stiffness analysis gives no envelope: " + std::string(e.what()) +
                      ". The hand methods' envelope follows alone."});
    }
    add(Paragraph{
        "For every member the largest and the smallest value of each force over the "
        "combinations and the combination that gives it" +
        std::string(exact ? ", by the stiffness analysis with the span loads; beside them the "
                            "hand methods' (the approximate method for vertical loads with the "
                            "portal method) and their difference, hand less exact."
                          : ", by the hand methods (the approximate method for vertical loads "
                            "with the portal method).") +
        " Moments in " + moment + ", forces in " + force + "."});
    Table table;
    table.columns = {{"Member", "", Align::Left}, {"Force", "", Align::Left}};
    // The main columns show the exact envelope where there is one and the hand envelope otherwise.
    const Envelope& shown = exact ? *exact : hand;
    table.columns.push_back({"Max", "", Align::Right});
    table.columns.push_back({"by", "", Align::Left});
    table.columns.push_back({"Min", "", Align::Right});
    table.columns.push_back({"by", "", Align::Left});
    // Makes ten columns out of six. The order must match that of the cells added under the same
    // condition in rows.
    if (exact) {
        table.columns.push_back({"Hand max", "", Align::Right});
        table.columns.push_back({"Hand min", "", Align::Right});
        table.columns.push_back({"Δ max", "", Align::Right});
        table.columns.push_back({"Δ min", "", Align::Right});
    }
    const auto nx = static_cast<std::size_t>(frame.CountX);
    const auto ny = static_cast<std::size_t>(frame.CountY);
    // Adds the six rows of one member. k is the column line or bay and s the storey or level, both
    // from 0 and printed from 1.
    const auto rows = [&](bool beam, std::size_t k, std::size_t s) {
        const std::string name = beam
                                     ? "beam " + IntToStr(static_cast<std::int64_t>(k + 1)) +
                                           ", level " + IntToStr(static_cast<std::int64_t>(s + 1))
                                     : "column " + IntToStr(static_cast<std::int64_t>(k + 1)) +
                                           ", storey " + IntToStr(static_cast<std::int64_t>(s + 1));
        const MemberEnvelope& e = beam ? shown.Beams[k][s] : shown.Columns[k][s];
        const MemberEnvelope& h = beam ? hand.Beams[k][s] : hand.Columns[k][s];
        // The same q reads the quantity names and the member's values, so both must keep one order
        // of the six quantities.
        for (std::size_t q = 0; q < 6; ++q) {
            TableRow row;
            // The member's name stands only in the first of its six rows. The combination indices
            // come from shown and must be looked up in the names of shown too.
            row.cells = {q == 0 ? name : "", kQuantityNames[q],
                         fixed(e[q].max),    shown.names[e[q].maxCombination],
                         fixed(e[q].min),    shown.names[e[q].minCombination]};
            if (exact) {
                row.cells.push_back(fixed(h[q].max));
                row.cells.push_back(fixed(h[q].min));
                // Hand less exact: maxima of 12.5 and 10 give 2.5. For minima of -12 and -10 the
                // result is -2, so there a negative difference means the hand value reaches
                // further.
                row.cells.push_back(fixed(h[q].max - e[q].max));
                row.cells.push_back(fixed(h[q].min - e[q].min));
            }
            table.rows.push_back(std::move(row));
        }
    };
    for (std::size_t s = 0; s < ny; ++s)
        for (std::size_t c = 0; c < nx; ++c)
            rows(false, c, s);
    // Written as b + 1 < nx because nx is unsigned: nx - 1 would wrap round to a huge number at nx
    // = 0.
    for (std::size_t s = 0; s < ny; ++s)
        for (std::size_t b = 0; b + 1 < nx; ++b)
            rows(true, b, s);
    add(table);
    return section;
}

}  // namespace kivrel
