#pragma once

#include <QTableWidget>
#include <cstddef>

class QAction;

namespace kivrel {

// The dialogs' editable string grid: one heading column (the vertical header)
// and one value column (or more) under a heading row (the horizontal header). The
// in-place editor is always open on the current cell while the grid has the
// focus, and hands its text to the cell at every keystroke; Enter is the
// dialog's. With SetSpreadsheetKeys, as in a spreadsheet instead: the grid
// opens with its first cell selected, typing replaces a cell's text, and
// Enter commits the cell and moves to the next row.
class EditGrid : public QTableWidget {
    Q_OBJECT

public:
    EditGrid(int headingWidth, int valueWidth, QWidget* parent = nullptr);

    // Writes the open editor's text into its cell; run it before reading the grid.
    void CommitEditor();

    void SetSpreadsheetKeys(bool on) { spreadsheet_ = on; }

    // The in-place editor of the current cell, or null when none is open.
    QWidget* CurrentEditor() const;

    // Makes the value cell of `row` (from 1, below the heading row) in
    // `column` (from 1) current and alone selected, the focus on the grid.
    void SelectCell(int column, int row);

    // Ctrl+V, "Paste" in the cells' context menu and Paste in the open
    // editor's own menu: the clipboard's values down the current column from
    // the current cell, one a row, written into the cells as typing would
    // write them; a single value with the editor open goes into the editor as
    // text. Returns how many values found no row (a tooltip tells the user).
    std::size_t PasteClipboard();
    // The same for a text from elsewhere: the X selection that the middle
    // button pastes into the open editor, or a text dropped on it.
    std::size_t PasteText(const QString& text);

    // The cells' context menu item, Ctrl+V.
    QAction* Paste1;

protected:
    void currentChanged(const QModelIndex& current, const QModelIndex& previous) override;
    void focusInEvent(QFocusEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    bool focusNextPrevChild(bool next) override;
    void contextMenuEvent(QContextMenuEvent* event) override;

private:
    void OpenEditor();
    bool HoldsFocus() const;
    // Enter in spreadsheet mode: the cell committed, the next row's current.
    void CommitAndMoveDown();

    bool spreadsheet_ = false;
};

}  // namespace kivrel
