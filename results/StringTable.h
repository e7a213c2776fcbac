#pragma once

#include <map>
#include <string>
#include <utility>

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
        auto it = cells_.find({col, row});
        return it == cells_.end() ? std::string() : it->second;
    }
    void SetCell(int col, int row, const std::string& text) override {
        cells_[{col, row}] = text;
    }

private:
    int cols_;
    int rows_;
    std::map<std::pair<int, int>, std::string> cells_;
};

}  // namespace kivrel
