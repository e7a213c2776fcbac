#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

namespace kivrel {

inline constexpr int MaxCount = 20;

using Row = std::array<double, MaxCount>;
// Indexed [column line or bay][storey or level].
using Matrix = std::array<Row, MaxCount>;

// The frame being edited and the results of the latest analysis. Column
// lines are numbered from the left, levels and storeys from the roof down;
// every index is that number minus one. Starts zero-filled.
struct FrameModel {
    std::int32_t CountX = 0;  // column lines, 2 to 20
    std::int32_t CountY = 0;  // storeys (and loaded levels), 1 to 20
    Row SpaceX{};             // bay widths, m
    Row SpaceY{};             // storey heights, m
    Row ForceX{};             // level forces, kg
    Matrix BeamMoment{};      // kg·m, [bay][level]
    Matrix BeamShear{};       // kg, [bay][level]
    Matrix ColumnMoment{};    // kg·m, [column line][storey]
    Matrix ColumnShear{};     // kg, [column line][storey]
};

// Counts the frame cannot hold (2 to 20 column lines, 1 to 20 storeys) would
// index past its arrays; these refuse them with std::out_of_range.
void CheckColumnLines(int count);
void CheckStoreys(int count);

// The writers below store entry by entry in ascending index order and stop at
// the first text that fails to convert: what was stored before stays stored,
// the failing entry and the later ones keep their old values.

// Stores `count` copies of the number in `text`, converted afresh for each
// entry. A count of zero or less stores nothing and converts nothing.
void StoreUniform(Row& entries, int count, std::string_view text, char decimalSeparator);

// Stores texts[k] into entries[k] for every k, in order.
void StoreTexts(Row& entries, std::span<const std::string> texts, char decimalSeparator);

// Dir X or Space X changed: the count first, then every bay in use from Space X.
void ApplyDirX(FrameModel& frame, int columnLines, std::string_view spaceX, char decimalSeparator);
// Dir Y or Space Y changed: the count first, then every storey in use from Space Y.
void ApplyDirY(FrameModel& frame, int storeys, std::string_view spaceY, char decimalSeparator);

// The start-up state, from the controls' initial values: the counts, the bay
// widths, the storey heights, then 1000 kg at every one of the 20 levels.
void InitFrame(FrameModel& frame, int columnLines, int storeys, std::string_view spaceX,
               std::string_view spaceY, char decimalSeparator);

}  // namespace kivrel
