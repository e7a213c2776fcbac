#pragma once

#include <QString>
#include <exception>
#include <functional>

namespace kivrel {

// The one way a failure reaches the user: a modal error box whose text is the
// message passed through ErrorReportText (the full stop rule).
void ReportError(const std::exception& e);
void ShowErrorMessage(const QString& message);

// While set, reports go to the hook with the box's text instead of opening a
// box; an empty hook restores the box.
using ErrorReportHook = std::function<void(const QString& text)>;
void SetErrorReportHook(ErrorReportHook hook);

}  // namespace kivrel
