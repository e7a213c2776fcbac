#pragma once

#include <cstddef>
#include <string>
#include <vector>

namespace kivrel {

// Rows of right-aligned cells in fixed-width columns that widen for long
// values: a column is its given width, or one blank wider than its widest
// cell when that is more, so no two cells ever run together, and a table
// whose cells fit has the very bytes of fields of the given widths.
class FieldColumns {
public:
    explicit FieldColumns(std::vector<std::size_t> widths) : widths_(std::move(widths)) {}

    // One row, a cell a column (fewer cells leave the last columns out).
    void Add(std::vector<std::string> cells);

    // Every row aligned, in the order added.
    std::vector<std::string> Lines() const;

private:
    std::vector<std::size_t> widths_;
    std::vector<std::vector<std::string>> rows_;
};

}  // namespace kivrel
