/*
 * Runs the portal method on a copy of the input's frame, makes a member table from the result, and
 * sets both out as a worked solution of seven numbered sections. Forces and end moments are read
 * from the table, or for the terms of a beam's joint balance from the frame that was run; the
 * total width, the storey shears and the tributary widths are worked again on the way. The total
 * width is kept in the step builder and read later by the column shears, so its section has to be
 * built first, and once. The last two sections come from helper functions that are handed the same
 * writer.
 */
#include <cstddef>
#include <vector>

#include "methods/Methods.h"
#include "model/Analysis.h"
#include "working/WorkingSteps.h"

namespace kivrel::detail {
namespace {

// The steps of RunAnalysis on `f`, which has just been run, and of the
// member table made of it; the working values W, V and the tributary widths
// are worked again here by the analysis's own formulas.
class PortalSteps {
public:
    // Keeps references to `f` and `t`, not copies, so both must outlive this object. The counts
    // are cast to an unsigned type for indexing and must not be negative.
    PortalSteps(const FrameInput& input, const FrameModel& f, const MemberTable& t, char sep)
        : w_(input, sep),
          options_(PortalOptionsOf(input.properties)),
          f_(f),
          t_(t),
          nx_(static_cast<std::size_t>(f.CountX)),
          ny_(static_cast<std::size_t>(f.CountY)) {}

    // Besides writing the section, this adds the bays into `width_`, which ColumnShear divides by.
    // It must run before Shears, and a second call would double the sum. With bays of 6 and 4 it
    // leaves W = 10.
    WorkingSection TotalWidth() {
        std::vector<Term> terms;
        // There is one bay fewer than column lines. Writing the bound as `b + 1 < nx_` avoids `nx_
        // - 1`, which would wrap round for an unsigned zero.
        for (std::size_t b = 0; b + 1 < nx_; ++b) {
            width_ += f_.SpaceX[b];
            terms.push_back(
                {false, "L_{" + Index(b + 1) + "}", w_.Given(f_.SpaceX[b], Unit::Length)});
        }
        return {"1 Total width",
                "",
                {{"",
                  {{"Total width",
                    "the widths of the bays added up.",
                    {SumEquation("W", terms, w_.Result(width_, Unit::Length))}}}}}};
    }

    WorkingSection Shears() {
        WorkingSection section{
            "2 Storey shears and column shears",
            Twice() ? "Each storey's shear is shared so that every interior column takes twice "
                      "the shear of an exterior one: an exterior column V_{s} / (2 (n \u2212 "
                      "1)), an interior one V_{s} / (n \u2212 1), for n column lines."
                    : "Each storey's shear is shared among its columns in proportion to their "
                      "tributary widths b, half the width of each bay beside the column, over "
                      "the total width W.",
            {}};
        // Running total over the storeys, so it stands outside the loop: a storey carries the
        // forces of its own level and of the levels above it. Index 0 is the roof. Forces of 10,
        // 20 and 30 from the top give shears of 10, 30 and 60.
        double shear = 0.0;
        for (std::size_t s = 0; s < ny_; ++s) {
            shear += f_.ForceX[s];
            // The group opens with the step for the storey's shear, since the column steps that
            // follow divide that value.
            WorkingGroup group{"Storey " + Index(s + 1), {StoreyShearStep(w_, f_, s, shear)}};
            for (std::size_t c = 0; c < nx_; ++c)
                group.steps.push_back(ColumnShear(c, s, shear));
            section.groups.push_back(std::move(group));
        }
        return section;
    }

    // A column's start is its head and its end is its foot, as the pinned case shows by setting
    // M_{end} to zero. The moments are read from the table; the branches only choose the formula
    // shown beside them, so they must agree with the rule the table was made by.
    WorkingSection ColumnMoments() {
        WorkingSection section{
            "3 Column end moments",
            "With the point of contraflexure at mid-height, each end carries the shear times "
            "half the storey height: positive at the foot, the same reversed at the head.",
            {}};
        for (std::size_t s = 0; s < ny_; ++s) {
            WorkingGroup group{"Storey " + Index(s + 1), {}};
            const std::string h = "h_{" + Index(s + 1) + "}";
            // Storeys are numbered from the top, so the last one is the ground storey, the only
            // one whose columns stand on the bases. With V = 10 and a height of 4, a pinned foot
            // gives M_{start} = −40 and M_{end} = 0, where any other column has −20 and 20.
            const bool hinged = options_.bases == Bases::Pinned && s + 1 == ny_;
            for (std::size_t c = 0; c < nx_; ++c) {
                const MemberForces& m = t_.Columns[c][s];
                if (hinged) {
                    group.steps.push_back(
                        {ColumnLabel(c, s),
                         "on a pinned base the point of contraflexure is at the pin: the head "
                         "carries the shear times the whole storey height, the foot nothing.",
                         {{"M_{start}", "\u2212V \u00D7 " + h,
                           "\u2212" + StepWriter::Operand(w_.Result(m.V, Unit::Force)) +
                               " \u00D7 " +
                               StepWriter::Operand(w_.Given(f_.SpaceY[s], Unit::Length)),
                           w_.Result(m.MStart, Unit::Moment)},
                          {"M_{end}", "0", "", w_.Result(m.MEnd, Unit::Moment)}}});
                    continue;
                }
                group.steps.push_back(
                    {ColumnLabel(c, s),
                     "the shear times half the storey height.",
                     {{"M_{end}", "V \u00D7 " + h + " / 2",
                       w_.Result(m.V, Unit::Force) + " \u00D7 " +
                           StepWriter::Operand(w_.Given(f_.SpaceY[s], Unit::Length)) + " / 2",
                       w_.Result(m.MEnd, Unit::Moment)},
                      {"M_{start}", "\u2212M_{end}", "", w_.Result(m.MStart, Unit::Moment)}}});
            }
            section.groups.push_back(std::move(group));
        }
        return section;
    }

    // Beams are worked from left to right because each joint's balance uses the moment of the beam
    // before it. The last column line gets no step of its own, having no beam on its right.
    WorkingSection Beams() {
        WorkingSection section{
            "4 Beam end moments and shears",
            "At each level, from column line 1 to the right, the moments at a joint balance: "
            "the beam on the right of the joint takes the moments of the columns below and "
            "above it less that of the beam on its left, all by their sizes, which turn the "
            "same way under forces from the left. The beam's other end carries the same moment "
            "reversed, and its shear is the two end moments over its span.",
            {}};
        for (std::size_t l = 0; l < ny_; ++l) {
            WorkingGroup group{"Level " + Index(l + 1), {}};
            for (std::size_t b = 0; b + 1 < nx_; ++b)
                group.steps.push_back(Beam(b, l));
            section.groups.push_back(std::move(group));
        }
        return section;
    }

    // Storey `s` and level `s` share an index: the head of a storey's columns is at the level of
    // the same number. That is why the beams' shears are read with `s`, and the axial force from
    // above with `s - 1`.
    WorkingSection ColumnAxial() {
        WorkingSection section{
            "5 Column axial forces",
            "The vertical balance of each joint, from the roof down: the column below a joint "
            "carries the axial force of the column above, less the shear of the beam on the "
            "right, plus that of the beam on the left. Tension is positive.",
            {}};
        for (std::size_t s = 0; s < ny_; ++s) {
            WorkingGroup group{"Storey " + Index(s + 1), {}};
            for (std::size_t c = 0; c < nx_; ++c) {
                std::vector<Term> terms;
                // Each term is left out where the member doesn't exist: no column above the roof,
                // no beam right of the last column line or left of the first. The `true` flag
                // marks a term to be subtracted. With 5 from above, −4 on the right and −3 on the
                // left, N = 5 + 4 − 3 = 6.
                if (s > 0)
                    terms.push_back(
                        {false, "N_{above}", w_.Result(t_.Columns[c][s - 1].N, Unit::Force)});
                if (c + 1 < nx_)
                    terms.push_back({true, "V_{right}", w_.Result(t_.Beams[c][s].V, Unit::Force)});
                if (c > 0)
                    terms.push_back(
                        {false, "V_{left}", w_.Result(t_.Beams[c - 1][s].V, Unit::Force)});
                group.steps.push_back(
                    {ColumnLabel(c, s),
                     "the balance of the joint at its head, level " + Index(s + 1) + ".",
                     {SumEquation("N", terms, w_.Result(t_.Columns[c][s].N, Unit::Force))}});
            }
            section.groups.push_back(std::move(group));
        }
        return section;
    }

    // Lets the sections built outside this class write their numbers with the same input and
    // decimal separator as the sections built here.
    const StepWriter& Writer() const { return w_; }

private:
    bool Twice() const { return options_.shear == PortalShear::InteriorTwice; }

    // The textbooks' share: V / (2 (n - 1)) outside, V / (n - 1) inside.
    WorkingStep TwiceShare(std::size_t c, std::size_t s, double shear) const {
        // The outer columns take half shares so that the parts add up to the storey's shear. For n
        // = 4 and a shear of 60 the columns take 10, 20, 20 and 10.
        const bool exterior = c == 0 || c + 1 == nx_;
        const std::string n = std::to_string(nx_);
        const std::string v = StepWriter::Operand(w_.Result(shear, Unit::Force));
        WorkingEquation share =
            exterior ? WorkingEquation{"V", "V_{s} / (2 \u00D7 (n \u2212 1))",
                                       v + " / (2 \u00D7 (" + n + " \u2212 1))",
                                       w_.Result(t_.Columns[c][s].V, Unit::Force)}
                     : WorkingEquation{"V", "V_{s} / (n \u2212 1)", v + " / (" + n + " \u2212 1)",
                                       w_.Result(t_.Columns[c][s].V, Unit::Force)};
        return {ColumnLabel(c, s),
                exterior ? "an exterior column takes half an interior one's share."
                         : "an interior column takes twice an exterior one's share.",
                {std::move(share)}};
    }

    // Writes the share by the rule in force. Only the tributary width is worked out here; the
    // shear shown as the result is the table's. For the tributary rule `width_` must already hold
    // the total width.
    WorkingStep ColumnShear(std::size_t c, std::size_t s, double shear) const {
        if (Twice())
            return TwiceShare(c, s, shear);
        const Row& L = f_.SpaceX;
        WorkingEquation width;
        std::string sentence;
        double b = 0;
        if (c == 0 || c + 1 == nx_) {
            const std::size_t bay = c == 0 ? 0 : nx_ - 2;
            b = 0.5 * L[bay];
            sentence = "half of bay " + Index(bay + 1) + " is its tributary width.";
            width = {"b", "L_{" + Index(bay + 1) + "} / 2",
                     StepWriter::Operand(w_.Given(L[bay], Unit::Length)) + " / 2",
                     w_.Result(b, Unit::Length)};
        } else {
            b = (L[c - 1] + L[c]) * 0.5;
            sentence =
                "half of bays " + Index(c) + " and " + Index(c + 1) + " is its tributary width.";
            width = {"b", "(L_{" + Index(c) + "} + L_{" + Index(c + 1) + "}) / 2",
                     "(" + StepWriter::Operand(w_.Given(L[c - 1], Unit::Length)) + " + " +
                         StepWriter::Operand(w_.Given(L[c], Unit::Length)) + ") / 2",
                     w_.Result(b, Unit::Length)};
        }
        WorkingEquation share{"V", "V_{s} \u00D7 b / W",
                              StepWriter::Operand(w_.Result(shear, Unit::Force)) + " \u00D7 " +
                                  StepWriter::Operand(w_.Result(b, Unit::Length)) + " / " +
                                  StepWriter::Operand(w_.Result(width_, Unit::Length)),
                              w_.Result(t_.Columns[c][s].V, Unit::Force)};
        return {ColumnLabel(c, s), sentence, {std::move(width), std::move(share)}};
    }

    // The joint at column line `b` is the beam's left end. With 20 below, 10 above and 18 from the
    // beam on the left, M_{start} = 20 + 10 − 18 = 12 and M_{end} = −12; over a span of 6 the
    // shear is −2 × 12 / 6 = −4.
    WorkingStep Beam(std::size_t b, std::size_t l) const {
        // The analysis's own sizes of the moments at the joint.
        std::vector<Term> terms{
            {false, "M_{below}", w_.Result(f_.ColumnMoment[b][l], Unit::Moment)}};
        if (l > 0)
            terms.push_back(
                {false, "M_{above}", w_.Result(f_.ColumnMoment[b][l - 1], Unit::Moment)});
        if (b > 0)
            terms.push_back({true, "M_{left}", w_.Result(f_.BeamMoment[b - 1][l], Unit::Moment)});
        // The balance takes its terms from the frame's moments, while the results shown, signs
        // included, are the table's.
        const MemberForces& m = t_.Beams[b][l];
        const std::string span = "L_{" + Index(b + 1) + "}";
        return {BeamLabel(b, l),
                "the balance of the joint at column line " + Index(b + 1) + ", then the shear.",
                {SumEquation("M_{start}", terms, w_.Result(m.MStart, Unit::Moment)),
                 {"M_{end}", "\u2212M_{start}", "", w_.Result(m.MEnd, Unit::Moment)},
                 {"V", "\u22122 \u00D7 M_{start} / " + span,
                  "\u22122 \u00D7 " + StepWriter::Operand(w_.Result(m.MStart, Unit::Moment)) +
                      " / " + StepWriter::Operand(w_.Given(f_.SpaceX[b], Unit::Length)),
                  w_.Result(m.V, Unit::Force)}}};
    }

    StepWriter w_;
    PortalOptions options_;
    const FrameModel& f_;
    const MemberTable& t_;
    std::size_t nx_, ny_;
    // Sum of the bay widths, zero until TotalWidth has run.
    double width_ = 0.0;
};

}  // namespace

Working PortalWorking(const FrameInput& input, char decimalSeparator) {
    // A copy, because the run writes its results into the frame and `input` is const.
    FrameModel frame = input.frame;
    RunAnalysisSayingWhere(frame, PortalOptionsOf(input.properties));
    // The table is made from the results of the run, so it must come after it. The choice of bases
    // is passed in because it decides the end moments of the ground storey's columns.
    const MemberTable table = PortalMembers(frame, input.properties.bases);
    // `steps` refers to `frame` and `table`, which are declared before it and so are destroyed
    // after it.
    PortalSteps steps(input, frame, table, decimalSeparator);
    Working working{"Worked solution by the portal method", CommonNotes(input), {}};
    const PortalOptions options = PortalOptionsOf(input.properties);
    std::string method =
        "The portal method takes the point of contraflexure of every column at mid-height and "
        "of every beam at mid-span, and shares each storey's shear among its columns ";
    method += options.shear == PortalShear::InteriorTwice
                  ? "so that every interior column takes twice an exterior one's shear."
                  : "by their tributary widths.";
    if (options.bases == Bases::Pinned)
        method +=
            " The bases are pinned: the ground storey's columns inflect at the pins, so their "
            "heads carry the whole of their shear times the storey height.";
    method += " The steps follow the program's own order of calculation.";
    // The account of the method goes ahead of the common notes already in the list, so that it is
    // read first.
    working.notes.insert(working.notes.begin(), method);
    // The calls follow the numbers written in the headings. TotalWidth has to come before Shears,
    // even though its sum is used only when the shear is shared by tributary widths.
    working.sections.push_back(steps.TotalWidth());
    working.sections.push_back(steps.Shears());
    working.sections.push_back(steps.ColumnMoments());
    working.sections.push_back(steps.Beams());
    working.sections.push_back(steps.ColumnAxial());
    working.sections.push_back(
        BeamAxialSection(steps.Writer(), frame, table, "6 Beam axial forces"));
    working.sections.push_back(ReactionSection(steps.Writer(), table, "7 Support reactions"));
    return working;
}

}  // namespace kivrel::detail
