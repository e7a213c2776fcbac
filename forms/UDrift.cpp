/*
 * Shows the drift of a frame in a modal window, as a table, a chart and a status line. ShowModal
 * fills the window before it opens it. Fill asks ViewDrift for one view and takes the headings,
 * the rows, the drift and the status from it, so all parts come from the same input. The chart's
 * box keeps the drift it was given and repaints from that.
 */
#include "forms/UDrift.h"

#include "render/DesignFont.h"

#include <QGuiApplication>
#include <QHeaderView>
#include <QPainter>
#include <QScreen>
#include <QStringList>
#include <QTableWidgetItem>
#include <QVBoxLayout>
#include <algorithm>
#include <exception>

#include "drift/DriftChart.h"
#include "drift/DriftTable.h"
#include "forms/ErrorReport.h"
#include "forms/UMain.h"
#include "forms/WindowFrame.h"

namespace kivrel {

TDriftBox::TDriftBox(QWidget* parent) : QWidget(parent) {
    // Qt does not clear the box beforehand with this set, so paintEvent must fill all of it.
    setAttribute(Qt::WA_OpaquePaintEvent);
    setMinimumSize(320, 160);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
}

// With no drift given the box is painted plain white, which also takes away the chart of an
// earlier frame.
void TDriftBox::SetDrift(std::optional<DriftResult> drift) {
    drift_ = std::move(drift);
    update();
}

void TDriftBox::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.fillRect(rect(), Qt::white);
    if (!drift_)
        return;
    try {
        QtVectorCanvas::Attachment attached(canvas_, painter);
        DrawDriftChart(canvas_, *drift_, width(), height());
    } catch (const std::exception&) {
        // The drift was computed before; a paint event reports nothing.
    }
}

TfrmDrift::TfrmDrift(QWidget* parent) : QDialog(parent) {
    SetUpResultWindow(*this, "frmDrift", "Drift", 900, 640, 560, 400);

    MainMenu1 = new QMenuBar(this);
    MainMenu1->setObjectName("MainMenu1");
    File1 = MainMenu1->addMenu("&File");
    File1->setObjectName("File1");
    Close1 = AddMenuAction(File1, "Close1", "&Close");

    sgDrift = new QTableWidget(this);
    sgDrift->setObjectName("sgDrift");
    sgDrift->setEditTriggers(QAbstractItemView::NoEditTriggers);
    sgDrift->setSelectionBehavior(QAbstractItemView::SelectRows);
    sgDrift->setSelectionMode(QAbstractItemView::SingleSelection);
    sgDrift->verticalHeader()->setVisible(false);
    sgDrift->verticalHeader()->setDefaultSectionSize(20);
    sgDrift->horizontalHeader()->setDefaultSectionSize(84);
    pbDrift = new TDriftBox(this);
    pbDrift->setObjectName("pbDrift");
    Splitter1 = MakeSplitter(this, "Splitter1", sgDrift, pbDrift, 1, 2);
    lblDriftStatus = MakeStatusLine(this, "lblDriftStatus");

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->setMenuBar(MainMenu1);
    layout->addWidget(Splitter1, 1);
    layout->addWidget(lblDriftStatus);

    connect(Close1, &QAction::triggered, this, &TfrmDrift::Close1Click);
}

void TfrmDrift::Fill(const FrameInput& input) {
    const DriftView view = ViewDrift(input, DecimalSeparator());
    // The old items are deleted here, and the loop below makes new ones, which the table owns from
    // setItem on.
    sgDrift->clearContents();
    sgDrift->setColumnCount(static_cast<int>(view.headings.size()));
    sgDrift->setRowCount(static_cast<int>(view.rows.size()));
    QStringList labels;
    for (const std::string& h : view.headings)
        labels << QString::fromStdString(h);
    sgDrift->setHorizontalHeaderLabels(labels);
    for (int r = 0; r < static_cast<int>(view.rows.size()); ++r) {
        const std::vector<std::string>& row = view.rows[static_cast<std::size_t>(r)];
        for (int c = 0; c < static_cast<int>(row.size()); ++c) {
            auto* item =
                new QTableWidgetItem(QString::fromStdString(row[static_cast<std::size_t>(c)]));
            // The storey and the yes or no read from the left, the numbers from the right.
            item->setTextAlignment(c == 0 || c == 7 ? Qt::AlignLeft | Qt::AlignVCenter
                                                    : Qt::AlignRight | Qt::AlignVCenter);
            sgDrift->setItem(r, c, item);
        }
    }
    // Every heading whole; no narrower than the default.
    sgDrift->resizeColumnsToContents();
    // A column fitted to 50 pixels is widened to 64, and one fitted to 90 stays at 90.
    for (int c = 0; c < sgDrift->columnCount(); ++c)
        sgDrift->setColumnWidth(c, std::max(sgDrift->columnWidth(c), 64));
    pbDrift->SetDrift(view.drift);
    lblDriftStatus->setText(QString::fromStdString(view.status));
}

int TfrmDrift::ShowModal(const FrameInput& input) {
    Fill(input);
    // The window is sized, centred and split at the first showing; later ones keep the size it was
    // left with. The minimum size is applied last and so wins over a smaller screen.
    if (!shownBefore_) {
        if (const QScreen* screen = QGuiApplication::primaryScreen())
            resize(size()
                       .boundedTo(screen->availableGeometry().size() -
                                  QSize(kFrameWidth, kFrameHeight))
                       .expandedTo(minimumSize()));
        CentreOnDesktop(*this);
        // The splitter shares out its real length in this proportion, so the table gets about a
        // third, 220 of 640.
        Splitter1->setSizes({220, 420});
        shownBefore_ = true;
    }
    sgDrift->setFocus();
    // Returns when the window is closed; ShowModal gives 2 whichever way that happens.
    exec();
    return 2;
}

void TfrmDrift::Close1Click() {
    close();
}

}  // namespace kivrel
