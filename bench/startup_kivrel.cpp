// The program's own start-up, signalling its preview's first paint; with
// --all-windows, the moment the three hidden windows exist as well.
#include <cstring>

#include "bench/startup_child.h"
#include "forms/AppIcon.h"
#include "forms/Startup.h"

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    const bool allWindows = argc > 1 && std::strcmp(argv[1], "--all-windows") == 0;
    FirstPaintSignal signal("pbPreview", [allWindows] { return !allWindows || kivrel::frmAnalys; });
    app.installEventFilter(&signal);
    app.setWindowIcon(kivrel::AppIcon());
    kivrel::Windows windows;
    kivrel::frmMain->show();
    return app.exec();
}
