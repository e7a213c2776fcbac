#include <QApplication>
#include <QByteArray>
#include <QFile>
#include <iostream>
#include <string>
#include <vector>

#include "forms/AppIcon.h"
#include "forms/CommandLine.h"
#include "forms/Startup.h"

int main(int argc, char* argv[]) {
    // --help and --version need no display, so they come before the application.
    const kivrel::ProgramOptions asked =
        kivrel::ParseProgramOptions(std::vector<std::string>(argv + 1, argv + argc));
    if (asked.help || asked.version) {
        std::cout << (asked.help ? kivrel::ProgramHelpText() : kivrel::ProgramVersionText());
        return std::cout.flush() ? 0 : 1;
    }
    QApplication app(argc, argv);  // takes Qt's own options out of argv
    const kivrel::ProgramOptions options =
        kivrel::ParseProgramOptions(std::vector<std::string>(argv + 1, argv + argc));
    if (!options.error.empty()) {
        std::cerr << "kivrel: " << options.error << " (see kivrel --help)\n";
        return 2;
    }
    app.setWindowIcon(kivrel::AppIcon());
    kivrel::Windows windows;
    kivrel::frmMain->show();
    // After the start-up frame: a file that does not read leaves it, with its error box.
    if (!options.frameFile.empty())
        kivrel::frmMain->OpenFrameFile(
            QFile::decodeName(QByteArray::fromStdString(options.frameFile)));
    return app.exec();
}
