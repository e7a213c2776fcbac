#include "report/Report.h"

#include <cmath>
#include <cstddef>
#include <cstdio>
#include <functional>
#include <memory>
#include <optional>
#include <utility>

#include "diagrams/Diagram.h"
#include "model/Sections.h"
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

// Writes the lateral analysis's sections, one builder a section.
class ReportBuilder {
public:
    explicit ReportBuilder(ReportSink& out)
        : out_(out),
          shared_(out.SharedAnalysis()),
          a_(*shared_),
          frame_(a_.input.frame),
          sep_(out.Separator()),
          moment_(units::MomentText(a_.input.units)),
          force_(units::Word(a_.input.units.force)),
          length_(units::Word(a_.input.units.length)) {}

    void Title(const ReportOptions& options) {
        TitleBlock block;
        block.heading = kHeading;
        block.title = options.title;
        if (!options.author.empty())
            block.lines.push_back("Author: " + options.author);
        block.lines.push_back("Date: " + options.time.dateTime);
        Add(std::move(block));
    }

    void Frame() {
        Section("The frame");
        const int bays = frame_.CountX - 1;
        std::string text = Count(frame_.CountX, "column line") + " (" + Count(bays, "bay") +
                           ") and " + Count(frame_.CountY, "storey");
        double width = 0, height = 0;
        for (int b = 0; b < bays; ++b)
            width += frame_.SpaceX[b];
        for (int s = 0; s < frame_.CountY; ++s)
            height += frame_.SpaceY[s];
        if (std::isfinite(width) && std::isfinite(height))
            text += ", " + Input(width) + " " + length_ + " wide and " + Input(height) + " " +
                    length_ + " high";
        text +=
            ". Column lines are numbered from the left, bay b lying between column lines b and "
            "b + 1; levels and storeys are numbered from the roof down, level 1 being the roof "
            "and storey s lying between levels s and s + 1. ";
        text += a_.input.units.IsDefault()
                    ? "Lengths are in metres, forces in kilograms and moments in kilogram-metres."
                    : "Lengths are in " + length_ + ", forces in " + force_ + " and moments in " +
                          moment_ + ".";
        Add(Paragraph{text});
        Add(Figure{
            "The frame to scale: bays and storeys in " + length_ + ", level forces in " + force_,
            HeightPerWidth(), false,
            [analysis = shared_, sep = sep_](VectorCanvas& canvas, double w, double h) {
                DrawFrameDrawing(canvas, analysis->input.frame, w, h, sep, analysis->input.units,
                                 analysis->input.properties.bases);
            }});
    }

    void Diagrams() {
        Section("Diagrams of the portal method");
        Add(Paragraph{
            "Each diagram is drawn across its member to one scale for the whole frame: the "
            "bending moment on the tension side, the shear and the axial force on the side "
            "opposite a positive moment, with the support reactions at the bases. Where the "
            "frame leaves no room for a value, the member tables give it."});
        for (const Quantity quantity : {Quantity::Moment, Quantity::Shear, Quantity::Axial})
            Add(Figure{"", 0, true, DiagramOf(quantity, false)});
    }

    void Input() {
        Section("Input");
        const MemberProperties& p = a_.input.properties;
        // Sections in units are listed whatever their values; relative ones
        // only when they say more than 1 everywhere.
        // Member by member, each in a table of its own: lines (bays) by storeys.
        const bool byMember = p.ByMember.has_value();
        const bool columnInertia =
            !byMember && (p.InertiaUnit || Given(p.ColumnInertia, frame_.CountY));
        const bool beamInertia =
            !byMember && (p.InertiaUnit || Given(p.BeamInertia, frame_.CountY));
        const bool areas = !byMember && (p.AreaUnit || Given(p.ColumnArea, frame_.CountX));
        const std::string inertiaUnit =
            p.InertiaUnit ? units::InertiaWord(p.InertiaUnit) : kRelative;
        const std::string areaUnit = p.AreaUnit ? units::AreaWord(p.AreaUnit) : kRelative;
        if (p.Modulus)
            Add(Paragraph{"Elastic modulus E = " + Input(p.Modulus->value) + " " +
                          std::string(units::Word(p.Modulus->unit)) + "."});
        // Fixed bases and tributary widths go without saying, as they always have.
        if (p.bases == Bases::Pinned)
            Add(Paragraph{"Bases: pinned, free to turn and held horizontally and vertically."});
        if (p.portalShear == PortalShear::InteriorTwice)
            Add(Paragraph{
                "Portal method: interior columns take twice the shear of exterior ones."});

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
            if (columnInertia)
                row.cells.push_back(Input(p.ColumnInertia[s]));
            storeys.rows.push_back(std::move(row));
        }
        Add(std::move(storeys));

        Subsection("Levels");
        Table levels{{{"Level", "", Align::Right}, {"Force", force_, Align::Right}}, {}};
        if (beamInertia)
            levels.columns.push_back({"Beam second moment of area", inertiaUnit, Align::Right});
        for (int l = 0; l < frame_.CountY; ++l) {
            TableRow row{{IntToStr(l + 1), Input(frame_.ForceX[l])}};
            if (beamInertia)
                row.cells.push_back(Input(p.BeamInertia[l]));
            levels.rows.push_back(std::move(row));
        }
        Add(std::move(levels));

        if (areas) {
            Subsection("Column lines");
            Table lines{
                {{"Column line", "", Align::Right}, {"Column area", areaUnit, Align::Right}}, {}};
            for (int c = 0; c < frame_.CountX; ++c)
                lines.rows.push_back({{IntToStr(c + 1), Input(p.ColumnArea[c])}});
            Add(std::move(lines));
        }
        if (byMember) {
            const MemberSections& m = *p.ByMember;
            MemberGrid("Column second moments of area", "Storey", "Line", m.ColumnInertia,
                       frame_.CountX, inertiaUnit);
            MemberGrid("Beam second moments of area", "Level", "Bay", m.BeamInertia,
                       frame_.CountX - 1, inertiaUnit);
            MemberGrid("Column areas", "Storey", "Line", m.ColumnArea, frame_.CountX, areaUnit);
        }
    }

    // A row a storey (level), a column a column line (bay).
    void MemberGrid(const char* title, const char* row, const char* member, const Matrix& values,
                    int members, const std::string& unit) {
        Subsection(title);
        Table table{{{row, "", Align::Right}}, {}};
        for (int k = 0; k < members; ++k)
            table.columns.push_back(
                {std::string(member) + " " + IntToStr(k + 1), unit, Align::Right});
        for (int s = 0; s < frame_.CountY; ++s) {
            TableRow cells{{IntToStr(s + 1)}};
            for (int k = 0; k < members; ++k)
                cells.cells.push_back(
                    Input(values[static_cast<std::size_t>(k)][static_cast<std::size_t>(s)]));
            table.rows.push_back(std::move(cells));
        }
        Add(std::move(table));
    }

    void LateralLoads() {
        if (!a_.input.loads)
            return;
        Section("Lateral loads");
        for (Block& block : LateralLoadsBlocks(a_.input, sep_))
            Add(std::move(block));
    }

    void Method() {
        Section("Method");
        const bool twice = a_.input.properties.portalShear == PortalShear::InteriorTwice;
        const bool pinned = a_.input.properties.bases == Bases::Pinned;
        std::string method =
            "The portal method takes the point of contraflexure of every column at mid-height "
            "and of every beam at mid-span, where the bending moment is zero. The shear of each "
            "storey, the sum of the level forces above it, is shared among the storey's columns ";
        method += twice ? "so that every interior column takes twice the shear of an exterior "
                          "one: an exterior column V / (2 (n - 1)), an interior one V / (n - 1), "
                          "for n column lines, the rule most textbooks teach."
                        : "in proportion to their tributary widths, half the width of each bay "
                          "beside the column.";
        method +=
            " Each column's end moments are its shear times half the storey height, the "
            "beam moments and shears follow from the balance of the moments at every joint, and "
            "the axial forces from the vertical balance of the joints.";
        if (pinned)
            method +=
                " On the pinned bases the ground storey's columns have their point of "
                "contraflexure at the pins: their heads carry the shear times the whole storey "
                "height, their feet no moment.";
        Add(Paragraph{method});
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

    void Members() {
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
        for (int c = 0; c < frame_.CountX; ++c) {
            const SupportReaction& r = a_.portal.Reactions[c];
            reactions.rows.push_back({{IntToStr(c + 1), Result(r.H), Result(r.V), Result(r.M)}});
        }
        Add(std::move(reactions));
    }

    void Checks() {
        const EquilibriumChecks& portal = a_.portalChecks;
        const MemberChecks& members = a_.memberChecks;
        Section("Equilibrium checks");
        Add(Paragraph{
            "Each check works a balance out afresh from the input and the member forces above. "
            "A residual is the result less the reference, shown in full: what the arithmetic "
            "leaves over, zero where the balance holds exactly."});

        Subsection("Storey shears");
        Table storeys{{{"Storey", "", Align::Right},
                       {"Column shears added up", force_, Align::Right},
                       {"Storey shear", force_, Align::Right},
                       {"Residual", force_, Align::Right}},
                      {}};
        for (std::size_t s = 0; s < members.storeys.size(); ++s) {
            const EquilibriumChecks::Storey& storey = members.storeys[s];
            storeys.rows.push_back({{Number(s), Result(storey.columnSum), Result(storey.shear),
                                     Residual(storey.difference)}});
        }
        Add(std::move(storeys));

        // Without tributary sharing there is no share for a beam to meet.
        if (!portal.levels.empty())
            BeamShearChecks(portal);
        JointAndBaseChecks(members);
    }

    void BeamShearChecks(const EquilibriumChecks& portal) {
        Subsection("Beam shears");
        Add(Paragraph{
            "By tributary sharing every beam of a level carries the same shear; the residual "
            "is that of the beam farthest from the share."});
        Table levels{{{"Level", "", Align::Right},
                      {"Share", force_, Align::Right},
                      {"Residual", force_, Align::Right}},
                     {}};
        for (std::size_t l = 0; l < portal.levels.size(); ++l) {
            const EquilibriumChecks::Level& level = portal.levels[l];
            levels.rows.push_back({{Number(l), Result(level.share), Residual(level.difference)}});
        }
        Add(std::move(levels));
    }

    void JointAndBaseChecks(const MemberChecks& members) {
        Subsection("Joint moments");
        std::string joints =
            "At every joint the moments of the columns above and below less those of the beams "
            "on the left and right: ";
        if (members.jointResidual == 0)
            joints += "every joint balances exactly, the largest residual is 0 " + moment_ + ".";
        else
            joints += "the largest residual is " + Residual(members.jointResidual) + " " + moment_ +
                      ", at column line " + IntToStr(members.jointColumnLine) + ", level " +
                      IntToStr(members.jointLevel) + ".";
        Add(Paragraph{joints});

        Subsection("Vertical balance");
        Add(Paragraph{
            "No load acts downwards, so the axial forces of the columns of every storey add up "
            "to zero."});
        Table axial{{{"Storey", "", Align::Right}, {"Axial forces added up", force_, Align::Right}},
                    {}};
        for (std::size_t s = 0; s < members.axialSums.size(); ++s)
            axial.rows.push_back({{Number(s), Residual(members.axialSums[s])}});
        Add(std::move(axial));

        Subsection("Overturning at the base");
        Add(Paragraph{
            "About the foot of column line 1, the moment of the level forces against that of "
            "the support reactions."});
        Add(Table{{{"Level forces", moment_, Align::Right},
                   {"Support reactions", moment_, Align::Right},
                   {"Residual", moment_, Align::Right}},
                  {{{Result(members.forcesMoment), Result(members.reactionsMoment),
                     Residual(members.baseDifference)}}}});
    }

    void Comparison() {
        if (!a_.stiffness && a_.stiffnessFailure.empty())
            return;
        Section("Comparison with the stiffness analysis");
        // What the analysis modelled, as the frame's sections make it.
        const SectionsInUse sections = SectionsOf(a_.input);
        const std::string members =
            sections.absoluteArea
                ? " bases whose beams are axially rigid and whose columns shorten and lengthen "
                  "under their axial forces by N h / (E A), which the hand methods leave out; "
                : " bases whose members are axially rigid, as the hand methods assume; ";
        const std::string properties =
            sections.absoluteInertia
                ? "the second moments of area" +
                      std::string(sections.absoluteArea ? " and the column areas" : "") +
                      " are those of the input, in units, with the elastic modulus E = " +
                      ModulusText() + "."
                : "the relative second moments of area are those of the input, 1 where none "
                  "is given.";
        Add(
            Paragraph{"The stiffness analysis solves the same frame exactly, as a plane frame "
                      "with rigid joints and " +
                      std::string(a_.input.properties.bases == Bases::Pinned ? "pinned" : "fixed") +
                      members + properties +
                      " A difference is the portal method's moment less the stiffness "
                      "analysis's."});
        if (!a_.stiffness) {
            Add(Paragraph{"No comparison: " + a_.stiffnessFailure + "."});
            return;
        }
        Add(
            Figure{"Bending moments of the portal method, solid, and of the stiffness analysis, "
                   "dashed",
                   HeightPerWidth(), false, DiagramOf(Quantity::Moment, true)});
        AddDifferences(*a_.stiffness);
    }

private:
    // Whether any beam carries a dead or live load.
    bool HasBeamLoads() const {
        for (std::size_t s = 0; s < static_cast<std::size_t>(frame_.CountY); ++s)
            if (a_.input.gravity.DeadLoad[s] != 0 || a_.input.gravity.LiveLoad[s] != 0)
                return true;
        return false;
    }

    // "200 GPa": the elastic modulus as given.
    std::string ModulusText() const {
        const std::optional<ElasticModulus>& e = a_.input.properties.Modulus;
        if (!e)
            return "1";
        return FloatToStr(e->value, sep_) + " " + std::string(units::Word(e->unit));
    }

    // One end of one member and how far the two methods differ there.
    struct EndDifference {
        bool beam = false;
        int line = 0;   // column line or bay, from 0
        int level = 0;  // storey or level, from 0
        bool atEnd = false;
        double difference = 0;
    };

    void AddDifferences(const MemberTable& exact) {
        Table table{{{"Member", "", Align::Left},
                     {"Line or bay", "", Align::Right},
                     {"Storey or level", "", Align::Right},
                     {"M start, portal", moment_, Align::Right},
                     {"M start, stiffness", moment_, Align::Right},
                     {"Difference", moment_, Align::Right},
                     {"M end, portal", moment_, Align::Right},
                     {"M end, stiffness", moment_, Align::Right},
                     {"Difference", moment_, Align::Right}},
                    {}};
        EndDifference largest;
        double largestSize = -1;
        std::size_t largestRow = 0;
        double largestMoment = 0;
        auto add = [&](bool beam, int line, int level, const MemberForces& hand,
                       const MemberForces& solved) {
            const double start = hand.MStart - solved.MStart;
            const double end = hand.MEnd - solved.MEnd;
            largestMoment = std::fmax(largestMoment,
                                      std::fmax(std::fabs(solved.MStart), std::fabs(solved.MEnd)));
            for (const auto& [atEnd, d] : {std::pair{false, start}, std::pair{true, end}}) {
                if (std::fabs(d) > largestSize) {
                    largest = {beam, line, level, atEnd, d};
                    largestSize = std::fabs(d);
                    largestRow = table.rows.size();
                }
            }
            table.rows.push_back(
                {{beam ? "Beam" : "Column", IntToStr(line + 1), IntToStr(level + 1),
                  Result(hand.MStart), Result(solved.MStart), Result(start), Result(hand.MEnd),
                  Result(solved.MEnd), Result(end)}});
        };
        for (int s = 0; s < frame_.CountY; ++s)
            for (int c = 0; c < frame_.CountX; ++c)
                add(false, c, s, a_.portal.Columns[c][s], exact.Columns[c][s]);
        for (int l = 0; l < frame_.CountY; ++l)
            for (int b = 0; b < frame_.CountX - 1; ++b)
                add(true, b, l, a_.portal.Beams[b][l], exact.Beams[b][l]);
        table.rows[largestRow].strong = true;

        std::string where;
        if (largest.beam)
            where = std::string(largest.atEnd ? "the right" : "the left") +
                    " end of the beam of bay " + IntToStr(largest.line + 1) + " at level " +
                    IntToStr(largest.level + 1);
        else
            where = std::string(largest.atEnd ? "the foot" : "the head") +
                    " of the column on column line " + IntToStr(largest.line + 1) + " in storey " +
                    IntToStr(largest.level + 1);
        std::string text = "The largest difference is " + Result(largest.difference) + " " +
                           moment_ + ", at " + where;
        if (largestMoment > 0)
            text += ": " + Result(100 * std::fabs(largest.difference) / largestMoment) +
                    " % of the largest end moment of the stiffness analysis, " +
                    Result(largestMoment) + " " + moment_;
        text += ". It is set in bold in the table.";
        Add(Paragraph{text});
        Add(std::move(table));
    }

    Table ColumnTable(const MemberTable& members) const {
        Table table{ForceColumns("Column line", "Storey"), {}};
        for (int s = 0; s < frame_.CountY; ++s)
            for (int c = 0; c < frame_.CountX; ++c)
                table.rows.push_back(ForceRow(c, s, members.Columns[c][s]));
        return table;
    }

    Table BeamTable(const MemberTable& members) const {
        Table table{ForceColumns("Bay", "Level"), {}};
        for (int l = 0; l < frame_.CountY; ++l)
            for (int b = 0; b < frame_.CountX - 1; ++b)
                table.rows.push_back(ForceRow(b, l, members.Beams[b][l]));
        return table;
    }

    std::vector<TableColumn> ForceColumns(const char* line, const char* level) const {
        return {{line, "", Align::Right},           {level, "", Align::Right},
                {"M start", moment_, Align::Right}, {"M end", moment_, Align::Right},
                {"V", force_, Align::Right},        {"N", force_, Align::Right}};
    }

    TableRow ForceRow(int line, int level, const MemberForces& m) const {
        return {{IntToStr(line + 1), IntToStr(level + 1), Result(m.MStart), Result(m.MEnd),
                 Result(m.V), Result(m.N)}};
    }

    // Whether any of the first `count` entries differs from the default of 1.
    static bool Given(const Row& values, int count) {
        for (int k = 0; k < count; ++k)
            if (values[k] != 1.0)
                return true;
        return false;
    }

    static std::string Count(int n, const char* noun) {
        return IntToStr(n) + " " + noun + (n == 1 ? "" : "s");
    }

    void Section(const std::string& name) { out_.Section(name); }
    void Subsection(const std::string& name) { out_.Subsection(name); }
    void Add(Block block) { out_.Add(std::move(block)); }

    std::string Result(double value) const { return FormatFixed3(value, sep_); }
    std::string Input(double value) const { return FloatToStr(value, sep_); }
    std::string Residual(double value) const { return FloatToStr(value, sep_); }
    static std::string Number(std::size_t index) {
        return IntToStr(static_cast<std::int64_t>(index) + 1);
    }

    // A figure's height for its width: that of a diagram picture about a page wide.
    double HeightPerWidth() const {
        return static_cast<double>(DiagramPictureHeight(frame_, kFigureWidth)) / kFigureWidth;
    }

    // The portal method's diagram of the quantity, and the stiffness
    // analysis's dashed over it when `compared`.
    std::function<void(VectorCanvas&, double, double)> DiagramOf(Quantity quantity,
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
        return [input = std::make_shared<const DiagramInput>(std::move(input))](
                   VectorCanvas& canvas, double w, double h) { DrawDiagram(canvas, *input, w, h); };
    }

    ReportSink& out_;
    // Shared with the figures, which are drawn once the document is laid out.
    std::shared_ptr<const ReportAnalysis> shared_;
    const ReportAnalysis& a_;
    const FrameModel& frame_;
    char sep_;
    // The frame's units as the tables' headings write them.
    const std::string moment_;
    const std::string force_;
    const std::string length_;
};

}  // namespace

ReportTime LocalReportTime(std::time_t when) {
    std::tm local{};
    localtime_r(&when, &local);
    char date[32] = {};
    char dateTime[32] = {};
    std::strftime(date, sizeof date, "%Y-%m-%d", &local);
    std::strftime(dateTime, sizeof dateTime, "%Y-%m-%d %H:%M", &local);
    return {date, dateTime};
}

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

void WriteChecksSection(ReportSink& out) {
    ReportBuilder(out).Checks();
}

void WriteComparisonSection(ReportSink& out) {
    ReportBuilder(out).Comparison();
}

Document BuildReport(const ReportAnalysis& analysis, const ReportOptions& options) {
    Document document;
    document.title = options.title.empty() ? kHeading : options.title;
    document.author = options.author;
    document.footer = "KIVREL " KIVREL_VERSION ", " + options.time.date;
    ReportSink out(analysis, options, document);
    ReportBuilder(out).Title(options);
    for (const ReportSection& section : ReportSections())
        section.write(out);
    return document;
}

}  // namespace kivrel
