/*
 * Turns a frame's properties into portal options and sends a frame to the method asked for.
 */
#include "methods/Methods.h"

#include "model/Analysis.h"

namespace kivrel {

PortalOptions PortalOptionsOf(const MemberProperties& properties) {
    return {properties.portalShear, properties.bases};
}

MemberTable RunMethod(Method method, const FrameStructure& input) {
    switch (method) {
        case Method::Portal:
            break;
        case Method::Cantilever:
            return CantileverMembers(input);
        case Method::Stiffness:
            return StiffnessAnalysis(input).members;
    }
    // The analysis leaves its results in the frame it is given, and PortalMembers reads them
    // there, so a copy is used.
    FrameModel analysed = input.frame;
    RunAnalysisSayingWhere(analysed, PortalOptionsOf(input.properties));
    return PortalMembers(analysed, input.properties.bases);
}

}  // namespace kivrel
