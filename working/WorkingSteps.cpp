/*
 * Turns the frame's inputs and the finished member table into the labelled text equations of a
 * hand calculation. A StepWriter, built once from the input, decides how each number reads: typed
 * values as given, worked values to three decimals. The step builders collect signed terms through
 * it, and SumEquation renders the same terms twice, as symbols and as numbers. Results are read
 * from the table or passed in, not recomputed here, so the table must be filled before a section
 * is built.
 */
#include "working/WorkingSteps.h"

#include <algorithm>
#include <exception>

#include "loads/LoadTable.h"
#include "runtime/Conversions.h"
#include "units/Units.h"

namespace kivrel::detail {
namespace {

// The levels whose force is the load generator's: the force it works out,
// exactly or as the lateral-loads dialog stores it (15 significant digits).
// A force typed over a generated one is the user's again.
std::vector<bool> GeneratedLevels(const FrameInput& input) {
    // A negative count is raised to 0 before the cast, which would otherwise turn it into a huge
    // size.
    std::vector<bool> generated(static_cast<std::size_t>(std::max(input.frame.CountY, 0)), false);
    if (!input.loads)
        return generated;
    try {
        // The loads are generated afresh and compared by value, since nothing here records where a
        // force came from. A typed force that happens to equal the generated one therefore counts
        // as generated.
        const std::vector<double> forces = loads::GenerateLoads(*input.loads, input.frame).forces;
        for (std::size_t k = 0; k < generated.size() && k < forces.size(); ++k) {
            const double force = input.frame.ForceX[k];
            // The second test repeats the trip through text. A generated 10/3 stored as
            // 3.33333333333333 is no longer the same double, but converting forces[k] to text and
            // back loses the same digits, so the two match. Both conversions use '.', whatever
            // separator the workings are shown with.
            generated[k] =
                force == forces[k] || force == StrToFloat(FloatToStr(forces[k], '.'), '.');
        }
    } catch (const std::exception&) {
        // A generator that cannot work on this frame gave none of its forces.
    }
    return generated;
}

}  // namespace

// Members are initialized in the order the class declares them, so length_ must stay declared
// before lengthSquared_, which is built from it.
StepWriter::StepWriter(const FrameInput& input, char decimalSeparator)
    : sep_(decimalSeparator),
      generated_(GeneratedLevels(input)),
      force_(units::Word(input.units.force)),
      length_(units::Word(input.units.length)),
      moment_(units::MomentText(input.units)),
      lengthSquared_(length_ + "\u00B2") {}

// The reference points into this writer and lives only as long as it does. none_ exists so that
// Unit::None also has a string to refer to.
const std::string& StepWriter::UnitWord(Unit unit) const {
    switch (unit) {
        case Unit::Force:
            return force_;
        case Unit::Length:
            return length_;
        case Unit::Moment:
            return moment_;
        case Unit::LengthSquared:
            return lengthSquared_;
        case Unit::None:
            break;
    }
    return none_;
}

std::string StepWriter::Result(double value, Unit unit) const {
    std::string text = FormatFixed3(value, sep_);
    if (unit != Unit::None)
        text += " " + UnitWord(unit);
    return text;
}

std::string StepWriter::Given(double value, Unit unit) const {
    std::string text = FloatToStr(value, sep_);
    if (unit != Unit::None)
        text += " " + UnitWord(unit);
    return text;
}

// The flags come from the input given to the constructor, so value must be that same frame's force
// at this level. A level beyond the flags is written as typed.
std::string StepWriter::LevelForce(std::size_t level, double value) const {
    return level < generated_.size() && generated_[level] ? Result(value, Unit::Force)
                                                          : Given(value, Unit::Force);
}

// Looks for the ASCII '-' that starts a formatted number, not the U+2212 sign used between terms.
// The unit goes inside the parentheses too: "-2.500 m" becomes "(-2.500 m)".
std::string StepWriter::Operand(const std::string& text) {
    return !text.empty() && text[0] == '-' ? "(" + text + ")" : text;
}

namespace {

constexpr const char* kMinus = " \u2212 ";

// With numbers, a plain -2 followed by a subtracted -3 gives "-2 − (-3)"; a subtracted -2 in first
// place gives "−(-2)". Symbols are not parenthesized, and no terms give an empty text.
std::string Sum(const std::vector<Term>& terms, bool numbers) {
    std::string text;
    for (std::size_t k = 0; k < terms.size(); ++k) {
        const Term& t = terms[k];
        // A leading term needs no parentheses unless it is subtracted.
        const std::string part = !numbers             ? t.symbol
                                 : k == 0 && !t.minus ? t.number
                                                      : StepWriter::Operand(t.number);
        if (k == 0)
            text += t.minus ? "\u2212" + part : part;
        else
            text += (t.minus ? kMinus : " + ") + part;
    }
    return text;
}

}  // namespace

std::string SumSymbols(const std::vector<Term>& terms) {
    return Sum(terms, false);
}

std::string SumNumbers(const std::vector<Term>& terms) {
    return Sum(terms, true);
}

WorkingEquation SumEquation(std::string lhs, const std::vector<Term>& terms, std::string result) {
    return {std::move(lhs), SumSymbols(terms), SumNumbers(terms), std::move(result)};
}

// Writes k unchanged; callers holding an index from 0 add the 1 themselves.
std::string Index(std::size_t k) {
    return IntToStr(static_cast<std::int64_t>(k));
}

std::string ColumnLabel(std::size_t c, std::size_t s) {
    return "Column " + Index(c + 1) + ", storey " + Index(s + 1);
}

std::string BeamLabel(std::size_t b, std::size_t l) {
    return "Bay " + Index(b + 1) + ", level " + Index(l + 1);
}

// The shear is passed in rather than added up from the printed terms, so the last digit may
// differ: three generated forces of 0.3334 print as 0.333 each, yet their shear of 1.0002 prints
// as 1.000.
WorkingStep StoreyShearStep(const StepWriter& w, const FrameModel& frame, std::size_t s,
                            double shear) {
    std::vector<Term> terms;
    for (std::size_t k = 0; k <= s; ++k)
        terms.push_back({false, "F_{" + Index(k + 1) + "}", w.LevelForce(k, frame.ForceX[k])});
    return {"Storey " + Index(s + 1),
            s == 0 ? "the storey shear, the force at the roof level."
                   : "the storey shear, the forces at levels 1 " +
                         std::string(s == 1 ? "and " : "to ") + Index(s + 1) + " added up.",
            {SumEquation("V_{s}", terms, w.Result(shear, Unit::Force))}};
}

WorkingSection BeamAxialSection(const StepWriter& w, const FrameModel& frame,
                                const MemberTable& table, std::string heading) {
    WorkingSection section{
        std::move(heading),
        "The horizontal balance of each joint, walking each level from column line 1: the "
        "beam on the right of a joint carries the axial force of the beam on its left, plus "
        "the shear of the column below, less the shear of the column above, less the level's "
        "force where it enters at column line 1. Tension is positive.",
        {}};
    const auto nx = static_cast<std::size_t>(table.CountX);
    const auto ny = static_cast<std::size_t>(table.CountY);
    for (std::size_t l = 0; l < ny; ++l) {
        WorkingGroup group{"Level " + Index(l + 1), {}};
        // Written as b + 1 < nx because nx is unsigned and nx - 1 would wrap at 0. The last column
        // line has no beam on its right, so its joint gets no step.
        for (std::size_t b = 0; b + 1 < nx; ++b) {
            std::vector<Term> terms;
            if (b > 0)
                terms.push_back(
                    {false, "N_{left}", w.Result(table.Beams[b - 1][l].N, Unit::Force)});
            // Storey l lies directly under level l, so the same index picks the column below, and
            // l - 1 the one above. At the roof's first joint, a shear of 4 below and a force of 10
            // give N = 4 − 10 = -6, compression.
            terms.push_back({false, "V_{below}", w.Result(table.Columns[b][l].V, Unit::Force)});
            if (l > 0)
                terms.push_back(
                    {true, "V_{above}", w.Result(table.Columns[b][l - 1].V, Unit::Force)});
            if (b == 0)
                terms.push_back(
                    {true, "F_{" + Index(l + 1) + "}", w.LevelForce(l, frame.ForceX[l])});
            group.steps.push_back(
                {BeamLabel(b, l),
                 "the balance of the joint at column line " + Index(b + 1) + ".",
                 {SumEquation("N", terms, w.Result(table.Beams[b][l].N, Unit::Force))}});
        }
        section.groups.push_back(std::move(group));
    }
    return section;
}

WorkingSection ReactionSection(const StepWriter& w, const MemberTable& table, std::string heading) {
    // The one group made here is what groups[0] in the loop refers to.
    WorkingSection section{std::move(heading),
                           "What each fixed base does to the frame, from the column of the "
                           "lowest storey standing on it: H positive to the right, V positive "
                           "upwards, M positive counter-clockwise.",
                           {{"", {}}}};
    // Needs at least one storey: a CountY of 0 would make this a huge index.
    const auto last = static_cast<std::size_t>(table.CountY - 1);
    for (std::size_t c = 0; c < static_cast<std::size_t>(table.CountX); ++c) {
        const MemberForces& column = table.Columns[c][last];
        const SupportReaction& r = table.Reactions[c];
        // V has two meanings here: on the right of the H equation it is the column's shear, on the
        // left of the next one the vertical reaction. A shear of -4.5 reads "−(-4.500)" before its
        // unit. M is copied without arithmetic, so its numbers stay empty.
        section.groups[0].steps.push_back(
            {"Base of column line " + Index(c + 1),
             "the shear and the axial force of the column reversed, its foot's moment as it is.",
             {{"H", "\u2212V", "\u2212" + StepWriter::Operand(w.Result(column.V, Unit::Force)),
               w.Result(r.H, Unit::Force)},
              {"V", "\u2212N", "\u2212" + StepWriter::Operand(w.Result(column.N, Unit::Force)),
               w.Result(r.V, Unit::Force)},
              {"M", "M_{end}", "", w.Result(r.M, Unit::Moment)}}});
    }
    return section;
}

std::vector<std::string> CommonNotes(const FrameInput& input) {
    const std::string force(units::Word(input.units.force));
    const std::string length(units::Word(input.units.length));
    // Two paragraphs, split by the comma after the first. They state the numbering, rounding and
    // signs the steps above rely on, so a change to any of those must be made here too.
    return {
        "Column lines are numbered from the left, bay b lying between column lines b and "
        "b + 1; levels and storeys from the roof down, level 1 being the roof and storey s "
        "lying between levels s and s + 1. Forces are in " +
            force + ", lengths in " + length + " and moments in " + units::MomentText(input.units) +
            ". Inputs are written as they were given, results with three decimals; each result "
            "is worked from the unrounded values before it.",
        "Members run from start to end: columns from top to bottom, beams from left to right. "
        "A bending moment is positive where the tension is on the right-hand side of someone "
        "walking from start to end (beams: the bottom face; columns: the left face); the shear "
        "is V = (M_{end} \u2212 M_{start}) / length; the axial force N is positive in tension. "
        "Every signed result is a value of the member table in this convention."};
}

}  // namespace kivrel::detail
