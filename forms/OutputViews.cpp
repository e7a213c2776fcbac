// The output window's View menu: every window that shows more of the
// analysis, opened from the table below.
#include <QKeySequence>
#include <exception>

#include "forms/ErrorReport.h"
#include "forms/UAnalys.h"
#include "forms/UDiagrams.h"
#include "forms/UDrift.h"
#include "forms/UMain.h"
#include "forms/UModes.h"
#include "forms/UStability.h"
#include "forms/UWorking.h"
#include "forms/WindowFrame.h"

namespace kivrel {
namespace {

// The output window's view of that class, made at its first use, then kept
// so it opens as it was left; it shows the analysis of the output window,
// the program's frame just analysed.
template <class View>
void ShowView(TfrmAnalys& output) {
    auto* view = output.findChild<View*>(QString(), Qt::FindDirectChildrenOnly);
    if (!view)
        view = new View(&output);
    view->ShowModal(CurrentFrameInput());
}

// The View menu from top to bottom: a new window is one entry here. `action`,
// where given, is the output window's member that keeps the menu item.
struct ViewEntry {
    const char* name;
    const char* caption;
    QKeyCombination shortcut;
    void (*show)(TfrmAnalys&);
    QAction* TfrmAnalys::*action = nullptr;
};

const ViewEntry kViews[] = {
    {"Diagrams1", "&Diagrams...", Qt::CTRL | Qt::Key_D, &ShowView<TfrmDiagrams>,
     &TfrmAnalys::Diagrams1},
    {"Drift1", "D&rift...", Qt::CTRL | Qt::Key_T, &ShowView<TfrmDrift>, &TfrmAnalys::Drift1},
    {"Stability1", "S&tability...", Qt::CTRL | Qt::Key_B, &ShowView<TfrmStability>},
    {"Working1", "&Worked Solution...", Qt::CTRL | Qt::Key_K, &ShowView<TfrmWorking>,
     &TfrmAnalys::Working1},
    {"Modes1", "&Modes...", Qt::CTRL | Qt::Key_Y, &ShowView<TfrmModes>},
};

}  // namespace

void TfrmAnalys::MakeViewMenu() {
    View1 = MainMenu1->addMenu("&View");
    View1->setObjectName("View1");
    for (const ViewEntry& entry : kViews) {
        QAction* action = AddMenuAction(View1, entry.name, entry.caption, entry.shortcut);
        if (entry.action)
            this->*entry.action = action;
        connect(action, &QAction::triggered, this, [this, show = entry.show] {
            try {
                show(*this);
            } catch (const std::exception& e) {
                ReportError(e);
            }
        });
    }
}

}  // namespace kivrel
