#include "forms/EditGrid.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QDropEvent>
#include <QFocusEvent>
#include <QGuiApplication>
#include <QHeaderView>
#include <QKeyEvent>
#include <QKeySequence>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>
#include <QMouseEvent>
#include <QStyledItemDelegate>
#include <QToolTip>
#include <exception>
#include <string>
#include <vector>

#include "editing/ClipboardText.h"
#include "forms/ErrorReport.h"
#include "forms/QtStringTable.h"

namespace kivrel {
namespace {

constexpr int kRowHeight = 24;

// The in-place editor. Its own context menu is the line editor's, except that
// Paste pastes as the grid does: a block of values goes down the value column
// instead of into this one cell as one text.
class CellEditor : public QLineEdit {
public:
    CellEditor(EditGrid* grid, QWidget* parent) : QLineEdit(parent), grid_(grid) {}

protected:
    void contextMenuEvent(QContextMenuEvent* event) override {
        QMenu* menu = createStandardContextMenu();
        // Paste is the item with the line editor's own label; not every Qt
        // gives the items names.
        const QString pasteLabel = QLineEdit::tr("&Paste");
        for (QAction* action : menu->actions()) {
            if (action->text().section('\t', 0, 0) != pasteLabel)
                continue;
            action->disconnect(this);
            action->setObjectName("edit-paste");
            connect(action, &QAction::triggered, grid_, [grid = grid_] { grid->PasteClipboard(); });
        }
        menu->setAttribute(Qt::WA_DeleteOnClose);
        menu->popup(event->globalPos());
    }

    // The middle button pastes the X selection; the line editor would take
    // it as one text.
    void mousePressEvent(QMouseEvent* event) override {
        if (event->button() == Qt::MiddleButton && PastesSelection()) {
            event->accept();
            return;
        }
        QLineEdit::mousePressEvent(event);
    }
    void mouseReleaseEvent(QMouseEvent* event) override {
        if (event->button() == Qt::MiddleButton && PastesSelection()) {
            event->accept();
            grid_->PasteText(QGuiApplication::clipboard()->text(QClipboard::Selection));
            return;
        }
        QLineEdit::mouseReleaseEvent(event);
    }

    // Text dropped on the editor is pasted as the grid pastes.
    void dropEvent(QDropEvent* event) override {
        if (event->mimeData()->hasText() && !isReadOnly()) {
            event->acceptProposedAction();
            grid_->PasteText(event->mimeData()->text());
            return;
        }
        QLineEdit::dropEvent(event);
    }

private:
    bool PastesSelection() const {
        return !isReadOnly() && QGuiApplication::clipboard()->supportsSelection();
    }

    EditGrid* grid_;
};

// A plain line editor that writes every edit straight into its cell.
class LiveEditDelegate : public QStyledItemDelegate {
public:
    explicit LiveEditDelegate(EditGrid* grid) : QStyledItemDelegate(grid), grid_(grid) {}

    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem&,
                          const QModelIndex&) const override {
        auto* editor = new CellEditor(grid_, parent);
        editor->setFrame(false);
        auto* self = const_cast<LiveEditDelegate*>(this);
        connect(editor, &QLineEdit::textEdited, self,
                [self, editor] { emit self->commitData(editor); });
        return editor;
    }

    void setEditorData(QWidget* editor, const QModelIndex& index) const override {
        // The cell echoing the editor's own commit must not move its cursor.
        auto* line = qobject_cast<QLineEdit*>(editor);
        if (line && line->text() == index.data(Qt::EditRole).toString())
            return;
        QStyledItemDelegate::setEditorData(editor, index);
    }

protected:
    bool eventFilter(QObject* object, QEvent* event) override {
        if (event->type() == QEvent::KeyPress) {
            // The editor would take a block as one text; the grid spreads it over the rows.
            if (static_cast<QKeyEvent*>(event)->matches(QKeySequence::Paste)) {
                grid_->PasteClipboard();
                return true;
            }
            switch (static_cast<QKeyEvent*>(event)->key()) {
                // Enter and Esc belong to the dialog's buttons, Tab moves to the next control.
                case Qt::Key_Return:
                case Qt::Key_Enter:
                case Qt::Key_Escape:
                case Qt::Key_Tab:
                case Qt::Key_Backtab:
                    return false;
                default:
                    break;
            }
        }
        return QStyledItemDelegate::eventFilter(object, event);
    }

private:
    EditGrid* grid_;
};

bool TakesTabFocus(const QWidget* w) {
    return (w->focusPolicy() & Qt::TabFocus) && w->isVisible() && w->isEnabled() &&
           !w->focusProxy();
}

}  // namespace

EditGrid::EditGrid(int headingWidth, int valueWidth, QWidget* parent) : QTableWidget(0, 1, parent) {
    setItemDelegate(new LiveEditDelegate(this));
    setFrameStyle(QFrame::Box | QFrame::Plain);
    setLineWidth(1);
    setShowGrid(true);
    setSelectionMode(QAbstractItemView::ContiguousSelection);
    setSelectionBehavior(QAbstractItemView::SelectItems);
    setTabKeyNavigation(false);
    // The editor opens on every current cell by itself; keys and clicks may open it too.
    setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::SelectedClicked |
                    QAbstractItemView::EditKeyPressed | QAbstractItemView::AnyKeyPressed);

    QHeaderView* rows = verticalHeader();
    rows->setFixedWidth(headingWidth);
    rows->setMinimumSectionSize(kRowHeight);
    rows->setDefaultSectionSize(kRowHeight);
    rows->setSectionResizeMode(QHeaderView::Fixed);
    rows->setSectionsClickable(false);

    QHeaderView* columns = horizontalHeader();
    columns->setFixedHeight(kRowHeight);
    columns->setSectionResizeMode(QHeaderView::Interactive);
    columns->setSectionsClickable(false);
    columns->setStretchLastSection(false);
    setColumnWidth(0, valueWidth);

    Paste1 = new QAction("Paste", this);
    Paste1->setObjectName("Paste1");
    Paste1->setShortcut(QKeySequence::Paste);
    Paste1->setShortcutContext(Qt::WidgetWithChildrenShortcut);
    Paste1->setShortcutVisibleInContextMenu(true);
    addAction(Paste1);
    connect(Paste1, &QAction::triggered, this, [this] { PasteClipboard(); });
}

void EditGrid::CommitEditor() {
    if (QWidget* editor = CurrentEditor())
        commitData(editor);
}

QWidget* EditGrid::CurrentEditor() const {
    const QModelIndex index = currentIndex();
    return index.isValid() ? indexWidget(index) : nullptr;
}

void EditGrid::SelectCell(int column, int row) {
    setFocus(Qt::OtherFocusReason);
    setCurrentCell(row - 1, column - 1, QItemSelectionModel::ClearAndSelect);
}

void EditGrid::currentChanged(const QModelIndex& current, const QModelIndex& previous) {
    QTableWidget::currentChanged(current, previous);
    if (!spreadsheet_ && HoldsFocus())
        OpenEditor();
}

void EditGrid::focusInEvent(QFocusEvent* event) {
    QTableWidget::focusInEvent(event);
    if (!spreadsheet_)
        OpenEditor();
}

void EditGrid::showEvent(QShowEvent* event) {
    QTableWidget::showEvent(event);
    // Every opening starts at the first cell, selected for typing over.
    if (spreadsheet_ && rowCount() > 0 && columnCount() > 0)
        setCurrentCell(0, 0, QItemSelectionModel::ClearAndSelect);
}

void EditGrid::keyPressEvent(QKeyEvent* event) {
    switch (event->key()) {
        case Qt::Key_Return:
        case Qt::Key_Enter:
            // Ctrl+Enter stays the dialog's OK in either mode.
            if (spreadsheet_ && !(event->modifiers() & Qt::ControlModifier)) {
                CommitAndMoveDown();
                event->accept();
                return;
            }
            [[fallthrough]];
        // Left to the dialog: Enter presses its default button, Esc cancels it.
        case Qt::Key_Escape:
            event->ignore();
            return;
        default:
            QTableWidget::keyPressEvent(event);
    }
}

void EditGrid::CommitAndMoveDown() {
    if (QWidget* editor = CurrentEditor()) {
        commitData(editor);
        closeEditor(editor, QAbstractItemDelegate::NoHint);
    }
    const QModelIndex index = currentIndex();
    if (index.isValid() && index.row() + 1 < rowCount())
        setCurrentCell(index.row() + 1, index.column(), QItemSelectionModel::ClearAndSelect);
    setFocus(Qt::OtherFocusReason);
}

std::size_t EditGrid::PasteClipboard() {
    return PasteText(QGuiApplication::clipboard()->text());
}

std::size_t EditGrid::PasteText(const QString& text) {
    try {
        const std::vector<std::string> values = SplitPastedValues(text.toStdString());
        if (values.empty())
            return 0;
        auto* editor = qobject_cast<QLineEdit*>(CurrentEditor());
        if (editor && values.size() == 1) {
            editor->insert(QString::fromStdString(values.front()));  // commits as typing does
            return 0;
        }
        QtStringTable table(*this);
        const int firstRow = currentRow() < 0 ? 0 : currentRow();
        // Down the current column, in a grid of more than one value column.
        const int column = currentColumn() < 0 ? 0 : currentColumn();
        const std::size_t leftOut = PasteValues(table, column + 1, firstRow + 1, values);
        if (leftOut > 0) {
            // Below the current row from the grid's left edge, so it fits the narrow dialogs.
            const QPoint below = viewport()->mapTo(this, visualRect(currentIndex()).bottomLeft());
            QToolTip::showText(mapToGlobal(QPoint(0, below.y())),
                               QString::fromStdString(LeftOutText(leftOut)), this);
        }
        return leftOut;
    } catch (const std::exception& e) {
        ReportError(e);
        return 0;
    }
}

void EditGrid::contextMenuEvent(QContextMenuEvent* event) {
    // Only a value cell offers "Paste"; the headers and the empty area below do not.
    const QModelIndex index = event->reason() == QContextMenuEvent::Mouse
                                  ? indexAt(viewport()->mapFromGlobal(event->globalPos()))
                                  : currentIndex();
    if (!index.isValid()) {
        event->ignore();
        return;
    }
    QMenu menu(this);
    menu.addAction(Paste1);
    menu.exec(event->globalPos());
}

bool EditGrid::focusNextPrevChild(bool next) {
    // The editor stands right after the grid in the focus chain, so going back
    // from it would land on the grid, which reopens the editor: skip the grid.
    if (!next && state() == EditingState) {
        for (QWidget* w = previousInFocusChain(); w && w != this; w = w->previousInFocusChain()) {
            if (w->window() == window() && !isAncestorOf(w) && TakesTabFocus(w)) {
                w->setFocus(Qt::BacktabFocusReason);
                return true;
            }
        }
    }
    return QTableWidget::focusNextPrevChild(next);
}

void EditGrid::OpenEditor() {
    const QModelIndex index = currentIndex();
    if (index.isValid() && state() != EditingState)
        edit(index, QAbstractItemView::AllEditTriggers, nullptr);
}

bool EditGrid::HoldsFocus() const {
    const QWidget* focus = QApplication::focusWidget();
    return focus && (focus == this || isAncestorOf(focus));
}

}  // namespace kivrel
