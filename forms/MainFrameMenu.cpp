// The main window's Frame menu: one entry per dialog that changes what the
// frame has beyond its grid and forces, each opened from the table below.
#include "forms/UMain.h"

#include <QCheckBox>
#include <QComboBox>
#include <QSignalBlocker>
#include <string>
#include <vector>

#include "editing/GravityTexts.h"
#include "editing/GridTexts.h"
#include "editing/SectionTexts.h"
#include "forms/ErrorReport.h"
#include "forms/QtStringTable.h"
#include "forms/UCombinations.h"
#include "forms/UGravity.h"
#include "forms/ULoads.h"
#include "forms/UMethods.h"
#include "forms/USections.h"
#include "forms/UUnits.h"
#include "forms/UnitSettings.h"
#include "forms/WindowFrame.h"
#include "frame/ConvertUnits.h"
#include "frame/FrameFile.h"
#include "gravity/StabilityKeys.h"
#include "loads/LoadTexts.h"

namespace kivrel {
namespace {

// The window's dialog of that class, made at its first use, then kept so it
// opens where and as it was left.
template <class Dialog>
Dialog& KeptDialog(TfrmMain& window) {
    // An empty name makes findChild match by class alone, so the window should hold one direct
    // child of each dialog class. A new dialog gets the window as its parent, which keeps it
    // findable here next time and lets Qt delete it with the window.
    auto* dialog = window.findChild<Dialog*>(QString(), Qt::FindDirectChildrenOnly);
    return dialog ? *dialog : *new Dialog(&window);
}

void OpenUnits(TfrmMain& window) {
    TfrmUnits& dialog = KeptDialog<TfrmUnits>(window);
    // An answer of 1 is the one that applies the choice; with any other the function leaves before
    // anything is stored.
    if (dialog.ShowModal(Units()) != 1)
        return;
    const units::FrameUnits chosen = dialog.Chosen();
    if (dialog.cbDefault->isChecked())
        StoreDefaultUnits(chosen);
    // The conversion works on a copy of the whole input. If ChangeUnits throws, the program's own
    // frame and description still hold their old values, because the copying back starts only
    // after it returns.
    FrameInput whole = CurrentFrameInput();
    ChangeUnits(whole, chosen, dialog.cbConvert->isChecked());
    Described() = whole;
    // Of the converted frame only the two spacings and ForceX are copied back; the other members
    // of Frame() are left as they are.
    Frame().SpaceX = whole.frame.SpaceX;
    Frame().SpaceY = whole.frame.SpaceY;
    Frame().ForceX = whole.frame.ForceX;
    {
        // The uniform spacings shown are the first bay and storey, as after
        // opening a file; their change handlers would store them again.
        const char separator = DecimalSeparator();
        const QSignalBlocker blockSpaceX(window.edX), blockSpaceY(window.edY);
        window.edX->setText(QString::fromStdString(SpacingText(Frame().SpaceX[0], separator)));
        window.edY->setText(QString::fromStdString(SpacingText(Frame().SpaceY[0], separator)));
    }
    window.ShowUnits();
    window.FrameChanged();
    window.DrawPreview();
}

// Member by member the grids' columns narrow, so that a few lines show at once.
void FitSectionColumns(TfrmSections& dialog, bool byMember) {
    // For example, a grid of five columns takes 5 x 56 = 280 pixels member by member, against 5 x
    // 96 = 480 otherwise.
    for (EditGrid* grid : {dialog.sgColumnInertia, dialog.sgBeamInertia, dialog.sgColumnAreas})
        for (int k = 0; k < grid->columnCount(); ++k)
            grid->setColumnWidth(k, byMember ? 56 : 96);
}

void OpenSections(TfrmMain& window) {
    TfrmSections& dialog = KeptDialog<TfrmSections>(window);
    const char separator = DecimalSeparator();
    // These adapters keep references to the dialog's grids, not copies of their cells, so the
    // handler and the check below read what the user has typed by then.
    QtStringTable columnInertia(*dialog.sgColumnInertia), beamInertia(*dialog.sgBeamInertia),
        columnAreas(*dialog.sgColumnAreas);
    const bool byMember = Properties().ByMember.has_value();
    {
        // The box is set without its signal because the grids are filled for the same state just
        // below and need no widening or narrowing.
        const QSignalBlocker quiet(dialog.cbMemberByMember);
        dialog.cbMemberByMember->setChecked(byMember);
    }
    FillSectionGrids(Frame(), Properties(), columnInertia, beamInertia, columnAreas, separator,
                     byMember);
    FitSectionColumns(dialog, byMember);
    // Checked, each row's value goes across; unchecked, members that differ
    // are refused and the box goes back.
    const QMetaObject::Connection toggled =
        QObject::connect(dialog.cbMemberByMember, &QCheckBox::toggled, &dialog, [&](bool on) {
            // Qt does not support exceptions thrown out of a slot, so a refusal is caught and
            // reported inside the handler.
            try {
                // Text still in a cell editor is committed first, so that the reshaping works on
                // cells that include it.
                for (EditGrid* grid :
                     {dialog.sgColumnInertia, dialog.sgBeamInertia, dialog.sgColumnAreas})
                    grid->CommitEditor();
                if (on)
                    WidenSectionGrids(Frame(), columnInertia, beamInertia, columnAreas);
                else
                    NarrowSectionGrids(Frame(), columnInertia, beamInertia, columnAreas, separator);
                FitSectionColumns(dialog, on);
            } catch (const std::exception& e) {
                // Without the blocker, putting the box back would emit toggled again and start the
                // opposite conversion on grids that were just refused.
                const QSignalBlocker quiet(dialog.cbMemberByMember);
                dialog.cbMemberByMember->setChecked(!on);
                ReportError(e);
            }
        });
    // The stored settings become texts here, and the check turns them back. Both use the separator
    // read when the dialog opened, so a number shown with a comma is read with a comma.
    const SectionChoices shown = SectionChoicesOf(Properties(), Units(), separator);
    dialog.edModulus->setText(QString::fromStdString(shown.modulus));
    dialog.cbModulusUnit->setCurrentText(QString::fromStdString(shown.modulusUnit));
    dialog.cbInertiaUnit->setCurrentText(QString::fromStdString(shown.inertiaUnit));
    dialog.cbAreaUnit->setCurrentText(QString::fromStdString(shown.areaUnit));
    dialog.edDriftLimit->setText(QString::fromStdString(shown.driftLimit));
    dialog.cbBases->setCurrentText(QString::fromStdString(shown.bases));
    // Filled by the check and stored only after an answer of 1. When ReadSections throws, the
    // assignment does not happen and the previous value stays.
    MemberProperties read;
    const auto check = [&] {
        const SectionChoices choices{dialog.edModulus->text().toStdString(),
                                     dialog.cbModulusUnit->currentText().toStdString(),
                                     dialog.cbInertiaUnit->currentText().toStdString(),
                                     dialog.cbAreaUnit->currentText().toStdString(),
                                     dialog.edDriftLimit->text().toStdString(),
                                     dialog.cbBases->currentText().toStdString()};
        // The current properties are passed along as the starting point, and the state of the box
        // tells whether the grids hold one value per row or one per member.
        read = ReadSections(Frame(), Properties(), columnInertia, beamInertia, columnAreas, choices,
                            separator, dialog.cbMemberByMember->isChecked());
    };
    const int answer = dialog.ShowModal(check);
    // The dialog outlives this call, but the handler refers to local variables of this function.
    // Left connected, it would use dead objects at the next opening, and each opening would add
    // one more handler.
    QObject::disconnect(toggled);
    if (answer != 1)
        return;
    Properties() = read;
    window.FrameChanged();
    window.DrawPreview();  // the bases may have changed
}

void OpenLoads(TfrmMain& window) {
    // The result of new is not kept: the code relies on the constructor to set frmLoads, which is
    // used right after. The window is passed in to the new dialog, and later calls reuse it.
    if (!frmLoads)
        new TfrmLoads(&window);
    frmLoads->SetStructure(CurrentFrameInput());
    frmLoads->Open(Frame(), Described().loads, Units(), DecimalSeparator());
    if (frmLoads->ShowModal() != 1)
        return;
    // Reached only with an answer of 1, so a cancelled dialog hands over no loads to store.
    loads::StoreGeneratedLoads(Frame(), Described().loads, frmLoads->Result(), DecimalSeparator());
    window.FrameChanged();
}

void OpenGravity(TfrmMain& window) {
    TfrmGravity& dialog = KeptDialog<TfrmGravity>(window);
    const char separator = DecimalSeparator();
    QtStringTable dead(*dialog.sgDead), live(*dialog.sgLive);
    FillGravityGrids(Frame(), Described().gravity, Units(), dead, live, separator);
    GravityInput read;
    // The check reads both grids into a local value. A cell that ReadGravity refuses by throwing
    // therefore leaves the stored gravity input alone.
    const auto check = [&] {
        read = ReadGravity(Frame(), Described().gravity, dead, live, separator);
    };
    if (dialog.ShowModal(check) != 1)
        return;
    // This replaces the whole gravity input, including the Combinations that OpenCombinations
    // edits. ReadGravity is given the current input, and its result has to carry over whatever
    // these two grids do not show.
    Described().gravity = read;
    window.FrameChanged();
}

void OpenCombinations(TfrmMain& window) {
    TfrmCombinations& dialog = KeptDialog<TfrmCombinations>(window);
    const char separator = DecimalSeparator();
    QtStringTable grid(*dialog.sgCombinations);
    FillCombinationGrid(Described().gravity.Combinations, grid, separator);
    std::vector<Combination> read;
    // The list is built anew from the grid at each check and replaces the stored one as a whole,
    // so rows are not merged with the old combinations.
    const auto check = [&] { read = ReadCombinations(grid, separator); };
    if (dialog.ShowModal(check) != 1)
        return;
    Described().gravity.Combinations = read;
    // This has to follow the store above, so that the stability settings are matched against the
    // new list of combinations and not the old one.
    KeepStudiedCombination(Described().stability, Described().gravity);
    window.FrameChanged();
}

void OpenMethods(TfrmMain& window) {
    TfrmMethods& dialog = KeptDialog<TfrmMethods>(window);
    if (dialog.ShowModal(Properties().portalShear) != 1)
        return;
    // Confirming the method already in use ends here, so FrameChanged is not called for a choice
    // that changes nothing.
    if (dialog.Chosen() == Properties().portalShear)
        return;
    Properties().portalShear = dialog.Chosen();
    window.FrameChanged();
}

// The Frame menu from top to bottom: a new dialog of the frame is one entry
// here and the function that opens it. `action`, where given, is the
// window's member that keeps the menu item.
struct FrameMenuEntry {
    const char* name;
    const char* caption;
    void (*open)(TfrmMain&);
    // A pointer to a member of the window, not to an action: the table exists before any window
    // does, and MakeFrameMenu applies the pointer to its own window.
    QAction* TfrmMain::*action = nullptr;
};

// The order of the rows is the order in the menu. Methods1 gives three values, so its action stays
// null and no member of the window is set for it.
const FrameMenuEntry kFrameMenu[] = {
    {"Units1", "&Units...", &OpenUnits, &TfrmMain::Units1},
    {"Sections1", "&Sections...", &OpenSections, &TfrmMain::Sections1},
    {"Loads1", "Lateral &Loads...", &OpenLoads, &TfrmMain::Loads1},
    {"Gravity1", "&Gravity Loads...", &OpenGravity, &TfrmMain::Gravity1},
    {"Combinations1", "&Combinations...", &OpenCombinations, &TfrmMain::Combinations1},
    {"Methods1", "&Methods...", &OpenMethods},
};

}  // namespace

// Adds one action per row of kFrameMenu. MainMenu1 must exist before this is called, since the
// menu is added to it.
void TfrmMain::MakeFrameMenu() {
    Frame1 = MainMenu1->addMenu("F&rame");
    Frame1->setObjectName("Frame1");
    for (const FrameMenuEntry& entry : kFrameMenu) {
        QAction* action = AddMenuAction(Frame1, entry.name, entry.caption);
        if (entry.action)
            this->*entry.action = action;
        // The function pointer is copied into the handler, so the handler does not depend on the
        // loop variable. With the window as context, Qt drops the connection when the window is
        // destroyed.
        connect(action, &QAction::triggered, this, [this, open = entry.open] {
            try {
                // Pending edits are committed before the dialog reads the frame. If that throws,
                // the error is reported and the dialog does not open.
                CommitPending();
                open(*this);
            } catch (const std::exception& e) {
                ReportError(e);
            }
        });
    }
}

}  // namespace kivrel
