#pragma once

#include <exception>
#include <functional>

#include "editing/GridTexts.h"
#include "forms/ErrorReport.h"

namespace kivrel {

// Runs a dialog's check of its cells before OK closes it: true when every
// cell reads; otherwise the failure is reported, the bad cell handed to
// `select`, and the dialog stays open with every edit.
inline bool CellsPassCheck(const std::function<void()>& check,
                           const std::function<void(const GridCellError&)>& select) {
    try {
        if (check)
            check();
    } catch (const GridCellError& e) {
        select(e);
        ReportError(e);
        return false;
    } catch (const std::exception& e) {
        ReportError(e);
        return false;
    }
    return true;
}

}  // namespace kivrel
