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
// Small print beats lines cut off at the page's edge; this only keeps the
// size a size.
constexpr double kSmallestPoints = 1;
constexpr double kHeadingPoints = 9;
// Below the heading's text: a rule, then this much of a line before the table.
constexpr double kHeadingGapLines = 0.8;

QFont TableFont(double points) {
    QFont font("DejaVu Sans Mono");
    font.setStyleHint(QFont::Monospace);
    font.setPointSizeF(points);
    // The advance of every character is the outline's, so the widest line
    // measured here is the widest line on paper.
    font.setHintingPreference(QFont::PreferNoHinting);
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

// The width of the longest line at the largest size, in the printer's pixels.
double LongestWidth(QPrinter& printer, const std::vector<std::string>& lines);

double HeadingHeight(QPrinter& printer) {
    const QFontMetricsF metrics(HeadingFont(), &printer);
    return metrics.height() * (1 + kHeadingGapLines);
}

std::size_t LongestLine(const std::vector<std::string>& lines) {
    std::size_t longest = 0;
    for (const std::string& line : lines)
        longest = std::max(longest, static_cast<std::size_t>(QString::fromStdString(line).size()));
    return longest;
}

double LongestWidth(QPrinter& printer, const std::vector<std::string>& lines) {
    const std::size_t longest = LongestLine(lines);
    const QFontMetricsF reference(TableFont(kLargestPoints), &printer);
    return reference.horizontalAdvance(QString(static_cast<qsizetype>(longest), '0'));
}

}  // namespace

void OrientForResultLines(QPrinter& printer, const std::vector<std::string>& lines) {
    printer.setPageOrientation(QPageLayout::Portrait);
    const QRectF page = printer.pageLayout().paintRectPixels(printer.resolution());
    if (LongestWidth(printer, lines) > page.width())
        printer.setPageOrientation(QPageLayout::Landscape);
}

TablePrintLayout LayOutResultLines(QPrinter& printer, const std::vector<std::string>& lines) {
    TablePrintLayout layout;
    const QRectF page = printer.pageLayout().paintRectPixels(printer.resolution());
    if (const double width = LongestWidth(printer, lines); width > 0) {
        // Advances of a fixed-width face grow with its size.
        if (width > page.width())
            layout.pointSize = std::max(
                kSmallestPoints, std::floor(kLargestPoints * page.width() / width * 10) / 10);
    }
    const QFontMetricsF metrics(TableFont(layout.pointSize), &printer);
    const double room = page.height() - HeadingHeight(printer);
    layout.linesPerPage = std::max(1, static_cast<int>(std::floor(room / metrics.lineSpacing())));
    const int count = static_cast<int>(lines.size());
    layout.pages = std::max(1, (count + layout.linesPerPage - 1) / layout.linesPerPage);
    return layout;
}

std::string PrintHeadingLeft(const PrintHeading& heading) {
    return heading.frameName + "    UNITS = " + heading.units;
}

std::string PrintHeadingRight(int page, int pages) {
    return "Page " + std::to_string(page) + " of " + std::to_string(pages);
}

void PrintResultLines(QPrinter& printer, const std::vector<std::string>& lines,
                      const PrintHeading& heading) {
    const TablePrintLayout layout = LayOutResultLines(printer, lines);
    const QRectF page = printer.pageLayout().paintRectPixels(printer.resolution());
    QPainter painter(&printer);
    const QFont headingFont = HeadingFont();
    const QFont tableFont = TableFont(layout.pointSize);
    const QFontMetricsF headingMetrics(headingFont, &printer);
    const QFontMetricsF tableMetrics(tableFont, &printer);
    const double width = page.width();
    for (int p = 0; p < layout.pages; ++p) {
        if (p > 0)
            printer.newPage();
        painter.setPen(Qt::black);
        painter.setFont(headingFont);
        const double baseline = headingMetrics.ascent();
        painter.drawText(QPointF(0, baseline), QString::fromStdString(PrintHeadingLeft(heading)));
        const QString right = QString::fromStdString(PrintHeadingRight(p + 1, layout.pages));
        painter.drawText(QPointF(width - headingMetrics.horizontalAdvance(right), baseline), right);
        const double rule =
            headingMetrics.height() + headingMetrics.height() * kHeadingGapLines / 4;
        painter.setPen(QPen(Qt::black, std::max(1.0, printer.resolution() / 300.0)));
        painter.drawLine(QPointF(0, rule), QPointF(width, rule));
        painter.setPen(Qt::black);
        painter.setFont(tableFont);
        double y = HeadingHeight(printer) + tableMetrics.ascent();
        const std::size_t first = static_cast<std::size_t>(p * layout.linesPerPage);
        const std::size_t last =
            std::min(lines.size(), first + static_cast<std::size_t>(layout.linesPerPage));
        for (std::size_t k = first; k < last; ++k) {
            painter.drawText(QPointF(0, y), QString::fromStdString(lines[k]));
            y += tableMetrics.lineSpacing();
        }
    }
    painter.end();
}

void OrientForDrawing(QPrinter& printer, double width, double height) {
    printer.setPageOrientation(width > height ? QPageLayout::Landscape : QPageLayout::Portrait);
}

void PrintDrawing(QPrinter& printer, double width, double height, const Drawing& draw) {
    const QRectF page = printer.pageLayout().paintRectPixels(printer.resolution());
    width = std::max(width, 1.0);
    height = std::max(height, 1.0);
    const double scale = std::min(page.width() / width, page.height() / height);
    QPainter painter(&printer);
    painter.translate((page.width() - width * scale) / 2, (page.height() - height * scale) / 2);
    painter.scale(scale, scale);
    painter.setClipRect(QRectF(0, 0, width, height));
    QtVectorCanvas canvas;
    {
        QtVectorCanvas::Attachment attached(canvas, painter);
        draw(canvas, width, height);
    }
    painter.end();
}

}  // namespace kivrel
