#pragma once

#include <string>
#include <utility>
#include <vector>

#include "frame/FrameInput.h"
#include "methods/MemberTable.h"
#include "working/Working.h"

// What the workings of both hand methods share: numbers with their units,
// sums of terms, and the steps of the statics that both methods end with.
namespace kivrel::detail {

enum class Unit { None, Force, Length, Moment, LengthSquared };

class StepWriter {
public:
    StepWriter(const FrameInput& input, char decimalSeparator);

    // A result of the program: three decimals and the unit.
    std::string Result(double value, Unit unit) const;
    // An input as the dialogs show it, with the unit.
    std::string Given(double value, Unit unit) const;
    // The force of level `level` (from 0) with its unit: as typed, or with
    // three decimals where the frame's load generator worked it out.
    std::string LevelForce(std::size_t level, double value) const;
    // A number in an equation's numbers: set in parentheses when it starts
    // with a minus sign, so that "a − (-b)" cannot be misread.
    static std::string Operand(const std::string& text);
    const std::string& UnitWord(Unit unit) const;

    char Separator() const { return sep_; }

private:
    char sep_;
    std::vector<bool> generated_;  // which level forces the load generator gave
    std::string none_, force_, length_, moment_, lengthSquared_;
};

// One term of a sum: its sign, its symbol (markup) and its number (a text
// from Result or Given).
struct Term {
    bool minus = false;
    std::string symbol;
    std::string number;
};

// "a + b − c" over the terms' symbols, and over their numbers.
std::string SumSymbols(const std::vector<Term>& terms);
std::string SumNumbers(const std::vector<Term>& terms);
WorkingEquation SumEquation(std::string lhs, const std::vector<Term>& terms, std::string result);

// "1" .. "20".
std::string Index(std::size_t k);
// "Column 2, storey 3", "Bay 1, level 4", "Storey 3", "Base of column line 2".
std::string ColumnLabel(std::size_t c, std::size_t s);
std::string BeamLabel(std::size_t b, std::size_t l);

// The shear of storey s+1: the forces of levels 1 to s+1 added up, from the roof.
WorkingStep StoreyShearStep(const StepWriter& w, const FrameModel& frame, std::size_t s,
                            double shear);

// The beam axial forces from the horizontal balance of the joints, as
// BeamAxialForces works them, and the support reactions.
WorkingSection BeamAxialSection(const StepWriter& w, const FrameModel& frame,
                                const MemberTable& table, std::string heading);
WorkingSection ReactionSection(const StepWriter& w, const MemberTable& table, std::string heading);

// The paragraphs on numbering, units and signs both workings begin with.
std::vector<std::string> CommonNotes(const FrameInput& input);

Working PortalWorking(const FrameInput& input, char decimalSeparator);
Working CantileverWorking(const FrameInput& input, char decimalSeparator);

}  // namespace kivrel::detail
