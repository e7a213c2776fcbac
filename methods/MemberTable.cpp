/*
 * Maps each method to its fixed lower-case word; a value outside the enumeration gets "portal".
 */
#include "methods/MemberTable.h"

namespace kivrel {

std::string_view MethodName(Method method) {
    switch (method) {
        case Method::Portal:
            return "portal";
        case Method::Cantilever:
            return "cantilever";
        case Method::Stiffness:
            return "stiffness";
    }
    return "portal";
}

}  // namespace kivrel
