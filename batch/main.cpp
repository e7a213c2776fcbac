#include <QLocale>
#include <QString>

#include <iostream>
#include <string>
#include <vector>

#include "batch/BatchRun.h"

namespace {

// The separator of the regional settings, read as the window reads it.
char SystemDecimalSeparator() {
    const QString point = QLocale::system().decimalPoint();
    if (point.size() == 1 && point.front().unicode() < 0x80)
        return static_cast<char>(point.front().unicode());
    return '.';
}

}  // namespace

int main(int argc, char** argv) {
    const std::vector<std::string> args(argv + 1, argv + argc);
    return kivrel::RunBatch(args, SystemDecimalSeparator(), std::cin, std::cout, std::cerr);
}
