#include <QApplication>
#include <QWidget>

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QWidget window;
    window.setWindowTitle("KIVREL");
    window.resize(689, 497);
    window.show();
    return app.exec();
}
