#pragma once

// The report's pages as they are laid out before anything is painted:
// every text, shaded box and figure with its place on its page. Internal to
// render/: ReportPdf paints the pages on a PDF or a printer.
#include <QColor>
#include <QFont>
#include <QFontMetricsF>
#include <QPageLayout>
#include <QPointF>
#include <QRectF>
#include <QString>
#include <QStringList>
#include <cstddef>
#include <map>
#include <string>
#include <vector>

#include "report/Document.h"

namespace kivrel::report_layout {

// Layout is worked in pixels of 1/96 inch, the unit the canvas draws in;
// the PDF's own coordinates are finer, and the painter scales between them.
constexpr double kPerInch = 96.0;
constexpr int kResolution = 1200;
constexpr double kMarginMm = 20.0;

constexpr double kCellPadX = 5.0;
constexpr double kCellPadY = 2.0;
constexpr double kRule = 0.75;
constexpr int kTablePixels = 11;
// A page-sized figure takes the rest of a page that has this much of it left.
constexpr double kPageFigureShare = 0.6;
// A heading wider than this many times the font's size is wrapped.
constexpr double kHeadingWrap = 8.0;
// Below this a table would not be readable; a wider one runs into the margin.
constexpr int kSmallestTablePixels = 6;

inline const QColor kInk(0, 0, 0);
inline const QColor kHeadShade(228, 228, 228);
inline const QColor kRuleGrey(120, 120, 120);

// A4 portrait with the margins.
QPageLayout A4Layout();
// The report's fonts are measured unhinted and set without ligatures.
QFont MakeFont(const char* family, int pixels, bool bold = false, bool italic = false);

inline QString Q(const std::string& text) {
    return QString::fromStdString(text);
}

// Fonts by index, each with its metrics, so that the pages can refer to them cheaply.
class FontSet {
public:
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

struct TextItem {
    int font = 0;
    QPointF baseline;  // left end
    QString text;
};
struct BoxItem {
    QRectF rect;
    QColor color;
};
struct PictureItem {
    const Figure* figure = nullptr;
    QPointF origin;
    int width = 0;
    int height = 0;
};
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
    explicit Layout(const Document& document);

    const std::vector<Page>& Pages() const { return pages_; }
    const FontSet& Fonts() const { return fonts_; }
    double Width() const { return width_; }

private:
    void NewPage();

    // Makes room for `height` after a gap of `gap`, on a new page if this
    // one cannot hold it; a page that holds nothing but headings is kept,
    // so that they stay with what follows. Returns the top of the room.
    double Room(double height, double gap);

    void Text(int font, double x, double top, const QString& text);
    void Box(const QRectF& rect, const QColor& color);
    void Content() { onlyHeadings_ = false; }

    // Greedy breaking at blanks; a word wider than the line stands alone.
    QStringList Wrap(int font, const QString& text, double width) const;

    void Place(const TitleBlock& block, std::size_t);

    static double HeadingGap(const Heading& heading) { return heading.level <= 1 ? 16 : 10; }
    int HeadingFont(const Heading& heading) const;
    double HeadingHeight(const Heading& heading) const;

    void Place(const Heading& heading, std::size_t next);

    void Place(const Paragraph& paragraph, std::size_t next);

    void Place(const Figure& figure, std::size_t);

    void Place(const PageBreak&, std::size_t);

    bool IntroducesPageFigure(std::size_t index) const;

    // How much of the block at `index` must share the page with the heading
    // before it: a heading brings the start of what follows it in turn.
    double StartHeight(std::size_t index);

    void PaintFooters(const std::string& footer);

    // Tables, which go on over the next page with their heading row
    // repeated (ReportTables.cpp).
    void Place(const Table& table, std::size_t);
    TableFonts TableFontsAt(int pixels);
    // Each column as wide as its widest cell and its heading, a long heading
    // wrapped; a table wider than the page has its headings wrapped at every
    // word, then is set in a smaller size.
    const TableGeometry& Fit(const Table& table);
    void TableHead(const TableGeometry& g);
    void TableLine(const TableGeometry& g, const Table& table, std::size_t r);
    static double Sum(const std::vector<double>& values);

    FontSet fonts_;
    const std::vector<Block>* blocks_ = nullptr;
    std::map<int, TableFonts> tableFonts_;
    std::map<const Table*, TableGeometry> fitted_;
    std::vector<Page> pages_;
    double width_ = 0, height_ = 0;
    double bodyHeight_ = 0, footerHeight_ = 0;
    double y_ = 0;
    bool onlyHeadings_ = true;
    int titleHeading_ = 0, title_ = 0, titleLine_ = 0, heading1_ = 0, heading2_ = 0, body_ = 0,
        caption_ = 0, footer_ = 0;
};

}  // namespace kivrel::report_layout
