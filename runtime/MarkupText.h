#pragma once

#include <string>
#include <string_view>

namespace kivrel {

// Text as it stands in HTML or SVG, in an element or a quoted attribute:
// &, <, > and " as entities, every other byte as it is.
std::string EscapedMarkup(std::string_view text);

}  // namespace kivrel
