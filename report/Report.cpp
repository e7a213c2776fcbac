/*
 * Turns a finished analysis into the blocks of the calculation report; nothing is analysed or laid
 * out here. BuildReport fills in the document's title, author and footer, adds the title block,
 * then lets each entry of ReportSections write to one ReportSink. The section functions here each
 * make a short-lived ReportBuilder on that sink, which reads the frame, units and portal results
 * from the sink's shared analysis and adds headings, text, tables and figures in reading order.
 * Figures are drawn after the builder is gone, so their callbacks own what they draw from.
 */
#include "report/Report.h"

#include <cmath>
#include <cstddef>
#include <cstdio>
#include <functional>
#include <memory>
#include <optional>
#include <utility>

#include "model/Sections.h"
#include "report/ReportBuilder.h"
#include "report/ReportLoads.h"
#include "report/ReportSections.h"
#include "runtime/Conversions.h"
#include "units/Units.h"

namespace kivrel {
namespace {

constexpr const char* kHeading = "Lateral-load analysis of a plane frame";
constexpr const char* kRelative = "relative";
// About the width of a portrait page's text, in pixels of 1/96 inch.
constexpr int kFigureWidth = 640;

}  // namespace

namespace report_detail {

// The user's title is handed on even when empty, as the block's reader expects to leave it out;
// the author's line is dropped here instead, since "Author: " with no name would still print.
void ReportBuilder::Title(const ReportOptions& options) {
    TitleBlock block;
    block.heading = kHeading;
    block.title = options.title;
    if (!options.author.empty())
        block.lines.push_back("Author: " + options.author);
    block.lines.push_back("Date: " + options.time.dateTime);
    Add(std::move(block));
}

void ReportBuilder::Frame() {
    Section("The frame");
    // Column lines bound the bays, so there is one bay fewer: 4 lines give "4 column lines (3
    // bays)", and 2 give "(1 bay)".
    const int bays = frame_.CountX - 1;
    std::string text = Count(frame_.CountX, "column line") + " (" + Count(bays, "bay") + ") and " +
                       Count(frame_.CountY, "storey");
    double width = 0, height = 0;
    for (int b = 0; b < bays; ++b)
        width += frame_.SpaceX[b];
    for (int s = 0; s < frame_.CountY; ++s)
        height += frame_.SpaceY[s];
    // Widths or heights that are each finite can still add up to infinity. The overall size is
    // then left out and the sentence closes without it.
    if (std::isfinite(width) && std::isfinite(height))
        text += ", " + Input(width) + " " + length_ + " wide and " + Input(height) + " " + length_ +
                " high";
    text +=
        ". Column lines are numbered from the left, bay b lying between column lines b and "
        "b + 1; levels and storeys are numbered from the roof down, level 1 being the roof "
        "and storey s lying between levels s and s + 1. ";
    text += a_.input.units.IsDefault()
                ? "Lengths are in metres, forces in kilograms and moments in kilogram-metres."
                : "Lengths are in " + length_ + ", forces in " + force_ + " and moments in " +
                      moment_ + ".";
    Add(Paragraph{text});
    // The callback copies the shared pointer and the separator rather than `this`: it runs when a
    // writer paints the page, and a reference to the builder or its `frame_` would dangle by then.
    Add(Figure{"The frame to scale: bays and storeys in " + length_ + ", level forces in " + force_,
               HeightPerWidth(), false,
               [analysis = shared_, sep = sep_](VectorCanvas& canvas, double w, double h) {
                   DrawFrameDrawing(canvas, analysis->input.frame, w, h, sep, analysis->input.units,
                                    analysis->input.properties.bases);
               }});
}

void ReportBuilder::Diagrams() {
    Section("Diagrams of the portal method");
    Add(
        Paragraph{"Each diagram is drawn across its member to one scale for the whole frame: the "
                  "bending moment on the tension side, the shear and the axial force on the side "
                  "opposite a positive moment, with the support reactions at the bases. Where the "
                  "frame leaves no room for a value, the member tables give it."});
    // Each quantity gets a page-sized figure, so the height ratio of 0 is not used. Passing false
    // keeps these to the portal method even when the analysis also holds stiffness results.
    for (const Quantity quantity : {Quantity::Moment, Quantity::Shear, Quantity::Axial})
        Add(Figure{"", 0, true, DiagramOf(quantity, false)});
}

// Writes the loose properties as sentences, then tables by bay, storey and level. Properties given
// member by member do not fit one value a storey, so they switch off the optional columns and the
// table of column lines, and get grids of their own at the end.
void ReportBuilder::Input() {
    Section("Input");
    const MemberProperties& p = a_.input.properties;
    // Sections in units are listed whatever their values; relative ones
    // only when they say more than 1 everywhere.
    // Member by member, each in a table of its own: lines (bays) by storeys.
    const bool byMember = p.ByMember.has_value();
    const bool columnInertia =
        !byMember && (p.InertiaUnit || Given(p.ColumnInertia, frame_.CountY));
    const bool beamInertia = !byMember && (p.InertiaUnit || Given(p.BeamInertia, frame_.CountY));
    const bool areas = !byMember && (p.AreaUnit || Given(p.ColumnArea, frame_.CountX));
    const std::string inertiaUnit = p.InertiaUnit ? units::InertiaWord(p.InertiaUnit) : kRelative;
    const std::string areaUnit = p.AreaUnit ? units::AreaWord(p.AreaUnit) : kRelative;
    if (p.Modulus)
        Add(Paragraph{"Elastic modulus E = " + Input(p.Modulus->value) + " " +
                      std::string(units::Word(p.Modulus->unit)) + "."});
    // Fixed bases and tributary widths go without saying, as they always have.
    if (p.bases == Bases::Pinned)
        Add(Paragraph{"Bases: pinned, free to turn and held horizontally and vertically."});
    if (p.portalShear == PortalShear::InteriorTwice)
        Add(Paragraph{"Portal method: interior columns take twice the shear of exterior ones."});

    Subsection("Bays");
    Table bays{{{"Bay", "", Align::Right}, {"Width", length_, Align::Right}}, {}};
    for (int b = 0; b < frame_.CountX - 1; ++b)
        bays.rows.push_back({{IntToStr(b + 1), Input(frame_.SpaceX[b])}});
    Add(std::move(bays));

    Subsection("Storeys");
    Table storeys{{{"Storey", "", Align::Right}, {"Height", length_, Align::Right}}, {}};
    if (columnInertia)
        storeys.columns.push_back({"Column second moment of area", inertiaUnit, Align::Right});
    for (int s = 0; s < frame_.CountY; ++s) {
        TableRow row{{IntToStr(s + 1), Input(frame_.SpaceY[s])}};
        // Has to follow the same flag as the heading added above, or the cells and columns of the
        // table would no longer match in number.
        if (columnInertia)
            row.cells.push_back(Input(p.ColumnInertia[s]));
        storeys.rows.push_back(std::move(row));
    }
    Add(std::move(storeys));

    Subsection("Levels");
    Table levels{{{"Level", "", Align::Right}, {"Force", force_, Align::Right}}, {}};
    if (beamInertia)
        levels.columns.push_back({"Beam second moment of area", inertiaUnit, Align::Right});
    // There are as many levels as storeys, since level 1 is the roof and the bases are not listed:
    // 3 storeys give levels 1 to 3, each with its force.
    for (int l = 0; l < frame_.CountY; ++l) {
        TableRow row{{IntToStr(l + 1), Input(frame_.ForceX[l])}};
        if (beamInertia)
            row.cells.push_back(Input(p.BeamInertia[l]));
        levels.rows.push_back(std::move(row));
    }
    Add(std::move(levels));

    if (areas) {
        Subsection("Column lines");
        Table lines{{{"Column line", "", Align::Right}, {"Column area", areaUnit, Align::Right}},
                    {}};
        for (int c = 0; c < frame_.CountX; ++c)
            lines.rows.push_back({{IntToStr(c + 1), Input(p.ColumnArea[c])}});
        Add(std::move(lines));
    }
    if (byMember) {
        const MemberSections& m = *p.ByMember;
        MemberGrid("Column second moments of area", "Storey", "Line", m.ColumnInertia,
                   frame_.CountX, inertiaUnit);
        // Beams are counted by bay, one fewer than the column lines: with 4 lines this grid has 3
        // value columns and the other two have 4.
        MemberGrid("Beam second moments of area", "Level", "Bay", m.BeamInertia, frame_.CountX - 1,
                   inertiaUnit);
        MemberGrid("Column areas", "Storey", "Line", m.ColumnArea, frame_.CountX, areaUnit);
    }
}

// The matrix is indexed by member first and storey second, the other way round from the printed
// grid: row 3 under "Bay 2" shows values[1][2].
void ReportBuilder::MemberGrid(const char* title, const char* row, const char* member,
                               const Matrix& values, int members, const std::string& unit) {
    Subsection(title);
    Table table{{{row, "", Align::Right}}, {}};
    for (int k = 0; k < members; ++k)
        table.columns.push_back({std::string(member) + " " + IntToStr(k + 1), unit, Align::Right});
    for (int s = 0; s < frame_.CountY; ++s) {
        TableRow cells{{IntToStr(s + 1)}};
        for (int k = 0; k < members; ++k)
            cells.cells.push_back(
                Input(values[static_cast<std::size_t>(k)][static_cast<std::size_t>(s)]));
        table.rows.push_back(std::move(cells));
    }
    Add(std::move(table));
}

void ReportBuilder::LateralLoads() {
    // Leaving before the heading keeps an empty section out of a report whose input has no loads.
    if (!a_.input.loads)
        return;
    Section("Lateral loads");
    for (Block& block : LateralLoadsBlocks(a_.input, sep_))
        Add(std::move(block));
}

// Only words are made here, chosen by the same properties that steer the analysis, so a change to
// the portal rules has to be made in this text too.
void ReportBuilder::Method() {
    Section("Method");
    const bool twice = a_.input.properties.portalShear == PortalShear::InteriorTwice;
    const bool pinned = a_.input.properties.bases == Bases::Pinned;
    std::string method =
        "The portal method takes the point of contraflexure of every column at mid-height "
        "and of every beam at mid-span, where the bending moment is zero. The shear of each "
        "storey, the sum of the level forces above it, is shared among the storey's columns ";
    // With 4 column lines the first rule gives V / 6 to each exterior column and V / 3 to each
    // interior one, which adds up to V. With bays of 4 and 6 the second gives tributary widths of
    // 2, 5 and 3, so 20, 50 and 30 per cent.
    method += twice ? "so that every interior column takes twice the shear of an exterior "
                      "one: an exterior column V / (2 (n - 1)), an interior one V / (n - 1), "
                      "for n column lines, the rule most textbooks teach."
                    : "in proportion to their tributary widths, half the width of each bay "
                      "beside the column.";
    method +=
        " Each column's end moments are its shear times half the storey height, the "
        "beam moments and shears follow from the balance of the moments at every joint, and "
        "the axial forces from the vertical balance of the joints.";
    // For a column shear of 10 in a ground storey 4 high, fixed bases give 20 at head and foot;
    // pinned ones give 40 at the head and 0 at the foot.
    if (pinned)
        method +=
            " On the pinned bases the ground storey's columns have their point of "
            "contraflexure at the pins: their heads carry the shear times the whole storey "
            "height, their feet no moment.";
    Add(Paragraph{method});
    // The sign rules that the member tables rely on. End moments of -20 and 20 over a length of 4
    // give V = 10. Dead or live loads on the beams change only the wording about loads along a
    // member, not the portal results shown.
    Add(Paragraph{
        "Members run from start to end: columns from top to bottom, beams from left to "
        "right. A bending moment is positive where the tension is on the right-hand side of "
        "someone walking from start to end (beams: the bottom face; columns: the left "
        "face); the shear is V = (M end - M start) / length, as " +
        std::string(HasBeamLoads() ? "the level forces load no member along it"
                                   : "no member carries a load along it") +
        "; the axial force N is positive in tension. The level forces act from left "
        "to right at column line 1, a negative force from right to left; the bases are " +
        std::string(a_.input.properties.bases == Bases::Pinned
                        ? "pinned: they turn freely and carry no moment."
                        : "fixed.")});
}

void ReportBuilder::Members() {
    Section("Member forces by the portal method");
    Subsection("Columns");
    Add(ColumnTable(a_.portal));
    Subsection("Beams");
    Add(BeamTable(a_.portal));
    Subsection("Support reactions");
    Add(Paragraph{a_.input.properties.bases == Bases::Pinned
                      ? "What each pinned base does to the frame: H positive to the right, V "
                        "positive upwards; a pin carries no moment."
                      : "What each fixed base does to the frame: H positive to the right, V "
                        "positive upwards, M positive counter-clockwise."});
    Table reactions{{{"Column line", "", Align::Right},
                     {"H", force_, Align::Right},
                     {"V", force_, Align::Right},
                     {"M", moment_, Align::Right}},
                    {}};
    // One row a column line, with H, V and M in the order of the headings; pinned bases keep the M
    // column, so the table has one shape for both kinds.
    for (int c = 0; c < frame_.CountX; ++c) {
        const SupportReaction& r = a_.portal.Reactions[c];
        reactions.rows.push_back({{IntToStr(c + 1), Result(r.H), Result(r.V), Result(r.M)}});
    }
    Add(std::move(reactions));
}

// Loads of either sign count, and the first one found settles it. Both load rows must hold at
// least CountY entries.
bool ReportBuilder::HasBeamLoads() const {
    for (std::size_t s = 0; s < static_cast<std::size_t>(frame_.CountY); ++s)
        if (a_.input.gravity.DeadLoad[s] != 0 || a_.input.gravity.LiveLoad[s] != 0)
            return true;
    return false;
}

// Goes storey by storey from the roof, across the lines in each: with 3 lines the rows read 1-1,
// 2-1, 3-1, then 1-2. The member table itself is indexed by line first.
Table ReportBuilder::ColumnTable(const MemberTable& members) const {
    Table table{ForceColumns("Column line", "Storey"), {}};
    for (int s = 0; s < frame_.CountY; ++s)
        for (int c = 0; c < frame_.CountX; ++c)
            table.rows.push_back(ForceRow(c, s, members.Columns[c][s]));
    return table;
}

Table ReportBuilder::BeamTable(const MemberTable& members) const {
    Table table{ForceColumns("Bay", "Level"), {}};
    for (int l = 0; l < frame_.CountY; ++l)
        for (int b = 0; b < frame_.CountX - 1; ++b)
            table.rows.push_back(ForceRow(b, l, members.Beams[b][l]));
    return table;
}

// The order here is a contract with ForceRow, which fills the same six columns by position.
std::vector<TableColumn> ReportBuilder::ForceColumns(const char* line, const char* level) const {
    return {{line, "", Align::Right},           {level, "", Align::Right},
            {"M start", moment_, Align::Right}, {"M end", moment_, Align::Right},
            {"V", force_, Align::Right},        {"N", force_, Align::Right}};
}

TableRow ReportBuilder::ForceRow(int line, int level, const MemberForces& m) const {
    return {{IntToStr(line + 1), IntToStr(level + 1), Result(m.MStart), Result(m.MEnd), Result(m.V),
             Result(m.N)}};
}

// The cast keeps the fraction in the division: a picture 480 high at the width of 640 gives 0.75.
double ReportBuilder::HeightPerWidth() const {
    return static_cast<double>(DiagramPictureHeight(frame_, kFigureWidth)) / kFigureWidth;
}

// Gathers everything the drawing needs into a DiagramInput of its own, so the callback depends on
// neither the builder nor the sink. Asking for a comparison when the analysis has no stiffness
// results gives the portal diagram alone.
std::function<void(VectorCanvas&, double, double)> ReportBuilder::DiagramOf(Quantity quantity,
                                                                            bool compared) const {
    DiagramInput input;
    input.frame = frame_;
    input.bases = a_.input.properties.bases;
    input.quantity = quantity;
    input.first = MethodResult{Method::Portal, a_.portal, std::nullopt};
    if (compared && a_.stiffness)
        input.second = MethodResult{Method::Stiffness, *a_.stiffness, std::nullopt};
    input.decimalSeparator = sep_;
    input.units = a_.input.units;
    // Held by shared pointer because std::function copies its callable: copies of the figure then
    // share one input instead of duplicating the frame and member tables.
    return [input = std::make_shared<const DiagramInput>(std::move(input))](
               VectorCanvas& canvas, double w, double h) { DrawDiagram(canvas, *input, w, h); };
}

}  // namespace report_detail

using report_detail::ReportBuilder;

// localtime_r fills the local struct, where localtime would use a static buffer shared between
// callers. The longer text, such as "2024-05-01 14:30", takes 16 characters and the ending null,
// well within 32.
ReportTime LocalReportTime(std::time_t when) {
    std::tm local{};
    localtime_r(&when, &local);
    char date[32] = {};
    char dateTime[32] = {};
    std::strftime(date, sizeof date, "%Y-%m-%d", &local);
    std::strftime(dateTime, sizeof dateTime, "%Y-%m-%d %H:%M", &local);
    return {date, dateTime};
}

// A builder made for the one call is enough, since its blocks go to the sink and it keeps no state
// from one section to the next.
void WriteFrameSection(ReportSink& out) {
    ReportBuilder(out).Frame();
}

void WriteInputSection(ReportSink& out) {
    ReportBuilder(out).Input();
}

void WriteLateralLoadsSection(ReportSink& out) {
    ReportBuilder(out).LateralLoads();
}

void WriteMethodSection(ReportSink& out) {
    ReportBuilder(out).Method();
}

void WriteMembersSection(ReportSink& out) {
    ReportBuilder(out).Members();
}

void WriteDiagramsSection(ReportSink& out) {
    ReportBuilder(out).Diagrams();
}

Document BuildReport(const ReportAnalysis& analysis, const ReportOptions& options) {
    Document document;
    // A viewer needs some title to show, so the report's own heading stands in for an empty one.
    document.title = options.title.empty() ? kHeading : options.title;
    document.author = options.author;
    document.footer = "KIVREL " KIVREL_VERSION ", " + options.time.date;
    ReportSink out(analysis, options, document);
    // Has to come before the sections, as blocks are laid out in the order they are added.
    ReportBuilder(out).Title(options);
    for (const ReportSection& section : ReportSections())
        section.write(out);
    return document;
}

}  // namespace kivrel
