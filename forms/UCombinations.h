#pragma once

#include <QDialog>
#include <functional>

#include "forms/EditGrid.h"

class QPushButton;

namespace kivrel {

// The load combinations dialog: a row a combination, its name and the
// factors of D, L and W. Add appends a row, Remove takes the current one
// away, Defaults puts back the default list. OK runs the check given to
// ShowModal; a failure is reported and the dialog stays open.
class TfrmCombinations : public QDialog {
    Q_OBJECT

public:
    explicit TfrmCombinations(QWidget* parent = nullptr);

    // 1 for OK, 2 for Cancel, Esc or the close box.
    int ShowModal(std::function<void()> check);

    EditGrid* sgCombinations;
    QPushButton* btnAdd;
    QPushButton* btnRemove;
    QPushButton* btnDefaults;
    QPushButton* btnOK;
    QPushButton* btnCancel;

    void accept() override;

protected:
    void showEvent(QShowEvent* event) override;

private:
    void AddRow();
    void RemoveRow();
    void Defaults();
    std::function<void()> check_;
};

}  // namespace kivrel
