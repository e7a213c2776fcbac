/*
 * Turns a report document into one HTML string. ReportHtml writes the head with the style sheet,
 * lets each block append its markup to the same string in document order, and ends with the
 * footer. Figures go through FigureSvg, which has an SvgCanvas draw them and hands back the
 * element to put inline. Headings, cells, captions and the other texts pass through EscapedMarkup,
 * while the style sheet and the drawn figures go in as they are.
 */
#include "outputs/ReportHtml.h"

#include <cmath>
#include <type_traits>

#include "outputs/SvgCanvas.h"
#include "runtime/MarkupText.h"

namespace kivrel {
namespace {

// Figures are drawn at the width of the text of an A4 page with 20 mm
// margins: 170 mm at 96 dpi.
constexpr int kFigureWidth = 642;
// At 96 dpi this is about 238 mm, less than the 257 mm that an A4 page has between margins of 20
// mm.
constexpr int kPageFigureHeight = 900;

std::string FigureSvg(const Figure& figure) {
    // Other figures take their height from their own ratio: 0.5 gives 321 pixels.
    const int height = figure.fillsPage
                           ? kPageFigureHeight
                           : static_cast<int>(std::lround(kFigureWidth * figure.heightPerWidth));
    SvgCanvas canvas(kFigureWidth, height, figure.caption, "Drawn by KIVREL");
    // A figure without a drawing function still yields an empty picture of its size.
    if (figure.draw)
        figure.draw(canvas, kFigureWidth, height);
    // The cut below lands on the root element, since Document writes nothing but the XML
    // declaration before it.
    std::string svg = canvas.Document();
    // Inline: the document's own XML declaration has no place inside HTML.
    return svg.substr(svg.find("<svg"));
}

// The class names must match those ReportHtml writes: a name changed on one side only would
// silently lose its alignment, bold row or page break. The table-header-group rule is what repeats
// heading rows on each printed page.
constexpr const char* kStyle = R"(
body { font-family: "DejaVu Sans", sans-serif; font-size: 10pt; margin: 20mm; color: #000; }
h1 { font-size: 16pt; margin: 0 0 4pt; }
h2 { font-size: 13pt; margin: 14pt 0 4pt; }
h3 { font-size: 11pt; margin: 10pt 0 3pt; }
p.title { font-size: 13pt; margin: 0 0 4pt; }
p.line { margin: 0; }
table { border-collapse: collapse; margin: 6pt 0; }
th, td { padding: 1pt 6pt; border-bottom: 0.5pt solid #bbb; }
th { border-bottom: 1pt solid #000; vertical-align: bottom; }
th span { display: block; font-weight: normal; color: #444; }
td.right, th.right { text-align: right; }
tr.strong td { font-weight: bold; }
thead { display: table-header-group; }
figure { margin: 8pt 0; break-inside: avoid; }
figure svg { width: 100%; height: auto; }
figure.page { break-before: page; }
figcaption { font-size: 9pt; color: #333; }
.break { break-after: page; }
footer { margin-top: 16pt; font-size: 8pt; color: #444; }
@page { size: A4; margin: 0; }
)";

}  // namespace

std::string ReportHtml(const Document& document) {
    std::string html =
        "<!DOCTYPE html>\n<html lang=\"en\">\n<head>\n<meta charset=\"utf-8\">\n<title>" +
        EscapedMarkup(document.title) + "</title>\n<style>" + kStyle +
        "</style>\n</head>\n<body>\n";
    for (const Block& block : document.blocks) {
        std::visit(
            [&html](const auto& b) {
                using T = std::decay_t<decltype(b)>;
                // T has its const and reference stripped; otherwise no comparison would match and
                // every block would end in the last branch.
                if constexpr (std::is_same_v<T, TitleBlock>) {
                    html += "<h1>" + EscapedMarkup(b.heading) + "</h1>\n";
                    if (!b.title.empty())
                        html += "<p class=\"title\">" + EscapedMarkup(b.title) + "</p>\n";
                    for (const std::string& line : b.lines)
                        html += "<p class=\"line\">" + EscapedMarkup(line) + "</p>\n";
                } else if constexpr (std::is_same_v<T, Heading>) {
                    // The title block owns the top heading, so level 1 starts at the second HTML
                    // level. Anything deeper than 1 shares the third: levels 2 and 4 look alike.
                    const std::string tag = b.level <= 1 ? "h2" : "h3";
                    html += "<" + tag + ">" + EscapedMarkup(b.text) + "</" + tag + ">\n";
                } else if constexpr (std::is_same_v<T, Paragraph>) {
                    html += "<p>" + EscapedMarkup(b.text) + "</p>\n";
                } else if constexpr (std::is_same_v<T, Table>) {
                    html += "<table>\n<thead><tr>";
                    for (const TableColumn& column : b.columns) {
                        html += std::string("<th class=\"") +
                                (column.align == Align::Right ? "right" : "left") + "\">" +
                                EscapedMarkup(column.heading);
                        // The style sheet makes this span a block, which puts the unit on its own
                        // line under the heading.
                        if (!column.unit.empty())
                            html += "<span>" + EscapedMarkup(column.unit) + "</span>";
                        html += "</th>";
                    }
                    html += "</tr></thead>\n<tbody>\n";
                    for (const TableRow& row : b.rows) {
                        html += row.strong ? "<tr class=\"strong\">" : "<tr>";
                        for (std::size_t k = 0; k < row.cells.size(); ++k) {
                            // The index is tested before the column is read, so a row with more
                            // cells than there are columns stays within bounds; its extra cells
                            // are aligned left.
                            const bool right =
                                k < b.columns.size() && b.columns[k].align == Align::Right;
                            html += std::string("<td class=\"") + (right ? "right" : "left") +
                                    "\">" + EscapedMarkup(row.cells[k]) + "</td>";
                        }
                        html += "</tr>\n";
                    }
                    html += "</tbody>\n</table>\n";
                } else if constexpr (std::is_same_v<T, Figure>) {
                    html += b.fillsPage ? "<figure class=\"page\">" : "<figure>";
                    html += FigureSvg(b);
                    // The caption is also the title inside the drawing, so leaving it out here
                    // when empty drops only the visible line.
                    if (!b.caption.empty())
                        html += "<figcaption>" + EscapedMarkup(b.caption) + "</figcaption>";
                    html += "</figure>\n";
                } else {
                    // Whatever type is not named above ends here, so a new kind of block would
                    // come out as a page break until it gets its own branch.
                    html += "<div class=\"break\"></div>\n";
                }
            },
            block);
    }
    html += "<footer>" + EscapedMarkup(document.footer) + "</footer>\n</body>\n</html>\n";
    return html;
}

}  // namespace kivrel
