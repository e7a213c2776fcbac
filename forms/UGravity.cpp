/*
 * Builds a fixed-size dialog with the two load grids side by side and hands them to its base
 * class, TCheckedDialog.
 */
#include "forms/UGravity.h"

namespace kivrel {
namespace {

EditGrid* MakeGrid(QWidget* parent, const char* name, int left) {
    auto* grid = new EditGrid(48, 112, parent);
    grid->setObjectName(name);
    grid->setGeometry(left, 8, 177, 329);
    return grid;
}

}  // namespace

TfrmGravity::TfrmGravity(QWidget* parent) : TCheckedDialog(parent, "frmGravity", "Gravity Loads") {
    setFixedSize(378, 380);
    // Created in tab order.
    sgDead = MakeGrid(this, "sgDead", 8);
    // 193 is 8 + 177 + 8: the first grid and a gap.
    sgLive = MakeGrid(this, "sgLive", 193);
    MakeButtons(210, 345);
    SetGrids({sgDead, sgLive});
    SetFirstFocus(sgDead);
}

}  // namespace kivrel
