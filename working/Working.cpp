/*
 * Picks the function that writes the working for a hand method, and picks the output format from
 * the ending of a file name.
 */
#include "working/Working.h"

#include <cctype>

#include "methods/Methods.h"
#include "working/WorkingSteps.h"

namespace kivrel {

Working BuildWorking(const FrameInput& input, Method method, char decimalSeparator) {
    switch (method) {
        case Method::Portal:
            return detail::PortalWorking(input, decimalSeparator);
        case Method::Cantilever:
            return detail::CantileverWorking(input, decimalSeparator);
        case Method::Stiffness:
            break;
    }
    // Reached by the break for Stiffness, and also by a value that matches no case.
    throw MethodError(
        "stiffness method: an exact analysis solves a system of equations and has no working "
        "by hand; the portal and cantilever methods have one");
}

WorkingFormat WorkingFormatOf(std::string_view path) {
    auto endsWith = [path](std::string_view suffix) {
        // Must come before the subtraction below, which would wrap round for a path shorter than
        // the suffix.
        if (path.size() < suffix.size())
            return false;
        const std::string_view tail = path.substr(path.size() - suffix.size());
        // Only the path is lowered, so suffixes have to be passed in lower case.
        for (std::size_t k = 0; k < suffix.size(); ++k)
            if (std::tolower(static_cast<unsigned char>(tail[k])) != suffix[k])
                return false;
        return true;
    };
    return endsWith(".html") || endsWith(".htm") ? WorkingFormat::Html : WorkingFormat::Text;
}

}  // namespace kivrel
