#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "loads/ModalInput.h"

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

    // Whether `key` is one of these; if so its values are read. Throws
    // FrameFileError for a key given again or a bad value.
    bool Read(int line, std::string_view key, const std::vector<std::string_view>& values);

    // Throws FrameFileError for period-limit without period-formula.
    std::optional<PeriodFormula> Formula() const;
    SpectrumInput Spectrum() const { return spectrum_; }

    enum Key { kFormula, kLimit, kSpectrum, kReduction, kCombination, kDamping, kScale, kKeyCount };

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

// The keys that say more than their absence, after the generator's.
void AppendModalKeys(std::string& text, const std::optional<PeriodFormula>& formula,
                     const SpectrumInput& spectrum);

}  // namespace kivrel::loads
