#pragma once

#include <QDialog>
#include <optional>

#include "frame/FrameInput.h"

#include "loads/LoadGenerator.h"
#include "model/FrameModel.h"
#include "units/Units.h"

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QTabWidget;
class QTableWidget;

namespace kivrel {

class EditGrid;

// The lateral-loads dialog: the level forces from an equivalent static
// seismic force (tsSeismic) or a wind pressure (tsWind), the page's table in
// sgLoads as the values change. OK refuses a bad value with its message and
// stays open; the main window stores the generator of the page shown.
class TfrmLoads : public QDialog {
    Q_OBJECT

public:
    explicit TfrmLoads(QWidget* parent = nullptr);
    ~TfrmLoads() override;

    // Shows the frame's generator inputs, or the first texts without one, for
    // the levels and in the units of `frame`.
    void Open(const FrameModel& frame, const std::optional<loads::LoadGenerator>& generator,
              units::FrameUnits units, char sep);

    // The sections, units and period formula that "From the structure"
    // takes the period from, set before Open; without them that choice
    // says what is missing.
    void SetStructure(const FrameInput& described) { structure_ = described; }

    // 1 for OK, 2 for Cancel, Esc or the close box.
    int ShowModal();

    // The generator of the page shown, as OK accepted it.
    const loads::LoadGenerator& Result() const { return result_; }

    QTabWidget* tcLoads;
    QWidget* tsSeismic;
    QRadioButton* rbBaseShear;
    QLineEdit* edBaseShear;
    QRadioButton* rbCoefficient;
    QLineEdit* edCoefficient;
    EditGrid* sgWeights;
    QRadioButton* rbExponent;
    QLineEdit* edExponent;
    QRadioButton* rbPeriod;
    QLineEdit* edPeriod;
    QRadioButton* rbPeriodStructure;
    QCheckBox* cbTopForce;
    QLabel* lbShare;
    QLineEdit* edShare;
    QWidget* tsWind;
    QRadioButton* rbUniform;
    QLineEdit* edPressure;
    QRadioButton* rbProfile;
    EditGrid* sgProfile;
    QLabel* lbTributary;
    QLineEdit* edTributary;
    QLabel* lbParapet;
    QLineEdit* edParapet;
    QTableWidget* sgLoads;
    QLabel* lbMessage;  // why sgLoads is empty, while a value is bad
    QPushButton* btnOK;
    QPushButton* btnCancel;

protected:
    void showEvent(QShowEvent* event) override;

private:
    // "T = 1.234 s from the structure (T1)" for the generator's period.
    std::string PeriodSource(const loads::LoadGenerator& generator) const;
    // The generator of the page shown, from its controls. Throws LoadsError.
    loads::LoadGenerator Generator() const;
    void UpdateTable();
    void OkClick();

    FrameModel frame_;
    std::optional<FrameInput> structure_;
    units::FrameUnits units_;
    char sep_ = '.';
    loads::LoadGenerator result_;
    bool filling_ = false;
};

// Made with the main window as its parent on first use.
extern TfrmLoads* frmLoads;

}  // namespace kivrel
