/*
 * Writes the member forces of a frame into a grid of texts and reads meaning back out of such a
 * grid. The row arithmetic in FillResultTable is inverted by ResultRowLabel, and ResultNumber
 * strips the prefixes that Moment and Shear put on, so a change to the layout or the prefixes must
 * be made on both sides.
 */
#include "results/ResultTable.h"

#include <string>

#include "runtime/Conversions.h"

namespace kivrel {
namespace {

std::string Moment(double value, char decimalSeparator) {
    return "M=" + FormatFixed3(value, decimalSeparator);
}

std::string Shear(double value, char decimalSeparator) {
    return "V=" + FormatFixed3(value, decimalSeparator);
}

}  // namespace

void FillResultTable(const FrameModel& frame, StringTable& table, char decimalSeparator) {
    const int lines = frame.CountX;
    const int storeys = frame.CountY;
    // Three lines and two storeys give 6 columns and 9 rows, headings included. Line i stands in
    // column 2i − 1, bay b in column 2b, and storey 2 begins in row 5.
    table.SetColCount(2 * lines);
    table.SetRowCount(4 * storeys + 1);

    for (int i = 1; i <= lines; ++i)
        table.SetCell(2 * i - 1, 0, IntToStr(i));
    for (int b = 1; b <= lines - 1; ++b)
        table.SetCell(2 * b, 0, "-");
    for (int j = 1; j <= storeys; ++j)
        table.SetCell(0, 4 * j - 3, IntToStr(j));

    for (int b = 1; b <= lines - 1; ++b) {
        for (int j = 1; j <= storeys; ++j) {
            table.SetCell(2 * b, 4 * j - 3,
                          Moment(frame.BeamMoment[b - 1][j - 1], decimalSeparator));
            table.SetCell(2 * b, 4 * j - 2, Shear(frame.BeamShear[b - 1][j - 1], decimalSeparator));
        }
    }
    // The shear row before the moment row, as the table has always been written.
    for (int i = 1; i <= lines; ++i) {
        for (int j = 1; j <= storeys; ++j) {
            table.SetCell(2 * i - 1, 4 * j,
                          Shear(frame.ColumnShear[i - 1][j - 1], decimalSeparator));
            table.SetCell(2 * i - 1, 4 * j - 1,
                          Moment(frame.ColumnMoment[i - 1][j - 1], decimalSeparator));
        }
    }
}

// The result is a view into the caller's text and is valid only as long as that text is.
std::string_view ResultNumber(std::string_view text) {
    if (text.starts_with("M=") || text.starts_with("V="))
        text.remove_prefix(2);
    return text;
}

std::string ResultRowLabel(int row) {
    if (row < 1)
        return {};
    // Row 6 gives (6 + 3) / 4 = 2 and 6 % 4 = 2, hence "V beams level 2".
    const std::string storey = IntToStr((row + 3) / 4);
    switch (row % 4) {
        case 1:
            return "M beams level " + storey;
        case 2:
            return "V beams level " + storey;
        case 3:
            return "M columns storey " + storey;
        default:
            return "V columns storey " + storey;
    }
}

}  // namespace kivrel
