/*
 * Turns the argument list into a BatchOptions value or throws UsageError, so that a bad command
 * line is refused before a frame is read. One loop walks the arguments by index. Helpers that may
 * consume further arguments take that index by reference and move it on, while small converters
 * check the text of a value and give it a type. Rules between options are checked after the loop,
 * so they do not depend on the order of the arguments. Many settings stay optional, without their
 * default, because those rules must tell an option given with its default value from one not
 * given.
 */
#include "batch/BatchOptions.h"

#include <charconv>
#include <cstddef>
#include <string>
#include <system_error>
#include <vector>

#include "model/FileWords.h"
#include "render/PictureWriter.h"

namespace kivrel {
namespace {

// A value of an option, from "--name=value" or the next argument.
std::string OptionValue(const std::vector<std::string>& args, std::size_t& i,
                        const std::string& name) {
    // The caller has already matched the argument with Is(), so it is either the bare name or the
    // name followed by '='.
    const std::string& arg = args[i];
    // With "--width=800" the name has 7 characters, so arg[7] is '=' and the value starts at 8.
    // "--width=" gives an empty value, not the next argument; whether that is acceptable is left
    // to the option's own converter.
    if (arg.size() > name.size() && arg[name.size()] == '=')
        return arg.substr(name.size() + 1);
    if (i + 1 >= args.size())
        throw UsageError("option '" + name + "' needs a value");
    // Moves the caller's index too, so the parse loop does not meet the value again as an
    // argument. The value is taken even when it starts with '-'.
    return args[++i];
}

// A separator that could be read as part of another number is refused: a
// digit, a sign, the exponent's e, a blank or a control character.
char SeparatorOption(const std::string& value) {
    // Bytes of 0x80 and above fail whether char is signed or not: they are negative in one case
    // and above 0x7F in the other. A separator that takes several bytes in UTF-8 already fails the
    // size test.
    const bool printable = value.size() == 1 && value[0] > ' ' && value[0] < 0x7F;
    const bool numeric = printable && ((value[0] >= '0' && value[0] <= '9') || value[0] == '+' ||
                                       value[0] == '-' || value[0] == 'e' || value[0] == 'E');
    if (!printable || numeric)
        throw UsageError(
            "--decimal-separator takes one printable ASCII character other than a "
            "digit, a sign or e, not " +
            QuotedWord(value));
    return value[0];
}

// The name serves the error message alone: --compare-with shares this converter and passes its own
// name, so that the message points at the option the user typed.
Method MethodOption(const std::string& value, const std::string& name = "--method") {
    for (Method method : {Method::Portal, Method::Cantilever, Method::Stiffness})
        if (value == MethodName(method))
            return method;
    throw UsageError(name + " takes portal, cantilever or stiffness, not '" + value + "'");
}

Quantity DiagramOption(const std::string& value) {
    // An unknown name comes back as an empty optional, which is turned into a usage error here, so
    // the caller gets a real quantity or an exception.
    if (const std::optional<Quantity> quantity = QuantityFromName(value))
        return *quantity;
    throw UsageError("--diagram takes moment, shear, axial or deflection, not '" + value + "'");
}

// Both limits are themselves allowed, and the error message is built from them, so a change here
// needs no change to the text there.
constexpr int kMinWidth = 16;
constexpr int kMaxWidth = 20000;

int WidthOption(const std::string& value) {
    int width = 0;
    const char* end = value.data() + value.size();
    // from_chars ignores the locale and accepts neither leading blanks nor a plus sign. It stops
    // at the first character it cannot use, so "800px" parses as 800 with ptr at 'p', and the test
    // of ptr against end refuses it. An empty or overflowing value sets ec, and "-5" parses but
    // falls below the minimum.
    const auto [ptr, ec] = std::from_chars(value.data(), end, width);
    if (ec != std::errc() || ptr != end || width < kMinWidth || width > kMaxWidth)
        throw UsageError("--width takes a whole number of pixels from " +
                         std::to_string(kMinWidth) + " to " + std::to_string(kMaxWidth) +
                         ", not '" + value + "'");
    return width;
}

std::string PictureOption(const std::string& value) {
    try {
        // Called only for its exception; the format it returns is dropped. A name without a usable
        // format thus fails while the command line is read, and as a UsageError, the one type
        // RunBatch catches around parsing.
        PictureFormatOf(value);
    } catch (const PictureFormatError& e) {
        throw UsageError(e.what());
    }
    return value;
}

// A worked solution is the hand methods' alone.
Method WorkingOption(const std::string& value) {
    if (value == MethodName(Method::Portal))
        return Method::Portal;
    if (value == MethodName(Method::Cantilever))
        return Method::Cantilever;
    // Stiffness is a valid method elsewhere, so it gets a message that says why it is refused here
    // instead of being reported as an unknown word.
    if (value == MethodName(Method::Stiffness))
        throw UsageError(
            "--working takes portal or cantilever: the stiffness method has no working by hand");
    throw UsageError("--working takes portal or cantilever, not '" + value + "'");
}

// --working's method is optional: "--working=M", or the next argument when
// it names a method; otherwise the portal method's.
Method WorkingValue(const std::vector<std::string>& args, std::size_t& i) {
    const std::string& arg = args[i];
    // "--working" has 9 characters, so index 9 is where '=' would stand and the value starts at
    // 10. These numbers follow the option's name and must change with it.
    if (arg.size() > 9 && arg[9] == '=')
        return WorkingOption(arg.substr(10));
    if (i + 1 < args.size()) {
        // The next argument is only looked at here. In "--working frame.txt" the word is no method
        // name, so the index stays put and the parse loop takes frame.txt as the frame file.
        const std::string& next = args[i + 1];
        // Stiffness is in the list although WorkingOption refuses it: left out, the word would be
        // passed over here and then be taken for the frame file.
        for (Method method : {Method::Portal, Method::Cantilever, Method::Stiffness})
            if (next == MethodName(method))
                return WorkingOption(args[++i]);
    }
    return Method::Portal;
}

// "--units kN m": the next two arguments, or "--units=kN,m".
units::FrameUnits UnitsOption(const std::vector<std::string>& args, std::size_t& i) {
    std::string force, length;
    const std::string& arg = args[i];
    // "--units" has 7 characters, hence 7 for the '=' and 8 for the value. "--units=kN,m" gives
    // the value "kN,m" with its comma at 2, so the force is "kN" and the length "m".
    if (arg.size() > 7 && arg[7] == '=') {
        const std::string value = arg.substr(8);
        const std::size_t comma = value.find(',');
        // Without a comma, find returns npos and substr takes the whole value as the force; the
        // length is then left empty. Only the first comma splits, so "kN,m,s" gives the length
        // "m,s".
        force = value.substr(0, comma);
        length = comma == std::string::npos ? std::string() : value.substr(comma + 1);
    } else {
        // Both words must be present before either is consumed: with the option at i, the last one
        // read is args[i + 2].
        if (i + 2 >= args.size())
            throw UsageError("option '--units' needs a force unit and a length unit");
        force = args[++i];
        length = args[++i];
    }
    // The force is looked up first, so when both words are wrong the message names the force.
    const auto f = units::ForceOf(force);
    if (!f)
        throw UsageError("--units: '" + force + "' is not a force unit; the force units are " +
                         units::ForceWords());
    const auto l = units::LengthOf(length);
    if (!l)
        throw UsageError("--units: '" + length + "' is not a length unit; the length units are " +
                         units::LengthWords());
    return {*f, *l};
}

// The report is a PDF whatever else it could be named; a name that says
// otherwise is more likely a slip than a wish.
std::string ReportOption(const std::string& value) {
    // The size test comes first because size() - 4 would wrap round on a shorter name. Being
    // strict, it also refuses a bare ".pdf", which has nothing before the extension. A mixed case
    // such as ".Pdf" is refused as well.
    const bool pdf = value.size() > 4 && (value.compare(value.size() - 4, 4, ".pdf") == 0 ||
                                          value.compare(value.size() - 4, 4, ".PDF") == 0);
    if (!pdf)
        throw UsageError("--report writes a PDF: the name must end in .pdf, not '" + value + "'");
    return value;
}

// Each output is one of the result file, the member table and the comparison.
void CheckCombination(const BatchOptions& options) {
    // The rules run from top to bottom and the first one broken gives the message, so their order
    // decides which conflict the user hears of. An optional used as a condition asks whether the
    // option was given, whatever its value: "--method portal" counts although portal is the
    // default.
    const bool report = !options.report.empty();
    if (report && (options.members || options.compare || options.check ||
                   !options.picture.empty() || !options.output.empty() || options.method))
        throw UsageError(
            "--report writes the report alone, not with --members, --compare, --check, "
            "--picture, --method or -o");
    // The test for presence is needed before the comparison, since an empty optional is unequal to
    // every method and a plain --report would be refused.
    if (report && options.working && options.working != Method::Portal)
        throw UsageError(
            "the report's worked solution is the portal method's: give --working alone or "
            "--working portal");
    // Limited to runs without a report, because with --report the same option asks for an
    // appendix. The output file is missing from the list on purpose: RunBatch saves a worked
    // solution to the -o file.
    if (!report && options.working &&
        (options.members || options.compare || options.check || !options.picture.empty() ||
         options.loads || options.drift || options.method))
        throw UsageError(
            "--working writes the worked solution alone, not with --members, --compare, "
            "--check, --picture, --loads, --drift or --method");
    if (!report && (options.title || options.author))
        throw UsageError("--title and --author name the report of --report; give it");
    if (options.loads && (options.members || options.compare || options.check ||
                          !options.picture.empty() || report || options.method))
        throw UsageError(
            "--loads writes the load table alone, not with --members, --compare, --check, "
            "--picture, --report or --method");
    if (options.members && options.compare)
        throw UsageError("--members and --compare each write a whole output; give one");
    if (options.drift && (options.members || options.compare || options.check || report ||
                          !options.picture.empty() || options.method || options.loads))
        throw UsageError(
            "--drift writes the storey drifts alone, not with --members, --compare, --check, "
            "--picture, --report, --method or --loads");
    // One rule serves both tables, the pair supplying the name for the message. When both are
    // given, the pass for --modes throws first.
    for (const auto& [given, name] :
         {std::pair{options.modes, "--modes"}, std::pair{options.periods, "--periods"}})
        if (given &&
            (options.members || options.compare || options.check || report ||
             !options.picture.empty() || options.method || options.loads || options.drift ||
             options.working || options.envelope || (options.modes && options.periods)))
            throw UsageError(std::string(name) +
                             " writes its table alone, not with --modes or --periods together, "
                             "--members, --compare, --check, --picture, --report, --method, "
                             "--loads, --drift, --envelope or --working");
    // --members is left out of this list because the two together are a valid request: RunBatch
    // then writes the member forces of the spectrum instead of the spectrum itself.
    if (options.spectrum &&
        (options.compare || options.check || report || !options.picture.empty() || options.method ||
         options.loads || options.drift || options.working || options.envelope || options.modes ||
         options.periods || options.caseName))
        throw UsageError(
            "--spectrum writes the response spectrum alone, or with --members its member forces: "
            "not with --compare, --check, --picture, --report, --method, --case, --loads, "
            "--drift, --modes, --periods, --envelope or --working");
    // --second-order and --case are refused here, unlike in the rule for --members, and giving
    // both tables at once fails on the pass for --stability.
    for (const auto& [given, name] :
         {std::pair{options.stability, "--stability"}, std::pair{options.buckling, "--buckling"}})
        if (given && (options.members || options.compare || options.check || report ||
                      !options.picture.empty() || options.method || options.loads ||
                      options.drift || options.working || options.envelope || options.modes ||
                      options.periods || options.spectrum || options.caseName ||
                      options.secondOrder || (options.stability && options.buckling)))
            throw UsageError(std::string(name) +
                             " writes its table alone, for the combination the frame file "
                             "studies: not with --stability or --buckling together, --members, "
                             "--second-order, --case, --compare, --check, --picture, --report, "
                             "--method, --loads, --drift, --modes, --periods, --spectrum, "
                             "--envelope or --working");
    // --second-order only changes what --members writes, so it needs that option. With --spectrum,
    // --members already means other forces, so the two cannot be joined.
    if (options.secondOrder && (!options.members || options.spectrum))
        throw UsageError("--second-order gives the member forces of --members; give it");
    // RunBatch passes the stiffness method for second-order forces without looking at --method, so
    // naming another method has to fail here or it would be silently ignored.
    if (options.secondOrder && options.method && *options.method != Method::Stiffness)
        throw UsageError("--second-order takes --method stiffness only");
    if (options.check && (options.members || options.compare))
        throw UsageError("--check adds to the result file, not to --members or --compare");
    if (options.method && options.compare)
        throw UsageError("--compare shows every method; --method does not apply to it");
    const bool picture = !options.picture.empty();
    if (options.caseName && !options.members && !options.check && !picture)
        throw UsageError(
            "--case chooses the case of --members, --check or --picture; give one of them");
    // W is the case RunBatch uses when none is given, so naming it changes nothing and stays
    // allowed with these options. The comparison with Deflection is false when --diagram was not
    // given.
    if (options.caseName && *options.caseName != "W" &&
        (options.compareWith || options.diagram == Quantity::Deflection))
        throw UsageError(
            "--case draws a case alone: --compare-with and --diagram deflection are the "
            "lateral case's");
    if (options.envelope && (options.members || options.compare || options.check || picture ||
                             !options.report.empty() || options.caseName))
        throw UsageError("--envelope writes the envelope alone, with --method and -o only");
    // --envelope is accepted here too, since RunBatch passes the chosen method on for it. By this
    // point --compare with --method has already been refused.
    if (options.method && !options.members && !options.check && !picture && !options.envelope)
        throw UsageError(
            "--method chooses the method of --members, --check or --picture; give one of them");
    if (picture && (options.members || options.compare || options.check || !options.output.empty()))
        throw UsageError(
            "--picture writes the picture alone, not with --members, --compare, "
            "--check or -o");
    // These three have defaults in RunBatch, but they are tested for presence, so even "--width
    // 1200" is refused without --picture.
    if (!picture && (options.diagram || options.compareWith || options.width))
        throw UsageError(
            "--diagram, --compare-with and --width shape the picture of --picture; "
            "give it");
    // A missing --method is accepted: RunBatch then picks stiffness for a deflection diagram
    // instead of its usual portal.
    if (options.diagram == Quantity::Deflection &&
        ((options.method && options.method != Method::Stiffness) || options.compareWith))
        throw UsageError(
            "--diagram deflection is the stiffness method's alone, compared with none");
    // The fallback to portal must match the default method in RunBatch. So "--compare-with portal"
    // alone is refused, as portal would be drawn over itself. Deflection, whose default differs,
    // cannot get here with --compare-with because of the rule above.
    if (options.compareWith && options.compareWith == options.method.value_or(Method::Portal))
        throw UsageError("--compare-with needs another method than the one drawn");
}

// Matches the bare name or the name directly followed by '='. A longer option sharing the start
// does not match: for "--case", the argument "--cases" has 's' at index 6 where '=' is needed.
bool Is(const std::string& arg, const std::string& name) {
    return arg == name || (arg.size() > name.size() && arg.compare(0, name.size(), name) == 0 &&
                           arg[name.size()] == '=');
}

}  // namespace

BatchOptions ParseBatchOptions(const std::vector<std::string>& args) {
    BatchOptions options;
    bool haveInput = false;
    bool optionsEnded = false;
    // A helper may advance i within a pass, so the loop's own step lands on the first argument
    // nobody has consumed. An option given twice keeps its last value.
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        // A lone "-" is too short to be an option and so becomes the input, which RunBatch reads
        // as standard input.
        const bool isOption = !optionsEnded && arg.size() > 1 && arg[0] == '-';
        // After this, arguments count as file names even with a leading '-'; a second "--" would
        // itself be taken as the frame file.
        if (isOption && arg == "--") {
            optionsEnded = true;
        } else if (isOption && (arg == "-h" || arg == "--help")) {
            options.help = true;
        } else if (isOption && arg == "--version") {
            options.version = true;
        } else if (isOption && arg == "--check") {
            options.check = true;
        } else if (isOption && arg == "--members") {
            options.members = true;
        } else if (isOption && arg == "--envelope") {
            options.envelope = true;
        } else if (isOption && Is(arg, "--case")) {
            options.caseName = OptionValue(args, i, "--case");
        } else if (isOption && arg == "--loads") {
            options.loads = true;
        } else if (isOption && arg == "--modes") {
            options.modes = true;
        } else if (isOption && arg == "--periods") {
            options.periods = true;
        } else if (isOption && arg == "--stability") {
            options.stability = true;
        } else if (isOption && arg == "--buckling") {
            options.buckling = true;
        } else if (isOption && arg == "--second-order") {
            options.secondOrder = true;
        } else if (isOption && arg == "--spectrum") {
            options.spectrum = true;
        } else if (isOption && arg == "--compare") {
            options.compare = true;
        } else if (isOption && arg == "--drift") {
            options.drift = true;
        } else if (isOption && Is(arg, "--method")) {
            // Values are converted as they are met, so a bad one throws at once, even when --help
            // stands elsewhere on the line.
            options.method = MethodOption(OptionValue(args, i, "--method"));
        } else if (isOption && Is(arg, "--picture")) {
            options.picture = PictureOption(OptionValue(args, i, "--picture"));
        } else if (isOption && Is(arg, "--diagram")) {
            options.diagram = DiagramOption(OptionValue(args, i, "--diagram"));
        } else if (isOption && Is(arg, "--compare-with")) {
            options.compareWith =
                MethodOption(OptionValue(args, i, "--compare-with"), "--compare-with");
        } else if (isOption && Is(arg, "--width")) {
            options.width = WidthOption(OptionValue(args, i, "--width"));
        } else if (isOption && Is(arg, "--report")) {
            options.report = ReportOption(OptionValue(args, i, "--report"));
        } else if (isOption && Is(arg, "--working")) {
            options.working = WorkingValue(args, i);
        } else if (isOption && Is(arg, "--title")) {
            options.title = OptionValue(args, i, "--title");
        } else if (isOption && Is(arg, "--author")) {
            options.author = OptionValue(args, i, "--author");
        } else if (isOption && arg == "-o") {
            if (i + 1 >= args.size())
                throw UsageError("option '-o' needs a file name");
            options.output = args[++i];
            // An empty name has to be refused because an empty output means that -o was not given,
            // and the result would go to standard output instead.
            if (options.output.empty())
                throw UsageError("option '-o' needs a file name");
        } else if (isOption && Is(arg, "--units")) {
            options.units = UnitsOption(args, i);
        } else if (isOption && Is(arg, "--decimal-separator")) {
            options.decimalSeparator = SeparatorOption(OptionValue(args, i, "--decimal-separator"));
        } else if (isOption) {
            // Must stay after the named options, as it catches whatever they left. Below it,
            // arguments can only be file names.
            throw UsageError("unknown option '" + arg + "'");
        } else if (haveInput) {
            throw UsageError("one frame file only, not also '" + arg + "'");
        } else {
            options.input = arg;
            haveInput = true;
        }
    }
    // Help and version need no frame file, and for them the combination rules are skipped as well.
    if (!haveInput && !options.help && !options.version)
        throw UsageError("no frame file given");
    if (!options.help && !options.version)
        CheckCombination(options);
    return options;
}

// The raw string starts right after its opening parenthesis, so no blank line comes first, and it
// ends with a newline, so the caller adds none. The defaults it states, such as 1200 pixels, are
// set in RunBatch and have to be kept in step by hand.
std::string BatchHelpText() {
    return R"(Usage: kivrel-batch [OPTION]... FRAMEFILE
Analyses the frame in FRAMEFILE ('-' reads standard input) and writes its
result table byte for byte as File, Save... in KIVREL saves it.

  -o FILE                  write to FILE; an old FILE is replaced once complete
  --check                  add the equilibrium checks of the method
  --method M               portal (default), cantilever or stiffness to use
  --members                write the method's member forces as CSV instead
  --compare                write the three methods' end moments instead
  --loads, --drift         write the load table or the storey drifts instead
  --modes, --periods, --spectrum, --stability, --buckling  their CSV instead
  --case C, --envelope     case C (W, D, L, a combination); the envelope as CSV
  --picture FILE           draw the forces: PNG, SVG, PDF or DXF by its name
  --diagram Q              moment (default), shear, axial or deflection
  --compare-with M         a second method, dashed over the first
  --width PIXELS           the picture's width, 1200 by default
  --report FILE            the report, a PDF; --title T, --author A, --working
  --working [M]            the worked solution (portal or cantilever) as text
  --units F L              convert the frame first to forces F, lengths L
  --decimal-separator C    write numbers with C, whatever the regional settings
  -h, --help, --version    show this help, or the version, and exit
The frame file: one key a line, '#' a comment, '.' in numbers; see the README.
Exit status: 0 done; 1 the analysis failed or the output could not be
written; 2 a bad frame file or command line, with nothing written.
)";
}

}  // namespace kivrel
