/*
 * Builds the drift window and fills it from one DriftView, so the table, the chart and the status
 * line come from the same calculation. The constructor makes the widgets and leaves them without
 * results. ShowModal calls Fill before it runs the dialog, so each opening shows the frame just
 * passed in.
 */
#include "forms/UDrift.h"

#include <QHeaderView>
#include <QVBoxLayout>

#include "drift/DriftChart.h"
#include "drift/DriftTable.h"
#include "forms/ErrorReport.h"
#include "forms/UMain.h"
#include "forms/WindowFrame.h"

namespace kivrel {

// Stores the result before the drawing is set, because the drawing reads drift_ through `this`
// when it is called, not a copy taken here. An empty result also replaces the drawing, so the old
// one is not left to dereference an empty drift_.
void TDriftBox::SetDrift(std::optional<DriftResult> drift) {
    drift_ = std::move(drift);
    if (drift_)
        SetDrawing([this](VectorCanvas& canvas, double width, double height) {
            DrawDriftChart(canvas, *drift_, width, height);
        });
    else
        SetDrawing({});
}

TfrmDrift::TfrmDrift(QWidget* parent) : QDialog(parent) {
    SetUpResultWindow(*this, "frmDrift", "Drift", 900, 640, 560, 400);

    MainMenu1 = new QMenuBar(this);
    MainMenu1->setObjectName("MainMenu1");
    File1 = MainMenu1->addMenu("&File");
    File1->setObjectName("File1");
    Close1 = AddMenuAction(File1, "Close1", "&Close");

    sgDrift = MakeResultTable(this, "sgDrift");
    sgDrift->horizontalHeader()->setDefaultSectionSize(84);
    pbDrift = new TDriftBox(this);
    pbDrift->setObjectName("pbDrift");
    Splitter1 = MakeSplitter(this, "Splitter1", sgDrift, pbDrift, 1, 2);
    lblDriftStatus = MakeStatusLine(this, "lblDriftStatus");

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->setMenuBar(MainMenu1);
    layout->addWidget(Splitter1, 1);
    layout->addWidget(lblDriftStatus);

    connect(Close1, &QAction::triggered, this, &TfrmDrift::Close1Click);
}

void TfrmDrift::Fill(const FrameInput& input) {
    const DriftView view = ViewDrift(input, DecimalSeparator());
    // The storey and the yes or no read from the left, the numbers from the right.
    ShowTableRows(*sgDrift, view.headings, view.rows, [](int c) { return c == 0 || c == 7; });
    pbDrift->SetDrift(view.drift);
    lblDriftStatus->setText(QString::fromStdString(view.status));
}

int TfrmDrift::ShowModal(const FrameInput& input) {
    Fill(input);
    // Placed and split on the first showing only; later openings keep the size and splitter
    // position the user left.
    if (!shownBefore_) {
        FitAndCentreOnDesktop(*this);
        Splitter1->setSizes({220, 420});
        shownBefore_ = true;
    }
    sgDrift->setFocus();
    exec();
    return 2;
}

void TfrmDrift::Close1Click() {
    close();
}

}  // namespace kivrel
