#pragma once

#include <QObject>
#include <QString>
#include <QTableWidget>

#include "results/StringTable.h"

namespace kivrel {

// A QTableWidget seen as a string grid whose row 0 and column 0 are heading
// cells: cell (c, r) with c, r >= 1 is the item at row r-1, column c-1; cell
// (c, 0) is the horizontal header label of column c-1, cell (0, r) the
// vertical header label of row r-1, and cell (0, 0) the text of the corner
// button, which it also paints. Every header section carries a label, empty
// ones included, so Qt's default numbering never shows.
class QtStringTable : public StringTable {
public:
    explicit QtStringTable(QTableWidget& table);

    int ColCount() const override;
    int RowCount() const override;
    void SetColCount(int count) override;
    void SetRowCount(int count) override;
    std::string Cell(int col, int row) const override;
    void SetCell(int col, int row, const std::string& text) override;

    QTableWidget& widget() const { return table_; }

    // The text of the corner cell, kept as the corner button's text and
    // accessible name.
    static QString CornerText(const QTableWidget& table);
    static void SetCornerText(QTableWidget& table, const QString& text);

private:
    QTableWidget& table_;
};

}  // namespace kivrel
