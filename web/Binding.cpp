// The page's way into the core: embind wrappers, nothing more. Every text
// comes from the functions kivrel-batch and the windows call.
#include <emscripten/bind.h>

#include <ctime>
#include <optional>
#include <string>
#include <vector>

#include "diagrams/Diagram.h"
#include "frame/ConvertUnits.h"
#include "frame/FrameFile.h"
#include "methods/Methods.h"
#include "modes/Modes.h"
#include "outputs/Outputs.h"
#include "outputs/ReportHtml.h"
#include "report/Report.h"
#include "results/TextExport.h"
#include "runtime/Errors.h"
#include "web/Session.h"
#include "working/Working.h"

namespace kivrel::web {
namespace {

// A failure comes back as its message after this byte, which no output starts with.
constexpr char kFailed = '\x01';

// Raised for a bad argument from the page, before or beside the core's own errors; Answer turns
// both into a message.
class OptionError : public Error {
public:
    using Error::Error;
};

// The name must match exactly, so an empty one is refused; callers with a default test for empty
// first. The option name serves the message alone, which lets the same check speak of "method",
// "compareWith" or "working".
Method MethodNamed(const std::string& name, const std::string& option) {
    for (Method method : {Method::Portal, Method::Cantilever, Method::Stiffness})
        if (name == MethodName(method))
            return method;
    throw OptionError(option + " takes portal, cantilever or stiffness, not '" + name + "'");
}

// A frame file's text read as kivrel-batch reads a file, converted to
// `units` ("kN m") when they are given.
FrameInput ReadFrame(const std::string& text, const std::string& unitWords) {
    FrameInput input = ParseFrameFile(text, "");
    // Done before any conversion, so it works on the frame in the units of its file.
    ResolveStructurePeriod(input);
    if (!unitWords.empty()) {
        // "kN m" splits at the blank into "kN" and "m". Without a blank the first substr takes the
        // whole text and the length is none, so "kN" alone ends in the error below.
        const std::size_t blank = unitWords.find(' ');
        const auto force = units::ForceOf(unitWords.substr(0, blank));
        const auto length = blank == std::string::npos
                                ? std::nullopt
                                : units::LengthOf(unitWords.substr(blank + 1));
        if (!force || !length)
            throw OptionError("units takes a force unit (" + units::ForceWords() +
                              ") and a length unit (" + units::LengthWords() + "), not '" +
                              unitWords + "'");
        // Reached with both units known; the frame is never converted by half a choice.
        ConvertFrame(input, {*force, *length});
    }
    return input;
}

// Runs the work and hands back its text, or the marker byte and the message if a standard
// exception comes out. The functions below do their checks and reading inside it, so that the page
// gets a string it can show rather than a C++ exception.
template <typename Make>
std::string Answer(Make make) {
    try {
        return make();
    } catch (const std::exception& e) {
        return kFailed + MessageOf(e);
    }
}

std::string TextFile(std::string frameText, std::string kind, std::string method, bool check,
                     std::string caseName, int separator, std::string unitWords) {
    return Answer([&] {
        // A kind not listed here, the empty one included, gives the results.
        const TextOutput output = kind == "members"            ? TextOutput::Members
                                  : kind == "compare"          ? TextOutput::Compare
                                  : kind == "loads"            ? TextOutput::Loads
                                  : kind == "drift"            ? TextOutput::Drift
                                  : kind == "envelope"         ? TextOutput::Envelope
                                  : kind == "modes"            ? TextOutput::Modes
                                  : kind == "periods"          ? TextOutput::Periods
                                  : kind == "spectrum"         ? TextOutput::Spectrum
                                  : kind == "spectrum-members" ? TextOutput::SpectrumMembers
                                  : kind == "stability"        ? TextOutput::Stability
                                  : kind == "buckling"         ? TextOutput::Buckling
                                                               : TextOutput::Results;
        // The method is looked up before the frame is read, so a wrong name is reported ahead of
        // any fault in the frame's text.
        const Method chosen = MethodNamed(method, "method");
        const FrameInput input = ReadFrame(frameText, unitWords);
        // An empty case name means the case "W". The separator comes as a character code, 44 for a
        // comma, and is narrowed to a char here.
        return ResultFileText(
            TextOutputLines(input, {output, chosen, check, caseName.empty() ? "W" : caseName},
                            static_cast<char>(separator)));
    });
}

std::string Picture(std::string frameText, std::string diagram, std::string method,
                    std::string compareWith, int width, std::string caseName, int separator,
                    std::string unitWords) {
    return Answer([&] {
        const std::optional<Quantity> quantity = QuantityFromName(diagram);
        if (!quantity)
            throw OptionError("diagram takes moment, shear, axial or deflection, not '" + diagram +
                              "'");
        // Without a method, deflection is drawn by stiffness and the other quantities by portal. A
        // named method is taken as it is and may still be refused below.
        const Method shown = method.empty() ? (*quantity == Quantity::Deflection ? Method::Stiffness
                                                                                 : Method::Portal)
                                            : MethodNamed(method, "method");
        std::optional<Method> compared;
        if (!compareWith.empty())
            compared = MethodNamed(compareWith, "compareWith");
        // A deflection with no method named passes, since the default above is stiffness; naming
        // portal, or any method to compare with, is refused.
        if (*quantity == Quantity::Deflection && (shown != Method::Stiffness || compared))
            throw OptionError(
                "the deflection diagram is the stiffness method's alone, compared with none");
        // An empty optional is never equal to a method, so this holds only when a comparison was
        // asked for and names the method already drawn.
        if (compared == shown)
            throw OptionError("compareWith needs another method than the one drawn");
        // Both limits are allowed: 16 and 20000 pass, 15 and 20001 do not. The check stands before
        // the frame is read, so a bad width costs no analysis.
        if (width < 16 || width > 20000)
            throw OptionError("width takes a whole number of pixels from 16 to 20000, not " +
                              std::to_string(width));
        const FrameInput input = ReadFrame(frameText, unitWords);
        return PictureSvg(MakePictureDiagram(
            input, {*quantity, shown, compared, width, caseName.empty() ? "W" : caseName},
            static_cast<char>(separator)));
    });
}

// The worked solution as kivrel-batch --working writes it, or as HTML for the page.
std::string WorkedSolution(std::string frameText, std::string method, bool html, int separator,
                           std::string unitWords) {
    return Answer([&] {
        const Method chosen = MethodNamed(method, "working");
        // BuildWorking refuses this method too, with a message about the method; this one speaks
        // of the option and comes before the frame is read.
        if (chosen == Method::Stiffness)
            throw OptionError(
                "working takes portal or cantilever: the stiffness method has no working by hand");
        const Working working =
            BuildWorking(ReadFrame(frameText, unitWords), chosen, static_cast<char>(separator));
        return html ? WorkingHtml(working) : WorkingText(working);
    });
}

std::string Report(std::string frameText, int separator, std::string title, std::string author,
                   bool working, double when) {
    return Answer([&] {
        // The report has no units argument: the empty words keep the frame in the units of its
        // file.
        const FrameInput input = ReadFrame(frameText, "");
        ReportOptions options;
        options.title = title;
        options.author = author;
        options.decimalSeparator = static_cast<char>(separator);
        // The time is in seconds since 1970, so a JavaScript time in milliseconds has to be
        // divided by 1000 first. A double holds whole seconds exactly well past the 32-bit range,
        // and the cast drops a fraction.
        options.time = LocalReportTime(static_cast<std::time_t>(when));
        options.working = working;
        // The page does not set options.compare, so its default goes to the analysis, and the same
        // options then go to the report.
        return ReportHtml(BuildReport(AnalyseForReport(input, options.compare), options));
    });
}

// A frame file as its bytes, as the desktop reads it: text decoded by the
// browser would turn bytes that are not UTF-8 into U+FFFD.
std::string OpenBytes(Session& session, const emscripten::val& bytes, const std::string& name) {
    // The bytes are copied out of the JavaScript array, and the string is built from a range, so a
    // zero byte does not end it early.
    const std::vector<unsigned char> data =
        emscripten::convertJSArrayToNumberVector<unsigned char>(bytes);
    return session.Open(std::string(data.begin(), data.end()), name);
}

}  // namespace
}  // namespace kivrel::web

// The quoted names are what the page calls, so renaming one breaks its callers although the C++
// still compiles. Some differ from the method behind them: "units" calls UnitsText, "spaceX" calls
// SpaceXText.
EMSCRIPTEN_BINDINGS(kivrel) {
    using kivrel::web::Session;
    // These four take the frame's text on each call and keep nothing between calls; the edited
    // frame lives in a Session.
    emscripten::function("textFile", &kivrel::web::TextFile);
    emscripten::function("picture", &kivrel::web::Picture);
    emscripten::function("report", &kivrel::web::Report);
    emscripten::function("working", &kivrel::web::WorkedSolution);
    // A Session made from JavaScript is not freed by the garbage collector alone: the page has to
    // call delete() on it. "openBytes" is a free function, which embind accepts as a method
    // because its first parameter is the Session.
    emscripten::class_<Session>("Session")
        .constructor<char>()
        .function("setColumnLines", &Session::SetColumnLines)
        .function("setStoreys", &Session::SetStoreys)
        .function("storeSpacing", &Session::StoreSpacing)
        .function("checkNumber", &Session::CheckNumber)
        .function("storeForces", &Session::StoreForces)
        .function("storeSections", &Session::StoreSections)
        .function("framing", &Session::Framing)
        .function("memberGrids", &Session::MemberGrids)
        .function("storeBuiltSections", &Session::StoreBuiltSections)
        .function("widenGrids", &Session::WidenGrids)
        .function("narrowGrids", &Session::NarrowGrids)
        .function("setPortalShear", &Session::SetPortalShear)
        .function("setUnits", &Session::SetUnits)
        .function("bays", &Session::Bays)
        .function("heights", &Session::Heights)
        .function("forces", &Session::Forces)
        .function("sections", &Session::Sections)
        .function("units", &Session::UnitsText)
        .function("columnLines", &Session::ColumnLines)
        .function("storeys", &Session::Storeys)
        .function("spaceX", &Session::SpaceXText)
        .function("spaceY", &Session::SpaceYText)
        .function("preview", &Session::Preview)
        .function("open", &Session::Open)
        .function("openBytes", &kivrel::web::OpenBytes)
        .function("frameFile", &Session::FrameFile)
        .function("analyse", &Session::Analyse)
        .function("drift", &Session::Drift)
        .function("stability", &Session::Stability)
        .function("modes", &Session::Modes)
        .function("caseChoices", &Session::CaseChoices)
        .function("loadsTexts", &Session::LoadsTexts)
        .function("loadsTable", &Session::LoadsTable)
        .function("storeLoads", &Session::StoreLoads)
        .function("gravity", &Session::Gravity)
        .function("storeGravity", &Session::StoreGravity)
        .function("combinations", &Session::Combinations)
        .function("defaultCombinations", &Session::DefaultCombinationsText)
        .function("storeCombinations", &Session::StoreCombinations);
}
