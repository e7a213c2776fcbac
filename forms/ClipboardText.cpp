/*
 * Exchanges grid cells with clipboard text. Copying joins cells with tabs and ends each row with a
 * line feed; pasting splits text into one flat list and writes it down a single column. The
 * functions work on strings and a StringTable alone, leaving the clipboard itself to the caller.
 */
#include "forms/ClipboardText.h"

#include <stdexcept>
#include <utility>

namespace kivrel {

std::string SelectedCellsText(const StringTable& table, int firstCol, int firstRow, int lastCol,
                              int lastRow) {
    if (firstCol < 0 || firstRow < 0 || firstCol > lastCol || firstRow > lastRow ||
        lastCol >= table.ColCount() || lastRow >= table.RowCount())
        throw std::out_of_range("selection outside the grid");
    std::string text;
    for (int r = firstRow; r <= lastRow; ++r) {
        for (int c = firstCol; c <= lastCol; ++c) {
            if (c > firstCol)
                text += '\t';
            text += table.Cell(c, r);
        }
        text += '\n';
    }
    return text;
}

std::string SelectionWithHeadingsText(const StringTable& table, int firstCol, int firstRow,
                                      int lastCol, int lastRow) {
    if (firstCol < 1 || firstRow < 1)
        throw std::out_of_range("a selection of body cells starts at 1");
    // Headings are added only for a full extent. In a table of 3 columns, columns 1 to 2 are whole
    // rows, so the copy starts at column 0 and takes in the row labels; whole columns take in row
    // 0 likewise.
    const bool wholeRows = firstCol == 1 && lastCol == table.ColCount() - 1;
    const bool wholeColumns = firstRow == 1 && lastRow == table.RowCount() - 1;
    return SelectedCellsText(table, wholeRows ? 0 : firstCol, wholeColumns ? 0 : firstRow, lastCol,
                             lastRow);
}

std::vector<std::string> SplitPastedValues(std::string_view text) {
    std::vector<std::string> values;
    if (text.empty())
        return values;
    // Drops one final line end, so copied rows do not paste an extra empty value. The pair is
    // tested first, or its carriage return would stay behind.
    if (text.ends_with("\r\n"))
        text.remove_suffix(2);
    else if (text.ends_with('\n') || text.ends_with('\r'))
        text.remove_suffix(1);
    std::string value;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char ch = text[i];
        if (ch == '\r' || ch == '\n' || ch == '\t' || ch == ';') {
            // A carriage return and line feed count as one separator; taken singly they would add
            // an empty value between lines.
            if (ch == '\r' && i + 1 < text.size() && text[i + 1] == '\n')
                ++i;
            values.push_back(std::move(value));
            value.clear();
        } else {
            value += ch;
        }
    }
    // The last value has no separator after it. Empty values are kept, so "1;;2" gives three, and
    // a lone line feed gives one empty value.
    values.push_back(std::move(value));
    return values;
}

std::size_t PasteValues(StringTable& table, int col, int firstRow,
                        const std::vector<std::string>& values) {
    if (col < 0 || col >= table.ColCount() || firstRow < 0)
        throw std::out_of_range("paste outside the grid");
    // Rows are not added: 5 values pasted from row 3 of a table with 6 rows fill 3 cells and
    // return 2 as left out. A start below the last row has no room, so the full count comes back.
    const std::size_t room =
        firstRow < table.RowCount() ? static_cast<std::size_t>(table.RowCount() - firstRow) : 0;
    const std::size_t pasted = values.size() < room ? values.size() : room;
    for (std::size_t i = 0; i < pasted; ++i)
        table.SetCell(col, firstRow + static_cast<int>(i), values[i]);
    return values.size() - pasted;
}

std::string LeftOutText(std::size_t count) {
    return std::to_string(count) + (count == 1 ? " value" : " values") + " left out: no more rows";
}

}  // namespace kivrel
