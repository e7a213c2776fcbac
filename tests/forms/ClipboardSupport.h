#pragma once

// What the clipboard tests share: the tables they copy from, as text and in
// the windows, and the mouse work of context menus and table cells.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QContextMenuEvent>
#include <QHeaderView>
#include <QMenu>
#include <QPoint>
#include <QTableWidget>
#include <QTest>
#include <QTimer>
#include <QWidget>
#include <functional>
#include <string>

#include "model/Analysis.h"
#include "model/FrameModel.h"
#include "results/ResultTable.h"
#include "results/StringTable.h"
#include "support/Frames.h"

namespace kivrel::testing_support {

// A 4 by 5 grid: corner "Level", headings A to C, rows 1 to 4, cells a1 to c4.
inline void FillSample(StringTable& table) {
    table.SetColCount(4);
    table.SetRowCount(5);
    table.SetCell(0, 0, "Level");
    for (int c = 1; c <= 3; ++c)
        table.SetCell(c, 0, std::string(1, static_cast<char>('A' + c - 1)));
    for (int r = 1; r <= 4; ++r) {
        table.SetCell(0, r, std::to_string(r));
        for (int c = 1; c <= 3; ++c)
            table.SetCell(c, r, static_cast<char>('a' + c - 1) + std::to_string(r));
    }
}

// The example frame's result table (3 column lines, 2 storeys, bays of 4 m,
// storeys of 3 m, 1000 kg a level) with a comma as the decimal separator.
inline void FillExampleResults(StringTable& table) {
    FrameModel frame = testing_support::UniformFrame(3, 2, 4.0, 3.0, 1000.0);
    RunAnalysis(frame);
    FillResultTable(frame, table, ',');
}

inline const char* const kAllValues =
    "\t1\t-\t2\t-\t3\n"
    "M beams level 1\t\t375,000\t\t375,000\t\n"
    "V beams level 1\t\t187,500\t\t187,500\t\n"
    "M columns storey 1\t375,000\t\t750,000\t\t375,000\n"
    "V columns storey 1\t250,000\t\t500,000\t\t250,000\n"
    "M beams level 2\t\t1125,000\t\t1125,000\t\n"
    "V beams level 2\t\t562,500\t\t562,500\t\n"
    "M columns storey 2\t750,000\t\t1500,000\t\t750,000\n"
    "V columns storey 2\t500,000\t\t1000,000\t\t500,000\n";

// Runs `act` on the context menu that a right-click at `pos` in `target`
// opens; false when no menu opens.
inline bool RightClickMenu(QWidget* target, QPoint pos, const std::function<void(QMenu&)>& act) {
    bool shown = false;
    QTimer::singleShot(0, target, [&] {
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        if (!menu)
            return;
        shown = true;
        act(*menu);
        if (menu->isVisible())
            menu->close();
    });
    // The click, then the menu request, as a platform that opens menus on release sends them.
    QTest::mouseClick(target, Qt::RightButton, {}, pos);
    QContextMenuEvent request(QContextMenuEvent::Mouse, pos, target->mapToGlobal(pos));
    QApplication::sendEvent(target, &request);
    QApplication::processEvents();
    return shown;
}

inline void ClickMenuItem(QMenu& menu, const char* name) {
    for (QAction* action : menu.actions()) {
        if (action->objectName() == name) {
            QTest::mouseClick(&menu, Qt::LeftButton, {}, menu.actionGeometry(action).center());
            return;
        }
    }
    ADD_FAILURE() << "no menu item " << name;
}

inline QAbstractButton* CornerButton(const QTableWidget& table) {
    return table.findChild<QAbstractButton*>(QString(), Qt::FindDirectChildrenOnly);
}

inline QPoint CellCentre(const QTableWidget& table, int row, int col) {
    return table.visualRect(table.model()->index(row, col)).center();
}

inline QPoint SectionCentre(const QHeaderView& header, int section) {
    const int middle = header.sectionViewportPosition(section) + header.sectionSize(section) / 2;
    return header.orientation() == Qt::Vertical ? QPoint(header.width() / 2, middle)
                                                : QPoint(middle, header.height() / 2);
}

}  // namespace kivrel::testing_support
