/*
 * Turns a string table into lines of text and lines into a file. BuildResultLines uses fixed
 * fields of 12; TableColumnWidths and BuildTableLines work as a pair, the first measuring every
 * cell before the second pads them. Lines carry no line ends until ResultFileText adds them.
 */
#include "results/TextExport.h"

#include <algorithm>

#include "runtime/Conversions.h"
#include "runtime/FileBytes.h"

namespace kivrel {

std::vector<std::string> BuildResultLines(const StringTable& table) {
    std::vector<std::string> lines;
    const int rows = table.RowCount();
    const int cols = table.ColCount();
    lines.reserve(rows > 0 ? static_cast<std::size_t>(rows) : 0);
    for (int r = 0; r < rows; ++r) {
        std::string line;
        for (int c = 0; c < cols; ++c)
            line += FormatField12(table.Cell(c, r));
        lines.push_back(std::move(line));
    }
    return lines;
}

std::vector<std::size_t> TableColumnWidths(const StringTable& table) {
    const int cols = table.ColCount();
    // A negative count would become a huge size once cast, hence the test.
    std::vector<std::size_t> widths(cols > 0 ? static_cast<std::size_t>(cols) : 0, 12);
    for (int r = 0; r < table.RowCount(); ++r)
        for (int c = 0; c < cols; ++c) {
            std::size_t& width = widths[static_cast<std::size_t>(c)];
            // The heading row counts too: 11 characters keep the width at 12, while 12 make it 13.
            width = std::max(width, table.Cell(c, r).size() + 1);
        }
    return widths;
}

std::vector<std::string> BuildTableLines(const StringTable& table,
                                         const std::vector<std::size_t>& widths) {
    std::vector<std::string> lines;
    const int rows = table.RowCount();
    // Columns beyond the given widths are left out, so the lookup below stays in range.
    const int cols = std::min(table.ColCount(), static_cast<int>(widths.size()));
    for (int r = 0; r < rows; ++r) {
        std::string line;
        for (int c = 0; c < cols; ++c) {
            const std::string text = table.Cell(c, r);
            const std::size_t width = widths[static_cast<std::size_t>(c)];
            // The sizes are unsigned, so a text longer than its width must skip the subtraction,
            // which would wrap around.
            line.append(text.size() < width ? width - text.size() : 0, ' ');
            line += text;
        }
        lines.push_back(std::move(line));
    }
    return lines;
}

std::string ResultFileText(const std::vector<std::string>& lines) {
    std::size_t size = 0;
    for (const std::string& line : lines)
        size += line.size() + 2;
    std::string text;
    text.reserve(size);
    for (const std::string& line : lines) {
        text += line;
        text += "\r\n";
    }
    return text;
}

void SaveResultLines(const std::vector<std::string>& lines, const std::string& path) {
    SaveFileBytes(path, ResultFileText(lines));
}

}  // namespace kivrel
