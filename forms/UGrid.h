#pragma once

#include <QDialog>
#include <functional>

#include "forms/EditGrid.h"

class QLabel;
class QPushButton;

namespace kivrel {

// The spacing dialog: the bay widths in sgL and the storey heights in sgH.
// The main window fills the grids, shows it and stores them on OK.
class TfrmGrid : public QDialog {
    Q_OBJECT

public:
    explicit TfrmGrid(QWidget* parent = nullptr);

    // 1 for OK, 2 for Cancel, Esc or the close box; the text being typed
    // counts. OK runs `check` first: a cell that does not read is selected
    // and reported, and the dialog stays open with every edit.
    int ShowModal(std::function<void()> check = {});

    void accept() override;

    QPushButton* Button1;
    QPushButton* Button2;
    EditGrid* sgL;
    EditGrid* sgH;
    QLabel* Label1;
    QLabel* Label2;

protected:
    void showEvent(QShowEvent* event) override;

private:
    std::function<void()> check_;
};

extern TfrmGrid* frmGrid;

}  // namespace kivrel
