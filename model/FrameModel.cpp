/*
 * Turns counts and number texts into the entries of a frame. ApplyDirX, ApplyDirY and InitFrame
 * check a count, store it, and then have StoreUniform fill the spacings in use, so a refused count
 * leaves the frame as it was. StoreTexts does the same job for a row whose entries each have their
 * own text.
 */
#include "model/FrameModel.h"

#include <stdexcept>

#include "runtime/Conversions.h"

namespace kivrel {
namespace {

// The upper bound is the size of a Row; only the lower one differs, as two column lines are needed
// to enclose one bay.
void CheckCount(int count, int low, const char* what) {
    if (count < low || count > MaxCount)
        throw std::out_of_range(std::string(what) + " out of range: " + std::to_string(count));
}

}  // namespace

void CheckColumnLines(int count) {
    CheckCount(count, 2, "column lines");
}
void CheckStoreys(int count) {
    CheckCount(count, 1, "storeys");
}

void StoreUniform(Row& entries, int count, std::string_view text, char decimalSeparator) {
    if (count > MaxCount)
        throw std::out_of_range("more entries than the frame holds: " + std::to_string(count));
    // Every pass converts the same text, so a bad one throws at k = 0, before an entry has
    // changed.
    for (int k = 0; k < count; ++k)
        entries[static_cast<std::size_t>(k)] = StrToFloat(text, decimalSeparator);
}

void StoreTexts(Row& entries, std::span<const std::string> texts, char decimalSeparator) {
    if (texts.size() > entries.size())
        throw std::out_of_range("more entries than the frame holds: " +
                                std::to_string(texts.size()));
    for (std::size_t k = 0; k < texts.size(); ++k)
        entries[k] = StrToFloat(texts[k], decimalSeparator);
}

void ApplyDirX(FrameModel& frame, int columnLines, std::string_view spaceX, char decimalSeparator) {
    CheckColumnLines(columnLines);
    frame.CountX = columnLines;
    // There is one bay fewer than column lines: 4 lines store entries 0 to 2, and the rest keep
    // their values.
    StoreUniform(frame.SpaceX, frame.CountX - 1, spaceX, decimalSeparator);
}

void ApplyDirY(FrameModel& frame, int storeys, std::string_view spaceY, char decimalSeparator) {
    CheckStoreys(storeys);
    frame.CountY = storeys;
    StoreUniform(frame.SpaceY, frame.CountY, spaceY, decimalSeparator);
}

void InitFrame(FrameModel& frame, int columnLines, int storeys, std::string_view spaceX,
               std::string_view spaceY, char decimalSeparator) {
    // Both counts are checked before either is stored, so a bad storey count cannot leave a new
    // CountX behind.
    CheckColumnLines(columnLines);
    CheckStoreys(storeys);
    frame.CountX = columnLines;
    frame.CountY = storeys;
    StoreUniform(frame.SpaceX, frame.CountX - 1, spaceX, decimalSeparator);
    StoreUniform(frame.SpaceY, frame.CountY, spaceY, decimalSeparator);
    // ApplyDirY never touches ForceX, so levels that a larger storey count brings into use need a
    // force from here.
    frame.ForceX.fill(1000.0);
}

}  // namespace kivrel
