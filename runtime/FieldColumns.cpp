/*
 * Collects rows first and aligns them only in Lines, since a later row may still widen a column.
 */
#include "runtime/FieldColumns.h"

#include <algorithm>

namespace kivrel {

void FieldColumns::Add(std::vector<std::string> cells) {
    // Extra columns take the last width: with widths 8 and 10, a row of four cells gives 8, 10,
    // 10, 10.
    if (cells.size() > widths_.size())
        widths_.resize(cells.size(), widths_.empty() ? 12 : widths_.back());
    rows_.push_back(std::move(cells));
}

std::vector<std::string> FieldColumns::Lines() const {
    // Widening a copy leaves the given widths intact for later calls.
    std::vector<std::size_t> widths = widths_;
    for (const std::vector<std::string>& row : rows_)
        for (std::size_t k = 0; k < row.size(); ++k)
            if (row[k].size() >= widths[k])
                widths[k] = row[k].size() + 1;
    std::vector<std::string> lines;
    lines.reserve(rows_.size());
    for (const std::vector<std::string>& row : rows_) {
        std::string line;
        for (std::size_t k = 0; k < row.size(); ++k) {
            line.append(widths[k] - row[k].size(), ' ');
            line += row[k];
        }
        lines.push_back(std::move(line));
    }
    return lines;
}

}  // namespace kivrel
