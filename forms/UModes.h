#pragma once

#include <QAction>
#include <QComboBox>
#include <QDialog>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QTabWidget>
#include <QTableWidget>
#include <QWidget>
#include <functional>

#include "forms/ResultWidgets.h"
#include "frame/FrameInput.h"
#include "preview/VectorCanvas.h"
#include "render/QtVectorCanvas.h"

namespace kivrel {

// The modes window: the frame's periods and mode shapes beside the
// estimates, and on its second page the response spectrum analysis.
class TfrmModes : public QDialog {
    Q_OBJECT
public:
    explicit TfrmModes(QWidget* parent = nullptr);

    QMenuBar* MainMenu1;
    QMenu* File1;
    QAction* Close1;
    QTabWidget* pcModes;
    QWidget* tsModes;
    QTableWidget* sgModes;
    QComboBox* cbMode;
    TDrawingBox* pbModes;
    QLabel* lblPeriods;
    QLabel* lblPeriodSource;  // the seismic force's T and where it came from
    QWidget* tsSpectrum;
    TDrawingBox* pbSpectrum;
    QLabel* lblRule;
    QTableWidget* sgSpectrum;
    QLabel* lblSpectrum;

    // Shows the window modally for the frame; 2 however it closes.
    int ShowModal(const FrameInput& input);

    // Fills both pages; what ShowModal shows.
    void Fill(const FrameInput& input);

    void cbModeChange();
    void Close1Click();

private:
    FrameInput input_;
    bool shownBefore_ = false;
};

}  // namespace kivrel
