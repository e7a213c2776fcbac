#include "diagrams/DiagramSession.h"

#include <algorithm>
#include <cmath>
#include <exception>
#include <utility>

#include "methods/Methods.h"
#include "model/Sections.h"
#include "runtime/Conversions.h"
#include "runtime/Errors.h"
#include "units/FrameUnits.h"

namespace kivrel {
namespace {

const MemberForces& ForcesOf(const MemberTable& table, MemberRef member) {
    const auto i = static_cast<std::size_t>(member.index);
    const auto j = static_cast<std::size_t>(member.level);
    return member.kind == MemberRef::Kind::Column ? table.Columns[i][j] : table.Beams[i][j];
}

std::size_t Slot(Method method) {
    return static_cast<std::size_t>(method);
}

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

std::string Unit(Quantity quantity, units::FrameUnits units) {
    return quantity == Quantity::Moment ? units::MomentText(units)
                                        : std::string(units::Word(units.force));
}

}  // namespace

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

bool InertiasGiven(const MemberProperties& properties) {
    const MemberProperties plain;
    return properties.InertiaUnit.has_value() || properties.ByMember.has_value() ||
           properties.ColumnInertia != plain.ColumnInertia ||
           properties.BeamInertia != plain.BeamInertia;
}

MemberProperties PropertiesWithRatio(const MemberProperties& given, double ratio) {
    if (InertiasGiven(given))
        return given;
    MemberProperties properties = given;
    properties.BeamInertia.fill(ratio);
    return properties;
}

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
            if (!largest.where || std::fabs(d) > std::fabs(largest.value)) {
                largest.value = d;
                largest.where = member;
            }
        }
    }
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

FrameInput DiagramSession::WithRatio(double ratio) const {
    FrameInput input = input_;
    input.properties = PropertiesWithRatio(input_.properties, ratio);
    return input;
}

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
        if (!(*ratio > 0)) {
            error = "The ratio of beam to column inertia must be greater than 0";
            ratio.reset();
        }
    } catch (const Error& e) {
        error = e.what();
    }
    if (ratio == ratio_ && error == ratioError_)
        return;
    ratio_ = ratio;
    ratioError_ = error;
    outcomes_[Slot(Method::Stiffness)].reset();
    cases_[Slot(Method::Stiffness)].reset();
    secondOrderCases_.clear();
}

void DiagramSession::SetSecondOrderSource(SecondOrderForces forces) {
    secondOrderSource_ = std::move(forces);
    secondOrderCases_.clear();
}

bool DiagramSession::SecondOrderOffered() const {
    // The deflected shape shows the combination chosen for the forces.
    const std::string& chosen = case_;
    const bool combination =
        std::any_of(input_.gravity.Combinations.begin(), input_.gravity.Combinations.end(),
                    [&](const Combination& c) { return c.name == chosen; });
    return secondOrderSource_ && ShownMethod() == Method::Stiffness && combination;
}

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
        for (const auto& [m1, m2] : {std::pair{f1.MStart, f2.MStart}, std::pair{f1.MEnd, f2.MEnd}})
            if (std::fabs(m1) >= 0.01 * largest && largest > 0 && m2 / m1 > ratio) {
                ratio = m2 / m1;
                where = member;
            }
    }
    if (!where)
        return "";
    return "; largest amplification of a moment " + FormatFixed3(ratio, sep) + ", at " +
           MemberName(*where);
}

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
                kept->cases = RunLoadCases(method, WithRatio(ratio_.value_or(1)), input_.gravity);
            } catch (const std::exception& e) {
                kept->error = e.what();
            }
        }
    }
    return *kept;
}

std::optional<CaseDrawing> DiagramSession::Drawing() {
    const std::string shown = ShownCase();
    if (shown == "W")
        return std::nullopt;
    if (shown == "Spectrum" && spectrum_) {
        // Magnitudes, drawn on both sides as an envelope is; no reactions.
        CaseDrawing drawing;
        drawing.name = shown;
        MemberTable combined = *spectrum_;
        combined.Reactions = {};
        drawing.forces = FromLateral(combined);
        CaseTable opposite = drawing.forces;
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
        if (SecondOrderShown()) {
            const SecondOrderOutcome& second = SecondOrderOf(shown);
            if (!second.result)
                return std::nullopt;
            drawing.forces = second.result->forces;
        }
        return drawing;
    }
    drawing.envelope = EnvelopeOf(*outcome.cases, input_.gravity.Combinations);
    CaseTable largest, smallest;
    largest.CountX = smallest.CountX = input_.frame.CountX;
    largest.CountY = smallest.CountY = input_.frame.CountY;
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

Method DiagramSession::ShownMethod() const {
    // The spectrum's modal analyses are the stiffness analysis's.
    if (quantity_ != Quantity::Deflection && spectrum_ && case_ == "Spectrum")
        return Method::Stiffness;
    return quantity_ == Quantity::Deflection ? Method::Stiffness : method_;
}

std::optional<Method> DiagramSession::ComparedMethod() const {
    if (quantity_ == Quantity::Deflection || compare_ == method_ || ShownCase() != "W")
        return std::nullopt;
    return compare_;
}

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
    if (const std::optional<Combination> factors = FactorsOf(input_.gravity, ShownCase())) {
        // The level forces the case carries.
        for (double& force : input.frame.ForceX)
            force *= factors->wind;
    } else if (input.loaded) {
        input.frame.ForceX.fill(0.0);  // the envelope: no one load
    }
    return input;
}

std::string DiagramSession::Status(char decimalSeparator) {
    const Method shown = ShownMethod();
    const std::optional<Method> compared = ComparedMethod();
    const MethodOutcome& first = Outcome(shown);
    std::string failures;
    if (!first.result)
        failures = MethodTitle(shown) + ": " + first.error;
    const MethodOutcome* second = compared ? &Outcome(*compared) : nullptr;
    if (second && !second->result)
        failures += (failures.empty() ? "" : "; ") + MethodTitle(*compared) + ": " + second->error;
    if (!failures.empty())
        return failures;

    const char sep = decimalSeparator;
    if (ShownCase() != "W")
        return CaseStatus(sep);
    if (quantity_ == Quantity::Deflection && SecondOrderShown()) {
        const SecondOrderOutcome& second = SecondOrderOf(case_);
        if (!second.result)
            return MethodTitle(shown) + ", " + case_ + ", second order: " + second.error;
        const units::Length unit = DisplacementUnit(input_.units.length);
        return "Deflected shape of " + case_ +
               " to second order by the stiffness method, to scale: roof displacement " +
               FormatFixed3(second.result->shape.sway[0] * units::Factor(input_.units.length, unit),
                            sep) +
               " " + std::string(units::Word(unit));
    }
    if (quantity_ == Quantity::Deflection) {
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

std::string DiagramSession::CaseStatus(char sep) {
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
    const auto [high, highAt] = largestOf(drawing->forces, false, true);
    const auto [low, lowAt] = largestOf(*drawing->smallest, false, false);
    return "Envelope by the " + std::string(MethodName(shown)) +
           " method: " + QuantityWords(quantity_) + " from " + FormatFixed3(low, sep) + " " + unit +
           (lowAt ? " at " + MemberName(*lowAt) : "") + " to " + FormatFixed3(high, sep) + " " +
           unit + (highAt ? " at " + MemberName(*highAt) : "");
}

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
        const auto values = [&](const MemberForces& f) {
            return std::array<double, 4>{f.MStart, f.MEnd, f.V, f.N};
        };
        if (first.result) {
            const std::array<double, 4> a = values(ForcesOf(first.result->members, member));
            for (double v : a)
                row.push_back(FormatFixed3(v, decimalSeparator));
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
