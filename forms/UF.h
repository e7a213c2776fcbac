#pragma once

#include <QDialog>
#include <functional>

#include "forms/EditGrid.h"

class QPushButton;

namespace kivrel {

// The forces dialog: the force at every level in sgF. The main window fills
// the grid, shows it and stores it on OK.
class TfrmF : public QDialog {
    Q_OBJECT

public:
    explicit TfrmF(QWidget* parent = nullptr);

    // 1 for OK, 2 for Cancel, Esc or the close box; the text being typed
    // counts. OK runs `check` first: a cell that does not read is selected
    // and reported, and the dialog stays open with every edit.
    int ShowModal(std::function<void()> check = {});

    void accept() override;

    EditGrid* sgF;
    QPushButton* Button1;
    QPushButton* Button2;

protected:
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    std::function<void()> check_;
};

extern TfrmF* frmF;

}  // namespace kivrel
