#include <QApplication>

#include "forms/AppIcon.h"
#include "forms/Startup.h"

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    app.setWindowIcon(kivrel::AppIcon());
    kivrel::Windows windows;
    kivrel::frmMain->show();
    return app.exec();
}
