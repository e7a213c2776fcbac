/*
 * Runs the analysis methods on small frames and checks what a diagram session makes of the
 * results: the input for the drawing, the status line and the member table. The session tests
 * share one pattern: build a session from an analysed frame, set method, comparison, quantity,
 * ratio or case, then read the outcome, which follows the choices in force at that moment. Most
 * expected numbers come from one bay simple enough to work out by hand. A second frame, with a
 * storey of no height, lets one method fail while another succeeds.
 */
#include "diagrams/DiagramSession.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "methods/Methods.h"
#include "model/Analysis.h"
#include "support/Frames.h"

namespace kivrel {
namespace {

using testing_support::MakeFrame;
using Kind = MemberRef::Kind;

// The methods' worked example, analysed as "Start Analys..." leaves it.
FrameModel AnalysedOneBay() {
    // By the portal method each column takes 500 kg with zero moment at mid-height, 2 m from
    // either end, so its end moments are 1000. Many of the numbers below start from this.
    FrameModel frame = MakeFrame({6}, {4}, {1000});
    RunAnalysis(frame);
    return frame;
}

// Two storeys, the lower of no height: the portal method copes, the stiffness method cannot.
FrameModel AnalysedFlatStorey() {
    FrameModel frame = MakeFrame({4, 4}, {3, 0}, {1000, 1000});
    RunAnalysis(frame);
    return frame;
}

TEST(RunDiagramMethod, GivesEachMethodsTableAndTheStiffnessShape) {
    const FrameModel frame = AnalysedOneBay();
    const MethodOutcome portal = RunDiagramMethod(Method::Portal, FrameInput{frame, {}, {}});
    ASSERT_TRUE(portal.result);
    EXPECT_EQ(portal.result->members.Columns[0][0], PortalMembers(frame).Columns[0][0]);
    EXPECT_FALSE(portal.result->shape);
    const MethodOutcome stiffness = RunDiagramMethod(Method::Stiffness, FrameInput{frame, {}, {}});
    ASSERT_TRUE(stiffness.result);
    // With equal inertias k = (1/6)/(1/4) = 2/3, and the head carries 2000 · 3k/(1 + 6k) = 2000 ·
    // 2/5 = 800, less than the portal method's 1000 because the beam yields.
    EXPECT_NEAR(stiffness.result->members.Columns[0][0].MStart, -800, 1e-6);
    ASSERT_TRUE(stiffness.result->shape);
    EXPECT_GT(stiffness.result->shape->sway[0], 0);  // pushed to the right
    // The joint turns clockwise as the frame sways to the right, and that sense counts as
    // negative.
    EXPECT_LT(stiffness.result->shape->rotation[0][0], 0);
}

TEST(RunDiagramMethod, AMethodThatCannotSolveGivesItsMessage) {
    const MethodOutcome outcome =
        RunDiagramMethod(Method::Stiffness, FrameInput{AnalysedFlatStorey(), {}, {}});
    EXPECT_FALSE(outcome.result);
    // The message counts storeys from 1 at the top, so the flat one at index 1 is storey 2.
    EXPECT_NE(outcome.error.find("storey 2 has a height of 0 m"), std::string::npos)
        << outcome.error;
}

TEST(PropertiesWithRatio, TheRatioSetsTheBeamsUnlessAFileGaveTheProperties) {
    // The columns stay at 1, which makes the beams' inertia equal to the ratio itself. It is
    // filled in along the array, not just for the bays a frame has.
    const MemberProperties ratio = PropertiesWithRatio(MemberProperties{}, 2.5);
    EXPECT_EQ(ratio.BeamInertia[0], 2.5);
    EXPECT_EQ(ratio.BeamInertia[19], 2.5);
    EXPECT_EQ(ratio.ColumnInertia[0], 1.0);
    EXPECT_EQ(ratio.ColumnArea[0], 1.0);
    MemberProperties given;
    // One inertia that differs from the default is enough for the properties to count as given;
    // the ratio is then ignored and everything is returned unchanged.
    given.ColumnInertia[1] = 3;
    EXPECT_TRUE(InertiasGiven(given));
    EXPECT_EQ(PropertiesWithRatio(given, 2.5), given);
    // Column areas alone leave the ratio to the window, and are kept.
    MemberProperties areas;
    areas.ColumnArea[0] = 2;
    EXPECT_FALSE(InertiasGiven(areas));
    const MemberProperties withRatio = PropertiesWithRatio(areas, 2.5);
    EXPECT_EQ(withRatio.ColumnArea[0], 2.0);
    EXPECT_EQ(withRatio.BeamInertia[3], 2.5);
}

TEST(DiagramSession, VeryStiffBeamsBringTheStiffnessMethodToThePortalValues) {
    DiagramSession session(FrameInput{AnalysedOneBay(), {}, {}});
    ASSERT_TRUE(session.RatioApplies());
    session.SetMethod(Method::Stiffness);
    const double plain = session.Input('.').first->members.Columns[0][0].MStart;
    EXPECT_NEAR(plain, -800, 1e-6);
    // As k grows, 3k/(1 + 6k) tends to 1/2 and the head moment to 2000 / 2 = 1000, the value the
    // portal method assumes from the start.
    session.SetRatioText("1e6", '.');
    EXPECT_NEAR(session.Input('.').first->members.Columns[0][0].MStart, -1000, 0.01);
    // The portal method does not depend on it.
    session.SetMethod(Method::Portal);
    EXPECT_EQ(session.Input('.').first->members.Columns[0][0].MStart, -1000);
}

TEST(DiagramSession, ABadRatioLeavesTheStiffnessMethodWithItsMessage) {
    DiagramSession session(FrameInput{AnalysedOneBay(), {}, {}});
    session.SetMethod(Method::Stiffness);
    // Text that cannot be read does not fall back to the last good ratio: the method gives no
    // result, and the status line carries the reason until a valid ratio is set.
    session.SetRatioText("abc", '.');
    EXPECT_FALSE(session.Input('.').first);
    EXPECT_EQ(session.Status('.'), "Stiffness method: 'abc' is not a valid floating point value");
    session.SetRatioText("0", '.');
    EXPECT_EQ(session.Status('.'),
              "Stiffness method: The ratio of beam to column inertia must be greater than 0");
    session.SetRatioText("2,5", ',');
    ASSERT_TRUE(session.Input(',').first);
    // k = (2.5/6)/(1/4) = 5/3: each column's head carries (Ph/2)·3k/(1+6k).
    const double k = 5.0 / 3;
    // With k = 5/3 this is 2000 · 5/11, about 909.09, between the 800 of equal inertias and the
    // 1000 of rigid beams.
    EXPECT_NEAR(session.Input(',').first->members.Columns[0][0].MStart, -2000 * 3 * k / (1 + 6 * k),
                1e-6);
}

TEST(DiagramSession, PropertiesFromAFileAreUsedAsTheyAre) {
    MemberProperties given;
    given.BeamInertia.fill(1e6);
    DiagramSession session(FrameInput{AnalysedOneBay(), given, {}});
    EXPECT_FALSE(session.RatioApplies());
    // Were this ratio applied, the head moment would be -800; the -1000 below shows that the beams
    // kept their 1e6.
    session.SetRatioText("1", '.');
    session.SetMethod(Method::Stiffness);
    EXPECT_NEAR(session.Input('.').first->members.Columns[0][0].MStart, -1000, 0.01);
}

TEST(DiagramSession, StatusTellsTheLargestValueOrTheLargestDifference) {
    DiagramSession session(FrameInput{AnalysedOneBay(), {}, {}});
    // All end moments have the magnitude 1000 here. The first member in order is named, and its
    // value keeps its sign.
    EXPECT_EQ(session.Status('.'),
              "Portal method: largest bending moment -1000.000 kg\u00B7m, at column 1, storey 1");
    session.SetCompare(Method::Stiffness);
    // Portal less stiffness: -200 at the head of column 1, a sixth of the largest 1200.
    EXPECT_EQ(session.Status('.'),
              "Largest difference -200.000 kg\u00B7m, -16.667% of the largest bending moment by "
              "the stiffness method, at column 1, storey 1");
    // The column's axial force is 2000 / 6 = 333.333 by the portal method and 1600 / 6 = 266.667
    // by the stiffness method. The difference of 66.667 is set against the largest axial force in
    // the whole frame, the beam's 500, and not against the column's own, hence 13.333%.
    session.SetQuantity(Quantity::Axial);
    EXPECT_EQ(session.Status(','),
              "Largest difference 66,667 kg, 13,333% of the largest axial force by the stiffness "
              "method, at column 1, storey 1");
}

TEST(DiagramSession, TheDeflectedShapeIsTheStiffnessMethodsAlone) {
    DiagramSession session(FrameInput{AnalysedOneBay(), {}, {}});
    session.SetCompare(Method::Cantilever);
    // The deflection overrides both choices: the stiffness method is shown although it was not
    // chosen, and the comparison set just before is dropped from the input.
    session.SetQuantity(Quantity::Deflection);
    EXPECT_EQ(session.ShownMethod(), Method::Stiffness);
    EXPECT_EQ(session.ComparedMethod(), std::nullopt);
    const DiagramInput input = session.Input('.');
    ASSERT_TRUE(input.first);
    EXPECT_TRUE(input.first->shape);
    EXPECT_FALSE(input.second);
    // A method compared with itself is compared with nothing.
    session.SetQuantity(Quantity::Moment);
    // The comparison was set to the cantilever method above, so this makes both choices the same.
    session.SetMethod(Method::Cantilever);
    EXPECT_EQ(session.ComparedMethod(), std::nullopt);
}

TEST(DiagramSession, AFailingMethodDrawsNothingAndTheOtherStays) {
    DiagramSession session(FrameInput{AnalysedFlatStorey(), {}, {}});
    session.SetCompare(Method::Stiffness);
    const DiagramInput input = session.Input('.');
    EXPECT_TRUE(input.first);
    EXPECT_FALSE(input.second);
    // The failure of the compared method takes the place of the largest difference in the status
    // line.
    EXPECT_EQ(session.Status('.').rfind("Stiffness method: stiffness analysis: storey 2", 0), 0u)
        << session.Status('.');
    // Its columns of differences are left out; the shown method's values stay.
    const std::vector<std::vector<std::string>> rows = session.TableRows('.');
    // Three column lines by two storeys and two bays by two levels, ten rows. Each has three cells
    // that name the member and four values.
    ASSERT_EQ(rows.size(), 3u * 2 + 2u * 2);
    EXPECT_EQ(rows[0].size(), 7u);
}

TEST(DiagramSession, TableHasEveryMemberWithItsDifferences) {
    DiagramSession session(FrameInput{AnalysedOneBay(), {}, {}});
    EXPECT_EQ(session.TableHeadings(),
              (std::vector<std::string>{"Member", "Line or bay", "Storey or level", "M start",
                                        "M end", "V", "N"}));
    session.SetCompare(Method::Stiffness);
    const std::vector<std::string> headings = session.TableHeadings();
    // The seven headings from before, followed by one difference for each of the four values.
    ASSERT_EQ(headings.size(), 11u);
    EXPECT_EQ(headings[7], "\u0394M start");
    EXPECT_EQ(headings[10], "\u0394N");
    const std::vector<std::vector<std::string>> rows = session.TableRows(',');
    ASSERT_EQ(rows.size(), 3u);
    // Differences are the shown method less the compared one: 1000 - 1200 = -200 at the foot,
    // nothing for the shear, which both methods put at 500, and 333.333 - 266.667 = 66.667 for the
    // axial force.
    EXPECT_EQ(rows[0],
              (std::vector<std::string>{"column", "1", "1", "-1000,000", "1000,000", "500,000",
                                        "333,333", "-200,000", "-200,000", "0,000", "66,667"}));
    EXPECT_EQ(rows[2][0], "beam");
    EXPECT_EQ(rows[2][3], "1000,000");
    EXPECT_EQ(rows[2][7], "200,000");
}

TEST(LargestDifference, IsZeroForAMethodAgainstItself) {
    const MemberTable table = PortalMembers(AnalysedOneBay());
    const Difference d = LargestDifference(table, table, Quantity::Shear);
    EXPECT_EQ(d.value, 0);
    EXPECT_EQ(d.percent, 0);
    // When nothing differs, the first member still stands as the place, so the result names a
    // valid member.
    EXPECT_EQ(d.where, (MemberRef{Kind::Column, 0, 0}));
}

TEST(MemberName, CountsFromOne) {
    // Both indices start at 0 and are raised by one; the level is called a storey for a column and
    // a level for a beam.
    EXPECT_EQ(MemberName({Kind::Column, 1, 4}), "column 2, storey 5");
    EXPECT_EQ(MemberName({Kind::Beam, 0, 2}), "beam 1, level 3");
}

}  // namespace
}  // namespace kivrel

namespace kivrel {
namespace {

// The combined forces of a response spectrum, given to the session: offered
// as the last case, drawn on both sides, tabled and summed up as given.
TEST(DiagramSession, SpectrumCaseDrawsTheCombinedMagnitudesOnBothSides) {
    DiagramSession session(FrameInput{AnalysedOneBay(), {}, {}});
    EXPECT_NE(session.CaseChoices().back(), "Spectrum");
    MemberTable combined;
    // The counts match the frame of one bay and one storey, two column lines and one level.
    combined.CountX = 2;
    combined.CountY = 1;
    // The entries start with the moments at start and end, then the shear. All are positive, as
    // combined magnitudes carry no sign.
    combined.Columns[0][0] = {12, 30, 10.5, 4};
    combined.Columns[1][0] = {14, 36, 12.5, 4};
    combined.Beams[0][0] = {20, 18, 6.3, 1};
    // Set to values other than zero so that the check for missing reactions below proves
    // something.
    combined.Reactions[0] = {10.5, 4, 30};
    MemberMiddles middles;
    // The mean of this column's ends would be (14 + 36) / 2 = 25, so 11 can only come from the
    // middles given.
    middles.Columns[1][0] = 11;
    session.SetSpectrum(combined, middles);
    EXPECT_EQ(session.CaseChoices().back(), "Spectrum");
    // The case can be chosen only once the spectrum has been given, since it is not among the
    // choices before that.
    session.SetCase("Spectrum");
    ASSERT_EQ(session.ShownCase(), "Spectrum");
    const std::optional<CaseDrawing> drawing = session.Input('.').loaded;
    ASSERT_TRUE(drawing && drawing->smallest);
    // Like the envelope this case has a second set of forces, here the first with its signs
    // turned, but no combinations to name beside the values.
    EXPECT_FALSE(drawing->envelope);
    EXPECT_EQ(drawing->forces.Columns[1][0].MEnd, 36);
    EXPECT_EQ(drawing->smallest->Columns[1][0].MEnd, -36);
    EXPECT_EQ(drawing->smallest->Beams[0][0].VStart, -6.3);
    // The middle as combined, not the mean of the ends' magnitudes.
    EXPECT_EQ(drawing->forces.Columns[1][0].MMid, 11);
    EXPECT_EQ(drawing->smallest->Columns[1][0].MMid, -11);
    // Magnitudes have no direction: no reactions are drawn for them.
    EXPECT_EQ(drawing->forces.Reactions[0].M, 0);
    EXPECT_EQ(session.Status('.'),
              "Response spectrum, every mode combined by the stiffness method: largest "
              "bending moment 36.000 kg\u00B7m, at column 2, storey 1");
    // The table lists each magnitude once, without the mirrored values that the drawing needs.
    const std::vector<std::vector<std::string>> rows = session.TableRows('.');
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_EQ(rows[1][5], "36.000");  // column 2's M end
}

}  // namespace
}  // namespace kivrel
