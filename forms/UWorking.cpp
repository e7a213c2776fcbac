/*
 * Shows the worked solution of a frame in a modal window and lets the user copy or save it.
 * ShowModal keeps a copy of the input, and cbWorkingMethodChange builds the working from it, at
 * the start and again at each change of method. The result stays in working_, from which the
 * view's HTML and the saved file are both made. Copying goes through TWorkingView, which puts HTML
 * and a plain text from WorkingSelectionText on the clipboard. Failures in building or saving are
 * caught in the slots and reported there.
 */
#include "forms/UWorking.h"

#include "render/DesignFont.h"

#include <QFile>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QKeySequence>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocumentFragment>
#include <QVBoxLayout>
#include <algorithm>
#include <exception>
#include <string>

#include "forms/ErrorReport.h"
#include "forms/UAnalys.h"
#include "forms/UMain.h"
#include "forms/WindowFrame.h"
#include "methods/Methods.h"
#include "runtime/FileBytes.h"

namespace kivrel {
namespace {

// The choices of cbWorkingMethod, in its order.
constexpr Method kMethods[] = {Method::Portal, Method::Cantilever};

}  // namespace

TWorkingView::TWorkingView(QWidget* parent) : QTextBrowser(parent) {
    setReadOnly(true);
    setOpenLinks(false);
    setUndoRedoEnabled(false);
    // The keyboard selects and copies too, as in any text.
    setTextInteractionFlags(Qt::TextBrowserInteraction | Qt::TextSelectableByKeyboard);
}

// Called by Qt for a copy or a drag; the caller takes ownership of the returned object. Programs
// that take no HTML fall back on the plain text.
QMimeData* TWorkingView::createMimeDataFromSelection() const {
    auto* data = new QMimeData;
    const QTextCursor cursor = textCursor();
    data->setHtml(cursor.selection().toHtml());
    data->setText(WorkingSelectionText(*this));
    return data;
}

void TWorkingView::keyPressEvent(QKeyEvent* event) {
    // Ctrl+C copies through this view's own mime data, whichever of the
    // view and the Edit menu's shortcut the key reaches.
    if (event->matches(QKeySequence::Copy)) {
        copy();
        event->accept();
        return;
    }
    QTextBrowser::keyPressEvent(event);
}

// Walks the blocks the selection touches and clips each fragment to it, because only the fragments
// carry the subscript format. With "V" at position 10 and a subscript "s" at 11, a selection from
// 10 to 12 gives "V_s". An empty selection gives an empty text.
QString WorkingSelectionText(const QTextEdit& view) {
    const QTextCursor cursor = view.textCursor();
    const int start = cursor.selectionStart();
    const int end = cursor.selectionEnd();
    QString text;
    const QTextDocument* document = view.document();
    for (QTextBlock block = document->findBlock(start); block.isValid() && block.position() < end;
         block = block.next()) {
        // The first block starts at or before the selection, so line breaks come only between
        // blocks. A block starting exactly at `end` is not visited and adds no trailing break.
        if (block.position() > start)
            text += '\n';
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextFragment fragment = it.fragment();
            const int from = std::max(start, fragment.position());
            // Positions count from the document's start and `to` is exclusive, so a fragment
            // wholly outside the selection has from >= to and is skipped before a "_" could be
            // added.
            const int to = std::min(end, fragment.position() + fragment.length());
            if (from >= to)
                continue;
            if (fragment.charFormat().verticalAlignment() == QTextCharFormat::AlignSubScript)
                text += '_';
            text += fragment.text().mid(from - fragment.position(), to - from);
        }
    }
    // The rich text's no-break spaces read as blanks.
    text.replace(QChar::Nbsp, ' ');
    return text;
}

TfrmWorking::TfrmWorking(QWidget* parent) : QDialog(parent) {
    SetUpResultWindow(*this, "frmWorking", "Worked Solution", 820, 700, 480, 360);

    MainMenu1 = new QMenuBar(this);
    MainMenu1->setObjectName("MainMenu1");
    File1 = MainMenu1->addMenu("&File");
    File1->setObjectName("File1");
    SaveWorking1 =
        AddMenuAction(File1, "SaveWorking1", "Save &As...", QKeySequence(Qt::CTRL | Qt::Key_S));
    N1 = File1->addSeparator();
    N1->setObjectName("N1");
    Close1 = AddMenuAction(File1, "Close1", "&Close");
    Edit1 = MainMenu1->addMenu("&Edit");
    Edit1->setObjectName("Edit1");
    Copy1 = AddMenuAction(Edit1, "Copy1", "&Copy", QKeySequence::Copy);
    SelectAll1 = AddMenuAction(Edit1, "SelectAll1", "Select &All", QKeySequence::SelectAll);

    lblWorkingMethod = new QLabel("&Method:", this);
    lblWorkingMethod->setObjectName("lblWorkingMethod");
    cbWorkingMethod = new QComboBox(this);
    cbWorkingMethod->setObjectName("cbWorkingMethod");
    cbWorkingMethod->addItems({"Portal", "Cantilever"});
    lblWorkingMethod->setBuddy(cbWorkingMethod);
    auto* choices = new QHBoxLayout;
    choices->setContentsMargins(8, 6, 8, 6);
    choices->addWidget(lblWorkingMethod);
    choices->addWidget(cbWorkingMethod);
    choices->addStretch(1);

    meWorking = new TWorkingView(this);
    meWorking->setObjectName("meWorking");

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->setMenuBar(MainMenu1);
    layout->addLayout(choices);
    layout->addWidget(meWorking, 1);

    // Connected only after addItems: adding the first item moves the index from -1 to 0, and the
    // slot would then run before meWorking exists and without a frame.
    connect(cbWorkingMethod, &QComboBox::currentIndexChanged, this,
            &TfrmWorking::cbWorkingMethodChange);
    connect(SaveWorking1, &QAction::triggered, this, &TfrmWorking::SaveWorking1Click);
    connect(Close1, &QAction::triggered, this, &TfrmWorking::Close1Click);
    connect(Copy1, &QAction::triggered, this, &TfrmWorking::Copy1Click);
    connect(SelectAll1, &QAction::triggered, this, &TfrmWorking::SelectAll1Click);
}

// The slot is called directly because the combo box keeps its method between showings, and an
// unchanged index sends no signal for the new input. The window is centred the first time only, so
// later showings leave it where the user moved it.
int TfrmWorking::ShowModal(const FrameInput& input) {
    input_ = input;
    cbWorkingMethodChange();
    if (!shownBefore_) {
        CentreOnDesktop(*this);
        shownBefore_ = true;
    }
    meWorking->setFocus();
    exec();
    return 2;
}

void TfrmWorking::cbWorkingMethodChange() {
    // Cleared before the build, so that when BuildWorking throws, Shown() is empty and saving
    // stays disabled instead of offering the previous method's working.
    working_.reset();
    SaveWorking1->setEnabled(false);
    try {
        // The index selects from kMethods, so the items added in the constructor must keep that
        // array's order; no selection (-1) counts as Portal.
        const int k = std::max(0, cbWorkingMethod->currentIndex());
        working_ = BuildWorking(input_, kMethods[k], DecimalSeparator());
        meWorking->setHtml(QString::fromStdString(WorkingHtml(*working_)));
        SaveWorking1->setEnabled(true);
    } catch (const std::exception& e) {
        // The view says why it is empty; the error box says so once.
        meWorking->setPlainText(QString("No worked solution: %1.").arg(e.what()));
        ReportError(e);
    }
}

void TfrmWorking::SaveWorking1Click() {
    try {
        if (!working_)
            return;
        if (!SaveDialog1) {
            SaveDialog1 = new TSaveDialog(this, "Save Worked Solution",
                                          "HTML document (*.html *.htm);;Plain text (*.txt)",
                                          "html", "Kivrel-Working");
            SaveDialog1->setObjectName("SaveDialog1");
            // The default suffix follows the chosen filter, so a name typed without an extension
            // gets the one that matches it.
            connect(SaveDialog1, &QFileDialog::filterSelected, SaveDialog1,
                    [dialog = SaveDialog1](const QString& filter) {
                        dialog->setDefaultSuffix(filter.contains("*.txt") ? "txt" : "html");
                    });
        }
        if (!SaveDialog1->Execute())
            return;
        // The format is decided by the final path, not by the filter. The name is encoded to the
        // system's file name bytes first, as SaveFileBytes takes a byte string.
        const std::string path = QFile::encodeName(SaveDialog1->FileName()).toStdString();
        SaveFileBytes(path, WorkingFormatOf(path) == WorkingFormat::Html ? WorkingHtml(*working_)
                                                                         : WorkingText(*working_));
    } catch (const std::exception& e) {
        ReportError(e);
    }
}

void TfrmWorking::Copy1Click() {
    meWorking->copy();
}

void TfrmWorking::SelectAll1Click() {
    meWorking->selectAll();
}

void TfrmWorking::Close1Click() {
    close();
}

}  // namespace kivrel
