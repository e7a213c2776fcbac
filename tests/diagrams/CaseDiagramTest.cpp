// Load cases, combinations and the envelope in the diagrams: the curves of
// loaded beams, the session's choices and its member table.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "RecordingVectorCanvas.h"
#include "diagrams/Diagram.h"
#include "diagrams/DiagramSession.h"
#include "methods/Methods.h"
#include "model/Analysis.h"
#include "support/Frames.h"

namespace kivrel {
namespace {

using testing_support::MakeFrame;
using testing_support::RecordingVectorCanvas;

// One bay of 6 m, one storey of 4 m, 1000 kg of wind, 2000 kg/m dead load.
DiagramSession LoadedSession() {
    FrameInput input;
    input.frame = MakeFrame({6}, {4}, {1000});
    RunAnalysis(input.frame);
    input.gravity.DeadLoad[0] = 2000;
    return DiagramSession(input);
}

// The beam's curve runs through its three values: at mid-span it stands off
// the axis by M_mid on the tension side, below the beam.
TEST(CaseDiagram, ABeamUnderLoadDrawsItsParabola) {
    const FrameModel frame = MakeFrame({6}, {4}, {1000});
    const DiagramLayout layout = ComputeDiagramLayout(frame, 800, 600);
    const MemberRef beam{MemberRef::Kind::Beam, 0, 0};
    const std::array<double, 3> values{-1620, 2880, -1620};  // 0.045 and 0.08 w L², w = 1000
    const double scale = 0.01;
    const std::vector<Point> outline =
        CaseDiagramOutline(layout, beam, values, Quantity::Moment, scale, 16);
    ASSERT_EQ(outline.size(), 19u);
    const std::array<Point, 2> ends = MemberEnds(layout, beam);
    EXPECT_EQ(outline.front().x, ends[0].x);
    EXPECT_NEAR(outline[1].y, ends[0].y - 16.2, 1e-9);  // hogging: above the beam
    EXPECT_NEAR(outline[9].x, (ends[0].x + ends[1].x) / 2, 1e-9);
    EXPECT_NEAR(outline[9].y, ends[0].y + 28.8, 1e-9);
    // A quarter along, x = 1.5: M = -1620 + (w L/2) x - w x²/2 = 1755.
    EXPECT_NEAR(outline[5].y, ends[0].y + 1755 * scale, 1e-9);
}

TEST(CaseDiagram, SessionOffersTheCasesAndDrawsThemAlone) {
    DiagramSession session = LoadedSession();
    const std::vector<std::string> choices = session.CaseChoices();
    ASSERT_EQ(choices.size(), 10u);
    EXPECT_EQ(choices[1], "D");
    EXPECT_EQ(choices[3], "1.4D");
    EXPECT_EQ(choices.back(), "Envelope");

    session.SetCompare(Method::Stiffness);
    const DiagramInput lateral = session.Input('.');
    EXPECT_FALSE(lateral.loaded.has_value());
    EXPECT_TRUE(lateral.second.has_value());

    session.SetCase("1.4D");
    const DiagramInput dead = session.Input('.');
    ASSERT_TRUE(dead.loaded.has_value());
    EXPECT_FALSE(dead.second.has_value());  // a case is compared with nothing
    EXPECT_EQ(dead.frame.ForceX[0], 0.0);   // 1.4D carries no wind
    // 1.4 times 0.08 w L² at mid-span by the approximate method.
    EXPECT_NEAR(dead.loaded->forces.Beams[0][0].MMid, 1.4 * 0.08 * 2000 * 36, 1e-9);
    EXPECT_EQ(session.TableHeadings()[4], "M mid");
    EXPECT_EQ(session.TableRows('.')[2][4], "8064.000");

    session.SetQuantity(Quantity::Deflection);
    EXPECT_EQ(session.ShownCase(), "W");
    session.SetQuantity(Quantity::Moment);
    session.SetCase("no such case");
    EXPECT_EQ(session.ShownCase(), "W");
}

// The envelope draws the largest and the smallest moments, each value
// labelled with the combination that gives it.
TEST(CaseDiagram, TheEnvelopeNamesItsCombinations) {
    DiagramSession session = LoadedSession();
    session.SetCase("Envelope");
    const DiagramInput input = session.Input('.');
    ASSERT_TRUE(input.loaded && input.loaded->smallest && input.loaded->envelope);
    RecordingVectorCanvas canvas;
    DrawDiagram(canvas, input, 1200, 900);
    const auto written = [&](const std::string& text) {
        return std::any_of(canvas.texts.begin(), canvas.texts.end(),
                           [&](const auto& t) { return t.text == text; });
    };
    // The beam's mid-span moment is largest under 1.4D, smallest under 0.9D±W
    // (the wind adds nothing there: the first of the two is named).
    EXPECT_TRUE(written("8064 1.4D"));
    EXPECT_TRUE(written("5184 0.9D+1.0W"));
    EXPECT_TRUE(written("Envelope, largest, Portal method"));
    const std::vector<std::string> row = session.TableRows('.')[2];
    EXPECT_EQ(row[5], "8064.000 (1.4D)");
    EXPECT_EQ(row[6], "5184.000 (0.9D+1.0W)");
    EXPECT_NE(session.Status('.').find("Envelope by the portal method"), std::string::npos);
}

// A crowded envelope still labels the two values its status line names,
// the smallest and the largest, each by an end of the member named.
TEST(CaseDiagram, TheEnvelopesNamedExtremesAreLabelledByTheirMembersEnds) {
    FrameInput input;
    input.frame = MakeFrame({6, 8, 6}, {4, 3.5, 3.5}, {300, 200, 100});
    RunAnalysis(input.frame);
    input.gravity.DeadLoad.fill(20);
    input.gravity.LiveLoad.fill(10);
    DiagramSession session(input);
    session.SetCase("Envelope");
    const DiagramInput shown = session.Input('.');
    RecordingVectorCanvas canvas;
    DrawDiagram(canvas, shown, 700, 500);
    const DiagramLayout layout = ComputeDiagramLayout(shown.frame, 700, 500);

    // "... from V1 kg·m at MEMBER to V2 kg·m at MEMBER", members as
    // "column L, storey S" or "beam B, level L", counted from 1.
    const std::string status = session.Status('.');
    const auto named = [&](const std::string& before) {
        const std::size_t at = status.find(before) + before.size();
        const double value = std::stod(status.substr(at));
        const std::size_t where = status.find(" at ", at) + 4;
        const bool column = status.compare(where, 6, "column") == 0;
        const std::size_t digits = status.find_first_of("0123456789", where);
        const int index = std::stoi(status.substr(digits)) - 1;
        const int level = std::stoi(status.substr(
                              status.find_first_of("0123456789", status.find(", ", digits)))) -
                          1;
        return std::pair{value, MemberRef{column ? MemberRef::Kind::Column : MemberRef::Kind::Beam,
                                          index, level}};
    };
    for (const char* before : {"from ", " to "}) {
        SCOPED_TRACE(before);
        const auto [value, member] = named(before);
        const std::string text = DiagramValueText(value, '.') + " ";
        const auto label = std::find_if(canvas.texts.begin(), canvas.texts.end(),
                                        [&](const auto& t) { return t.text.rfind(text, 0) == 0; });
        ASSERT_NE(label, canvas.texts.end()) << status;
        const Box& box = label->box;
        double nearest = 1e9;
        for (const Point& end : MemberEnds(layout, member)) {
            const double dx = std::max({box.left - end.x, 0.0, end.x - box.right});
            const double dy = std::max({box.top - end.y, 0.0, end.y - box.bottom});
            nearest = std::min(nearest, std::hypot(dx, dy));
        }
        EXPECT_LE(nearest, 3 * (box.bottom - box.top)) << label->text;
    }
}

}  // namespace
}  // namespace kivrel

namespace kivrel {
namespace {

// A case its method cannot solve draws nothing in place of the lateral
// forces, and the status line says why.
TEST(CaseDiagram, ACaseThatFailsDrawsNothing) {
    FrameInput input;
    input.frame = testing_support::MakeFrame({6}, {4}, {1000});
    RunAnalysis(input.frame);
    input.gravity.DeadLoad[0] = 10;
    input.properties.ColumnInertia[0] = -1;  // the stiffness analysis refuses the frame
    DiagramSession session(input);
    session.SetMethod(Method::Stiffness);
    session.SetCase("D");
    const DiagramInput drawn = session.Input('.');
    EXPECT_FALSE(drawn.loaded.has_value());
    EXPECT_FALSE(drawn.first.has_value());
    EXPECT_EQ(session.Status('.').rfind("Stiffness method: stiffness analysis:", 0), 0u)
        << session.Status('.');
    EXPECT_EQ(session.TableRows('.')[0].size(), 3u);
}

}  // namespace
}  // namespace kivrel

namespace kivrel {
namespace {

// With the columns' areas in units the joints move vertically too: the
// beam's ends rise and fall with the column under each, the windward one
// lengthening.
TEST(DeflectedShape, JointsMoveWithTheColumnsThatShorten) {
    FrameInput input;
    input.frame = testing_support::MakeFrame({6}, {4}, {50});
    input.units = {units::Force::kN, units::Length::m};
    input.properties.Modulus = ElasticModulus{.value = 200, .unit = units::Modulus::GPa};
    input.properties.InertiaUnit = units::Length::cm;
    input.properties.ColumnInertia.fill(8356);
    input.properties.BeamInertia.fill(23130);
    input.properties.AreaUnit = units::Length::cm;
    input.properties.ColumnArea.fill(5);
    const StiffnessSolution s = StiffnessAnalysis(input);
    const Displacements shape{s.Sway, s.Rotation, s.Vertical};
    ASSERT_GT(shape.vertical[0][0], 0);
    const DiagramLayout layout = ComputeDiagramLayout(input.frame, 800, 600);
    const double e = 1000;
    const MemberRef beam{MemberRef::Kind::Beam, 0, 0};
    const std::vector<Point> curve = DeflectedMember(layout, input.frame, beam, shape, e, 8);
    const std::array<Point, 2> ends = MemberEnds(layout, beam);
    EXPECT_NEAR(curve.front().y, ends[0].y - e * shape.vertical[0][0], 1e-9);
    EXPECT_NEAR(curve.back().y, ends[1].y - e * shape.vertical[1][0], 1e-9);
    const MemberRef column{MemberRef::Kind::Column, 0, 0};
    const std::vector<Point> up = DeflectedMember(layout, input.frame, column, shape, e, 8);
    EXPECT_NEAR(up.front().y, ends[0].y - e * shape.vertical[0][0], 1e-9);
    EXPECT_NEAR(up.back().y, MemberEnds(layout, column)[1].y, 1e-9);  // the base stays
}

}  // namespace
}  // namespace kivrel
