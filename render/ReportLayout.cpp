// The report's pages laid out block by block: the title block, headings kept
// with what follows them, paragraphs, figures and the footers.
#include "render/ReportLayout.h"

#include <QMarginsF>
#include <QPageSize>
#include <algorithm>
#include <cmath>
#include <variant>

namespace kivrel::report_layout {

QFont MakeFont(const char* family, int pixels, bool bold, bool italic) {
    QFont font(family);
    // The layout's unit is 1/96 inch on every device, so the size is given in pixels; a point size
    // would be converted by the device's own resolution and then enlarged a second time by the
    // painter's scale.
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

QPageLayout A4Layout() {
    return QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait,
                       QMarginsF(kMarginMm, kMarginMm, kMarginMm, kMarginMm),
                       QPageLayout::Millimeter);
}

// Works through the blocks once, in order, writing to the last page. The page list keeps pointers
// to the document's figures, so the document must outlive the layout.
Layout::Layout(const Document& document) {
    // A4 less 20 mm on each side is 170 by 257 mm, which comes to about 642 by 971 layout pixels.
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

    // The 4 is the space from the footer's rule to its text; the 8 below keeps the body clear of
    // that rule.
    footerHeight_ = fonts_.LineHeight(footer_) + 4;
    bodyHeight_ = height_ - footerHeight_ - 8;

    // Placing a block writes to the last page and measures against the body height, so the fonts,
    // the heights and a first page must exist by now. Even a document without blocks therefore has
    // one page.
    NewPage();
    blocks_ = &document.blocks;
    // Each block is told the index of the one after it, as headings and paragraphs look ahead to
    // decide where a page must end.
    for (std::size_t k = 0; k < blocks_->size(); ++k)
        std::visit([&](const auto& block) { Place(block, k + 1); }, (*blocks_)[k]);
    blocks_ = nullptr;
    // Comes last because each label names the total number of pages.
    PaintFooters(document.footer);
}

void Layout::NewPage() {
    pages_.emplace_back();
    y_ = 0;
    onlyHeadings_ = true;
}

// With a body of 900, y_ at 880, a gap of 6 and a height of 20, the sum is 906, so a new page
// begins, the gap is dropped and 0 is returned. Something taller than the body is not split: at
// the top of a page it is placed as it is and runs past the end.
double Layout::Room(double height, double gap) {
    if (y_ > 0 && y_ + gap + height > bodyHeight_ && !onlyHeadings_)
        NewPage();
    if (y_ > 0)
        y_ += gap;
    const double top = y_;
    y_ += height;
    return top;
}

void Layout::Text(int font, double x, double top, const QString& text) {
    // Callers think in the tops of lines, while the painter places text by its baseline, hence the
    // added ascent.
    pages_.back().texts.push_back({font, QPointF(x, top + fonts_.Metrics(font).ascent()), text});
}

void Layout::Box(const QRectF& rect, const QColor& color) {
    pages_.back().boxes.push_back({rect, color});
}

QStringList Layout::Wrap(int font, const QString& text, double width) const {
    QStringList lines;
    QString line;
    for (const QString& word : text.split(' ', Qt::SkipEmptyParts)) {
        const QString candidate = line.isEmpty() ? word : line + ' ' + word;
        // The first word of a line is never measured, so an overlong word cannot leave an empty
        // line before it.
        if (!line.isEmpty() && fonts_.Width(font, candidate) > width) {
            lines.push_back(line);
            line = word;
        } else {
            line = candidate;
        }
    }
    // Empty or blank text still gives one empty line, so it takes up a line's height.
    if (!line.isEmpty() || lines.isEmpty())
        lines.push_back(line);
    return lines;
}

void Layout::Place(const TitleBlock& block, std::size_t) {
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
    // Not called until the whole block is placed: on a fresh page the title's lines and rule then
    // stay together, since Room does not break a page that counts as headings only.
    Content();
}

int Layout::HeadingFont(const Heading& heading) const {
    return heading.level <= 1 ? heading1_ : heading2_;
}

// Shared by the placing and the look-ahead, so both reckon with the same height. The 4 is the
// space below the last line.
double Layout::HeadingHeight(const Heading& heading) const {
    const int font = HeadingFont(heading);
    return fonts_.LineHeight(font) *
               static_cast<double>(Wrap(font, Q(heading.text), width_).size()) +
           4;
}

void Layout::Place(const Heading& heading, std::size_t next) {
    const int font = HeadingFont(heading);
    const QStringList lines = Wrap(font, Q(heading.text), width_);
    const double lineHeight = fonts_.LineHeight(font);
    // Kept with the start of what follows it.
    const double height = HeadingHeight(heading) + StartHeight(next);
    double top = Room(height, HeadingGap(heading));
    // Room was asked for the heading and the start of what follows, but only the heading is used
    // up here. With a heading of 23 and a start of 36, y_ went down by 59, returns to the top and
    // ends 23 below it.
    y_ = top;
    for (const QString& line : lines) {
        Text(font, 0, top, line);
        top += lineHeight;
    }
    y_ = top + 4;
}

void Layout::Place(const Paragraph& paragraph, std::size_t next) {
    const double lineHeight = fonts_.LineHeight(body_);
    // Text that introduces a page-sized figure stays on the figure's page.
    if (IntroducesPageFigure(next) && !onlyHeadings_ && y_ + StartHeight(next - 1) > bodyHeight_)
        NewPage();
    double gap = 6;
    for (const QString& line : Wrap(body_, Q(paragraph.text), width_)) {
        // Room is asked line by line, so a long paragraph can run on over the page; the gap stands
        // before its first line alone.
        Text(body_, 0, Room(lineHeight, gap), line);
        Content();
        gap = 0;
    }
}

void Layout::Place(const Figure& figure, std::size_t) {
    const double captionHeight = figure.caption.empty() ? 0 : fonts_.LineHeight(caption_) + 4;
    if (figure.fillsPage) {
        // A page that holds nothing but headings is kept however little is left, so the headings
        // stay with their figure.
        if (!onlyHeadings_ && bodyHeight_ - y_ < kPageFigureShare * bodyHeight_)
            NewPage();
        double top = y_ > 0 ? y_ + 6 : 0;
        if (!figure.caption.empty()) {
            Text(heading2_, 0, top, Q(figure.caption));
            top += fonts_.LineHeight(heading2_) + 6;
        }
        const int width = static_cast<int>(std::floor(width_));
        const int height = static_cast<int>(std::floor(bodyHeight_ - top));
        // Headings may have used up the whole body; no picture is recorded without a positive
        // height.
        if (height > 0)
            pages_.back().pictures.push_back({&figure, QPointF(0, top), width, height});
        Content();
        y_ = bodyHeight_;  // what follows starts a new page
        return;
    }
    // A ratio that is zero, negative or not finite would give no usable size, so 3:4 stands in for
    // it.
    const double ratio = std::isfinite(figure.heightPerWidth) && figure.heightPerWidth > 0
                             ? figure.heightPerWidth
                             : 0.75;
    double width = width_;
    double height = width * ratio;
    const double most = bodyHeight_ - captionHeight;
    // Too tall for a page, the figure shrinks in both directions: 642 wide at a ratio of 2 would
    // be 1284 high, so with 900 to spare it becomes 450 by 900.
    if (height > most) {
        height = most;
        width = height / ratio;
    }
    const int w = static_cast<int>(std::floor(width));
    const int h = static_cast<int>(std::floor(height));
    // Figure and caption are asked for as one piece, so no page break can come between them.
    const double top = Room(h + captionHeight, 10);
    const double left = std::floor((width_ - w) / 2);
    pages_.back().pictures.push_back({&figure, QPointF(left, top), w, h});
    if (!figure.caption.empty()) {
        const QString caption = Q(figure.caption);
        Text(caption_, (width_ - fonts_.Width(caption_, caption)) / 2, top + h + 4, caption);
    }
    Content();
}

void Layout::Place(const PageBreak&, std::size_t) {
    // At the top of a page nothing happens, so a repeated break, or one that opens the document,
    // adds no blank page.
    if (y_ > 0)
        NewPage();
}

bool Layout::IntroducesPageFigure(std::size_t index) const {
    // An index past the last block is allowed, so callers can pass the next index unchecked.
    if (index >= blocks_->size())
        return false;
    const auto* figure = std::get_if<Figure>(&(*blocks_)[index]);
    return figure != nullptr && figure->fillsPage;
}

double Layout::StartHeight(std::size_t index) {
    if (index >= blocks_->size())
        return 0;
    const Block& block = (*blocks_)[index];
    // Headings in a row add up until a block of another kind or the end of the document, so a
    // chain of them moves together.
    if (const auto* heading = std::get_if<Heading>(&block))
        return HeadingGap(*heading) + HeadingHeight(*heading) + StartHeight(index + 1);
    if (const auto* paragraph = std::get_if<Paragraph>(&block)) {
        const auto lines = Wrap(body_, Q(paragraph->text), width_).size();
        if (IntroducesPageFigure(index + 1))
            return 6 + fonts_.LineHeight(body_) * static_cast<double>(lines) +
                   kPageFigureShare * bodyHeight_;
        // Two lines are enough to keep a heading from standing alone; a one-line paragraph asks
        // for its single line.
        return 6 + fonts_.LineHeight(body_) * static_cast<double>(std::min<qsizetype>(lines, 2));
    }
    if (const auto* table = std::get_if<Table>(&block)) {
        const TableGeometry& g = Fit(*table);
        // The heading row and up to two rows below it must fit under a heading; an empty table
        // asks for its heading row alone.
        const auto rows = std::min<std::size_t>(table->rows.size(), 2);
        return 10 + g.headHeight + g.rowHeight * static_cast<double>(rows);
    }
    if (const auto* figure = std::get_if<Figure>(&block)) {
        if (figure->fillsPage)
            return bodyHeight_;  // a heading goes over with it
        const double ratio = figure->heightPerWidth > 0 ? figure->heightPerWidth : 0.75;
        return 10 + std::min(width_ * ratio, bodyHeight_ / 2);
    }
    return 0;
}

void Layout::PaintFooters(const std::string& footer) {
    const int pages = static_cast<int>(pages_.size());
    const double top = height_ - footerHeight_;
    for (int p = 0; p < pages; ++p) {
        Page& page = pages_[static_cast<std::size_t>(p)];
        // Written straight to each page, since Box and Text reach the last page only.
        page.boxes.push_back({QRectF(0, top, width_, kRule), kRuleGrey});
        const double baseline = top + 4 + fonts_.Metrics(footer_).ascent();
        page.texts.push_back({footer_, QPointF(0, baseline), Q(footer)});
        const QString label = Q(PageLabel(p + 1, pages));
        page.texts.push_back(
            {footer_, QPointF(width_ - fonts_.Width(footer_, label), baseline), label});
    }
}

}  // namespace kivrel::report_layout
