/*
 * Flattens a worked solution into a run of headings and paragraphs, walking sections, groups,
 * steps and equations in their nested order. Notes, section texts, step sentences and the symbolic
 * sides of equations pass through PlainSymbols; headings, labels and numeric parts are taken as
 * they stand.
 */
#include "report/ReportWorking.h"

#include <utility>

namespace kivrel {

void AppendWorking(Document& document, const Working& working) {
    std::vector<Block>& blocks = document.blocks;
    blocks.push_back(PageBreak{});
    blocks.push_back(Heading{"Appendix: " + working.title, 1});
    for (const std::string& note : working.notes)
        blocks.push_back(Paragraph{PlainSymbols(note)});
    for (const WorkingSection& section : working.sections) {
        blocks.push_back(Heading{section.heading, 2});
        if (!section.text.empty())
            blocks.push_back(Paragraph{PlainSymbols(section.text)});
        for (const WorkingGroup& group : section.groups) {
            if (!group.heading.empty())
                blocks.push_back(Paragraph{group.heading});
            for (const WorkingStep& step : group.steps) {
                blocks.push_back(Paragraph{step.label + ": " + PlainSymbols(step.sentence)});
                for (const WorkingEquation& e : step.equations) {
                    std::string line = PlainSymbols(e.lhs);
                    line.append(" = ").append(PlainSymbols(e.symbols));
                    // The middle part is dropped when it is empty or merely repeats the result: "a
                    // = b + c = 2 + 3 = 5", but "a = b = 5" and not "a = b = 5 = 5".
                    if (!e.numbers.empty() && e.numbers != e.result)
                        line.append(" = ").append(e.numbers);
                    line.append(" = ").append(e.result);
                    blocks.push_back(Paragraph{std::move(line)});
                }
            }
        }
    }
}

}  // namespace kivrel
