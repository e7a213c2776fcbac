/*
 * Turns a Document into A4 pages and paints them into a PDF in memory or onto a printer.
 * Constructing a Layout places the blocks in order and leaves pages of boxes, pictures and texts
 * at fixed positions; PaintReport then scales these to the device and paints them page by page.
 * While placing, Layout moves a cursor down the current page and looks ahead at later blocks to
 * decide where a page ends. The pages point to the document's figures, whose draw functions run
 * only while painting, so the document must stay alive and unchanged until then.
 */
#include "render/ReportPdf.h"

#include <QBuffer>
#include <QColor>
#include <QFont>
#include <QFontMetricsF>
#include <QMarginsF>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QPointF>
#include <QRectF>
#include <QString>
#include <QStringList>
#include <algorithm>
#include <cmath>
#include <cstddef>
#include <map>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

#include "render/PdfAuthor.h"
#include "render/QtVectorCanvas.h"
#include "runtime/FileBytes.h"

namespace kivrel {
namespace {

// Layout is worked in pixels of 1/96 inch, the unit the canvas draws in;
// the PDF's own coordinates are finer, and the painter scales between them.
constexpr double kPerInch = 96.0;
// In dots per inch, so one layout pixel becomes 1200 / 96 = 12.5 device dots.
constexpr int kResolution = 1200;
constexpr double kMarginMm = 20.0;

// Padding on each side of a cell, so a column is 10 wider than its widest text.
constexpr double kCellPadX = 5.0;
constexpr double kCellPadY = 2.0;
// The thickness of the drawn lines.
constexpr double kRule = 0.75;
constexpr int kTablePixels = 11;
// A page-sized figure takes the rest of a page that has this much of it left.
constexpr double kPageFigureShare = 0.6;
// A heading wider than this many times the font's size is wrapped.
constexpr double kHeadingWrap = 8.0;
// Below this a table would not be readable; a wider one runs into the margin.
constexpr int kSmallestTablePixels = 6;

const QColor kInk(0, 0, 0);
const QColor kHeadShade(228, 228, 228);
const QColor kRuleGrey(120, 120, 120);

// The size is in pixels, not points, so it counts in layout units and grows with the painter's
// scale instead of the device's resolution.
QFont MakeFont(const char* family, int pixels, bool bold = false, bool italic = false) {
    QFont font(family);
    font.setPixelSize(pixels);
    font.setBold(bold);
    font.setItalic(italic);
    // Unhinted advances are the outline's own, so the spacing measured here
    // is the spacing on paper at any zoom.
    font.setHintingPreference(QFont::PreferNoHinting);
    // No ligatures: a reader searching for "stiffness" or copying a value
    // out must get the letters, not the glyph "ﬀ".
    font.setStyleStrategy(QFont::PreferNoShaping);
    return font;
}

// Shared by the layout and both devices: the content area that Layout measures must be the one the
// painter draws in, or lines would miss the right margin and footers the bottom.
QPageLayout A4Layout() {
    return QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait,
                       QMarginsF(kMarginMm, kMarginMm, kMarginMm, kMarginMm),
                       QPageLayout::Millimeter);
}

// The document's strings are read as UTF-8.
QString Q(const std::string& text) {
    return QString::fromStdString(text);
}

// Fonts by index, each with its metrics, so that the pages can refer to them cheaply.
class FontSet {
public:
    // The two vectors grow together, so one index serves both. An Add may move their elements:
    // keep the index, not a reference from Font or Metrics, across it.
    int Add(const QFont& font) {
        fonts_.push_back(font);
        metrics_.emplace_back(font);
        return static_cast<int>(fonts_.size()) - 1;
    }
    const QFont& Font(int index) const { return fonts_[static_cast<std::size_t>(index)]; }
    const QFontMetricsF& Metrics(int index) const {
        return metrics_[static_cast<std::size_t>(index)];
    }
    double Width(int index, const QString& text) const {
        return Metrics(index).horizontalAdvance(text);
    }
    double LineHeight(int index) const { return Metrics(index).lineSpacing(); }

private:
    std::vector<QFont> fonts_;
    std::vector<QFontMetricsF> metrics_;
};

// Positions in the items are in layout pixels from the top left of the content area, inside the
// margins.
struct TextItem {
    int font = 0;
    QPointF baseline;  // left end
    QString text;
};
struct BoxItem {
    QRectF rect;
    QColor color;
};
// Points into the document's blocks and owns nothing; the size is in whole pixels and is what the
// figure's draw function is given.
struct PictureItem {
    const Figure* figure = nullptr;
    QPointF origin;
    int width = 0;
    int height = 0;
};
// What one page shows, sorted by kind because PaintPage paints all boxes first, then pictures,
// then texts.
struct Page {
    std::vector<BoxItem> boxes;
    std::vector<PictureItem> pictures;
    std::vector<TextItem> texts;
};

// The fonts of a table at one size.
struct TableFonts {
    int body = 0;
    int strong = 0;
    int heading = 0;
};

// A cell's text with its width in the row's own font, bold or not, kept so that right alignment
// need not measure it again.
struct MeasuredText {
    QString text;
    double width = 0;
};

// A table's columns fitted to their contents, and its heading cells wrapped.
struct TableGeometry {
    TableFonts fonts;
    std::vector<std::vector<MeasuredText>> texts;  // every cell's text, a row at a time
    std::vector<double> widths;
    std::vector<QStringList> headings;  // the lines of each heading cell, the unit last
    std::vector<bool> rightAligned;
    double headHeight = 0;
    double rowHeight = 0;
};

// Lays the blocks down pages of the content area, top to bottom.
class Layout {
public:
    // Does the whole layout. The fonts come first, since the body height depends on the footer's
    // metrics, and a page must exist before anything is placed on it.
    explicit Layout(const Document& document) {
        // A4 less 20 mm a side is 170 by 257 mm, which is about 642 by 971 pixels.
        const QRectF content = A4Layout().paintRect(QPageLayout::Inch);
        width_ = content.width() * kPerInch;
        height_ = content.height() * kPerInch;

        titleHeading_ = fonts_.Add(MakeFont("DejaVu Sans", 21, true));
        title_ = fonts_.Add(MakeFont("DejaVu Sans", 19));
        titleLine_ = fonts_.Add(MakeFont("DejaVu Sans", 13));
        heading1_ = fonts_.Add(MakeFont("DejaVu Sans", 16, true));
        heading2_ = fonts_.Add(MakeFont("DejaVu Sans", 13, true));
        body_ = fonts_.Add(MakeFont("DejaVu Sans", 12));
        caption_ = fonts_.Add(MakeFont("DejaVu Sans", 11, false, true));
        footer_ = fonts_.Add(MakeFont("DejaVu Sans", 10));

        footerHeight_ = fonts_.LineHeight(footer_) + 4;
        // The 8 pixels left between body and footer also take the closing rule of a table that
        // ends exactly at the bottom of the body.
        bodyHeight_ = height_ - footerHeight_ - 8;

        NewPage();
        blocks_ = &document.blocks;
        // Each block is passed the index of the one after it, for looking ahead; for the last
        // block that index is past the end, which the lookups accept.
        for (std::size_t k = 0; k < blocks_->size(); ++k)
            std::visit([&](const auto& block) { Place(block, k + 1); }, (*blocks_)[k]);
        blocks_ = nullptr;
        // Has to come last: each label names the total number of pages.
        PaintFooters(document.footer);
    }

    const std::vector<Page>& Pages() const { return pages_; }
    const FontSet& Fonts() const { return fonts_; }
    double Width() const { return width_; }

private:
    void NewPage() {
        pages_.emplace_back();
        y_ = 0;
        onlyHeadings_ = true;
    }

    // Makes room for `height` after a gap of `gap`, on a new page if this
    // one cannot hold it; a page that holds nothing but headings is kept,
    // so that they stay with what follows. Returns the top of the room.
    double Room(double height, double gap) {
        // At the top of a page no new page is begun, so something taller than the body is placed
        // there and overruns, rather than leaving an empty page behind.
        if (y_ > 0 && y_ + gap + height > bodyHeight_ && !onlyHeadings_)
            NewPage();
        // The gap is dropped at the top of a page.
        if (y_ > 0)
            y_ += gap;
        const double top = y_;
        y_ += height;
        return top;
    }

    // Callers give the top of the line; the ascent moves it down to the baseline, which is where
    // drawText starts.
    void Text(int font, double x, double top, const QString& text) {
        pages_.back().texts.push_back(
            {font, QPointF(x, top + fonts_.Metrics(font).ascent()), text});
    }
    void Box(const QRectF& rect, const QColor& color) {
        pages_.back().boxes.push_back({rect, color});
    }
    // Marks the page as holding more than headings, which lets Room break it from now on.
    void Content() { onlyHeadings_ = false; }

    // Greedy breaking at blanks; a word wider than the line stands alone.
    QStringList Wrap(int font, const QString& text, double width) const {
        QStringList lines;
        QString line;
        // Runs of blanks count as one, and blanks at either end vanish.
        for (const QString& word : text.split(' ', Qt::SkipEmptyParts)) {
            const QString candidate = line.isEmpty() ? word : line + ' ' + word;
            // The test for an empty line lets an overlong word through as the start of a line, so
            // no empty line is pushed before it.
            if (!line.isEmpty() && fonts_.Width(font, candidate) > width) {
                lines.push_back(line);
                line = word;
            } else {
                line = candidate;
            }
        }
        // Empty text still gives one empty line, so callers can count on at least one.
        if (!line.isEmpty() || lines.isEmpty())
            lines.push_back(line);
        return lines;
    }

    // On a fresh page the block stays in one piece, as Content is called only at its end and Room
    // does not break before that. Only the title is wrapped.
    void Place(const TitleBlock& block, std::size_t) {
        const double top = Room(fonts_.LineHeight(titleHeading_), 0);
        Text(titleHeading_, 0, top, Q(block.heading));
        if (!block.title.empty()) {
            for (const QString& line : Wrap(title_, Q(block.title), width_))
                Text(title_, 0, Room(fonts_.LineHeight(title_), 0), line);
        }
        y_ += 4;
        for (const std::string& line : block.lines)
            Text(titleLine_, 0, Room(fonts_.LineHeight(titleLine_), 0), Q(line));
        Box(QRectF(0, Room(kRule, 6), width_, kRule), kInk);
        y_ += 6;
        Content();
    }

    static double HeadingGap(const Heading& heading) { return heading.level <= 1 ? 16 : 10; }
    int HeadingFont(const Heading& heading) const {
        return heading.level <= 1 ? heading1_ : heading2_;
    }
    // Must agree with what Place advances for a heading, the 4 pixels below it included, since the
    // room reserved is worked out from this.
    double HeadingHeight(const Heading& heading) const {
        const int font = HeadingFont(heading);
        return fonts_.LineHeight(font) *
                   static_cast<double>(Wrap(font, Q(heading.text), width_).size()) +
               4;
    }

    void Place(const Heading& heading, std::size_t next) {
        const int font = HeadingFont(heading);
        const QStringList lines = Wrap(font, Q(heading.text), width_);
        const double lineHeight = fonts_.LineHeight(font);
        // Kept with the start of what follows it.
        const double height = HeadingHeight(heading) + StartHeight(next);
        // Room is asked for the heading and the start of the next block together, then the cursor
        // is set back to the heading's top, because the next block will claim its own share.
        // Content is not called, so a heading alone does not let the page break.
        double top = Room(height, HeadingGap(heading));
        y_ = top;
        for (const QString& line : lines) {
            Text(font, 0, top, line);
            top += lineHeight;
        }
        y_ = top + 4;
    }

    // Placed a line at a time, so a paragraph can run over to the next page. The gap goes before
    // the first line only.
    void Place(const Paragraph& paragraph, std::size_t next) {
        const double lineHeight = fonts_.LineHeight(body_);
        // Text that introduces a page-sized figure stays on the figure's page.
        if (IntroducesPageFigure(next) && !onlyHeadings_ &&
            y_ + StartHeight(next - 1) > bodyHeight_)
            NewPage();
        double gap = 6;
        for (const QString& line : Wrap(body_, Q(paragraph.text), width_)) {
            Text(body_, 0, Room(lineHeight, gap), line);
            Content();
            gap = 0;
        }
    }

    void Place(const Table& table, std::size_t) {
        // The reference stays good during the loop, as a std::map does not move its elements.
        const TableGeometry& g = Fit(table);
        // The head must have up to two rows beside it, or the table starts on a new page.
        const std::size_t first = std::min<std::size_t>(table.rows.size(), 2);
        double top = Room(g.headHeight + g.rowHeight * static_cast<double>(first), 10);
        // Room has moved the cursor past the reserved part; TableHead and TableLine advance it
        // again themselves.
        y_ = top;
        TableHead(g);
        for (std::size_t r = 0; r < table.rows.size(); ++r) {
            if (y_ + g.rowHeight > bodyHeight_) {
                NewPage();
                TableHead(g);
            }
            TableLine(g, table, r);
        }
        Box(QRectF(0, y_, Sum(g.widths), kRule), kRuleGrey);
        y_ += kRule;
    }

    void Place(const Figure& figure, std::size_t) {
        const double captionHeight = figure.caption.empty() ? 0 : fonts_.LineHeight(caption_) + 4;
        if (figure.fillsPage) {
            // A page with only headings is kept however little is left, so the figure stays
            // beneath them. Otherwise, with a body of 900 pixels, less than 540 left means a new
            // page.
            if (!onlyHeadings_ && bodyHeight_ - y_ < kPageFigureShare * bodyHeight_)
                NewPage();
            double top = y_ > 0 ? y_ + 6 : 0;
            if (!figure.caption.empty()) {
                Text(heading2_, 0, top, Q(figure.caption));
                top += fonts_.LineHeight(heading2_) + 6;
            }
            const int width = static_cast<int>(std::floor(width_));
            // The caption above has already been taken off the height; if nothing is left, the
            // picture is omitted.
            const int height = static_cast<int>(std::floor(bodyHeight_ - top));
            if (height > 0)
                pages_.back().pictures.push_back({&figure, QPointF(0, top), width, height});
            Content();
            y_ = bodyHeight_;  // what follows starts a new page
            return;
        }
        // Zero, negative, infinite and NaN ratios fall back to 0.75, as the ratio is divided by
        // below.
        const double ratio = std::isfinite(figure.heightPerWidth) && figure.heightPerWidth > 0
                                 ? figure.heightPerWidth
                                 : 0.75;
        double width = width_;
        double height = width * ratio;
        const double most = bodyHeight_ - captionHeight;
        // At a ratio of 2 the full width of 642 would need 1285 of height, more than a page, so
        // the height is cut to what fits beside the caption and the width becomes half of that.
        if (height > most) {
            height = most;
            width = height / ratio;
        }
        // Rounded down, so that the whole-pixel picture stays within the room worked out for it.
        const int w = static_cast<int>(std::floor(width));
        const int h = static_cast<int>(std::floor(height));
        // Picture and caption are reserved as one, so a page break cannot part them.
        const double top = Room(h + captionHeight, 10);
        const double left = std::floor((width_ - w) / 2);
        pages_.back().pictures.push_back({&figure, QPointF(left, top), w, h});
        if (!figure.caption.empty()) {
            const QString caption = Q(figure.caption);
            Text(caption_, (width_ - fonts_.Width(caption_, caption)) / 2, top + h + 4, caption);
        }
        Content();
    }

    // Does nothing at the top of a page, so breaks in a row, or one just after an automatic break,
    // leave no blank page.
    void Place(const PageBreak&, std::size_t) {
        if (y_ > 0)
            NewPage();
    }

    // Uses blocks_, so it and StartHeight work only while the constructor is placing blocks.
    bool IntroducesPageFigure(std::size_t index) const {
        if (index >= blocks_->size())
            return false;
        const auto* figure = std::get_if<Figure>(&(*blocks_)[index]);
        return figure != nullptr && figure->fillsPage;
    }

    // How much of the block at `index` must share the page with the heading
    // before it: a heading brings the start of what follows it in turn.
    double StartHeight(std::size_t index) {
        if (index >= blocks_->size())
            return 0;
        const Block& block = (*blocks_)[index];
        if (const auto* heading = std::get_if<Heading>(&block))
            return HeadingGap(*heading) + HeadingHeight(*heading) + StartHeight(index + 1);
        if (const auto* paragraph = std::get_if<Paragraph>(&block)) {
            // At most two lines are asked for, except before a page-sized figure: then the whole
            // paragraph counts, plus the share that the figure will test for, so that the figure
            // finds enough of the page left.
            const auto lines = Wrap(body_, Q(paragraph->text), width_).size();
            if (IntroducesPageFigure(index + 1))
                return 6 + fonts_.LineHeight(body_) * static_cast<double>(lines) +
                       kPageFigureShare * bodyHeight_;
            return 6 +
                   fonts_.LineHeight(body_) * static_cast<double>(std::min<qsizetype>(lines, 2));
        }
        if (const auto* table = std::get_if<Table>(&block)) {
            const TableGeometry& g = Fit(*table);
            const auto rows = std::min<std::size_t>(table->rows.size(), 2);
            return 10 + g.headHeight + g.rowHeight * static_cast<double>(rows);
        }
        if (const auto* figure = std::get_if<Figure>(&block)) {
            // With the heading's own height added this exceeds the body, so the heading moves to a
            // new page unless its page holds only headings.
            if (figure->fillsPage)
                return bodyHeight_;  // a heading goes over with it
            const double ratio = figure->heightPerWidth > 0 ? figure->heightPerWidth : 0.75;
            // A tall figure asks for no more than half the body here, whatever its full height.
            return 10 + std::min(width_ * ratio, bodyHeight_ / 2);
        }
        // A title block or a page break asks for nothing.
        return 0;
    }

    // Tables of the same size share their fonts, so fonts_ grows by three for each size tried and
    // not for each table.
    TableFonts TableFontsAt(int pixels) {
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

    // Each column as wide as its widest cell and its heading, a long heading
    // wrapped; a table wider than the page has its headings wrapped at every
    // word, then is set in a smaller size.
    const TableGeometry& Fit(const Table& table) {
        // A table is measured once, though its heading asks first.
        auto known = fitted_.find(&table);
        if (known != fitted_.end())
            return known->second;
        TableGeometry& g = fitted_[&table];
        // Tries 11 pixels, then 10 and so on down to 6, measuring every cell afresh at each size;
        // the last size is accepted even if the table is still too wide.
        for (int pixels = kTablePixels;; --pixels) {
            g.fonts = TableFontsAt(pixels);
            std::vector<double> cells(table.columns.size(), 0);
            g.texts.assign(table.rows.size(), {});
            for (std::size_t r = 0; r < table.rows.size(); ++r) {
                const TableRow& row = table.rows[r];
                const int font = row.strong ? g.fonts.strong : g.fonts.body;
                // Cells beyond the last column are ignored, and a short row leaves its remaining
                // columns blank.
                for (std::size_t c = 0; c < row.cells.size() && c < cells.size(); ++c) {
                    QString text = Q(row.cells[c]);
                    const double width = fonts_.Width(font, text);
                    cells[c] = std::max(cells[c], width);
                    g.texts[r].push_back({std::move(text), width});
                }
            }
            // Wrapping the headings harder is tried before the text is made smaller.
            for (const bool wrapped : {false, true}) {
                // Starts again from the bare cell widths, or the second pass would keep the wide
                // headings and add the padding twice.
                g.widths = cells;
                for (std::size_t c = 0; c < table.columns.size(); ++c) {
                    const TableColumn& column = table.columns[c];
                    const QString heading = Q(column.heading);
                    // The unit is not wrapped, so it counts as one word.
                    double word = fonts_.Width(g.fonts.heading, Q(column.unit));
                    for (const QString& part : heading.split(' ', Qt::SkipEmptyParts))
                        word = std::max(word, fonts_.Width(g.fonts.heading, part));
                    const double whole = fonts_.Width(g.fonts.heading, heading);
                    // At 11 pixels the cap is 88: a heading 120 wide whose longest word is 50 asks
                    // for 88 at first and 50 when wrapped, so with padding for 98 or 60.
                    const double wanted =
                        wrapped ? word : std::max(word, std::min(whole, kHeadingWrap * pixels));
                    g.widths[c] = std::max(g.widths[c], wanted) + 2 * kCellPadX;
                }
                if (Sum(g.widths) <= width_)
                    break;
            }
            if (Sum(g.widths) <= width_ || pixels <= kSmallestTablePixels)
                break;
        }
        g.headings.clear();
        qsizetype lines = 1;
        for (std::size_t c = 0; c < table.columns.size(); ++c) {
            // The padding is taken off again, since wrapping must use the width open to text.
            QStringList cell =
                Wrap(g.fonts.heading, Q(table.columns[c].heading), g.widths[c] - 2 * kCellPadX);
            if (!table.columns[c].unit.empty())
                cell.push_back(Q(table.columns[c].unit));
            // The tallest heading sets the height for all: one of two lines with a unit below
            // makes it three.
            lines = std::max(lines, cell.size());
            g.headings.push_back(std::move(cell));
            g.rightAligned.push_back(table.columns[c].align == Align::Right);
        }
        g.headHeight =
            fonts_.LineHeight(g.fonts.heading) * static_cast<double>(lines) + 2 * kCellPadY;
        g.rowHeight = fonts_.LineHeight(g.fonts.body) + 2 * kCellPadY;
        return g;
    }

    // Draws at the cursor and moves it down by headHeight; the caller sees to it that there is
    // room.
    void TableHead(const TableGeometry& g) {
        const double width = Sum(g.widths);
        Box(QRectF(0, y_, width, g.headHeight), kHeadShade);
        const double lineHeight = fonts_.LineHeight(g.fonts.heading);
        double x = 0;
        for (std::size_t c = 0; c < g.headings.size(); ++c) {
            // Headings sit on the bottom of their cell, with the unit last.
            double top = y_ + g.headHeight - kCellPadY -
                         lineHeight * static_cast<double>(g.headings[c].size());
            // Headings follow their column's alignment, so they stand over the same edge as the
            // values.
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
        // Drawn inside the bottom edge of the shading, so it adds nothing to the height reserved
        // for the head.
        Box(QRectF(0, y_ - kRule, width, kRule), kRuleGrey);
        Content();
    }

    // Does not check for the end of the page; Place does so before each row.
    void TableLine(const TableGeometry& g, const Table& table, std::size_t r) {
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

    // Adds to the finished pages directly, below the body and without the cursor, so it cannot
    // cause a page break.
    void PaintFooters(const std::string& footer) {
        const int pages = static_cast<int>(pages_.size());
        const double top = height_ - footerHeight_;
        for (int p = 0; p < pages; ++p) {
            Page& page = pages_[static_cast<std::size_t>(p)];
            page.boxes.push_back({QRectF(0, top, width_, kRule), kRuleGrey});
            const double baseline = top + 4 + fonts_.Metrics(footer_).ascent();
            page.texts.push_back({footer_, QPointF(0, baseline), Q(footer)});
            const QString label = Q(PageLabel(p + 1, pages));
            page.texts.push_back(
                {footer_, QPointF(width_ - fonts_.Width(footer_, label), baseline), label});
        }
    }

    static double Sum(const std::vector<double>& values) {
        double sum = 0;
        for (double v : values)
            sum += v;
        return sum;
    }

    FontSet fonts_;
    const std::vector<Block>* blocks_ = nullptr;
    // Keyed by pixel size.
    std::map<int, TableFonts> tableFonts_;
    std::map<const Table*, TableGeometry> fitted_;
    std::vector<Page> pages_;
    double width_ = 0, height_ = 0;
    double bodyHeight_ = 0, footerHeight_ = 0;
    // The cursor: the top of the free part of the last page, in pixels from the top of the content
    // area. Zero means that nothing has been placed yet.
    double y_ = 0;
    // True from the start of each page until Content is called; while it is true, Room does not
    // leave the page.
    bool onlyHeadings_ = true;
    int titleHeading_ = 0, title_ = 0, titleLine_ = 0, heading1_ = 0, heading2_ = 0, body_ = 0,
        caption_ = 0, footer_ = 0;
};

// save() now, restore() however the scope is left, a drawing's exception too.
class SavedState {
public:
    explicit SavedState(QPainter& painter) : painter_(painter) { painter_.save(); }
    ~SavedState() { painter_.restore(); }
    SavedState(const SavedState&) = delete;
    SavedState& operator=(const SavedState&) = delete;

private:
    QPainter& painter_;
};

// The order gives the stacking: table shading has to be down before the text that stands on it.
void PaintPage(QPainter& painter, QtVectorCanvas& canvas, const Layout& layout, const Page& page) {
    for (const BoxItem& box : page.boxes)
        painter.fillRect(box.rect, box.color);
    for (const PictureItem& picture : page.pictures) {
        // Declared before the attachment and so destroyed after it: the canvas lets go of the
        // painter first, then the translation and clip are undone.
        const SavedState saved(painter);
        painter.translate(picture.origin);
        // Keeps a drawing that strays past its size off the text around it.
        painter.setClipRect(QRectF(0, 0, picture.width, picture.height));
        const QtVectorCanvas::Attachment attached(canvas, painter);
        picture.figure->draw(canvas, picture.width, picture.height);
    }
    painter.setPen(kInk);
    // No valid index, so the first text sets the font; after that it is set only when it changes.
    // This must start over on each page, as the saved state around a page drops the font.
    int font = -1;
    for (const TextItem& text : page.texts) {
        if (text.font != font) {
            font = text.font;
            painter.setFont(layout.Fonts().Font(font));
        }
        painter.drawText(text.baseline, text.text);
    }
}

}  // namespace

// Runs the full layout but paints nothing, so no figure is drawn.
int ReportPageCount(const Document& document) {
    return static_cast<int>(Layout(document).Pages().size());
}

namespace {

// Every page on the device, whose page layout is already A4 with the margins.
void PaintReport(QPagedPaintDevice& device, double resolution, const Layout& layout) {
    // Starting the painter opens the first page, so newPage is called only before the later ones.
    // Page layout and resolution must be set on the device beforehand.
    QPainter painter(&device);
    // One canvas serves all pages, so the fonts it has measured are reused.
    QtVectorCanvas canvas;
    const double scale = resolution / kPerInch;
    const std::vector<Page>& pages = layout.Pages();
    for (std::size_t p = 0; p < pages.size(); ++p) {
        if (p > 0)
            device.newPage();
        // Undoes the scale after each page; otherwise the second page of a PDF would be scaled by
        // 12.5 twice.
        const SavedState saved(painter);
        painter.scale(scale, scale);
        PaintPage(painter, canvas, layout, pages[p]);
    }
    painter.end();
}

}  // namespace

QByteArray ReportPdf(const Document& document) {
    const Layout layout(document);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    {
        // The inner scope destroys the writer before the bytes are read, so they hold the finished
        // PDF.
        QPdfWriter writer(&buffer);
        writer.setResolution(kResolution);
        writer.setPageLayout(A4Layout());
        writer.setTitle(Q(document.title));
        writer.setCreator(Q(document.footer));
        PaintReport(writer, kResolution, layout);
    }
    // The author is put into the finished bytes as a separate step, skipped when there is none.
    return document.author.empty() ? bytes : WithPdfAuthor(bytes, Q(document.author));
}

// Paints at the printer's own resolution: at 600 dots per inch the scale is 6.25, while the page
// breaks come from the same layout as the PDF's.
void PrintReport(const Document& document, QPrinter& printer) {
    const Layout layout(document);
    printer.setPageLayout(A4Layout());
    printer.setDocName(Q(document.title));
    printer.setCreator(Q(document.footer));
    PaintReport(printer, printer.resolution(), layout);
}

void SaveReportPdf(const Document& document, const std::string& path) {
    const QByteArray pdf = ReportPdf(document);
    // The view points into pdf, which lives until the call has returned.
    SaveFileBytes(path, std::string_view(pdf.constData(), static_cast<std::size_t>(pdf.size())));
}

}  // namespace kivrel
