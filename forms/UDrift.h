#pragma once

#include <QAction>
#include <QDialog>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QSplitter>
#include <QTableWidget>
#include <QWidget>
#include <optional>

#include "drift/Drift.h"
#include "forms/ResultWidgets.h"
#include "frame/FrameInput.h"

namespace kivrel {

// The drift chart of the drift window: paints the drift it is given at its
// size, or nothing.
class TDriftBox : public TDrawingBox {
    Q_OBJECT
public:
    explicit TDriftBox(QWidget* parent) : TDrawingBox(parent, 160) {}

    void SetDrift(std::optional<DriftResult> drift);
    const std::optional<DriftResult>& Drift() const { return drift_; }

private:
    std::optional<DriftResult> drift_;
};

// The drift window: how far the analysed frame sways, storey by storey,
// against its limit, exactly and by the racking estimate, as a table and a
// chart, with the largest ratio in the status line.
class TfrmDrift : public QDialog {
    Q_OBJECT
public:
    explicit TfrmDrift(QWidget* parent = nullptr);

    QMenuBar* MainMenu1;
    QMenu* File1;
    QAction* Close1;
    QSplitter* Splitter1;
    QTableWidget* sgDrift;
    TDriftBox* pbDrift;
    QLabel* lblDriftStatus;

    // Shows the window modally for the frame and its sections, in its units.
    // 2 however it closes.
    int ShowModal(const FrameInput& input);

    // Fills the table, the chart and the status line; what ShowModal shows.
    void Fill(const FrameInput& input);

    void Close1Click();

private:
    bool shownBefore_ = false;
};

}  // namespace kivrel
