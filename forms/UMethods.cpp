/*
 * Fills a list with the rules of kPortalShears and hands back the one picked. Rows stand in the
 * array's order, so a row's index is also the rule's index there, which Chosen relies on.
 * ShowModal preselects a rule and runs the dialog; the box keeps its row after closing, on Cancel
 * too, so the returned code tells whether Chosen counts.
 */
#include "forms/UMethods.h"

#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <algorithm>
#include <cstddef>
#include <string>

#include "render/DesignFont.h"

namespace kivrel {
namespace {

constexpr int kOk = 1;
constexpr int kCancel = 2;

// The temporary std::string lives until the whole expression ends, so the c_str() pointer stays
// valid while fromUtf8 copies the text.
QString CaptionText(PortalShear shear) {
    return QString::fromUtf8(std::string(Caption(shear)).c_str());
}

}  // namespace

TfrmMethods::TfrmMethods(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint) {
    setObjectName("frmMethods");
    setWindowTitle("Methods");
    setFont(DesignFont());
    setFixedSize(329, 121);

    // Created in tab order.
    lblPortalShear = new QLabel("&Portal method's shares of a storey's shear", this);
    lblPortalShear->setObjectName("lblPortalShear");
    lblPortalShear->move(16, 16);
    lblPortalShear->adjustSize();
    cbPortalShear = new QComboBox(this);
    cbPortalShear->setObjectName("cbPortalShear");
    for (PortalShear shear : kPortalShears)
        cbPortalShear->addItem(CaptionText(shear));
    cbPortalShear->setGeometry(16, 40, 297, 23);
    lblPortalShear->setBuddy(cbPortalShear);
    btnOK = new QPushButton("OK", this);
    btnOK->setObjectName("btnOK");
    btnOK->setGeometry(158, 84, 75, 25);
    btnCancel = new QPushButton("Cancel", this);
    btnCancel->setObjectName("btnCancel");
    btnCancel->setGeometry(238, 84, 75, 25);

    btnOK->setDefault(true);
    connect(btnOK, &QPushButton::clicked, this, &QDialog::accept);
    connect(btnCancel, &QPushButton::clicked, this, &QDialog::reject);
}

int TfrmMethods::ShowModal(PortalShear shear) {
    // Picks the row by its text, so the caption must be made exactly as when the list was filled;
    // a text that matches no row leaves the selection unchanged.
    cbPortalShear->setCurrentText(CaptionText(shear));
    return exec() == QDialog::Accepted ? kOk : kCancel;
}

// currentIndex() is -1 when nothing is selected, and max turns that into 0; row 2 gives
// kPortalShears[2].
PortalShear TfrmMethods::Chosen() const {
    // The box always holds a choice; the first is the default.
    return kPortalShears[static_cast<std::size_t>(std::max(0, cbPortalShear->currentIndex()))];
}

void TfrmMethods::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    if (const QScreen* desktop = screen())
        move(desktop->availableGeometry().center() - rect().center());
    cbPortalShear->setFocus(Qt::OtherFocusReason);
}

}  // namespace kivrel
