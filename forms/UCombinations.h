#pragma once

#include "forms/CheckedDialog.h"
#include "forms/EditGrid.h"

class QPushButton;

namespace kivrel {

// The load combinations dialog: a row a combination, its name and the
// factors of D, L and W. Add appends a row, Remove takes the current one
// away, Defaults puts back the default list. OK runs the check given to
// ShowModal; a failure is reported and the dialog stays open.
class TfrmCombinations : public TCheckedDialog {
    Q_OBJECT

public:
    explicit TfrmCombinations(QWidget* parent = nullptr);

    EditGrid* sgCombinations;
    QPushButton* btnAdd;
    QPushButton* btnRemove;
    QPushButton* btnDefaults;

protected:
    void showEvent(QShowEvent* event) override;

private:
    void AddRow();
    void RemoveRow();
    void Defaults();
};

}  // namespace kivrel
