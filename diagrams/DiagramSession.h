#pragma once

#include <array>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "diagrams/Diagram.h"
#include "frame/FrameInput.h"
#include "gravity/LoadCases.h"
#include "methods/MemberTable.h"
#include "model/FrameModel.h"

namespace kivrel {

// One method's answer for a frame, or why there is none.
struct MethodOutcome {
    std::optional<MethodResult> result;
    std::string error;  // the method's own message when it failed
};

// The forces of `method` on the frame: the portal method's from the values of
// the analysis already run on `analysed`, the others computed afresh; the
// stiffness method's with its displacements. A method that cannot solve this
// frame gives its message instead.
MethodOutcome RunDiagramMethod(Method method, const FrameInput& analysed);

// Whether the second moments of area are not all 1: a frame file gave them.
bool InertiasGiven(const MemberProperties& properties);

// The section properties the methods use: the given ones when a frame file
// gave second moments of area, otherwise the given column areas with columns
// of inertia 1 and beams of `ratio`.
MemberProperties PropertiesWithRatio(const MemberProperties& given, double ratio);

// The largest difference between two methods' values of a quantity, the
// member and the end where it lies, and the share of the compared method's
// largest value it makes.
struct Difference {
    double value = 0;                // first less second
    double percent = 0;              // of the second's largest magnitude, signed; 0 when that is 0
    std::optional<MemberRef> where;  // none when the frame has no member
};
Difference LargestDifference(const MemberTable& first, const MemberTable& second,
                             Quantity quantity);

// "column 2, storey 5", "beam 1, level 3": numbered from 1.
std::string MemberName(MemberRef member);

// What the diagrams window shows of one analysed frame: the quantity, the
// method and the one compared with, the beam to column stiffness ratio, the
// selected member. Methods run once and are kept until the ratio changes.
class DiagramSession {
public:
    // `analysed` holds the frame of a successful RunAnalysis, its units and sections.
    explicit DiagramSession(const FrameInput& analysed);

    // False when a frame file gave the second moments of area, used as they are.
    bool RatioApplies() const { return ratioApplies_; }
    // The ratio of beam to column second moment of area, as typed: a text
    // that is no number, or a ratio not above 0, leaves the stiffness method
    // with that message.
    void SetRatioText(std::string_view text, char decimalSeparator);

    void SetQuantity(Quantity quantity) { quantity_ = quantity; }
    void SetMethod(Method method) { method_ = method; }
    void SetCompare(std::optional<Method> compare) { compare_ = compare; }
    void Select(std::optional<MemberRef> member) { selected_ = member; }
    // W (the lateral forces, as always), D, L, a combination's name or
    // "Envelope"; the deflected shape stays W's.
    void SetCase(const std::string& name) { case_ = name; }
    // W, D, L, the combinations and Envelope, in the order offered.
    std::vector<std::string> CaseChoices() const;
    // The case drawn: W for the deflected shape or a name the frame lacks.
    std::string ShownCase() const;

    // The second-order member forces and displacements of a combination,
    // from the layer that computes them; none offers no second order.
    struct SecondOrderCase {
        CaseTable forces;
        Displacements shape;
    };
    using SecondOrderForces = std::function<SecondOrderCase(const FrameInput&, const std::string&)>;
    void SetSecondOrderSource(SecondOrderForces forces);
    // The response spectrum's combined member forces, from the layer that
    // computes them, offered as the case "Spectrum" and drawn as magnitudes
    // on both sides of each member, through the combined moments at the
    // members' middles; none: not offered.
    void SetSpectrum(std::optional<MemberTable> combined, const MemberMiddles& middles) {
        spectrum_ = std::move(combined);
        spectrumMiddles_ = middles;
    }
    // Draws the chosen combination's second-order forces, or its deflected
    // shape, instead, where offered: a combination by the stiffness method.
    void SetSecondOrder(bool on) { secondOrder_ = on; }
    bool SecondOrderOffered() const;
    bool SecondOrderShown() const { return secondOrder_ && SecondOrderOffered(); }

    Quantity quantity() const { return quantity_; }
    // The deflected shape is the stiffness method's and is compared with nothing.
    Method ShownMethod() const;
    std::optional<Method> ComparedMethod() const;
    std::optional<MemberRef> Selected() const { return selected_; }
    const FrameModel& Frame() const { return input_.frame; }
    const FrameInput& Analysed() const { return input_; }

    const MethodOutcome& Outcome(Method method);

    DiagramInput Input(char decimalSeparator);

    // The status line: the largest value shown, or the largest difference
    // between the two methods shown, or why a method drew nothing.
    std::string Status(char decimalSeparator);

    // The member table of the shown method, one row a member in the order of
    // FrameMembers: kind, line or bay, storey or level, both end moments, the
    // shear and the axial force, then their differences to the compared
    // method when there is one (headed "ΔM start" and so on: the shown
    // method's value less the compared one's). Values are empty where the
    // method failed.
    std::vector<std::string> TableHeadings();
    std::vector<std::vector<std::string>> TableRows(char decimalSeparator);

private:
    // The frame with the ratio's beams, when the ratio applies.
    FrameInput WithRatio(double ratio) const;

    FrameInput input_;
    bool ratioApplies_;
    std::optional<double> ratio_ = 1.0;
    std::string ratioError_;
    Quantity quantity_ = Quantity::Moment;
    Method method_ = Method::Portal;
    std::optional<Method> compare_;
    std::optional<MemberRef> selected_;
    std::array<std::optional<MethodOutcome>, 3> outcomes_;
    std::string case_ = "W";
    std::optional<MemberTable> spectrum_;
    MemberMiddles spectrumMiddles_;
    // The load cases by each method, or why there are none.
    struct CasesOutcome {
        std::optional<LoadCases> cases;
        std::string error;
    };
    std::array<std::optional<CasesOutcome>, 3> cases_;
    const CasesOutcome& Cases(Method method);
    // The shown case's drawing by the shown method; none for W or a failure.
    std::optional<CaseDrawing> Drawing();
    SecondOrderForces secondOrderSource_;
    bool secondOrder_ = false;
    // Each combination's second-order forces, or why there are none.
    struct SecondOrderOutcome {
        std::optional<SecondOrderCase> result;
        std::string error;
    };
    std::map<std::string, SecondOrderOutcome> secondOrderCases_;
    const SecondOrderOutcome& SecondOrderOf(const std::string& name);
    // "; largest amplification of a moment 1.083, at column 2, storey 3".
    std::string AmplificationStatus(const CaseTable& first, const CaseTable& second,
                                    char decimalSeparator) const;
    std::string CaseStatus(char decimalSeparator);
};

}  // namespace kivrel
