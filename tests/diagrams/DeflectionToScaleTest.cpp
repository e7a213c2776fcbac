// The deflected shape of a frame with real sections: drawn to a stated round
// scale, every level labelled with its displacement; without them, as before.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <string>

#include "RecordingVectorCanvas.h"
#include "diagrams/Diagram.h"
#include "diagrams/DiagramSession.h"
#include "model/Analysis.h"
#include "support/Frames.h"

namespace kivrel {
namespace {

using testing_support::MakeFrame;

// Two storeys in kN and m with E 200 GPa and inertias in cm4.
struct SteelFrame {
    // Bays of 6 and 5 m, storeys of 3.5 and 4 m, and forces of 30 and 50 kN.
    FrameModel frame = MakeFrame({6, 5}, {3.5, 4}, {30, 50});
    MemberProperties properties;
    units::FrameUnits units{units::Force::kN, units::Length::m};
    // The member `units` does not hide the namespace here, because a name before "::" is looked up
    // among namespaces and types only.
    SteelFrame() {
        RunAnalysis(frame);
        // The modulus and the inertia unit together with the frame's units make the displacements
        // real lengths. The last test takes one of them away.
        properties.Modulus = ElasticModulus{200, units::Modulus::GPa};
        properties.InertiaUnit = units::Length::cm;
        properties.ColumnInertia.fill(8356);
        properties.BeamInertia.fill(23130);
    }
};

// The number after "to scale x" in the drawing's title; 0 when there is none.
double StatedScale(const testing_support::RecordingVectorCanvas& canvas) {
    // The search text is 10 characters long, so "to scale x50" gives 50. std::stod throws if no
    // number follows.
    for (const auto& t : canvas.texts)
        if (const std::size_t at = t.text.find("to scale x"); at != std::string::npos)
            return std::stod(t.text.substr(at + 10));
    return 0;
}

// The whole text must match, so a label that merely contains the wanted value does not count.
bool Drawn(const testing_support::RecordingVectorCanvas& canvas, const std::string& text) {
    for (const auto& t : canvas.texts)
        if (t.text == text)
            return true;
    return false;
}

TEST(DeflectionToScale, RealSectionsDrawToARoundScaleWithEveryLevelsDisplacement) {
    const SteelFrame steel;
    DiagramSession session(FrameInput{steel.frame, steel.properties, steel.units});
    EXPECT_FALSE(session.RatioApplies());
    session.SetQuantity(Quantity::Deflection);
    const DiagramInput input = session.Input('.');
    ASSERT_TRUE(input.real.has_value());
    EXPECT_EQ(input.real->unit, "mm");
    // Sways are in the frame's metres, so 1000 turns them into millimetres.
    EXPECT_EQ(input.real->factor, 1000);
    ASSERT_TRUE(input.first && input.first->shape);
    const Displacements& shape = *input.first->shape;
    char roof[32];
    // Index 0 is the roof. The status line must agree with the solution to three decimals.
    std::snprintf(roof, sizeof roof, "%.3f", shape.sway[0] * 1000);
    EXPECT_EQ(session.Status('.'),
              "Deflected shape by the stiffness method, to scale: roof displacement " +
                  std::string(roof) + " mm");

    testing_support::RecordingVectorCanvas canvas;
    DrawDiagram(canvas, input, 900, 700);
    const double n = StatedScale(canvas);
    // The logarithm below needs a positive number, so the test stops when the title states no
    // scale.
    ASSERT_GT(n, 0);
    // 1, 2 or 5 times a power of ten.
    const double mantissa = n / std::pow(10.0, std::floor(std::log10(n)));
    // For n = 50 the power of ten is 10 and the mantissa 5. The tolerance allows for rounding in
    // std::pow.
    EXPECT_TRUE(std::fabs(mantissa - 1) < 1e-9 || std::fabs(mantissa - 2) < 1e-9 ||
                std::fabs(mantissa - 5) < 1e-9)
        << n;
    for (const auto& t : canvas.texts)
        EXPECT_EQ(t.text.find("exaggerated"), std::string::npos) << t.text;
    for (int l = 0; l < 2; ++l)
        EXPECT_TRUE(Drawn(canvas, DiagramValueText(shape.sway[l] * 1000, '.') + " mm")) << l;

    // The first column's deflected line starts at the roof, moved by n times
    // the roof's sway at the frame's own scale.
    const DiagramLayout layout = ComputeDiagramLayout(steel.frame, 900, 700);
    // The deflected line is known only by its pen, and the first match is taken. The check
    // therefore relies on the first column being drawn before the other members.
    bool found = false;
    for (const auto& line : canvas.lines)
        if (line.pen.color == kFirstMethodInk && line.pen.width == 2.0) {
            // With n = 50, 40 pixels to the metre and a sway of 0.01 m, the shift would be 50 * 40
            // * 0.01 = 20 pixels.
            EXPECT_NEAR(line.points.front().x - layout.X[0], n * layout.scale * shape.sway[0],
                        1e-9);
            // No column areas are given, so the joints move sideways only and the roof keeps its
            // height.
            EXPECT_NEAR(line.points.front().y, layout.Y[0], 1e-9);
            found = true;
            break;
        }
    // Without this, a drawing with no such line would pass unchecked.
    EXPECT_TRUE(found);
}

TEST(DeflectionToScale, FeetShowInches) {
    const SteelFrame steel;
    // The same numbers are now read in kip and ft, while the modulus stays in GPa. Displacements
    // in feet are shown in inches, hence the factor of 12.
    DiagramSession session(
        FrameInput{steel.frame, steel.properties, {units::Force::kip, units::Length::ft}});
    session.SetQuantity(Quantity::Deflection);
    const DiagramInput input = session.Input('.');
    ASSERT_TRUE(input.real.has_value());
    EXPECT_EQ(input.real->unit, "in");
    EXPECT_DOUBLE_EQ(input.real->factor, 12);
}

TEST(DeflectionToScale, RelativeSectionsStayExaggerated) {
    SteelFrame steel;
    // Leaving out this one unit is enough to lose the scale, even though the modulus and the
    // frame's units remain.
    steel.properties.InertiaUnit.reset();
    DiagramSession session(FrameInput{steel.frame, steel.properties, steel.units});
    session.SetQuantity(Quantity::Deflection);
    const DiagramInput input = session.Input('.');
    EXPECT_FALSE(input.real.has_value());
    EXPECT_EQ(session.Status('.'),
              "Deflected shape by the stiffness method, exaggerated: only its form is meant");
    testing_support::RecordingVectorCanvas canvas;
    DrawDiagram(canvas, input, 900, 700);
    EXPECT_TRUE(Drawn(canvas, "Deflected shape (exaggerated)"));
    // StatedScale gives 0 when no text names a scale, so the title must not claim one.
    EXPECT_EQ(StatedScale(canvas), 0);
}

}  // namespace
}  // namespace kivrel
