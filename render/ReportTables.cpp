// The report's tables laid out: columns fitted to their cells, long headings
// wrapped, a smaller size for a table wider than the page, and the heading
// row repeated on every page the table goes on to.
#include <algorithm>
#include <utility>

#include "render/ReportLayout.h"

namespace kivrel::report_layout {

// Room is asked for the heading and up to two rows together, so that the heading is not left at
// the foot of a page without them. The rows then run down from `y_`, which TableHead and TableLine
// both move on; a table with no rows still gets its heading and the closing rule.
void Layout::Place(const Table& table, std::size_t) {
    const TableGeometry& g = Fit(table);
    const std::size_t first = std::min<std::size_t>(table.rows.size(), 2);
    double top = Room(g.headHeight + g.rowHeight * static_cast<double>(first), 10);
    y_ = top;
    TableHead(g);
    for (std::size_t r = 0; r < table.rows.size(); ++r) {
        // Tested before the row is drawn: with a body 900 high, rows of 20 and `y_` at 885, the
        // row would end at 905, so it goes to the next page under a new heading.
        if (y_ + g.rowHeight > bodyHeight_) {
            NewPage();
            TableHead(g);
        }
        TableLine(g, table, r);
    }
    Box(QRectF(0, y_, Sum(g.widths), kRule), kRuleGrey);
    y_ += kRule;
}

// A pixel size adds its three fonts once and is answered from `tableFonts_` after that, so tables
// that try the same sizes share them.
TableFonts Layout::TableFontsAt(int pixels) {
    auto found = tableFonts_.find(pixels);
    if (found != tableFonts_.end())
        return found->second;
    TableFonts f;
    f.body = fonts_.Add(MakeFont("DejaVu Sans Condensed", pixels));
    f.strong = fonts_.Add(MakeFont("DejaVu Sans Condensed", pixels, true));
    f.heading = fonts_.Add(MakeFont("DejaVu Sans Condensed", pixels, true));
    tableFonts_.emplace(pixels, f);
    return f;
}

// Tries sizes from kTablePixels down, each first with headings held to a moderate width and then
// squeezed to their longest word, and keeps the first layout that fits `width_`. The result is
// stored under the table's address, so a table must neither move nor change while this Layout is
// in use.
const TableGeometry& Layout::Fit(const Table& table) {
    // A table is measured once, though its heading asks first.
    auto known = fitted_.find(&table);
    if (known != fitted_.end())
        return known->second;
    TableGeometry& g = fitted_[&table];
    for (int pixels = kTablePixels;; --pixels) {
        g.fonts = TableFontsAt(pixels);
        std::vector<double> cells(table.columns.size(), 0);
        g.texts.assign(table.rows.size(), {});
        for (std::size_t r = 0; r < table.rows.size(); ++r) {
            const TableRow& row = table.rows[r];
            const int font = row.strong ? g.fonts.strong : g.fonts.body;
            for (std::size_t c = 0; c < row.cells.size() && c < cells.size(); ++c) {
                QString text = Q(row.cells[c]);
                const double width = fonts_.Width(font, text);
                cells[c] = std::max(cells[c], width);
                g.texts[r].push_back({std::move(text), width});
            }
        }
        for (const bool wrapped : {false, true}) {
            // Both passes start from the bare cell widths, since the loop below adds the padding
            // into `g.widths`.
            g.widths = cells;
            for (std::size_t c = 0; c < table.columns.size(); ++c) {
                const TableColumn& column = table.columns[c];
                const QString heading = Q(column.heading);
                double word = fonts_.Width(g.fonts.heading, Q(column.unit));
                for (const QString& part : heading.split(' ', Qt::SkipEmptyParts))
                    word = std::max(word, fonts_.Width(g.fonts.heading, part));
                const double whole = fonts_.Width(g.fonts.heading, heading);
                // With a wrap limit of 100, a heading 160 wide whose longest word is 60 asks for
                // 100 in the first pass and 60 in the second; cells 75 wide would then hold the
                // column at 75 plus padding.
                const double wanted =
                    wrapped ? word : std::max(word, std::min(whole, kHeadingWrap * pixels));
                g.widths[c] = std::max(g.widths[c], wanted) + 2 * kCellPadX;
            }
            if (Sum(g.widths) <= width_)
                break;
        }
        // The smallest size is taken whether or not it fits, which ends the loop.
        if (Sum(g.widths) <= width_ || pixels <= kSmallestTablePixels)
            break;
    }
    g.headings.clear();
    qsizetype lines = 1;
    for (std::size_t c = 0; c < table.columns.size(); ++c) {
        QStringList cell =
            Wrap(g.fonts.heading, Q(table.columns[c].heading), g.widths[c] - 2 * kCellPadX);
        if (!table.columns[c].unit.empty())
            cell.push_back(Q(table.columns[c].unit));
        lines = std::max(lines, cell.size());
        g.headings.push_back(std::move(cell));
        g.rightAligned.push_back(table.columns[c].align == Align::Right);
    }
    // The tallest heading sets the height: three lines of 15 with 3 of padding above and below
    // make 51.
    g.headHeight = fonts_.LineHeight(g.fonts.heading) * static_cast<double>(lines) + 2 * kCellPadY;
    g.rowHeight = fonts_.LineHeight(g.fonts.body) + 2 * kCellPadY;
    return g;
}

// Draws at the current `y_` and leaves it just under the heading, ready for a row. In a heading 51
// high with lines of 15 and padding of 3, a single line starts 33 down and a stack of three starts
// 3 down.
void Layout::TableHead(const TableGeometry& g) {
    const double width = Sum(g.widths);
    Box(QRectF(0, y_, width, g.headHeight), kHeadShade);
    const double lineHeight = fonts_.LineHeight(g.fonts.heading);
    double x = 0;
    for (std::size_t c = 0; c < g.headings.size(); ++c) {
        // Headings sit on the bottom of their cell, with the unit last.
        double top =
            y_ + g.headHeight - kCellPadY - lineHeight * static_cast<double>(g.headings[c].size());
        const bool right = g.rightAligned[c];
        for (const QString& line : g.headings[c]) {
            const double left =
                right ? x + g.widths[c] - kCellPadX - fonts_.Width(g.fonts.heading, line)
                      : x + kCellPadX;
            Text(g.fonts.heading, left, top, line);
            top += lineHeight;
        }
        x += g.widths[c];
    }
    y_ += g.headHeight;
    Box(QRectF(0, y_ - kRule, width, kRule), kRuleGrey);
    Content();
}

void Layout::TableLine(const TableGeometry& g, const Table& table, std::size_t r) {
    // Has to pick the font that Fit measured the row in, as those widths place the right-aligned
    // texts.
    const int font = table.rows[r].strong ? g.fonts.strong : g.fonts.body;
    const std::vector<MeasuredText>& texts = g.texts[r];
    double x = 0;
    for (std::size_t c = 0; c < g.widths.size(); ++c) {
        if (c < texts.size()) {
            const bool right = table.columns[c].align == Align::Right;
            const double left =
                right ? x + g.widths[c] - kCellPadX - texts[c].width : x + kCellPadX;
            Text(font, left, y_ + kCellPadY, texts[c].text);
        }
        x += g.widths[c];
    }
    y_ += g.rowHeight;
}

double Layout::Sum(const std::vector<double>& values) {
    double sum = 0;
    for (double v : values)
        sum += v;
    return sum;
}

}  // namespace kivrel::report_layout
