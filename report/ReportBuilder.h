#pragma once

// The lateral analysis's sections of the report, one builder a section:
// the frame, its input and the portal method's member forces in
// report/Report.cpp, the equilibrium checks and the comparison with the
// stiffness analysis in report/ReportChecks.cpp. Seen by those two only.
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "diagrams/Diagram.h"
#include "report/Report.h"
#include "report/ReportSections.h"
#include "runtime/Conversions.h"
#include "units/Units.h"

namespace kivrel::report_detail {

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

    void Title(const ReportOptions& options);
    void Frame();
    void Diagrams();
    void Input();
    void LateralLoads();
    void Method();
    void Members();
    void Checks();
    void Comparison();

private:
    // A row a storey (level), a column a column line (bay).
    void MemberGrid(const char* title, const char* row, const char* member, const Matrix& values,
                    int members, const std::string& unit);
    void BeamShearChecks(const EquilibriumChecks& portal);
    void JointAndBaseChecks(const MemberChecks& members);
    // Whether any beam carries a dead or live load.
    bool HasBeamLoads() const;
    // "200 GPa": the elastic modulus as given.
    std::string ModulusText() const;
    void AddDifferences(const MemberTable& exact);
    Table ColumnTable(const MemberTable& members) const;
    Table BeamTable(const MemberTable& members) const;
    std::vector<TableColumn> ForceColumns(const char* line, const char* level) const;
    TableRow ForceRow(int line, int level, const MemberForces& m) const;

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
    double HeightPerWidth() const;

    // The portal method's diagram of the quantity, and the stiffness
    // analysis's dashed over it when `compared`.
    std::function<void(VectorCanvas&, double, double)> DiagramOf(Quantity quantity,
                                                                 bool compared) const;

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

}  // namespace kivrel::report_detail
