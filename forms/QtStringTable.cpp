/*
 * Presents a QTableWidget as a plain string grid by shifting indexes by one: the two headers
 * become row 0 and column 0, the corner button cell (0, 0). The texts live in the widget and the
 * adapter holds only a reference, so the table must outlive it. Construction and resizing give new
 * header sections an empty label. Reading a missing cell gives an empty text, while writing
 * outside the grid throws.
 */
#include "forms/QtStringTable.h"

#include <QAbstractButton>
#include <QEvent>
#include <QHeaderView>
#include <QPainter>
#include <QStyleOptionHeader>
#include <stdexcept>

namespace kivrel {
namespace {

// QTableWidget offers no accessor for its corner button, so it is looked up as a direct child.
// Another button placed directly in the table could be found instead.
QAbstractButton* CornerButton(const QTableWidget& table) {
    return table.findChild<QAbstractButton*>(QString(), Qt::FindDirectChildrenOnly);
}

// Qt's corner button paints an empty header section; this paints its text too.
class CornerPainter : public QObject {
public:
    explicit CornerPainter(QAbstractButton* button) : QObject(button) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        // The cast holds because the filter is installed only on a button, the one it was built
        // with.
        auto* button = static_cast<QAbstractButton*>(watched);
        if (event->type() != QEvent::Paint || button->text().isEmpty())
            return false;
        QStyleOptionHeader option;
        option.initFrom(button);
        option.rect = button->rect();
        option.position = QStyleOptionHeader::OnlyOneSection;
        option.text = button->text();
        option.textAlignment = Qt::AlignCenter;
        QPainter painter(button);
        button->style()->drawControl(QStyle::CE_Header, &option, &painter, button);
        // Returning true stops the event here; otherwise Qt would go on to paint its empty section
        // over the text.
        return true;
    }
};

// Labels sections from `from` up to but not including `to`, leaving existing labels alone. Growing
// from 3 to 5 labels 3 and 4; after shrinking, `from` is not below `to` and nothing happens.
void LabelNewSections(QTableWidget& table, Qt::Orientation orientation, int from, int to) {
    for (int i = from; i < to; ++i) {
        if (orientation == Qt::Horizontal) {
            if (!table.horizontalHeaderItem(i))
                table.setHorizontalHeaderItem(i, new QTableWidgetItem(QString()));
        } else if (!table.verticalHeaderItem(i)) {
            table.setVerticalHeaderItem(i, new QTableWidgetItem(QString()));
        }
    }
}

QString TextOf(const QTableWidgetItem* item) {
    return item ? item->text() : QString();
}

}  // namespace

QtStringTable::QtStringTable(QTableWidget& table) : table_(table) {
    LabelNewSections(table_, Qt::Horizontal, 0, table_.columnCount());
    LabelNewSections(table_, Qt::Vertical, 0, table_.rowCount());
}

int QtStringTable::ColCount() const {
    return table_.columnCount() + 1;
}
int QtStringTable::RowCount() const {
    return table_.rowCount() + 1;
}

void QtStringTable::SetColCount(int count) {
    if (count < 1)
        throw std::out_of_range("a grid keeps its heading column");
    const int old = table_.columnCount();
    table_.setColumnCount(count - 1);
    LabelNewSections(table_, Qt::Horizontal, old, count - 1);
}

void QtStringTable::SetRowCount(int count) {
    if (count < 1)
        throw std::out_of_range("a grid keeps its heading row");
    const int old = table_.rowCount();
    table_.setRowCount(count - 1);
    LabelNewSections(table_, Qt::Vertical, old, count - 1);
}

// There is no range check: Qt returns null for a header section or cell that does not exist, and
// TextOf turns that into an empty text.
std::string QtStringTable::Cell(int col, int row) const {
    QString text;
    if (col == 0 && row == 0)
        text = CornerText(table_);
    else if (row == 0)
        text = TextOf(table_.horizontalHeaderItem(col - 1));
    else if (col == 0)
        text = TextOf(table_.verticalHeaderItem(row - 1));
    else
        text = TextOf(table_.item(row - 1, col - 1));
    return text.toStdString();
}

void QtStringTable::SetCell(int col, int row, const std::string& text) {
    if (col < 0 || row < 0 || col >= ColCount() || row >= RowCount())
        throw std::out_of_range("cell outside the grid");
    const QString value = QString::fromStdString(text);
    if (col == 0 && row == 0) {
        SetCornerText(table_, value);
    } else if (row == 0) {
        // The table takes ownership of the new item and deletes the one it replaces.
        table_.setHorizontalHeaderItem(col - 1, new QTableWidgetItem(value));
    } else if (col == 0) {
        table_.setVerticalHeaderItem(row - 1, new QTableWidgetItem(value));
    } else if (QTableWidgetItem* item = table_.item(row - 1, col - 1)) {
        // Changing the text of the existing item keeps its flags, alignment and other formatting,
        // which a new item would lose.
        item->setText(value);
    } else {
        table_.setItem(row - 1, col - 1, new QTableWidgetItem(value));
    }
}

QString QtStringTable::CornerText(const QTableWidget& table) {
    const QAbstractButton* button = CornerButton(table);
    return button ? button->text() : QString();
}

void QtStringTable::SetCornerText(QTableWidget& table, const QString& text) {
    QAbstractButton* button = CornerButton(table);
    if (!button)
        return;
    if (!button->findChild<CornerPainter*>())
        button->installEventFilter(new CornerPainter(button));
    button->setText(text);
    button->setAccessibleName(text);
    button->update();
}

}  // namespace kivrel
