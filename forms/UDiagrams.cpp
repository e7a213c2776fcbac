// The diagrams window: its choices, the drawing and the member table, kept in
// step with the diagram session; its pictures are in DiagramPictures.cpp.
#include "forms/UDiagrams.h"

#include "render/DesignFont.h"

#include <QGuiApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeySequence>
#include <QMouseEvent>
#include <QPainter>
#include <QScreen>
#include <QSettings>
#include <QSignalBlocker>
#include <QStringList>
#include <QTableWidgetItem>
#include <QVBoxLayout>
#include <algorithm>
#include <cmath>
#include <exception>
#include <string>
#include <vector>

#include "forms/ErrorReport.h"
#include "forms/UMain.h"
#include "forms/UserSettings.h"
#include "forms/WindowFrame.h"
#include "spectrum/Spectrum.h"
#include "stability/Stability.h"

namespace kivrel {
namespace {

QString FromStd(const std::string& text) {
    return QString::fromStdString(text);
}

// The choices in the lists, in the order of their enumerations.
const char* const kQuantities[] = {"Bending moment", "Shear force", "Axial force",
                                   "Deflected shape"};
// cbMethod's index is cast straight to Method, and FillCompareList keeps the index into this array
// as item data, so a changed order here must go with the same change in the enumeration.
const char* const kMethods[] = {"Portal", "Cantilever", "Stiffness"};

// RestoreChoices and the first ShowModal read these keys, RememberChoices writes them; a key
// changed in one place alone would lose the user's choice.
constexpr const char* kSizeKey = "Diagrams/Size";
constexpr const char* kSplitterKey = "Diagrams/Splitter";
constexpr const char* kQuantityKey = "Diagrams/Quantity";
constexpr const char* kMethodKey = "Diagrams/Method";
constexpr const char* kCompareKey = "Diagrams/CompareWith";

// A method kept by its name ("portal"); none for any other text.
std::optional<Method> MethodFromSetting(const QString& name) {
    // The text "none", which RememberChoices writes when nothing is compared, matches no method
    // here and ends as nullopt.
    for (Method m : {Method::Portal, Method::Cantilever, Method::Stiffness})
        if (name.toStdString() == MethodName(m))
            return m;
    return std::nullopt;
}

}  // namespace

TDiagramBox::TDiagramBox(QWidget* parent) : QWidget(parent) {
    // Qt then leaves out erasing the background before a paint event, so paintEvent has to cover
    // the whole box itself.
    setAttribute(Qt::WA_OpaquePaintEvent);
    setMinimumSize(320, 200);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
}

// Takes the input over and asks for a repaint. update() merely schedules it, so several changes
// within one event end in a single drawing of the last input.
void TDiagramBox::SetInput(DiagramInput input) {
    input_ = std::move(input);
    hasInput_ = true;
    update();
}

// Fills the box white first, which the opaque attribute requires, and then draws the input if one
// has been set. An exception while drawing leaves what was painted up to then.
void TDiagramBox::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.fillRect(rect(), Qt::white);
    if (!hasInput_)
        return;
    try {
        // The canvas is tied to this event's painter for the try block alone; the painter is local
        // and must not be used after the event.
        QtVectorCanvas::Attachment attached(canvas_, painter);
        // Drawn to the box's present size. pbDiagramClick passes the same input, width and height
        // to MemberAt, which is what makes a click hit the member seen there.
        DrawDiagram(canvas_, input_, width(), height());
    } catch (const std::exception&) {
        // The window checked the frame before; a paint event reports nothing.
    }
}

// Reports a left click in the box's own coordinates, then lets QWidget handle the press as usual.
void TDiagramBox::mousePressEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton)
        emit clicked(event->position());
    QWidget::mousePressEvent(event);
}

// Builds the widgets, restores the choices of the last run and connects the signals last, so that
// filling the lists calls no handler. There is no session until ShowModal; the handlers return
// early without one.
TfrmDiagrams::TfrmDiagrams(QWidget* parent) : QDialog(parent) {
    SetUpResultWindow(*this, "frmDiagrams", "Diagrams (UNITS = Kg-m)", 1060, 860, 640, 480);

    MainMenu1 = new QMenuBar(this);
    MainMenu1->setObjectName("MainMenu1");
    File1 = MainMenu1->addMenu("&File");
    File1->setObjectName("File1");
    ExportPicture1 = AddMenuAction(File1, "ExportPicture1", "&Export Picture...");
    PrintDiagram1 =
        AddMenuAction(File1, "PrintDiagram1", "&Print...", QKeySequence(Qt::CTRL | Qt::Key_P));
    N1 = File1->addSeparator();
    N1->setObjectName("N1");
    Close1 = AddMenuAction(File1, "Close1", "&Close");
    Edit1 = MainMenu1->addMenu("&Edit");
    Edit1->setObjectName("Edit1");
    CopyPicture1 =
        AddMenuAction(Edit1, "CopyPicture1", "&Copy Picture", QKeySequence(Qt::CTRL | Qt::Key_C));

    const auto label = [this](const char* name, const char* text) {
        auto* l = new QLabel(text, this);
        l->setObjectName(name);
        return l;
    };
    const auto combo = [this](const char* name, QStringList items) {
        auto* c = new QComboBox(this);
        c->setObjectName(name);
        c->addItems(items);
        return c;
    };
    lblQuantity = label("lblQuantity", "&Quantity:");
    cbQuantity =
        combo("cbQuantity", {kQuantities[0], kQuantities[1], kQuantities[2], kQuantities[3]});
    lblMethod = label("lblMethod", "&Method:");
    cbMethod = combo("cbMethod", {kMethods[0], kMethods[1], kMethods[2]});
    lblCompare = label("lblCompare", "C&ompare with:");
    // Left empty here: its items depend on the chosen method, so RestoreChoices fills it through
    // FillCompareList.
    cbCompare = combo("cbCompare", {});
    lblCase = label("lblCase", "C&ase:");
    // W stands alone until ShowModal puts in the cases of the frame.
    cbCase = combo("cbCase", {"W"});
    // By default a combo box keeps the width of its first showing; this list changes with each
    // frame, so its width has to follow.
    cbCase->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    cbCase->setToolTip(
        "W the lateral forces, D and L the dead and live loads, a combination, "
        "or the envelope of the combinations");
    lblCase->setBuddy(cbCase);
    cbSecondOrder = new QCheckBox("Second order", this);
    cbSecondOrder->setObjectName("cbSecondOrder");
    cbSecondOrder->setToolTip(
        "The combination's second-order forces (P-delta, by the stiffness method)");
    // Needs the quantity, method and compare lists to exist, and comes before the connections, so
    // it sets them without side effects.
    RestoreChoices();
    lblRatio = label("lblRatio", "Beam/column &I:");
    edRatio = new QLineEdit("1", this);
    edRatio->setObjectName("edRatio");
    edRatio->setMaximumWidth(80);
    edRatio->setToolTip("Second moment of area of the beams over that of the columns");
    lblQuantity->setBuddy(cbQuantity);
    lblMethod->setBuddy(cbMethod);
    lblCompare->setBuddy(cbCompare);
    lblRatio->setBuddy(edRatio);

    auto* choices = new QHBoxLayout;
    choices->setContentsMargins(8, 6, 8, 6);
    for (QWidget* w : std::initializer_list<QWidget*>{lblQuantity, cbQuantity, lblMethod, cbMethod,
                                                      lblCase, cbCase, cbSecondOrder, lblCompare,
                                                      cbCompare, lblRatio, edRatio}) {
        choices->addWidget(w);
        // A label stays close to its field; the gap follows the field, or the check box, that ends
        // the group.
        if (qobject_cast<QLabel*>(w) == nullptr)
            choices->addSpacing(12);
    }
    choices->addStretch(1);

    pbDiagram = new TDiagramBox(this);
    pbDiagram->setObjectName("pbDiagram");
    sgMembers = new QTableWidget(this);
    sgMembers->setObjectName("sgMembers");
    sgMembers->setEditTriggers(QAbstractItemView::NoEditTriggers);
    sgMembers->setSelectionBehavior(QAbstractItemView::SelectRows);
    // With whole rows and a single selection, one range at most is selected, so sgMembersSelect
    // can read the first one alone.
    sgMembers->setSelectionMode(QAbstractItemView::SingleSelection);
    sgMembers->verticalHeader()->setVisible(false);
    sgMembers->verticalHeader()->setDefaultSectionSize(20);
    sgMembers->horizontalHeader()->setDefaultSectionSize(92);
    Splitter1 = MakeSplitter(this, "Splitter1", pbDiagram, sgMembers, 4, 1);
    lblStatus = MakeStatusLine(this, "lblStatus");

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->setMenuBar(MainMenu1);
    layout->addLayout(choices);
    layout->addWidget(Splitter1, 1);
    layout->addWidget(lblStatus);

    connect(cbQuantity, &QComboBox::currentIndexChanged, this, &TfrmDiagrams::cbQuantityChange);
    connect(cbMethod, &QComboBox::currentIndexChanged, this, &TfrmDiagrams::cbMethodChange);
    connect(cbCompare, &QComboBox::currentIndexChanged, this, &TfrmDiagrams::cbCompareChange);
    connect(cbCase, &QComboBox::currentIndexChanged, this, &TfrmDiagrams::cbCaseChange);
    connect(cbSecondOrder, &QCheckBox::toggled, this, &TfrmDiagrams::cbSecondOrderClick);
    // editingFinished comes with Enter or when the field loses the focus, so a half-typed ratio is
    // not applied at each key.
    connect(edRatio, &QLineEdit::editingFinished, this, &TfrmDiagrams::edRatioExit);
    connect(pbDiagram, &TDiagramBox::clicked, this, &TfrmDiagrams::pbDiagramClick);
    // This signal also comes when the program changes the selection; filling_ tells those changes
    // from the user's.
    connect(sgMembers, &QTableWidget::itemSelectionChanged, this, &TfrmDiagrams::sgMembersSelect);
    connect(ExportPicture1, &QAction::triggered, this, &TfrmDiagrams::ExportPicture1Click);
    connect(PrintDiagram1, &QAction::triggered, this, &TfrmDiagrams::PrintDiagram1Click);
    connect(CopyPicture1, &QAction::triggered, this, &TfrmDiagrams::CopyPicture1Click);
    connect(Close1, &QAction::triggered, this, &TfrmDiagrams::Close1Click);
}

// Starts a new session for the analysed frame, hands it the choices still standing in the widgets,
// shows the window until it is closed and then saves the choices. The result is 2 however the
// window was closed, as for the output window.
int TfrmDiagrams::ShowModal(const FrameInput& analysed) {
    session_ = std::make_unique<DiagramSession>(analysed);
    // The spectrum's members are given to the session before the case list is read from it below.
    if (analysed.spectrum.HasSpectrum()) {
        try {
            const SpectrumResult spectrum = ComputeSpectrum(analysed);
            session_->SetSpectrum(spectrum.members, spectrum.middles);
        } catch (const std::exception&) {
            // A frame whose spectrum gives nothing has no such case; the
            // modes window says why.
        }
    }
    // The function captures nothing of the window: it works from the frame and the combination
    // name it is called with. Displacements is filled by position, so sway, rotation, vertical and
    // baseRotation must stay in the order of its fields.
    session_->SetSecondOrderSource([](const FrameInput& input, const std::string& name) {
        const SecondOrderResult second =
            SecondOrderAnalysis(input, LoadsNamed(input, input.stability, name));
        return DiagramSession::SecondOrderCase{
            second.members,
            Displacements{second.sway, second.rotation, second.vertical, second.baseRotation}};
    });
    session_->SetSecondOrder(cbSecondOrder->isChecked());
    // Replaces the constructor's Kg-m heading, since each frame brings its own units.
    setWindowTitle(
        QString::fromStdString("Diagrams (UNITS = " + units::UnitsHeading(analysed.units) + ")"));
    {
        // The frame's cases; the one shown last stays chosen where the frame has it.
        const QString chosen = cbCase->currentText();
        // Clearing and refilling would otherwise call cbCaseChange with a half-filled list; the
        // session gets the final case once, from SetCase below.
        const QSignalBlocker block(cbCase);
        cbCase->clear();
        for (const std::string& name : session_->CaseChoices())
            cbCase->addItem(FromStd(name));
        // findText gives -1 for a case this frame lacks; the maximum with 0 then picks the first
        // case in the list.
        cbCase->setCurrentIndex(std::max(0, cbCase->findText(chosen)));
        session_->SetCase(cbCase->currentText().toStdString());
    }
    // The choices of the last showing carry over; the ratio only where it applies.
    session_->SetQuantity(static_cast<Quantity>(cbQuantity->currentIndex()));
    session_->SetMethod(static_cast<Method>(cbMethod->currentIndex()));
    session_->SetCompare(ChosenCompare());
    session_->SetRatioText(edRatio->text().toStdString(), DecimalSeparator());
    edRatio->setEnabled(session_->RatioApplies());
    edRatio->setToolTip(session_->RatioApplies()
                            ? "Second moment of area of the beams over that of the columns"
                            : "The frame file's second moments of area are used as they are");
    // Setting the session sends no signal, so the handler is called directly: it enables the lists
    // that apply and fills the drawing, the table and the status line.
    cbQuantityChange();
    if (!shownBefore_) {
        // The size of the last run, centred on the desktop, and no larger than it.
        const QSettings settings = UserSettings();
        const QSize kept = settings.value(kSizeKey).toSize();
        // Without a kept size the value converts to an invalid QSize, and the size from the
        // constructor stands.
        if (kept.isValid())
            resize(kept.expandedTo(minimumSize()));
        // The bound leaves kFrameWidth by kFrameHeight of the desktop for the window's frame. The
        // minimum is applied last, so it wins on a screen too small for both.
        if (const QScreen* screen = QGuiApplication::primaryScreen())
            resize(size()
                       .boundedTo(screen->availableGeometry().size() -
                                  QSize(kFrameWidth, kFrameHeight))
                       .expandedTo(minimumSize()));
        CentreOnDesktop(*this);
        // Four fifths for the drawing; the splitter scales these to its height.
        if (!Splitter1->restoreState(settings.value(kSplitterKey).toByteArray()))
            Splitter1->setSizes({800, 200});
        // Later showings leave size and splitter as the user left them in this run.
        shownBefore_ = true;
    }
    pbDiagram->setFocus();
    exec();
    RememberChoices();
    return 2;
}

// Takes over the chosen quantity and enables the lists that apply to it; ShowModal also calls it
// for the first drawing. With shear force and case W all three lists are enabled, with shear force
// and case D the comparison is disabled, and with the deflected shape all three are. A disabled
// list keeps its choice.
void TfrmDiagrams::cbQuantityChange() {
    if (!session_)
        return;
    try {
        const auto quantity = static_cast<Quantity>(cbQuantity->currentIndex());
        session_->SetQuantity(quantity);
        // The deflected shape is the stiffness method's alone.
        const bool forces = quantity != Quantity::Deflection;
        cbMethod->setEnabled(forces);
        cbCompare->setEnabled(forces && session_->ShownCase() == "W");
        cbCase->setEnabled(forces);
        Refresh();
    } catch (const std::exception& e) {
        ReportError(e);
    }
}

void TfrmDiagrams::cbCaseChange() {
    if (!session_)
        return;
    try {
        // The session has the new case before ShownCase is asked for it.
        session_->SetCase(cbCase->currentText().toStdString());
        // A case is drawn alone; the comparison is of the lateral forces.
        cbCompare->setEnabled(session_->quantity() != Quantity::Deflection &&
                              session_->ShownCase() == "W");
        Refresh();
    } catch (const std::exception& e) {
        ReportError(e);
    }
}

void TfrmDiagrams::cbSecondOrderClick() {
    if (!session_)
        return;
    try {
        session_->SetSecondOrder(cbSecondOrder->isChecked());
        Refresh();
    } catch (const std::exception& e) {
        ReportError(e);
    }
}

// Changes the shown method, and with it the compare list, which leaves that method out. If Portal
// was compared with Cantilever and Cantilever is now chosen, the list becomes None, Portal,
// Stiffness and the comparison falls back to None.
void TfrmDiagrams::cbMethodChange() {
    FillCompareList();
    if (!session_)
        return;
    try {
        session_->SetMethod(static_cast<Method>(cbMethod->currentIndex()));
        // FillCompareList blocks cbCompare's signals, so a comparison it dropped reaches the
        // session through this call alone.
        session_->SetCompare(ChosenCompare());
        Refresh();
    } catch (const std::exception& e) {
        ReportError(e);
    }
}

void TfrmDiagrams::cbCompareChange() {
    if (!session_)
        return;
    try {
        session_->SetCompare(ChosenCompare());
        Refresh();
    } catch (const std::exception& e) {
        ReportError(e);
    }
}

// An exception from the ratio text is reported and skips Refresh, so the drawing and table stay as
// they were.
void TfrmDiagrams::edRatioExit() {
    if (!session_)
        return;
    try {
        session_->SetRatioText(edRatio->text().toStdString(), DecimalSeparator());
        Refresh();
    } catch (const std::exception& e) {
        ReportError(e);
    }
}

// Selects the member under the click in the session, the table and the drawing. A click beside the
// members gives no member and clears the selection. Forces do not change, so the table is not
// refilled.
void TfrmDiagrams::pbDiagramClick(QPointF position) {
    if (!session_)
        return;
    try {
        const std::optional<MemberRef> member =
            MemberAt(pbDiagram->Input(), pbDiagram->width(), pbDiagram->height(),
                     {position.x(), position.y()});
        session_->Select(member);
        // SelectRow raises filling_ while it works, so the table does not answer with
        // sgMembersSelect.
        SelectRow(member);
        pbDiagram->SetInput(session_->Input(DecimalSeparator()));
    } catch (const std::exception& e) {
        ReportError(e);
    }
}

// The way back from the table to the drawing: the selected row is an index into members_. No
// selection, or a row beyond that list, selects no member.
void TfrmDiagrams::sgMembersSelect() {
    if (!session_ || filling_)
        return;
    try {
        const QList<QTableWidgetSelectionRange> ranges = sgMembers->selectedRanges();
        std::optional<MemberRef> member;
        if (!ranges.isEmpty()) {
            const int row = ranges.first().topRow();
            if (row >= 0 && row < static_cast<int>(members_.size()))
                member = members_[static_cast<std::size_t>(row)];
        }
        session_->Select(member);
        pbDiagram->SetInput(session_->Input(DecimalSeparator()));
    } catch (const std::exception& e) {
        ReportError(e);
    }
}

// Puts together quantity, method, compared method and case, asking the session for what is shown.
// Case W adds nothing, a case D adds ", case D", and the envelope adds ", envelope".
QString TfrmDiagrams::PictureTitle() const {
    if (!session_)
        return QString();
    QString title = QString(kQuantities[static_cast<int>(session_->quantity())]) + ", " +
                    FromStd(MethodTitle(session_->ShownMethod())).toLower();
    if (const std::optional<Method> compared = session_->ComparedMethod())
        title += " and " + FromStd(MethodTitle(*compared)).toLower();
    if (const std::string shown = session_->ShownCase(); shown != "W")
        title += ", " + FromStd(shown == "Envelope" ? "envelope" : "case " + shown);
    return title;
}

// Rebuilds the compare list without the shown method and keeps the former comparison where it is
// still listed. Each item carries its Method value as data, because the positions shift: with
// Cantilever shown, Stiffness is at position 2 with value 2, but Portal is at position 1 with
// value 0.
void TfrmDiagrams::FillCompareList() {
    // Read before clear(), which takes the chosen item and its data away.
    const std::optional<Method> chosen = ChosenCompare();
    const auto shown = static_cast<Method>(std::max(0, cbMethod->currentIndex()));
    const QSignalBlocker quiet(cbCompare);
    cbCompare->clear();
    // The first item added to an empty list becomes the current one, so None stands unless the
    // former choice is found below.
    cbCompare->addItem("None", -1);
    for (int m = 0; m < 3; ++m)
        if (static_cast<Method>(m) != shown) {
            cbCompare->addItem(kMethods[m], m);
            if (chosen && static_cast<int>(*chosen) == m)
                cbCompare->setCurrentIndex(cbCompare->count() - 1);
        }
}

std::optional<Method> TfrmDiagrams::ChosenCompare() const {
    // An empty list has no current data, and an invalid value would convert to 0, the first
    // method; hence the test before toInt.
    const int m = cbCompare->currentData().isValid() ? cbCompare->currentData().toInt() : -1;
    return m < 0 ? std::nullopt : std::optional<Method>(static_cast<Method>(m));
}

// Sets quantity, method and comparison from the settings, with Moment, Portal and None where
// nothing usable is kept. The method must come before the compare list, which is built around it.
void TfrmDiagrams::RestoreChoices() {
    const QSettings settings = UserSettings();
    const std::optional<Quantity> quantity =
        QuantityFromName(settings.value(kQuantityKey).toString().toStdString());
    cbQuantity->setCurrentIndex(static_cast<int>(quantity.value_or(Quantity::Moment)));
    const std::optional<Method> method = MethodFromSetting(settings.value(kMethodKey).toString());
    cbMethod->setCurrentIndex(static_cast<int>(method.value_or(Method::Portal)));
    FillCompareList();
    if (const std::optional<Method> compare =
            MethodFromSetting(settings.value(kCompareKey).toString())) {
        const int k = cbCompare->findData(static_cast<int>(*compare));
        // A kept comparison equal to the shown method is not in the list; findData gives -1 and
        // None stays chosen.
        if (k >= 0)
            cbCompare->setCurrentIndex(k);
    }
}

// Called after each closing. Quantity and methods are written by name, not by index. The case, the
// second-order box and the ratio are not written; they carry over within a run because the
// window's widgets keep them.
void TfrmDiagrams::RememberChoices() const {
    QSettings settings = UserSettings();
    settings.setValue(kSizeKey, size());
    settings.setValue(kSplitterKey, Splitter1->saveState());
    settings.setValue(
        kQuantityKey,
        QString::fromUtf8(QuantityName(static_cast<Quantity>(cbQuantity->currentIndex()))));
    settings.setValue(kMethodKey,
                      QString::fromUtf8(MethodName(static_cast<Method>(cbMethod->currentIndex()))));
    // "none" is written as well, so that an earlier comparison does not return in the next run.
    const std::optional<Method> compare = ChosenCompare();
    settings.setValue(kCompareKey,
                      compare ? QString::fromUtf8(MethodName(*compare)) : QString("none"));
}

void TfrmDiagrams::Close1Click() {
    // Ends exec() in ShowModal, which then saves the choices.
    close();
}

// Brings the whole window in step with the session: drawing, table, status line and whether second
// order can be chosen. Callers must have a session and must have made their changes to it first.
void TfrmDiagrams::Refresh() {
    const char sep = DecimalSeparator();
    cbSecondOrder->setEnabled(session_->SecondOrderOffered());
    pbDiagram->SetInput(session_->Input(sep));
    FillTable();
    lblStatus->setText(FromStd(session_->Status(sep)));
}

// Writes the session's rows into the table and sets the column widths. Rows and members_ are
// joined by index alone, so FrameMembers has to list the members in the order of TableRows.
void TfrmDiagrams::FillTable() {
    const char sep = DecimalSeparator();
    const std::vector<std::string> headings = session_->TableHeadings();
    const std::vector<std::vector<std::string>> rows = session_->TableRows(sep);
    members_ = FrameMembers(session_->Frame().CountX, session_->Frame().CountY);
    // Clearing and resizing the table can change its selection; without the flag sgMembersSelect
    // would pass that on and the session would lose its selected member.
    filling_ = true;
    sgMembers->clearSelection();
    sgMembers->setColumnCount(static_cast<int>(headings.size()));
    sgMembers->setRowCount(static_cast<int>(rows.size()));
    QStringList labels;
    for (const std::string& h : headings)
        labels << FromStd(h);
    // Also creates the heading items that the tool tips below are set on.
    sgMembers->setHorizontalHeaderLabels(labels);
    if (const std::optional<Method> compared = session_->ComparedMethod()) {
        const QString tip = FromStd(MethodTitle(session_->ShownMethod())) + " less " +
                            FromStd(MethodTitle(*compared)).toLower();
        for (int c = 7; c < sgMembers->columnCount(); ++c)
            sgMembers->horizontalHeaderItem(c)->setToolTip(tip);
    }
    for (int r = 0; r < static_cast<int>(rows.size()); ++r) {
        const std::vector<std::string>& row = rows[static_cast<std::size_t>(r)];
        // A row shorter than the headings is filled up with blanks, so no text of an earlier
        // filling stays in the reused items.
        for (int c = 0; c < static_cast<int>(headings.size()); ++c) {
            const QString text =
                c < static_cast<int>(row.size()) ? FromStd(row[static_cast<std::size_t>(c)]) : "";
            QTableWidgetItem* item = sgMembers->item(r, c);
            if (!item) {
                item = new QTableWidgetItem;
                // The table owns the item from here on, and deletes it when fewer rows or columns
                // are set.
                sgMembers->setItem(r, c, item);
            }
            item->setText(text);
            item->setTextAlignment(c < 3 ? Qt::AlignLeft | Qt::AlignVCenter
                                         : Qt::AlignRight | Qt::AlignVCenter);
        }
    }
    // The values' columns are 92 pixels unless a value needs more; the
    // envelope's carry their combinations' names and fit them. No text is cut.
    const int width = sgMembers->horizontalHeader()->defaultSectionSize();
    const bool envelope = session_->ShownCase() == "Envelope";
    for (int c = 0; c < sgMembers->columnCount(); ++c) {
        // From column 3 on the width starts from the default again, so a value needing 110 pixels
        // gets 110 and one needing 60 gets 92, even if the column was wider before. The first
        // three columns start from their present width and do not shrink.
        const int before = c >= 3 ? width : sgMembers->columnWidth(c);
        sgMembers->resizeColumnToContents(c);
        if (c < 3 || !envelope)
            sgMembers->setColumnWidth(c, std::max(before, sgMembers->columnWidth(c)));
    }
    // Lowered before SelectRow, which raises and lowers the flag itself; called any earlier, it
    // would end the protection too soon. The selection cleared above is then put back from the
    // session.
    filling_ = false;
    SelectRow(session_->Selected());
}

// Marks the member's row and scrolls it into view without telling the session, which has the
// selection already. No member, or one not in members_, leaves the table without a selection.
void TfrmDiagrams::SelectRow(std::optional<MemberRef> member) {
    filling_ = true;
    sgMembers->clearSelection();
    if (member) {
        const auto found = std::find(members_.begin(), members_.end(), *member);
        if (found != members_.end()) {
            const int row = static_cast<int>(found - members_.begin());
            sgMembers->selectRow(row);
            // FillTable has put an item in each cell, so the row's first item is there to scroll
            // to.
            sgMembers->scrollToItem(sgMembers->item(row, 0));
        }
    }
    filling_ = false;
}

}  // namespace kivrel
