/*
 * Runs the forces dialog around one EditGrid: the constructor lays it out, ShowModal runs it, and
 * accept decides whether OK may close it. The check is held in check_ just for the time the dialog
 * is open. Neither ShowModal nor accept stores the forces; the caller reads sgF after a result of
 * 1.
 */
#include "forms/UF.h"

#include "render/DesignFont.h"

#include <QFont>
#include <QPushButton>
#include <QScreen>
#include <exception>
#include <utility>

#include "editing/GridTexts.h"
#include "forms/CellCheck.h"
#include "forms/ErrorReport.h"

namespace kivrel {

TfrmF* frmF = nullptr;

namespace {

constexpr int kOk = 1;
constexpr int kCancel = 2;

constexpr QSize kDesignClient(234, 419);
// The outer minimum of 250 by 300 less the window frame.
constexpr QSize kMinimumClient(250 - 16, 300 - 36);

constexpr QRect kGridAtDesign(8, 8, 217, 361);
constexpr QPoint kOkAtDesign(32, 381);
constexpr QPoint kCancelAtDesign(120, 381);

}  // namespace

TfrmF::TfrmF(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint) {
    setObjectName("frmF");
    setWindowTitle("Fxi (Define Lateral Forrces)");
    setFont(DesignFont());

    // Created in tab order: sgF, OK, Cancel.
    sgF = new EditGrid(64, 136, this);
    sgF->setObjectName("sgF");
    sgF->setGeometry(kGridAtDesign);
    Button2 = new QPushButton("OK", this);
    Button2->setObjectName("Button2");
    Button2->setGeometry(QRect(kOkAtDesign, QSize(75, 25)));
    Button1 = new QPushButton("Cancel", this);
    Button1->setObjectName("Button1");
    Button1->setGeometry(QRect(kCancelAtDesign, QSize(75, 25)));

    Button2->setDefault(true);
    // QDialog::accept is virtual, so this connection reaches the override below and its check.
    connect(Button2, &QPushButton::clicked, this, &QDialog::accept);
    connect(Button1, &QPushButton::clicked, this, &QDialog::reject);

    // The larger of the two in each direction: 234 by 419 against 234 by 264 gives 234 by 419, the
    // design size.
    setFixedSize(kDesignClient.expandedTo(kMinimumClient));
}

int TfrmF::ShowModal(std::function<void()> check) {
    check_ = std::move(check);
    const int result = exec();
    check_ = nullptr;
    sgF->CommitEditor();
    return result == QDialog::Accepted ? kOk : kCancel;
}

// Commits the open editor first, so that the check sees the text still being typed. When the check
// fails, QDialog::accept is not called and the modal loop goes on.
void TfrmF::accept() {
    sgF->CommitEditor();
    if (CellsPassCheck(check_, [this](const GridCellError& e) { sgF->SelectCell(1, e.row); }))
        QDialog::accept();
}

// The grid is anchored to all four sides, the buttons to the right and bottom.
void TfrmF::resizeEvent(QResizeEvent* event) {
    QDialog::resizeEvent(event);
    // Measured from the design size, not the last size, so repeated resizes do not add up. A
    // client of 254 by 439 grows the grid by 20 each way and puts OK at (52, 401).
    const QSize grown = size() - kDesignClient;
    sgF->setGeometry(kGridAtDesign.adjusted(0, 0, grown.width(), grown.height()));
    const QPoint shift(grown.width(), grown.height());
    Button2->move(kOkAtDesign + shift);
    Button1->move(kCancelAtDesign + shift);
}

void TfrmF::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    if (const QScreen* desktop = screen())
        move(desktop->availableGeometry().center() - rect().center());
    sgF->setFocus(Qt::OtherFocusReason);
}

}  // namespace kivrel
