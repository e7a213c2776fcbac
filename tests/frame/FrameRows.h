#pragma once

#include <algorithm>
#include <initializer_list>

#include "model/FrameModel.h"

namespace kivrel::testing_support {

// A row of a frame's arrays: the values given first, zeros after them.
inline Row RowOf(std::initializer_list<double> values) {
    Row row{};
    std::copy(values.begin(), values.end(), row.begin());
    return row;
}

}  // namespace kivrel::testing_support
