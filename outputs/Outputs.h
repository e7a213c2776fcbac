#pragma once

#include <optional>
#include <string>
#include <vector>

#include "diagrams/Diagram.h"
#include "frame/FrameInput.h"
#include "methods/MemberTable.h"
#include "runtime/Errors.h"

namespace kivrel {

// The text outputs of a frame file, each a whole file of lines.
enum class TextOutput {
    Results,             // the result table as File, Save... writes it, with the checks on request
    Members,             // one method's member forces as CSV
    Compare,             // the three methods' end moments side by side
    Loads,               // the load generator's table as CSV
    Drift,               // the storey drifts as CSV
    Envelope,            // the envelope of the gravity combinations as CSV
    Modes,               // the periods, participation and shapes of the modes as CSV
    Periods,             // the exact period beside its estimates as CSV
    Spectrum,            // the response spectrum's storeys as CSV
    SpectrumMembers,     // the response spectrum's combined member forces as CSV
    Stability,           // the storeys' second-order effects as CSV
    Buckling,            // the critical load factor, exactly and estimated, as CSV
    SecondOrderMembers,  // the second-order member forces of a case or combination as CSV
};

// Why a frame has no load table: its file names no generator.
class NoLoadGenerator : public Error {
public:
    NoLoadGenerator() : Error("no load generator (load-generator seismic or wind)") {}
};

struct TextRequest {
    TextOutput output = TextOutput::Results;
    Method method = Method::Portal;  // of the members and the checks
    bool check = false;              // the method's equilibrium checks after the results
    std::string caseName = "W";      // of the members and the checks: W, D, L or a combination
    // (of the second-order members: empty for the combination studied)
};

// The lines of the result table of `frame`, made as the window makes them:
// RunAnalysis, FillResultTable, BuildResultLines. Throws the analysis's FloatError.
std::vector<std::string> ResultLines(FrameModel& frame, char decimalSeparator,
                                     PortalOptions options = {});

// The lines of the output asked for, without line ends (ResultFileText adds
// CR LF). Throws the analysis's FloatError or a method's MethodError; the
// load table NoLoadGenerator, or the generator's LoadsError.
std::vector<std::string> TextOutputLines(const FrameInput& input, const TextRequest& request,
                                         char decimalSeparator);

// What a diagram picture draws.
struct PictureOptions {
    Quantity quantity = Quantity::Moment;
    Method method = Method::Portal;
    std::optional<Method> compareWith;
    int width = 1200;            // the height follows the frame
    std::string caseName = "W";  // or D, L, a combination, Envelope
};

struct PictureDiagram {
    DiagramInput input;
    int width = 0;
    int height = 0;
    std::string title;  // "KIVREL moment diagram"
};

// Analyses the frame and runs the methods the picture shows, as the diagrams
// window does. Throws the analysis's FloatError, CaseNameError for a case
// the frame does not have, or MethodError with the message of a method that
// cannot solve the frame or of a case that loads nothing.
PictureDiagram MakePictureDiagram(const FrameInput& input, const PictureOptions& request,
                                  char decimalSeparator);

// The picture as an SVG document drawn by SvgCanvas.
std::string PictureSvg(const PictureDiagram& picture);

}  // namespace kivrel
