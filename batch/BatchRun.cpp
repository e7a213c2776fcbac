/*
 * Runs one batch job from the arguments to an exit status. The options are parsed first, then the
 * frame is read, completed and, if asked, converted, and the request goes down one of several
 * branches. Reports, pictures and worked solutions are written inside their branch and return at
 * once; the tables are collected as lines and written at the end. Exceptions are turned here into
 * a message and a status, which separates bad input from a failed analysis or write.
 */
#include "batch/BatchRun.h"

#include <cerrno>
#include <cstring>
#include <istream>
#include <iterator>
#include <ostream>

#include "batch/BatchPicture.h"
#include "batch/BatchReport.h"
#include "drift/Drift.h"
#include "frame/ConvertUnits.h"
#include "frame/FrameFile.h"
#include "methods/Methods.h"
#include "modes/Modes.h"
#include "outputs/GravityOutputs.h"
#include "outputs/Outputs.h"
#include "results/TextExport.h"
#include "runtime/FileBytes.h"
#include "spectrum/Spectrum.h"
#include "stability/SecondOrder.h"
#include "working/Working.h"

namespace kivrel {
namespace {

constexpr const char* kProgram = "kivrel-batch";
// Stands in for the file name in messages when the frame comes from standard input.
constexpr const char* kStdinName = "<stdin>";
// Standard output that would not take the output: the system's reason where
// it gave one.
std::string StandardOutputError(int err) {
    std::string message = "Cannot write to standard output";
    if (err != 0)
        message += std::string(". ") + std::strerror(err);
    return message;
}

// Stream buffer iterators copy the bytes as they are, blanks and line ends included, where
// formatted reading would skip them. An empty stream gives an empty string.
std::string ReadStream(std::istream& in) {
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

}  // namespace

int RunBatch(const std::vector<std::string>& args, char systemSeparator, std::istream& in,
             std::ostream& out, std::ostream& err) {
    // Returns the status it is given, so a handler can report and leave in one statement.
    auto fail = [&](int status, const std::string& message) {
        err << kProgram << ": " << message << '\n';
        return status;
    };

    BatchOptions options;
    try {
        options = ParseBatchOptions(args);
    } catch (const UsageError& e) {
        return fail(kExitBadInput, std::string(e.what()) + " (see kivrel-batch --help)");
    }
    if (options.help) {
        // Cleared first, so that an error left over from earlier work is not reported as the
        // reason for a failed write.
        errno = 0;
        out << BatchHelpText();
        // Buffered text may fail only when it is flushed, so the status is decided after the
        // flush. An earlier failed write also shows here, as the stream stays in its failed state.
        return out.flush() ? kExitDone : fail(kExitFailed, StandardOutputError(errno));
    }
    if (options.version) {
        errno = 0;
        out << kProgram << ' ' << KIVREL_VERSION << '\n';
        return out.flush() ? kExitDone : fail(kExitFailed, StandardOutputError(errno));
    }

    const bool fromStdin = options.input == "-";
    const std::string name = fromStdin ? kStdinName : options.input;
    const char separator = options.decimalSeparator.value_or(systemSeparator);
    std::vector<std::string> lines;
    try {
        FrameInput input =
            fromStdin ? ParseFrameFile(ReadStream(in), name) : ReadFrameFile(options.input, name);
        // The period is resolved on the frame as read, before any change of units; the conversion
        // then applies to the completed input.
        ResolveStructurePeriod(input);
        if (options.units)
            ConvertFrame(input, *options.units);
        const Method method = options.method.value_or(
            options.diagram == Quantity::Deflection ? Method::Stiffness : Method::Portal);
        // Tested before the worked solution because --working may accompany --report, where it
        // only switches the appendix on.
        if (!options.report.empty()) {
            WriteBatchReport(input,
                             {options.report, options.title.value_or(""),
                              options.author.value_or(""), options.working.has_value()},
                             separator);
            return kExitDone;
        }
        if (options.working) {
            const std::string text = WorkingText(BuildWorking(input, *options.working, separator));
            // The name "-" means standard output here, just as an empty one does.
            if (!options.output.empty() && options.output != "-") {
                SaveFileBytes(options.output, text);
                return kExitDone;
            }
            errno = 0;
            out.write(text.data(), static_cast<std::streamsize>(text.size()));
            return out.flush() ? kExitDone : fail(kExitFailed, StandardOutputError(errno));
        }
        if (!options.picture.empty()) {
            WriteBatchPicture(
                input,
                {options.picture, options.diagram.value_or(Quantity::Moment), method,
                 options.compareWith, options.width.value_or(1200), options.caseName.value_or("W")},
                separator);
            return kExitDone;
        }
        // These three run with the stiffness method whatever the default above gave. A case not
        // given is passed as an empty name, not as W as in the branch below.
        if (options.stability || options.buckling || options.secondOrder) {
            const TextOutput output = options.stability  ? TextOutput::Stability
                                      : options.buckling ? TextOutput::Buckling
                                                         : TextOutput::SecondOrderMembers;
            lines = TextOutputLines(
                input, {output, Method::Stiffness, false, options.caseName.value_or("")},
                separator);
        } else {
            // The spectrum is tested first because it may come with --members; with the members
            // tested earlier, the plain member table would be written instead.
            const TextOutput output =
                options.spectrum
                    ? (options.members ? TextOutput::SpectrumMembers : TextOutput::Spectrum)
                : options.modes    ? TextOutput::Modes
                : options.periods  ? TextOutput::Periods
                : options.drift    ? TextOutput::Drift
                : options.loads    ? TextOutput::Loads
                : options.compare  ? TextOutput::Compare
                : options.envelope ? TextOutput::Envelope
                : options.members  ? TextOutput::Members
                                   : TextOutput::Results;
            lines = TextOutputLines(
                input, {output, method, options.check, options.caseName.value_or("W")}, separator);
        }
    } catch (const FrameFileError& e) {
        // Printed without the name in front, unlike the analysis errors below; the name was
        // already handed to the frame reader.
        return fail(kExitBadInput, e.what());
    } catch (const NoLoadGenerator& e) {
        return fail(kExitBadInput, name + ": " + e.what());
    } catch (const CaseNameError& e) {
        return fail(kExitBadInput, name + ": " + e.what());
    } catch (const FloatError& e) {
        return fail(kExitFailed, name + ": " + e.what());
    } catch (const MethodError& e) {
        return fail(kExitFailed, name + ": " + e.what());
    } catch (const DriftError& e) {
        return fail(kExitFailed, name + ": " + e.what());
    } catch (const ModesError& e) {
        return fail(kExitFailed, name + ": " + e.what());
    } catch (const SpectrumError& e) {
        return fail(kExitFailed, name + ": " + e.what());
    } catch (const StabilityError& e) {
        return fail(kExitFailed, name + ": " + e.what());
    } catch (const FileError& e) {
        return fail(kExitFailed, e.what());
    }

    // Reached only once the lines are complete, so a failed analysis leaves an existing output
    // file untouched.
    if (!options.output.empty() && options.output != "-") {
        try {
            SaveResultLines(lines, options.output);
        } catch (const FileError& e) {
            return fail(kExitFailed, e.what());
        }
        return kExitDone;
    }
    const std::string text = ResultFileText(lines);
    errno = 0;
    out.write(text.data(), static_cast<std::streamsize>(text.size()));
    return out.flush() ? kExitDone : fail(kExitFailed, StandardOutputError(errno));
}

}  // namespace kivrel
