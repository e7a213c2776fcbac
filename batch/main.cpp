/*
 * Passes the arguments after the program name to RunBatch and returns its result as exit status.
 */
#include <iostream>
#include <string>
#include <vector>

#include "batch/BatchRun.h"
#include "render/SystemLocale.h"

int main(int argc, char** argv) {
    const std::vector<std::string> args(argv + 1, argv + argc);
    return kivrel::RunBatch(args, kivrel::SystemDecimalSeparator(), std::cin, std::cout, std::cerr);
}
