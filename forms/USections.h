#pragma once

#include <QDialog>
#include <functional>

#include "forms/EditGrid.h"

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace kivrel {

// The sections dialog: the elastic modulus, the columns' and beams' second
// moments of area and the column areas, relative or in units, and the drift
// limit. OK runs the check given to ShowModal; a failure is reported and the
// dialog stays open, so nothing is stored.
class TfrmSections : public QDialog {
    Q_OBJECT

public:
    explicit TfrmSections(QWidget* parent = nullptr);

    // 1 for OK, 2 for Cancel, Esc or the close box. `check` throws the
    // message of the first bad value.
    int ShowModal(std::function<void()> check);

    QLabel* lblModulus;
    QLineEdit* edModulus;
    QComboBox* cbModulusUnit;
    QLabel* lblDriftLimit;
    QLineEdit* edDriftLimit;
    QLabel* lblInertiaUnit;
    QComboBox* cbInertiaUnit;
    QLabel* lblAreaUnit;
    QComboBox* cbAreaUnit;
    EditGrid* sgColumnInertia;
    EditGrid* sgBeamInertia;
    EditGrid* sgColumnAreas;
    QPushButton* btnOK;
    QPushButton* btnCancel;

    void accept() override;

protected:
    void showEvent(QShowEvent* event) override;

private:
    std::function<void()> check_;
};

}  // namespace kivrel
