#pragma once

#include <cstddef>
#include <stdexcept>
#include <string>
#include <vector>

namespace kivrel {

// A grid of strings addressed by (column, row), both from 0; row 0 and column
// 0 are its heading cells. A cell never written reads as the empty string.
// The output window's grid implements it, and so does MemoryTable.
class StringTable {
public:
    virtual ~StringTable() = default;
    virtual int ColCount() const = 0;
    virtual int RowCount() const = 0;
    virtual void SetColCount(int count) = 0;
    virtual void SetRowCount(int count) = 0;
    virtual std::string Cell(int col, int row) const = 0;
    virtual void SetCell(int col, int row, const std::string& text) = 0;
};

// An in-memory table. Like the platform grid it keeps the texts of cells that
// fall outside the table when it shrinks.
class MemoryTable : public StringTable {
public:
    MemoryTable(int cols = 5, int rows = 5) : cols_(cols), rows_(rows) {}
    int ColCount() const override { return cols_; }
    int RowCount() const override { return rows_; }
    void SetColCount(int count) override { cols_ = count; }
    void SetRowCount(int count) override { rows_ = count; }
    std::string Cell(int col, int row) const override {
        if (col < 0 || row < 0 || static_cast<std::size_t>(row) >= cells_.size())
            return {};
        const auto& line = cells_[static_cast<std::size_t>(row)];
        return static_cast<std::size_t>(col) < line.size() ? line[static_cast<std::size_t>(col)]
                                                           : std::string();
    }
    void SetCell(int col, int row, const std::string& text) override {
        if (col < 0 || row < 0)
            throw std::out_of_range("negative cell address");
        if (static_cast<std::size_t>(row) >= cells_.size())
            cells_.resize(static_cast<std::size_t>(row) + 1);
        auto& line = cells_[static_cast<std::size_t>(row)];
        if (static_cast<std::size_t>(col) >= line.size())
            line.resize(static_cast<std::size_t>(col) + 1);
        line[static_cast<std::size_t>(col)] = text;
    }

private:
    int cols_;
    int rows_;
    std::vector<std::vector<std::string>> cells_;  // [row][column], grown, never shrunk
};

}  // namespace kivrel
