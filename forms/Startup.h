#pragma once

#include <QObject>
#include <memory>

#include "forms/UAnalys.h"
#include "forms/UF.h"
#include "forms/UGrid.h"
#include "forms/UMain.h"

class QEvent;

namespace kivrel {

// The program's four windows, created once in this order and kept until the
// program ends; the main window's FormCreate runs while it is built, before
// the others exist. Each is published in its unit's program-wide variable.
//
// Only the main window is built at once. The three hidden windows cost about
// as much again, and nothing needs them before the user does something: they
// are built right after the main window's first paint, or at the first input
// event if that comes first, so no handler ever runs without them.
class Windows {
public:
    Windows();
    ~Windows();
    Windows(const Windows&) = delete;
    Windows& operator=(const Windows&) = delete;

    // Builds the forces dialog, the spacing dialog and the output window, in
    // this order, unless they exist already.
    void BuildHiddenWindows();

private:
    class Builder;

    std::unique_ptr<TfrmMain> main_;
    std::unique_ptr<TfrmF> forces_;
    std::unique_ptr<TfrmGrid> spacing_;
    std::unique_ptr<TfrmAnalys> output_;
    std::unique_ptr<Builder> builder_;  // destroyed first: it watches the others' events
};

}  // namespace kivrel
