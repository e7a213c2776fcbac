#pragma once

#include "report/Document.h"
#include "working/Working.h"

namespace kivrel {

// The worked solution as the report's appendix, after a page break: its
// title as a section, its sections as parts, every step a paragraph and
// every equation one below it, in the working's linear form (V_s × b / W).
void AppendWorking(Document& document, const Working& working);

}  // namespace kivrel
