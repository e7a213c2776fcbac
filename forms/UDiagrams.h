#pragma once

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPrinter>
#include <QSpinBox>
#include <QSplitter>
#include <QString>
#include <QTableWidget>
#include <QWidget>
#include <functional>
#include <memory>
#include <optional>

#include "diagrams/Diagram.h"
#include "diagrams/DiagramSession.h"
#include "forms/UAnalys.h"
#include "frame/FrameInput.h"
#include "model/FrameModel.h"
#include "render/QtVectorCanvas.h"

namespace kivrel {

// The drawing of the diagrams window: paints what it is given, at its size,
// and tells where it was clicked.
class TDiagramBox : public QWidget {
    Q_OBJECT
public:
    explicit TDiagramBox(QWidget* parent);

    void SetInput(DiagramInput input);
    const DiagramInput& Input() const { return input_; }
    bool HasInput() const { return hasInput_; }

signals:
    void clicked(QPointF position);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;

private:
    DiagramInput input_;
    bool hasInput_ = false;
    QtVectorCanvas canvas_;
};

// The picture's save dialog: the result file's, with the picture's width in
// pixels below the file name; the format follows the name's extension.
class TExportDialog : public TSaveDialog {
    Q_OBJECT
public:
    explicit TExportDialog(QWidget* parent);

    // Shows the dialog modally, proposing `width`; true when a name was confirmed.
    bool Execute(int width);
    int PictureWidth() const;

    QSpinBox* sePictureWidth;
};

// The diagrams window: the forces of the analysis just shown drawn on the
// frame, by the method chosen and, dashed over it, by another; the member
// table of the chosen method below; pictures of it saved or copied.
class TfrmDiagrams : public QDialog {
    Q_OBJECT
public:
    explicit TfrmDiagrams(QWidget* parent = nullptr);

    QMenuBar* MainMenu1;
    QMenu* File1;
    QAction* ExportPicture1;
    // File, Print... (Ctrl+P): the drawing on one page.
    QAction* PrintDiagram1;
    QAction* N1;
    QAction* Close1;
    QMenu* Edit1;
    QAction* CopyPicture1;
    QLabel* lblQuantity;
    QComboBox* cbQuantity;
    QLabel* lblMethod;
    QComboBox* cbMethod;
    QLabel* lblCompare;
    QComboBox* cbCompare;
    QLabel* lblCase;
    QComboBox* cbCase;
    // The combination's second-order forces instead, by the stiffness method.
    QCheckBox* cbSecondOrder;
    QLabel* lblRatio;
    QLineEdit* edRatio;
    QSplitter* Splitter1;
    TDiagramBox* pbDiagram;
    QTableWidget* sgMembers;
    QLabel* lblStatus;
    TExportDialog* ExportDialog1 = nullptr;  // made at the first Export Picture..., then kept

    // Shows the window modally for a frame that RunAnalysis has just
    // analysed, with the program's section properties. 2 however it closes.
    int ShowModal(const FrameInput& analysed);

    void cbQuantityChange();
    void cbMethodChange();
    void cbCompareChange();
    void cbCaseChange();
    void cbSecondOrderClick();
    void edRatioExit();
    void pbDiagramClick(QPointF position);
    void sgMembersSelect();
    void ExportPicture1Click();
    void PrintDiagram1Click();
    void CopyPicture1Click();
    void Close1Click();

    // The drawing as shown, for a picture of width by height.
    std::function<void(VectorCanvas&, double, double)> Drawing() const;
    // "Bending moment, portal method": what a picture is called.
    QString PictureTitle() const;

    // The printer of Print..., made at its first use and kept for the run.
    QPrinter& Printer();

private:
    // The methods "Compare with" offers: none, then every method but the one shown.
    void FillCompareList();
    std::optional<Method> ChosenCompare() const;
    // The size, the splitter and the choices, kept in the user's settings.
    void RestoreChoices();
    void RememberChoices() const;

    // Brings the drawing, the table and the status line in line with the session.
    void Refresh();
    void FillTable();
    void SelectRow(std::optional<MemberRef> member);

    std::unique_ptr<DiagramSession> session_;
    std::vector<MemberRef> members_;  // the table's rows
    bool filling_ = false;            // the table or a choice is being set from the session
    bool shownBefore_ = false;
    std::unique_ptr<QPrinter> printer_;
    QtVectorCanvas fonts_;  // measures the labels of a DXF drawing
};

}  // namespace kivrel
