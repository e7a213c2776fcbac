/*
 * Lays out a fixed-size form at pixel positions and fills its choice lists from the model's and
 * units' own arrays. The local helpers each make one named, placed child of the dialog, and the
 * constructor calls them in the order the Tab key is to follow. The three grids and the first
 * field to focus are handed to TCheckedDialog at the end, once they exist.
 */
#include "forms/USections.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <string>

#include "model/Framing.h"
#include "units/Units.h"

namespace kivrel {
namespace {

// A label gets no explicit size, so adjustSize must come after the text is set to fit it.
QLabel* MakeLabel(QWidget* parent, const char* name, const char* text, int left, int top) {
    auto* label = new QLabel(text, parent);
    label->setObjectName(name);
    label->move(left, top);
    label->adjustSize();
    return label;
}

QComboBox* MakeCombo(QWidget* parent, const char* name, const QStringList& words, QRect place) {
    auto* combo = new QComboBox(parent);
    combo->setObjectName(name);
    combo->addItems(words);
    combo->setGeometry(place);
    return combo;
}

QLineEdit* MakeEdit(QWidget* parent, const char* name, QRect place) {
    auto* edit = new QLineEdit(parent);
    edit->setObjectName(name);
    edit->setGeometry(place);
    return edit;
}

// The grids differ only in their left edge. At 161 wide, lefts of 8, 177 and 346 leave gaps of 8:
// 8 + 161 + 8 = 177, and 177 + 161 + 8 = 346.
EditGrid* MakeGrid(QWidget* parent, const char* name, int left) {
    auto* grid = new EditGrid(48, 96, parent);
    grid->setObjectName(name);
    grid->setGeometry(left, 96, 161, 329);
    return grid;
}

// Row 0 is "relative", so row i above 0 stands for kLengths[i - 1]. `area` changes only the
// wording, so the same row means the same length in the inertia and area lists.
QStringList Words(bool area) {
    QStringList words{"relative"};
    for (units::Length l : units::kLengths)
        words << QString::fromStdString(area ? units::AreaWord(l) : units::InertiaWord(l));
    return words;
}

}  // namespace

TfrmSections::TfrmSections(QWidget* parent) : TCheckedDialog(parent, "frmSections", "Sections") {
    setFixedSize(521, 475);

    QStringList moduli;
    for (units::Modulus m : units::kModuli)
        moduli << QString::fromStdString(std::string(units::Word(m)));

    // Created in tab order.
    lblModulus = MakeLabel(this, "lblModulus", "Elastic &modulus E", 16, 20);
    edModulus = MakeEdit(this, "edModulus", {128, 16, 105, 23});
    // The buddy makes the label's mnemonic, Alt+M here, move the focus to the field.
    lblModulus->setBuddy(edModulus);
    cbModulusUnit = MakeCombo(this, "cbModulusUnit", moduli, {240, 16, 81, 23});
    lblDriftLimit = MakeLabel(this, "lblDriftLimit", "Drift limit h/", 344, 20);
    edDriftLimit = MakeEdit(this, "edDriftLimit", {432, 16, 73, 23});
    lblDriftLimit->setBuddy(edDriftLimit);
    lblInertiaUnit = MakeLabel(this, "lblInertiaUnit", "&Inertias in", 16, 56);
    cbInertiaUnit = MakeCombo(this, "cbInertiaUnit", Words(false), {96, 52, 97, 23});
    lblInertiaUnit->setBuddy(cbInertiaUnit);
    sgColumnInertia = MakeGrid(this, "sgColumnInertia", 8);
    sgBeamInertia = MakeGrid(this, "sgBeamInertia", 177);
    lblAreaUnit = MakeLabel(this, "lblAreaUnit", "&Areas in", 354, 56);
    cbAreaUnit = MakeCombo(this, "cbAreaUnit", Words(true), {416, 52, 89, 23});
    lblAreaUnit->setBuddy(cbAreaUnit);
    sgColumnAreas = MakeGrid(this, "sgColumnAreas", 346);
    cbMemberByMember = new QCheckBox("Member &by member", this);
    cbMemberByMember->setObjectName("cbMemberByMember");
    cbMemberByMember->setGeometry(177, 442, 161, 21);
    lblBases = MakeLabel(this, "lblBases", "Bas&es", 16, 444);
    QStringList bases;
    // Rows keep the order of kBases, so a row's index is the index of its entry there.
    for (Bases b : kBases)
        bases << QString::fromStdString(std::string(Word(b)));
    cbBases = MakeCombo(this, "cbBases", bases, {64, 440, 97, 23});
    lblBases->setBuddy(cbBases);
    MakeButtons(350, 440);
    // Passes the pointers as they are now, so it has to follow the creation of all three grids.
    SetGrids({sgColumnInertia, sgBeamInertia, sgColumnAreas});
    SetFirstFocus(edModulus);
}

}  // namespace kivrel
