/*
 * Turns an analysed frame and the current choice of method, quantity, case and inertia ratio into
 * the DiagramInput that is drawn. An analysis runs when it is first asked for, and its result or
 * error is kept in outcomes_, cases_ or secondOrderCases_; SetRatioText and SetSecondOrderSource
 * drop what they make stale. Input puts the picture together: Outcome supplies the lateral
 * results, Drawing the chosen case, and SecondOrderOf takes the place of their figures where
 * second order is shown. What the analyses throw is kept as error text, so a failure reaches the
 * drawing as a missing result.
 */
#include "diagrams/DiagramSession.h"

#include <algorithm>
#include <exception>
#include <utility>

#include "methods/Methods.h"
#include "model/Sections.h"
#include "runtime/Conversions.h"
#include "runtime/Errors.h"
#include "units/FrameUnits.h"

namespace kivrel {
namespace {

// Serves as the index into outcomes_ and cases_, so the enumerators have to stay within the size
// of those arrays.
std::size_t Slot(Method method) {
    return static_cast<std::size_t>(method);
}

}  // namespace

// A failed run leaves an error and no result. Only the stiffness analysis yields a deflected
// shape; the other two methods leave it empty.
MethodOutcome RunDiagramMethod(Method method, const FrameInput& input) {
    MethodOutcome outcome;
    try {
        switch (method) {
            case Method::Portal:
                outcome.result = MethodResult{
                    method, PortalMembers(input.frame, input.properties.bases), std::nullopt};
                break;
            case Method::Cantilever:
                outcome.result = MethodResult{method, CantileverMembers(input), std::nullopt};
                break;
            case Method::Stiffness: {
                const StiffnessSolution solution = StiffnessAnalysis(input);
                outcome.result =
                    MethodResult{method, solution.members,
                                 Displacements{solution.Sway, solution.Rotation, solution.Vertical,
                                               solution.BaseRotation}};
                break;
            }
        }
    } catch (const std::exception& e) {
        outcome.result.reset();
        outcome.error = e.what();
    }
    return outcome;
}

// Compares with a default MemberProperties, so inertias entered exactly as the defaults count as
// not given and the ratio still applies. A unit or values by member are enough by themselves.
bool InertiasGiven(const MemberProperties& properties) {
    const MemberProperties plain;
    return properties.InertiaUnit.has_value() || properties.ByMember.has_value() ||
           properties.ColumnInertia != plain.ColumnInertia ||
           properties.BeamInertia != plain.BeamInertia;
}

MemberProperties PropertiesWithRatio(const MemberProperties& given, double ratio) {
    if (InertiasGiven(given))
        return given;
    // The test above has shown the column inertias to be at their defaults, so filling the beams
    // alone expresses the ratio.
    MemberProperties properties = given;
    properties.BeamInertia.fill(ratio);
    return properties;
}

// Works on a copy. Were the ratio written into input_, InertiasGiven would take the changed beams
// for given ones and ignore the next ratio.
FrameInput DiagramSession::WithRatio(double ratio) const {
    FrameInput input = input_;
    input.properties = PropertiesWithRatio(input_.properties, ratio);
    return input;
}

// Whether the ratio applies is settled once, from the properties as they came in. The counts are
// checked here because Drawing later loops up to them.
DiagramSession::DiagramSession(const FrameInput& analysed)
    : input_(analysed), ratioApplies_(!InertiasGiven(analysed.properties)) {
    CheckColumnLines(input_.frame.CountX);
    CheckStoreys(input_.frame.CountY);
}

void DiagramSession::SetRatioText(std::string_view text, char decimalSeparator) {
    if (!ratioApplies_)
        return;
    std::optional<double> ratio;
    std::string error;
    try {
        ratio = StrToFloat(text, decimalSeparator);
        // Written as a negation so that NaN, which fails every such comparison, is refused along
        // with 0 and negative numbers.
        if (!(*ratio > 0)) {
            error = "The ratio of beam to column inertia must be greater than 0";
            ratio.reset();
        }
    } catch (const Error& e) {
        error = e.what();
    }
    // A text that reads as the same ratio keeps the finished analyses: going from 2 to 2.0, with a
    // point as separator, drops nothing.
    if (ratio == ratio_ && error == ratioError_)
        return;
    ratio_ = ratio;
    ratioError_ = error;
    // Only what rests on the stiffness analysis is dropped; it is run again when next asked for.
    outcomes_[Slot(Method::Stiffness)].reset();
    cases_[Slot(Method::Stiffness)].reset();
    secondOrderCases_.clear();
}

// Outcomes are kept by name alone, so those of the former source would otherwise be returned for
// the new one.
void DiagramSession::SetSecondOrderSource(SecondOrderForces forces) {
    secondOrderSource_ = std::move(forces);
    secondOrderCases_.clear();
}

// Needs a source, the stiffness method and a named combination, so neither a single load nor the
// envelope qualifies. It reads case_ because ShownCase answers W for every deflection.
bool DiagramSession::SecondOrderOffered() const {
    // The deflected shape shows the combination chosen for the forces.
    const std::string& chosen = case_;
    const bool combination =
        std::any_of(input_.gravity.Combinations.begin(), input_.gravity.Combinations.end(),
                    [&](const Combination& c) { return c.name == chosen; });
    return secondOrderSource_ && ShownMethod() == Method::Stiffness && combination;
}

// Failures are kept just like results, so a combination that failed is not run again at each
// request. Without a usable ratio the source is not called, and the ratio's own error is passed
// on.
const DiagramSession::SecondOrderOutcome& DiagramSession::SecondOrderOf(const std::string& name) {
    auto kept = secondOrderCases_.find(name);
    if (kept == secondOrderCases_.end()) {
        SecondOrderOutcome outcome;
        if (!ratio_) {
            outcome.error = ratioError_;
        } else {
            try {
                outcome.result = secondOrderSource_(WithRatio(*ratio_), name);
            } catch (const std::exception& e) {
                outcome.error = e.what();
            }
        }
        kept = secondOrderCases_.emplace(name, std::move(outcome)).first;
    }
    return kept->second;
}

// The envelope is offered only where there are combinations to take it from, the spectrum only
// once there is one.
std::vector<std::string> DiagramSession::CaseChoices() const {
    std::vector<std::string> names{"W", "D", "L"};
    for (const Combination& c : input_.gravity.Combinations)
        names.push_back(c.name);
    if (!input_.gravity.Combinations.empty())
        names.push_back("Envelope");
    if (spectrum_)
        names.push_back("Spectrum");
    return names;
}

// Leaves case_ untouched when it is not on offer, so the choice comes back by itself: Spectrum
// shows as W until spectrum_ is set.
std::string DiagramSession::ShownCase() const {
    if (quantity_ == Quantity::Deflection)
        return "W";
    const std::vector<std::string> names = CaseChoices();
    return std::find(names.begin(), names.end(), case_) != names.end() ? case_ : "W";
}

const DiagramSession::CasesOutcome& DiagramSession::Cases(Method method) {
    std::optional<CasesOutcome>& kept = cases_[Slot(method)];
    if (!kept) {
        kept = CasesOutcome{};
        if (method == Method::Stiffness && !ratio_) {
            kept->error = ratioError_;
        } else {
            try {
                // The fallback of 1 is reached only by the other methods, as the stiffness
                // analysis without a ratio has already ended in the error above.
                kept->cases = RunLoadCases(method, WithRatio(ratio_.value_or(1)), input_.gravity);
            } catch (const std::exception& e) {
                kept->error = e.what();
            }
        }
    }
    return *kept;
}

// Returns nothing both for W, which is drawn from the method's own result, and for a case that
// failed. Input tells the two apart by asking ShownCase.
std::optional<CaseDrawing> DiagramSession::Drawing() {
    const std::string shown = ShownCase();
    if (shown == "W")
        return std::nullopt;
    // The name alone would not do, since a combination may be called the same.
    if (shown == "Spectrum" && spectrum_) {
        // Magnitudes, drawn on both sides as an envelope is; no reactions.
        CaseDrawing drawing;
        drawing.name = shown;
        MemberTable combined = *spectrum_;
        combined.Reactions = {};
        drawing.forces = FromLateral(combined);
        // The combined end moments have lost their signs, so the moment at the middle cannot be
        // worked out from them and comes from spectrumMiddles_.
        for (std::size_t i = 0; i < drawing.forces.Columns.size(); ++i)
            for (std::size_t j = 0; j < drawing.forces.Columns[i].size(); ++j) {
                drawing.forces.Columns[i][j].MMid = spectrumMiddles_.Columns[i][j];
                drawing.forces.Beams[i][j].MMid = spectrumMiddles_.Beams[i][j];
            }
        CaseTable opposite = drawing.forces;
        // Subtracting from 0.0 keeps a zero positive, where a plain minus would make it a negative
        // zero that can be printed with a sign.
        for (auto* rows : {&opposite.Columns, &opposite.Beams})
            for (LoadedRow& row : *rows)
                for (LoadedForces& f : row)
                    for (double* v : {&f.MStart, &f.MMid, &f.MEnd, &f.VStart, &f.VEnd, &f.N})
                        *v = 0.0 - *v;
        drawing.smallest = opposite;
        return drawing;
    }
    const CasesOutcome& outcome = Cases(ShownMethod());
    if (!outcome.cases)
        return std::nullopt;
    CaseDrawing drawing;
    drawing.name = shown;
    if (shown != "Envelope") {
        drawing.forces = CaseByName(*outcome.cases, input_.gravity, shown);
        // If the second-order run fails, the case is given up rather than shown with first-order
        // forces.
        if (SecondOrderShown()) {
            const SecondOrderOutcome& second = SecondOrderOf(shown);
            if (!second.result)
                return std::nullopt;
            drawing.forces = second.result->forces;
        }
        return drawing;
    }
    drawing.envelope = EnvelopeOf(*outcome.cases, input_.gravity.Combinations);
    // Values side by side in one table may stem from different combinations, so neither table is a
    // single state of the frame, and the reactions are left unset.
    CaseTable largest, smallest;
    largest.CountX = smallest.CountX = input_.frame.CountX;
    largest.CountY = smallest.CountY = input_.frame.CountY;
    // The order of the pointers has to match the order of quantities in MemberEnvelope: e[0] goes
    // to MStart, e[3] to VStart, e[5] to N.
    const auto fill = [](LoadedForces& f, const MemberEnvelope& e, bool max) {
        double* values[] = {&f.MStart, &f.MMid, &f.MEnd, &f.VStart, &f.VEnd, &f.N};
        for (std::size_t q = 0; q < 6; ++q)
            *values[q] = max ? e[q].max : e[q].min;
    };
    for (std::size_t c = 0; c < static_cast<std::size_t>(input_.frame.CountX); ++c)
        for (std::size_t l = 0; l < static_cast<std::size_t>(input_.frame.CountY); ++l) {
            fill(largest.Columns[c][l], drawing.envelope->Columns[c][l], true);
            fill(smallest.Columns[c][l], drawing.envelope->Columns[c][l], false);
            fill(largest.Beams[c][l], drawing.envelope->Beams[c][l], true);
            fill(smallest.Beams[c][l], drawing.envelope->Beams[c][l], false);
        }
    drawing.forces = largest;
    drawing.smallest = smallest;
    return drawing;
}

// Overrides method_ without changing it, so the chosen method returns with the next quantity or
// case that allows it.
Method DiagramSession::ShownMethod() const {
    // The spectrum's modal analyses are the stiffness analysis's.
    if (quantity_ != Quantity::Deflection && spectrum_ && case_ == "Spectrum")
        return Method::Stiffness;
    return quantity_ == Quantity::Deflection ? Method::Stiffness : method_;
}

// A comparison is made only for forces under W, and not of a method with itself.
std::optional<Method> DiagramSession::ComparedMethod() const {
    if (quantity_ == Quantity::Deflection || compare_ == method_ || ShownCase() != "W")
        return std::nullopt;
    return compare_;
}

// Works as Cases does: the first request fills the slot with a result or an error, and later ones
// read it.
const MethodOutcome& DiagramSession::Outcome(Method method) {
    std::optional<MethodOutcome>& kept = outcomes_[Slot(method)];
    if (!kept) {
        if (method == Method::Stiffness && !ratio_)
            kept = MethodOutcome{std::nullopt, ratioError_};
        else
            kept = RunDiagramMethod(method, WithRatio(ratio_.value_or(1)));
    }
    return *kept;
}

DiagramInput DiagramSession::Input(char decimalSeparator) {
    DiagramInput input;
    input.frame = input_.frame;
    input.bases = input_.properties.bases;
    input.units = input_.units;
    input.quantity = quantity_;
    // A copy, so replacing its shape or resetting it further down leaves the kept outcome as it
    // was.
    input.first = Outcome(ShownMethod()).result;
    if (const std::optional<Method> compared = ComparedMethod())
        input.second = Outcome(*compared).result;
    input.selected = selected_;
    input.decimalSeparator = decimalSeparator;
    if (HasRealSections(input_.properties)) {
        const units::Length shown = DisplacementUnit(input_.units.length);
        input.real = RealDisplacements{std::string(units::Word(shown)),
                                       units::Factor(input_.units.length, shown)};
    }
    input.loaded = Drawing();
    if (ShownCase() != "W" && !input.loaded)
        input.first.reset();  // the case failed: nothing of it, and not W in its place
    // Returns early because ShownCase is W for a deflection, and the step after this block would
    // look up W's factors instead of the combination's.
    if (quantity_ == Quantity::Deflection && SecondOrderShown()) {
        const SecondOrderOutcome& second = SecondOrderOf(case_);
        if (second.result && input.first)
            input.first->shape = second.result->shape;
        else
            input.first.reset();
        if (const std::optional<Combination> factors = FactorsOf(input_.gravity, case_))
            for (double& force : input.frame.ForceX)
                force *= factors->wind;
        return input;
    }
    // Scales the copy in input.frame, not the session's own forces: a wind factor of 1.6 draws a
    // level force of 10 as 16.
    if (const std::optional<Combination> factors = FactorsOf(input_.gravity, ShownCase())) {
        // The level forces the case carries.
        for (double& force : input.frame.ForceX)
            force *= factors->wind;
    } else if (input.loaded) {
        input.frame.ForceX.fill(0.0);  // the envelope: no one load
    }
    return input;
}

}  // namespace kivrel
