#pragma once

#include <QPrinter>
#include <cstddef>
#include <string>
#include <vector>

#include "render/PictureWriter.h"

namespace kivrel {

// What the head of every printed page of the result table says.
struct PrintHeading {
    std::string frameName;  // the frame file's name, or "KIVREL" without one
    std::string units;      // "Kg-m"
};

// How the result table's lines go on the printer's pages: a fixed-width
// face at up to 9 points, smaller where the longest line would not fit the
// page's width, down to 6 points; lines wider than that are cut into bands
// of whole cells, every band after the first beginning with the row
// headings (the lines' first cell). As many lines a page as its height
// holds below the heading; the pages go down the rows of the first band,
// then of the next. `widths` are the cells' widths in characters from the
// left, 12 for every cell past them (the result file's).
struct TablePrintLayout {
    double pointSize = 9;
    int linesPerPage = 1;
    int bandChars = 1;  // characters of the widest band's lines
    int bands = 1;
    int rowPages = 1;  // pages of each band
    int pages = 1;
    std::size_t headingChars = 12;        // the row headings every later band repeats
    std::vector<std::size_t> bandFrom;    // where each band's cells begin in a line
    std::vector<std::size_t> bandLength;  // and how many characters they take
};
TablePrintLayout LayOutResultLines(QPrinter& printer, const std::vector<std::string>& lines,
                                   const std::vector<std::size_t>& widths = {});

// The text of every page in that layout, line by line.
std::vector<std::vector<std::string>> ResultPrintPages(const TablePrintLayout& layout,
                                                       const std::vector<std::string>& lines);

// Turns the printer's page to landscape when the longest line would not fit
// a portrait page at 9 points, to portrait otherwise; the print
// dialog may change it after.
void OrientForResultLines(QPrinter& printer, const std::vector<std::string>& lines);

// The heading's line: "office.kivrel    UNITS = Kg-m    Page 2 of 3" in parts.
std::string PrintHeadingLeft(const PrintHeading& heading);
std::string PrintHeadingRight(int page, int pages);

// Prints the result file's lines in that layout, every page headed by the
// frame's name, the units and
// "Page N of M" over a rule. An empty table prints one page with its
// heading.
void PrintResultLines(QPrinter& printer, const std::vector<std::string>& lines,
                      const PrintHeading& heading, const std::vector<std::size_t>& widths = {});

// Turns the printer's page to landscape when the drawing is wider than tall,
// to portrait otherwise; the print dialog may change it after.
void OrientForDrawing(QPrinter& printer, double width, double height);

// The drawing of width by height drawing units on one page, scaled to fit
// within the page's margins with its proportions kept, and centred.
void PrintDrawing(QPrinter& printer, double width, double height, const Drawing& draw);

}  // namespace kivrel
