/*
 * Turns ranges of a table into tab-separated text and pasted text back into cells. The three
 * copying functions settle a range first, by CheckInside alone or through WithHeadings, and then
 * let JoinCells walk it, differing only in the function that gives a cell's text. Pasting takes
 * two steps: SplitPastedValues makes one flat list, and PasteValues writes it down a single column
 * and reports what did not fit, a count that LeftOutText puts into words.
 */
#include "editing/ClipboardText.h"

#include <stdexcept>
#include <utility>

#include "results/ResultTable.h"

namespace kivrel {
namespace {

// A rectangle of table cells, table addresses.
struct CellRange {
    // Both ends are inclusive, so a single cell has equal first and last addresses.
    int firstCol, firstRow, lastCol, lastRow;
};

void CheckInside(const StringTable& table, const CellRange& r) {
    if (r.firstCol < 0 || r.firstRow < 0 || r.firstCol > r.lastCol || r.firstRow > r.lastRow ||
        r.lastCol >= table.ColCount() || r.lastRow >= table.RowCount())
        throw std::out_of_range("selection outside the grid");
}

// A tab between the cells of a row and "\n" after every row, the last included.
template <class CellText>
std::string JoinCells(const CellRange& r, CellText cellText) {
    std::string text;
    for (int row = r.firstRow; row <= r.lastRow; ++row) {
        for (int col = r.firstCol; col <= r.lastCol; ++col) {
            if (col > r.firstCol)
                text += '\t';
            text += cellText(col, row);
        }
        text += '\n';
    }
    return text;
}

// A selection of body cells with the headings of the whole rows and columns it holds.
CellRange WithHeadings(const StringTable& table, const CellRange& body) {
    if (body.firstCol < 1 || body.firstRow < 1)
        throw std::out_of_range("a selection of body cells starts at 1");
    // In a table of 4 columns and 5 rows, the selection of columns 1 to 3 in row 2 is a whole row
    // and grows to columns 0 to 3. Where there is only one body row, selecting a cell of it
    // already spans its column and brings the heading.
    const bool wholeRows = body.firstCol == 1 && body.lastCol == table.ColCount() - 1;
    const bool wholeColumns = body.firstRow == 1 && body.lastRow == table.RowCount() - 1;
    CellRange range{wholeRows ? 0 : body.firstCol, wholeColumns ? 0 : body.firstRow, body.lastCol,
                    body.lastRow};
    CheckInside(table, range);
    return range;
}

}  // namespace

std::string SelectedCellsText(const StringTable& table, int firstCol, int firstRow, int lastCol,
                              int lastRow) {
    const CellRange range{firstCol, firstRow, lastCol, lastRow};
    CheckInside(table, range);
    return JoinCells(range, [&](int col, int row) { return table.Cell(col, row); });
}

std::string SelectionWithHeadingsText(const StringTable& table, int firstCol, int firstRow,
                                      int lastCol, int lastRow) {
    const CellRange range = WithHeadings(table, {firstCol, firstRow, lastCol, lastRow});
    return JoinCells(range, [&](int col, int row) { return table.Cell(col, row); });
}

std::string SelectionValuesText(const StringTable& table, int firstCol, int firstRow, int lastCol,
                                int lastRow) {
    const CellRange range = WithHeadings(table, {firstCol, firstRow, lastCol, lastRow});
    return JoinCells(range, [&](int col, int row) {
        // Column 0 turns up only when WithHeadings has added it, since a body selection starts at
        // 1.
        if (col == 0)  // whole rows: their labels stand in for the storey numbers
            return ResultRowLabel(row);
        // Both returns must have the same type for the lambda's result to be deduced, hence the
        // explicit string.
        return std::string(ResultNumber(table.Cell(col, row)));
    });
}

std::vector<std::string> SplitPastedValues(std::string_view text) {
    std::vector<std::string> values;
    if (text.empty())
        return values;
    // CR LF is tested first: taking off only the LF would leave a CR that splits off an extra
    // empty value.
    if (text.ends_with("\r\n"))
        text.remove_suffix(2);
    else if (text.ends_with('\n') || text.ends_with('\r'))
        text.remove_suffix(1);
    std::string value;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char ch = text[i];
        if (ch == '\r' || ch == '\n' || ch == '\t' || ch == ';') {
            if (ch == '\r' && i + 1 < text.size() && text[i + 1] == '\n')
                ++i;
            values.push_back(std::move(value));
            value.clear();
        } else {
            value += ch;
        }
    }
    // The last field has no separator after it and is added here, even when empty: "1;;3" gives
    // "1", "" and "3", and a lone line end gives one empty value.
    values.push_back(std::move(value));
    return values;
}

std::size_t PasteValues(StringTable& table, int col, int firstRow,
                        const std::vector<std::string>& values) {
    if (col < 0 || col >= table.ColCount() || firstRow < 0)
        throw std::out_of_range("paste outside the grid");
    // A start below the last row is no error but leaves no room, and testing it first keeps a
    // negative difference from becoming a huge size. With 10 rows, a start at row 8 and 5 values,
    // 2 are written and 3 are returned.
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
