// The menu commands: the model runs them; the window carries out what each asks of it.
#include <QWidget>

#include "viewer/MyMainWnd.h"

namespace {

struct EffectRoute {
    CommandEffect effect;
    void (CMyMainWnd::*handler)();
};

}  // namespace

bool CMyMainWnd::RunCommand(int commandId) {
    static constexpr EffectRoute kEffectRoutes[] = {
        {CommandEffect::kRepaintWhole, &CMyMainWnd::RepaintWhole},
        {CommandEffect::kScenarioToggled, &CMyMainWnd::FollowScenario},
        {CommandEffect::kShowKeys, &CMyMainWnd::OnKeys},
        {CommandEffect::kOpenWebPage, &CMyMainWnd::OnWebPage},
        {CommandEffect::kExit, &CMyMainWnd::OnExit},
    };
    // GreyItemsWithoutHandler applies the same test, so an id refused here never reaches the
    // model.
    if (!CViewerModel::HasCommandHandler(commandId)) {
        return false;
    }
    const CommandEffect effect = m_model.RunCommand(commandId);
    // An effect without a row calls nothing and the command still returns true; two rows for one
    // effect would both run, in table order.
    for (const EffectRoute& route : kEffectRoutes) {
        if (route.effect == effect) {
            (this->*route.handler)();
        }
    }
    return true;
}

void CMyMainWnd::RepaintWhole() {
    Canvas()->update();
}

// With WA_DeleteOnClose set, Qt defers the deletion to the event loop, so RunCommand can still
// return through this object.
void CMyMainWnd::OnExit() {
    close();
}
