/*
 * Prints a result table's text lines and vector drawings through a QPrinter. For a table, the
 * orientation is picked first, then the layout is measured against the page as it then stands,
 * giving font size, lines per page and, for lines too wide even at the smallest size, bands of
 * columns. The lines are cut into pages by that layout and painted under a heading. Measuring and
 * painting share the same font and heading helpers, so what was counted to fit is what is drawn. A
 * drawing is instead scaled as a whole onto one page.
 */
#include "render/Printing.h"

#include <QFont>
#include <QFontMetricsF>
#include <QPageLayout>
#include <QPainter>
#include <QPen>
#include <QRectF>
#include <QString>
#include <algorithm>
#include <cmath>

#include "render/QtVectorCanvas.h"

namespace kivrel {
namespace {

constexpr double kLargestPoints = 9;
// Below this the table is cut into bands of columns rather than made smaller.
constexpr double kSmallestPoints = 6;
constexpr double kHeadingPoints = 9;
// Below the heading's text: a rule, then this much of a line before the table.
constexpr double kHeadingGapLines = 0.8;
// The result file's cells are this wide: the width of a cell past those given.
constexpr std::size_t kCellChars = 12;

QFont TableFont(double points) {
    QFont font("DejaVu Sans Mono");
    font.setStyleHint(QFont::Monospace);
    font.setPointSizeF(points);
    // The advance of every character is the outline's, so the widest line
    // measured here is the widest line on paper.
    font.setHintingPreference(QFont::PreferNoHinting);
    font.setStyleStrategy(QFont::PreferNoShaping);
    return font;
}

QFont HeadingFont() {
    QFont font("DejaVu Sans");
    font.setPointSizeF(kHeadingPoints);
    font.setHintingPreference(QFont::PreferNoHinting);
    // No ligatures: the frame's name must read back as its letters.
    font.setStyleStrategy(QFont::PreferNoShaping);
    return font;
}

// 1.8 heading lines in all. PrintResultLines draws the rule at 1.2 of them, inside this height, so
// changing the gap moves both the rule and the table.
double HeadingHeight(QPrinter& printer) {
    const QFontMetricsF metrics(HeadingFont(), &printer);
    return metrics.height() * (1 + kHeadingGapLines);
}

// In device pixels for the present orientation and resolution, so anything measured from it is
// stale once the orientation changes.
QRectF PageRect(QPrinter& printer) {
    return printer.pageLayout().paintRectPixels(printer.resolution());
}

// Counted in bytes, as the band offsets are; no lines give 0.
std::size_t LongestLine(const std::vector<std::string>& lines) {
    std::size_t longest = 0;
    for (const std::string& line : lines)
        longest = std::max(longest, line.size());
    return longest;
}

// How many characters of the fixed-width face at this size fill the page's width.
std::size_t CharsThatFit(QPrinter& printer, double points) {
    const QFontMetricsF metrics(TableFont(points), &printer);
    // Averaged over a hundred zeros. The cast below drops a part character: a width of 4500 at an
    // advance of 45.5 gives 98.
    const double advance = metrics.horizontalAdvance(QString(100, '0')) / 100;
    return advance > 0 ? static_cast<std::size_t>(PageRect(printer).width() / advance) : 0;
}

}  // namespace

// Portrait is set before measuring, since the fit depends on the page's present width. Call this
// before the layout is made.
void OrientForResultLines(QPrinter& printer, const std::vector<std::string>& lines) {
    printer.setPageOrientation(QPageLayout::Portrait);
    if (LongestLine(lines) > CharsThatFit(printer, kLargestPoints))
        printer.setPageOrientation(QPageLayout::Landscape);
}

TablePrintLayout LayOutResultLines(QPrinter& printer, const std::vector<std::string>& lines,
                                   const std::vector<std::size_t>& widths) {
    TablePrintLayout layout;
    const std::size_t longest = LongestLine(lines);
    const std::size_t fitLargest = CharsThatFit(printer, kLargestPoints);
    const std::size_t fitSmallest =
        std::max<std::size_t>(CharsThatFit(printer, kSmallestPoints), 1);
    std::size_t widest = longest;
    if (longest > fitSmallest) {
        // The cells across the longest line, the result file's past the widths given.
        std::vector<std::size_t> cells;
        // A width of 0 counts as not given, which also keeps the loop advancing. For a longest
        // line of 30 and widths 6 and 0, the cells are 6, 12 and 12. The last cell may reach past
        // the line's end.
        for (std::size_t chars = 0; chars < longest; chars += cells.back())
            cells.push_back(cells.size() < widths.size() && widths[cells.size()] > 0
                                ? widths[cells.size()]
                                : kCellChars);
        // There is a first cell, because the longest line exceeds a fit of at least 1.
        layout.headingChars = cells[0];
        // Whole cells a band, at least two in the first and one in every
        // later band, which repeats the row headings.
        std::size_t k = 0;
        std::size_t from = 0;
        std::size_t bandChars = 0;
        layout.bands = 0;
        while (k < cells.size()) {
            const std::size_t heading = layout.bands == 0 ? 0 : layout.headingChars;
            const std::size_t least = layout.bands == 0 ? 2 : 1;
            std::size_t length = 0;
            // The least count is taken even when it does not fit, so k moves on in every band and
            // the outer loop ends. With ten cells of 12 and a fit of 50, the first band takes four
            // (48) and the later ones three each, as 12 of heading plus 36 makes 48.
            for (std::size_t taken = 0;
                 k < cells.size() && (taken < least || heading + length + cells[k] <= fitSmallest);
                 ++taken)
                length += cells[k++];
            layout.bandFrom.push_back(from);
            layout.bandLength.push_back(length);
            from += length;
            bandChars = std::max(bandChars, heading + length);
            ++layout.bands;
        }
        layout.bandChars = static_cast<int>(bandChars);
        widest = bandChars;
    } else {
        layout.bandChars = static_cast<int>(std::max<std::size_t>(longest, 1));
    }
    // Rounded down to a tenth of a point so the line does not outgrow the page: 80 characters
    // fitting and 110 wanted give 9 * 80 / 110 = 6.54, hence 6.5.
    if (widest > fitLargest && widest > 0)
        // Advances of a fixed-width face grow with its size.
        layout.pointSize = std::max(
            kSmallestPoints,
            std::floor(kLargestPoints * static_cast<double>(fitLargest) / widest * 10) / 10);
    const QFontMetricsF metrics(TableFont(layout.pointSize), &printer);
    const double room = PageRect(printer).height() - HeadingHeight(printer);
    // At least one line a page, as the count divides below.
    layout.linesPerPage = std::max(1, static_cast<int>(std::floor(room / metrics.lineSpacing())));
    const int count = static_cast<int>(lines.size());
    // Rounded up: 130 lines at 60 a page take 3 pages. An empty table still gets one page, with
    // its heading.
    layout.rowPages = std::max(1, (count + layout.linesPerPage - 1) / layout.linesPerPage);
    layout.pages = layout.rowPages * layout.bands;
    return layout;
}

// Pages run down all the rows of one band before the next band starts. The layout must come from
// these same lines; with a single band its offsets are not read, as they may not have been filled.
std::vector<std::vector<std::string>> ResultPrintPages(const TablePrintLayout& layout,
                                                       const std::vector<std::string>& lines) {
    std::vector<std::vector<std::string>> pages;
    for (int b = 0; b < layout.bands; ++b) {
        const auto band = static_cast<std::size_t>(b);
        for (int r = 0; r < layout.rowPages; ++r) {
            std::vector<std::string> page;
            const auto first = static_cast<std::size_t>(r * layout.linesPerPage);
            const std::size_t last =
                std::min(lines.size(), first + static_cast<std::size_t>(layout.linesPerPage));
            for (std::size_t k = first; k < last; ++k) {
                const std::string& line = lines[k];
                if (layout.bands == 1) {
                    page.push_back(line);
                    continue;
                }
                const std::size_t from = layout.bandFrom[band];
                // A line ending before this band adds nothing; substr would throw for a start past
                // the end.
                const std::string cells =
                    from < line.size() ? line.substr(from, layout.bandLength[band]) : "";
                page.push_back(b == 0 ? cells : line.substr(0, layout.headingChars) + cells);
            }
            pages.push_back(std::move(page));
        }
    }
    return pages;
}

std::string PrintHeadingLeft(const PrintHeading& heading) {
    return heading.frameName + "    UNITS = " + heading.units;
}

std::string PrintHeadingRight(int page, int pages) {
    return "Page " + std::to_string(page) + " of " + std::to_string(pages);
}

// Set the orientation beforehand, as the layout is made here from the page as it is.
void PrintResultLines(QPrinter& printer, const std::vector<std::string>& lines,
                      const PrintHeading& heading, const std::vector<std::size_t>& widths) {
    const TablePrintLayout layout = LayOutResultLines(printer, lines, widths);
    const std::vector<std::vector<std::string>> pages = ResultPrintPages(layout, lines);
    const QRectF page = PageRect(printer);
    QPainter painter(&printer);
    const QFont headingFont = HeadingFont();
    const QFont tableFont = TableFont(layout.pointSize);
    const QFontMetricsF headingMetrics(headingFont, &printer);
    const QFontMetricsF tableMetrics(tableFont, &printer);
    const double width = page.width();
    const int count = static_cast<int>(pages.size());
    for (int p = 0; p < count; ++p) {
        // Only between pages, so no blank sheet comes first or last.
        if (p > 0)
            printer.newPage();
        painter.setPen(Qt::black);
        painter.setFont(headingFont);
        const double baseline = headingMetrics.ascent();
        painter.drawText(QPointF(0, baseline), QString::fromStdString(PrintHeadingLeft(heading)));
        const QString right = QString::fromStdString(PrintHeadingRight(p + 1, count));
        painter.drawText(QPointF(width - headingMetrics.horizontalAdvance(right), baseline), right);
        const double rule = headingMetrics.height() * (1 + kHeadingGapLines / 4);
        // A 300th of an inch, but no thinner than a pixel: 4 pixels at 1200 dpi.
        painter.setPen(QPen(Qt::black, std::max(1.0, printer.resolution() / 300.0)));
        painter.drawLine(QPointF(0, rule), QPointF(width, rule));
        painter.setPen(Qt::black);
        painter.setFont(tableFont);
        // Text is placed by its baseline, hence the ascent below the height the layout set aside.
        double y = HeadingHeight(printer) + tableMetrics.ascent();
        for (const std::string& line : pages[static_cast<std::size_t>(p)]) {
            painter.drawText(QPointF(0, y), QString::fromStdString(line));
            y += tableMetrics.lineSpacing();
        }
    }
    painter.end();
}

void OrientForDrawing(QPrinter& printer, double width, double height) {
    printer.setPageOrientation(width > height ? QPageLayout::Landscape : QPageLayout::Portrait);
}

// One scale for both directions keeps the proportions, and the spare room is split evenly. A 400
// by 300 drawing on a 2000 by 3000 page is scaled by 5 and starts 750 down.
void PrintDrawing(QPrinter& printer, double width, double height, const Drawing& draw) {
    const QRectF page = printer.pageLayout().paintRectPixels(printer.resolution());
    // Keeps the divisions below from meeting a zero size.
    width = std::max(width, 1.0);
    height = std::max(height, 1.0);
    const double scale = std::min(page.width() / width, page.height() / height);
    QPainter painter(&printer);
    // Moved before scaling, so the offset is in page pixels; the clip set after scaling is in
    // drawing units.
    painter.translate((page.width() - width * scale) / 2, (page.height() - height * scale) / 2);
    painter.scale(scale, scale);
    painter.setClipRect(QRectF(0, 0, width, height));
    QtVectorCanvas canvas;
    {
        // The inner block ends the attachment before the painter is ended.
        QtVectorCanvas::Attachment attached(canvas, painter);
        draw(canvas, width, height);
    }
    painter.end();
}

}  // namespace kivrel
