#include "model/Analysis.h"

#include "model/AnalysisFormulas.h"
#include "runtime/FloatMath.h"

namespace kivrel {
namespace {

struct CheckedArithmetic {
    static double Store(double value) { return fp::Stored(value); }
    static double Div(double a, double b) { return fp::DivUnstored(a, b); }
};

}  // namespace

void RunAnalysis(FrameModel& frame, PortalOptions options) {
    detail::Analyse<CheckedArithmetic>(frame, options);
}

}  // namespace kivrel
