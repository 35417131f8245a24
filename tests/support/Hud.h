#pragma once
// What the HUD shows, for a check that a request the server refused changed nothing: such a check
// first waits until the refusal has come back, which the HUD tells.
#include "base/progress/BVProgressHUD.h"
#include "network/BVApiManager.h"

#include <QString>

namespace bvtest {

// Whether the loading HUD shows: a request that the screen tracks with it has not had its answer yet.
inline bool loadingShown() { return BVProgressHUD::isShowNow() && BVProgressHUD::shared()->style() == BVProgressHUD::Loading; }

// The request manager's toasts on the HUD, as the app shows them; the test main takes the presenter
// away before the next test.
inline void showRequestToasts() {
    BVApiManager::setToastPresenter([](int style, const QString& text) { BVProgressHUD::show(unsigned(style), text); });
}

// Whether the HUD shows `text`.
inline bool hudShows(const QString& text) { return BVProgressHUD::isShowNow() && BVProgressHUD::shared()->text() == text; }

} // namespace bvtest
