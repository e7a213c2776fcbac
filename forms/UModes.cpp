/*
 * Builds a window of two pages, a mode table over a shape picture and a spectrum chart over its
 * table, and refills both from one FrameInput. ShowModal calls Fill, which stores the input in
 * input_ and then runs cbModeChange to draw the selected mode; a later choice in the list reaches
 * cbModeChange through its signal and draws from the same stored input. The drawing callbacks hold
 * copies of their data, so they can run at any repaint after Fill has returned.
 */
#include "forms/UModes.h"

#include <QHBoxLayout>
#include <QSignalBlocker>
#include <QSplitter>
#include <QVBoxLayout>
#include <exception>

#include "diagrams/ModeShape.h"
#include "forms/ErrorReport.h"
#include "forms/UMain.h"
#include "forms/WindowFrame.h"
#include "modes/ModesView.h"
#include "spectrum/Spectrum.h"
#include "spectrum/SpectrumChart.h"

namespace kivrel {
TfrmModes::TfrmModes(QWidget* parent) : QDialog(parent) {
    SetUpResultWindow(*this, "frmModes", "Modes", 900, 680, 600, 440);

    MainMenu1 = new QMenuBar(this);
    MainMenu1->setObjectName("MainMenu1");
    File1 = MainMenu1->addMenu("&File");
    File1->setObjectName("File1");
    Close1 = AddMenuAction(File1, "Close1", "&Close");

    pcModes = new QTabWidget(this);
    pcModes->setObjectName("pcModes");
    tsModes = new QWidget(pcModes);
    tsModes->setObjectName("tsModes");
    sgModes = MakeResultTable(tsModes, "sgModes");
    cbMode = new QComboBox(tsModes);
    cbMode->setObjectName("cbMode");
    auto* modeLabel = new QLabel("&Mode shape:", tsModes);
    modeLabel->setBuddy(cbMode);
    pbModes = new TDrawingBox(tsModes);
    pbModes->setObjectName("pbModes");
    auto* modesTop = new QWidget(tsModes);
    auto* modesTopLayout = new QVBoxLayout(modesTop);
    modesTopLayout->setContentsMargins(0, 0, 0, 0);
    auto* chooser = new QHBoxLayout();
    chooser->setContentsMargins(4, 4, 4, 0);
    chooser->addWidget(modeLabel);
    chooser->addWidget(cbMode);
    chooser->addStretch(1);
    modesTopLayout->addWidget(sgModes, 1);
    modesTopLayout->addLayout(chooser);
    // The table with its chooser and the picture share the height 1 to 2.
    auto* modesSplitter = MakeSplitter(tsModes, "Splitter1", modesTop, pbModes, 1, 2);
    lblPeriods = MakeStatusLine(tsModes, "lblPeriods");
    lblPeriodSource = new QLabel(tsModes);
    lblPeriodSource->setObjectName("lblPeriodSource");
    lblPeriodSource->setContentsMargins(4, 2, 4, 2);
    auto* modesLayout = new QVBoxLayout(tsModes);
    modesLayout->setContentsMargins(0, 0, 0, 0);
    modesLayout->setSpacing(0);
    modesLayout->addWidget(modesSplitter, 1);
    modesLayout->addWidget(lblPeriodSource);
    modesLayout->addWidget(lblPeriods);
    pcModes->addTab(tsModes, "Modes");

    tsSpectrum = new QWidget(pcModes);
    tsSpectrum->setObjectName("tsSpectrum");
    pbSpectrum = new TDrawingBox(tsSpectrum);
    pbSpectrum->setObjectName("pbSpectrum");
    lblRule = new QLabel(tsSpectrum);
    lblRule->setObjectName("lblRule");
    lblRule->setContentsMargins(4, 2, 4, 2);
    sgSpectrum = MakeResultTable(tsSpectrum, "sgSpectrum");
    auto* spectrumBottom = new QWidget(tsSpectrum);
    auto* bottomLayout = new QVBoxLayout(spectrumBottom);
    bottomLayout->setContentsMargins(0, 0, 0, 0);
    bottomLayout->setSpacing(0);
    bottomLayout->addWidget(lblRule);
    bottomLayout->addWidget(sgSpectrum, 1);
    auto* spectrumSplitter =
        MakeSplitter(tsSpectrum, "Splitter2", pbSpectrum, spectrumBottom, 1, 1);
    lblSpectrum = MakeStatusLine(tsSpectrum, "lblSpectrum");
    auto* spectrumLayout = new QVBoxLayout(tsSpectrum);
    spectrumLayout->setContentsMargins(0, 0, 0, 0);
    spectrumLayout->setSpacing(0);
    spectrumLayout->addWidget(spectrumSplitter, 1);
    spectrumLayout->addWidget(lblSpectrum);
    pcModes->addTab(tsSpectrum, "Spectrum");

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    // The menu bar goes in as the layout's menu bar, not as an item, so it stays above the pages
    // and takes no share of the stretch.
    layout->setMenuBar(MainMenu1);
    layout->addWidget(pcModes, 1);

    connect(Close1, &QAction::triggered, this, &TfrmModes::Close1Click);
    // The signal carries the new index, which the slot doesn't take; it reads the current index
    // from the box instead, so Fill can call it directly as well.
    connect(cbMode, &QComboBox::currentIndexChanged, this, &TfrmModes::cbModeChange);
}

void TfrmModes::Fill(const FrameInput& input) {
    // Stored before the mode list is refilled, because cbModeChange below draws from input_ and
    // not from the argument.
    input_ = input;
    // Read once, so that the tables, the texts and the spectrum chart of one filling use the same
    // separator.
    const char sep = DecimalSeparator();
    const ModesView modes = ViewModes(input, sep);
    ShowTableRows(*sgModes, modes.headings, modes.rows, [](int c) { return c == 0; });
    lblPeriods->setText(QString::fromStdString(modes.periods));
    // Stays empty if PeriodSourceText throws, and an empty source hides the label below instead of
    // stopping the rest of the filling.
    std::string source;
    try {
        source = PeriodSourceText(input, sep);
    } catch (const std::exception&) {
        // The periods line says already why there are no modes.
    }
    lblPeriodSource->setText(
        QString::fromStdString(source.empty() ? "" : "The seismic force's period: " + source));
    lblPeriodSource->setVisible(!source.empty());
    {
        // Clearing the list and adding its first item both change the current index. Without the
        // block each change would run cbModeChange while the list is half filled.
        const QSignalBlocker block(cbMode);
        cbMode->clear();
        // Items follow the table's rows, so an item's index is the mode index passed to
        // DrawModeShape. Each row needs at least one cell: a first cell of "1" gives "Mode 1".
        for (const std::vector<std::string>& row : modes.rows)
            cbMode->addItem(QString::fromStdString("Mode " + row[0]));
        cbMode->setEnabled(cbMode->count() > 0);
    }
    // Called by hand since the signals were blocked. With no modes the index is -1, and this call
    // is what removes the previous frame's picture.
    cbModeChange();

    const SpectrumView spectrum = ViewSpectrum(input, sep);
    ShowTableRows(*sgSpectrum, spectrum.headings, spectrum.rows, [](int c) { return c == 0; });
    lblRule->setText(QString::fromStdString(spectrum.rule));
    lblSpectrum->setText(QString::fromStdString(spectrum.status));
    if (spectrum.result) {
        // Inside the callback `spectrum` is the input's spectrum, not the view of the same name
        // outside. The periods are copied because that view is gone once Fill returns.
        pbSpectrum->SetDrawing([spectrum = input.spectrum, periods = spectrum.result->periods, sep](
                                   VectorCanvas& canvas, double w, double h) {
            DrawSpectrumChart(canvas, spectrum, periods, w, h, sep);
        });
    } else {
        // An empty drawing replaces the old callback, which would otherwise go on showing the
        // previous frame's chart.
        pbSpectrum->SetDrawing({});
    }
}

void TfrmModes::cbModeChange() {
    const int index = cbMode->currentIndex();
    if (index < 0) {
        pbModes->SetDrawing({});
        return;
    }
    const char sep = DecimalSeparator();
    // The input and index are captured by value, so the picture belongs to this choice until the
    // next SetDrawing; the cast is sound because a negative index has already returned.
    pbModes->SetDrawing([input = input_, index, sep](VectorCanvas& canvas, double w, double h) {
        DrawModeShape(canvas, input, static_cast<std::size_t>(index), w, h, sep);
    });
}

int TfrmModes::ShowModal(const FrameInput& input) {
    Fill(input);
    // Sized and centred at the first showing only, so a size or place the user gave the window is
    // kept for later ones.
    if (!shownBefore_) {
        FitAndCentreOnDesktop(*this);
        shownBefore_ = true;
    }
    sgModes->setFocus();
    exec();
    return 2;
}

void TfrmModes::Close1Click() {
    close();
}

}  // namespace kivrel
