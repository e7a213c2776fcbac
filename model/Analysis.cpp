#include "model/Analysis.h"

#include "model/AnalysisFormulas.h"
#include "runtime/FloatMath.h"

namespace kivrel {
namespace {

struct CheckedArithmetic {
    static double Add(double a, double b) { return fp::Add(a, b); }
    static double Sub(double a, double b) { return fp::Sub(a, b); }
    static double Mul(double a, double b) { return fp::Mul(a, b); }
    static double Div(double a, double b) { return fp::Div(a, b); }
};

}  // namespace

void RunAnalysis(FrameModel& frame) { detail::Analyse<CheckedArithmetic>(frame); }

}  // namespace kivrel
