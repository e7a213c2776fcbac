/*
 * Adds up the forces of an analysed frame again and reports how far each equilibrium condition is
 * missed, as numbers and as printable lines. CheckEquilibrium reads the portal results held in the
 * frame itself, while CheckMembers reads a member table and takes only loads and dimensions from
 * the frame. Both accumulate in Wide and narrow to double at the end. MethodCheckLines picks the
 * checks that suit the method and joins their text. Residuals are reported here, not judged
 * against a limit.
 */
#include "methods/Checks.h"

#include <algorithm>
#include <cmath>
#include <cstddef>

#include "runtime/Conversions.h"
#include "runtime/Extended.h"
#include "runtime/FieldColumns.h"
#include "runtime/FloatMath.h"

namespace kivrel {
namespace {

using Wide = Extended;

// Callers subtract first and narrow afterwards, so the reported difference is not made of the
// rounding of the two sums. It may therefore differ slightly from the difference of the two
// reported values.
double Narrow(Wide value) {
    return fp::Stored(static_cast<double>(value));
}

// Expects k >= 0, since a negative value would wrap to a huge index. That is why each use of s - 1
// or c - 1 stands behind a test.
std::size_t Index(int k) {
    return static_cast<std::size_t>(k);
}

}  // namespace

// The level check runs only for tributary sharing; otherwise checks.levels stays empty, and
// EquilibriumLines relies on that to leave the section out.
EquilibriumChecks CheckEquilibrium(const FrameModel& frame, PortalOptions options) {
    const int nx = frame.CountX;
    const int ny = frame.CountY;
    EquilibriumChecks checks;
    const bool tributary = options.shear == PortalShear::Tributary;

    // The total width summed as the analysis sums it, which found it not zero.
    double width = 0;
    for (int b = 0; b + 1 < nx; ++b)
        width = fp::Add(width, frame.SpaceX[Index(b)]);
    // Only the level check divides by the width, so a width of 0 is no obstacle to the other
    // checks.
    if (tributary && width == 0)
        ThrowZeroDivide();

    // Storey shears from the roof down; the previous one enters the beams below it.
    std::vector<Wide> shears;
    Wide shear = 0;
    for (int s = 0; s < ny; ++s) {
        // The shear carries over from storey to storey while the column sum starts again: forces
        // of 10 and 20 give storey shears of 10 and 30.
        shear += frame.ForceX[Index(s)];
        shears.push_back(shear);
        Wide sum = 0;
        for (int c = 0; c < nx; ++c)
            sum += frame.ColumnShear[Index(c)][Index(s)];
        checks.storeys.push_back({Narrow(sum), Narrow(shear), Narrow(sum - shear)});
    }

    for (int s = 0; tributary && s < ny; ++s) {
        // Half of each storey's V h reaches the level, all of it from a
        // storey standing on pins.
        const bool hinged = options.bases == Bases::Pinned && s + 1 == ny;
        // Doubling the hinged storey here makes it count in full after the common factor 0.5
        // below. With shears 10 and 30, heights 3 and 4 and a width of 15, the lower level's share
        // is 0.5 * (120 + 30) / 15 = 5, or 0.5 * (240 + 30) / 15 = 9 on pins.
        Wide moments = shears[Index(s)] * frame.SpaceY[Index(s)];
        if (hinged)
            moments += moments;
        if (s >= 1)
            moments += shears[Index(s - 1)] * frame.SpaceY[Index(s - 1)];
        const Wide share = Wide(0.5) * moments / Wide(width);
        EquilibriumChecks::Level level;
        Wide farthest = 0;
        for (int b = 0; b + 1 < nx; ++b) {
            const double v = frame.BeamShear[Index(b)][Index(s)];
            level.beamShears.push_back(v);
            // Compared by size but stored with its sign, so the report shows whether the beam lies
            // above or below the share.
            if (Abs(v - share) > Abs(farthest))
                farthest = v - share;
        }
        level.share = Narrow(share);
        level.difference = Narrow(farthest);
        checks.levels.push_back(std::move(level));
    }

    // The frame holds one moment per member, used at both of its ends, so a joint balances when
    // the columns above and below equal the beams left and right: 15 + 45 - 30 - 30 = 0.
    Wide largest = 0;
    for (int s = 0; s < ny; ++s) {
        for (int c = 0; c < nx; ++c) {
            Wide residual = frame.ColumnMoment[Index(c)][Index(s)];
            if (s >= 1)
                residual += frame.ColumnMoment[Index(c)][Index(s - 1)];
            if (c >= 1)
                residual -= frame.BeamMoment[Index(c - 1)][Index(s)];
            if (c + 1 < nx)
                residual -= frame.BeamMoment[Index(c)][Index(s)];
            // The strict comparison keeps the first of equal residuals, from the roof down and
            // from the left. If every residual is 0, no joint is recorded.
            if (Abs(residual) > Abs(largest)) {
                largest = residual;
                checks.jointColumnLine = c + 1;
                checks.jointLevel = s + 1;
            }
        }
    }
    checks.jointResidual = Narrow(largest);
    return checks;
}

namespace {

// Cells of the check tables: values with three decimals, differences in
// full, in fields of 12 and of 24 ("-2.22044604925031E-300" with room to
// spare) that widen for longer numbers.
constexpr std::size_t kField = 12;
constexpr std::size_t kDifferenceField = 24;

std::string Value(double v, char decimalSeparator) {
    return FormatFixed3(v, decimalSeparator);
}

// Written in full because a rounding residue such as 1e-14 would read as 0.000 in the three
// decimals of Value.
std::string Difference(double v, char decimalSeparator) {
    return FloatToStr(v, decimalSeparator);
}

std::string Number(std::size_t n) {
    return IntToStr(static_cast<std::int64_t>(n));
}

// Adds behind the lines already there, so the order of calls is the order of the printed report.
void Append(const FieldColumns& table, std::vector<std::string>& lines) {
    for (std::string& line : table.Lines())
        lines.push_back(std::move(line));
}

std::string ForceUnit(units::FrameUnits units) {
    return std::string(units::Word(units.force));
}

std::string MomentUnit(units::FrameUnits units) {
    return ForceUnit(units) + " " + std::string(units::Word(units.length));
}

// Serves both kinds of check, since EquilibriumChecks and MemberChecks hold their storeys in the
// same type.
void AddStoreyLines(const std::vector<EquilibriumChecks::Storey>& storeys, char decimalSeparator,
                    units::FrameUnits units, std::vector<std::string>& lines) {
    lines.push_back("Storeys: the column shears added up against the storey shear, " +
                    ForceUnit(units));
    FieldColumns table({kField, kField, kField, kDifferenceField});
    table.Add({"Storey", "Column sum", "Shear", "Difference"});
    for (std::size_t s = 0; s < storeys.size(); ++s) {
        const EquilibriumChecks::Storey& storey = storeys[s];
        table.Add({Number(s + 1), Value(storey.columnSum, decimalSeparator),
                   Value(storey.shear, decimalSeparator),
                   Difference(storey.difference, decimalSeparator)});
    }
    Append(table, lines);
}

// Takes the residual and its place as loose values because they come from either EquilibriumChecks
// or MemberChecks.
void AddJointLines(double residual, int columnLine, int level, char decimalSeparator,
                   units::FrameUnits units, std::vector<std::string>& lines) {
    lines.push_back("Joints: columns above and below less beams left and right, " +
                    MomentUnit(units));
    // At 0 the column line and level name no joint, so they are not printed.
    if (residual == 0)
        lines.push_back("Largest residual 0: every joint balances exactly");
    else
        lines.push_back("Largest residual " + FloatToStr(residual, decimalSeparator) +
                        " at column line " + IntToStr(columnLine) + ", level " + IntToStr(level));
}

void AddBalanceLines(const MemberChecks& checks, char decimalSeparator, units::FrameUnits units,
                     std::vector<std::string>& lines) {
    // The columns' axial forces should cancel, so the sum is itself the difference and needs no
    // column to compare with.
    lines.push_back("Axial forces: the columns of every storey added up, " + ForceUnit(units));
    FieldColumns axial({kField, kDifferenceField});
    axial.Add({"Storey", "Sum"});
    for (std::size_t s = 0; s < checks.axialSums.size(); ++s)
        axial.Add({Number(s + 1), Difference(checks.axialSums[s], decimalSeparator)});
    Append(axial, lines);
    lines.push_back(
        "Base: the reactions' moment about the foot of column line 1 against the forces', " +
        MomentUnit(units));
    FieldColumns base({kField, kField, kDifferenceField});
    base.Add({"Forces", "Reactions", "Difference"});
    base.Add({Value(checks.forcesMoment, decimalSeparator),
              Value(checks.reactionsMoment, decimalSeparator),
              Difference(checks.baseDifference, decimalSeparator)});
    Append(base, lines);
}

// Declared ahead because EquilibriumLines calls it before its definition, which stands in the same
// unnamed namespace, reopened further down.
void AddLevelLines(const std::vector<EquilibriumChecks::Level>& levels, char decimalSeparator,
                   units::FrameUnits units, std::vector<std::string>& lines);

}  // namespace

// Ends with the joints; MethodCheckLines adds the axial and base sections, which need a member
// table.
std::vector<std::string> EquilibriumLines(const EquilibriumChecks& checks, char decimalSeparator,
                                          units::FrameUnits units) {
    std::vector<std::string> lines;
    lines.push_back("Equilibrium checks");
    AddStoreyLines(checks.storeys, decimalSeparator, units, lines);

    // No levels: the columns were not shared by tributary width.
    if (!checks.levels.empty())
        AddLevelLines(checks.levels, decimalSeparator, units, lines);
    AddJointLines(checks.jointResidual, checks.jointColumnLine, checks.jointLevel, decimalSeparator,
                  units, lines);
    return lines;
}

namespace {

void AddLevelLines(const std::vector<EquilibriumChecks::Level>& levels, char decimalSeparator,
                   units::FrameUnits units, std::vector<std::string>& lines) {
    lines.push_back("Levels: every beam shear against the share by tributary width, " +
                    ForceUnit(units));
    // Needs at least one level, which the caller tests. Every level has the same number of bays,
    // so the first one fixes the columns for all.
    const std::size_t bays = levels.front().beamShears.size();
    // The two extra fields are for the level number and the share. Three bays make five narrow
    // fields and then the wide one, matching the six cells of each row.
    std::vector<std::size_t> widths(bays + 2, kField);
    widths.push_back(kDifferenceField);
    FieldColumns table(std::move(widths));
    std::vector<std::string> heading{"Level"};
    for (std::size_t b = 0; b < bays; ++b)
        heading.push_back("Bay " + IntToStr(static_cast<std::int64_t>(b + 1)));
    heading.push_back("Share");
    heading.push_back("Difference");
    table.Add(std::move(heading));
    for (std::size_t s = 0; s < levels.size(); ++s) {
        const EquilibriumChecks::Level& level = levels[s];
        std::vector<std::string> row{Number(s + 1)};
        for (double v : level.beamShears)
            row.push_back(Value(v, decimalSeparator));
        row.push_back(Value(level.share, decimalSeparator));
        row.push_back(Difference(level.difference, decimalSeparator));
        table.Add(std::move(row));
    }
    Append(table, lines);
}

}  // namespace

// Needs a finished table: the base check reads the support reactions, so they must be filled in
// before the call. RefuseUnbalanced tests the same figures that MethodCheckLines prints.
MemberChecks CheckMembers(const FrameModel& frame, const MemberTable& table) {
    const int nx = table.CountX;
    const int ny = table.CountY;
    MemberChecks checks;

    Wide shear = 0;
    for (int s = 0; s < ny; ++s) {
        shear += frame.ForceX[Index(s)];
        Wide shears = 0;
        Wide axial = 0;
        for (int c = 0; c < nx; ++c) {
            shears += table.Columns[Index(c)][Index(s)].V;
            axial += table.Columns[Index(c)][Index(s)].N;
        }
        checks.storeys.push_back({Narrow(shears), Narrow(shear), Narrow(shears - shear)});
        checks.axialSums.push_back(Narrow(axial));
    }

    // Members carry separate moments at their two ends here, so the signs matter. With -45 at the
    // head below, 15 at the foot above, -30 from the left beam and 30 from the right, the residual
    // is 45 + 15 - 30 - 30 = 0.
    Wide largest = 0;
    for (int s = 0; s < ny; ++s)
        for (int c = 0; c < nx; ++c) {
            // The head of the column below carries -M_start, the foot of the
            // column above M_end, the beam on the left -M_end, that on the right M_start.
            Wide residual = Wide(0.0) - table.Columns[Index(c)][Index(s)].MStart;
            if (s >= 1)
                residual += table.Columns[Index(c)][Index(s - 1)].MEnd;
            if (c >= 1)
                residual += table.Beams[Index(c - 1)][Index(s)].MEnd;
            if (c + 1 < nx)
                residual -= table.Beams[Index(c)][Index(s)].MStart;
            if (Abs(residual) > Abs(largest)) {
                largest = residual;
                checks.jointColumnLine = c + 1;
                checks.jointLevel = s + 1;
            }
        }
    checks.jointResidual = Narrow(largest);

    // Heights of the levels above the bases, from the lowest storey up.
    Wide height = 0;
    Wide forces = 0;
    for (int s = ny - 1; s >= 0; --s) {
        // The height grows before it is used, since each force acts at the top of its storey.
        // Storeys of 3 over 4 with forces 10 and 20 give 20 * 4 + 10 * 7 = 150.
        height += frame.SpaceY[Index(s)];
        forces += frame.ForceX[Index(s)] * height;
    }
    Wide x = 0;
    Wide reactions = 0;
    for (int c = 0; c < nx; ++c) {
        if (c >= 1)
            x += frame.SpaceX[Index(c - 1)];
        const SupportReaction& r = table.Reactions[Index(c)];
        reactions += r.M + x * r.V;
    }
    checks.forcesMoment = Narrow(forces);
    checks.reactionsMoment = Narrow(reactions);
    checks.baseDifference = Narrow(reactions - forces);
    return checks;
}

std::vector<std::string> MethodCheckLines(Method method, const FrameModel& frame,
                                          const MemberTable& table, char decimalSeparator,
                                          units::FrameUnits units, PortalOptions options) {
    // Needed for every method: the portal branch takes its storeys and joints from
    // CheckEquilibrium but still gets its axial and base lines from here. The options matter to
    // that branch alone.
    const MemberChecks members = CheckMembers(frame, table);
    std::vector<std::string> lines;
    if (method == Method::Portal) {
        lines = EquilibriumLines(CheckEquilibrium(frame, options), decimalSeparator, units);
    } else {
        lines.push_back(method == Method::Cantilever
                            ? "Equilibrium checks of the cantilever method"
                            : "Equilibrium checks of the stiffness analysis");
        AddStoreyLines(members.storeys, decimalSeparator, units, lines);
        AddJointLines(members.jointResidual, members.jointColumnLine, members.jointLevel,
                      decimalSeparator, units, lines);
    }
    AddBalanceLines(members, decimalSeparator, units, lines);
    return lines;
}

}  // namespace kivrel
