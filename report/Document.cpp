/*
 * Builds the page-number text that the report's footers show.
 */
#include "report/Document.h"

namespace kivrel {

std::string PageLabel(int page, int pages) {
    return "Page " + std::to_string(page) + " of " + std::to_string(pages);
}

}  // namespace kivrel
