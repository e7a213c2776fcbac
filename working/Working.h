#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "frame/FrameInput.h"
#include "methods/MemberTable.h"

namespace kivrel {

// A worked solution: the steps of a hand method in the order the program
// takes them, each a sentence and equations, as a student sets them out.
//
// Symbols are written in a light markup: `_{...}` is a subscript (V_{s},
// M_{end}), everything else is text as it stands, with × for a product and
// − for a difference. The writers turn the markup into what their readers
// expect.

// One equation: lhs = symbols = numbers = result.
struct WorkingEquation {
    std::string lhs;      // the quantity worked out, in markup: "M_{end}"
    std::string symbols;  // the right-hand side in symbols, in markup
    std::string numbers;  // the same with the program's numbers and units; empty when
                          // the symbols are the result themselves
    std::string result;   // the value and its unit: "1000.000 kg"
};

struct WorkingStep {
    std::string label;     // the member or quantity: "Column 2, storey 3"
    std::string sentence;  // what the step does
    std::vector<WorkingEquation> equations;
};

// A group of steps under a heading of its own, such as one storey.
struct WorkingGroup {
    std::string heading;  // empty: the steps follow the section's heading directly
    std::vector<WorkingStep> steps;
};

struct WorkingSection {
    std::string heading;  // "3 Column end moments"
    std::string text;     // a paragraph before the steps; empty for none
    std::vector<WorkingGroup> groups;
};

struct Working {
    std::string title;               // "Worked solution by the portal method"
    std::vector<std::string> notes;  // paragraphs before the first section
    std::vector<WorkingSection> sections;
};

// The worked solution of the frame of `input` by a hand method, in the
// frame's units; results with three decimals and `decimalSeparator`, inputs
// as the dialogs show them. Its numbers are those of the method's member
// table. Throws MethodError for the stiffness analysis, which no hand can
// work, and the method's own FloatError or MethodError.
Working BuildWorking(const FrameInput& input, Method method, char decimalSeparator);

// The markup of a symbol as plain text: `_{s}` becomes `_s`.
std::string PlainSymbols(std::string_view markup);

// The working as plain UTF-8 text with LF line ends, one line a paragraph.
std::string WorkingText(const Working& working);

// The working as a whole HTML document in UTF-8: headings, one paragraph a
// step, equations on lines of their own with real subscripts.
std::string WorkingHtml(const Working& working);

// Where a worked solution is saved: HTML for a name ending in .html or .htm,
// in any case, plain text for any other.
enum class WorkingFormat { Text, Html };
WorkingFormat WorkingFormatOf(std::string_view path);

}  // namespace kivrel
