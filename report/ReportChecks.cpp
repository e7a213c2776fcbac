/*
 * Writes two report sections: the equilibrium checks and the comparison of the portal method's end
 * moments with those of the stiffness analysis. Both take their numbers from results already held
 * in a_ and append blocks in reading order through Section, Subsection and Add. Checks hands the
 * beam shears, joints, vertical balance and base to two helpers; Comparison first says what the
 * analysis modelled, then ends in a reason for failure or goes on to a figure and AddDifferences.
 * The two free functions at the end each build a ReportBuilder on the sink for a single section.
 */
#include <cmath>
#include <cstddef>
#include <optional>
#include <string>
#include <utility>

#include "model/Sections.h"
#include "report/ReportBuilder.h"
#include "runtime/Conversions.h"
#include "units/Units.h"

// The report's equilibrium checks and its comparison of the portal method
// with the stiffness analysis.
namespace kivrel {
namespace report_detail {
namespace {

// One end of one member and how far the two methods differ there.
struct EndDifference {
    // False for a column. It decides how the next two fields are read: column line and storey, or
    // bay and level.
    bool beam = false;
    int line = 0;   // column line or bay, from 0
    int level = 0;  // storey or level, from 0
    // False for the start, a column's head or a beam's left end; true for the end, the foot or the
    // right end.
    bool atEnd = false;
    // Keeps its sign, portal less stiffness; the search for the largest compares magnitudes.
    double difference = 0;
};

}  // namespace

void ReportBuilder::Checks() {
    const EquilibriumChecks& portal = a_.portalChecks;
    const MemberChecks& members = a_.memberChecks;
    Section("Equilibrium checks");
    Add(Paragraph{
        "Each check works a balance out afresh from the input and the member forces above. "
        "A residual is the result less the reference, shown in full: what the arithmetic "
        "leaves over, zero where the balance holds exactly."});

    Subsection("Storey shears");
    Table storeys{{{"Storey", "", Align::Right},
                   {"Column shears added up", force_, Align::Right},
                   {"Storey shear", force_, Align::Right},
                   {"Residual", force_, Align::Right}},
                  {}};
    for (std::size_t s = 0; s < members.storeys.size(); ++s) {
        const EquilibriumChecks::Storey& storey = members.storeys[s];
        // The residual is the check's own stored difference, not one taken from the two printed
        // cells beside it.
        storeys.rows.push_back({{Number(s), Result(storey.columnSum), Result(storey.shear),
                                 Residual(storey.difference)}});
    }
    Add(std::move(storeys));

    // Without tributary sharing there is no share for a beam to meet.
    if (!portal.levels.empty())
        BeamShearChecks(portal);
    JointAndBaseChecks(members);
}

// Checks calls this only when portal.levels has entries, so the table has at least one row. A
// level gets one row however many beams it has.
void ReportBuilder::BeamShearChecks(const EquilibriumChecks& portal) {
    Subsection("Beam shears");
    Add(
        Paragraph{"By tributary sharing every beam of a level carries the same shear; the residual "
                  "is that of the beam farthest from the share."});
    Table levels{{{"Level", "", Align::Right},
                  {"Share", force_, Align::Right},
                  {"Residual", force_, Align::Right}},
                 {}};
    for (std::size_t l = 0; l < portal.levels.size(); ++l) {
        const EquilibriumChecks::Level& level = portal.levels[l];
        levels.rows.push_back({{Number(l), Result(level.share), Residual(level.difference)}});
    }
    Add(std::move(levels));
}

// Takes all its numbers from members, so it runs whether or not the portal checks have levels.
void ReportBuilder::JointAndBaseChecks(const MemberChecks& members) {
    Subsection("Joint moments");
    std::string joints =
        "At every joint the moments of the columns above and below less those of the beams "
        "on the left and right: ";
    // The comparison is exact: a residual of 1e-16 already takes the second branch and is printed
    // with its joint. At exactly zero no joint stands out, so none is named.
    if (members.jointResidual == 0)
        joints += "every joint balances exactly, the largest residual is 0 " + moment_ + ".";
    else
        joints += "the largest residual is " + Residual(members.jointResidual) + " " + moment_ +
                  ", at column line " + IntToStr(members.jointColumnLine) + ", level " +
                  IntToStr(members.jointLevel) + ".";
    Add(Paragraph{joints});

    Subsection("Vertical balance");
    Add(Paragraph{
        "No load acts downwards, so the axial forces of the columns of every storey add up "
        "to zero."});
    Table axial{{{"Storey", "", Align::Right}, {"Axial forces added up", force_, Align::Right}},
                {}};
    // The reference is zero, so the sum itself is the residual and needs no column beside it.
    for (std::size_t s = 0; s < members.axialSums.size(); ++s)
        axial.rows.push_back({{Number(s), Residual(members.axialSums[s])}});
    Add(std::move(axial));

    Subsection("Overturning at the base");
    Add(
        Paragraph{"About the foot of column line 1, the moment of the level forces against that of "
                  "the support reactions."});
    // A single row, since this balance is of the frame as a whole and not of a storey or level.
    Add(Table{{{"Level forces", moment_, Align::Right},
               {"Support reactions", moment_, Align::Right},
               {"Residual", moment_, Align::Right}},
              {{{Result(members.forcesMoment), Result(members.reactionsMoment),
                 Residual(members.baseDifference)}}}});
}

// Has three outcomes. With neither a result nor a failure text it writes nothing, not even the
// heading; with a failure text alone it describes the model and gives the reason; with a result it
// goes on to the figure and the table.
void ReportBuilder::Comparison() {
    if (!a_.stiffness && a_.stiffnessFailure.empty())
        return;
    Section("Comparison with the stiffness analysis");
    // What the analysis modelled, as the frame's sections make it.
    const SectionsInUse sections = SectionsOf(a_.input);
    // Begins with a space and ends with one because it is joined between "pinned" or "fixed" and
    // the sentence about the properties.
    const std::string members =
        sections.absoluteArea
            ? " bases whose beams are axially rigid and whose columns shorten and lengthen "
              "under their axial forces by N h / (E A), which the hand methods leave out; "
            : " bases whose members are axially rigid, as the hand methods assume; ";
    // With both flags set the areas are named beside the second moments; with absoluteInertia
    // alone they drop out. The modulus is quoted only for absolute second moments.
    const std::string properties =
        sections.absoluteInertia
            ? "the second moments of area" +
                  std::string(sections.absoluteArea ? " and the column areas" : "") +
                  " are those of the input, in units, with the elastic modulus E = " +
                  ModulusText() + "."
            : "the relative second moments of area are those of the input, 1 where none "
              "is given.";
    Add(
        Paragraph{"The stiffness analysis solves the same frame exactly, as a plane frame "
                  "with rigid joints and " +
                  std::string(a_.input.properties.bases == Bases::Pinned ? "pinned" : "fixed") +
                  members + properties +
                  " A difference is the portal method's moment less the stiffness "
                  "analysis's."});
    // The test at the top has returned if both were empty, so there is a reason to print here.
    // Past this block a_.stiffness holds a value, which the dereference below relies on.
    if (!a_.stiffness) {
        Add(Paragraph{"No comparison: " + a_.stiffnessFailure + "."});
        return;
    }
    Add(
        Figure{"Bending moments of the portal method, solid, and of the stiffness analysis, "
               "dashed",
               HeightPerWidth(), false, DiagramOf(Quantity::Moment, true)});
    AddDifferences(*a_.stiffness);
}

// Without a modulus in the input the text is a bare 1 with no unit; otherwise it is the value,
// written with the report's decimal separator, and its unit.
std::string ReportBuilder::ModulusText() const {
    const std::optional<ElasticModulus>& e = a_.input.properties.Modulus;
    if (!e)
        return "1";
    return FloatToStr(e->value, sep_) + " " + std::string(units::Word(e->unit));
}

// Fills the table and finds the largest difference in one pass, because the sentence about it
// stands before the table in the report. Both methods' tables are read with the same indices, line
// or bay first, so exact must have the size of the frame.
void ReportBuilder::AddDifferences(const MemberTable& exact) {
    Table table{{{"Member", "", Align::Left},
                 {"Line or bay", "", Align::Right},
                 {"Storey or level", "", Align::Right},
                 {"M start, portal", moment_, Align::Right},
                 {"M start, stiffness", moment_, Align::Right},
                 {"Difference", moment_, Align::Right},
                 {"M end, portal", moment_, Align::Right},
                 {"M end, stiffness", moment_, Align::Right},
                 {"Difference", moment_, Align::Right}},
                {}};
    EndDifference largest;
    // Lies below any magnitude, so the first end looked at is taken even if its difference is 0,
    // and largestRow then belongs to a real end.
    double largestSize = -1;
    std::size_t largestRow = 0;
    double largestMoment = 0;
    auto add = [&](bool beam, int line, int level, const MemberForces& hand,
                   const MemberForces& solved) {
        const double start = hand.MStart - solved.MStart;
        const double end = hand.MEnd - solved.MEnd;
        // Only the stiffness moments count, as they are the base of the percentage in the closing
        // sentence.
        largestMoment =
            std::fmax(largestMoment, std::fmax(std::fabs(solved.MStart), std::fabs(solved.MEnd)));
        for (const auto& [atEnd, d] : {std::pair{false, start}, std::pair{true, end}}) {
            // Strictly greater, so the first of equal differences stays: columns before beams,
            // start before end. Of 2, -3 and 3 it keeps -3.
            if (std::fabs(d) > largestSize) {
                largest = {beam, line, level, atEnd, d};
                largestSize = std::fabs(d);
                // The row is pushed only after this loop, so the present size is the index it will
                // get. Pushing first would mark the row after it.
                largestRow = table.rows.size();
            }
        }
        // Indices count from 0 inside and from 1 in print: bay 0 on level 2 appears as Beam, 1, 3.
        table.rows.push_back({{beam ? "Beam" : "Column", IntToStr(line + 1), IntToStr(level + 1),
                               Result(hand.MStart), Result(solved.MStart), Result(start),
                               Result(hand.MEnd), Result(solved.MEnd), Result(end)}});
    };
    for (int s = 0; s < frame_.CountY; ++s)
        for (int c = 0; c < frame_.CountX; ++c)
            add(false, c, s, a_.portal.Columns[c][s], exact.Columns[c][s]);
    // There is one bay fewer than column lines: a CountX of 4 gives bays 0 to 2, and a CountX of 1
    // gives no beams.
    for (int l = 0; l < frame_.CountY; ++l)
        for (int b = 0; b < frame_.CountX - 1; ++b)
            add(true, b, l, a_.portal.Beams[b][l], exact.Beams[b][l]);
    // Needs at least one row, which the column loop supplies when CountX and CountY are both 1 or
    // more.
    table.rows[largestRow].strong = true;

    std::string where;
    if (largest.beam)
        where = std::string(largest.atEnd ? "the right" : "the left") + " end of the beam of bay " +
                IntToStr(largest.line + 1) + " at level " + IntToStr(largest.level + 1);
    else
        where = std::string(largest.atEnd ? "the foot" : "the head") +
                " of the column on column line " + IntToStr(largest.line + 1) + " in storey " +
                IntToStr(largest.level + 1);
    // The difference is printed with its sign here, while the percentage after it uses the
    // magnitude.
    std::string text =
        "The largest difference is " + Result(largest.difference) + " " + moment_ + ", at " + where;
    // Keeps the division from a zero base: if the stiffness end moments are all zero the
    // percentage is left out. A difference of -2.5 against a largest moment of 50 gives 100 * 2.5
    // / 50 = 5 %.
    if (largestMoment > 0)
        text += ": " + Result(100 * std::fabs(largest.difference) / largestMoment) +
                " % of the largest end moment of the stiffness analysis, " + Result(largestMoment) +
                " " + moment_;
    text += ". It is set in bold in the table.";
    Add(Paragraph{text});
    Add(std::move(table));
}

}  // namespace report_detail

void WriteChecksSection(ReportSink& out) {
    report_detail::ReportBuilder(out).Checks();
}

void WriteComparisonSection(ReportSink& out) {
    report_detail::ReportBuilder(out).Comparison();
}

}  // namespace kivrel
