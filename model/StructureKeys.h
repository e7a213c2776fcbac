#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "model/FileKeys.h"
#include "model/FrameStructure.h"

// The frame file's keys of the structure itself:
//
//   units kN m                 the force and length units, kg m by default
//   columns 4                  column lines, 2 to 20
//   storeys 5                  storeys, 1 to 20
//   bays 4 4 4                 widths from the left, or one for all
//   heights 3 3 3 3 3          storey heights from the top, or one for all
//   forces 1000 1000 ...       level forces from the roof down, or one for all
//   column-inertia 1 2 ...     I of the columns: one for all, one a storey from
//                              the top, or one a column (storey by storey
//                              from the top, each from column line 1)
//   beam-inertia 1 1 ...       I of the beams: one for all, one a level from
//                              the roof, or one a beam (level by level, each
//                              from bay 1)
//   column-areas 1 1 1 1       areas of the columns: one for all, one a column
//                              line, or one a column as column-inertia
//   elastic-modulus 200 GPa    E with its unit
//   drift-limit 400            N of the storey drift limit h/N
//   bases pinned               fixed (the default) or pinned
//   portal-shear interior-twice  tributary (the default) or interior-twice
//
// Columns, storeys, bays and heights are required. Without forces every
// level carries 1000, as at start-up; the three section keys take positive
// values, relative and 1 unless given, or absolute with a unit word at the
// end (column-inertia 8.356e-5 m4).
namespace kivrel {

// The structure's lines while a file is read.
class StructureReading {
public:
    enum Key {
        kUnits,
        kColumns,
        kStoreys,
        kBays,
        kHeights,
        kForces,
        kColumnInertia,
        kBeamInertia,
        kColumnAreas,
        kElasticModulus,
        kDriftLimit,
        kBases,
        kPortalShear,
        kKeyCount
    };

    explicit StructureReading(const std::string& fileName) : file_(fileName) {}

    void Read(Key key, const KeyLine& line);
    // The structure the lines describe; the results are zero.
    void Build(FrameStructure& structure) const;

private:
    struct Entry {
        int line = 0;
        std::vector<std::string_view> words;
        std::vector<double> numbers;
    };
    [[noreturn]] void Fail(int line, const std::string& reason) const;
    void ReadUnits(const Entry& entry);
    void ReadModulus(Entry& entry);
    void ReadDriftLimit(Entry& entry);
    void ReadChoice(const Entry& entry, Key key);
    void ReadSectionUnit(Entry& entry, Key key);
    int ReadCount(const Entry& entry, std::string_view name, int low) const;
    void ReadNumbers(Entry& entry, std::string_view name, bool positive) const;
    void FillList(Key key, int count, const char* what, Row& entries) const;
    // A section key's values for every member: one for all, one a storey,
    // level or line, or one a member.
    void FillMembers(Key key, int columnLines, int storeys, Matrix& members) const;
    void BuildSections(MemberProperties& properties) const;

    const std::string& file_;
    std::array<std::optional<Entry>, kKeyCount> entries_;
    std::array<int, kKeyCount> count_{};
    std::array<std::optional<units::Length>, kKeyCount> sectionUnits_{};
    units::FrameUnits units_;
    std::optional<ElasticModulus> modulus_;
    Bases bases_ = Bases::Fixed;
    PortalShear portalShear_ = PortalShear::Tributary;
};

// The structure's rows of the frame file's key table.
FileKeys<StructureReading, FrameStructure> StructureKeys();

}  // namespace kivrel
