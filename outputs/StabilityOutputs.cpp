/*
 * Connects the stability analyses to their CSV writers, taking the settings from the input's
 * stability part. The member forces can be those of the studied combination or of a named case.
 */
#include "outputs/StabilityOutputs.h"

#include "gravity/CaseCsv.h"
#include "gravity/LoadCases.h"
#include "outputs/GravityOutputs.h"
#include "stability/StabilityCsv.h"

namespace kivrel {

std::vector<std::string> StabilityLines(const FrameInput& input) {
    return StabilityCsvLines(StabilityOf(input, input.stability));
}

std::vector<std::string> BucklingLines(const FrameInput& input) {
    return BucklingCsvLines(BucklingOf(input, input.stability));
}

std::vector<std::string> SecondOrderMemberLines(const FrameInput& input,
                                                const std::string& caseName) {
    // An empty name is valid and means the studied combination. Other names are checked before any
    // loads are built, so the error can list the choices.
    if (!caseName.empty() && !FactorsOf(input.gravity, caseName))
        throw CaseNameError(CaseChoicesMessage(caseName, CaseNames(input.gravity)));
    const GeometricLoads loads = caseName.empty() ? StudiedLoads(input, input.stability)
                                                  : LoadsNamed(input, input.stability, caseName);
    return CaseCsvLines(SecondOrderAnalysis(input, loads).members, input.units);
}

}  // namespace kivrel
