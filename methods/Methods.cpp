#include "methods/Methods.h"

#include "model/Analysis.h"

namespace kivrel {

MemberTable RunMethod(Method method, const FrameStructure& input) {
    switch (method) {
        case Method::Portal:
            break;
        case Method::Cantilever:
            return CantileverMembers(input);
        case Method::Stiffness:
            return StiffnessAnalysis(input).members;
    }
    FrameModel analysed = input.frame;
    RunAnalysis(analysed);
    return PortalMembers(analysed);
}

}  // namespace kivrel
