/*
 * Holds the frame file's key table, the one list that both reading and writing work from. Each
 * feature joins with its rows, and a row's part number then selects that feature's reading among
 * those StartReading makes, in joining order.
 */
#include "frame/FrameKeys.h"

#include <algorithm>

#include "gravity/GravityFile.h"
#include "gravity/StabilityKeys.h"
#include "loads/GeneratorKeys.h"
#include "loads/ModalKeys.h"
#include "model/StructureKeys.h"

namespace kivrel {

const KeyRow* KeyTable::Find(std::string_view name) const {
    const auto row =
        std::find_if(rows_.begin(), rows_.end(), [&](const KeyRow& r) { return r.name == name; });
    return row == rows_.end() ? nullptr : &*row;
}

std::vector<std::unique_ptr<PartReading>> KeyTable::StartReading(
    const std::string& fileName) const {
    std::vector<std::unique_ptr<PartReading>> readings;
    for (const auto& start : starts_)
        readings.push_back(start(fileName));
    return readings;
}

void KeyTable::Write(std::string& text, const FrameInput& input) const {
    // Pointers are sorted rather than rows, so the table itself keeps its joined order; rows of
    // equal place keep that order in the text too.
    std::vector<const KeyRow*> rows;
    for (const KeyRow& row : rows_)
        rows.push_back(&row);
    std::stable_sort(rows.begin(), rows.end(),
                     [](const KeyRow* a, const KeyRow* b) { return a->place < b->place; });
    for (const KeyRow* row : rows)
        row->write(text, input);
}

const KeyTable& FrameFileKeys() {
    static const KeyTable table = [] {
        KeyTable t;
        // The structure joins first, so its reading also builds first and the later parts' build
        // functions receive a FrameStructure already filled.
        t.Join(StructureKeys());
        t.Join(loads::GeneratorFileKeys(), &FrameInput::loads);
        t.Join(loads::PeriodFileKeys(), &FrameInput::periodFormula);
        t.Join(loads::SpectrumFileKeys(), &FrameInput::spectrum);
        t.Join(GravityFileKeys(), &FrameInput::gravity);
        t.Join(StabilityFileKeys(), &FrameInput::stability);
        return t;
    }();
    return table;
}

}  // namespace kivrel
