#pragma once

#include <string>

#include "report/Document.h"

namespace kivrel {

// The report as one printable HTML page: the document's blocks in order,
// tables with their heading rows repeated on every printed page, figures
// drawn by SvgCanvas and kept inline, a page break before every page-sized
// figure and at every PageBreak, and the footer under the whole. The browser
// prints it to paper or PDF; the page needs nothing from anywhere else.
std::string ReportHtml(const Document& document);

}  // namespace kivrel
