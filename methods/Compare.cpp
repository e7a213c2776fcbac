/*
 * Lays the end moments of three member tables side by side as text lines and measures the first
 * two against the third. CompareMethods makes the tables from one input and passes them to
 * ComparisonLines, where Ends flattens them into a single list with one entry per member end. That
 * list feeds the scale of the percentages, the rows of the table and the two closing lines. All
 * three tables must come from frames of the same size, since the counts of the stiffness table
 * index every one of them.
 */
#include "methods/Compare.h"

#include <cmath>
#include <cstddef>

#include "methods/Methods.h"
#include "runtime/Conversions.h"
#include "runtime/FieldColumns.h"

namespace kivrel {
namespace {

// One member end: where it is and its moment by every method.
struct End {
    bool column = true;
    std::size_t number = 0;  // column line or bay, from 0
    std::size_t level = 0;   // storey or level, from 0
    bool start = true;
    // Index 2 is the reference that entries 0 and 1 are measured against, so this order must agree
    // with the tables array in Ends and with the headings and names in ComparisonLines.
    double moments[3] = {};  // portal, cantilever, stiffness
};

// Columns come first, storey by storey from the top, then beams level by level, each member giving
// its start and then its end. Three column lines and two storeys give 6 columns and 4 beams, hence
// 20 entries.
std::vector<End> Ends(const MemberTable& portal, const MemberTable& cantilever,
                      const MemberTable& stiffness) {
    const MemberTable* tables[3] = {&portal, &cantilever, &stiffness};
    const auto nx = static_cast<std::size_t>(stiffness.CountX);
    const auto ny = static_cast<std::size_t>(stiffness.CountY);
    std::vector<End> ends;
    auto add = [&](bool column, std::size_t number, std::size_t level) {
        for (bool start : {true, false}) {
            End end{column, number, level, start, {}};
            for (std::size_t m = 0; m < 3; ++m) {
                const MemberForces& f =
                    column ? tables[m]->Columns[number][level] : tables[m]->Beams[number][level];
                end.moments[m] = start ? f.MStart : f.MEnd;
            }
            ends.push_back(end);
        }
    };
    for (std::size_t s = 0; s < ny; ++s)
        for (std::size_t c = 0; c < nx; ++c)
            add(true, c, s);
    for (std::size_t s = 0; s < ny; ++s)
        for (std::size_t b = 0; b + 1 < nx; ++b)
            add(false, b, s);
    return ends;
}

std::string Where(const End& end) {
    const std::string number = IntToStr(static_cast<std::int64_t>(end.number + 1));
    const std::string level = IntToStr(static_cast<std::int64_t>(end.level + 1));
    const char* side = end.start ? "start" : "end";
    return end.column ? "column line " + number + ", storey " + level + ", " + side
                      : "beam of bay " + number + ", level " + level + ", " + side;
}

}  // namespace

std::vector<std::string> ComparisonLines(const MemberTable& portal, const MemberTable& cantilever,
                                         const MemberTable& stiffness, char decimalSeparator,
                                         units::FrameUnits units) {
    const std::string moment =
        std::string(units::Word(units.force)) + " " + std::string(units::Word(units.length));
    const std::vector<End> ends = Ends(portal, cantilever, stiffness);
    double largest = 0.0;
    // The percentages share this one scale instead of each end's own moment, which may be near
    // zero and would blow a small difference up.
    for (const End& end : ends)
        largest = std::fmax(largest, std::fabs(end.moments[2]));
    // With no force at all every moment is zero, and so is every difference.
    auto percent = [&](double difference) {
        return largest > 0 ? 100.0 * difference / largest : 0.0;
    };
    auto value = [&](double v) { return FormatFixed3(v, decimalSeparator); };

    std::vector<std::string> lines;
    lines.push_back("End moments by the three methods, " + moment);
    lines.push_back("Differences from the stiffness analysis in " + moment +
                    " and in % of its largest end moment, " +
                    FormatFixed3(largest, decimalSeparator) + " " + moment);
    // Fields of 12 that widen for longer numbers.
    FieldColumns table(std::vector<std::size_t>(11, 12));
    table.Add({"Member", "Line/bay", "Storey/lvl", "End", "Portal", "Cantilever", "Stiffness",
               "Portal diff", "Portal %", "Cant. diff", "Cant. %"});

    // These point into ends, which is const and outlives them, so the addresses hold until the
    // closing lines are written.
    const End* farthest[2] = {nullptr, nullptr};
    double farthestDifference[2] = {0.0, 0.0};
    for (const End& end : ends) {
        // The cells must follow the headings: four that place the end, three moments, then a
        // difference and a percentage for each hand method, eleven in all.
        std::vector<std::string> row{
            end.column ? "column" : "beam", IntToStr(static_cast<std::int64_t>(end.number + 1)),
            IntToStr(static_cast<std::int64_t>(end.level + 1)), end.start ? "start" : "end"};
        for (double m : end.moments)
            row.push_back(value(m));
        for (std::size_t k = 0; k < 2; ++k) {
            // The sign is kept: a hand moment of -12 against a stiffness moment of -10 gives -2,
            // which is -5 % when the largest moment is 40.
            const double difference = end.moments[k] - end.moments[2];
            row.push_back(value(difference));
            row.push_back(value(percent(difference)));
            // The null test records the first end even when its difference is zero, so Where has
            // an end to name as long as the list is not empty. The strict comparison keeps the
            // earliest of equal differences.
            if (farthest[k] == nullptr ||
                std::fabs(difference) > std::fabs(farthestDifference[k])) {
                farthest[k] = &end;
                farthestDifference[k] = difference;
            }
        }
        table.Add(std::move(row));
    }
    for (std::string& line : table.Lines())
        lines.push_back(std::move(line));

    const char* names[2] = {"portal method", "cantilever method"};
    for (std::size_t k = 0; k < 2; ++k)
        lines.push_back("Largest difference, " + std::string(names[k]) + ": " +
                        FormatFixed3(farthestDifference[k], decimalSeparator) + " " + moment +
                        ", " + FormatFixed3(percent(farthestDifference[k]), decimalSeparator) +
                        " % (" + Where(*farthest[k]) + ")");
    return lines;
}

// All three methods finish before a line is made, so an exception from one of them leaves no
// partial comparison.
std::vector<std::string> CompareMethods(const FrameStructure& input, char decimalSeparator) {
    const MemberTable portal = RunMethod(Method::Portal, input);
    const MemberTable cantilever = RunMethod(Method::Cantilever, input);
    const MemberTable stiffness = RunMethod(Method::Stiffness, input);
    return ComparisonLines(portal, cantilever, stiffness, decimalSeparator, input.units);
}

}  // namespace kivrel
