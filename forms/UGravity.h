#pragma once

#include "forms/CheckedDialog.h"
#include "forms/EditGrid.h"

namespace kivrel {

// The gravity loads dialog: the dead and live loads on the beams, a row a
// level. OK runs the check given to ShowModal; a failure is reported and
// the dialog stays open, so nothing is stored.
class TfrmGravity : public TCheckedDialog {
    Q_OBJECT

public:
    explicit TfrmGravity(QWidget* parent = nullptr);

    EditGrid* sgDead;
    EditGrid* sgLive;
};

}  // namespace kivrel
