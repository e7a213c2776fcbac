/*
 * Edits the list of load combinations in a grid; the base dialog supplies the closing buttons. The
 * handlers address the grid in two ways: QtStringTable counts the heading row and the number
 * column, the widget counts its body alone, so table column 2, row 1 is widget column 1, row 0.
 * Adding and removing keep the row numbers running from 1 without gaps.
 */
#include "forms/UCombinations.h"

#include <QPushButton>
#include <QScreen>
#include <exception>

#include "editing/GravityTexts.h"
#include "forms/ErrorReport.h"
#include "forms/QtStringTable.h"
#include "forms/UMain.h"
#include "render/DesignFont.h"

namespace kivrel {
namespace {

QPushButton* MakeButton(QWidget* parent, const char* name, const char* text, QRect place) {
    auto* button = new QPushButton(text, parent);
    button->setObjectName(name);
    button->setGeometry(place);
    return button;
}

}  // namespace

TfrmCombinations::TfrmCombinations(QWidget* parent)
    : TCheckedDialog(parent, "frmCombinations", "Combinations") {
    setFixedSize(440, 300);
    // Created in tab order.
    sgCombinations = new EditGrid(32, 130, this);
    sgCombinations->setObjectName("sgCombinations");
    sgCombinations->setGeometry(8, 8, 424, 245);
    btnAdd = MakeButton(this, "btnAdd", "&Add", {8, 265, 75, 25});
    btnRemove = MakeButton(this, "btnRemove", "&Remove", {88, 265, 75, 25});
    btnDefaults = MakeButton(this, "btnDefaults", "&Defaults", {168, 265, 75, 25});
    MakeButtons(272, 265);
    SetGrids({sgCombinations});
    SetFirstFocus(sgCombinations);
    connect(btnAdd, &QPushButton::clicked, this, &TfrmCombinations::AddRow);
    connect(btnRemove, &QPushButton::clicked, this, &TfrmCombinations::RemoveRow);
    connect(btnDefaults, &QPushButton::clicked, this, &TfrmCombinations::Defaults);
}

// A new row with factors 0, numbered on.
void TfrmCombinations::AddRow() {
    sgCombinations->CommitEditor();
    QtStringTable grid(*sgCombinations);
    // The count includes the heading, so it is both the table row and the number of the new line:
    // with 3 combinations it is 4, and the widget's current row becomes 3.
    const int row = grid.RowCount();
    grid.SetRowCount(row + 1);
    const std::string zero = "0";
    grid.SetCell(0, row, std::to_string(row));
    for (int c = 2; c < 5; ++c)
        grid.SetCell(c, row, zero);
    sgCombinations->setCurrentCell(row - 1, 0);
}

void TfrmCombinations::RemoveRow() {
    // Qt gives -1 when the grid has no current cell, as in an empty list.
    const int current = sgCombinations->currentRow();
    if (current < 0)
        return;
    sgCombinations->removeRow(current);
    QtStringTable grid(*sgCombinations);
    // The rows below the removed one bring their old numbers along: 1, 3, 4 becomes 1, 2, 3.
    for (int row = 1; row < grid.RowCount(); ++row)
        grid.SetCell(0, row, std::to_string(row));
}

void TfrmCombinations::Defaults() {
    QtStringTable grid(*sgCombinations);
    FillCombinationGrid(DefaultCombinations(), grid, DecimalSeparator());
}

void TfrmCombinations::showEvent(QShowEvent* event) {
    TCheckedDialog::showEvent(event);
    // The name wide, the three factors narrow, all within the grid.
    sgCombinations->setColumnWidth(0, 160);
    // 160 + 3 x 70 = 370 of the grid's 424 pixels, which leaves 54 for the row numbers and the
    // frame.
    for (int c = 1; c < sgCombinations->columnCount(); ++c)
        sgCombinations->setColumnWidth(c, 70);
}

}  // namespace kivrel
