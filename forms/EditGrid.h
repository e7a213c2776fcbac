#pragma once

#include <QTableWidget>

namespace kivrel {

// The dialogs' editable string grid: one heading column (the vertical header)
// and one value column under a heading row (the horizontal header). The
// in-place editor is always open on the current cell while the grid has the
// focus, and hands its text to the cell at every keystroke.
class EditGrid : public QTableWidget {
    Q_OBJECT

public:
    EditGrid(int headingWidth, int valueWidth, QWidget* parent = nullptr);

    // Writes the open editor's text into its cell; run it before reading the grid.
    void CommitEditor();

    // The in-place editor of the current cell, or null when none is open.
    QWidget* CurrentEditor() const;

protected:
    void currentChanged(const QModelIndex& current, const QModelIndex& previous) override;
    void focusInEvent(QFocusEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    bool focusNextPrevChild(bool next) override;

private:
    void OpenEditor();
    bool HoldsFocus() const;
};

}  // namespace kivrel
