#include "forms/Startup.h"

namespace kivrel {

Windows::Windows() {
    main_ = std::make_unique<TfrmMain>();
    frmMain = main_.get();
    forces_ = std::make_unique<TfrmF>();
    frmF = forces_.get();
    spacing_ = std::make_unique<TfrmGrid>();
    frmGrid = spacing_.get();
    output_ = std::make_unique<TfrmAnalys>();
    frmAnalys = output_.get();
}

Windows::~Windows() {
    frmAnalys = nullptr;
    frmGrid = nullptr;
    frmF = nullptr;
    frmMain = nullptr;
}

}  // namespace kivrel
