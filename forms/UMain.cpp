// The main window itself: its grid and forces controls, the preview and the
// analysis; its File and Frame menus have sources of their own.
#include "forms/UMain.h"

#include "render/DesignFont.h"
#include "render/SystemLocale.h"

#include <QApplication>
#include <QFocusEvent>
#include <QFont>
#include <QKeySequence>
#include <QLocale>
#include <QMessageBox>
#include <QMetaObject>
#include <QPainter>
#include <QResizeEvent>
#include <QSignalBlocker>
#include <initializer_list>
#include <string>

#include "editing/GridTexts.h"
#include "forms/ErrorReport.h"
#include "forms/QtStringTable.h"
#include "forms/UAnalys.h"
#include "forms/UF.h"
#include "forms/UGrid.h"
#include "forms/UnitSettings.h"
#include "forms/WindowFrame.h"
#include "frame/ConvertUnits.h"
#include "frame/FrameFile.h"
#include "loads/LoadTexts.h"
#include "methods/Methods.h"
#include "model/Analysis.h"
#include "preview/Preview.h"
#include "results/ResultTable.h"
#include "runtime/Conversions.h"
#include "units/FrameUnits.h"

namespace kivrel {

TfrmMain* frmMain = nullptr;

namespace {

// The one live model, changed in place by the handlers. Use CurrentFrameInput where the frame and
// its description are needed together.
FrameModel frame;
// What the frame has beyond the model's own values: its units, sections and
// loads. Its `frame` member is unused: the model above is the frame.
FrameInput described;

// Distances of the anchored controls to their parents' right and bottom edges.
constexpr int kPreviewBoxLeft = 144, kPreviewBoxTop = 8, kPreviewBoxRight = 9,
              kPreviewBoxBottom = 8;
constexpr int kPaintBoxLeft = 8, kPaintBoxTop = 16, kPaintBoxRight = 8, kPaintBoxBottom = 8;

QLabel* MakeLabel(QWidget* parent, const char* name, const char* caption, int left, int top) {
    auto* label = new QLabel(caption, parent);
    label->setObjectName(name);
    label->move(left, top);
    // Captions differ in length, and a label that keeps its default size may cut or overlap.
    label->adjustSize();  // labels size themselves to their captions
    return label;
}

QPushButton* MakeButton(QWidget* parent, const char* name, const char* caption, QRect geometry) {
    auto* button = new QPushButton(caption, parent);
    button->setObjectName(name);
    button->setAutoDefault(false);
    button->setGeometry(geometry);
    return button;
}

QGroupBox* MakeGroupBox(QWidget* parent, const char* name, const char* caption, QRect geometry) {
    auto* box = new QGroupBox(caption, parent);
    box->setObjectName(name);
    box->setGeometry(geometry);
    return box;
}

TSpinEdit* MakeSpinEdit(QWidget* parent, const char* name, int minimum, int value, int top) {
    auto* spin = new TSpinEdit(parent);
    spin->setObjectName(name);
    spin->setRange(minimum, 99);  // the design limit; FormCreate lowers it
    spin->setSingleStep(1);
    spin->setValue(value);
    spin->setGeometry(56, top, 49, 22);
    return spin;
}

QLineEdit* MakeEdit(QWidget* parent, const char* name, const char* text, int top) {
    auto* edit = new QLineEdit(text, parent);
    edit->setObjectName(name);
    edit->setGeometry(56, top, 49, 21);
    return edit;
}

std::string TextOf(const QLineEdit* edit) {
    return edit->text().toStdString();
}

// The client area keeps its size and the window grows by the menu bar, which
// takes no room where the desktop shows menus itself.
int MenuBarHeight(const QMenuBar& bar) {
    return bar.isNativeMenuBar() ? 0 : bar.sizeHint().height();
}

QString AboutText() {
    // Passing both values to one arg call fills the two places in a single pass, so a percent sign
    // in the first value is not taken for a place to fill.
    return QString(
               "KIVREL %1\n\n"
               "Forces in a plane building frame under horizontal loads by the portal "
               "method: points of contraflexure at mid-height of every column and "
               "mid-span of every beam, each storey's shear shared among its columns "
               "by tributary width.\n\n"
               "Licence: proprietary, all rights reserved. Built with Qt %2, used under "
               "the GNU LGPL version 3.")
        .arg(KIVREL_VERSION, qVersion());
}

}  // namespace

FrameModel& Frame() {
    return frame;
}

MemberProperties& Properties() {
    return described.properties;
}

units::FrameUnits& Units() {
    return described.units;
}

FrameInput& Described() {
    return described;
}

// Joins the live model with the description. The copy is the caller's own: Units1Click changes it
// freely and copies the outcome back only when that succeeded.
FrameInput CurrentFrameInput() {
    FrameInput input = described;
    input.frame = frame;
    return input;
}

// Read from the system once, at the first call. Numbers are written and read back with the same
// character for the whole run, even if the system setting changes meanwhile.
char DecimalSeparator() {
    static const char separator = SystemDecimalSeparator();
    return separator;
}

TSpinEdit::TSpinEdit(QWidget* parent) : QSpinBox(parent) {
    // Typing, Backspace, Delete, cut and paste all go to a read-only text.
    lineEdit()->setReadOnly(true);
    // A frame file dropped here goes to the window.
    lineEdit()->setAcceptDrops(false);
}

// Besides a switch of window, the opening of a popup such as a context menu does not count as
// leaving.
void TSpinEdit::focusOutEvent(QFocusEvent* event) {
    QSpinBox::focusOutEvent(event);
    // The focus leaves the control, not just the window that holds it.
    if (event->reason() != Qt::ActiveWindowFocusReason && event->reason() != Qt::PopupFocusReason)
        emit exited();
}

TPaintBox::TPaintBox(QWidget* parent) : QWidget(parent) {
    // Every drawing covers the whole box, its black field first.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void TPaintBox::paintEvent(QPaintEvent*) {
    ++paintCount_;
    QPainter painter(this);
    // Ties the canvas to the painter for this event only. Declared after the painter, it is
    // destroyed first, so the canvas lets go before the painter ends.
    QtCanvas::Attachment attached(canvas_, painter);
    if (OnPaint)
        OnPaint();
}

TfrmMain::TfrmMain(QWidget* parent) : QWidget(parent) {
    setObjectName("frmMain");
    setWindowTitle("KIVREL");
    setFont(DesignFont());

    MainMenu1 = new QMenuBar(this);
    MainMenu1->setObjectName("MainMenu1");
    MakeFileMenu();
    MakeEditMenu();
    MakeFrameMenu();
    Help1 = MainMenu1->addMenu("&Help");
    Help1->setObjectName("Help1");
    About1 = AddMenuAction(Help1, "About1", "&About KIVREL", QKeySequence());

    // The controls keep their places in the client area below the menu bar.
    clientArea_ = new QWidget(this);
    clientArea_->setObjectName("ClientArea");
    clientArea_->setGeometry(0, MenuBarHeight(*MainMenu1), 689, 497);
    resize(689, 497 + MenuBarHeight(*MainMenu1));
    setMinimumSize(640 - kFrameWidth, 500 - kFrameHeight);

    GroupBox1 = MakeGroupBox(clientArea_, "GroupBox1", "Grid Data", {8, 8, 129, 185});
    Label1 = MakeLabel(GroupBox1, "Label1", "Dir X", 8, 24);
    seX = MakeSpinEdit(GroupBox1, "seX", 2, 4, 19);
    seY = MakeSpinEdit(GroupBox1, "seY", 1, 5, 47);
    Label2 = MakeLabel(GroupBox1, "Label2", "Dir Y", 8, 52);
    GroupBox2 = MakeGroupBox(clientArea_, "GroupBox2", "Define Lateral Forces", {8, 200, 129, 89});
    btnF = MakeButton(GroupBox2, "btnF", "Fx...", {24, 34, 75, 25});
    Label3 = MakeLabel(GroupBox1, "Label3", "Space X", 8, 80);
    edX = MakeEdit(GroupBox1, "edX", "4", 77);
    Label4 = MakeLabel(GroupBox1, "Label4", "Space Y", 8, 107);
    edY = MakeEdit(GroupBox1, "edY", "3", 104);
    btnGrid = MakeButton(GroupBox1, "btnGrid", "Edit Grid...", {26, 144, 76, 25});
    GroupBox3 = MakeGroupBox(clientArea_, "GroupBox3", "Preview", {144, 8, 536, 481});
    GroupBox3->setFocusPolicy(Qt::TabFocus);
    pbPreview = new TPaintBox(GroupBox3);
    pbPreview->setObjectName("pbPreview");
    pbPreview->setGeometry(8, 16, 520, 457);
    Label5 = MakeLabel(GroupBox1, "Label5", "m", 109, 79);
    Label6 = MakeLabel(GroupBox1, "Label6", "m", 109, 105);
    btnAnalys = MakeButton(clientArea_, "btnAnalys", "Start Analys...", {16, 304, 113, 33});
    QFont bold = DesignFont();
    bold.setBold(true);
    btnAnalys->setFont(bold);

    // Frame files dropped anywhere on the window open; the spacing edits
    // would otherwise take the file's name as text.
    setAcceptDrops(true);
    edX->setAcceptDrops(false);
    edY->setAcceptDrops(false);

    setTabOrder(seX, seY);
    setTabOrder(seY, edX);
    setTabOrder(edX, edY);
    setTabOrder(edY, btnGrid);
    setTabOrder(btnGrid, btnF);
    setTabOrder(btnF, btnAnalys);
    setTabOrder(btnAnalys, GroupBox3);

    // Bound only now, so building the window from its design values fires nothing.
    connect(seX, &TSpinEdit::exited, this, [this] { seExit(seX); });
    connect(seY, &TSpinEdit::exited, this, [this] { seExit(seY); });
    connect(seX, &QSpinBox::valueChanged, this, &TfrmMain::XChange);
    connect(edX, &QLineEdit::textChanged, this, &TfrmMain::XChange);
    connect(seY, &QSpinBox::valueChanged, this, &TfrmMain::YChange);
    connect(edY, &QLineEdit::textChanged, this, &TfrmMain::YChange);
    connect(btnGrid, &QPushButton::clicked, this, &TfrmMain::btnGridClick);
    connect(btnF, &QPushButton::clicked, this, &TfrmMain::btnFClick);
    connect(btnAnalys, &QPushButton::clicked, this, &TfrmMain::btnAnalysClick);
    pbPreview->OnPaint = [this] { pbPreviewPaint(); };
    // After each handler that stores into the frame, the caption says whether
    // it still matches its file.
    connect(seX, &QSpinBox::valueChanged, this, &TfrmMain::UpdateCaption);
    connect(edX, &QLineEdit::textChanged, this, &TfrmMain::UpdateCaption);
    connect(seY, &QSpinBox::valueChanged, this, &TfrmMain::UpdateCaption);
    connect(edY, &QLineEdit::textChanged, this, &TfrmMain::UpdateCaption);
    connect(btnGrid, &QPushButton::clicked, this, &TfrmMain::UpdateCaption);
    connect(btnF, &QPushButton::clicked, this, &TfrmMain::UpdateCaption);
    connect(About1, &QAction::triggered, this, &TfrmMain::About1Click);
    // A Dir X or Dir Y step is a change of its own; a spacing typed is one
    // once the user leaves it or presses Enter.
    connect(seX, &QSpinBox::valueChanged, this, &TfrmMain::FrameChanged);
    connect(seY, &QSpinBox::valueChanged, this, &TfrmMain::FrameChanged);
    connect(edX, &QLineEdit::editingFinished, this, &TfrmMain::CommitPending);
    connect(edY, &QLineEdit::editingFinished, this, &TfrmMain::CommitPending);

    FormCreate();
    ApplyStartUpUnits();
    history_.Reset(Snapshot());
    UpdateEditMenu();

    CentreOnDesktop(*this);
}

TfrmMain::~TfrmMain() {
    // The controls go after the window's members, and an edit losing the
    // focus as it goes would commit into a history that is gone.
    for (QWidget* control : std::initializer_list<QWidget*>{seX, seY, edX, edY})
        control->disconnect(this);
}

void TfrmMain::seExit(QSpinBox* sender) {
    // Writing the value back clamps it; with a read-only text it is already in range.
    const int value = sender->value();
    sender->setValue(value);
}

void TfrmMain::btnFClick() {
    try {
        CommitPending();
        QtStringTable sgF(*frmF->sgF);
        FillForcesGrid(Frame(), sgF, DecimalSeparator(), Units());
        FrameModel read;
        if (frmF->ShowModal([&] { read = ReadForcesGrid(Frame(), sgF, DecimalSeparator()); }) != 1)
            return;
        Frame().ForceX = read.ForceX;
        FrameChanged();
    } catch (const std::exception& e) {
        ReportError(e);
    }
}

void TfrmMain::pbPreviewPaint() {
    try {
        kivrel::DrawPreview(pbPreview->Canvas(), pbPreview->width(), pbPreview->height(),
                            seX->value(), seY->value(), Frame().SpaceX, Frame().SpaceY,
                            Properties().bases);
        reportedFailure_.reset();
    } catch (const std::exception& e) {
        if (drawingDirectly_) {
            // The handler that asked for the drawing reports it.
            directFailure_ = std::current_exception();
            reportedFailure_ = CurrentDrawingInputs();
            return;
        }
        // The same frame fails at every repaint: report it once until the frame
        // changes or a drawing succeeds, after the paint event, since a modal
        // box must not open inside it.
        DrawingInputs inputs = CurrentDrawingInputs();
        if (reportedFailure_ == inputs)
            return;
        reportedFailure_ = std::move(inputs);
        QMetaObject::invokeMethod(
            this, [message = QString::fromStdString(e.what())] { ShowErrorMessage(message); },
            Qt::QueuedConnection);
    }
}

void TfrmMain::XChange() {
    try {
        // Bound to both the count and the spacing, so either change applies the two together. If
        // the text is refused with an exception, the redraw is skipped.
        ApplyDirX(Frame(), seX->value(), TextOf(edX), DecimalSeparator());
        DrawPreview();
    } catch (const std::exception& e) {
        ReportError(e);
    }
}

void TfrmMain::YChange() {
    try {
        ApplyDirY(Frame(), seY->value(), TextOf(edY), DecimalSeparator());
        DrawPreview();
    } catch (const std::exception& e) {
        ReportError(e);
    }
}

void TfrmMain::FormCreate() {
    try {
        // Lowering a maximum also lowers a value above it, so both limits are set before InitFrame
        // reads the values.
        seX->setMaximum(MaxCount);
        seY->setMaximum(MaxCount);
        InitFrame(Frame(), seX->value(), seY->value(), TextOf(edX), TextOf(edY),
                  DecimalSeparator());
    } catch (const std::exception& e) {
        ReportError(e);
    }
}

void TfrmMain::btnGridClick() {
    try {
        CommitPending();
        QtStringTable sgL(*frmGrid->sgL);
        QtStringTable sgH(*frmGrid->sgH);
        FillSpacingGrids(Frame(), sgL, sgH, DecimalSeparator(), Units());
        FrameModel read;
        const auto check = [&] { read = ReadSpacingGrids(Frame(), sgL, sgH, DecimalSeparator()); };
        if (frmGrid->ShowModal(check) != 1)
            return;
        Frame().SpaceX = read.SpaceX;
        Frame().SpaceY = read.SpaceY;
        FrameChanged();
        DrawPreview();
    } catch (const std::exception& e) {
        ReportError(e);
    }
}

void TfrmMain::btnAnalysClick() {
    try {
        RunAnalysis(Frame(), PortalOptionsOf(Properties()));
        QtStringTable table(*frmAnalys->sgOut);
        FillResultTable(Frame(), table, DecimalSeparator());
        frmAnalys->ShowModal();
    } catch (const std::exception& e) {
        ReportError(e);
    }
}

void TfrmMain::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    const int menu = MenuBarHeight(*MainMenu1);
    // A height of 0 means the desktop shows the menus itself, and the bar is left alone.
    if (menu > 0)
        MainMenu1->setGeometry(0, 0, width(), menu);
    clientArea_->setGeometry(0, menu, width(), height() - menu);
    // At the first size of 689 by 497 this gives 689 - 144 - 9 = 536 by 497 - 8 - 8 = 481, and the
    // paint box inside it 520 by 457, the same as in the constructor.
    GroupBox3->setGeometry(kPreviewBoxLeft, kPreviewBoxTop,
                           clientArea_->width() - kPreviewBoxLeft - kPreviewBoxRight,
                           clientArea_->height() - kPreviewBoxTop - kPreviewBoxBottom);
    pbPreview->setGeometry(kPaintBoxLeft, kPaintBoxTop,
                           GroupBox3->width() - kPaintBoxLeft - kPaintBoxRight,
                           GroupBox3->height() - kPaintBoxTop - kPaintBoxBottom);
}

// Draws the preview immediately and passes a failure on as an exception. An exception cannot cross
// Qt's event handling, so pbPreviewPaint leaves it in directFailure_ and it is thrown again here.
void TfrmMain::DrawPreview() {
    drawingDirectly_ = true;
    directFailure_ = nullptr;
    // repaint paints before it returns, as the flag around it requires; update would only queue
    // the painting until the flag is off again. While the window is hidden nothing is painted and
    // no failure comes out.
    pbPreview->repaint();
    drawingDirectly_ = false;
    // Emptied before the throw, so the member does not hold on to an exception already delivered.
    if (std::exception_ptr failure = std::exchange(directFailure_, nullptr))
        std::rethrow_exception(failure);
}

// Collects what a drawing depends on, so that two failures can be compared. There is one bay fewer
// than column lines: 4 lines and 5 storeys give 3 widths followed by 5 heights, 8 values in all.
// The MaxCount tests keep the indexes within the limit set on the counts.
TfrmMain::DrawingInputs TfrmMain::CurrentDrawingInputs() const {
    DrawingInputs inputs{seX->value(), seY->value(), {}};
    for (int k = 0; k < inputs.columnLines - 1 && k < MaxCount; ++k)
        inputs.spaces.push_back(Frame().SpaceX[static_cast<std::size_t>(k)]);
    for (int k = 0; k < inputs.storeys && k < MaxCount; ++k)
        inputs.spaces.push_back(Frame().SpaceY[static_cast<std::size_t>(k)]);
    return inputs;
}

// Replaces the start frame with round values in the user's stored default units. Nothing stored,
// or the built-in units, leaves the frame from FormCreate.
void TfrmMain::ApplyStartUpUnits() {
    const std::optional<units::FrameUnits> stored = StoredDefaultUnits();
    if (!stored || stored->IsDefault())
        return;
    try {
        const StartUpValues values = StartUpValuesIn(*stored);
        const char separator = DecimalSeparator();
        {
            // Without the blockers each setText would run XChange or YChange and then
            // UpdateCaption, while the other spacing still has its old text.
            const QSignalBlocker blockSpaceX(edX), blockSpaceY(edY);
            edX->setText(QString::fromStdString(FloatToStr(values.bay, separator)));
            edY->setText(QString::fromStdString(FloatToStr(values.height, separator)));
        }
        InitFrame(Frame(), seX->value(), seY->value(), TextOf(edX), TextOf(edY), separator);
        // Must follow InitFrame, which sets up the frame anew from the two texts and is given no
        // force. The units are changed after it, so a throw in InitFrame leaves them as they were.
        Frame().ForceX.fill(values.force);
        Units() = *stored;
        ShowUnits();
    } catch (const std::exception& e) {
        ReportError(e);
    }
}

void TfrmMain::ShowUnits() {
    const QString length = QString::fromStdString(std::string(units::Word(Units().length)));
    for (QLabel* label : {Label5, Label6}) {
        label->setText(length);
        // Unit words differ in width, so the labels are sized again.
        label->adjustSize();
    }
}

void TfrmMain::About1Click() {
    QMessageBox box(QMessageBox::NoIcon, "About KIVREL", AboutText(), QMessageBox::Ok, this);
    box.setObjectName("AboutBox");
    // As plain text the line breaks are kept and nothing is read as markup.
    box.setTextFormat(Qt::PlainText);
    box.setIconPixmap(QApplication::windowIcon().pixmap(32, 32));
    box.exec();
}

}  // namespace kivrel
