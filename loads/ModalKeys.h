#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "loads/ModalInput.h"
#include "model/FileKeys.h"

// The frame-file keys of the frame's dynamics, read beside the frame's own
// with any generator or none:
//
//   period-formula Ct x          T_a = Ct h_n^x, Ct and x above 0
//   period-limit Cu              the cap Cu T_a (needs period-formula)
//   spectrum design S_DS S_D1 T_L | spectrum table T1 Sa1 T2 Sa2 ...
//   spectrum-reduction R Ie      1 1 by default
//   modal-combination cqc|srss   cqc by default
//   damping z                    0 < z < 1, 0.05 by default
//   spectrum-scale elf           up to the static base shear
namespace kivrel::loads {

class ModalKeys {
public:
    explicit ModalKeys(const std::string& fileName) : file_(fileName) {}

    enum Key { kFormula, kLimit, kSpectrum, kReduction, kCombination, kDamping, kScale, kKeyCount };

    // Reads the values of one of these keys; throws FrameFileError for a bad
    // value.
    void Read(Key key, const KeyLine& line);

    // Throws FrameFileError for period-limit without period-formula.
    std::optional<PeriodFormula> Formula() const;
    SpectrumInput Spectrum() const { return spectrum_; }

private:
    [[noreturn]] void Fail(int line, const std::string& reason) const;
    std::vector<double> Numbers(int line, Key key,
                                const std::vector<std::string_view>& values) const;
    void ReadSpectrum(int line, const std::vector<std::string_view>& values);

    const std::string& file_;
    std::array<int, kKeyCount> lines_{};
    std::vector<double> formula_;
    std::optional<double> limit_;
    SpectrumInput spectrum_;
};

// The rows of the frame file's key table, after the gravity loads': the
// period formula's keys and the spectrum's, each written when it says more
// than its absence.
FileKeys<ModalKeys, std::optional<PeriodFormula>> PeriodFileKeys();
FileKeys<ModalKeys, SpectrumInput> SpectrumFileKeys();

}  // namespace kivrel::loads
