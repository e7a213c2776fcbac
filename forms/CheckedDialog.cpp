/*
 * Runs a modal dialog that closes with OK only after its check passes. ShowModal holds the check
 * while the dialog is open, and accept commits the grids' editors, runs the check and either
 * reports the failure or closes. A derived dialog makes its buttons and names its grids and first
 * control before it is shown.
 */
#include "forms/CheckedDialog.h"

#include <QPushButton>
#include <QScreen>
#include <exception>

#include "forms/ErrorReport.h"
#include "forms/WindowFrame.h"
#include "render/DesignFont.h"

namespace kivrel {
namespace {

constexpr int kOk = 1;
constexpr int kCancel = 2;

}  // namespace

TCheckedDialog::TCheckedDialog(QWidget* parent, const char* name, const char* caption)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint) {
    setObjectName(name);
    setWindowTitle(caption);
    setFont(DesignFont());
}

void TCheckedDialog::MakeButtons(int left, int top) {
    btnOK = new QPushButton("OK", this);
    btnOK->setObjectName("btnOK");
    btnOK->setGeometry(left, top, 75, 25);
    btnCancel = new QPushButton("Cancel", this);
    btnCancel->setObjectName("btnCancel");
    btnCancel->setGeometry(left + 80, top, 75, 25);
    btnOK->setDefault(true);
    btnOK->setAutoDefault(true);
    // Goes to the override below, so a click on OK cannot skip the check; Cancel goes straight to
    // reject.
    connect(btnOK, &QPushButton::clicked, this, &TCheckedDialog::accept);
    connect(btnCancel, &QPushButton::clicked, this, &QDialog::reject);
    PressOnCtrlEnter(btnOK);
}

void TCheckedDialog::SetGrids(std::initializer_list<EditGrid*> grids) {
    grids_.assign(grids.begin(), grids.end());
    for (EditGrid* grid : grids_)
        grid->SetSpreadsheetKeys(true);
}

int TCheckedDialog::ShowModal(std::function<void()> check) {
    check_ = std::move(check);
    const int result = exec();
    // The check may refer to the caller's locals, so it is not kept beyond this call.
    check_ = nullptr;
    return result == QDialog::Accepted ? kOk : kCancel;
}

void TCheckedDialog::accept() {
    // Must come before the check, which would otherwise miss the text still in an open cell
    // editor.
    for (EditGrid* grid : grids_)
        grid->CommitEditor();
    try {
        if (check_)
            check_();
    } catch (const std::exception& e) {
        ReportError(e);
        return;
    }
    QDialog::accept();
}

void TCheckedDialog::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    // The dialog's own centre is subtracted to get its top left corner: centre (959, 539) less
    // (199, 149) places it at (760, 390).
    if (const QScreen* desktop = screen())
        move(desktop->availableGeometry().center() - rect().center());
    if (firstFocus_)
        firstFocus_->setFocus(Qt::OtherFocusReason);
}

}  // namespace kivrel
