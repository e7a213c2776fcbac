#pragma once

#include <cmath>
#include <cstdint>
#include <cstring>

// Reads the fuzzer's bytes as numbers, zeros once they run out.
struct FuzzInput {
    const std::uint8_t* data;
    std::size_t size;

    std::uint8_t Byte() {
        if (size == 0)
            return 0;
        --size;
        return *data++;
    }
    std::uint32_t Word() {
        std::uint32_t w = 0;
        for (int i = 0; i < 4; ++i)
            w = w << 8 | Byte();
        return w;
    }
    // Any finite double; the model never holds anything else.
    double Double() {
        const std::uint64_t bits = static_cast<std::uint64_t>(Word()) << 32 | Word();
        double d;
        std::memcpy(&d, &bits, sizeof d);
        return std::isfinite(d) ? d : 0.0;
    }
};
