#pragma once

#include <QAction>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QSpinBox>
#include <QString>
#include <QWidget>
#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "forms/FrameDocument.h"
#include "frame/FrameInput.h"
#include "history/History.h"
#include "model/FrameModel.h"
#include "render/QtCanvas.h"

namespace kivrel {

// The program-wide frame, set up by the main window's FormCreate.
FrameModel& Frame();

// The section properties that go with it: 1 everywhere unless a frame file
// or the sections dialog gave them.
MemberProperties& Properties();

// The units the frame is given in.
units::FrameUnits& Units();

// Everything the frame has beyond the model: units, sections, loads. Its
// `frame` member is unused; Frame() is the frame.
FrameInput& Described();

// The frame with everything it has, as a frame file would describe it.
FrameInput CurrentFrameInput();

// The decimal separator of the user's regional settings, read once.
char DecimalSeparator();

// A spin edit whose text cannot be edited at all: only the arrows, the Up and
// Down keys and the wheel change its value, so it always reads a whole number
// within its range. Tells when the focus leaves it.
class TSpinEdit : public QSpinBox {
    Q_OBJECT
public:
    explicit TSpinEdit(QWidget* parent);

signals:
    void exited();

protected:
    void focusOutEvent(QFocusEvent* event) override;
};

// The preview's paint box: every paint runs the paint handler on its canvas,
// which it keeps for its whole life so the pen colour carries over.
class TPaintBox : public QWidget {
    Q_OBJECT
public:
    explicit TPaintBox(QWidget* parent);

    std::function<void()> OnPaint;
    QtCanvas& Canvas() { return canvas_; }
    int PaintCount() const { return paintCount_; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QtCanvas canvas_;
    int paintCount_ = 0;
};

// One step of the main window's undo history: the frame with all it has,
// the uniform spacings the window shows with it, and its frame file's text,
// which tells two steps apart.
struct FrameSnapshot {
    FrameInput input;
    QString spaceX, spaceY;
    std::string text;
    friend bool operator==(const FrameSnapshot& a, const FrameSnapshot& b) {
        return a.text == b.text;
    }
};

class TfrmMain : public QWidget {
    Q_OBJECT
public:
    explicit TfrmMain(QWidget* parent = nullptr);
    ~TfrmMain() override;

    QGroupBox* GroupBox1;
    QLabel* Label1;
    TSpinEdit* seX;
    TSpinEdit* seY;
    QLabel* Label2;
    QGroupBox* GroupBox2;
    QPushButton* btnF;
    QLabel* Label3;
    QLineEdit* edX;
    QLabel* Label4;
    QLineEdit* edY;
    QPushButton* btnGrid;
    QGroupBox* GroupBox3;
    TPaintBox* pbPreview;
    QLabel* Label5;
    QLabel* Label6;
    QPushButton* btnAnalys;
    // The menu bar above the client area: frame files and the About box.
    QMenuBar* MainMenu1;
    QMenu* File1;
    QAction* Open1;
    QMenu* Recent1;
    QAction* SaveFrame1;
    QAction* SaveFrameAs1;
    QAction* N1;
    QAction* Quit1;
    // Edit, Undo (Ctrl+Z) and Redo (Ctrl+Shift+Z): a step for every committed
    // change of the frame; files are never touched.
    QMenu* Edit1;
    QAction* Undo1;
    QAction* Redo1;
    QMenu* Frame1;
    QAction* Units1;
    QAction* Sections1;
    QAction* Loads1;
    QAction* Gravity1;
    QAction* Combinations1;
    QMenu* Help1;
    QAction* About1;

    void seExit(QSpinBox* sender);
    void btnFClick();
    void pbPreviewPaint();
    void XChange();
    void YChange();
    void FormCreate();
    void btnGridClick();
    void btnAnalysClick();
    void Open1Click();
    void OpenRecentClick(const QString& path);
    void SaveFrame1Click();
    void SaveFrameAs1Click();
    void Quit1Click();
    void About1Click();
    void Undo1Click();
    void Redo1Click();

    // The area below the menu bar that holds the controls: 689 by 497 at start-up.
    QWidget* ClientArea() const { return clientArea_; }

    // Opens the frame file at `path` without asking about the frame it
    // replaces: Dir X and Dir Y, Space X and Space Y, then every value of the
    // file, one redraw of the preview. A file that does not read changes
    // nothing and is reported as "FILE:LINE: reason". True once opened.
    bool OpenFrameFile(const QString& path);
    // The file the frame came from or went to last; empty without one.
    const QString& FrameFilePath() const { return document_.Path(); }

    // What a handler calls once it has stored a change into the frame: the
    // change becomes a step of the undo history, and the caption says
    // whether the frame still matches its file.
    void FrameChanged();
    // A change not yet committed (Space X or Space Y being typed) becomes its
    // own step, before another change or an undo.
    void CommitPending();
    // Paints the preview at once and rethrows what the drawing raised.
    void DrawPreview();
    // The texts that name the frame's units: the labels beside Space X and
    // Space Y.
    void ShowUnits();

protected:
    void resizeEvent(QResizeEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private:
    // The frame as the drawing sees it: the key of the failure last reported.
    // The paint box's size is left out, so a window edge dragged across dozens
    // of sizes reports a failing frame once; a drawing that succeeds clears it.
    struct DrawingInputs {
        int columnLines, storeys;
        std::vector<double> spaces;
        friend bool operator==(const DrawingInputs&, const DrawingInputs&) = default;
    };

    DrawingInputs CurrentDrawingInputs() const;

    // New frames come in the units of the user's settings, with round values.
    void ApplyStartUpUnits();

    // The File menu and the frame file behind it, and the Frame menu, each
    // in a source of its own.
    void MakeFileMenu();
    void MakeEditMenu();
    void MakeFrameMenu();

    // The undo history's side (forms/MainEditMenu.cpp).
    FrameSnapshot Snapshot() const;
    void Restore(const FrameSnapshot& snapshot);
    void UpdateEditMenu();

    // The frame file side: the file, its caption and the question on closing.
    std::string FrameText() const;
    void UpdateCaption();
    void UpdateRecentMenu();
    bool SaveFrameTo(const QString& path);
    // Asks "Save changes to NAME?" when the frame has changed since its file;
    // false when the user cancels or the save fails.
    bool MayReplaceFrame();
    void OpenAfterAsking(const QString& path);

    QWidget* clientArea_;
    FrameDocument document_{this};
    RecentFiles recent_;
    History<FrameSnapshot> history_{FrameSnapshot{}};

    bool drawingDirectly_ = false;
    std::exception_ptr directFailure_;
    std::optional<DrawingInputs> reportedFailure_;
};

extern TfrmMain* frmMain;

}  // namespace kivrel
