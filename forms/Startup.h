#pragma once

#include <memory>

#include "forms/UAnalys.h"
#include "forms/UF.h"
#include "forms/UGrid.h"
#include "forms/UMain.h"

namespace kivrel {

// The program's four windows, created once in this order and kept until the
// program ends; the main window's FormCreate runs while it is built, before
// the others exist. Each is published in its unit's program-wide variable.
class Windows {
public:
    Windows();
    ~Windows();
    Windows(const Windows&) = delete;
    Windows& operator=(const Windows&) = delete;

private:
    std::unique_ptr<TfrmMain> main_;
    std::unique_ptr<TfrmF> forces_;
    std::unique_ptr<TfrmGrid> spacing_;
    std::unique_ptr<TfrmAnalys> output_;
};

}  // namespace kivrel
