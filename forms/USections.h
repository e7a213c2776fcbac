#pragma once

#include "forms/CheckedDialog.h"
#include "forms/EditGrid.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;

namespace kivrel {

// The sections dialog: the elastic modulus, the columns' and beams' second
// moments of area and the column areas, relative or in units, and the drift
// limit. OK runs the check given to ShowModal; a failure is reported and the
// dialog stays open, so nothing is stored.
class TfrmSections : public TCheckedDialog {
    Q_OBJECT

public:
    explicit TfrmSections(QWidget* parent = nullptr);

    QLabel* lblModulus;
    QLineEdit* edModulus;
    QComboBox* cbModulusUnit;
    QLabel* lblDriftLimit;
    QLineEdit* edDriftLimit;
    QLabel* lblInertiaUnit;
    QComboBox* cbInertiaUnit;
    QLabel* lblAreaUnit;
    QComboBox* cbAreaUnit;
    QCheckBox* cbMemberByMember;
    QLabel* lblBases;
    QComboBox* cbBases;
    EditGrid* sgColumnInertia;
    EditGrid* sgBeamInertia;
    EditGrid* sgColumnAreas;
};

}  // namespace kivrel
