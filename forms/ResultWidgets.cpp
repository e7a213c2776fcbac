/*
 * Provides the two parts a result window is built from: a box that repaints a stored drawing
 * function, and helpers that make and fill a read-only table. The box keeps the function rather
 * than a picture and calls it at each paint with its current size, so the drawing follows a
 * resize. A table is made once and can be refilled with new headings and rows.
 */
#include "forms/ResultWidgets.h"

#include <QHeaderView>
#include <QPainter>
#include <QStringList>
#include <QTableWidgetItem>
#include <algorithm>
#include <cstddef>
#include <exception>
#include <utility>

namespace kivrel {

TDrawingBox::TDrawingBox(QWidget* parent, int minimumHeight) : QWidget(parent) {
    // Qt then does not clear the background before a paint, so paintEvent has to cover the whole
    // box itself, which its white fill does.
    setAttribute(Qt::WA_OpaquePaintEvent);
    setMinimumSize(320, minimumHeight);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
}

void TDrawingBox::SetDrawing(Drawing drawing) {
    drawing_ = std::move(drawing);
    update();
}

void TDrawingBox::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.fillRect(rect(), Qt::white);
    if (!drawing_)
        return;
    try {
        // Declared after the painter, so it is destroyed first, also when the drawing throws; the
        // canvas is not left attached to a painter that is gone.
        QtVectorCanvas::Attachment attached(canvas_, painter);
        drawing_(canvas_, width(), height());
    } catch (const std::exception&) {
        // The results were computed before; a paint event reports nothing.
    }
}

QTableWidget* MakeResultTable(QWidget* parent, const char* name) {
    auto* table = new QTableWidget(parent);
    table->setObjectName(name);
    table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table->setSelectionBehavior(QAbstractItemView::SelectRows);
    table->setSelectionMode(QAbstractItemView::SingleSelection);
    table->verticalHeader()->setVisible(false);
    table->verticalHeader()->setDefaultSectionSize(20);
    return table;
}

void ShowTableRows(QTableWidget& table, const std::vector<std::string>& headings,
                   const std::vector<std::vector<std::string>>& rows,
                   const std::function<bool(int column)>& leftAligned) {
    // A row may be shorter than the headings. Without this its last cells would keep the text of
    // the previous filling.
    table.clearContents();
    table.setColumnCount(static_cast<int>(headings.size()));
    table.setRowCount(static_cast<int>(rows.size()));
    QStringList labels;
    for (const std::string& h : headings)
        labels << QString::fromStdString(h);
    table.setHorizontalHeaderLabels(labels);
    for (int r = 0; r < static_cast<int>(rows.size()); ++r) {
        const std::vector<std::string>& row = rows[static_cast<std::size_t>(r)];
        for (int c = 0; c < static_cast<int>(row.size()); ++c) {
            auto* item =
                new QTableWidgetItem(QString::fromStdString(row[static_cast<std::size_t>(c)]));
            item->setTextAlignment(leftAligned(c) ? Qt::AlignLeft | Qt::AlignVCenter
                                                  : Qt::AlignRight | Qt::AlignVCenter);
            table.setItem(r, c, item);
        }
    }
    table.resizeColumnsToContents();
    // Fitted widths are only ever raised: 50 pixels become 64, while 90 stay 90.
    for (int c = 0; c < table.columnCount(); ++c)
        table.setColumnWidth(c, std::max(table.columnWidth(c), 64));
}

}  // namespace kivrel
