#include "forms/UGravity.h"

#include <QPushButton>
#include <QScreen>
#include <exception>

#include "forms/ErrorReport.h"
#include "render/DesignFont.h"

namespace kivrel {
namespace {

constexpr int kOk = 1;
constexpr int kCancel = 2;

EditGrid* MakeGrid(QWidget* parent, const char* name, int left) {
    auto* grid = new EditGrid(48, 112, parent);
    grid->setObjectName(name);
    grid->setGeometry(left, 8, 177, 329);
    return grid;
}

}  // namespace

TfrmGravity::TfrmGravity(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint) {
    setObjectName("frmGravity");
    setWindowTitle("Gravity Loads");
    setFont(DesignFont());
    setFixedSize(378, 380);
    // Created in tab order.
    sgDead = MakeGrid(this, "sgDead", 8);
    sgLive = MakeGrid(this, "sgLive", 193);
    btnOK = new QPushButton("OK", this);
    btnOK->setObjectName("btnOK");
    btnOK->setGeometry(210, 345, 75, 25);
    btnCancel = new QPushButton("Cancel", this);
    btnCancel->setObjectName("btnCancel");
    btnCancel->setGeometry(295, 345, 75, 25);
    btnOK->setDefault(true);
    btnOK->setAutoDefault(true);
    connect(btnOK, &QPushButton::clicked, this, &TfrmGravity::accept);
    connect(btnCancel, &QPushButton::clicked, this, &QDialog::reject);
}

int TfrmGravity::ShowModal(std::function<void()> check) {
    check_ = std::move(check);
    const int result = exec();
    check_ = nullptr;
    return result == QDialog::Accepted ? kOk : kCancel;
}

void TfrmGravity::accept() {
    sgDead->CommitEditor();
    sgLive->CommitEditor();
    try {
        if (check_)
            check_();
    } catch (const std::exception& e) {
        ReportError(e);
        return;
    }
    QDialog::accept();
}

void TfrmGravity::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    if (const QScreen* desktop = screen())
        move(desktop->availableGeometry().center() - rect().center());
    sgDead->setFocus(Qt::OtherFocusReason);
}

}  // namespace kivrel
