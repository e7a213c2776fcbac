// The main window's frame file: the File menu, opening (from the menu, a
// recent file, a drop or the command line), saving, the caption that says
// whether the frame still matches its file, and the question on closing.
#include "forms/UMain.h"

#include <QCloseEvent>
#include <QDir>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFile>
#include <QFileInfo>
#include <QKeySequence>
#include <QMimeData>
#include <QSignalBlocker>
#include <QTimer>
#include <QUrl>
#include <string>

#include "editing/GridTexts.h"
#include "forms/ErrorReport.h"
#include "forms/WindowFrame.h"
#include "frame/FrameFile.h"
#include "modes/Modes.h"
#include "runtime/FileBytes.h"

namespace kivrel {
namespace {

// One local file, whatever its name.
QString DroppedFile(const QMimeData* data) {
    // An empty string means that the drop is not for this window, which both drag handlers test
    // for. Two files at once are refused as a web address is, since only one frame can be open.
    if (!data || !data->hasUrls())
        return QString();
    const QList<QUrl> urls = data->urls();
    if (urls.size() != 1 || !urls.first().isLocalFile())
        return QString();
    return urls.first().toLocalFile();
}

}  // namespace

void TfrmMain::MakeFileMenu() {
    File1 = MainMenu1->addMenu("&File");
    File1->setObjectName("File1");
    Open1 = AddMenuAction(File1, "Open1", "&Open Frame...", QKeySequence(Qt::CTRL | Qt::Key_O));
    Recent1 = File1->addMenu("Open &Recent");
    Recent1->setObjectName("Recent1");
    SaveFrame1 =
        AddMenuAction(File1, "SaveFrame1", "&Save Frame", QKeySequence(Qt::CTRL | Qt::Key_S));
    SaveFrameAs1 = AddMenuAction(File1, "SaveFrameAs1", "Save Frame &As...",
                                 QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S));
    N1 = File1->addSeparator();
    N1->setObjectName("N1");
    Quit1 = AddMenuAction(File1, "Quit1", "&Quit", QKeySequence(Qt::CTRL | Qt::Key_Q));
    // Recent1 must exist by now. This first filling also sets whether the submenu is enabled; the
    // aboutToShow connection below refills it later, because other runs of the program share the
    // list.
    UpdateRecentMenu();
    connect(Open1, &QAction::triggered, this, &TfrmMain::Open1Click);
    connect(Recent1, &QMenu::aboutToShow, this, &TfrmMain::UpdateRecentMenu);
    connect(SaveFrame1, &QAction::triggered, this, &TfrmMain::SaveFrame1Click);
    connect(SaveFrameAs1, &QAction::triggered, this, &TfrmMain::SaveFrameAs1Click);
    connect(Quit1, &QAction::triggered, this, &TfrmMain::Quit1Click);
}

void TfrmMain::Open1Click() {
    try {
        // The question comes before the file dialog, so a cancel there spares the user the choice
        // of a file. OpenFrameFile is then called directly, as OpenAfterAsking would ask again.
        if (!MayReplaceFrame())
            return;
        const QString path = document_.AskFileToOpen();
        if (!path.isEmpty())
            OpenFrameFile(path);
    } catch (const std::exception& e) {
        ReportError(e);
    }
}

void TfrmMain::OpenRecentClick(const QString& path) {
    // The path refers to the copy held by the menu action's connection. It is still needed after
    // UpdateRecentMenu, which is one reason why the old actions are deleted later and not at once.
    if (!QFileInfo::exists(path)) {
        recent_.Remove(path);
        UpdateRecentMenu();
        ShowErrorMessage(path + ": No such file or directory (taken off Open Recent)");
        return;
    }
    OpenAfterAsking(path);
}

void TfrmMain::SaveFrame1Click() {
    if (document_.HasFile())
        SaveFrameTo(document_.Path());
    else
        SaveFrameAs1Click();
}

void TfrmMain::SaveFrameAs1Click() {
    try {
        const QString path = document_.AskFileToSave();
        if (!path.isEmpty())
            SaveFrameTo(path);
    } catch (const std::exception& e) {
        ReportError(e);
    }
}

void TfrmMain::Quit1Click() {
    // Closing goes through closeEvent, so Quit asks about unsaved changes just as the window's
    // close button does.
    close();
}

bool TfrmMain::OpenFrameFile(const QString& path) {
    // The frame about to be replaced is committed first, so that Undo can bring it back with its
    // latest edits.
    CommitPending();
    FrameInput input;
    std::string spaceX, spaceY;
    const char separator = DecimalSeparator();
    try {
        // Everything read from the file goes into local variables until the spacing texts are
        // made. A file that fails on the way is reported and returns false, with the controls and
        // the frame untouched.
        input = ReadFrameFile(QFile::encodeName(path).toStdString(), path.toStdString());
        ResolveStructurePeriod(input);
        spaceX = SpacingText(input.frame.SpaceX[0], separator);
        spaceY = SpacingText(input.frame.SpaceY[0], separator);
    } catch (const std::exception& e) {
        ReportError(e);
        return false;
    }
    {
        // The model takes the file in one go below; the controls' handlers
        // would store and draw at every step.
        const QSignalBlocker blockDirX(seX), blockDirY(seY), blockSpaceX(edX), blockSpaceY(edY);
        seX->setValue(input.frame.CountX);
        seY->setValue(input.frame.CountY);
        edX->setText(QString::fromStdString(spaceX));
        edY->setText(QString::fromStdString(spaceY));
    }
    try {
        StoreFrameInput(Frame(), Described(), input, spaceX, spaceY, separator);
        ShowUnits();
        // The document remembers the frame as FrameText writes it, not the bytes of the file, so a
        // file laid out differently does not count as changed. It must come after StoreFrameInput,
        // since the text is made from the current frame.
        document_.SetFile(path, FrameText());
        recent_.Add(document_.Path());
        UpdateRecentMenu();
        // This commits the opened frame as a new step in the history and renews the caption, which
        // needs the document to know the new file already.
        FrameChanged();
        DrawPreview();
    } catch (const std::exception& e) {
        ReportError(e);
    }
    return true;
}

void TfrmMain::closeEvent(QCloseEvent* event) {
    // A cancelled question or a failed save keeps the window open.
    if (MayReplaceFrame())
        event->accept();
    else
        event->ignore();
}

void TfrmMain::dragEnterEvent(QDragEnterEvent* event) {
    if (!DroppedFile(event->mimeData()).isEmpty())
        event->acceptProposedAction();
}

void TfrmMain::dropEvent(QDropEvent* event) {
    const QString path = DroppedFile(event->mimeData());
    if (path.isEmpty())
        return;
    // The drop has to be accepted while its event is being handled. The path is copied into the
    // timer's function because the event's data is gone by the time it runs.
    event->acceptProposedAction();
    // The question and the error box are modal: they open once the drop is over.
    QTimer::singleShot(0, this, [this, path] { OpenAfterAsking(path); });
}

std::string TfrmMain::FrameText() const {
    return FrameFileText(CurrentFrameInput());
}

void TfrmMain::UpdateCaption() {
    try {
        // Without a file the caption does not depend on the frame, so the frame is not written
        // out.
        setWindowTitle(document_.Caption(document_.HasFile() ? FrameText() : std::string()));
    } catch (const std::exception& e) {
        ReportError(e);
    }
}

void TfrmMain::UpdateRecentMenu() {
    // The menu may be rebuilt from one of its own actions: they go once it is done.
    for (QAction* old : Recent1->actions()) {
        Recent1->removeAction(old);
        old->deleteLater();
    }
    const QStringList files = recent_.Files();
    for (int i = 0; i < files.size(); ++i) {
        QString shown = QDir::toNativeSeparators(files[i]);
        // A single & would be taken as the mark of a shortcut letter: "a&b" has to be passed as
        // "a&&b" to be shown as it is.
        shown.replace('&', "&&");
        // The number is the entry's shortcut key, one digit as the list holds at most eight files.
        // The file name is filled in last, so that a "%2" within a name is not taken for a place
        // to fill.
        QAction* action = Recent1->addAction(QString("&%1 %2").arg(i + 1).arg(shown));
        action->setObjectName(QString("RecentFile%1").arg(i + 1));
        connect(action, &QAction::triggered, this,
                [this, path = files[i]] { OpenRecentClick(path); });
    }
    Recent1->setEnabled(!files.isEmpty());
}

bool TfrmMain::SaveFrameTo(const QString& path) {
    try {
        // The text is made once and serves both the file and the document, so the two cannot
        // differ.
        const std::string text = FrameText();
        SaveFileBytes(QFile::encodeName(path).toStdString(), text);
        // Only a finished write gets this far. After a failure the document still holds the old
        // text, and the frame goes on counting as changed.
        document_.SetFile(path, text);
        recent_.Add(document_.Path());
        UpdateRecentMenu();
        UpdateCaption();
        return true;
    } catch (const std::exception& e) {
        ReportError(e);
        return false;
    }
}

bool TfrmMain::MayReplaceFrame() {
    try {
        // A frame without a file is replaced without a question.
        if (!document_.HasFile() || !document_.Changed(FrameText()))
            return true;
        switch (document_.AskSaveChanges()) {
            case FrameDocument::Answer::Save:
                // The answer Save allows the replacement only if the save succeeded; otherwise the
                // unsaved frame would be lost.
                return SaveFrameTo(document_.Path());
            case FrameDocument::Answer::Discard:
                return true;
            case FrameDocument::Answer::Cancel:
                // Cancel ends at the same false as an exception does, so the frame stays in
                // doubtful cases.
                break;
        }
    } catch (const std::exception& e) {
        ReportError(e);
    }
    return false;
}

void TfrmMain::OpenAfterAsking(const QString& path) {
    if (MayReplaceFrame())
        OpenFrameFile(path);
}

}  // namespace kivrel
