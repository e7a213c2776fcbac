/*
 * Turns the texts typed on a seismic or a wind page into a load generator and shows the level
 * forces it gives as the user types. Open must come before ShowModal: it stores the frame, units
 * and decimal separator that the later steps read, and fills both pages. After that each change
 * runs UpdateTable, which has Generator read the page shown and fills the table or the message
 * line. OK repeats the same reading and stores it in result_ only if it succeeds.
 */
#include "forms/ULoads.h"

#include "render/DesignFont.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QSignalBlocker>
#include <QTabWidget>
#include <QTableWidget>
#include <algorithm>
#include <string>
#include <vector>

#include "forms/EditGrid.h"
#include "forms/ErrorReport.h"
#include "forms/QtStringTable.h"
#include "forms/WindowFrame.h"
#include "loads/LoadTable.h"
#include "loads/LoadTexts.h"
#include "modes/Modes.h"
#include "modes/ModesView.h"

namespace kivrel {

// Set by the constructor and cleared by the destructor, so it does not outlive the dialog it
// points to.
TfrmLoads* frmLoads = nullptr;

namespace {

constexpr int kOk = 1;
constexpr int kCancel = 2;
constexpr int kRowHeight = 24;
constexpr int kProfileRows = MaxCount;
// Captions start at 8 and are 164 wide, ending at 172, which leaves 4 pixels before the edits at
// 176.
constexpr int kValueLeft = 176;
// The room inside a page of the 312 pixels wide tabs.
constexpr int kPageWidth = 300;
constexpr QSize kClient(988, 469);

QRadioButton* MakeRadio(QWidget* parent, const char* name, int top) {
    auto* radio = new QRadioButton(parent);
    radio->setObjectName(name);
    radio->setGeometry(8, top, kValueLeft - 12, 21);
    return radio;
}

QLineEdit* MakeEdit(QWidget* parent, const char* name, int top) {
    auto* edit = new QLineEdit(parent);
    edit->setObjectName(name);
    edit->setGeometry(kValueLeft, top, 80, 21);
    return edit;
}

QLabel* MakeLabel(QWidget* parent, const char* name, int top) {
    auto* label = new QLabel(parent);
    label->setObjectName(name);
    label->setGeometry(8, top, kValueLeft - 12, 21);
    return label;
}

// A caption as wide as its text, and the edit beside it moved clear of it
// and kept on the page: captions name units, whose words vary.
void FitBeside(QWidget* caption, QLineEdit* edit) {
    // Captions are widened but not narrowed. One that needs 190 pixels ends at 198, so its edit
    // moves to 202 and stays 80 wide; one that needs 230 puts the edit at 242, where 58 pixels are
    // left on the page.
    const int wanted = caption->sizeHint().width();
    if (wanted > caption->width())
        caption->resize(wanted, caption->height());
    // The profile's caption has its grid below it and no edit beside it, so it is passed with
    // null.
    if (!edit)
        return;
    const int left = std::max(kValueLeft, caption->x() + caption->width() + 4);
    edit->setGeometry(left, edit->y(), std::min(80, kPageWidth - left), edit->height());
}

QString Text(const std::string& text) {
    return QString::fromStdString(text);
}

std::string Text(const QLineEdit* edit) {
    return edit->text().toStdString();
}

}  // namespace

TfrmLoads::TfrmLoads(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint) {
    setObjectName("frmLoads");
    setWindowTitle("Lateral Loads");
    setFont(DesignFont());
    setFixedSize(kClient);

    // Created in tab order: the pages' controls, then the table and the buttons.
    tcLoads = new QTabWidget(this);
    tcLoads->setObjectName("tcLoads");
    tcLoads->setGeometry(8, 8, 312, 420);

    // Made without a parent: addTab below hands the page to the tab widget, which then owns it and
    // its controls.
    tsSeismic = new QWidget;
    tsSeismic->setObjectName("tsSeismic");
    rbBaseShear = MakeRadio(tsSeismic, "rbBaseShear", 10);
    edBaseShear = MakeEdit(tsSeismic, "edBaseShear", 10);
    rbCoefficient = MakeRadio(tsSeismic, "rbCoefficient", 36);
    rbCoefficient->setText("&Coefficient C_s");
    edCoefficient = MakeEdit(tsSeismic, "edCoefficient", 36);
    rbExponent = MakeRadio(tsSeismic, "rbExponent", 66);
    rbExponent->setText("&Exponent k");
    edExponent = MakeEdit(tsSeismic, "edExponent", 66);
    rbPeriod = MakeRadio(tsSeismic, "rbPeriod", 92);
    rbPeriod->setText("&Period T (s)");
    edPeriod = MakeEdit(tsSeismic, "edPeriod", 92);
    rbPeriodStructure = MakeRadio(tsSeismic, "rbPeriodStructure", 116);
    rbPeriodStructure->setText("Fr&om the structure");
    cbTopForce = new QCheckBox("&Roof force F_t = 0.07 T V", tsSeismic);
    cbTopForce->setObjectName("cbTopForce");
    cbTopForce->setGeometry(8, 142, 280, 21);
    lbShare = MakeLabel(tsSeismic, "lbShare", 168);
    lbShare->setText("Frame's &share s");
    edShare = MakeEdit(tsSeismic, "edShare", 168);
    // The buddy makes the caption's shortcut letter move the focus to the edit, as a label cannot
    // take it itself.
    lbShare->setBuddy(edShare);
    sgWeights = new EditGrid(64, 136, tsSeismic);
    sgWeights->setObjectName("sgWeights");
    sgWeights->setGeometry(8, 198, 217, 187);
    // Radio buttons with the same parent exclude one another by default. The two groups keep the
    // choice of shear apart from the choice of exponent, so picking a coefficient does not clear
    // the period.
    auto* shear = new QButtonGroup(tsSeismic);
    shear->addButton(rbBaseShear);
    shear->addButton(rbCoefficient);
    auto* exponent = new QButtonGroup(tsSeismic);
    exponent->addButton(rbExponent);
    exponent->addButton(rbPeriod);
    exponent->addButton(rbPeriodStructure);
    tcLoads->addTab(tsSeismic, "&Seismic");

    tsWind = new QWidget;
    tsWind->setObjectName("tsWind");
    rbUniform = MakeRadio(tsWind, "rbUniform", 10);
    edPressure = MakeEdit(tsWind, "edPressure", 10);
    rbProfile = MakeRadio(tsWind, "rbProfile", 38);
    rbProfile->setText("Pro&file: height, pressure");
    sgProfile = new EditGrid(40, 110, tsWind);
    sgProfile->setObjectName("sgProfile");
    // The height and the pressure, which Open and Generator reach as cells 1 and 2 of a
    // QtStringTable; its column 0 carries the row numbers.
    sgProfile->setColumnCount(2);
    sgProfile->setColumnWidth(1, 110);
    sgProfile->setGeometry(8, 62, 281, 257);
    lbTributary = MakeLabel(tsWind, "lbTributary", 330);
    edTributary = MakeEdit(tsWind, "edTributary", 330);
    lbTributary->setBuddy(edTributary);
    lbParapet = MakeLabel(tsWind, "lbParapet", 358);
    edParapet = MakeEdit(tsWind, "edParapet", 358);
    lbParapet->setBuddy(edParapet);
    auto* pressure = new QButtonGroup(tsWind);
    pressure->addButton(rbUniform);
    pressure->addButton(rbProfile);
    tcLoads->addTab(tsWind, "&Wind");

    sgLoads = new QTableWidget(this);
    sgLoads->setObjectName("sgLoads");
    sgLoads->setGeometry(328, 30, 652, 398);
    // The table holds computed forces, which the next update would overwrite, so it takes no
    // typing.
    sgLoads->setEditTriggers(QAbstractItemView::NoEditTriggers);
    sgLoads->setFrameStyle(QFrame::Box | QFrame::Plain);
    sgLoads->verticalHeader()->setFixedWidth(40);
    sgLoads->verticalHeader()->setDefaultSectionSize(kRowHeight);
    sgLoads->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    sgLoads->horizontalHeader()->setFixedHeight(kRowHeight);
    sgLoads->horizontalHeader()->setDefaultSectionSize(86);
    lbMessage = new QLabel(this);
    lbMessage->setObjectName("lbMessage");
    lbMessage->setGeometry(8, 436, 790, 25);
    lbMessage->setWordWrap(true);
    btnOK = new QPushButton("OK", this);
    btnOK->setObjectName("btnOK");
    btnOK->setGeometry(824, 436, 75, 25);
    btnOK->setDefault(true);
    btnCancel = new QPushButton("Cancel", this);
    btnCancel->setObjectName("btnCancel");
    btnCancel->setGeometry(905, 436, 75, 25);
    auto* heading = new QLabel("Level forces of the page shown", this);
    heading->setObjectName("lbTable");
    heading->setGeometry(328, 8, 400, 21);

    // Connected to OkClick rather than accept, so the dialog closes only after the loads have been
    // read and generated.
    connect(btnOK, &QPushButton::clicked, this, &TfrmLoads::OkClick);
    // The grids take Enter for themselves, as a spreadsheet does.
    sgWeights->SetSpreadsheetKeys(true);
    sgProfile->SetSpreadsheetKeys(true);
    PressOnCtrlEnter(btnOK);
    connect(btnCancel, &QPushButton::clicked, this, &QDialog::reject);
    // Every value typed, chosen or pasted shows in the table at once.
    const auto update = [this] { UpdateTable(); };
    for (QLineEdit* edit : {edBaseShear, edCoefficient, edExponent, edPeriod, edShare, edPressure,
                            edTributary, edParapet})
        connect(edit, &QLineEdit::textChanged, this, update);
    // Changing a radio button runs the update twice, for the button released and for the one
    // pressed; the last run reads the final choice.
    for (QAbstractButton* button : std::initializer_list<QAbstractButton*>{
             rbBaseShear, rbCoefficient, rbExponent, rbPeriod, rbPeriodStructure, cbTopForce,
             rbUniform, rbProfile})
        connect(button, &QAbstractButton::toggled, this, update);
    // This signal also comes when code sets a cell, which is why Open raises filling_ while it
    // fills the grids.
    connect(sgWeights, &QTableWidget::itemChanged, this, update);
    connect(sgProfile, &QTableWidget::itemChanged, this, update);
    connect(tcLoads, &QTabWidget::currentChanged, this, update);
    frmLoads = this;
}

TfrmLoads::~TfrmLoads() {
    // Another dialog made later may have taken the pointer over; it must then stay as it is.
    if (frmLoads == this)
        frmLoads = nullptr;
}

void TfrmLoads::Open(const FrameModel& frame, const std::optional<loads::LoadGenerator>& generator,
                     units::FrameUnits units, char sep) {
    // Comes before any member is changed, so a count that makes it throw leaves the dialog with
    // its former frame and texts.
    CheckStoreys(frame.CountY);
    frame_ = frame;
    units_ = units;
    sep_ = sep;
    // Without a stored generator the pages show the default one. Both pages are filled whichever
    // kind is stored, so the other tab has its values ready when the user turns to it.
    const loads::LoadGenerator shown = generator.value_or(loads::LoadGenerator{});
    const loads::SeismicTexts s = loads::TextsOf(shown.seismic, frame.CountY, sep);
    const loads::WindTexts w = loads::TextsOf(shown.wind, sep);
    const std::string force(units::Word(units.force));
    const std::string length(units::Word(units.length));
    const std::string pressure = units::PressureWord(units);
    // From here to the end of the filling, the signals of the controls must not start an update,
    // which would read pages half old and half new. One update follows once everything is in
    // place.
    filling_ = true;
    rbBaseShear->setText(Text("Base shear &V (" + force + ")"));
    rbUniform->setText(Text("&Uniform pressure p (" + pressure + ")"));
    lbTributary->setText(Text("&Tributary width b (" + length + ")"));
    lbParapet->setText(Text("P&arapet height (" + length + ")"));
    FitBeside(rbBaseShear, edBaseShear);
    FitBeside(rbUniform, edPressure);
    FitBeside(rbProfile, nullptr);
    FitBeside(lbTributary, edTributary);
    FitBeside(lbParapet, edParapet);

    (s.byBaseShear ? rbBaseShear : rbCoefficient)->setChecked(true);
    edBaseShear->setText(Text(s.baseShear));
    edCoefficient->setText(Text(s.coefficient));
    (s.byExponent            ? rbExponent
     : s.periodFromStructure ? rbPeriodStructure
                             : rbPeriod)
        ->setChecked(true);
    edExponent->setText(Text(s.exponent));
    edPeriod->setText(Text(s.period));
    cbTopForce->setChecked(s.topForce);
    edShare->setText(Text(s.share));
    QtStringTable weights(*sgWeights);
    // Row 0 holds the headings, so three storeys take four rows, and level 3 in row 3 shows
    // s.weights[2].
    weights.SetRowCount(frame.CountY + 1);
    weights.SetCell(1, 0, "Weight (" + force + ")");
    for (int i = 1; i <= frame.CountY; ++i) {
        weights.SetCell(0, i, std::to_string(i));
        weights.SetCell(1, i, s.weights[static_cast<std::size_t>(i - 1)]);
    }

    (w.uniform ? rbUniform : rbProfile)->setChecked(true);
    edPressure->setText(Text(w.pressure));
    QtStringTable profile(*sgProfile);
    profile.SetRowCount(kProfileRows + 1);
    profile.SetCell(1, 0, "Height (" + length + ")");
    profile.SetCell(2, 0, "Pressure (" + pressure + ")");
    for (int i = 1; i <= kProfileRows; ++i) {
        // Rows past the stored points are set to empty text, not skipped, because the grid may
        // still hold a longer profile from an earlier opening. With two points, rows 1 and 2 are
        // filled and row 3 onward is blanked.
        const bool given = static_cast<std::size_t>(i) <= w.profile.size();
        profile.SetCell(0, i, std::to_string(i));
        profile.SetCell(1, i, given ? w.profile[static_cast<std::size_t>(i - 1)].height : "");
        profile.SetCell(2, i, given ? w.profile[static_cast<std::size_t>(i - 1)].pressure : "");
    }
    edTributary->setText(Text(w.tributary));
    edParapet->setText(Text(w.parapet));
    // Also decides which page Generator reads, so it must be set before the update below.
    tcLoads->setCurrentWidget(shown.kind == loads::Kind::Wind ? tsWind : tsSeismic);
    filling_ = false;
    UpdateTable();
}

// After a 1, result_ holds the generator that OkClick accepted. Cancel does not touch result_, so
// the caller must go by the returned number.
int TfrmLoads::ShowModal() {
    const int result = exec();
    return result == QDialog::Accepted ? kOk : kCancel;
}

// Reads the texts of the page shown and leaves the other page out. A text that cannot be read ends
// in an exception, which both callers catch: UpdateTable puts it in the message line, OkClick
// reports it and keeps the dialog open.
loads::LoadGenerator TfrmLoads::Generator() const {
    if (tcLoads->currentWidget() == tsWind) {
        loads::WindTexts t;
        t.uniform = rbUniform->isChecked();
        t.pressure = Text(edPressure);
        const QtStringTable profile(*sgProfile);
        // Blank rows are passed on as well; which of them count is left to WindFromTexts.
        for (int i = 1; i < profile.RowCount(); ++i)
            t.profile.push_back({profile.Cell(1, i), profile.Cell(2, i)});
        t.tributary = Text(edTributary);
        t.parapet = Text(edParapet);
        return loads::WindFromTexts(t, sep_);
    }
    loads::SeismicTexts t;
    t.byBaseShear = rbBaseShear->isChecked();
    t.baseShear = Text(edBaseShear);
    t.coefficient = Text(edCoefficient);
    const QtStringTable weights(*sgWeights);
    for (int i = 1; i <= frame_.CountY; ++i)
        t.weights.push_back(weights.Cell(1, i));
    // Three radio buttons in two flags: when both are false, the exponent comes from the period
    // typed in edPeriod.
    t.byExponent = rbExponent->isChecked();
    t.periodFromStructure = rbPeriodStructure->isChecked();
    t.exponent = Text(edExponent);
    t.period = Text(edPeriod);
    t.topForce = cbTopForce->isChecked();
    t.share = Text(edShare);
    loads::LoadGenerator generator = loads::SeismicFromTexts(t, sep_);
    if (generator.seismic.periodFromStructure) {
        // The weights as typed, the sections as the frame has them.
        FrameInput input = structure_.value_or(FrameInput{});
        input.frame = frame_;
        // The generator must already hold the weights read above, since the period is worked out
        // from this input. The result then replaces the period read from edPeriod. `input` is a
        // copy, so structure_ keeps its own frame and loads.
        input.loads = generator;
        generator.seismic.period = StructurePeriod(input);
    }
    return generator;
}

// Builds the same input as Generator does, so the text describes the period the loads were made
// with. Expects a generator that Generator has returned, with its period already filled in.
std::string TfrmLoads::PeriodSource(const loads::LoadGenerator& generator) const {
    if (generator.kind != loads::Kind::Seismic)
        return "";
    FrameInput input = structure_.value_or(FrameInput{});
    input.frame = frame_;
    input.loads = generator;
    return PeriodSourceText(input, sep_);
}

void TfrmLoads::UpdateTable() {
    if (filling_)
        return;
    // The edits are switched on and off before anything is read, so they follow the radio buttons
    // even when a text is wrong and no table can be made.
    const bool byBaseShear = rbBaseShear->isChecked();
    edBaseShear->setEnabled(byBaseShear);
    edCoefficient->setEnabled(!byBaseShear);
    // With the exponent typed and the roof force ticked, both this edit and edPeriod are enabled,
    // since both values are then used.
    edExponent->setEnabled(rbExponent->isChecked());
    // The roof force needs the period whatever gives the exponent.
    edPeriod->setEnabled(rbPeriod->isChecked() ||
                         (cbTopForce->isChecked() && !rbPeriodStructure->isChecked()));
    edPressure->setEnabled(rbUniform->isChecked());
    sgProfile->setEnabled(rbProfile->isChecked());
    QtStringTable grid(*sgLoads);
    // Half-typed numbers are normal here, as this runs at each keystroke, so a failure goes to the
    // message line and does not interrupt with a dialog.
    try {
        const loads::LoadGenerator generator = Generator();
        const loads::LoadTable table = loads::GenerateLoads(generator, frame_);
        loads::FillLoadsGrid(table, units_, grid, sep_);
        // Numbers read down their columns by their decimal points.
        for (int r = 0; r < sgLoads->rowCount(); ++r)
            for (int c = 0; c < sgLoads->columnCount(); ++c)
                if (QTableWidgetItem* item = sgLoads->item(r, c))
                    item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
        // Which period the loads are of, where it comes from the structure.
        if (generator.kind == loads::Kind::Seismic && generator.seismic.periodFromStructure)
            lbMessage->setText(Text(PeriodSource(generator)));
        else
            lbMessage->clear();
    } catch (const std::exception& e) {
        // No table, but the headings of the page shown: a wind page must not
        // keep the seismic table's.
        const std::vector<std::string> titles = loads::ColumnTitles(
            tcLoads->currentWidget() == tsWind ? loads::Kind::Wind : loads::Kind::Seismic, units_);
        // Cutting the grid to its heading row removes the forces of the last good input, which
        // would otherwise stand beside texts they do not belong to.
        grid.SetColCount(static_cast<int>(titles.size()));
        grid.SetRowCount(1);
        for (std::size_t c = 0; c < titles.size(); ++c)
            grid.SetCell(static_cast<int>(c), 0, titles[c]);
        lbMessage->setText(Text(ErrorReportText(e.what())));
    }
}

// Commits both grids first, so that a cell still being edited counts. An exception at any step
// skips accept, and the dialog stays open with its texts.
void TfrmLoads::OkClick() {
    try {
        sgWeights->CommitEditor();
        sgProfile->CommitEditor();
        loads::LoadGenerator generator = Generator();
        // The table is not kept. The call is made for its exceptions, so texts that read well but
        // give no loads are caught before result_ is replaced.
        loads::GenerateLoads(generator, frame_);
        result_ = std::move(generator);
        accept();
    } catch (const std::exception& e) {
        ReportError(e);
    }
}

void TfrmLoads::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    if (const QScreen* desktop = screen())
        move(desktop->availableGeometry().center() - rect().center());
    // Puts the focus on the first input of the page shown that the checked choice leaves enabled.
    // The cast gives both branches one type, as an edit and a grid share only a base class.
    if (tcLoads->currentWidget() == tsWind)
        (rbUniform->isChecked() ? static_cast<QWidget*>(edPressure) : sgProfile)->setFocus();
    else
        (rbBaseShear->isChecked() ? edBaseShear : edCoefficient)->setFocus();
}

}  // namespace kivrel
