#pragma once

// What the command line of kivrel-batch asks for, read before anything runs.
#include <optional>
#include <string>
#include <vector>

#include "diagrams/Diagram.h"
#include "methods/MemberTable.h"
#include "runtime/Errors.h"
#include "units/Units.h"

namespace kivrel {

// A command line that kivrel-batch cannot follow.
class UsageError : public Error {
public:
    using Error::Error;
};

struct BatchOptions {
    std::string input;   // the frame file; "-" is standard input
    std::string output;  // empty: standard output
    bool check = false;
    bool members = false;             // the member table as CSV instead of the result file
    bool compare = false;             // the three methods' end moments side by side instead
    bool drift = false;               // the storey drifts as CSV instead
    bool loads = false;               // the load generator's table as CSV instead
    bool modes = false;               // the modes as CSV instead
    bool periods = false;             // the periods compared as CSV instead
    bool spectrum = false;            // the response spectrum as CSV instead (or its members)
    std::optional<Method> method;     // of --check, --members and --picture; portal when not given
    std::string picture;              // --picture: the diagram picture instead, PNG, SVG or PDF
    std::optional<Quantity> diagram;  // what it draws; moment when not given
    std::optional<Method> compareWith;  // a second method dashed over the first
    std::optional<int> width;           // in pixels; 1200 when not given
    std::string report;                 // --report: the calculation report instead, a PDF
    std::optional<std::string> title;   // its title line
    std::optional<std::string> author;  // and author
    std::optional<std::string>
        caseName;           // --case: the load case or combination of --members, --check
    bool envelope = false;  // the envelope of the combinations as CSV instead
    // --working: the worked solution by this hand method instead, as text;
    // with --report, the portal method's as the report's appendix.
    std::optional<Method> working;
    bool stability = false;    // the storeys' second-order effects as CSV instead
    bool buckling = false;     // the critical load factor as CSV instead
    bool secondOrder = false;  // --members gives the second-order forces
    bool help = false;
    bool version = false;
    std::optional<char> decimalSeparator;    // instead of the regional settings'
    std::optional<units::FrameUnits> units;  // --units: the frame converted first
};

// The arguments after the program's name. Throws UsageError.
BatchOptions ParseBatchOptions(const std::vector<std::string>& args);

// The text of --help, a screenful.
std::string BatchHelpText();

}  // namespace kivrel
