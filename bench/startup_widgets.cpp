// The main window's own widgets with no logic at all: the menu bar, the
// three group boxes, the spin edits, edits, labels and buttons in the same
// places and font, and a black paint box with a grid of lines. What the
// program's start-up costs beyond this is its own.
#include <QAction>
#include <QFont>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPainter>
#include <QPushButton>
#include <QSpinBox>
#include <QWidget>

#include "bench/startup_child.h"

namespace {

// Black, with the start-up frame's 4 by 5 grid of lines in white.
class GridBox : public QWidget {
public:
    explicit GridBox(QWidget* parent) : QWidget(parent) { setAttribute(Qt::WA_OpaquePaintEvent); }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        painter.fillRect(rect(), Qt::black);
        painter.setPen(Qt::white);
        for (int c = 0; c < 4; ++c)
            painter.drawLine(60 + 130 * c, 40, 60 + 130 * c, 420);
        for (int l = 0; l < 5; ++l)
            painter.drawLine(60, 40 + 76 * l, 450, 40 + 76 * l);
    }
};

QLabel* Label(QWidget* parent, const char* text, int left, int top) {
    auto* label = new QLabel(text, parent);
    label->move(left, top);
    label->adjustSize();
    return label;
}

QPushButton* Button(QWidget* parent, const char* text, QRect geometry) {
    auto* button = new QPushButton(text, parent);
    button->setAutoDefault(false);
    button->setGeometry(geometry);
    return button;
}

// A spin edit whose text only the arrows change, as the main window's.
class ReadOnlySpin : public QSpinBox {
public:
    explicit ReadOnlySpin(QWidget* parent) : QSpinBox(parent) { lineEdit()->setReadOnly(true); }
};

QSpinBox* Spin(QWidget* parent, int minimum, int value, int top) {
    auto* spin = new ReadOnlySpin(parent);
    spin->setRange(minimum, 20);
    spin->setValue(value);
    spin->setGeometry(56, top, 49, 22);
    return spin;
}

QLineEdit* Edit(QWidget* parent, const char* text, int top) {
    auto* edit = new QLineEdit(text, parent);
    edit->setGeometry(56, top, 49, 21);
    return edit;
}

}  // namespace

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    FirstPaintSignal signal("pbPreview");
    app.installEventFilter(&signal);

    QWidget window;
    window.setWindowTitle("KIVREL");
    QFont font("DejaVu Sans");
    font.setPointSize(8);
    window.setFont(font);
    auto* menu = new QMenuBar(&window);
    QMenu* file = menu->addMenu("&File");
    file->addAction("&Open Frame...");
    file->addMenu("Open &Recent");
    file->addAction("&Save Frame");
    file->addAction("Save Frame &As...");
    file->addSeparator();
    file->addAction("&Quit");
    menu->addMenu("&Help")->addAction("&About KIVREL");
    const int bar = menu->sizeHint().height();
    auto* client = new QWidget(&window);
    client->setGeometry(0, bar, 689, 497);
    window.resize(689, 497 + bar);

    auto* grid = new QGroupBox("Grid Data", client);
    grid->setGeometry(8, 8, 129, 185);
    Label(grid, "Dir X", 8, 24);
    Spin(grid, 2, 4, 19);
    Spin(grid, 1, 5, 47);
    Label(grid, "Dir Y", 8, 52);
    auto* forces = new QGroupBox("Define Lateral Forces", client);
    forces->setGeometry(8, 200, 129, 89);
    Button(forces, "Fx...", {24, 34, 75, 25});
    Label(grid, "Space X", 8, 80);
    Edit(grid, "4", 77);
    Label(grid, "Space Y", 8, 107);
    Edit(grid, "3", 104);
    Button(grid, "Edit Grid...", {26, 144, 76, 25});
    auto* preview = new QGroupBox("Preview", client);
    preview->setGeometry(144, 8, 536, 481);
    auto* box = new GridBox(preview);
    box->setObjectName("pbPreview");
    box->setGeometry(8, 16, 520, 457);
    Label(grid, "m", 109, 79);
    Label(grid, "m", 109, 105);
    QPushButton* analyse = Button(client, "Start Analys...", {16, 304, 113, 33});
    QFont bold = font;
    bold.setBold(true);
    analyse->setFont(bold);

    window.show();
    return app.exec();
}
