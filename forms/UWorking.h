#pragma once

#include <QAction>
#include <QComboBox>
#include <QDialog>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QMimeData>
#include <QTextBrowser>
#include <optional>

#include "frame/FrameInput.h"
#include "working/Working.h"

namespace kivrel {

class TSaveDialog;

// The worked solution's view: read-only rich text whose copies carry the
// HTML and a plain text that keeps the subscripts readable (V_s, not Vs).
class TWorkingView : public QTextBrowser {
    Q_OBJECT
public:
    explicit TWorkingView(QWidget* parent);

protected:
    QMimeData* createMimeDataFromSelection() const override;
    void keyPressEvent(QKeyEvent* event) override;
};

// The selected text of `view` as plain text, a subscript set off by "_".
QString WorkingSelectionText(const QTextEdit& view);

// The worked solution window: the steps of the hand method chosen for the
// frame of the analysis just shown, copied or saved as HTML or plain text.
class TfrmWorking : public QDialog {
    Q_OBJECT
public:
    explicit TfrmWorking(QWidget* parent = nullptr);

    QMenuBar* MainMenu1;
    QMenu* File1;
    QAction* SaveWorking1;
    QAction* N1;
    QAction* Close1;
    QMenu* Edit1;
    QAction* Copy1;
    QAction* SelectAll1;
    QLabel* lblWorkingMethod;
    QComboBox* cbWorkingMethod;  // Portal, Cantilever
    TWorkingView* meWorking;
    TSaveDialog* SaveDialog1 = nullptr;  // made at the first Save As..., then kept

    // Shows the window modally for the frame of `input`; 2 however it closes.
    int ShowModal(const FrameInput& input);

    void cbWorkingMethodChange();
    void SaveWorking1Click();
    void Copy1Click();
    void SelectAll1Click();
    void Close1Click();

    // The working shown; none when the method could not work the frame.
    const std::optional<Working>& Shown() const { return working_; }

private:
    FrameInput input_;
    std::optional<Working> working_;
    bool shownBefore_ = false;
};

}  // namespace kivrel
