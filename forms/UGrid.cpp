/*
 * Runs the spacing dialog with its two grids side by side. OK goes through accept, which commits
 * both grids and closes the dialog only if the check given to ShowModal passes; Cancel skips the
 * check. The caller must fill the grids beforehand and read them after a result of 1.
 */
#include "forms/UGrid.h"

#include "render/DesignFont.h"

#include <QFont>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <exception>
#include <utility>

#include "editing/GridTexts.h"
#include "forms/CellCheck.h"
#include "forms/ErrorReport.h"

namespace kivrel {

// The constructor does not set this, so creating a dialog is not enough to make it point there.
TfrmGrid* frmGrid = nullptr;

namespace {

constexpr int kOk = 1;
constexpr int kCancel = 2;

QLabel* MakeLabel(QWidget* parent, const char* name, const QString& text, int left, int top) {
    auto* label = new QLabel(text, parent);
    label->setObjectName(name);
    label->move(left, top);
    label->adjustSize();
    return label;
}

EditGrid* MakeGrid(QWidget* parent, const char* name, int left) {
    auto* grid = new EditGrid(64, 64, parent);
    grid->setObjectName(name);
    grid->setGeometry(left, 32, 137, 329);
    return grid;
}

QPushButton* MakeButton(QWidget* parent, const char* name, const QString& text, int left) {
    auto* button = new QPushButton(text, parent);
    button->setObjectName(name);
    button->setGeometry(left, 377, 75, 25);
    return button;
}

}  // namespace

TfrmGrid::TfrmGrid(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint) {
    setObjectName("frmGrid");
    setWindowTitle("Custom grid data");
    setFont(DesignFont());
    setFixedSize(299, 411);

    // Created in tab order: sgL, sgH, OK, Cancel.
    sgL = MakeGrid(this, "sgL", 8);
    sgH = MakeGrid(this, "sgH", 152);
    Button2 = MakeButton(this, "Button2", "OK", 141);
    Button1 = MakeButton(this, "Button1", "Cancel", 221);
    Label1 = MakeLabel(this, "Label1", "L: Space", 16, 16);
    Label2 = MakeLabel(this, "Label2", "H: Space", 160, 16);

    Button2->setDefault(true);
    connect(Button2, &QPushButton::clicked, this, &QDialog::accept);
    connect(Button1, &QPushButton::clicked, this, &QDialog::reject);
}

int TfrmGrid::ShowModal(std::function<void()> check) {
    check_ = std::move(check);
    const int result = exec();
    // Dropped after the run, so nothing the check captured is kept or called after this showing.
    check_ = nullptr;
    sgL->CommitEditor();
    sgH->CommitEditor();
    return result == QDialog::Accepted ? kOk : kCancel;
}

// Both grids are committed before the check, since the text being typed may be in either. A
// failing cell is selected in sgL when its grid number is 0, otherwise in sgH.
void TfrmGrid::accept() {
    sgL->CommitEditor();
    sgH->CommitEditor();
    if (CellsPassCheck(check_, [this](const GridCellError& e) {
            (e.grid == 0 ? sgL : sgH)->SelectCell(1, e.row);
        }))
        QDialog::accept();
}

// Centres the dialog at each showing, not just the first. On a free desktop area of 1920 by 1040
// the centre is (959, 519), less (149, 205) for half the dialog, so it moves to (810, 314).
void TfrmGrid::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    if (const QScreen* desktop = screen())
        move(desktop->availableGeometry().center() - rect().center());
    sgL->setFocus(Qt::OtherFocusReason);
}

}  // namespace kivrel
