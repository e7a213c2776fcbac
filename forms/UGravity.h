#pragma once

#include <QDialog>
#include <functional>

#include "forms/EditGrid.h"

class QPushButton;

namespace kivrel {

// The gravity loads dialog: the dead and live loads on the beams, a row a
// level. OK runs the check given to ShowModal; a failure is reported and
// the dialog stays open, so nothing is stored.
class TfrmGravity : public QDialog {
    Q_OBJECT

public:
    explicit TfrmGravity(QWidget* parent = nullptr);

    // 1 for OK, 2 for Cancel, Esc or the close box.
    int ShowModal(std::function<void()> check);

    EditGrid* sgDead;
    EditGrid* sgLive;
    QPushButton* btnOK;
    QPushButton* btnCancel;

    void accept() override;

protected:
    void showEvent(QShowEvent* event) override;

private:
    std::function<void()> check_;
};

}  // namespace kivrel
