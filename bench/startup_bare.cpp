// A bare Qt window of the main window's size, measured the same way. It draws
// one line of text, as any window with a caption or a label does, so both
// sides load the font database.
#include <QPainter>
#include <QWidget>

#include "bench/startup_child.h"

namespace {

class Bare : public QWidget {
protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        painter.fillRect(rect(), Qt::black);
        painter.setPen(Qt::white);
        painter.drawText(10, 20, "1");
    }
};

}  // namespace

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    FirstPaintSignal signal("bare");
    app.installEventFilter(&signal);
    Bare window;
    window.setObjectName("bare");
    window.resize(689, 497);
    window.show();
    return app.exec();
}
