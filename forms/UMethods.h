#pragma once

#include <QDialog>

#include "model/Framing.h"

class QComboBox;
class QLabel;
class QPushButton;

namespace kivrel {

// The methods dialog: how the portal method shares a storey's shear.
class TfrmMethods : public QDialog {
    Q_OBJECT

public:
    explicit TfrmMethods(QWidget* parent = nullptr);

    // Shows the dialog on `shear`; 1 for OK, 2 for Cancel, Esc or the close box.
    int ShowModal(PortalShear shear);
    // The rule chosen.
    PortalShear Chosen() const;

    QLabel* lblPortalShear;
    QComboBox* cbPortalShear;
    QPushButton* btnOK;
    QPushButton* btnCancel;

protected:
    void showEvent(QShowEvent* event) override;
};

}  // namespace kivrel
