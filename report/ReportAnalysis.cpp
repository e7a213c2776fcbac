/*
 * Runs the portal method on a copy of the frame, then derives the member table and checks from its
 * results, so that run has to come first; the optional stiffness analysis follows.
 */
#include "methods/Checks.h"
#include "methods/Methods.h"
#include "model/Analysis.h"
#include "report/Report.h"

namespace kivrel {

ReportAnalysis AnalyseForReport(const FrameInput& input, bool compare) {
    ReportAnalysis analysis;
    analysis.input = input;
    RunAnalysisSayingWhere(analysis.input.frame, PortalOptionsOf(input.properties));
    analysis.portal = PortalMembers(analysis.input.frame, input.properties.bases);
    analysis.portalChecks =
        CheckEquilibrium(analysis.input.frame, PortalOptionsOf(input.properties));
    analysis.memberChecks = CheckMembers(analysis.input.frame, analysis.portal);
    if (compare) {
        try {
            // Starts from the caller's input, not the copy filled above. When it throws,
            // `stiffness` stays unset.
            analysis.stiffness = StiffnessAnalysis(input).members;
        } catch (const MethodError& e) {
            analysis.stiffnessFailure = e.what();
        } catch (const FloatError& e) {
            analysis.stiffnessFailure = e.what();
        }
    }
    return analysis;
}

}  // namespace kivrel
