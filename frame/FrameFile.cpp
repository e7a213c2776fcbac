/*
 * Turns frame file text into a FrameInput and back, and stores a read frame into the main window's
 * model. The parser splits the text into lines and words and hands each key's line to the reading
 * of the feature that owns the key. Once the lines are in, the readings build the input, followed
 * by the steps that need the whole frame: the combination check and the generated forces. Writing
 * goes through the same key table.
 */
#include "frame/FrameFile.h"

#include <algorithm>
#include <cstddef>
#include <vector>

#include "frame/FrameKeys.h"
#include "gravity/StabilityKeys.h"
#include "loads/LoadTable.h"
#include "runtime/Conversions.h"
#include "runtime/FileBytes.h"

namespace kivrel {
namespace {

// A frame file is a few hundred bytes; anything far larger is some other file.
constexpr std::size_t kMaxFrameFileBytes = std::size_t{1} << 20;

}  // namespace

FrameInput ParseFrameFile(std::string_view text, const std::string& fileName) {
    const KeyTable& table = FrameFileKeys();
    const std::vector<KeyRow>& rows = table.Rows();
    const auto fail = [&](int line, const std::string& reason) {
        throw FrameFileError(fileName, line, reason);
    };
    // One reading per feature, kept for the whole parse: lines gather here in file order, and no
    // FrameInput is built until the required keys are known to be present.
    const std::vector<std::unique_ptr<PartReading>> readings = table.StartReading(fileName);
    // Runs parallel to rows: the line where each key first stood, or 0 for not yet seen. Line
    // numbers start at 1, which leaves 0 free for this.
    std::vector<int> firstLine(rows.size(), 0);
    // A byte-order mark from an editor on another system is not part of the first key.
    if (text.starts_with("\xEF\xBB\xBF"))
        text.remove_prefix(3);
    int lineNumber = 0;
    bool anyKey = false;
    while (!text.empty()) {
        // CR, LF and CR LF each end a line, in any mix; LF then CR is two.
        const std::size_t end = text.find_first_of("\r\n");
        std::string_view line = text.substr(0, end);
        // For the text a, CR, LF, b, end is 1 and next is 2, then 3 once the LF is skipped, so the
        // pair counts as one line. Without a line end, the rest of the text is the last line.
        std::size_t next = end == std::string_view::npos ? text.size() : end + 1;
        if (end != std::string_view::npos && text[end] == '\r' && next < text.size() &&
            text[next] == '\n')
            ++next;
        text.remove_prefix(next);
        ++lineNumber;
        if (const std::size_t hash = line.find('#'); hash != std::string_view::npos)
            line = line.substr(0, hash);
        const std::vector<std::string_view> words = FileWords(line);
        if (words.empty())
            continue;
        anyKey = true;
        const KeyRow* row = table.Find(words.front());
        if (!row)
            fail(lineNumber, "unknown key " + QuotedWord(words.front()));
        // Find returns a pointer into rows itself, so the subtraction gives the key's index.
        int& first = firstLine[static_cast<std::size_t>(row - rows.data())];
        if (first > 0 && !row->repeats)
            fail(lineNumber,
                 QuotedWord(row->name) + " given again (first on line " + IntToStr(first) + ")");
        if (first == 0)
            first = lineNumber;
        row->read(*readings[row->part],
                  KeyLine{fileName, lineNumber, words.front(), {words.begin() + 1, words.end()}});
    }
    if (!anyKey)
        fail(0, "no frame in the file: columns, storeys, bays and heights are required");
    for (std::size_t k = 0; k < rows.size(); ++k)
        if (rows[k].required && firstLine[k] == 0)
            fail(0, "missing key " + QuotedWord(rows[k].name));
    FrameInput input;
    for (const std::unique_ptr<PartReading>& reading : readings)
        reading->Build(input);
    if (const std::string fault = StudiedCombinationFault(input.stability, input.gravity);
        !fault.empty())
        fail(input.stability.CombinationLine, fault);
    // The level forces a file leaves out are the generator's, once the modes
    // have given its period when that is the structure's own.
    const KeyRow* forces = table.Find("forces");
    // The table must keep a key named forces, as the pointer is used untested.
    const bool forcesGiven = firstLine[static_cast<std::size_t>(forces - rows.data())] > 0;
    if (input.loads && input.loads->seismic.periodFromStructure) {
        input.forcesPending = !forcesGiven;
    } else if (input.loads && !forcesGiven) {
        // The readings have already filled input.frame, so the generator works on the file's own
        // frame.
        const std::vector<double> generated =
            loads::GenerateLoads(*input.loads, input.frame).forces;
        std::copy(generated.begin(), generated.end(), input.frame.ForceX.begin());
    }
    return input;
}

FrameInput ReadFrameFile(const std::string& path, const std::string& shownName) {
    std::string text;
    try {
        text = ReadFileBytes(path, kMaxFrameFileBytes);
    } catch (const FileError& e) {
        throw FrameFileError(shownName, 0, e.what());
    }
    return ParseFrameFile(text, shownName);
}

std::string FrameFileText(const FrameInput& input) {
    CheckColumnLines(input.frame.CountX);
    CheckStoreys(input.frame.CountY);
    std::string text = "# KIVREL " KIVREL_VERSION " frame file\n";
    FrameFileKeys().Write(text, input);
    return text;
}

void StoreFrameInput(FrameModel& frame, FrameInput& described, const FrameInput& input,
                     std::string_view spaceX, std::string_view spaceY, char decimalSeparator) {
    const FrameModel& file = input.frame;
    ApplyDirX(frame, file.CountX, spaceX, decimalSeparator);
    ApplyDirY(frame, file.CountY, spaceY, decimalSeparator);
    // Columns enclose one bay fewer than their number: 4 columns copy 3 widths. This must follow
    // ApplyDirX, whose uniform spacing would otherwise overwrite the file's widths.
    std::copy_n(file.SpaceX.begin(), file.CountX - 1, frame.SpaceX.begin());
    std::copy_n(file.SpaceY.begin(), file.CountY, frame.SpaceY.begin());
    std::copy_n(file.ForceX.begin(), file.CountY, frame.ForceX.begin());
    // The assignment replaces described whole, so its own frame is set aside first and put back
    // after.
    const FrameModel kept = described.frame;
    described = input;
    described.frame = kept;
}

std::string SpacingText(double value, char decimalSeparator) {
    std::string text = FloatToStr(value, decimalSeparator);
    try {
        // Only a throw matters here; the value read is dropped. The largest double,
        // 1.7976931348623157E308, rounds at 15 digits to 1.79769313486232E308, which is out of
        // range.
        StrToFloat(text, decimalSeparator);
        return text;
    } catch (const FloatError&) {
        // Within half a unit of the 15th digit of the largest double.
        text = ShortestText(value);
        std::replace(text.begin(), text.end(), '.', decimalSeparator);
        return text;
    }
}

}  // namespace kivrel
