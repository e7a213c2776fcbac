/*
 * Produces text for gravity load cases and combinations: member forces, the envelope and the
 * checks of a case. Each request runs the load cases afresh, then selects or combines their tables
 * and hands them to a line writer. Where a case is named, the name is looked up first.
 */
#include "outputs/GravityOutputs.h"

#include "gravity/CaseCsv.h"
#include "gravity/Envelope.h"
#include "gravity/LoadCases.h"
#include "gravity/VerticalCheck.h"

namespace kivrel {
namespace {

Combination FactorsOrFail(const FrameInput& input, const std::string& name) {
    if (const std::optional<Combination> f = FactorsOf(input.gravity, name))
        return *f;
    // An unknown name becomes an error that lists the frame's own choices, so the functions below
    // need not handle a missing case.
    throw CaseNameError(CaseChoicesMessage(name, CaseNames(input.gravity)));
}

}  // namespace

std::string CaseChoicesMessage(const std::string& name, const std::vector<std::string>& names) {
    std::string choices;
    for (const std::string& n : names)
        choices += (choices.empty() ? "" : ", ") + n;
    return "--case: no load case or combination '" + name + "'; the frame has " + choices;
}

std::vector<std::string> CaseMemberLines(const FrameInput& input, Method method,
                                         const std::string& caseName) {
    // Called for its exception alone; the factors are not used, but a wrong name stops here before
    // the load cases are run.
    FactorsOrFail(input, caseName);
    return CaseCsvLines(
        CaseByName(RunLoadCases(method, input, input.gravity), input.gravity, caseName),
        input.units);
}

std::vector<std::string> EnvelopeLines(const FrameInput& input, Method method) {
    return EnvelopeCsvLines(
        EnvelopeOf(RunLoadCases(method, input, input.gravity), input.gravity.Combinations));
}

std::vector<std::string> CaseCheckLinesOf(const FrameInput& input, Method method,
                                          const std::string& caseName, char decimalSeparator) {
    // The check needs the factors as well as the table, since it compares the combined forces with
    // the loads of the same combination.
    const Combination factors = FactorsOrFail(input, caseName);
    const CaseTable table =
        CaseByName(RunLoadCases(method, input, input.gravity), input.gravity, caseName);
    return CaseCheckLines(CheckCase(input, input.gravity, table, factors), caseName,
                          decimalSeparator, input.units);
}

}  // namespace kivrel
