/*
 * Writes out the cantilever method as numbered sections of sentences and equations with their
 * numbers filled in. The member forces come from the table CantileverMembers returns; the areas'
 * centroid, the distances and the overturning moments are worked again here so that they can be
 * shown. CantileverWorking drives the sections in order, and the centroid section must come first
 * because it fills the weighings and chooses the scale that the axial-force section reads. Each
 * storey has its own weighing when the column areas vary, otherwise one serves the whole frame.
 */
#include <cmath>
#include <cstddef>
#include <string>
#include <vector>

#include "methods/Methods.h"
#include "model/Sections.h"
#include "working/WorkingSteps.h"

namespace kivrel::detail {
namespace {

// The centroid's sums as the steps show them: in the frame's units, or
// with the distances in units of the widest bay and the areas in units of
// the largest, as the method itself computes.
struct Weighing {
    Row x{};
    // Signed distances from the centroid, negative to its left.
    Row d{};
    Row area{};
    double areaSum = 0.0;
    double firstMoment = 0.0;
    double centroid = 0.0;
    double secondMoment = 0.0;

    // An overflowing sum becomes infinite, and what is worked from it may become NaN; either makes
    // this false. Areas that add up to zero fail as well, since the centroid is then 0 / 0. The
    // single areas need no check of their own, as a bad one spoils their sum.
    bool Held() const {
        bool held = std::isfinite(areaSum) && std::isfinite(firstMoment) &&
                    std::isfinite(centroid) && std::isfinite(secondMoment);
        for (std::size_t c = 0; c < x.size(); ++c)
            held = held && std::isfinite(x[c]) && std::isfinite(d[c]);
        return held;
    }
};

Weighing WeighAreas(const Row& bays, const Row& areas, std::size_t nx, double lengthScale,
                    double areaScale) {
    Weighing w;
    for (std::size_t c = 0; c < nx; ++c) {
        w.area[c] = areas[c] / areaScale;
        if (c > 0)
            w.x[c] = w.x[c - 1] + bays[c - 1] / lengthScale;
        w.areaSum += w.area[c];
        if (c > 0)
            w.firstMoment += w.area[c] * w.x[c];
    }
    w.centroid = w.firstMoment / w.areaSum;
    // A second pass, because no distance can be taken before the centroid is known. With the
    // numbers above the centroid is 22 / 4 = 5.5, the distances are -5.5, 0.5 and 4.5, and the
    // second moment is 30.25 + 0.5 + 20.25 = 51.
    for (std::size_t c = 0; c < nx; ++c) {
        w.d[c] = w.x[c] - w.centroid;
        w.secondMoment += w.area[c] * w.d[c] * w.d[c];
    }
    return w;
}

// The steps of CantileverMembers, whose table is given; the centroid, the
// distances and the overturning moments are worked again here by the
// method's own formulas, in its order.
class CantileverSteps {
public:
    // Keeps references to the input's frame and areas and to the table, so both arguments must
    // outlive this object. The members are initialised in the order they are declared, and the
    // counts and the test for varied areas read the frame reference, so it has to stay declared
    // before them.
    CantileverSteps(const FrameInput& input, const MemberTable& t, char sep)
        : w_(input, sep),
          f_(input.frame),
          area_(input.properties.ColumnArea),
          pinned_(input.properties.bases == Bases::Pinned),
          t_(t),
          nx_(static_cast<std::size_t>(f_.CountX)),
          ny_(static_cast<std::size_t>(f_.CountY)),
          varied_(!ColumnAreaUniform(MemberSectionsOf(input.properties), f_.CountX, f_.CountY)),
          members_(GivenSections(input.properties).ColumnArea) {}

    WorkingSection Centroid() {
        // Has to run before anything below is read: it decides the scale and fills the weighings,
        // on which ColumnAxial depends too.
        Weigh();
        WorkingSection section{
            varied_ ? "1 Distances of the column lines" : "1 Centroid of the column areas",
            varied_ ? "Column lines are placed by their distance x from column line 1, where "
                      "x_{1} = 0. The column areas change from storey to storey, so each "
                      "storey's cut below weighs its own columns. The areas count only by "
                      "their ratios, so they are written without a unit."
                    : "Column lines are placed by their distance x from column line 1, where "
                      "x_{1} = 0. The areas A count only by their ratios, so they are written "
                      "without a unit.",
            {{"", {}}}};
        // Tells the reader why the numbers are ratios. With uniform areas there is one largest
        // area, given here; with varied areas each storey's is given in its own steps.
        if (scaled_)
            section.text += " In " + w_.UnitWord(Unit::Length) +
                            " the sums of the areas times their distances would leave the range "
                            "of a double, so here, as in the program's own calculation, the "
                            "distances are in units of the widest bay, L_{w} = " +
                            w_.Given(widest_, Unit::Length) +
                            (varied_ ? ", and each storey's areas in units of its largest."
                                     : ", and the areas in units of the largest, " +
                                           w_.Given(largestArea_[0], Unit::None) + ".");
        std::vector<WorkingStep>& steps = section.groups[0].steps;
        DistanceSteps(steps);
        // With varied areas there is no single centroid to show here, so these steps go into each
        // storey's group in ColumnAxial instead.
        if (!varied_)
            WeighingSteps(0, steps);
        return section;
    }

    WorkingSection ColumnAxial() {
        WorkingSection section{
            varied_ ? "2 Storey shears, overturning moments, centroids and column axial forces"
                    : "2 Storey shears, overturning moments and column axial forces",
            "At the cut through the mid-height of each storey the moment of the forces above "
            "it, M_{o}, is taken by the columns' axial forces in proportion to each column's "
            "area times its distance from the centroid, the windward side in tension.",
            {}};
        if (varied_)
            section.text +=
                " Each cut weighs the areas of its own storey's columns, so each "
                "storey's centroid and second moment are worked before its axial "
                "forces.";
        // Distances divided by the widest bay are plain ratios, and so is the second moment made
        // from them; they must not be printed with a length unit.
        const Unit length = scaled_ ? Unit::None : Unit::Length;
        const Unit squared = scaled_ ? Unit::None : Unit::LengthSquared;
        double shear = 0.0;
        double overturning = 0.0;
        for (std::size_t s = 0; s < ny_; ++s) {
            const double shearAbove = shear;
            const double overturningAbove = overturning;
            // Storeys run from the roof down, so the shear of a storey is the sum of the forces at
            // its own level and those above.
            shear += f_.ForceX[s];
            // On pins the ground storey's cut is at the bases: its whole V h.
            const bool hinged = pinned_ && s + 1 == ny_;
            const std::string half = hinged ? "" : " / 2";
            // In the method's order, so that what it can hold the steps can.
            overturning += (s > 0 ? 0.5 * shearAbove * f_.SpaceY[s - 1] : 0.0) +
                           (hinged ? shear * f_.SpaceY[s] : 0.5 * shear * f_.SpaceY[s]);
            WorkingGroup group{"Storey " + Index(s + 1), {StoreyShearStep(w_, f_, s, shear)}};
            const std::string h = "h_{" + Index(s + 1) + "}";
            WorkingEquation moment;
            // The top storey has no moment or shear above it, so its equation is written without
            // those terms.
            if (s == 0) {
                moment = {"M_{o}", "V_{s} \u00D7 " + h + half,
                          StepWriter::Operand(w_.Result(shear, Unit::Force)) + " \u00D7 " +
                              StepWriter::Operand(w_.Given(f_.SpaceY[s], Unit::Length)) + half,
                          w_.Result(overturning, Unit::Moment)};
            } else {
                const std::string hAbove = "h_{" + Index(s) + "}";
                moment = {
                    "M_{o}",
                    "M_{o,above} + V_{above} \u00D7 " + hAbove + " / 2 + V_{s} \u00D7 " + h + half,
                    StepWriter::Operand(w_.Result(overturningAbove, Unit::Moment)) + " + " +
                        StepWriter::Operand(w_.Result(shearAbove, Unit::Force)) + " \u00D7 " +
                        StepWriter::Operand(w_.Given(f_.SpaceY[s - 1], Unit::Length)) + " / 2 + " +
                        StepWriter::Operand(w_.Result(shear, Unit::Force)) + " \u00D7 " +
                        StepWriter::Operand(w_.Given(f_.SpaceY[s], Unit::Length)) + half,
                    w_.Result(overturning, Unit::Moment)};
            }
            group.steps[0].sentence += hinged
                                           ? " The overturning moment at the pinned bases."
                                           : " The overturning moment at mid-height of the storey.";
            // Added to the shear's step, so the shear and the moment that uses it read as one step
            // ahead of the axial forces.
            group.steps[0].equations.push_back(std::move(moment));
            // The centroid steps go between the moment and the axial forces, since the forces
            // below quote their results.
            if (varied_)
                WeighingSteps(s, group.steps);
            // Uniform areas have only entry 0, which every storey shares; indexing by storey would
            // then run past the end.
            const Weighing& weighing = weighings_[varied_ ? s : 0];
            for (std::size_t c = 0; c < nx_; ++c) {
                const std::string k = Index(c + 1);
                // The minus sign turns a negative distance, on the windward side, into tension.
                // With a moment of 51 and the areas and distances worked out above, the forces are
                // 5.5, -1 and -4.5, which add up to zero. In scaled form the area scale cancels,
                // but one length is left over in the denominator, hence the extra division by the
                // widest bay. The result shown is the table's own.
                group.steps.push_back(
                    {ColumnLabel(c, s),
                     "its share of the overturning moment.",
                     {{"N",
                       "\u2212M_{o}" + std::string(scaled_ ? " / L_{w}" : "") + " \u00D7 A_{" + k +
                           "} \u00D7 d_{" + k + "} / \u03A3Ad\u00B2",
                       "\u2212" + StepWriter::Operand(w_.Result(overturning, Unit::Moment)) +
                           (scaled_ ? " / " + w_.Given(widest_, Unit::Length) : "") + " \u00D7 " +
                           w_.Given(weighing.area[c], Unit::None) + " \u00D7 " +
                           StepWriter::Operand(w_.Result(weighing.d[c], length)) + " / " +
                           StepWriter::Operand(w_.Result(weighing.secondMoment, squared)),
                       w_.Result(t_.Columns[c][s].N, Unit::Force)}}});
            }
            section.groups.push_back(std::move(group));
        }
        return section;
    }

    WorkingSection Beams() {
        WorkingSection section{
            "3 Beam shears and end moments",
            "The vertical balance of each joint, from column line 1 to the right: the beam on "
            "the right of a joint carries the shear of the beam on its left plus the axial "
            "force of the column above less that of the column below. With the point of "
            "contraflexure at mid-span, its end moments are V L / 2, reversed at the start.",
            {}};
        for (std::size_t l = 0; l < ny_; ++l) {
            WorkingGroup group{"Level " + Index(l + 1), {}};
            // One step fewer than there are column lines: the last joint has no beam on its right.
            // Its balance is already met, as the axial forces of a storey add up to zero.
            for (std::size_t b = 0; b + 1 < nx_; ++b) {
                std::vector<Term> terms;
                if (b > 0)
                    terms.push_back(
                        {false, "V_{left}", w_.Result(t_.Beams[b - 1][l].V, Unit::Force)});
                if (l > 0)
                    terms.push_back(
                        {false, "N_{above}", w_.Result(t_.Columns[b][l - 1].N, Unit::Force)});
                terms.push_back({true, "N_{below}", w_.Result(t_.Columns[b][l].N, Unit::Force)});
                // With top-storey axial forces of 5.5, -1 and -4.5, the first beam's shear is -5.5
                // and the second's -5.5 + 1 = -4.5. On a bay of 6 the first then has an end moment
                // of -5.5 × 6 / 2 = -16.5 and a start moment of 16.5.
                const MemberForces& m = t_.Beams[b][l];
                const std::string span = "L_{" + Index(b + 1) + "}";
                group.steps.push_back(
                    {BeamLabel(b, l),
                     "the balance of the joint at column line " + Index(b + 1) +
                         ", then the end moments.",
                     {SumEquation("V", terms, w_.Result(m.V, Unit::Force)),
                      {"M_{end}", "V \u00D7 " + span + " / 2",
                       StepWriter::Operand(w_.Result(m.V, Unit::Force)) + " \u00D7 " +
                           StepWriter::Operand(w_.Given(f_.SpaceX[b], Unit::Length)) + " / 2",
                       w_.Result(m.MEnd, Unit::Moment)},
                      {"M_{start}", "\u2212M_{end}", "", w_.Result(m.MStart, Unit::Moment)}}});
            }
            section.groups.push_back(std::move(group));
        }
        return section;
    }

    WorkingSection Columns() {
        WorkingSection section{
            "4 Column end moments and shears",
            "The moment balance of each joint, from the roof down: the column below a joint "
            "takes at its head the moment of the column above at its foot, less the moment "
            "of the beam on the right at its start, plus that of the beam on the left at its "
            "end. With the point of contraflexure at mid-height the foot carries the head's "
            "moment reversed, and the shear is their difference over the height.",
            {}};
        for (std::size_t s = 0; s < ny_; ++s) {
            WorkingGroup group{"Storey " + Index(s + 1), {}};
            for (std::size_t c = 0; c < nx_; ++c) {
                // The joint at the head of the column in storey s lies on level s, so the beams
                // beside it carry the same index. An outer column has a beam on one side only, and
                // at the roof there is no column above.
                std::vector<Term> terms;
                if (s > 0)
                    terms.push_back({false, "M_{end,above}",
                                     w_.Result(t_.Columns[c][s - 1].MEnd, Unit::Moment)});
                if (c + 1 < nx_)
                    terms.push_back(
                        {true, "M_{start,right}", w_.Result(t_.Beams[c][s].MStart, Unit::Moment)});
                if (c > 0)
                    terms.push_back(
                        {false, "M_{end,left}", w_.Result(t_.Beams[c - 1][s].MEnd, Unit::Moment)});
                // In the three-column example the beam end moments are -16.5 on the bay of 6 and
                // -9 on the bay of 4, so the heads take -16.5, -9 - 16.5 = -25.5 and -9. They add
                // up to -51, the overturning moment with its sign reversed. In the ground storey
                // on pins the foot's equation says that it is a pin, as the head's moment is not
                // mirrored there.
                const MemberForces& m = t_.Columns[c][s];
                group.steps.push_back(
                    {ColumnLabel(c, s),
                     "the balance of the joint at its head, level " + Index(s + 1) +
                         ", then the shear.",
                     {SumEquation("M_{start}", terms, w_.Result(m.MStart, Unit::Moment)),
                      {"M_{end}", pinned_ && s + 1 == ny_ ? "0, a pin" : "\u2212M_{start}", "",
                       w_.Result(m.MEnd, Unit::Moment)},
                      {"V", "(M_{end} \u2212 M_{start}) / h_{" + Index(s + 1) + "}",
                       std::string(1, '(') + w_.Result(m.MEnd, Unit::Moment) + " \u2212 " +
                           StepWriter::Operand(w_.Result(m.MStart, Unit::Moment)) + ") / " +
                           StepWriter::Operand(w_.Given(f_.SpaceY[s], Unit::Length)),
                       w_.Result(m.V, Unit::Force)}}});
            }
            section.groups.push_back(std::move(group));
        }
        return section;
    }

    const StepWriter& Writer() const { return w_; }

private:
    StepWriter w_;
    // References into the caller's input, like the areas below; nothing here owns them.
    const FrameModel& f_;
    const Row& area_;
    bool pinned_;
    const MemberTable& t_;
    std::size_t nx_, ny_;
    // True when the column areas differ between storeys. It decides how many weighings there are,
    // and in which section the centroid is worked.
    bool varied_;
    // Column areas by column line, then storey; AreasOf reads them only when the areas vary.
    Matrix members_;
    // One entry for uniform areas, otherwise one a storey from the top; empty until Weigh has run.
    std::vector<Weighing> weighings_;
    // One choice for the whole working, so that all sections print distances in the same measure.
    bool scaled_ = false;
    double widest_ = 1.0;
    // The area each weighing was divided by, index for index with the weighings; 1 while nothing
    // is scaled.
    std::vector<double> largestArea_;

    // x of each column line from line 1, the same for every storey's cut.
    void DistanceSteps(std::vector<WorkingStep>& steps) const {
        const Unit length = scaled_ ? Unit::None : Unit::Length;
        // The areas play no part in these distances, so the first weighing's row holds for every
        // storey.
        const Row& x = weighings_[0].x;
        for (std::size_t c = 1; c < nx_; ++c) {
            const std::string bay = "L_{" + Index(c) + "}";
            steps.push_back(
                {"Column line " + Index(c + 1),
                 "its distance from column line 1.",
                 {SumEquation("x_{" + Index(c + 1) + "}",
                              {{false, "x_{" + Index(c) + "}",
                                c == 1 ? w_.Given(0.0, length) : w_.Result(x[c - 1], length)},
                               {false, scaled_ ? bay + " / L_{w}" : bay,
                                scaled_ ? w_.Given(f_.SpaceX[c - 1], Unit::Length) + " / " +
                                              w_.Given(widest_, Unit::Length)
                                        : w_.Given(f_.SpaceX[c - 1], Unit::Length)}},
                              w_.Result(x[c], length))}});
        }
    }

    // ΣA, ΣAx, the centroid, each line's distance from it and ΣAd² of the
    // areas of weighing k: the frame's one set, or storey k's own, whose
    // steps carry the storey in their labels.
    void WeighingSteps(std::size_t k, std::vector<WorkingStep>& steps) const {
        const Weighing& weighing = weighings_[k];
        const std::string of = varied_ ? ", storey " + Index(k + 1) : "";
        const Unit length = scaled_ ? Unit::None : Unit::Length;
        const Row& x = weighing.x;
        const Row& a = weighing.area;
        std::vector<Term> areas{{false, "A_{1}", w_.Given(a[0], Unit::None)}};
        std::vector<Term> moments;
        for (std::size_t c = 1; c < nx_; ++c) {
            const std::string i = Index(c + 1);
            areas.push_back({false, "A_{" + i + "}", w_.Given(a[c], Unit::None)});
            moments.push_back({false, "A_{" + i + "} \u00D7 x_{" + i + "}",
                               w_.Given(a[c], Unit::None) + " \u00D7 " +
                                   StepWriter::Operand(w_.Result(x[c], length))});
        }
        // The largest area is named here only for varied areas, as the section's opening text has
        // already given it for uniform ones.
        std::string sentence = "the column areas added up.";
        if (varied_)
            sentence = scaled_ ? "the areas of the storey's columns, in units of their largest, " +
                                     w_.Given(largestArea_[k], Unit::None) + ", added up."
                               : "the areas of the storey's columns added up.";
        steps.push_back({"Areas" + of,
                         std::move(sentence),
                         {SumEquation("\u03A3A", areas, w_.Result(weighing.areaSum, Unit::None))}});
        WorkingEquation first{"\u03A3Ax", SumSymbols(moments), "",
                              w_.Result(weighing.firstMoment, length)};
        // Each term's number is itself a product, such as "2 × 6", so the terms are joined here
        // with plus signs; none of them is subtracted.
        for (std::size_t m = 0; m < moments.size(); ++m)
            first.numbers += (m == 0 ? "" : " + ") + moments[m].number;
        steps.push_back({"First moment" + of,
                         "each area times its distance, from column line 2 on.",
                         {std::move(first)}});
        steps.push_back({"Centroid" + of,
                         "the first moment of the areas over their sum.",
                         {{"x_{G}", "\u03A3Ax / \u03A3A",
                           StepWriter::Operand(w_.Result(weighing.firstMoment, length)) + " / " +
                               StepWriter::Operand(w_.Result(weighing.areaSum, Unit::None)),
                           w_.Result(weighing.centroid, length)}}});

        // Gathered while the distances are written, so that the second moment can quote each one
        // after it has been shown.
        std::vector<Term> squares;
        for (std::size_t c = 0; c < nx_; ++c) {
            const std::string i = Index(c + 1);
            steps.push_back(
                {"Column line " + i + of,
                 "its distance from the centroid, negative on the left.",
                 {SumEquation("d_{" + i + "}",
                              {{false, "x_{" + i + "}",
                                c == 0 ? w_.Given(0.0, length) : w_.Result(x[c], length)},
                               {true, "x_{G}", w_.Result(weighing.centroid, length)}},
                              w_.Result(weighing.d[c], length))}});
            // The distance is bracketed because it may be negative: the square has to cover the
            // sign, as in (-5.5)² = 30.25.
            squares.push_back({false, "A_{" + i + "} \u00D7 d_{" + i + "}\u00B2",
                               w_.Given(a[c], Unit::None) + " \u00D7 (" +
                                   w_.Result(weighing.d[c], length) + ")\u00B2"});
        }
        WorkingEquation second{
            "\u03A3Ad\u00B2", SumSymbols(squares), "",
            w_.Result(weighing.secondMoment, scaled_ ? Unit::None : Unit::LengthSquared)};
        for (std::size_t m = 0; m < squares.size(); ++m)
            second.numbers += (m == 0 ? "" : " + ") + squares[m].number;
        steps.push_back({"Second moment" + of,
                         "each area times its distance from the centroid squared.",
                         {std::move(second)}});
    }

    // The areas of weighing k: the frame's one a column line, or storey k's.
    Row AreasOf(std::size_t k) const {
        if (!varied_)
            return area_;
        // Column k of the storeys is copied out as a row by column line, the shape WeighAreas
        // takes; places past the last line stay zero.
        Row row{};
        for (std::size_t c = 0; c < nx_; ++c)
            row[c] = members_[c][k];
        return row;
    }

    // In the frame's units where every sum can be held, which is every
    // frame but those of huge bays or areas; in the method's scaled units
    // otherwise, the areas of each cut in units of its largest.
    void Weigh() {
        const std::size_t count = varied_ ? ny_ : 1;
        // Every weighing and every scale is set afresh, so the entries match the count even if the
        // storeys share one set of areas.
        weighings_.assign(count, Weighing{});
        largestArea_.assign(count, 1.0);
        bool held = true;
        for (std::size_t k = 0; k < count; ++k) {
            weighings_[k] = WeighAreas(f_.SpaceX, AreasOf(k), nx_, 1.0, 1.0);
            // One storey whose sums cannot be held is enough to put all of them in scaled units.
            held = held && weighings_[k].Held();
        }
        if (held)
            return;
        scaled_ = true;
        // Starts from zero, not from the member's default of 1, which would win over bays that are
        // all narrower than one unit: bays of 0.6 and 0.4 must give 0.6. The largest area below
        // starts from zero for the same reason.
        widest_ = 0.0;
        for (std::size_t b = 0; b + 1 < nx_; ++b)
            widest_ = std::fmax(widest_, std::fabs(f_.SpaceX[b]));
        for (std::size_t k = 0; k < count; ++k) {
            const Row areas = AreasOf(k);
            largestArea_[k] = 0.0;
            for (std::size_t c = 0; c < nx_; ++c)
                largestArea_[k] = std::fmax(largestArea_[k], areas[c]);
            // The storeys that could be held are weighed again as well; otherwise their plain
            // distances would be printed beside the scaled ones without a unit to tell them apart.
            weighings_[k] = WeighAreas(f_.SpaceX, areas, nx_, widest_, largestArea_[k]);
            // Scaled, the distances are at most 19 and the areas at most 1.
            if (!weighings_[k].Held())
                throw MethodError(
                    "cantilever method: the working cannot hold the second moment of "
                    "the areas even in units of the widest bay");
        }
    }
};

}  // namespace

Working CantileverWorking(const FrameInput& input, char decimalSeparator) {
    // The method itself runs first, so a frame it refuses fails before any text is written. The
    // table is a local that the steps refer to, so it has to be declared ahead of them and live
    // until the last section is made.
    const MemberTable table = CantileverMembers(input);
    CantileverSteps steps(input, table, decimalSeparator);
    Working working{"Worked solution by the cantilever method", CommonNotes(input), {}};
    // Put ahead of the common notes, so the method's assumptions are the first thing read.
    working.notes.insert(
        working.notes.begin(),
        "The cantilever method takes the point of contraflexure of every column at mid-height "
        "and of every beam at mid-span, and lets the columns of each storey resist the "
        "overturning moment as the fibres of one cantilever: their axial forces grow with "
        "their areas and their distances from the centroid of the areas. The steps follow "
        "the program's own order of calculation.");
    // The order matters beyond the numbers in the headings: Centroid fills the weighings, and
    // ColumnAxial indexes them without a check. The later sections read the table only.
    working.sections.push_back(steps.Centroid());
    working.sections.push_back(steps.ColumnAxial());
    working.sections.push_back(steps.Beams());
    working.sections.push_back(steps.Columns());
    // Takes the same writer as the steps, so that numbers and units look alike throughout.
    working.sections.push_back(
        BeamAxialSection(steps.Writer(), input.frame, table, "5 Beam axial forces"));
    working.sections.push_back(ReactionSection(steps.Writer(), table, "6 Support reactions"));
    return working;
}

}  // namespace kivrel::detail
