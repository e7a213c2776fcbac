#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "loads/LoadGenerator.h"
#include "model/FileKeys.h"
#include "model/FrameModel.h"

// The frame-file keys of a load generator, read and written beside the
// structure's own:
//
//   load-generator seismic|wind
//   seismic-weights 450 620 ...       w_x from the roof, or one for all
//   seismic-base-shear V | seismic-coefficient C_s
//   seismic-exponent k | seismic-period T   (both: k the exponent, T for F_t)
//   seismic-period structure          T the frame's own (resolved by the modes)
//   seismic-top-force yes|no          the roof force F_t (needs T)
//   frame-share s                     0 < s <= 1, 1 by default
//   wind-pressure p | wind-profile z1 p1 z2 p2 ...
//   tributary-width b                 required for wind
//   parapet-height a                  0 by default
namespace kivrel::loads {

class GeneratorKeys {
public:
    explicit GeneratorKeys(const std::string& fileName) : file_(fileName) {}

    enum Key {
        kGenerator,
        kWeights,
        kBaseShear,
        kCoefficient,
        kExponent,
        kPeriod,
        kTopForce,
        kShare,
        kPressure,
        kProfile,
        kTributary,
        kParapet,
        kKeyCount
    };

    // Reads the values of one of the generator's keys; throws FrameFileError
    // for a bad value.
    void Read(Key key, const KeyLine& line);

    // The generator the keys describe, none without `load-generator`. Every
    // key must belong to the generator it names, and the generator must give
    // loads for `frame`. Throws FrameFileError.
    std::optional<LoadGenerator> Build(const FrameModel& frame) const;

    // The line of `seismic-period structure`, 0 without it.
    int StructurePeriodLine() const;

    // Throws FrameFileError for `line` of the file being read.
    [[noreturn]] void Fail(int line, const std::string& reason) const;

private:
    struct Entry {
        int line = 0;
        std::vector<double> numbers;
        std::string word;  // of load-generator and seismic-top-force
    };
    std::optional<double> Single(Key key) const;
    int LineOf(Field field) const;

    const std::string& file_;
    std::array<std::optional<Entry>, kKeyCount> entries_;
};

// The generator's rows of the frame file's key table, written after the
// frame's: `load-generator` and the keys of its kind, every number in the
// shortest exact form. A frame without `forces` takes the generator's.
FileKeys<GeneratorKeys, std::optional<LoadGenerator>> GeneratorFileKeys();

}  // namespace kivrel::loads
