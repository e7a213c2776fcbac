// The main window's Edit menu: undo and redo over the history of the frame's
// committed changes. A step restores the frame and the controls that show
// it; the frame file stays as it is, so the caption's star tells whether the
// restored frame is the one last saved.
#include <QKeySequence>
#include <QSignalBlocker>
#include <exception>

#include "forms/ErrorReport.h"
#include "forms/UMain.h"
#include "forms/WindowFrame.h"
#include "frame/FrameFile.h"

namespace kivrel {

void TfrmMain::MakeEditMenu() {
    Edit1 = MainMenu1->addMenu("&Edit");
    Edit1->setObjectName("Edit1");
    Undo1 = AddMenuAction(Edit1, "Undo1", "&Undo", QKeySequence(Qt::CTRL | Qt::Key_Z));
    Redo1 = AddMenuAction(Edit1, "Redo1", "&Redo", QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z));
    connect(Undo1, &QAction::triggered, this, &TfrmMain::Undo1Click);
    connect(Redo1, &QAction::triggered, this, &TfrmMain::Redo1Click);
}

FrameSnapshot TfrmMain::Snapshot() const {
    FrameSnapshot snapshot{CurrentFrameInput(), edX->text(), edY->text(), {}};
    snapshot.text = FrameFileText(snapshot.input);
    return snapshot;
}

void TfrmMain::FrameChanged() {
    CommitPending();
    UpdateCaption();
}

void TfrmMain::CommitPending() {
    try {
        history_.Commit(Snapshot());
    } catch (const std::exception& e) {
        ReportError(e);
    }
    UpdateEditMenu();
}

void TfrmMain::Undo1Click() {
    try {
        CommitPending();
        if (history_.CanUndo())
            Restore(history_.Undo());
    } catch (const std::exception& e) {
        ReportError(e);
    }
    UpdateEditMenu();
}

void TfrmMain::Redo1Click() {
    try {
        if (history_.CanRedo())
            Restore(history_.Redo());
    } catch (const std::exception& e) {
        ReportError(e);
    }
    UpdateEditMenu();
}

void TfrmMain::Restore(const FrameSnapshot& snapshot) {
    {
        // The frame comes back in one go below; the controls' handlers would
        // store, draw and commit at every step.
        const QSignalBlocker blockDirX(seX), blockDirY(seY), blockSpaceX(edX), blockSpaceY(edY);
        seX->setValue(snapshot.input.frame.CountX);
        seY->setValue(snapshot.input.frame.CountY);
        edX->setText(snapshot.spaceX);
        edY->setText(snapshot.spaceY);
    }
    Described() = snapshot.input;
    Frame() = snapshot.input.frame;
    ShowUnits();
    UpdateCaption();
    DrawPreview();
}

void TfrmMain::UpdateEditMenu() {
    Undo1->setEnabled(history_.CanUndo());
    Redo1->setEnabled(history_.CanRedo());
}

}  // namespace kivrel
