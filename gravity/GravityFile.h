#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "gravity/GravityInput.h"
#include "model/FileKeys.h"

namespace kivrel {

// The gravity keys of a frame file, read as the other keys are:
//
//   dead-load 24 30 ...         dead load on the beams, force per length, one a level from the
//   roof, or one for all live-load 6 15 ...          live load, the same combination NAME fD fL fW
//   one line a combination; a file that has them has exactly that list
//
// Loads default to 0, the combinations to the default list.
class GravityKeys {
public:
    explicit GravityKeys(const std::string& fileName) : file_(fileName) {}
    // The values of a dead-load, live-load or combination line (throws
    // FrameFileError "FILE:LINE: reason" on a fault).
    void ReadDead(const KeyLine& line) { ReadLoad(dead_, line); }
    void ReadLive(const KeyLine& line) { ReadLoad(live_, line); }
    void ReadCombination(const KeyLine& line);
    // The gravity input for `storeys` levels.
    GravityInput Build(int storeys) const;

private:
    struct Load {
        int line = 0;
        std::vector<double> values;
    };
    [[noreturn]] void Fail(int line, const std::string& reason) const;
    void ReadLoad(Load& load, const KeyLine& line);
    const std::string& file_;
    Load dead_, live_;
    std::vector<Combination> combinations_;
};

// The gravity rows of the frame file's key table, written after the load
// generator's, each only when it says more than its default: the loads when
// not all 0, the combinations when not the default list.
FileKeys<GravityKeys, GravityInput> GravityFileKeys();

}  // namespace kivrel
