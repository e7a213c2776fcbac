#pragma once

#include <QAction>
#include <QComboBox>
#include <QDialog>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QSplitter>
#include <QTableWidget>
#include <QWidget>
#include <optional>

#include "forms/ResultWidgets.h"
#include "frame/FrameInput.h"
#include "stability/Stability.h"

namespace kivrel {

// The picture of the stability window: the storeys' θ and drifts of the
// table it is given, or nothing.
class TStabilityBox : public TDrawingBox {
    Q_OBJECT
public:
    explicit TStabilityBox(QWidget* parent) : TDrawingBox(parent, 160) {}

    void SetTable(std::optional<StabilityTable> table);
    const std::optional<StabilityTable>& Table() const { return table_; }

private:
    std::optional<StabilityTable> table_;
};

// The stability window: for the combination chosen, the storeys' θ and its
// amplification beside the exact second-order drifts, the critical load
// factor exactly and estimated, and a picture of both.
class TfrmStability : public QDialog {
    Q_OBJECT
public:
    explicit TfrmStability(QWidget* parent = nullptr);

    QMenuBar* MainMenu1;
    QMenu* File1;
    QAction* Close1;
    QComboBox* cbStabilityCombination;
    QSplitter* Splitter1;
    QTableWidget* sgStability;
    TStabilityBox* pbStability;
    QLabel* lblStability;

    // Shows the window modally for the frame, the combination the frame
    // studies chosen at first. 2 however it closes.
    int ShowModal(const FrameInput& input);

    // Fills the choice, the table, the picture and the line for
    // `combination` (empty: the one the frame studies).
    void Fill(const FrameInput& input, const std::string& combination = std::string());

    void cbStabilityCombinationChange();
    void Close1Click();

private:
    FrameInput input_;
    bool filling_ = false;
    bool shownBefore_ = false;
};

}  // namespace kivrel
