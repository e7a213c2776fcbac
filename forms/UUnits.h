#pragma once

#include <QDialog>

#include "units/Units.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QPushButton;

namespace kivrel {

// The units dialog: the frame's force and length units, whether the frame's
// values are converted, and whether new frames come in these units.
class TfrmUnits : public QDialog {
    Q_OBJECT

public:
    explicit TfrmUnits(QWidget* parent = nullptr);

    // Shows the dialog on `units`; 1 for OK, 2 for Cancel, Esc or the close box.
    int ShowModal(units::FrameUnits units);
    // The units chosen.
    units::FrameUnits Chosen() const;

    QLabel* lblForce;
    QComboBox* cbForce;
    QLabel* lblLength;
    QComboBox* cbLength;
    QCheckBox* cbConvert;
    QCheckBox* cbDefault;
    QPushButton* btnOK;
    QPushButton* btnCancel;

protected:
    void showEvent(QShowEvent* event) override;
};

}  // namespace kivrel
