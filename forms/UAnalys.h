#pragma once

#include <QAction>
#include <QDialog>
#include <QFileDialog>
#include <QMenu>
#include <QMenuBar>
#include <QPrinter>
#include <QString>
#include <QTableWidget>
#include <memory>
#include <string>
#include <vector>

#include "results/StringTable.h"

namespace kivrel {

class TfrmReport;

// The save dialog of the result file: Qt's own dialog, kept for the whole run.
// Like a file name property, it proposes the path saved last; a cancelled
// dialog leaves the proposal as it was.
class TSaveDialog : public QFileDialog {
    Q_OBJECT
public:
    explicit TSaveDialog(QWidget* parent);
    // A save dialog of another file: its title, name filter, extension added
    // to a name typed without one, and the name proposed at first.
    TSaveDialog(QWidget* parent, const QString& title, const QString& filter, const QString& suffix,
                const QString& proposal);

    // Shows the dialog modally; true when a file name was confirmed.
    bool Execute();
    const QString& FileName() const { return fileName_; }
    void SetFileName(const QString& name) { fileName_ = name; }

    void accept() override;

private:
    QString fileName_;
};

// The output window: the result table of the latest analysis and a File menu
// to save it as text or close the window.
class TfrmAnalys : public QDialog {
    Q_OBJECT
public:
    explicit TfrmAnalys(QWidget* parent = nullptr);

    QTableWidget* sgOut;
    QMenuBar* MainMenu1;
    QMenu* File1;
    QAction* Save1;
    // File, Print... (Ctrl+P) and Print Preview...: the result file's lines on paper.
    QAction* Print1;
    QAction* PrintPreview1;
    QAction* N1;
    QAction* Close1;
    // "Copy" in sgOut's context menu, Ctrl+C.
    QAction* Copy1;
    // "Copy Values" beside it, Ctrl+Shift+C.
    QAction* CopyValues1;
    // The View menu (forms/OutputViews.cpp): Diagrams... (Ctrl+D), the forces
    // of this analysis drawn on the frame; Drift... (Ctrl+T), how far the frame
    // sways, storey by storey; Worked Solution... (Ctrl+K), the hand methods'
    // steps for this frame. Each window is made at its first use, then kept.
    QMenu* View1;
    QAction* Diagrams1;
    QAction* Drift1;
    QAction* Working1;
    TSaveDialog* SaveDialog1 = nullptr;  // made at the first Save..., then kept
    // Export, Report (PDF)... (Ctrl+R) and Member Forces (CSV)...: the
    // calculation report and the portal method's member table of this analysis.
    QMenu* Export1;
    QAction* ExportReport1;
    QAction* ExportMembers1;
    TfrmReport* frmReport = nullptr;           // made at the first report, then kept
    TSaveDialog* ReportSaveDialog1 = nullptr;  // likewise
    TSaveDialog* MembersSaveDialog1 = nullptr;

    void Save1Click();
    void Print1Click();
    void PrintPreview1Click();
    void Close1Click();
    // The selected cells as tab-separated lines, headings of whole rows and columns included.
    void Copy1Click();
    // The same cells as numbers a spreadsheet can add up, whole rows labelled.
    void CopyValues1Click();
    void ExportReport1Click();
    void ExportMembers1Click();

    // 2 (mrCancel) whichever way the window is closed.
    int ShowModal();

    // The printer of Print... and of the report, made at its first use and
    // kept for the run, so that the user's choices in the print dialog carry over.
    QPrinter& Printer();

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    void MakeViewMenu();
    // Puts the text `build` makes of the selected body cells (table addresses) on the clipboard.
    void CopySelection(std::string (*build)(const StringTable&, int, int, int, int));

    // Widens every column whose longest text would not keep a blank after
    // it: to that text's width, or to the width the user dragged the column
    // to where that is wider. Columns of shorter texts keep the user's width.
    void FitColumnsToText();

    bool shownBefore_ = false;
    std::unique_ptr<QPrinter> printer_;
    std::vector<int> chosenWidths_;  // by column: 64, or as the user dragged it
    bool fitting_ = false;
};

// What the printed table's pages are headed with: the name of the main
// window's frame file, or "KIVREL", and the frame's units.
std::string PrintedFrameName();

extern TfrmAnalys* frmAnalys;

}  // namespace kivrel
