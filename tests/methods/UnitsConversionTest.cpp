// The same frame given in other units gives the same forces, converted.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "frame/ConvertUnits.h"
#include "methods/Methods.h"
#include "tests/support/Frames.h"

namespace kivrel {
namespace {

using units::Force;
using units::FrameUnits;
using units::Length;

// Two storeys, unequal bays, real sections: every method has something to do.
FrameInput SampleFrame() {
    // The inner braces are the bay widths, storey heights and storey forces, with the top storey
    // first. The two empty ones start the other members from their defaults.
    FrameInput input{testing_support::MakeFrame({6, 4}, {3.5, 4}, {20000, 30000}), {}, {}};
    MemberProperties& p = input.properties;
    // The modulus and the inertia unit belong together: without a unit for the inertias the
    // sections count as relative, and the sways compared below would not be real lengths.
    p.Modulus = ElasticModulus{200, units::Modulus::GPa};
    p.InertiaUnit = Length::cm;
    p.ColumnInertia[0] = 8356;
    p.ColumnInertia[1] = 11770;
    p.BeamInertia.fill(23130);
    p.ColumnArea[1] = 2;  // relative areas: the cantilever method's ratios
    return input;
}

// Scans both end moments of the columns and beams by magnitude. The result sets the scale of the
// tolerances, so that a moment near zero is not held to a relative error of its own.
double Largest(const MemberTable& t) {
    double largest = 0;
    for (int c = 0; c < t.CountX; ++c)
        for (int s = 0; s < t.CountY; ++s)
            for (const MemberForces* m : {&t.Columns[c][s], &t.Beams[c][s]})
                largest = std::max({largest, std::fabs(m->MStart), std::fabs(m->MEnd)});
    return largest;
}

// The parameter is the pair of units to convert to. The fixture keeps no state.
class SameFrameInOtherUnits : public testing::TestWithParam<FrameUnits> {};

TEST_P(SameFrameInOtherUnits, GivesTheConvertedForcesAndSways) {
    const FrameUnits to = GetParam();
    // Factors multiply a value in kg and m, the units of SampleFrame, so a moment takes both: 1 kg
    // m is about 2.2046 * 39.370 = 86.8 lb in.
    const double force = units::Factor(Force::kg, to.force);
    const double length = units::Factor(Length::m, to.length);
    for (Method method : {Method::Portal, Method::Cantilever, Method::Stiffness}) {
        SCOPED_TRACE(std::string(MethodName(method)));
        const FrameInput given = SampleFrame();
        // ConvertFrame changes its argument in place, so it works on a copy and the given frame
        // stays in kg and m.
        FrameInput converted = given;
        ConvertFrame(converted, to);
        const MemberTable a = RunMethod(method, given);
        const MemberTable b = RunMethod(method, converted);
        // Taken from the converted results, because the differences below are in the converted
        // units.
        const double moments = 1e-12 * Largest(b);
        // Dividing by the length factor turns the moment tolerance into the force that gives it at
        // an arm of one metre. For mm that is a division by 1000.
        const double forces = moments / length;
        for (int c = 0; c < a.CountX; ++c)
            for (int s = 0; s < a.CountY; ++s) {
                const auto& x = a.Columns[c][s];
                const auto& y = b.Columns[c][s];
                EXPECT_NEAR(y.MStart, x.MStart * force * length, moments);
                EXPECT_NEAR(y.MEnd, x.MEnd * force * length, moments);
                EXPECT_NEAR(y.V, x.V * force, forces);
                EXPECT_NEAR(y.N, x.N * force, forces);
                // Beams are stored under the column at their left end, so the last column has none
                // to compare.
                if (c + 1 < a.CountX) {
                    EXPECT_NEAR(b.Beams[c][s].MStart, a.Beams[c][s].MStart * force * length,
                                moments);
                    EXPECT_NEAR(b.Beams[c][s].V, a.Beams[c][s].V * force, forces);
                }
            }
        for (int c = 0; c < a.CountX; ++c) {
            EXPECT_NEAR(b.Reactions[c].H, a.Reactions[c].H * force, forces);
            EXPECT_NEAR(b.Reactions[c].M, a.Reactions[c].M * force * length, moments);
        }
    }
    // Real sections make real sways, in the frame's length unit.
    const StiffnessSolution a = StiffnessAnalysis(SampleFrame());
    // A fresh sample, as the copies made in the loop above are gone by here.
    FrameInput converted = SampleFrame();
    ConvertFrame(converted, to);
    const StiffnessSolution b = StiffnessAnalysis(converted);
    // Both levels share a tolerance taken from the roof's sway, at index 0.
    for (int level = 0; level < 2; ++level)
        EXPECT_NEAR(b.Sway[level], a.Sway[level] * length, 1e-12 * std::fabs(b.Sway[0]));
}

INSTANTIATE_TEST_SUITE_P(Units, SameFrameInOtherUnits,
                         testing::Values(FrameUnits{Force::kN, Length::m},
                                         FrameUnits{Force::lb, Length::in},
                                         FrameUnits{Force::kip, Length::ft},
                                         FrameUnits{Force::tf, Length::mm}),
                         [](const auto& info) {
                             // GoogleTest needs a distinct name for each case, so force and length
                             // both go into it.
                             return std::string(units::Word(info.param.force)) +
                                    std::string(units::Word(info.param.length));
                         });

// A one-storey, one-bay portal with columns fixed at the base, worked by
// slope-deflection, in metres.
TEST(StiffnessWithRealSections, OneBayPortalSwaysAsSlopeDeflectionHasIt) {
    const double L = 6, h = 4, H = 50e3;                  // m, N
    const double E = 200e9, Ic = 8356e-8, Ib = 23130e-8;  // Pa, m4
    // MakeFrame gets the force in kN to match the units set next, while the hand calculation stays
    // in newtons.
    FrameInput input{testing_support::MakeFrame({L}, {h}, {H / 1000}), {}, {}};
    input.units = {Force::kN, Length::m};
    input.properties.Modulus = ElasticModulus{200, units::Modulus::GPa};
    // With metres as the inertia unit the values are in m4, so 8356 cm4 goes in as 8356e-8.
    input.properties.InertiaUnit = Length::m;
    input.properties.ColumnInertia[0] = Ic;
    input.properties.BeamInertia[0] = Ib;
    // Joint rotation θ and sway Δ: moment balance at a joint,
    // (4kc + 6kb) θ - 6kc Δ/h = 0 with kc = EIc/h, kb = EIb/L (antisymmetric),
    // storey shear 2 (12 kc Δ/h² - 6 kc θ/h) = H.
    const double kc = E * Ic / h, kb = E * Ib / L;
    // The joint balance solved for θ with Δ = 1: 6.267e6 / (16.712e6 + 46.26e6), about 0.0995
    // radians per metre of sway.
    const double thetaPerDelta = 6 * kc / h / (4 * kc + 6 * kb);
    // Putting θ back into the storey shear leaves Δ alone: 50000 / (2 * (3.1335e6 - 0.6237e6)),
    // about 0.00996 m.
    const double delta = H / (2 * (12 * kc / (h * h) - 6 * kc / h * thetaPerDelta));
    const StiffnessSolution solution = StiffnessAnalysis(input);
    // The closed form holds bending only, so an analysis that also let members shorten would miss
    // this tolerance.
    EXPECT_NEAR(solution.Sway[0], delta, 1e-12 * delta);
    EXPECT_NEAR(delta * 1000, 9.9609, 5e-5);  // mm, as the reference folder gives it
}

}  // namespace
}  // namespace kivrel

namespace kivrel {
namespace {

TEST(MethodMessages, NameTheFramesLengthUnit) {
    // Two bays of zero width under one storey, which both methods must refuse.
    FrameInput input{testing_support::MakeFrame({0, 0}, {10}, {2}), {}, {}};
    input.units = {units::Force::kip, units::Length::ft};
    for (Method method : {Method::Cantilever, Method::Stiffness})
        try {
            // Reaching the next line means that nothing was thrown, which is a failure too.
            RunMethod(method, input);
            ADD_FAILURE() << MethodName(method) << " solved a frame of zero bays";
        } catch (const MethodError& e) {
            EXPECT_NE(std::string(e.what()).find("width of 0 ft"), std::string::npos) << e.what();
        }
}

}  // namespace
}  // namespace kivrel
