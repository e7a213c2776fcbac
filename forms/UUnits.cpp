/*
 * Builds and runs a small modal dialog that asks for a force and a length unit. The constructor
 * lays out fixed-position controls through three helpers, ShowModal selects the current units and
 * blocks until the dialog closes, and Chosen then turns the combo boxes' indices back into units.
 * Nothing is applied here: the caller reads Chosen and the two check boxes after an OK.
 */
#include "forms/UUnits.h"

#include <QCheckBox>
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

// ShowModal returns these rather than exec()'s own Accepted (1) and Rejected (0), so a cancelled
// dialog gives 2, not 0.
constexpr int kOk = 1;
constexpr int kCancel = 2;

QLabel* MakeLabel(QWidget* parent, const char* name, const char* text, int top) {
    auto* label = new QLabel(text, parent);
    label->setObjectName(name);
    label->move(16, top + 4);
    label->adjustSize();
    return label;
}

// Items are added in the order of `list`, so an item's index is also its unit's index in that
// list. Chosen relies on this; a sorted combo box would give the wrong unit.
template <class Units>
QComboBox* MakeCombo(QWidget* parent, const char* name, const Units& list, int top) {
    auto* combo = new QComboBox(parent);
    combo->setObjectName(name);
    for (auto unit : list)
        combo->addItem(QString::fromUtf8(std::string(units::Word(unit)).c_str()));
    combo->setGeometry(96, top, 121, 23);
    return combo;
}

QCheckBox* MakeCheck(QWidget* parent, const char* name, const char* text, int top, bool checked) {
    auto* box = new QCheckBox(text, parent);
    box->setObjectName(name);
    box->setChecked(checked);
    box->setGeometry(16, top, 233, 21);
    return box;
}

}  // namespace

TfrmUnits::TfrmUnits(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint) {
    setObjectName("frmUnits");
    setWindowTitle("Units");
    setFont(DesignFont());
    setFixedSize(265, 185);

    // Created in tab order.
    lblForce = MakeLabel(this, "lblForce", "&Force", 16);
    cbForce = MakeCombo(this, "cbForce", units::kForces, 16);
    lblForce->setBuddy(cbForce);
    lblLength = MakeLabel(this, "lblLength", "&Length", 48);
    cbLength = MakeCombo(this, "cbLength", units::kLengths, 48);
    lblLength->setBuddy(cbLength);
    cbConvert = MakeCheck(this, "cbConvert", "Convert the frame's values", 84, true);
    cbDefault = MakeCheck(this, "cbDefault", "Use for new frames", 110, false);
    btnOK = new QPushButton("OK", this);
    btnOK->setObjectName("btnOK");
    btnOK->setGeometry(96, 148, 75, 25);
    btnCancel = new QPushButton("Cancel", this);
    btnCancel->setObjectName("btnCancel");
    btnCancel->setGeometry(176, 148, 75, 25);

    btnOK->setDefault(true);
    connect(btnOK, &QPushButton::clicked, this, &QDialog::accept);
    connect(btnCancel, &QPushButton::clicked, this, &QDialog::reject);
}

// The texts must be spelled as MakeCombo added them, since a fixed list ignores a text it lacks
// and keeps its selection. The check boxes are not reset, so a dialog shown again keeps their last
// state.
int TfrmUnits::ShowModal(units::FrameUnits current) {
    cbForce->setCurrentText(QString::fromUtf8(std::string(units::Word(current.force)).c_str()));
    cbLength->setCurrentText(QString::fromUtf8(std::string(units::Word(current.length)).c_str()));
    return exec() == QDialog::Accepted ? kOk : kCancel;
}

units::FrameUnits TfrmUnits::Chosen() const {
    // Both combo boxes always hold a choice; the first is the default.
    const auto at = [](const QComboBox* combo) {
        // currentIndex() is -1 with nothing selected; unclamped, the cast would make that a huge
        // index.
        return static_cast<std::size_t>(std::max(0, combo->currentIndex()));
    };
    return {units::kForces[at(cbForce)], units::kLengths[at(cbLength)]};
}

void TfrmUnits::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    if (const QScreen* desktop = screen())
        move(desktop->availableGeometry().center() - rect().center());
    cbForce->setFocus(Qt::OtherFocusReason);
}

}  // namespace kivrel
