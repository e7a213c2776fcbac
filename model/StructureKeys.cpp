/*
 * Turns the structure keys of a frame file into a FrameStructure and writes one back as text. Read
 * takes one line at a time, checks its words and keeps the numbers with their line number.
 * Whatever depends on other keys, such as the length of a list or matching section units, waits
 * for Build, so Read does not depend on the order of the lines. Build spreads short lists over all
 * members and throws a FrameFileError at the first mismatch. The Write functions go the other way,
 * and StructureKeys ties each key to its reader and its writer in one table.
 */
#include "model/StructureKeys.h"

#include <algorithm>
#include <charconv>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "model/Sections.h"
#include "runtime/Conversions.h"

namespace kivrel {
namespace {

using Key = StructureReading::Key;

// Taken in whatever force unit the file names; nothing converts it.
constexpr double kStartUpForce = 1000.0;
// Two column lines make one bay. With fewer, the counts of CountX - 1 used for bays and beams
// would drop to zero.
constexpr int kMinColumnLines = 2;
constexpr int kMinStoreys = 1;

// Indexed by Key, so the order must follow the enum. A key added there without a name here would
// still compile and leave an empty name at the end.
constexpr std::array<std::string_view, StructureReading::kKeyCount> kKeyNames = {
    "units",       "columns",        "storeys",      "bays",         "heights",
    "forces",      "column-inertia", "beam-inertia", "column-areas", "elastic-modulus",
    "drift-limit", "bases",          "portal-shear"};

// Stiffness ratios and areas divide and weigh; zero or less has no meaning.
bool IsPropertyKey(Key key) {
    // The answer decides two things in Read: whether a unit word is looked for at the end of the
    // line, and whether the numbers must be positive.
    return key == StructureReading::kColumnInertia || key == StructureReading::kBeamInertia ||
           key == StructureReading::kColumnAreas;
}

// Compares characters directly, so it does not depend on the locale and accepts a negative char,
// which std::isdigit does not.
bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

// A word that starts like no number and ends in a power: a unit, or a
// mistake in one ("cm3"); other words are numbers gone wrong.
bool IsUnitWord(std::string_view word) {
    // The word must have at least one character. Here m4 passes, 1e5 fails on its first character
    // and abc on its last.
    const char c = word.front();
    return !(IsDigit(c) || c == '+' || c == '-' || c == '.') && IsDigit(word.back());
}

}  // namespace

// Callers rely on this not returning: several dereference an optional right after the test that
// calls it.
void StructureReading::Fail(int line, const std::string& reason) const {
    throw FrameFileError(file_, line, reason);
}

void StructureReading::Read(Key key, const KeyLine& line) {
    std::optional<Entry>& entry = entries_[key];
    // The line number is kept for errors that only Build can find. The words serve while this call
    // runs; Build works from the numbers.
    entry = Entry{line.line, line.values, {}};
    // The unit has to come off before the numbers are parsed. From column-inertia 1 2 m4 this
    // leaves 1 and 2, while ReadNumbers would refuse m4.
    if (IsPropertyKey(key))
        ReadSectionUnit(*entry, key);
    if (key == kColumns)
        count_[kColumns] = ReadCount(*entry, kKeyNames[key], kMinColumnLines);
    else if (key == kStoreys)
        count_[kStoreys] = ReadCount(*entry, kKeyNames[key], kMinStoreys);
    else if (key == kUnits)
        ReadUnits(*entry);
    else if (key == kElasticModulus)
        ReadModulus(*entry);
    else if (key == kDriftLimit)
        ReadDriftLimit(*entry);
    else if (key == kBases || key == kPortalShear)
        ReadChoice(*entry, key);
    else
        ReadNumbers(*entry, kKeyNames[key], IsPropertyKey(key));
}

// The force comes first, so units m kN fails on m. units_ is set only when both words are known,
// so a failed line leaves it as it was.
void StructureReading::ReadUnits(const Entry& entry) {
    if (entry.words.size() != 2)
        Fail(entry.line, "units takes a force unit and a length unit (units kN m), got " +
                             ValueCount(entry.words.size()));
    const auto force = units::ForceOf(entry.words[0]);
    if (!force)
        Fail(entry.line, "units: " + QuotedWord(entry.words[0]) +
                             " is not a force unit; the force units are " + units::ForceWords());
    const auto length = units::LengthOf(entry.words[1]);
    if (!length)
        Fail(entry.line, "units: " + QuotedWord(entry.words[1]) +
                             " is not a length unit; the length units are " + units::LengthWords());
    units_ = {*force, *length};
}

// Handles bases and portal-shear alone: the key selects both the accepted words and the member
// that receives the choice, and any key but kBases is treated as portal-shear.
void StructureReading::ReadChoice(const Entry& entry, Key key) {
    const bool bases = key == kBases;
    const std::string name(kKeyNames[key]);
    const std::string words = bases ? "fixed or pinned" : "tributary or interior-twice";
    if (entry.words.size() != 1)
        Fail(entry.line,
             name + " takes one word, " + words + ", got " + ValueCount(entry.words.size()));
    const std::string_view word = entry.words.front();
    if (bases) {
        const std::optional<Bases> named = BasesNamed(word);
        if (!named)
            Fail(entry.line,
                 name + ": " + QuotedWord(word) + " is not a kind of base; the bases are " + words);
        bases_ = *named;
    } else {
        const std::optional<PortalShear> named = PortalShearNamed(word);
        if (!named)
            Fail(entry.line, name + ": " + QuotedWord(word) +
                                 " is not a rule of the portal method; the rules are " + words);
        portalShear_ = *named;
    }
}

void StructureReading::ReadModulus(Entry& entry) {
    if (entry.words.size() != 2)
        Fail(entry.line, "elastic-modulus takes a value and its unit (" + units::ModulusWords() +
                             "), got " + ValueCount(entry.words.size()));
    const auto unit = units::ModulusOf(entry.words[1]);
    if (!unit)
        Fail(entry.line, "elastic-modulus: " + QuotedWord(entry.words[1]) +
                             " is not a unit of the elastic modulus; the units are " +
                             units::ModulusWords());
    // One word is left once the unit is gone, so after ReadNumbers the front number exists and is
    // positive. The value stays in its own unit: 200 GPa is kept as 200 with GPa.
    entry.words.pop_back();
    ReadNumbers(entry, "elastic-modulus", true);
    modulus_ = ElasticModulus{entry.numbers.front(), *unit};
}

void StructureReading::ReadDriftLimit(Entry& entry) {
    if (entry.words.size() != 1)
        Fail(entry.line, "drift-limit takes one number N, the limit being h/N, got " +
                             ValueCount(entry.words.size()));
    // The number stays in the entry, where Build picks it up. It must be positive because it
    // divides the height: N = 400 limits a storey of height 3 to 0.0075.
    ReadNumbers(entry, "drift-limit", true);
}

// A section key's values may end with their unit word (column-inertia
// 8.356e-5 m4); without one they are relative.
void StructureReading::ReadSectionUnit(Entry& entry, Key key) {
    // A lone word counts as a value even when it looks like a unit, so column-inertia m4 is
    // refused by ReadNumbers instead of ending as an empty list.
    if (entry.words.size() < 2)
        return;
    const std::string_view last = entry.words.back();
    // A last word such as 1e-4 or abc stays among the values; ReadNumbers then takes the first and
    // refuses the second.
    if (!IsUnitWord(last))
        return;
    const bool area = key == kColumnAreas;
    const units::SectionUnit unit = area ? units::AreaOf(last) : units::InertiaOf(last);
    if (!unit.known || !unit.length) {
        std::string words;
        // Lists the accepted words for the message. The "or" is placed before the word for in, so
        // the sentence reads well only while that length comes last in units::kLengths.
        for (units::Length l : units::kLengths)
            words += (words.empty()            ? ""
                      : l == units::Length::in ? " or "
                                               : ", ") +
                     (area ? units::AreaWord(l) : units::InertiaWord(l));
        Fail(entry.line, std::string(kKeyNames[key]) + ": " + QuotedWord(last) +
                             " is not a unit of " + (area ? "area" : "second moment of area") +
                             "; the units are " + words);
    }
    // A unit stored here is what makes the key absolute; BuildSections takes an empty slot as
    // relative. Only the length is kept, since the key implies the power.
    sectionUnits_[key] = unit.length;
    entry.words.pop_back();
}

// Tells two mistakes apart: a word that is no whole number, such as 4.5, and a whole number
// outside low to MaxCount, such as -3.
int StructureReading::ReadCount(const Entry& entry, std::string_view name, int low) const {
    if (entry.words.size() != 1)
        Fail(entry.line,
             std::string(name) + " takes one whole number, got " + ValueCount(entry.words.size()));
    const std::string_view word = entry.words.front();
    const bool negative = word.starts_with('-');
    std::string_view digits = word;
    // A minus is stripped too, so that -3 passes the digit test and is reported as out of range.
    // The plus must go because std::from_chars does not accept one.
    if (negative || word.starts_with('+'))
        digits.remove_prefix(1);
    // This test has to come before std::from_chars, which stops at the first character it cannot
    // use and would read 4x as 4.
    if (digits.empty() || !std::all_of(digits.begin(), digits.end(), IsDigit))
        Fail(entry.line, std::string(name) + " takes a whole number, not " + QuotedWord(word));
    long long value = 0;
    const auto result = std::from_chars(digits.data(), digits.data() + digits.size(), value);
    // Digits too many for a long long set result.ec and so count as out of range. The bound by
    // MaxCount is also what makes the cast to int lossless.
    if (negative || result.ec != std::errc() || value < low || value > MaxCount)
        Fail(entry.line, std::string(name) + " " + QuotedWord(word) + " is out of range " +
                             IntToStr(low) + " to " + IntToStr(MaxCount));
    return static_cast<int>(value);
}

// Appends one number for each word, in order, so the size of entry.numbers is later the count of
// values given.
void StructureReading::ReadNumbers(Entry& entry, std::string_view name, bool positive) const {
    for (std::string_view word : entry.words) {
        try {
            // The decimal separator is fixed as a point, so the file reads alike whatever the
            // regional settings.
            entry.numbers.push_back(StrToFloat(word, '.'));
        } catch (const ConvertError&) {
            // The conversion's message holds the word as it stands, not as it can be shown.
            Fail(entry.line, std::string(name) + ": " + QuotedWord(word) +
                                 " is not a valid floating point value");
        } catch (const FloatError& e) {
            Fail(entry.line, std::string(name) + ": " + QuotedWord(word) + ": " + e.what());
        }
        // The test is negated so that a NaN, for which every comparison is false, is refused as
        // well.
        if (positive && !(entry.numbers.back() > 0))
            Fail(entry.line, std::string(name) + ": " + QuotedWord(word) + " is not positive");
    }
}

// The values of a list key for `count` entries: that many, or one for all.
void StructureReading::FillList(Key key, int count, const char* what, Row& entries) const {
    // The entry must exist. Build calls this unasked only for bays and heights, whose rows in
    // StructureKeys are marked required, and tests for forces first.
    const Entry& entry = *entries_[key];
    const std::size_t n = entry.numbers.size();
    // Four column lines have three bays, so bays then takes 1 value or 3; an entry without numbers
    // fails here too.
    if (n != 1 && n != static_cast<std::size_t>(count)) {
        const std::string need =
            count == 1 ? "1 value" : IntToStr(count) + " values (one " + what + ") or one for all";
        Fail(entry.line, std::string(kKeyNames[key]) + " needs " + need + ", got " + ValueCount(n));
    }
    // Only the first count places are written; the rest of the row keeps what it held.
    for (int k = 0; k < count; ++k)
        entries[static_cast<std::size_t>(k)] =
            entry.numbers[n == 1 ? 0 : static_cast<std::size_t>(k)];
}

void StructureReading::FillMembers(Key key, int columnLines, int storeys, Matrix& members) const {
    const Entry& entry = *entries_[key];
    const std::size_t n = entry.numbers.size();
    const bool beams = key == kBeamInertia;
    const bool areas = key == kColumnAreas;
    // One a storey (level, line), then one a member, a row of members at a time.
    const int rows = areas ? columnLines : storeys;
    // A level has one beam fewer than it has columns. With 4 column lines and 5 storeys,
    // column-inertia takes 1, 5 or 20 values, beam-inertia 1, 5 or 15, and column-areas 1, 4 or
    // 20.
    const int across = beams ? columnLines - 1 : columnLines;
    const std::size_t each = static_cast<std::size_t>(rows);
    const std::size_t all = static_cast<std::size_t>(across) * static_cast<std::size_t>(storeys);
    if (n != 1 && n != each && n != all) {
        const char* row = beams ? "a level" : areas ? "a column line" : "a storey";
        const char* member = beams ? "a beam" : "a column";
        // Counts that coincide are named once.
        std::vector<std::string> counts;
        // With one storey and 4 column lines, column-inertia has each = 1, so the bare 1 is
        // dropped and the message offers 1 (one a storey) or 4 (one a column).
        if (each != 1)
            counts.push_back("1");
        counts.push_back(IntToStr(static_cast<std::int64_t>(each)) + " (one " + row + ")");
        if (all != each)
            counts.push_back(IntToStr(static_cast<std::int64_t>(all)) + " (one " + member + ")");
        std::string need;
        for (std::size_t k = 0; k < counts.size(); ++k)
            need += (k == 0 ? "" : k + 1 == counts.size() ? " or " : ", ") + counts[k];
        Fail(entry.line, std::string(kKeyNames[key]) + " needs " + need + " values, got " +
                             IntToStr(static_cast<std::int64_t>(n)));
    }
    for (int s = 0; s < storeys; ++s)
        for (int k = 0; k < across; ++k) {
            // Index 0 stands for a single value shared by all members. Where all equals each, as
            // for beams in a frame of one bay, both rules below give the same index and the second
            // one is used.
            std::size_t at = 0;
            // With 4 columns and 20 values, storey index 2 on line index 1 takes value 2 * 4 + 1 =
            // 9, counted from 0.
            if (n == all && n != each)
                at = static_cast<std::size_t>(s) * static_cast<std::size_t>(across) +
                     static_cast<std::size_t>(k);
            else if (n == each && n != 1)
                at = static_cast<std::size_t>(areas ? k : s);
            // The matrix is indexed by line or bay first and storey second, while the file runs
            // storey by storey.
            members[static_cast<std::size_t>(k)][static_cast<std::size_t>(s)] = entry.numbers[at];
        }
}

// Inertias both relative or both in one unit; absolute inertias need the
// modulus, absolute areas absolute inertias.
void StructureReading::BuildSections(MemberProperties& properties) const {
    const auto& column = sectionUnits_[kColumnInertia];
    const auto& beam = sectionUnits_[kBeamInertia];
    const auto& area = sectionUnits_[kColumnAreas];
    const auto lineOf = [&](Key key) { return entries_[key] ? entries_[key]->line : 0; };
    // One inertia has a unit and the other has none. The error points at the relative key if the
    // file has it, otherwise at the absolute key, as a missing key has no line to show.
    if (column.has_value() != beam.has_value()) {
        const Key absolute = column ? kColumnInertia : kBeamInertia;
        const Key relative = column ? kBeamInertia : kColumnInertia;
        const std::string unit = units::InertiaWord(column ? column : beam);
        if (!entries_[relative])
            Fail(lineOf(absolute), std::string(kKeyNames[absolute]) + " is in " + unit + ", so " +
                                       std::string(kKeyNames[relative]) +
                                       " must be given in units too");
        Fail(lineOf(relative), std::string(kKeyNames[relative]) + " is relative but " +
                                   std::string(kKeyNames[absolute]) + " is in " + unit +
                                   ": the inertias are both relative or both in units");
    }
    if (column && beam && *column != *beam)
        Fail(lineOf(kBeamInertia), "beam-inertia is in " + units::InertiaWord(beam) +
                                       " but column-inertia in " + units::InertiaWord(column) +
                                       ": give both inertias in one unit");
    // From here on column speaks for both inertias, because the checks above leave them both
    // relative or both in the same unit.
    if (column && !modulus_)
        Fail(lineOf(kColumnInertia),
             "column-inertia and beam-inertia in units need elastic-modulus");
    if (area && !column)
        Fail(lineOf(kColumnAreas),
             "column-areas in " + units::AreaWord(area) +
                 " need the inertias in units too: an axial stiffness EA beside relative "
                 "bending stiffnesses means nothing");
    // One unit is stored for columns and beams alike. The modulus is passed on even when the
    // inertias are relative, where it is not demanded.
    properties.InertiaUnit = column;
    properties.AreaUnit = area;
    properties.Modulus = modulus_;
}

// The counts must be set first, since they fix how many values each list needs. A mismatch throws
// midway, leaving the structure partly filled, so a caller should not use it after an exception.
void StructureReading::Build(FrameStructure& structure) const {
    FrameModel& frame = structure.frame;
    frame.CountX = count_[kColumns];
    frame.CountY = count_[kStoreys];
    FillList(kBays, frame.CountX - 1, "a bay", frame.SpaceX);
    FillList(kHeights, frame.CountY, "a storey", frame.SpaceY);
    // Fills the whole row before the forces line, if there is one, overwrites the levels in use.
    frame.ForceX.fill(kStartUpForce);
    if (entries_[kForces])
        FillList(kForces, frame.CountY, "a level", frame.ForceX);
    MemberProperties& properties = structure.properties;
    // Starts from the properties passed in, so a section key missing from the file leaves its
    // members as they were. The changes reach the properties only through StoreMemberSections.
    MemberSections members = MemberSectionsOf(properties);
    if (entries_[kColumnInertia])
        FillMembers(kColumnInertia, frame.CountX, frame.CountY, members.ColumnInertia);
    if (entries_[kBeamInertia])
        FillMembers(kBeamInertia, frame.CountX, frame.CountY, members.BeamInertia);
    if (entries_[kColumnAreas])
        FillMembers(kColumnAreas, frame.CountX, frame.CountY, members.ColumnArea);
    StoreMemberSections(properties, members, frame.CountX, frame.CountY);
    properties.bases = bases_;
    properties.portalShear = portalShear_;
    if (entries_[kDriftLimit])
        properties.DriftLimit = entries_[kDriftLimit]->numbers.front();
    structure.units = units_;
    BuildSections(properties);
}

namespace {

// Writes the key, the first count values and a newline; AppendProperty depends on that newline
// being the last character.
void AppendList(std::string& text, Key key, const Row& values, int count) {
    text += kKeyNames[key];
    for (int k = 0; k < count; ++k) {
        text += ' ';
        text += ShortestText(values[static_cast<std::size_t>(k)]);
    }
    text += '\n';
}

// A relative property key is written only when it says more than its
// default; an absolute one always, with its unit word.
void AppendProperty(std::string& text, Key key, const Row& values, int count,
                    const std::string& unitWord) {
    // Only the first count values belong to the frame, so later ones do not affect whether the key
    // is written.
    const auto end = values.begin() + count;
    if (unitWord.empty() && std::all_of(values.begin(), end, [](double v) { return v == 1.0; }))
        return;
    AppendList(text, key, values, count);
    if (!unitWord.empty()) {
        // Takes off the newline from AppendList to fit the unit in: a line ending in 2 3 becomes 2
        // 3 m4.
        text.pop_back();
        text += ' ' + unitWord + '\n';
    }
}

std::string InertiaWordOf(const MemberProperties& p) {
    return p.InertiaUnit ? units::InertiaWord(p.InertiaUnit) : std::string();
}

// The writers share the signature KeyRow expects; none of those here uses the second structure.
void WriteUnits(std::string& text, const FrameStructure& s, const FrameStructure&) {
    if (!s.units.IsDefault())
        text += std::string(kKeyNames[StructureReading::kUnits]) + ' ' +
                std::string(units::Word(s.units.force)) + ' ' +
                std::string(units::Word(s.units.length)) + '\n';
}

void WriteColumns(std::string& text, const FrameStructure& s, const FrameStructure&) {
    text +=
        std::string(kKeyNames[StructureReading::kColumns]) + ' ' + IntToStr(s.frame.CountX) + '\n';
}

void WriteStoreys(std::string& text, const FrameStructure& s, const FrameStructure&) {
    text +=
        std::string(kKeyNames[StructureReading::kStoreys]) + ' ' + IntToStr(s.frame.CountY) + '\n';
}

void WriteBays(std::string& text, const FrameStructure& s, const FrameStructure&) {
    AppendList(text, StructureReading::kBays, s.frame.SpaceX, s.frame.CountX - 1);
}

void WriteHeights(std::string& text, const FrameStructure& s, const FrameStructure&) {
    AppendList(text, StructureReading::kHeights, s.frame.SpaceY, s.frame.CountY);
}

// Written even when every force equals the start-up value.
void WriteForces(std::string& text, const FrameStructure& s, const FrameStructure&) {
    AppendList(text, StructureReading::kForces, s.frame.ForceX, s.frame.CountY);
}

// One a member, a row of members at a time from the top: `across` members
// of each of the storeys or levels.
void AppendMembers(std::string& text, Key key, const Matrix& values, int across, int storeys,
                   const std::string& unitWord) {
    // The loops run in the order in which FillMembers reads a full list, storey outside and member
    // inside, so the two must change together.
    text += kKeyNames[key];
    for (int s = 0; s < storeys; ++s)
        for (int k = 0; k < across; ++k) {
            text += ' ';
            text += ShortestText(values[static_cast<std::size_t>(k)][static_cast<std::size_t>(s)]);
        }
    if (!unitWord.empty())
        text += ' ' + unitWord;
    text += '\n';
}

// Each section key in the shortest form its values allow.
void WriteColumnInertia(std::string& text, const FrameStructure& s, const FrameStructure&) {
    const MemberSections m = MemberSectionsOf(s.properties);
    // A full list is needed only when columns within a storey differ. Otherwise one value a storey
    // is enough, which FillMembers spreads over the lines again.
    if (!ColumnInertiaUniform(m, s.frame.CountX, s.frame.CountY))
        return AppendMembers(text, StructureReading::kColumnInertia, m.ColumnInertia,
                             s.frame.CountX, s.frame.CountY, InertiaWordOf(s.properties));
    AppendProperty(text, StructureReading::kColumnInertia, s.properties.ColumnInertia,
                   s.frame.CountY, InertiaWordOf(s.properties));
}

void WriteBeamInertia(std::string& text, const FrameStructure& s, const FrameStructure&) {
    const MemberSections m = MemberSectionsOf(s.properties);
    if (!BeamInertiaUniform(m, s.frame.CountX, s.frame.CountY))
        return AppendMembers(text, StructureReading::kBeamInertia, m.BeamInertia,
                             s.frame.CountX - 1, s.frame.CountY, InertiaWordOf(s.properties));
    AppendProperty(text, StructureReading::kBeamInertia, s.properties.BeamInertia, s.frame.CountY,
                   InertiaWordOf(s.properties));
}

void WriteColumnAreas(std::string& text, const FrameStructure& s, const FrameStructure&) {
    const MemberProperties& p = s.properties;
    const std::string unitWord = p.AreaUnit ? units::AreaWord(p.AreaUnit) : std::string();
    const MemberSections m = MemberSectionsOf(p);
    if (!ColumnAreaUniform(m, s.frame.CountX, s.frame.CountY))
        return AppendMembers(text, StructureReading::kColumnAreas, m.ColumnArea, s.frame.CountX,
                             s.frame.CountY, unitWord);
    // The short form of the areas is one value a column line, hence CountX here where the inertias
    // pass CountY.
    AppendProperty(text, StructureReading::kColumnAreas, p.ColumnArea, s.frame.CountX, unitWord);
}

// The bases and the portal rule only when they are not the default.
void WriteBases(std::string& text, const FrameStructure& s, const FrameStructure&) {
    // Fixed is also the initial value of bases_, so a file without this line reads back the same;
    // a new default must be set in both places.
    if (s.properties.bases != Bases::Fixed)
        text += std::string(kKeyNames[StructureReading::kBases]) + ' ' +
                std::string(Word(s.properties.bases)) + '\n';
}

void WritePortalShear(std::string& text, const FrameStructure& s, const FrameStructure&) {
    if (s.properties.portalShear != PortalShear::Tributary)
        text += std::string(kKeyNames[StructureReading::kPortalShear]) + ' ' +
                std::string(Word(s.properties.portalShear)) + '\n';
}

void WriteModulus(std::string& text, const FrameStructure& s, const FrameStructure&) {
    if (const auto& modulus = s.properties.Modulus)
        text += std::string(kKeyNames[StructureReading::kElasticModulus]) + ' ' +
                ShortestText(modulus->value) + ' ' + std::string(units::Word(modulus->unit)) + '\n';
}

void WriteDriftLimit(std::string& text, const FrameStructure& s, const FrameStructure&) {
    // Compares with a freshly made MemberProperties, because Build leaves DriftLimit alone when
    // the key is absent.
    if (s.properties.DriftLimit != MemberProperties().DriftLimit)
        text += std::string(kKeyNames[StructureReading::kDriftLimit]) + ' ' +
                ShortestText(s.properties.DriftLimit) + '\n';
}

// The key is a template argument because KeyReadAs needs it at compile time; it also looks up the
// name, so a row cannot pair a key with another key's name.
template <Key K>
FileKey<StructureReading, FrameStructure> KeyRow(int place,
                                                 void (*write)(std::string&, const FrameStructure&,
                                                               const FrameStructure&),
                                                 bool required = false) {
    return KeyReadAs<K, StructureReading>(kKeyNames[K], place, write, required);
}

}  // namespace

FileKeys<StructureReading, FrameStructure> StructureKeys() {
    using R = StructureReading;
    // The place numbers rise in the order of the rows. The four keys marked required are those
    // Build uses without testing for an entry.
    return {
        .keys = {KeyRow<R::kUnits>(10, WriteUnits), KeyRow<R::kColumns>(20, WriteColumns, true),
                 KeyRow<R::kStoreys>(30, WriteStoreys, true), KeyRow<R::kBays>(40, WriteBays, true),
                 KeyRow<R::kHeights>(50, WriteHeights, true), KeyRow<R::kForces>(60, WriteForces),
                 KeyRow<R::kColumnInertia>(70, WriteColumnInertia),
                 KeyRow<R::kBeamInertia>(80, WriteBeamInertia),
                 KeyRow<R::kColumnAreas>(90, WriteColumnAreas),
                 KeyRow<R::kElasticModulus>(100, WriteModulus),
                 KeyRow<R::kDriftLimit>(110, WriteDriftLimit), KeyRow<R::kBases>(112, WriteBases),
                 KeyRow<R::kPortalShear>(114, WritePortalShear)},
        .build = [](const StructureReading& reading, FrameStructure& part, FrameStructure&) {
            reading.Build(part);
        }};
}

}  // namespace kivrel
