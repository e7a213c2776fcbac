#pragma once

#include <functional>
#include <string>

#include "runtime/Errors.h"

namespace kivrel::testing_support {

// The message of the error that `store` throws, or "" when it throws none.
inline std::string ErrorOf(const std::function<void()>& store) {
    try {
        store();
    } catch (const Error& e) {
        return e.what();
    }
    return "";
}

}  // namespace kivrel::testing_support
