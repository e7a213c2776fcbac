/*
 * Writes cells through QtStringTable and looks for them in the QTableWidget underneath. Indexes
 * are column first and count the headings, so table cell (2, 1) is widget item (0, 1), while
 * column 0 and row 0 live in the headers. Cell (0, 0) belongs to neither header and goes to the
 * corner button, whose painting is checked by comparing pictures.
 */
#include "forms/QtStringTable.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QHeaderView>
#include <QImage>
#include <QTableWidget>

namespace kivrel {
namespace {

TEST(QtStringTable, HeadingCellsAreTheHeaderSections) {
    QTableWidget widget;
    QtStringTable table(widget);
    table.SetColCount(4);
    table.SetRowCount(5);
    EXPECT_EQ(widget.columnCount(), 3);
    EXPECT_EQ(widget.rowCount(), 4);
    EXPECT_EQ(table.ColCount(), 4);
    EXPECT_EQ(table.RowCount(), 5);

    table.SetCell(1, 0, "1");
    table.SetCell(0, 1, "1");
    table.SetCell(2, 1, "M=750.000");
    EXPECT_EQ(widget.horizontalHeaderItem(0)->text(), "1");
    EXPECT_EQ(widget.verticalHeaderItem(0)->text(), "1");
    EXPECT_EQ(widget.item(0, 1)->text(), "M=750.000");
    EXPECT_EQ(table.Cell(2, 1), "M=750.000");
    EXPECT_EQ(table.Cell(3, 4), "");
    // Sections never written still carry a label, so Qt's numbers never show.
    EXPECT_EQ(widget.model()->headerData(2, Qt::Horizontal).toString(), "");
    EXPECT_EQ(widget.model()->headerData(3, Qt::Vertical).toString(), "");

    // Six columns give the widget sections 0 to 4, so section 4 is new and must be blank as well;
    // column 6 is the first index out of range.
    table.SetColCount(6);
    EXPECT_EQ(widget.model()->headerData(4, Qt::Horizontal).toString(), "");
    EXPECT_THROW(table.SetCell(6, 0, "x"), std::out_of_range);
    EXPECT_THROW(table.SetColCount(0), std::out_of_range);
}

TEST(QtStringTable, TheCornerCellIsTheCornerButton) {
    QTableWidget widget(2, 1);
    QtStringTable table(widget);
    table.SetCell(0, 0, "between");
    EXPECT_EQ(table.Cell(0, 0), "between");
    auto* corner = widget.findChild<QAbstractButton*>(QString(), Qt::FindDirectChildrenOnly);
    ASSERT_NE(corner, nullptr);
    EXPECT_EQ(corner->text(), "between");
    EXPECT_EQ(corner->accessibleName(), "between");

    widget.verticalHeader()->setFixedWidth(64);
    widget.resize(200, 120);
    widget.show();
    // Taken while the corner still reads "between", so it must match the last picture and differ
    // from the one with the text cleared.
    const QImage blank = corner->grab().toImage();
    table.SetCell(0, 0, "");
    const QImage none = corner->grab().toImage();
    table.SetCell(0, 0, "between");
    EXPECT_NE(corner->grab().toImage(), none);  // the text is painted
    EXPECT_EQ(corner->grab().toImage(), blank);
}

}  // namespace
}  // namespace kivrel
