#pragma once

#include <functional>
#include <string>
#include <variant>
#include <vector>

#include "preview/VectorCanvas.h"

namespace kivrel {

// A report as a flow of blocks that a writer lays out down its pages, in
// order. The blocks say what they hold, not how it looks: the writer picks
// fonts, spacing and page breaks, and adds the footer to every page.

// The head of the first page: the report's own heading, then the user's
// title when there is one, then lines such as the author and the date.
struct TitleBlock {
    std::string heading;
    std::string title;
    std::vector<std::string> lines;
};

struct Heading {
    std::string text;
    int level = 1;  // 1 a section, 2 a part of one
};

// Running text, wrapped at word boundaries to the page's width.
struct Paragraph {
    std::string text;
};

enum class Align { Left, Right };

struct TableColumn {
    std::string heading;
    std::string unit;  // shown under the heading; empty for none
    Align align = Align::Right;
};

struct TableRow {
    std::vector<std::string> cells;  // one a column
    bool strong = false;             // set off from the others, as the largest of a kind
};

// A table whose heading row is repeated on every page it continues on.
struct Table {
    std::vector<TableColumn> columns;
    std::vector<TableRow> rows;
};

// A picture drawn onto a canvas of the size the writer gives it, in pixels
// of 1/96 inch. A page-sized figure fills the rest of its page, or a new
// page when most of this one is taken; any other takes the page's width and
// `heightPerWidth` times as much height, or less height and width in the
// same ratio when the page cannot hold it.
struct Figure {
    std::string caption;
    double heightPerWidth = 0.75;
    bool fillsPage = false;
    std::function<void(VectorCanvas& canvas, double width, double height)> draw;
};

struct PageBreak {};

using Block = std::variant<TitleBlock, Heading, Paragraph, Table, Figure, PageBreak>;

struct Document {
    std::string title;   // the file's own title, as a viewer shows it
    std::string author;  // the file's author, as a viewer shows it; empty for none
    std::vector<Block> blocks;
    std::string footer;  // on every page, beside its number
};

// "Page 3 of 12".
std::string PageLabel(int page, int pages);

}  // namespace kivrel
