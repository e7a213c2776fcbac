/*
 * Turns the results a session keeps into the text shown with a diagram. Status and TableRows both
 * part ways on ShownCase: "W" reads the plain method results from Outcome, while another name goes
 * through Drawing, which holds the forces of the case shown. Either way the code walks
 * FrameMembers, lets a member's index and level pick its entry in a table of columns or beams, and
 * formats the numbers last, with the caller's decimal separator. A method that failed supplies its
 * message to the status line and leaves its table cells out.
 */
#include "diagrams/DiagramSession.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <string>
#include <vector>

#include "model/Sections.h"
#include "runtime/Conversions.h"
#include "units/FrameUnits.h"

// What the diagrams' window writes beside and below a diagram: the status
// line, the largest difference of two methods and the table of end values.
namespace kivrel {
namespace {

// Index and level are used as they come, so the member must belong to a frame of the table's size.
// The result refers into the table and is valid only as long as the table is.
const MemberForces& ForcesOf(const MemberTable& table, MemberRef member) {
    const auto i = static_cast<std::size_t>(member.index);
    const auto j = static_cast<std::size_t>(member.level);
    return member.kind == MemberRef::Kind::Column ? table.Columns[i][j] : table.Beams[i][j];
}

// Deflection leaves the switch for the return below it, which also gives the function a value on
// every path. Without a default label the compiler can warn when a new quantity is added and not
// named here.
std::string QuantityWords(Quantity quantity) {
    switch (quantity) {
        case Quantity::Moment:
            return "bending moment";
        case Quantity::Shear:
            return "shear";
        case Quantity::Axial:
            return "axial force";
        case Quantity::Deflection:
            break;
    }
    return "displacement";
}

// A moment is force times length and needs its own text; anything else gets the force unit. That
// would be wrong for a deflection, which is why Status returns for that quantity before it asks
// for a unit.
std::string Unit(Quantity quantity, units::FrameUnits units) {
    return quantity == Quantity::Moment ? units::MomentText(units)
                                        : std::string(units::Word(units.force));
}

}  // namespace

// Both tables must come from the same frame, since the counts of the first drive the walk through
// both. The percentage refers to the second table's overall peak, not to its value at the end
// where the difference lies. With ends 12 and -30 against 10 and -40, the differences are 2 and
// 10, the peak is 40, and the result is 10 and 25%.
Difference LargestDifference(const MemberTable& first, const MemberTable& second,
                             Quantity quantity) {
    Difference largest;
    double reference = 0;
    for (const MemberRef& member : FrameMembers(first.CountX, first.CountY)) {
        const std::array<double, 2> a = MemberValues(ForcesOf(first, member), quantity);
        const std::array<double, 2> b = MemberValues(ForcesOf(second, member), quantity);
        for (std::size_t e = 0; e < 2; ++e) {
            reference = std::max(reference, std::fabs(b[e]));
            const double d = a[e] - b[e];
            // The first end is taken even when its difference is 0, so two equal tables still name
            // a member. The strict comparison then keeps the earliest of equal differences.
            if (!largest.where || std::fabs(d) > std::fabs(largest.value)) {
                largest.value = d;
                largest.where = member;
            }
        }
    }
    // A second table of zeros leaves the percentage at 0 instead of dividing by it.
    if (reference > 0)
        largest.percent = 100.0 * largest.value / reference;
    return largest;
}

std::string MemberName(MemberRef member) {
    const std::string index = std::to_string(member.index + 1);
    const std::string level = std::to_string(member.level + 1);
    return member.kind == MemberRef::Kind::Column ? "column " + index + ", storey " + level
                                                  : "beam " + index + ", level " + level;
}

// Works in two passes: the first finds the largest first-order end moment, the second the largest
// quotient of second-order to first-order moment among the ends that count. If the largest is 200,
// an end going from 1.5 to 3 is below the cutoff of 2 and ignored although it doubles, while one
// going from 120 to 130 gives 1.083. Moments at the members' middles are not looked at.
std::string DiagramSession::AmplificationStatus(const CaseTable& first, const CaseTable& second,
                                                char sep) const {
    // Moments near zero to first order amplify by chance: only those of at
    // least a hundredth of the largest count.
    double largest = 0;
    for (const MemberRef& member : FrameMembers(input_.frame.CountX, input_.frame.CountY)) {
        const LoadedForces& f = CaseForcesOf(first, member);
        largest = std::max({largest, std::fabs(f.MStart), std::fabs(f.MEnd)});
    }
    double ratio = 0;
    std::optional<MemberRef> where;
    for (const MemberRef& member : FrameMembers(input_.frame.CountX, input_.frame.CountY)) {
        const LoadedForces& f1 = CaseForcesOf(first, member);
        const LoadedForces& f2 = CaseForcesOf(second, member);
        // When all first-order moments are 0 the cutoff is 0 as well and would let them through;
        // the test for a largest above 0 prevents 0 / 0. A moment that changes its sign has a
        // negative quotient and cannot win, as the search starts from 0.
        for (const auto& [m1, m2] : {std::pair{f1.MStart, f2.MStart}, std::pair{f1.MEnd, f2.MEnd}})
            if (std::fabs(m1) >= 0.01 * largest && largest > 0 && m2 / m1 > ratio) {
                ratio = m2 / m1;
                where = member;
            }
    }
    // The empty text lets the caller append the result without asking whether an end was found.
    if (!where)
        return "";
    return "; largest amplification of a moment " + FormatFixed3(ratio, sep) + ", at " +
           MemberName(*where);
}

// The order of the checks matters: failures come first and replace the whole line, then cases
// other than W, then the deflected shape, and last the comparison or the single largest value. The
// W results of the shown method are asked for even when another case is drawn, so their failure is
// reported ahead of that case.
std::string DiagramSession::Status(char decimalSeparator) {
    const Method shown = ShownMethod();
    const std::optional<Method> compared = ComparedMethod();
    const MethodOutcome& first = Outcome(shown);
    std::string failures;
    if (!first.result)
        failures = MethodTitle(shown) + ": " + first.error;
    // The pointer stays null when nothing is compared, and later code uses it as that test. When
    // both methods fail, their messages are joined by "; ".
    const MethodOutcome* second = compared ? &Outcome(*compared) : nullptr;
    if (second && !second->result)
        failures += (failures.empty() ? "" : "; ") + MethodTitle(*compared) + ": " + second->error;
    if (!failures.empty())
        return failures;

    const char sep = decimalSeparator;
    // From here on the shown method has a result, and so has the compared one if there is one; the
    // lines below use them without asking again.
    if (ShownCase() != "W")
        return CaseStatus(sep);
    // ShownCase answers "W" for a deflected shape even when a combination is chosen, so the
    // combination's name has to be taken from case_ itself.
    if (quantity_ == Quantity::Deflection && SecondOrderShown()) {
        const SecondOrderOutcome& second = SecondOrderOf(case_);
        if (!second.result)
            return MethodTitle(shown) + ", " + case_ + ", second order: " + second.error;
        // Entry 0 of the sways is the roof. They are in the frame's length unit and are converted
        // to the unit used for displacements.
        const units::Length unit = DisplacementUnit(input_.units.length);
        return "Deflected shape of " + case_ +
               " to second order by the stiffness method, to scale: roof displacement " +
               FormatFixed3(second.result->shape.sway[0] * units::Factor(input_.units.length, unit),
                            sep) +
               " " + std::string(units::Word(unit));
    }
    if (quantity_ == Quantity::Deflection) {
        // Without real sections the computed displacements have no true size, so no number is
        // given. The same test makes sure the shape exists before it is read below.
        if (!HasRealSections(input_.properties) || !first.result->shape)
            return "Deflected shape by the stiffness method, exaggerated: only its form is meant";
        const units::Length shown = DisplacementUnit(input_.units.length);
        return "Deflected shape by the stiffness method, to scale: roof displacement " +
               FormatFixed3(
                   first.result->shape->sway[0] * units::Factor(input_.units.length, shown), sep) +
               " " + std::string(units::Word(shown));
    }
    const std::string unit = Unit(quantity_, input_.units);
    if (second) {
        const Difference d =
            LargestDifference(first.result->members, second->result->members, quantity_);
        return "Largest difference " + FormatFixed3(d.value, sep) + " " + unit + ", " +
               FormatFixed3(d.percent, sep) + "% of the largest " + QuantityWords(quantity_) +
               " by the " + std::string(MethodName(*compared)) + " method" +
               (d.where ? ", at " + MemberName(*d.where) : "");
    }
    // The largest is chosen by magnitude but keeps its sign in the text: of 40 and -45, -45 is
    // reported.
    double largest = 0;
    std::optional<MemberRef> where;
    for (const MemberRef& member : FrameMembers(input_.frame.CountX, input_.frame.CountY))
        for (double v : MemberValues(ForcesOf(first.result->members, member), quantity_))
            if (!where || std::fabs(v) > std::fabs(largest)) {
                largest = v;
                where = member;
            }
    return MethodTitle(shown) + ": largest " + QuantityWords(quantity_) + " " +
           FormatFixed3(largest, sep) + " " + unit + (where ? ", at " + MemberName(*where) : "");
}

// Handles the spectrum, a single case and the envelope. Drawing gives nothing after a failure, so
// the load cases and the second-order result are checked, and their messages returned, before the
// drawing is used.
std::string DiagramSession::CaseStatus(char sep) {
    // The combined forces are magnitudes without a direction, so the largest is reported unsigned.
    // This branch returns before the load cases are asked for and does not depend on them.
    if (ShownCase() == "Spectrum" && spectrum_) {
        const std::optional<CaseDrawing> drawing = Drawing();
        double largest = 0;
        std::optional<MemberRef> where;
        for (const MemberRef& member : FrameMembers(input_.frame.CountX, input_.frame.CountY))
            for (double v : CaseMemberValues(CaseForcesOf(drawing->forces, member), quantity_))
                if (!where || std::fabs(v) > largest) {
                    largest = std::fabs(v);
                    where = member;
                }
        return "Response spectrum, every mode combined by the stiffness method: largest " +
               QuantityWords(quantity_) + " " + FormatFixed3(largest, sep) + " " +
               Unit(quantity_, input_.units) + (where ? ", at " + MemberName(*where) : "");
    }
    const Method shown = ShownMethod();
    const CasesOutcome& outcome = Cases(shown);
    if (!outcome.cases)
        return MethodTitle(shown) + ": " + outcome.error;
    if (SecondOrderShown() && !SecondOrderOf(ShownCase()).result)
        return MethodTitle(shown) + ", " + ShownCase() +
               ", second order: " + SecondOrderOf(ShownCase()).error;
    const std::optional<CaseDrawing> drawing = Drawing();
    const std::string unit = Unit(quantity_, input_.units);
    // One scan serves three searches: by magnitude, where `max` has no effect, for the greatest
    // signed value, and for the smallest. The first value is always taken, because the starting 0
    // belongs to no member: of 5, 12 and 8 the smallest must come out as 5, not 0.
    const auto largestOf = [&](const CaseTable& table, bool byMagnitude, bool max) {
        double best = 0;
        std::optional<MemberRef> where;
        for (const MemberRef& member : FrameMembers(input_.frame.CountX, input_.frame.CountY))
            for (double v : CaseMemberValues(CaseForcesOf(table, member), quantity_)) {
                const bool better = byMagnitude ? std::fabs(v) > std::fabs(best)
                                    : max       ? v > best
                                                : v < best;
                if (!where || better) {
                    best = v;
                    where = member;
                }
            }
        return std::pair{best, where};
    };
    // With second order shown, the drawing already holds the second-order forces; the first-order
    // ones of the same case are looked up by name to give the amplification.
    if (!drawing->envelope) {
        const auto [value, where] = largestOf(drawing->forces, true, true);
        const bool second = SecondOrderShown();
        return MethodTitle(shown) + ", " + drawing->name + (second ? ", second order" : "") +
               ": largest " + QuantityWords(quantity_) + " " + FormatFixed3(value, sep) + " " +
               unit + (where ? ", at " + MemberName(*where) : "") +
               (second
                    ? AmplificationStatus(CaseByName(*outcome.cases, input_.gravity, drawing->name),
                                          drawing->forces, sep)
                    : "");
    }
    // In an envelope `forces` holds the greatest values and `smallest` the least. Both searches
    // compare signed values, so a range such as -85 to 120 keeps its two sides.
    const auto [high, highAt] = largestOf(drawing->forces, false, true);
    const auto [low, lowAt] = largestOf(*drawing->smallest, false, false);
    return "Envelope by the " + std::string(MethodName(shown)) +
           " method: " + QuantityWords(quantity_) + " from " + FormatFixed3(low, sep) + " " + unit +
           (lowAt ? " at " + MemberName(*lowAt) : "") + " to " + FormatFixed3(high, sep) + " " +
           unit + (highAt ? " at " + MemberName(*highAt) : "");
}

// The headings must match the cells of TableRows in number and order: 15 columns for the envelope,
// 9 for another case, 7 for W and 11 for W with a compared method. Change both together.
std::vector<std::string> DiagramSession::TableHeadings() {
    if (ShownCase() == "Envelope") {
        std::vector<std::string> headings = {"Member", "Line or bay", "Storey or level"};
        for (const char* name : {"M start", "M mid", "M end", "V start", "V end", "N"}) {
            headings.push_back(std::string(name) + " max");
            headings.push_back(std::string(name) + " min");
        }
        return headings;
    }
    if (ShownCase() != "W")
        return {"Member", "Line or bay", "Storey or level", "M start", "M mid",
                "M end",  "V start",     "V end",           "N"};
    std::vector<std::string> headings = {
        "Member", "Line or bay", "Storey or level", "M start", "M end", "V", "N"};
    if (ComparedMethod())
        for (const char* name : {"M start", "M end", "V", "N"})
            headings.push_back(std::string("\u0394") + name);
    return headings;
}

// A row starts with three cells naming the member, and values follow only where there are results.
// Rows can therefore be shorter than the headings, and a reader must take the missing cells as
// empty.
std::vector<std::vector<std::string>> DiagramSession::TableRows(char decimalSeparator) {
    if (ShownCase() != "W") {
        const std::optional<CaseDrawing> drawing = Drawing();
        std::vector<std::vector<std::string>> rows;
        for (const MemberRef& member : FrameMembers(input_.frame.CountX, input_.frame.CountY)) {
            std::vector<std::string> row = {
                member.kind == MemberRef::Kind::Column ? "column" : "beam",
                std::to_string(member.index + 1), std::to_string(member.level + 1)};
            if (drawing && drawing->envelope) {
                const auto i = static_cast<std::size_t>(member.index);
                const auto j = static_cast<std::size_t>(member.level);
                const MemberEnvelope& e = member.kind == MemberRef::Kind::Column
                                              ? drawing->envelope->Columns[i][j]
                                              : drawing->envelope->Beams[i][j];
                // Each extreme fills two cells, maximum before minimum as the headings pair them,
                // followed by the name of the combination that caused it.
                for (const Extreme& x : e) {
                    row.push_back(FormatFixed3(x.max, decimalSeparator) + " (" +
                                  drawing->envelope->names[x.maxCombination] + ")");
                    row.push_back(FormatFixed3(x.min, decimalSeparator) + " (" +
                                  drawing->envelope->names[x.minCombination] + ")");
                }
            } else if (drawing) {
                const LoadedForces& f = CaseForcesOf(drawing->forces, member);
                for (double v : {f.MStart, f.MMid, f.MEnd, f.VStart, f.VEnd, f.N})
                    row.push_back(FormatFixed3(v, decimalSeparator));
            }
            rows.push_back(std::move(row));
        }
        return rows;
    }
    const MethodOutcome& first = Outcome(ShownMethod());
    const std::optional<Method> compared = ComparedMethod();
    const MethodOutcome* second = compared ? &Outcome(*compared) : nullptr;
    std::vector<std::vector<std::string>> rows;
    for (const MemberRef& member : FrameMembers(input_.frame.CountX, input_.frame.CountY)) {
        std::vector<std::string> row = {member.kind == MemberRef::Kind::Column ? "column" : "beam",
                                        std::to_string(member.index + 1),
                                        std::to_string(member.level + 1)};
        // This one order serves both methods, so the subtraction below pairs like with like, and
        // it has to agree with the W headings.
        const auto values = [&](const MemberForces& f) {
            return std::array<double, 4>{f.MStart, f.MEnd, f.V, f.N};
        };
        if (first.result) {
            const std::array<double, 4> a = values(ForcesOf(first.result->members, member));
            for (double v : a)
                row.push_back(FormatFixed3(v, decimalSeparator));
            // The headings depend only on a method being chosen for comparison; if that method
            // failed, the difference cells are simply left out.
            if (second && second->result) {
                const std::array<double, 4> b = values(ForcesOf(second->result->members, member));
                for (std::size_t k = 0; k < 4; ++k)
                    row.push_back(FormatFixed3(a[k] - b[k], decimalSeparator));
            }
        }
        rows.push_back(std::move(row));
    }
    return rows;
}

}  // namespace kivrel
