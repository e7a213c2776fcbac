#include "forms/UMain.h"

#include "forms/SystemLocale.h"
#include "render/DesignFont.h"

#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QDir>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFile>
#include <QFileInfo>
#include <QFocusEvent>
#include <QFont>
#include <QKeySequence>
#include <QLocale>
#include <QMessageBox>
#include <QMetaObject>
#include <QMimeData>
#include <QPainter>
#include <QResizeEvent>
#include <QSignalBlocker>
#include <QTimer>
#include <QUrl>
#include <string>

#include "forms/ErrorReport.h"
#include "forms/GravityTexts.h"
#include "forms/GridTexts.h"
#include "forms/QtStringTable.h"
#include "forms/SectionTexts.h"
#include "forms/UAnalys.h"
#include "forms/UCombinations.h"
#include "forms/UF.h"
#include "forms/UGravity.h"
#include "forms/UGrid.h"
#include "forms/ULoads.h"
#include "forms/USections.h"
#include "forms/UUnits.h"
#include "forms/UnitSettings.h"
#include "forms/WindowFrame.h"
#include "frame/ConvertUnits.h"
#include "frame/FrameFile.h"
#include "loads/LoadTexts.h"
#include "model/Analysis.h"
#include "preview/Preview.h"
#include "results/ResultTable.h"
#include "runtime/Conversions.h"
#include "runtime/FileBytes.h"
#include "units/FrameUnits.h"

namespace kivrel {

TfrmMain* frmMain = nullptr;

namespace {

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

// One local file, whatever its name.
QString DroppedFile(const QMimeData* data) {
    if (!data || !data->hasUrls())
        return QString();
    const QList<QUrl> urls = data->urls();
    if (urls.size() != 1 || !urls.first().isLocalFile())
        return QString();
    return urls.first().toLocalFile();
}

QString AboutText() {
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

FrameInput CurrentFrameInput() {
    FrameInput input = described;
    input.frame = frame;
    return input;
}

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
    File1 = MainMenu1->addMenu("&File");
    File1->setObjectName("File1");
    Open1 = AddMenuAction(File1, "Open1", "&Open Frame...", QKeySequence(Qt::CTRL | Qt::Key_O));
    Recent1 = File1->addMenu("Open &Recent");
    Recent1->setObjectName("Recent1");
    SaveFrame1 =
        AddMenuAction(File1, "SaveFrame1", "&Save Frame", QKeySequence(Qt::CTRL | Qt::Key_S));
    SaveFrameAs1 = AddMenuAction(File1, "SaveFrameAs1", "Save Frame &As...",
                                 QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S));
    N1 = File1->addSeparator();
    N1->setObjectName("N1");
    Quit1 = AddMenuAction(File1, "Quit1", "&Quit", QKeySequence(Qt::CTRL | Qt::Key_Q));
    Frame1 = MainMenu1->addMenu("F&rame");
    Frame1->setObjectName("Frame1");
    Units1 = AddMenuAction(Frame1, "Units1", "&Units...", QKeySequence());
    Sections1 = AddMenuAction(Frame1, "Sections1", "&Sections...", QKeySequence());
    Loads1 = AddMenuAction(Frame1, "Loads1", "Lateral &Loads...", QKeySequence());
    Gravity1 = AddMenuAction(Frame1, "Gravity1", "&Gravity Loads...", QKeySequence());
    Combinations1 = AddMenuAction(Frame1, "Combinations1", "&Combinations...", QKeySequence());
    Help1 = MainMenu1->addMenu("&Help");
    Help1->setObjectName("Help1");
    About1 = AddMenuAction(Help1, "About1", "&About KIVREL", QKeySequence());
    UpdateRecentMenu();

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
    connect(Open1, &QAction::triggered, this, &TfrmMain::Open1Click);
    connect(Recent1, &QMenu::aboutToShow, this, &TfrmMain::UpdateRecentMenu);
    connect(SaveFrame1, &QAction::triggered, this, &TfrmMain::SaveFrame1Click);
    connect(SaveFrameAs1, &QAction::triggered, this, &TfrmMain::SaveFrameAs1Click);
    connect(Quit1, &QAction::triggered, this, &TfrmMain::Quit1Click);
    connect(About1, &QAction::triggered, this, &TfrmMain::About1Click);
    connect(Units1, &QAction::triggered, this, &TfrmMain::Units1Click);
    connect(Sections1, &QAction::triggered, this, &TfrmMain::Sections1Click);
    connect(Loads1, &QAction::triggered, this, &TfrmMain::Loads1Click);
    connect(Gravity1, &QAction::triggered, this, &TfrmMain::Gravity1Click);
    connect(Combinations1, &QAction::triggered, this, &TfrmMain::Combinations1Click);

    FormCreate();
    ApplyStartUpUnits();

    CentreOnDesktop(*this);
}

void TfrmMain::seExit(QSpinBox* sender) {
    // Writing the value back clamps it; with a read-only text it is already in range.
    const int value = sender->value();
    sender->setValue(value);
}

void TfrmMain::btnFClick() {
    try {
        QtStringTable sgF(*frmF->sgF);
        FillForcesGrid(Frame(), sgF, DecimalSeparator(), Units());
        if (frmF->ShowModal() != 1)
            return;
        StoreForcesGrid(Frame(), sgF, DecimalSeparator());
    } catch (const std::exception& e) {
        ReportError(e);
    }
}

void TfrmMain::Loads1Click() {
    try {
        if (!frmLoads)
            new TfrmLoads(this);
        frmLoads->Open(Frame(), Described().loads, Units(), DecimalSeparator());
        if (frmLoads->ShowModal() != 1)
            return;
        loads::StoreGeneratedLoads(Frame(), Described().loads, frmLoads->Result(),
                                   DecimalSeparator());
        UpdateCaption();
    } catch (const std::exception& e) {
        ReportError(e);
    }
}

void TfrmMain::pbPreviewPaint() {
    try {
        kivrel::DrawPreview(pbPreview->Canvas(), pbPreview->width(), pbPreview->height(),
                            seX->value(), seY->value(), Frame().SpaceX, Frame().SpaceY);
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
        QtStringTable sgL(*frmGrid->sgL);
        QtStringTable sgH(*frmGrid->sgH);
        FillSpacingGrids(Frame(), sgL, sgH, DecimalSeparator(), Units());
        if (frmGrid->ShowModal() != 1)
            return;
        StoreSpacingGrids(Frame(), sgL, sgH, DecimalSeparator());
        DrawPreview();
    } catch (const std::exception& e) {
        ReportError(e);
    }
}

void TfrmMain::btnAnalysClick() {
    try {
        RunAnalysis(Frame());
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
    if (menu > 0)
        MainMenu1->setGeometry(0, 0, width(), menu);
    clientArea_->setGeometry(0, menu, width(), height() - menu);
    GroupBox3->setGeometry(kPreviewBoxLeft, kPreviewBoxTop,
                           clientArea_->width() - kPreviewBoxLeft - kPreviewBoxRight,
                           clientArea_->height() - kPreviewBoxTop - kPreviewBoxBottom);
    pbPreview->setGeometry(kPaintBoxLeft, kPaintBoxTop,
                           GroupBox3->width() - kPaintBoxLeft - kPaintBoxRight,
                           GroupBox3->height() - kPaintBoxTop - kPaintBoxBottom);
}

void TfrmMain::DrawPreview() {
    drawingDirectly_ = true;
    directFailure_ = nullptr;
    pbPreview->repaint();
    drawingDirectly_ = false;
    if (std::exception_ptr failure = std::exchange(directFailure_, nullptr))
        std::rethrow_exception(failure);
}

TfrmMain::DrawingInputs TfrmMain::CurrentDrawingInputs() const {
    DrawingInputs inputs{seX->value(), seY->value(), {}};
    for (int k = 0; k < inputs.columnLines - 1 && k < MaxCount; ++k)
        inputs.spaces.push_back(Frame().SpaceX[static_cast<std::size_t>(k)]);
    for (int k = 0; k < inputs.storeys && k < MaxCount; ++k)
        inputs.spaces.push_back(Frame().SpaceY[static_cast<std::size_t>(k)]);
    return inputs;
}

// Frame files.

void TfrmMain::Open1Click() {
    try {
        if (!MayReplaceFrame())
            return;
        const QString path = document_.AskFileToOpen();
        if (!path.isEmpty())
            OpenFrameFile(path);
    } catch (const std::exception& e) {
        ReportError(e);
    }
}

void TfrmMain::OpenRecentClick(const QString& path) {
    if (!QFileInfo::exists(path)) {
        recent_.Remove(path);
        UpdateRecentMenu();
        ShowErrorMessage(path + ": No such file or directory (taken off Open Recent)");
        return;
    }
    OpenAfterAsking(path);
}

void TfrmMain::SaveFrame1Click() {
    if (document_.HasFile())
        SaveFrameTo(document_.Path());
    else
        SaveFrameAs1Click();
}

void TfrmMain::SaveFrameAs1Click() {
    try {
        const QString path = document_.AskFileToSave();
        if (!path.isEmpty())
            SaveFrameTo(path);
    } catch (const std::exception& e) {
        ReportError(e);
    }
}

void TfrmMain::Quit1Click() {
    close();
}

void TfrmMain::ApplyStartUpUnits() {
    const std::optional<units::FrameUnits> stored = StoredDefaultUnits();
    if (!stored || stored->IsDefault())
        return;
    try {
        const StartUpValues values = StartUpValuesIn(*stored);
        const char separator = DecimalSeparator();
        {
            const QSignalBlocker blockSpaceX(edX), blockSpaceY(edY);
            edX->setText(QString::fromStdString(FloatToStr(values.bay, separator)));
            edY->setText(QString::fromStdString(FloatToStr(values.height, separator)));
        }
        InitFrame(Frame(), seX->value(), seY->value(), TextOf(edX), TextOf(edY), separator);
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
        label->adjustSize();
    }
}

void TfrmMain::Units1Click() {
    try {
        if (!frmUnits)
            frmUnits = new TfrmUnits(this);
        if (frmUnits->ShowModal(Units()) != 1)
            return;
        const units::FrameUnits chosen = frmUnits->Chosen();
        if (frmUnits->cbDefault->isChecked())
            StoreDefaultUnits(chosen);
        FrameInput whole = CurrentFrameInput();
        ChangeUnits(whole, chosen, frmUnits->cbConvert->isChecked());
        Described() = whole;
        Frame().SpaceX = whole.frame.SpaceX;
        Frame().SpaceY = whole.frame.SpaceY;
        Frame().ForceX = whole.frame.ForceX;
        {
            // The uniform spacings shown are the first bay and storey, as after
            // opening a file; their change handlers would store them again.
            const char separator = DecimalSeparator();
            const QSignalBlocker blockSpaceX(edX), blockSpaceY(edY);
            edX->setText(QString::fromStdString(SpacingText(Frame().SpaceX[0], separator)));
            edY->setText(QString::fromStdString(SpacingText(Frame().SpaceY[0], separator)));
        }
        ShowUnits();
        UpdateCaption();
        DrawPreview();
    } catch (const std::exception& e) {
        ReportError(e);
    }
}

void TfrmMain::Sections1Click() {
    try {
        if (!frmSections)
            frmSections = new TfrmSections(this);
        TfrmSections& dialog = *frmSections;
        const char separator = DecimalSeparator();
        QtStringTable columnInertia(*dialog.sgColumnInertia), beamInertia(*dialog.sgBeamInertia),
            columnAreas(*dialog.sgColumnAreas);
        FillSectionGrids(Frame(), Properties(), columnInertia, beamInertia, columnAreas, separator);
        const SectionChoices shown = SectionChoicesOf(Properties(), Units(), separator);
        dialog.edModulus->setText(QString::fromStdString(shown.modulus));
        dialog.cbModulusUnit->setCurrentText(QString::fromStdString(shown.modulusUnit));
        dialog.cbInertiaUnit->setCurrentText(QString::fromStdString(shown.inertiaUnit));
        dialog.cbAreaUnit->setCurrentText(QString::fromStdString(shown.areaUnit));
        dialog.edDriftLimit->setText(QString::fromStdString(shown.driftLimit));
        MemberProperties read;
        const auto check = [&] {
            const SectionChoices choices{dialog.edModulus->text().toStdString(),
                                         dialog.cbModulusUnit->currentText().toStdString(),
                                         dialog.cbInertiaUnit->currentText().toStdString(),
                                         dialog.cbAreaUnit->currentText().toStdString(),
                                         dialog.edDriftLimit->text().toStdString()};
            read = ReadSections(Frame(), Properties(), columnInertia, beamInertia, columnAreas,
                                choices, separator);
        };
        if (dialog.ShowModal(check) != 1)
            return;
        Properties() = read;
        UpdateCaption();
    } catch (const std::exception& e) {
        ReportError(e);
    }
}

void TfrmMain::Gravity1Click() {
    try {
        if (!frmGravity)
            frmGravity = new TfrmGravity(this);
        TfrmGravity& dialog = *frmGravity;
        const char separator = DecimalSeparator();
        QtStringTable dead(*dialog.sgDead), live(*dialog.sgLive);
        FillGravityGrids(Frame(), Described().gravity, Units(), dead, live, separator);
        GravityInput read;
        const auto check = [&] {
            read = ReadGravity(Frame(), Described().gravity, dead, live, separator);
        };
        if (dialog.ShowModal(check) != 1)
            return;
        Described().gravity = read;
        UpdateCaption();
    } catch (const std::exception& e) {
        ReportError(e);
    }
}

void TfrmMain::Combinations1Click() {
    try {
        if (!frmCombinations)
            frmCombinations = new TfrmCombinations(this);
        TfrmCombinations& dialog = *frmCombinations;
        const char separator = DecimalSeparator();
        QtStringTable grid(*dialog.sgCombinations);
        FillCombinationGrid(Described().gravity.Combinations, grid, separator);
        std::vector<Combination> read;
        const auto check = [&] { read = ReadCombinations(grid, separator); };
        if (dialog.ShowModal(check) != 1)
            return;
        Described().gravity.Combinations = read;
        UpdateCaption();
    } catch (const std::exception& e) {
        ReportError(e);
    }
}

void TfrmMain::About1Click() {
    QMessageBox box(QMessageBox::NoIcon, "About KIVREL", AboutText(), QMessageBox::Ok, this);
    box.setObjectName("AboutBox");
    box.setTextFormat(Qt::PlainText);
    box.setIconPixmap(QApplication::windowIcon().pixmap(32, 32));
    box.exec();
}

bool TfrmMain::OpenFrameFile(const QString& path) {
    FrameInput input;
    std::string spaceX, spaceY;
    const char separator = DecimalSeparator();
    try {
        input = ReadFrameFile(QFile::encodeName(path).toStdString(), path.toStdString());
        spaceX = SpacingText(input.frame.SpaceX[0], separator);
        spaceY = SpacingText(input.frame.SpaceY[0], separator);
    } catch (const std::exception& e) {
        ReportError(e);
        return false;
    }
    {
        // The model takes the file in one go below; the controls' handlers
        // would store and draw at every step.
        const QSignalBlocker blockDirX(seX), blockDirY(seY), blockSpaceX(edX), blockSpaceY(edY);
        seX->setValue(input.frame.CountX);
        seY->setValue(input.frame.CountY);
        edX->setText(QString::fromStdString(spaceX));
        edY->setText(QString::fromStdString(spaceY));
    }
    try {
        StoreFrameInput(Frame(), Described(), input, spaceX, spaceY, separator);
        ShowUnits();
        document_.SetFile(path, FrameText());
        recent_.Add(document_.Path());
        UpdateRecentMenu();
        UpdateCaption();
        DrawPreview();
    } catch (const std::exception& e) {
        ReportError(e);
    }
    return true;
}

void TfrmMain::closeEvent(QCloseEvent* event) {
    if (MayReplaceFrame())
        event->accept();
    else
        event->ignore();
}

void TfrmMain::dragEnterEvent(QDragEnterEvent* event) {
    if (!DroppedFile(event->mimeData()).isEmpty())
        event->acceptProposedAction();
}

void TfrmMain::dropEvent(QDropEvent* event) {
    const QString path = DroppedFile(event->mimeData());
    if (path.isEmpty())
        return;
    event->acceptProposedAction();
    // The question and the error box are modal: they open once the drop is over.
    QTimer::singleShot(0, this, [this, path] { OpenAfterAsking(path); });
}

std::string TfrmMain::FrameText() const {
    return FrameFileText(CurrentFrameInput());
}

void TfrmMain::UpdateCaption() {
    try {
        setWindowTitle(document_.Caption(document_.HasFile() ? FrameText() : std::string()));
    } catch (const std::exception& e) {
        ReportError(e);
    }
}

void TfrmMain::UpdateRecentMenu() {
    // The menu may be rebuilt from one of its own actions: they go once it is done.
    for (QAction* old : Recent1->actions()) {
        Recent1->removeAction(old);
        old->deleteLater();
    }
    const QStringList files = recent_.Files();
    for (int i = 0; i < files.size(); ++i) {
        QString shown = QDir::toNativeSeparators(files[i]);
        shown.replace('&', "&&");
        QAction* action = Recent1->addAction(QString("&%1 %2").arg(i + 1).arg(shown));
        action->setObjectName(QString("RecentFile%1").arg(i + 1));
        connect(action, &QAction::triggered, this,
                [this, path = files[i]] { OpenRecentClick(path); });
    }
    Recent1->setEnabled(!files.isEmpty());
}

bool TfrmMain::SaveFrameTo(const QString& path) {
    try {
        const std::string text = FrameText();
        SaveFileBytes(QFile::encodeName(path).toStdString(), text);
        document_.SetFile(path, text);
        recent_.Add(document_.Path());
        UpdateRecentMenu();
        UpdateCaption();
        return true;
    } catch (const std::exception& e) {
        ReportError(e);
        return false;
    }
}

bool TfrmMain::MayReplaceFrame() {
    try {
        if (!document_.HasFile() || !document_.Changed(FrameText()))
            return true;
        switch (document_.AskSaveChanges()) {
            case FrameDocument::Answer::Save:
                return SaveFrameTo(document_.Path());
            case FrameDocument::Answer::Discard:
                return true;
            case FrameDocument::Answer::Cancel:
                break;
        }
    } catch (const std::exception& e) {
        ReportError(e);
    }
    return false;
}

void TfrmMain::OpenAfterAsking(const QString& path) {
    if (MayReplaceFrame())
        OpenFrameFile(path);
}

}  // namespace kivrel
