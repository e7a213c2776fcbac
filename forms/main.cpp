#include <QApplication>

#include "forms/AppIcon.h"
#include "forms/UAnalys.h"
#include "forms/UF.h"
#include "forms/UGrid.h"
#include "forms/UMain.h"

using namespace kivrel;

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    app.setWindowIcon(AppIcon());

    // Created once, in this order, and kept until the program ends; the main
    // window's FormCreate runs while it is built, before the others exist.
    TfrmMain mainWindow;
    frmMain = &mainWindow;
    TfrmF forces;
    frmF = &forces;
    TfrmGrid spacing;
    frmGrid = &spacing;
    TfrmAnalys output;
    frmAnalys = &output;

    frmMain->show();
    return app.exec();
}
