/*
 * Adds up the forces of a load case's member table in extended precision and sets them against the
 * applied loads, storey by storey from the roof down and then joint by joint. CheckCase does the
 * sums and judges nothing. RefuseUnbalancedCase runs it and throws when a difference is too large
 * for the forces around it, while CaseCheckLines turns a finished CaseChecks into report text.
 * They share no state beyond that struct, so a report can be made for a table that was not held to
 * the tolerance.
 */
#include "gravity/VerticalCheck.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <utility>

#include "methods/Methods.h"
#include "methods/Statics.h"
#include "runtime/Conversions.h"
#include "runtime/Extended.h"
#include "runtime/FieldColumns.h"
#include "runtime/FloatMath.h"

namespace kivrel {

// Tables are indexed by column line or bay first, then by level, with level 0 at the roof; index s
// also stands for the storey under that level. The table must cover the frame's CountX lines and
// CountY levels, as no size is checked here.
CaseChecks CheckCase(const FrameStructure& input, const GravityInput& loads, const CaseTable& table,
                     const Combination& f) {
    const FrameModel& frame = input.frame;
    const auto nx = static_cast<std::size_t>(frame.CountX);
    const auto ny = static_cast<std::size_t>(frame.CountY);
    double width = 0;
    // nx column lines enclose nx - 1 bays, so a single line gives a width of 0 and no beam load.
    for (std::size_t b = 0; b + 1 < nx; ++b)
        width += frame.SpaceX[b];
    CaseChecks checks;
    // These two run on from storey to storey, while columnShear and axial start again at 0 in
    // each. Level forces of 10 and 20 with a wind factor of 1 give storey shears of 10 and 30.
    Extended shear = 0, gravity = 0;
    for (std::size_t s = 0; s < ny; ++s) {
        shear += Extended(f.wind) * frame.ForceX[s];
        gravity +=
            (Extended(f.dead) * loads.DeadLoad[s] + Extended(f.live) * loads.LiveLoad[s]) * width;
        Extended columnShear = 0, axial = 0;
        for (std::size_t c = 0; c < nx; ++c) {
            columnShear += table.Columns[c][s].VStart;
            axial -= table.Columns[c][s].N;
        }
        checks.storeys.push_back({static_cast<double>(columnShear), static_cast<double>(shear),
                                  static_cast<double>(axial), static_cast<double>(gravity)});
    }
    double largest = 0;
    for (std::size_t s = 0; s < ny; ++s)
        for (std::size_t c = 0; c < nx; ++c) {
            // The column below and the beam to the right start at this joint and enter with a
            // minus; the column above and the beam to the left end here and enter with a plus. At
            // the roof and the outer lines the members that do not exist are skipped.
            Extended r = Extended(0.0) - table.Columns[c][s].MStart;
            if (s > 0)
                r += table.Columns[c][s - 1].MEnd;
            if (c > 0)
                r += table.Beams[c - 1][s].MEnd;
            if (c + 1 < nx)
                r -= table.Beams[c][s].MStart;
            // Strictly greater keeps the first of equal residuals, going line by line along each
            // level from the roof. The sign is kept for the messages.
            if (std::fabs(static_cast<double>(r)) > std::fabs(largest)) {
                largest = static_cast<double>(r);
                checks.jointColumnLine = static_cast<int>(c + 1);
                checks.jointLevel = static_cast<int>(s + 1);
            }
        }
    checks.jointResidual = largest;
    return checks;
}

void RefuseUnbalancedCase(const std::string& who, const FrameStructure& input,
                          const GravityInput& gravity, const CaseTable& t,
                          const Combination& factors, bool storeyShears) {
    const CaseChecks checks = CheckCase(input, gravity, t, factors);
    const auto nx = static_cast<std::size_t>(t.CountX);
    const auto ny = static_cast<std::size_t>(t.CountY);
    auto refuse = [&](const std::string& cause) {
        throw MethodError(who + ": " + cause + ", the digits lost to rounding");
    };
    // With a largest force of 500 a difference of up to 5e-7 passes. The test includes equality
    // because an unloaded storey compares 0 with 0 and must pass.
    auto kept = [](double difference, double largest) {
        return std::fabs(difference) <= 1e-9 * largest;
    };
    // Grows through the whole storey loop and is read only after it, so the joint test has to stay
    // last.
    double moments = 0;
    for (std::size_t s = 0; s < ny; ++s) {
        const CaseChecks::Storey& st = checks.storeys[s];
        double shears = std::fabs(st.shear);
        double axial = std::fabs(st.gravity);
        const double h = std::fabs(input.frame.SpaceY[s]);
        for (std::size_t c = 0; c < nx; ++c) {
            const LoadedForces& column = t.Columns[c][s];
            // A moment over the storey height is a force: 30 over a height of 3 counts as 10. A
            // shear that is the small difference of big end moments is thus measured by those
            // moments, not by its own near-zero size.
            shears = std::max({shears, std::fabs(column.VStart), std::fabs(column.MStart) / h,
                               std::fabs(column.MEnd) / h});
            axial = std::max(axial, std::fabs(column.N));
            moments = std::max({moments, std::fabs(column.MStart), std::fabs(column.MEnd)});
            if (c + 1 < nx) {
                const LoadedForces& beam = t.Beams[c][s];
                moments = std::max({moments, std::fabs(beam.MStart), std::fabs(beam.MEnd)});
                axial = std::max({axial, std::fabs(beam.VStart), std::fabs(beam.VEnd)});
                // The beams at the storey's top and base meet its columns' ends. The lowest storey
                // has no beam level at its base, hence the test against ny.
                for (std::size_t level : {s, s + 1})
                    if (level < ny) {
                        const LoadedForces& at = t.Beams[c][level];
                        shears =
                            std::max({shears, std::fabs(at.MStart) / h, std::fabs(at.MEnd) / h});
                    }
            }
        }
        const std::string storey = "storey " + std::to_string(s + 1);
        if (storeyShears && !kept(st.columnShear - st.shear, shears))
            refuse("the column shears of " + storey + " add up to " +
                   detail::MessageNumber(st.columnShear) + " against a storey shear of " +
                   detail::MessageNumber(st.shear));
        if (!kept(st.axial - st.gravity, axial))
            refuse("the columns of " + storey + " carry " + detail::MessageNumber(st.axial) +
                   " against a load of " + detail::MessageNumber(st.gravity));
    }
    if (!kept(checks.jointResidual, moments))
        refuse("the joint at column line " + std::to_string(checks.jointColumnLine) + ", level " +
               std::to_string(checks.jointLevel) + " is out of balance by " +
               detail::MessageNumber(checks.jointResidual));
}

std::vector<std::string> CaseCheckLines(const CaseChecks& checks, const std::string& caseName,
                                        char sep, units::FrameUnits units) {
    const std::string force(units::Word(units.force));
    const auto value = [&](double v) { return FormatFixed3(v, sep); };
    const auto number = [](std::size_t n) { return IntToStr(static_cast<std::int64_t>(n)); };
    // Fields of 12 that widen for longer numbers, the difference after them.
    const auto table = [&](const char* a, const char* b, auto values) {
        FieldColumns columns({12, 12, 12});
        columns.Add({"Storey", a, b});
        std::vector<std::string> differences{"Difference"};
        for (std::size_t s = 0; s < checks.storeys.size(); ++s) {
            const auto [x, y] = values(checks.storeys[s]);
            columns.Add({number(s + 1), value(x), value(y)});
            // Not cut to three decimals like the two values, so a difference of 0.00002 does not
            // show as 0.000.
            differences.push_back(FloatToStr(fp::Stored(x - y), sep));
        }
        std::vector<std::string> lines = columns.Lines();
        // Both lists open with the heading, so entry k of one belongs to row k of the other; a row
        // added to the columns needs its difference too.
        for (std::size_t k = 0; k < lines.size(); ++k)
            lines[k] += "  " + differences[k];
        return lines;
    };
    std::vector<std::string> lines{"Equilibrium checks of " + caseName};
    lines.push_back("Storeys: the column shears added up against the storey shear, " + force);
    for (std::string& line : table("Column sum", "Shear", [](const CaseChecks::Storey& st) {
             return std::pair{st.columnShear, st.shear};
         }))
        lines.push_back(std::move(line));
    lines.push_back(
        "Vertical balance: the columns' compression of every storey against the gravity load "
        "above it, " +
        force);
    for (std::string& line : table("Columns", "Load", [](const CaseChecks::Storey& st) {
             return std::pair{st.axial, st.gravity};
         }))
        lines.push_back(std::move(line));
    const std::string moment = force + " " + std::string(units::Word(units.length));
    lines.push_back("Joints: columns above and below less beams left and right, " + moment);
    // When no residual exceeds 0 the stored column line and level are still their initial 1, so no
    // place is named.
    if (checks.jointResidual == 0)
        lines.push_back("Largest residual 0: every joint balances exactly");
    else
        lines.push_back("Largest residual " + FloatToStr(checks.jointResidual, sep) +
                        " at column line " + IntToStr(checks.jointColumnLine) + ", level " +
                        IntToStr(checks.jointLevel));
    return lines;
}

}  // namespace kivrel
