#pragma once

#include <QDialog>
#include <functional>
#include <initializer_list>
#include <vector>

#include "forms/EditGrid.h"

class QPushButton;

namespace kivrel {

// A modal data-entry dialog whose OK runs a check before it closes: the
// grids' open editors are committed, a failure is reported through the one
// error report and the dialog stays open, so that nothing is stored. It
// opens centred on the screen with the focus on its first control.
class TCheckedDialog : public QDialog {
    Q_OBJECT

public:
    // 1 for OK, 2 for Cancel, Esc or the close box. `check` throws the
    // message of the first bad value.
    int ShowModal(std::function<void()> check);

    void accept() override;

    QPushButton* btnOK = nullptr;
    QPushButton* btnCancel = nullptr;

protected:
    TCheckedDialog(QWidget* parent, const char* name, const char* caption);

    // OK and Cancel, 75 by 25 side by side, OK's left edge at `left`.
    void MakeButtons(int left, int top);
    // What OK commits, each grid with a spreadsheet's keys (Enter moves down,
    // Ctrl+Enter is OK), and what has the focus when the dialog opens.
    void SetGrids(std::initializer_list<EditGrid*> grids);
    void SetFirstFocus(QWidget* widget) { firstFocus_ = widget; }

    void showEvent(QShowEvent* event) override;

private:
    std::function<void()> check_;
    std::vector<EditGrid*> grids_;
    QWidget* firstFocus_ = nullptr;
};

}  // namespace kivrel
