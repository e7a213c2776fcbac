/*
 * Runs the portal method with checked arithmetic and, when that throws a FloatError, finds out
 * which quantity was to blame. The second step repeats the formulas in plain doubles, where an
 * overflow shows as an infinity or NaN instead of an exception, and stops at the first bad result.
 * Its formulas and their order have to stay in step with Analyse, or the message names the wrong
 * member.
 */
#include "model/Analysis.h"

#include <cmath>
#include <cstddef>

#include "model/AnalysisFormulas.h"
#include "runtime/FloatMath.h"

namespace kivrel {
namespace {

struct CheckedArithmetic {
    static double Store(double value) { return fp::Stored(value); }
    static double Div(double a, double b) { return fp::DivUnstored(a, b); }
};

std::string Numbered(const char* what, std::size_t k) {
    return std::string(what) + " " + std::to_string(k + 1);
}

}  // namespace

void RunAnalysis(FrameModel& frame, PortalOptions options) {
    detail::Analyse<CheckedArithmetic>(frame, options);
}

void RunAnalysisSayingWhere(FrameModel& frame, PortalOptions options) {
    try {
        RunAnalysis(frame, options);
    } catch (const FloatError& e) {
        // Only the text changes: callers still catch a FloatError, and other exceptions pass
        // through untouched.
        throw FloatError(AnalysisFault(frame, options, e.what()));
    }
}

// The analysis's formulas again, in their order, each result looked at.
std::string AnalysisFault(const FrameModel& f, PortalOptions options, const std::string& fallback) {
    const auto nx = static_cast<std::size_t>(f.CountX);
    const auto ny = static_cast<std::size_t>(f.CountY);
    const Row& L = f.SpaceX;
    const Row& h = f.SpaceY;
    const std::string beyond = " leaves the range of a double";
    const std::string who = "portal method: ";
    double W = 0.0;
    for (std::size_t b = 0; b + 1 < nx; ++b)
        W += L[b];
    if (!std::isfinite(W))
        return who + "the bays' total width" + beyond;
    const bool tributary = options.shear == PortalShear::Tributary;
    // Only the tributary split divides by W, so a zero total is no fault for the other one.
    if (tributary && W == 0)
        return who +
               "the bays add up to a width of 0, which leaves no tributary width to "
               "share the storey shears by";
    Matrix columnMoment{};
    double V = 0.0;
    for (std::size_t s = 0; s < ny; ++s) {
        V += f.ForceX[s];
        if (!std::isfinite(V))
            return who + "the shear of " + Numbered("storey", s) + beyond;
        const bool hinged = options.bases == Bases::Pinned && s + 1 == ny;
        for (std::size_t c = 0; c < nx; ++c) {
            // Half of each adjoining bay: bays of 4 and 6 give widths 2, 5 and 3, which add up to
            // W = 10.
            const double width = 0.5 * ((c > 0 ? L[c - 1] : 0.0) + (c + 1 < nx ? L[c] : 0.0));
            const double interiors = static_cast<double>(nx - 1);
            // Otherwise an outer column takes half an inner one's share: V = 30 on three lines
            // gives 7.5, 15 and 7.5.
            const double shear = tributary                 ? (width * V) / W
                                 : (c == 0 || c + 1 == nx) ? V / (2.0 * interiors)
                                                           : V / interiors;
            // A hinged foot leaves the head the full height as lever arm, otherwise half: shear 5
            // over height 4 gives 20 or 10.
            columnMoment[c][s] = hinged ? shear * h[s] : (0.5 * shear) * h[s];
            if (!std::isfinite(shear) || !std::isfinite(columnMoment[c][s]))
                return who + "the " + (std::isfinite(shear) ? "moment" : "shear") +
                       " of the column of " + Numbered("column line", c) + ", " +
                       Numbered("storey", s) + beyond;
        }
    }
    for (std::size_t s = 0; s < ny; ++s) {
        double left = 0.0;
        for (std::size_t b = 0; b + 1 < nx; ++b) {
            // Joint balance, left to right: column moments 10 below and 4 above give 14, then 20 +
            // 8 - 14 = 14 in the next bay.
            const double M = columnMoment[b][s] + (s >= 1 ? columnMoment[b][s - 1] : 0.0) - left;
            const std::string beam =
                "the beam of " + Numbered("bay", b) + ", " + Numbered("level", s);
            if (!std::isfinite(M))
                return who + "the moment of " + beam + beyond;
            if (L[b] == 0)
                return who + Numbered("bay", b) +
                       " has a width of 0, and a beam's shear is its end moments over half "
                       "its span";
            if (!std::isfinite((2.0 * M) / L[b]))
                return who + "the shear of " + beam + beyond;
            left = M;
        }
    }
    // Plain doubles showed nothing out of range, so the original text stands.
    return fallback;
}

}  // namespace kivrel
