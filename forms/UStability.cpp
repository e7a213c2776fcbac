/*
 * Shows a table and a chart of one frame's stability for a chosen load combination. Fill computes
 * a view from the input, then puts its parts into the list, the table, the chart box and the
 * status line. Choosing another combination runs Fill again on the stored input_, while filling_
 * keeps Fill's own changes to the list from starting that again.
 */
#include "forms/UStability.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QVBoxLayout>
#include <exception>

#include "forms/ErrorReport.h"
#include "forms/UMain.h"
#include "forms/WindowFrame.h"
#include "stability/StabilityChart.h"
#include "stability/StabilityView.h"

namespace kivrel {

// The callback reads table_ through `this` instead of a copy, so table_ is set first and the
// callback is installed only while it holds a value. An empty table also clears the drawing, so no
// old callback is left to dereference it.
void TStabilityBox::SetTable(std::optional<StabilityTable> table) {
    table_ = std::move(table);
    if (table_)
        SetDrawing([this](VectorCanvas& canvas, double width, double height) {
            DrawStabilityChart(canvas, *table_, width, height);
        });
    else
        SetDrawing({});
}

TfrmStability::TfrmStability(QWidget* parent) : QDialog(parent) {
    SetUpResultWindow(*this, "frmStability", "Stability", 980, 640, 600, 400);

    MainMenu1 = new QMenuBar(this);
    MainMenu1->setObjectName("MainMenu1");
    File1 = MainMenu1->addMenu("&File");
    File1->setObjectName("File1");
    Close1 = AddMenuAction(File1, "Close1", "&Close");

    cbStabilityCombination = new QComboBox(this);
    cbStabilityCombination->setObjectName("cbStabilityCombination");
    cbStabilityCombination->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    auto* choice = new QLabel("&Combination:", this);
    choice->setBuddy(cbStabilityCombination);
    auto* top = new QHBoxLayout();
    top->setContentsMargins(8, 6, 8, 6);
    top->addWidget(choice);
    top->addWidget(cbStabilityCombination);
    top->addStretch(1);

    sgStability = MakeResultTable(this, "sgStability");
    sgStability->horizontalHeader()->setDefaultSectionSize(84);
    pbStability = new TStabilityBox(this);
    pbStability->setObjectName("pbStability");
    Splitter1 = MakeSplitter(this, "Splitter1", sgStability, pbStability, 1, 2);
    lblStability = MakeStatusLine(this, "lblStability");

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->setMenuBar(MainMenu1);
    layout->addLayout(top);
    layout->addWidget(Splitter1, 1);
    layout->addWidget(lblStability);

    connect(Close1, &QAction::triggered, this, &TfrmStability::Close1Click);
    connect(cbStabilityCombination, &QComboBox::currentIndexChanged, this,
            &TfrmStability::cbStabilityCombinationChange);
}

void TfrmStability::Fill(const FrameInput& input, const std::string& combination) {
    // When the combination changes, `input` is input_ itself, so this assignment must tolerate
    // assigning an object to itself.
    input_ = input;
    // Computed before any widget is touched, so an exception here leaves the list, the table and
    // the picture as they were, and filling_ still false.
    const StabilityView view =
        ViewStability(input, input.stability, combination, DecimalSeparator());
    // clear, addItem and setCurrentText can each emit currentIndexChanged; without the flag they
    // would call Fill again from within itself.
    filling_ = true;
    cbStabilityCombination->clear();
    for (const std::string& name : view.combinations)
        cbStabilityCombination->addItem(QString::fromStdString(name));
    // Selects the name the view reports, not the argument, which is empty when ShowModal calls.
    cbStabilityCombination->setCurrentText(QString::fromStdString(view.combination));
    filling_ = false;

    ShowTableRows(*sgStability, view.headings, view.rows, [](int c) { return c == 0; });
    pbStability->SetTable(view.table);
    lblStability->setText(QString::fromStdString(view.summary));
}

int TfrmStability::ShowModal(const FrameInput& input) {
    Fill(input);
    if (!shownBefore_) {
        FitAndCentreOnDesktop(*this);
        // Sets the panes' starting heights in the ratio 220 to 420; as this happens at the first
        // showing only, a splitter the user has moved stays put.
        Splitter1->setSizes({220, 420});
        shownBefore_ = true;
    }
    sgStability->setFocus();
    exec();
    return 2;
}

void TfrmStability::cbStabilityCombinationChange() {
    if (filling_)
        return;
    // Fill can throw, and an exception must not pass out of a slot into Qt's signal delivery, so
    // it is reported here.
    try {
        Fill(input_, cbStabilityCombination->currentText().toStdString());
    } catch (const std::exception& e) {
        ReportError(e);
    }
}

void TfrmStability::Close1Click() {
    close();
}

}  // namespace kivrel
