/*
 * Routes a request for text or a picture to the analysis that answers it. TextOutputLines either
 * returns the lines of a specialised writer or builds the result table and appends checks to it.
 * For pictures, MakePictureDiagram analyses a copy of the input, sets up a DiagramSession and
 * packs what it yields, which PictureSvg then draws on an SvgCanvas. Failures leave as exceptions,
 * so a caller gets no partial output.
 */
#include "outputs/Outputs.h"

#include <algorithm>
#include <utility>

#include "diagrams/DiagramSession.h"
#include "drift/Drift.h"
#include "drift/DriftTable.h"
#include "loads/LoadTable.h"
#include "methods/Checks.h"
#include "methods/Compare.h"
#include "methods/MemberCsv.h"
#include "methods/Methods.h"
#include "model/Analysis.h"
#include "modes/ModesCsv.h"
#include "outputs/GravityOutputs.h"
#include "outputs/StabilityOutputs.h"
#include "outputs/SvgCanvas.h"
#include "results/ResultTable.h"
#include "results/StringTable.h"
#include "results/TextExport.h"
#include "spectrum/SpectrumCsv.h"

namespace kivrel {

// The analysis must come first: it leaves its results in the caller's frame, and the table is
// filled from there. The caller can go on using the analysed frame afterwards, as the portal check
// in TextOutputLines does.
std::vector<std::string> ResultLines(FrameModel& frame, char decimalSeparator,
                                     PortalOptions options) {
    RunAnalysisSayingWhere(frame, options);
    MemoryTable table;
    FillResultTable(frame, table, decimalSeparator);
    return BuildResultLines(table);
}

std::vector<std::string> TextOutputLines(const FrameInput& input, const TextRequest& request,
                                         char decimalSeparator) {
    switch (request.output) {
        case TextOutput::Compare:
            return CompareMethods(input, decimalSeparator);
        case TextOutput::Envelope:
            return EnvelopeLines(input, request.method);
        case TextOutput::Members:
            // W is the frame's own analysis and goes straight to the method; other names go
            // through the load cases.
            if (request.caseName != "W")
                return CaseMemberLines(input, request.method, request.caseName);
            return MemberCsvLines(RunMethod(request.method, input), input.units);
        case TextOutput::Drift:
            return DriftCsvLines(ComputeDrift(input));
        case TextOutput::Loads:
            if (!input.loads)
                throw NoLoadGenerator();
            return loads::LoadsCsvLines(*input.loads, input.frame, input.units);
        case TextOutput::Modes:
            return ModesCsvLines(ComputeModes(input));
        case TextOutput::Periods:
            return PeriodsCsvLines(ComputePeriods(input));
        case TextOutput::Spectrum:
            return SpectrumCsvLines(ComputeSpectrum(input), input.units);
        case TextOutput::SpectrumMembers:
            return MemberCsvLines(ComputeSpectrum(input).members, input.units);
        case TextOutput::Stability:
            return StabilityLines(input);
        case TextOutput::Buckling:
            return BucklingLines(input);
        case TextOutput::SecondOrderMembers:
            return SecondOrderMemberLines(input, request.caseName);
        // The one output that leaves the switch; the result table and its checks are built below.
        case TextOutput::Results:
            break;
    }
    // The input is const and the analysis writes into the frame, so it works on a copy.
    FrameModel frame = input.frame;
    std::vector<std::string> lines =
        ResultLines(frame, decimalSeparator, PortalOptionsOf(input.properties));
    // With a case other than W, the result table above still comes from the frame's own analysis;
    // just the appended checks belong to the case.
    if (request.check && request.caseName != "W") {
        const std::vector<std::string> checks =
            CaseCheckLinesOf(input, request.method, request.caseName, decimalSeparator);
        lines.insert(lines.end(), checks.begin(), checks.end());
    } else if (request.check) {
        // The portal members are read from the frame ResultLines has just analysed, so the checks
        // match the table printed above them. The other methods start from the input.
        const MemberTable table = request.method == Method::Portal
                                      ? PortalMembers(frame, input.properties.bases)
                                      : RunMethod(request.method, input);
        const std::vector<std::string> checks =
            MethodCheckLines(request.method, frame, table, decimalSeparator, input.units,
                             PortalOptionsOf(input.properties));
        lines.insert(lines.end(), checks.begin(), checks.end());
    }
    return lines;
}

PictureDiagram MakePictureDiagram(const FrameInput& input, const PictureOptions& request,
                                  char decimalSeparator) {
    // The session is built from the analysed copy, so the analysis has to run before it is
    // constructed.
    FrameInput analysed = input;
    RunAnalysisSayingWhere(analysed.frame, PortalOptionsOf(input.properties));
    DiagramSession session(analysed);
    // The spectrum is computed just when it is the case asked for, and is handed over before the
    // case choices are read below.
    if (analysed.spectrum.HasSpectrum() && request.caseName == "Spectrum") {
        const SpectrumResult spectrum = ComputeSpectrum(analysed);
        session.SetSpectrum(spectrum.members, spectrum.middles);
    }
    session.SetQuantity(request.quantity);
    session.SetMethod(request.method);
    session.SetCompare(request.compareWith);
    const std::vector<std::string> cases = session.CaseChoices();
    // The name is checked against the session's choices before SetCase, so an unknown one is
    // reported with the list of those it offers.
    if (std::find(cases.begin(), cases.end(), request.caseName) == cases.end())
        throw CaseNameError(CaseChoicesMessage(request.caseName, cases));
    session.SetCase(request.caseName);
    // The session is asked which methods it shows. The second is empty when nothing is compared,
    // and is then skipped. If both fail, the shown method's message is the one thrown.
    for (const std::optional<Method> method :
         {std::optional(session.ShownMethod()), session.ComparedMethod()})
        if (method && !session.Outcome(*method).result)
            throw MethodError(session.Outcome(*method).error);
    DiagramInput diagram = session.Input(decimalSeparator);
    // A case that puts no load on the frame would give an empty picture; the session's status text
    // becomes the error instead.
    if (session.ShownCase() != "W" && !diagram.loaded)
        throw MethodError(session.Status(decimalSeparator));
    // The height is derived from the frame and the requested width, so callers choose the width
    // alone.
    return {std::move(diagram), request.width, DiagramPictureHeight(analysed.frame, request.width),
            "KIVREL " + std::string(QuantityName(request.quantity)) + " diagram"};
}

// The canvas and the drawing get the same width and height, so the diagram is laid out for the
// page it is drawn on.
std::string PictureSvg(const PictureDiagram& picture) {
    SvgCanvas canvas(picture.width, picture.height, picture.title, "Drawn by KIVREL");
    DrawDiagram(canvas, picture.input, picture.width, picture.height);
    return canvas.Document();
}

}  // namespace kivrel
