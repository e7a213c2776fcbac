/*
 * Builds reports from small frames and checks the finished document block by block: title, input
 * tables, member forces, equilibrium checks, drift, sentences and figures. Tests of layout alone
 * use Analysis(kIrregular), which fills the portal table with made-up, distinct values and runs no
 * method. Tests of the numbers go through AnalyseForReport, whose second argument asks for the
 * stiffness comparison, and then through BuildReport. Tables and paragraphs are mostly looked up
 * with After, which takes the first block of a type between a heading and the next heading, so
 * moving a block under another heading makes a lookup return null.
 */
#include "report/Report.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "ReportSupport.h"
#include "diagrams/Diagram.h"
#include "diagrams/RecordingVectorCanvas.h"
#include "methods/Methods.h"
#include "model/Analysis.h"
#include "model/Sections.h"
#include "report/ReportDrift.h"
#include "runtime/Conversions.h"
#include "runtime/Errors.h"
#include "support/ErrorOf.h"
#include "support/Frames.h"
#include "working/Working.h"

namespace kivrel {
namespace {

using namespace report_testing;
using testing_support::RecordingVectorCanvas;

// Options carries two time strings: the day alone goes to the footer, the one with the hour to the
// title block's date line. The title block has to be the document's first block, since std::get
// throws on a block of another type.
TEST(ReportTitle, ShowsTitleAndAuthorOnlyWhenGiven) {
    const ReportAnalysis a = Analysis(kIrregular);
    const Document bare = BuildReport(a, Options());
    const auto& head = std::get<TitleBlock>(bare.blocks.at(0));
    EXPECT_FALSE(head.heading.empty());
    EXPECT_EQ(head.title, "");
    EXPECT_EQ(head.lines, std::vector<std::string>{"Date: 2031-04-05 06:07"});
    // The literals around KIVREL_VERSION are joined at compile time, so the macro has to expand to
    // a string literal.
    EXPECT_EQ(bare.footer, "KIVREL " KIVREL_VERSION ", 2031-04-05");

    ReportOptions named = Options();
    named.title = "Block C, frame 3";
    named.author = "R. Hooke";
    const Document doc = BuildReport(a, named);
    const auto& full = std::get<TitleBlock>(doc.blocks.at(0));
    EXPECT_EQ(full.title, "Block C, frame 3");
    // The author's line comes before the date, and the line is left out altogether when no author
    // is given, as the single entry above shows.
    EXPECT_EQ(full.lines, (std::vector<std::string>{"Author: R. Hooke", "Date: 2031-04-05 06:07"}));
    EXPECT_EQ(doc.title, "Block C, frame 3");
}

// Input values keep the digits they need, 4.5 as "4,5" and 6 as "6", while the member tables print
// three decimals throughout. The comma passed to Options has to reach these tables too.
TEST(ReportInput, TablesHoldTheInputAsTheDialogsShowIt) {
    const Document doc = BuildReport(Analysis(kIrregular), Options(','));
    const Table* bays = After<Table>(doc, "Bays");
    ASSERT_NE(bays, nullptr);
    EXPECT_EQ(Headers(*bays), (std::vector<std::string>{"Bay", "Width (m)"}));
    ASSERT_EQ(bays->rows.size(), 2u);
    EXPECT_EQ(bays->rows[0].cells, (std::vector<std::string>{"1", "4,5"}));
    EXPECT_EQ(bays->rows[1].cells, (std::vector<std::string>{"2", "6"}));
    const Table* storeys = After<Table>(doc, "Storeys");
    ASSERT_NE(storeys, nullptr);
    EXPECT_EQ(Headers(*storeys), (std::vector<std::string>{"Storey", "Height (m)"}));
    ASSERT_EQ(storeys->rows.size(), 2u);
    EXPECT_EQ(storeys->rows[0].cells, (std::vector<std::string>{"1", "3,25"}));
    const Table* levels = After<Table>(doc, "Levels");
    ASSERT_NE(levels, nullptr);
    EXPECT_EQ(Headers(*levels), (std::vector<std::string>{"Level", "Force (kg)"}));
    ASSERT_EQ(levels->rows.size(), 2u);
    // The second level's force is negative and has a fraction, so this row covers the sign and the
    // separator together.
    EXPECT_EQ(levels->rows[1].cells, (std::vector<std::string>{"2", "-2500,5"}));
    EXPECT_EQ(After<Table>(doc, "Column lines"), nullptr) << "no areas given";
}

// No inertia or area entry is changed here, yet the section columns and the column lines' table
// appear: once the sections are stated in units, their values are listed even where they are the
// defaults. Compare the Defaults case of ReportProperties, where relative sections of 1 show
// nothing.
TEST(ReportInput, InUnitsTheTablesNameThemAndListTheSections) {
    ReportAnalysis a = Analysis(kIrregular);
    a.input.units = {units::Force::kip, units::Length::ft};
    MemberProperties& p = a.input.properties;
    p.Modulus = ElasticModulus{29000, units::Modulus::ksi};
    // A length unit stands for the inertia and the area alike; the headers raise it to the fourth
    // power for the one (in4) and to the second for the other (in2).
    p.InertiaUnit = units::Length::in;
    p.AreaUnit = units::Length::in;
    const Document doc = BuildReport(a, Options());
    EXPECT_EQ(Headers(*After<Table>(doc, "Bays")), (std::vector<std::string>{"Bay", "Width (ft)"}));
    EXPECT_EQ(
        Headers(*After<Table>(doc, "Storeys")),
        (std::vector<std::string>{"Storey", "Height (ft)", "Column second moment of area (in4)"}));
    EXPECT_EQ(
        Headers(*After<Table>(doc, "Levels")),
        (std::vector<std::string>{"Level", "Force (kip)", "Beam second moment of area (in4)"}));
    EXPECT_EQ(Headers(*After<Table>(doc, "Column lines")),
              (std::vector<std::string>{"Column line", "Column area (in2)"}));
    // The modulus has to be the first paragraph under "Input", before the next heading, because
    // After stops looking there.
    const Paragraph* modulus = After<Paragraph>(doc, "Input");
    ASSERT_NE(modulus, nullptr);
    EXPECT_EQ(modulus->text, "Elastic modulus E = 29000 ksi.");
    const Table* members = After<Table>(doc, "Columns");
    ASSERT_NE(members, nullptr);
    // Column 2 is the start moment, whose unit is put together from the frame's own force and
    // length, not from the inches of the sections.
    EXPECT_EQ(members->columns[2].unit, "kip\u00B7ft");
}

// One change to the member properties and the place where the report should show it.
struct PropertyCase {
    const char* name;
    // A plain function pointer, which the lambdas in the table convert to because they capture
    // nothing.
    void (*change)(MemberProperties&);
    const char* heading;  // of the table that gains a column, or of the table that appears
    std::size_t columns;  // that table's columns afterwards; 0 when nothing shows
};

class ReportProperties : public ::testing::TestWithParam<PropertyCase> {};

// Beyond the expected column or table, the else branches check that the other two tables stay as
// they were, so a change to one property cannot show up under another. With an empty heading none
// of the three matches, and the test demands that nothing shows.
TEST_P(ReportProperties, ShownWhereTheyDifferFromOne) {
    ReportAnalysis a = Analysis(kIrregular);
    GetParam().change(a.input.properties);
    const Document doc = BuildReport(a, Options());
    std::size_t storeys = After<Table>(doc, "Storeys")->columns.size();
    std::size_t levels = After<Table>(doc, "Levels")->columns.size();
    const Table* lines = After<Table>(doc, "Column lines");
    const std::string heading = GetParam().heading;
    if (heading == "Storeys") {
        EXPECT_EQ(storeys, GetParam().columns);
        // Row 1 is storey 2, the one the ColumnInertia case sets to 0.5; the extra column is the
        // last one.
        EXPECT_EQ(After<Table>(doc, "Storeys")->rows[1].cells.back(), "0.5");
    } else {
        EXPECT_EQ(storeys, 2u);
    }
    if (heading == "Levels") {
        EXPECT_EQ(levels, GetParam().columns);
        EXPECT_EQ(After<Table>(doc, "Levels")->rows[0].cells.back(), "3");
    } else {
        EXPECT_EQ(levels, 2u);
    }
    if (heading == "Column lines") {
        ASSERT_NE(lines, nullptr);
        EXPECT_EQ(lines->rows.size(), 3u);
        EXPECT_EQ(lines->rows[2].cells, (std::vector<std::string>{"3", "2"}));
    } else {
        EXPECT_EQ(lines, nullptr);
    }
}

// The indices are chosen for kIrregular, which has two storeys and three column lines: storeys and
// levels run from 0 to 1, column lines from 0 to 2. The expected rows in the test above depend on
// the same indices and values.
const PropertyCase kPropertyCases[] = {
    {"Defaults", [](MemberProperties&) {}, "", 0},
    {"ColumnInertia", [](MemberProperties& p) { p.ColumnInertia[1] = 0.5; }, "Storeys", 3},
    {"BeamInertia", [](MemberProperties& p) { p.BeamInertia[0] = 3; }, "Levels", 3},
    {"ColumnArea", [](MemberProperties& p) { p.ColumnArea[2] = 2; }, "Column lines", 2},
    // Entries beyond the frame's counts are not the frame's.
    {"UnusedEntries",
     [](MemberProperties& p) {
         // Index 2 is the first past the two storeys, and index 3 below the first past the three
         // column lines. A report that scanned the whole array for values other than 1 would find
         // these 7s and add a column or a table.
         p.ColumnInertia[2] = 7;
         p.BeamInertia[5] = 7;
         p.ColumnArea[3] = 7;
     },
     "", 0},
};

// The case's name becomes part of the test's name, so names have to be unique and hold no spaces
// or punctuation.
INSTANTIATE_TEST_SUITE_P(Report, ReportProperties, ::testing::ValuesIn(kPropertyCases),
                         [](const auto& info) { return std::string(info.param.name); });

// Works on the made-up table from Distinct, whose entries differ, so a swapped row or column
// changes a compared cell. No method is run and the forces are not in equilibrium.
TEST(ReportMembers, ColumnsAndBeamsApartInTheirOrderWithUnits) {
    const ReportAnalysis a = Analysis(kIrregular);
    const Document doc = BuildReport(a, Options(','));
    const Table* columns = After<Table>(doc, "Columns");
    const Table* beams = After<Table>(doc, "Beams");
    const Table* reactions = After<Table>(doc, "Support reactions");
    ASSERT_NE(columns, nullptr);
    ASSERT_NE(beams, nullptr);
    ASSERT_NE(reactions, nullptr);
    EXPECT_EQ(Headers(*columns),
              (std::vector<std::string>{"Column line", "Storey", "M start (kg·m)", "M end (kg·m)",
                                        "V (kg)", "N (kg)"}));
    EXPECT_EQ(Headers(*beams), (std::vector<std::string>{"Bay", "Level", "M start (kg·m)",
                                                         "M end (kg·m)", "V (kg)", "N (kg)"}));
    EXPECT_EQ(Headers(*reactions),
              (std::vector<std::string>{"Column line", "H (kg)", "V (kg)", "M (kg·m)"}));

    // Storeys from the top, column lines from the left within a storey.
    ASSERT_EQ(columns->rows.size(), 6u);
    std::size_t row = 0;
    for (int s = 0; s < 2; ++s) {
        for (int c = 0; c < 3; ++c, ++row) {
            const MemberForces& m = a.portal.Columns[c][s];
            EXPECT_EQ(
                columns->rows[row].cells,
                (std::vector<std::string>{std::to_string(c + 1), std::to_string(s + 1),
                                          FormatFixed3(m.MStart, ','), FormatFixed3(m.MEnd, ','),
                                          FormatFixed3(m.V, ','), FormatFixed3(m.N, ',')}))
                << row;
        }
    }
    // The values are the table's, each once: a half-way value rounds away from zero.
    EXPECT_EQ(columns->rows[4].cells[4], "101,063");
    // Two bays by two levels. The last row has k = 100 · 1 + 1 = 101, which gives 101 + 1000.125 =
    // 1101.125 for the start moment and -101 - 0.5 = -101.5 for the shear.
    ASSERT_EQ(beams->rows.size(), 4u);
    EXPECT_EQ(beams->rows[3].cells,
              (std::vector<std::string>{"2", "2", "1101,125", "-101,000", "-101,500", "101,000"}));
    ASSERT_EQ(reactions->rows.size(), 3u);
    EXPECT_EQ(reactions->rows[2].cells,
              (std::vector<std::string>{"3", "-3,000", "4,500", "6,125"}));
}

// The error comes out of AnalyseForReport, before BuildReport is reached, so a failing portal
// method leaves no document at all.
TEST_F(ReportOfAFrame, PortalFailureStopsTheReport) {
    FrameInput input = StartUp();
    // With zero bay widths the total width is 0, and the portal method divides by it to get a
    // column's share of the storey shear.
    input.frame.SpaceX.fill(0);
    EXPECT_EQ(testing_support::ErrorOf([&] { AnalyseForReport(input, true); }),
              "portal method: the bays add up to a width of 0, which leaves no tributary width to "
              "share the storey shears by");
}

// Works out the expected forces a second time, outside the report, and compares them cell by cell.
TEST_F(ReportOfAFrame, MemberTablesAreThePortalMethods) {
    const FrameInput input = StartUp();
    const ReportAnalysis a = AnalyseForReport(input, false);
    // RunAnalysis writes its results into the frame it is given, so it gets a copy, and it has to
    // run before PortalMembers reads that frame.
    FrameModel analysed = input.frame;
    RunAnalysis(analysed);
    const MemberTable portal = PortalMembers(analysed);
    EXPECT_FALSE(a.stiffness.has_value());
    // An empty failure text together with no stiffness result means the comparison was not asked
    // for, not that it failed.
    EXPECT_EQ(a.stiffnessFailure, "");
    const Document doc = BuildReport(a, Options(','));
    const Table* columns = After<Table>(doc, "Columns");
    const Table* beams = After<Table>(doc, "Beams");
    ASSERT_NE(columns, nullptr);
    ASSERT_NE(beams, nullptr);
    // Four column lines by five storeys, and below three bays by five levels; the row of a member
    // is therefore 4 · s + c for columns and 3 · s + b for beams.
    ASSERT_EQ(columns->rows.size(), 20u);
    ASSERT_EQ(beams->rows.size(), 15u);
    for (int s = 0; s < 5; ++s) {
        for (int c = 0; c < 4; ++c) {
            const MemberForces& m = portal.Columns[c][s];
            const auto& cells = columns->rows[static_cast<std::size_t>(4 * s + c)].cells;
            EXPECT_EQ(cells[2], FormatFixed3(m.MStart, ','));
            EXPECT_EQ(cells[3], FormatFixed3(m.MEnd, ','));
            EXPECT_EQ(cells[4], FormatFixed3(m.V, ','));
            EXPECT_EQ(cells[5], FormatFixed3(m.N, ','));
        }
        for (int b = 0; b < 3; ++b) {
            const MemberForces& m = portal.Beams[b][s];
            const auto& cells = beams->rows[static_cast<std::size_t>(3 * s + b)].cells;
            EXPECT_EQ(cells[2], FormatFixed3(m.MStart, ','));
            EXPECT_EQ(cells[5], FormatFixed3(m.N, ','));
        }
    }
    // The result table's numbers: a column's end moment as M_end.
    for (int s = 0; s < 5; ++s)
        for (int c = 0; c < 4; ++c)
            EXPECT_EQ(columns->rows[static_cast<std::size_t>(4 * s + c)].cells[3],
                      FormatFixed3(analysed.ColumnMoment[c][s], ','));
    // The top left column: its tributary width is 2 m of 12 m, so V = 1000 × 2 / 12 = 166.667 kg,
    // and with the hinge at mid-height of the 3 m storey M = 166.667 × 1.5 = 250 kg·m.
    EXPECT_EQ(columns->rows[0].cells[2], "-250,000");
    for (const Heading* h : Headings(doc))
        EXPECT_EQ(h->text.find("stiffness"), std::string::npos) << h->text;
}

// Shears and moments are printed with three decimals, but the residuals go through FloatToStr,
// since a small rounding error would read 0.000 in the fixed form. The expected residuals are
// taken from the analysis itself, so the test does not depend on how large they are.
TEST_F(ReportOfAFrame, ChecksShowTheirResiduals) {
    const ReportAnalysis a = AnalyseForReport(StartUp(), false);
    const Document doc = BuildReport(a, Options());
    const Table* storeys = After<Table>(doc, "Storey shears");
    const Table* levels = After<Table>(doc, "Beam shears");
    const Table* axial = After<Table>(doc, "Vertical balance");
    const Table* base = After<Table>(doc, "Overturning at the base");
    ASSERT_TRUE(storeys && levels && axial && base);
    ASSERT_EQ(storeys->rows.size(), 5u);
    ASSERT_EQ(levels->rows.size(), 5u);
    ASSERT_EQ(axial->rows.size(), 5u);
    ASSERT_EQ(base->rows.size(), 1u);
    for (std::size_t s = 0; s < 5; ++s) {
        const EquilibriumChecks::Storey& check = a.memberChecks.storeys[s];
        // A force of 1000 kg at every level adds up from the roof: storey s + 1 carries 1000 · (s
        // + 1), the same in the applied and the resisting column.
        EXPECT_EQ(storeys->rows[s].cells,
                  (std::vector<std::string>{
                      std::to_string(s + 1), FormatFixed3(1000.0 * (s + 1), '.'),
                      FormatFixed3(1000.0 * (s + 1), '.'), FloatToStr(check.difference, '.')}));
        EXPECT_EQ(axial->rows[s].cells[1], FloatToStr(a.memberChecks.axialSums[s], '.'));
        EXPECT_EQ(levels->rows[s].cells[1], FormatFixed3(a.portalChecks.levels[s].share, '.'));
    }
    // 1000 kg at heights 15, 12, 9, 6 and 3 m.
    EXPECT_EQ(base->rows[0].cells[0], "45000.000");
    // The total above is 1000 × (15 + 12 + 9 + 6 + 3) = 45000 kg·m.
    EXPECT_EQ(base->rows[0].cells[2], FloatToStr(a.memberChecks.baseDifference, '.'));
    const Paragraph* joints = After<Paragraph>(doc, "Joint moments");
    ASSERT_NE(joints, nullptr);
    // Rounding decides whether the joints balance to exactly zero, so the expected wording follows
    // the computed residual.
    EXPECT_NE(joints->text.find(a.memberChecks.jointResidual == 0 ? "balances exactly"
                                                                  : "largest residual is"),
              std::string::npos)
        << joints->text;
}

// The sentences follow the bases and the portal rule; fixed bases and
// tributary widths keep today's text.
TEST_F(ReportOfAFrame, SaysWhichBasesAndRule) {
    const auto text = [](const Document& doc) {
        std::string all;
        for (const Block& block : doc.blocks)
            if (const auto* p = std::get_if<Paragraph>(&block))
                all += p->text + "\n";
        return all;
    };
    const std::string plain = text(BuildReport(AnalyseForReport(StartUp(), true), Options()));
    EXPECT_NE(plain.find("in proportion to their tributary widths"), std::string::npos);
    EXPECT_NE(plain.find("the bases are fixed."), std::string::npos);
    EXPECT_EQ(plain.find("Bases: pinned"), std::string::npos);

    FrameInput input = StartUp();
    input.properties.bases = Bases::Pinned;
    // Under this rule four column lines have 1 + 2 + 2 + 1 = 6 shares, so an exterior column takes
    // 1/6 of the storey shear. That equals its 2 m of 12 m by tributary width, so on this frame
    // the sentences tell the two rules apart where the shares do not.
    input.properties.portalShear = PortalShear::InteriorTwice;
    const ReportAnalysis a = AnalyseForReport(input, true);
    const Document doc = BuildReport(a, Options());
    const std::string built = text(doc);
    for (const char* sentence : {"Bases: pinned", "Portal method: interior columns take twice",
                                 "every interior column takes twice the shear of an exterior one",
                                 "their heads carry the shear times the whole storey height",
                                 "the bases are pinned: they turn freely and carry no moment.",
                                 "What each pinned base does", "rigid joints and pinned bases"})
        EXPECT_NE(built.find(sentence), std::string::npos) << sentence;
    EXPECT_EQ(built.find("in proportion to their tributary widths"), std::string::npos);
    // No share by width to check, and no moment at a pin.
    EXPECT_EQ(After<Table>(doc, "Beam shears"), nullptr);
    EXPECT_NE(After<Paragraph>(doc, "Joint moments"), nullptr);
    // Compared with exact zero on purpose: a pin's moment is zero by definition, not the remainder
    // of a calculation.
    for (int c = 0; c < 4; ++c)
        EXPECT_EQ(a.portal.Reactions[c].M, 0.0);
}

// The drift section gives the estimate of a pinned ground storey.
TEST_F(ReportOfAFrame, DriftSectionNamesThePinnedGroundStoreysEstimate) {
    // A drift in units of length needs a real modulus and inertias with a unit; relative sections
    // would not give one.
    FrameInput input = StartUp();
    input.properties.Modulus = ElasticModulus{200, units::Modulus::GPa};
    input.properties.InertiaUnit = units::Length::cm;
    input.properties.ColumnInertia.fill(8000);
    input.properties.BeamInertia.fill(20000);
    // Captures the input by reference and builds the blocks anew at each call, so the second call
    // sees the bases changed in between. It calls DriftBlocks directly, without a whole report.
    const auto text = [&] {
        std::string all;
        for (const Block& block : DriftBlocks(input, "Drift", '.'))
            if (const auto* p = std::get_if<Paragraph>(&block))
                all += p->text;
        return all;
    };
    EXPECT_NE(text().find("rough next to fixed bases"), std::string::npos);
    input.properties.bases = Bases::Pinned;
    const std::string pinned = text();
    EXPECT_NE(pinned.find("on the pinned bases the ground storey's is"), std::string::npos);
    EXPECT_EQ(pinned.find("rough next to fixed bases"), std::string::npos);
}

// Sections member by member are listed as tables of lines by storeys.
TEST_F(ReportOfAFrame, MembersOwnSectionsInTablesOfLinesByStoreys) {
    FrameInput input = StartUp();
    // Starts from the sections the properties already describe, one entry for each member, so the
    // members not changed below keep the value 1 that the expected row shows.
    MemberSections m = MemberSectionsOf(input.properties);
    m.ColumnInertia[1][4] = 2.5;  // line 2, storey 5
    m.BeamInertia[2][0] = 4;      // bay 3, level 1
    input.properties.ByMember = m;
    const Document doc = BuildReport(AnalyseForReport(input, false), Options());
    const Table* columns = After<Table>(doc, "Column second moments of area");
    const Table* beams = After<Table>(doc, "Beam second moments of area");
    ASSERT_TRUE(columns && beams);
    EXPECT_EQ(Headers(*columns),
              (std::vector<std::string>{"Storey", "Line 1 (relative)", "Line 2 (relative)",
                                        "Line 3 (relative)", "Line 4 (relative)"}));
    ASSERT_EQ(columns->rows.size(), 5u);
    EXPECT_EQ(columns->rows[4].cells, (std::vector<std::string>{"5", "1", "2.5", "1", "1"}));
    ASSERT_EQ(beams->columns.size(), 4u);
    EXPECT_EQ(beams->rows[0].cells[3], "4");
    // The storeys' table no longer holds one inertia a storey.
    EXPECT_EQ(After<Table>(doc, "Storeys")->columns.size(), 2u);
}

// The figures: drawn as the diagrams layer draws them, where they belong.
TEST_F(ReportOfAFrame, FiguresAreTheFrameAndTheDiagrams) {
    // The comparison is asked for because the fifth figure needs the stiffness result, which is
    // dereferenced further down.
    const ReportAnalysis a = AnalyseForReport(StartUp(), true);
    const Document doc = BuildReport(a, Options(','));
    std::vector<const Figure*> figures;
    for (const Block& block : doc.blocks)
        if (const auto* f = std::get_if<Figure>(&block))
            figures.push_back(f);
    ASSERT_EQ(figures.size(), 5u);
    const Figure* frame = After<Figure>(doc, "The frame");
    // Compares addresses: After and the loop above both point into the same document, so equality
    // means the very same block.
    ASSERT_EQ(frame, figures[0]);
    EXPECT_FALSE(frame->fillsPage);
    EXPECT_GT(frame->heightPerWidth, 0.4);
    EXPECT_TRUE(figures[1]->fillsPage && figures[2]->fillsPage && figures[3]->fillsPage);
    EXPECT_FALSE(figures[4]->fillsPage);

    FrameModel analysed = a.input.frame;
    // Records the drawing calls on a fresh canvas and returns them as text. Two drawings count as
    // equal when their transcripts match, which requires the same size and decimal separator on
    // both sides.
    const auto transcript = [](const std::function<void(VectorCanvas&)>& draw) {
        RecordingVectorCanvas canvas;
        draw(canvas);
        return canvas.Transcript();
    };
    EXPECT_EQ(
        transcript([&](VectorCanvas& c) { frame->draw(c, 640, 500); }),
        transcript([&](VectorCanvas& c) { DrawFrameDrawing(c, analysed, 640, 500, ',', {}); }));
    // The order in which the diagrams follow the frame's drawing, hence figures[k + 1] below. The
    // last one is the moment again, this time with the stiffness method's result laid beside the
    // portal method's.
    const Quantity quantities[] = {Quantity::Moment, Quantity::Shear, Quantity::Axial,
                                   Quantity::Moment};
    for (std::size_t k = 0; k < 4; ++k) {
        DiagramInput input;
        input.frame = analysed;
        input.quantity = quantities[k];
        input.first = MethodResult{Method::Portal, a.portal, std::nullopt};
        if (k == 3)
            input.second = MethodResult{Method::Stiffness, *a.stiffness, std::nullopt};
        input.decimalSeparator = ',';
        EXPECT_EQ(transcript([&](VectorCanvas& c) { figures[k + 1]->draw(c, 640, 900); }),
                  transcript([&](VectorCanvas& c) { DrawDiagram(c, input, 640, 900); }))
            << "figure " << k + 1;
    }
    // Without the comparison, no figure of it.
    std::size_t without = 0;
    // The loop binds to a member of the temporary document, which keeps that document alive until
    // the loop ends. The frame's drawing and three portal diagrams remain.
    for (const Block& block : BuildReport(AnalyseForReport(StartUp(), false), Options()).blocks)
        without += std::holds_alternative<Figure>(block);
    EXPECT_EQ(without, 4u);
}

}  // namespace
}  // namespace kivrel
