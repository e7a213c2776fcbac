// The program's own start-up, signalling its preview's first paint.
#include "bench/startup_child.h"
#include "forms/AppIcon.h"
#include "forms/Startup.h"

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    FirstPaintSignal signal("pbPreview");
    app.installEventFilter(&signal);
    app.setWindowIcon(kivrel::AppIcon());
    kivrel::Windows windows;
    kivrel::frmMain->show();
    return app.exec();
}
