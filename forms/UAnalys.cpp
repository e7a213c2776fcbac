/*
 * Shows the analysis result in a grid and lets the user save, print, preview, copy or export it.
 * Saving, printing and copying read the grid through a QtStringTable, whereas the report and the
 * member forces are computed afresh from the program's frame. ShowModal sets the caption and fits
 * the columns before the window runs, so the grid has to be filled before that call. The print
 * commands share one printer, and each save dialog is made at its first use and then remembers its
 * last file. The menu handlers that do this work catch their own exceptions and report them.
 */
#include "forms/UAnalys.h"

#include "render/DesignFont.h"

#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFont>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QHeaderView>
#include <QKeyEvent>
#include <QKeySequence>
#include <QMessageBox>
#include <QPainter>
#include <QStyle>
#include <QStyledItemDelegate>
#include <QVBoxLayout>
#include <algorithm>
#include <ctime>
#include <exception>

#include "editing/ClipboardText.h"
#include "forms/ErrorReport.h"
#include "forms/Printers.h"
#include "forms/QtStringTable.h"
#include "forms/UMain.h"
#include "forms/UReport.h"
#include "forms/WindowFrame.h"
#include "methods/MemberCsv.h"
#include "methods/Methods.h"
#include "render/Printing.h"
#include "render/ReportPdf.h"
#include "report/DocumentNames.h"
#include "report/Report.h"
#include "results/TextExport.h"
#include "runtime/FileBytes.h"

namespace kivrel {

// Null until Windows::BuildHiddenWindows creates the output window, and null again once Windows is
// being destroyed.
TfrmAnalys* frmAnalys = nullptr;

namespace {

// Both the starting width of a column and the least that FitColumnsToText falls back on when the
// user has not chosen another.
constexpr int kColWidth = 64;
constexpr int kRowHeight = 24;
constexpr int kTextMargin = 2;

// Every cell shows its text 2 pixels from its left and top edges, cut off at
// its right edge rather than elided, as string grids draw them.
class GridCellDelegate : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override {
        QStyleOptionViewItem cell = option;
        initStyleOption(&cell, index);
        const QString text = cell.text;
        // The style still draws the background, selection and focus, but with no text of its own,
        // which it would place and shorten by its own rules.
        cell.text.clear();
        const QStyle* style = cell.widget ? cell.widget->style() : QApplication::style();
        style->drawControl(QStyle::CE_ItemViewItem, &cell, painter, cell.widget);
        const bool selected = cell.state & QStyle::State_Selected;
        // The view uses the same painter for the cells that follow, so the clip, font and pen set
        // here have to be undone.
        painter->save();
        painter->setClipRect(cell.rect);
        painter->setFont(cell.font);
        painter->setPen(cell.palette.color(selected ? QPalette::HighlightedText : QPalette::Text));
        // Only the left and top edges move in by the margin; the right edge stays, so a long text
        // runs up to the cell border before it is cut.
        painter->drawText(cell.rect.adjusted(kTextMargin, kTextMargin, 0, 0),
                          Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine, text);
        painter->restore();
    }
};

}  // namespace

TSaveDialog::TSaveDialog(QWidget* parent)
    : TSaveDialog(parent, "Save Output Result", "*.Txt", "TXT", "Kivrel-Output") {
    setObjectName("SaveDialog1");
}

TSaveDialog::TSaveDialog(QWidget* parent, const QString& title, const QString& filter,
                         const QString& suffix, const QString& proposal)
    : QFileDialog(parent, title) {
    // Selects Qt's own dialog in place of the system's. Qt asks for this option to be set before
    // the other properties, hence its place at the top.
    setOption(QFileDialog::DontUseNativeDialog);
    setAcceptMode(QFileDialog::AcceptSave);
    setFileMode(QFileDialog::AnyFile);
    setNameFilter(filter);
    setDefaultSuffix(suffix);
    fileName_ = proposal;
}

// Opens with the last accepted name, or with the proposal the first time. A cancelled dialog
// leaves fileName_ alone, so the same name is offered again.
bool TSaveDialog::Execute() {
    selectFile(fileName_);
    if (exec() != QDialog::Accepted)
        return false;
    const QStringList files = selectedFiles();
    if (files.isEmpty())
        return false;
    fileName_ = files.first();
    return true;
}

void TSaveDialog::accept() {
    // Qt's dialog would take a name in a folder that does not exist.
    const QStringList files = selectedFiles();
    if (!files.isEmpty()) {
        const QFileInfo info(files.first());
        // The name of an existing folder is let through, because Qt's dialog handles that case
        // itself. Returning without calling the base accept keeps the dialog open for another try.
        if (!info.isDir() && !info.absoluteDir().exists()) {
            QMessageBox::warning(this, windowTitle(),
                                 QString("%1\nThe folder does not exist.\nCheck the path and try "
                                         "again.")
                                     .arg(QDir::toNativeSeparators(info.absoluteFilePath())));
            return;
        }
    }
    QFileDialog::accept();
}

TfrmAnalys::TfrmAnalys(QWidget* parent) : QDialog(parent) {
    setObjectName("frmAnalys");
    setWindowTitle("Analysis Output Result (UNITS = Kg-m)");
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowSystemMenuHint | Qt::WindowMaximizeButtonHint |
                   Qt::WindowCloseButtonHint);
    setFont(DesignFont());
    // The sizes are meant for the whole window, while resize and setMinimumSize count the area
    // inside the frame, so the frame is taken off.
    resize(640 - kFrameWidth, 590 - kFrameHeight);
    setMinimumSize(640 - kFrameWidth, 480 - kFrameHeight);

    MainMenu1 = new QMenuBar(this);
    MainMenu1->setObjectName("MainMenu1");
    File1 = MainMenu1->addMenu("&File");
    File1->setObjectName("File1");
    Save1 = File1->addAction("&Save...");
    Save1->setObjectName("Save1");
    Save1->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_S));
    Print1 = File1->addAction("&Print...");
    Print1->setObjectName("Print1");
    Print1->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_P));
    PrintPreview1 = File1->addAction("Print Pre&view...");
    PrintPreview1->setObjectName("PrintPreview1");
    N1 = File1->addSeparator();
    N1->setObjectName("N1");
    Close1 = File1->addAction("&Close");
    Close1->setObjectName("Close1");
    // Menus stand in the order they are added, so this call puts View between File and Export. It
    // needs MainMenu1 to exist already.
    MakeViewMenu();
    Export1 = MainMenu1->addMenu("&Export");
    Export1->setObjectName("Export1");
    ExportReport1 = Export1->addAction("&Report (PDF)...");
    ExportReport1->setObjectName("ExportReport1");
    ExportReport1->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_R));
    ExportMembers1 = Export1->addAction("&Member Forces (CSV)...");
    ExportMembers1->setObjectName("ExportMembers1");

    // Heading row and column as header sections: 5 by 5 cells before any analysis.
    sgOut = new QTableWidget(4, 4, this);
    sgOut->setObjectName("sgOut");
    sgOut->setFont(ResultGridFont());
    sgOut->setShowGrid(false);
    sgOut->setFrameStyle(QFrame::Box | QFrame::Plain);
    sgOut->setLayoutDirection(Qt::LeftToRight);
    sgOut->setSelectionMode(QAbstractItemView::ContiguousSelection);
    sgOut->setSelectionBehavior(QAbstractItemView::SelectItems);
    sgOut->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // A view does not own its delegate; giving it the grid as parent is what gets it deleted.
    sgOut->setItemDelegate(new GridCellDelegate(sgOut));
    sgOut->setTextElideMode(Qt::ElideNone);
    sgOut->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    sgOut->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    QHeaderView* top = sgOut->horizontalHeader();
    top->setMinimumSectionSize(1);
    top->setDefaultSectionSize(kColWidth);
    top->setSectionResizeMode(QHeaderView::Interactive);
    top->setDefaultAlignment(Qt::AlignLeft | Qt::AlignTop);
    top->setFixedHeight(kRowHeight);
    connect(top, &QHeaderView::sectionResized, this, [this](int column, int, int size) {
        // Widths set by FitColumnsToText also arrive here and must not count as the user's choice.
        // The test for a negative column protects the conversion to an unsigned index.
        if (fitting_ || column < 0)
            return;
        const auto c = static_cast<std::size_t>(column);
        // Columns skipped over get the default: if column 3 is the first one dragged, the list
        // grows to four entries, with 64 for columns 0 to 2.
        if (chosenWidths_.size() <= c)
            chosenWidths_.resize(c + 1, kColWidth);
        chosenWidths_[c] = size;
    });
    QHeaderView* left = sgOut->verticalHeader();
    left->setMinimumSectionSize(1);
    left->setDefaultSectionSize(kRowHeight);
    left->setSectionResizeMode(QHeaderView::Fixed);
    left->setDefaultAlignment(Qt::AlignLeft | Qt::AlignTop);
    left->setFixedWidth(kColWidth);
    QtStringTable labels(*sgOut);  // labels every header section
    Copy1 = new QAction("Copy", sgOut);
    Copy1->setObjectName("Copy1");
    Copy1->setShortcut(QKeySequence::Copy);
    // The shortcut works while the grid or a child of it has the focus, not in the whole window.
    Copy1->setShortcutContext(Qt::WidgetWithChildrenShortcut);
    Copy1->setShortcutVisibleInContextMenu(true);
    sgOut->addAction(Copy1);
    CopyValues1 = new QAction("Copy Values", sgOut);
    CopyValues1->setObjectName("CopyValues1");
    CopyValues1->setShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_C));
    CopyValues1->setShortcutContext(Qt::WidgetWithChildrenShortcut);
    CopyValues1->setShortcutVisibleInContextMenu(true);
    sgOut->addAction(CopyValues1);
    sgOut->setContextMenuPolicy(Qt::ActionsContextMenu);
    sgOut->setFocus();

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->setMenuBar(MainMenu1);
    layout->addWidget(sgOut);

    // SaveDialog1 is made at the first Save...: building Qt's file dialog
    // would take longer than the rest of the start-up together.

    connect(Save1, &QAction::triggered, this, &TfrmAnalys::Save1Click);
    connect(Print1, &QAction::triggered, this, &TfrmAnalys::Print1Click);
    connect(PrintPreview1, &QAction::triggered, this, &TfrmAnalys::PrintPreview1Click);
    connect(Close1, &QAction::triggered, this, &TfrmAnalys::Close1Click);
    connect(Copy1, &QAction::triggered, this, &TfrmAnalys::Copy1Click);
    connect(CopyValues1, &QAction::triggered, this, &TfrmAnalys::CopyValues1Click);
    connect(ExportReport1, &QAction::triggered, this, &TfrmAnalys::ExportReport1Click);
    connect(ExportMembers1, &QAction::triggered, this, &TfrmAnalys::ExportMembers1Click);
}

void TfrmAnalys::Save1Click() {
    try {
        // The lines are taken from the grid before the dialog opens, so a failure to build them is
        // reported before the user is asked for a name.
        const std::vector<std::string> lines = BuildResultLines(QtStringTable(*sgOut));
        if (!SaveDialog1)
            SaveDialog1 = new TSaveDialog(this);
        if (!SaveDialog1->Execute())
            return;
        SaveResultLines(lines, QFile::encodeName(SaveDialog1->FileName()).toStdString());
    } catch (const std::exception& e) {
        ReportError(e);
    }
}

// With no main window an empty path is passed on, and FrameDocumentName decides what name that
// gives.
std::string PrintedFrameName() {
    return FrameDocumentName(frmMain ? QFile::encodeName(frmMain->FrameFilePath()).toStdString()
                                     : std::string());
}

// Made at first use and then kept, so settings made on it in one print dialog are still there for
// the next print, preview or report.
QPrinter& TfrmAnalys::Printer() {
    if (!printer_)
        printer_ = std::make_unique<QPrinter>(QPrinter::HighResolution);
    return *printer_;
}

void TfrmAnalys::Print1Click() {
    try {
        // On paper a long value widens its column rather than run into the next.
        const QtStringTable table(*sgOut);
        // The same widths go into the lines and into the print job, so that the job splits the
        // lines where the columns were laid out.
        const std::vector<std::size_t> widths = TableColumnWidths(table);
        const std::vector<std::string> lines = BuildTableLines(table, widths);
        const PrintHeading heading{PrintedFrameName(), units::UnitsHeading(Units())};
        // The orientation is set before the dialog opens and not inside the job, so the dialog
        // starts from it.
        OrientForResultLines(Printer(), lines);
        PrintWithDialog(this, Printer(), [lines, heading, widths](QPrinter& printer) {
            PrintResultLines(printer, lines, heading, widths);
        });
    } catch (const std::exception& e) {
        ReportError(e);
    }
}

void TfrmAnalys::PrintPreview1Click() {
    try {
        // On paper a long value widens its column rather than run into the next.
        const QtStringTable table(*sgOut);
        const std::vector<std::size_t> widths = TableColumnWidths(table);
        const std::vector<std::string> lines = BuildTableLines(table, widths);
        const PrintHeading heading{PrintedFrameName(), units::UnitsHeading(Units())};
        OrientForResultLines(Printer(), lines);
        // The job may run more than once, for the preview's pages and again when printing from it.
        // It holds its own copies of the lines, heading and widths and changes none of them.
        PrintPreview(this, Printer(), [lines, heading, widths](QPrinter& printer) {
            PrintResultLines(printer, lines, heading, widths);
        });
    } catch (const std::exception& e) {
        ReportError(e);
    }
}

void TfrmAnalys::Close1Click() {
    close();
}

void TfrmAnalys::Copy1Click() {
    CopySelection(&SelectionWithHeadingsText);
}

void TfrmAnalys::CopyValues1Click() {
    CopySelection(&SelectionValuesText);
}

// The function passed in decides the form of the text, with headings or values only; finding the
// selected rectangle is common to both commands. With nothing selected the clipboard keeps its
// content.
void TfrmAnalys::CopySelection(std::string (*build)(const StringTable&, int, int, int, int)) {
    try {
        const QList<QTableWidgetSelectionRange> ranges = sgOut->selectedRanges();
        if (ranges.isEmpty())
            return;
        // One rectangle in a contiguous selection, though Qt may hand it over in pieces.
        int left = ranges.first().leftColumn(), top = ranges.first().topRow();
        int right = ranges.first().rightColumn(), bottom = ranges.first().bottomRow();
        for (const QTableWidgetSelectionRange& r : ranges) {
            // Grows the first piece to the smallest rectangle around all of them, which is the
            // selection itself because the grid allows only contiguous ones.
            left = std::min(left, r.leftColumn());
            top = std::min(top, r.topRow());
            right = std::max(right, r.rightColumn());
            bottom = std::max(bottom, r.bottomRow());
        }
        // The text builders count cells as a string grid does, with row 0 and column 0 as
        // headings, hence the added 1. Table columns 0 to 2 and rows 1 to 3 become columns 1 to 3
        // and rows 2 to 4.
        const std::string text =
            build(QtStringTable(*sgOut), left + 1, top + 1, right + 1, bottom + 1);
        QGuiApplication::clipboard()->setText(QString::fromStdString(text));
    } catch (const std::exception& e) {
        ReportError(e);
    }
}

// Both exports are of the program's frame, which the analysis shown has just filled.
void TfrmAnalys::ExportReport1Click() {
    try {
        // As with the other dialogs kept in a program-wide variable, the constructor is relied on
        // to set frmReport, which is used on the next line.
        if (!frmReport)
            frmReport = new TfrmReport(this);
        const int answer = frmReport->ShowModal();
        if (answer != TfrmReport::kOk && answer != TfrmReport::kPrint)
            return;
        const ReportChoices choices = frmReport->Choices();
        const ReportOptions options{.title = choices.title,
                                    .author = choices.author,
                                    .compare = choices.compare,
                                    .working = choices.working,
                                    .decimalSeparator = DecimalSeparator(),
                                    .time = LocalReportTime(std::time(nullptr))};
        // Analysing for the report is put off until it is needed, so that cancelling the file
        // dialog costs no analysis. The time in the options is already fixed by then.
        const auto report = [&] {
            return BuildReport(AnalyseForReport(CurrentFrameInput(), choices.compare), options);
        };
        if (answer == TfrmReport::kPrint) {
            // The document is built while the job is being made, before the print dialog opens, so
            // an error in the analysis is caught below and no dialog appears.
            PrintWithDialog(this, Printer(), [document = report()](QPrinter& printer) {
                PrintReport(document, printer);
            });
            return;
        }
        const QString suggestion = QString::fromStdString(SuggestedReportName(
            frmMain ? QFile::encodeName(frmMain->FrameFilePath()).toStdString() : std::string()));
        if (!ReportSaveDialog1) {
            ReportSaveDialog1 = new TSaveDialog(this, "Export Report", "*.pdf", "pdf", suggestion);
            ReportSaveDialog1->setObjectName("ReportSaveDialog1");
        } else {
            // The folder saved in last, with the name of the frame shown now.
            const QFileInfo last(ReportSaveDialog1->FileName());
            // An accepted name is absolute, so its folder is kept: after saving as old.pdf in a
            // folder, the name suggested for the next frame is offered in that same folder. A name
            // that is still relative means no file has been accepted yet, and the bare suggestion
            // is used.
            ReportSaveDialog1->SetFileName(last.isAbsolute() ? last.dir().filePath(suggestion)
                                                             : suggestion);
        }
        if (!ReportSaveDialog1->Execute())
            return;
        SaveReportPdf(report(), QFile::encodeName(ReportSaveDialog1->FileName()).toStdString());
    } catch (const std::exception& e) {
        ReportError(e);
    }
}

void TfrmAnalys::ExportMembers1Click() {
    try {
        // The text is computed before any file is chosen, so an analysis that fails does not ask
        // for a name first. The bases are the current ones from the member properties.
        const std::string csv = MemberCsvText(PortalMembers(Frame(), Properties().bases), Units());
        if (!MembersSaveDialog1) {
            MembersSaveDialog1 =
                new TSaveDialog(this, "Export Member Forces", "*.csv", "csv", "Kivrel-Members");
            MembersSaveDialog1->setObjectName("MembersSaveDialog1");
        }
        // Unlike the report's dialog, this one proposes the last accepted name even when another
        // frame is shown.
        if (!MembersSaveDialog1->Execute())
            return;
        SaveFileBytes(QFile::encodeName(MembersSaveDialog1->FileName()).toStdString(), csv);
    } catch (const std::exception& e) {
        ReportError(e);
    }
}

int TfrmAnalys::ShowModal() {
    // The caption names the units of the frame just analysed.
    setWindowTitle(QString::fromStdString(
        "Analysis Output Result (UNITS = " + units::UnitsHeading(Units()) + ")"));
    // Centred at the first showing only; after that the window stays where the user left it.
    if (!shownBefore_) {
        CentreOnDesktop(*this);
        shownBefore_ = true;
    }
    // Repeated at each showing, since the grid may hold longer or shorter texts than last time.
    FitColumnsToText();
    sgOut->setFocus();
    exec();
    // The answer is the same however the window was closed, so callers learn nothing from it.
    return 2;
}

void TfrmAnalys::FitColumnsToText() {
    // Setting a width emits sectionResized at once. Without this flag the fitted widths would be
    // stored as the user's own, and a column widened for one long value would not narrow again for
    // the next analysis.
    fitting_ = true;
    const QFontMetrics metrics(sgOut->font());
    const int blank = metrics.horizontalAdvance(QLatin1Char(' '));
    const int columns = sgOut->columnCount();
    // A column the table lost comes back as a new one, 64 pixels wide.
    if (chosenWidths_.size() > static_cast<std::size_t>(columns))
        chosenWidths_.resize(static_cast<std::size_t>(columns));
    for (int c = 0; c < columns; ++c) {
        // Both the heading and the cells count, and cells without an item are passed over.
        int longest = 0;
        if (const QTableWidgetItem* heading = sgOut->horizontalHeaderItem(c))
            longest = metrics.horizontalAdvance(heading->text());
        for (int r = 0; r < sgOut->rowCount(); ++r)
            if (const QTableWidgetItem* item = sgOut->item(r, c))
                longest = std::max(longest, metrics.horizontalAdvance(item->text()));
        const auto k = static_cast<std::size_t>(c);
        const int chosen = k < chosenWidths_.size() ? chosenWidths_[k] : kColWidth;
        // The chosen width is a lower limit. With a blank of 4 pixels, a text of 80 gives 2 + 80 +
        // 4 = 86 and widens a column of 64, while a text of 40 needs 46 and leaves it at 64.
        sgOut->setColumnWidth(c, std::max(chosen, kTextMargin + longest + blank));
    }
    // Cleared last, so that from here on a column dragged by the user is recorded again.
    fitting_ = false;
}

void TfrmAnalys::keyPressEvent(QKeyEvent* event) {
    // Esc does not close the output window; only File, Close and the close box do.
    if (event->key() == Qt::Key_Escape) {
        // QDialog would reject the dialog on this key. Accepting the event also stops Qt from
        // passing it on to a parent widget.
        event->accept();
        return;
    }
    QDialog::keyPressEvent(event);
}

}  // namespace kivrel
