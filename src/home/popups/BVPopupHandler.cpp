/*
 * Runs a tab's popups one after another as a chain of links joined by shared pointers. A link
 * tests its model against the tab's page id, then either puts its view over the key window or
 * hands on at once. A shown popup carries the rest of the chain in its close action, so closing it
 * starts the next link. Counted popups go through showCounted(), which also saves the lowered
 * count.
 */
#include "home/popups/BVPopupHandler.h"

#include "base/display/ScreenMetrics.h"
#include "base/popup/BVVersionUpdatesView.h"
#include "foundation/models/home/BVAfficheModel.h"
#include "foundation/models/home/BVHomeActiveModel.h"
#include "foundation/models/home/BVHomeCouponModel.h"
#include "foundation/rules/BVPopupMerge.h"
#include "foundation/models/account/BVVersionInfoModel.h"
#include "foundation/stores/BVAppInfoStore.h"
#include "rx/BehaviorRelay.h"
#include "home/popups/BVPopupViews.h"
#include "kit/layout/ConstraintMaker.h"
#include "kit/controller/ViewController.h"
#include "kit/controller/Window.h"

#include <QEvent>
#include <QPointer>

BVBasePopupHandler::~BVBasePopupHandler() = default;

void BVBasePopupHandler::handle() { handOn(); }

// The last link has no next one, and the chain ends here without further work.
void BVBasePopupHandler::handOn() {
    if (nextHandler) nextHandler->handle();
}

namespace {

// A chain's popup belongs to the screen it came up over (its tab's root): while a screen that a
// link, a push or a tap opened stands in that screen's place, the popup steps aside, and it comes
// back with the screen.
class PopupFollowsItsScreen : public QObject {
public:
    // The popup is the parent, so this filter is deleted with it; Qt then drops it from the
    // watched screen by itself.
    PopupFollowsItsScreen(kit::View* popup, kit::View* screen) : QObject(popup), m_popup(popup) { screen->installEventFilter(this); }

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        // QObject's destructor clears the pointers to an object before it deletes the children, so
        // the popup can be gone while this child still gets events.
        if (!m_popup) return false;
        if (event->type() == QEvent::Hide) m_popup->setHidden(true);
        else if (event->type() == QEvent::Show) {
            m_popup->setHidden(false);
            // Showing a widget leaves the stacking order as it was, so the popup is lifted above
            // siblings that came up meanwhile.
            m_popup->raise();
        }
        // False lets the screen handle the event itself; this filter only listens.
        return false;
    }

private:
    QPointer<kit::View> m_popup;
};

} // namespace

// After false the popup is already deleted, so a caller must not touch it again and can only hand
// on.
bool BVBasePopupHandler::present(kit::View* popup) {
    kit::Window* window = currentKeyWindow();
    if (!window) {
        delete popup;
        return false;
    }
    // With no root controller, or a top screen whose view is not loaded, the popup gets no filter
    // and does not step aside for other screens.
    kit::ViewController* owner = window->rootViewController() ? kit::topViewController(window->rootViewController()) : nullptr;
    window->addSubview(popup);
    popup->makeConstraints([](kit::ConstraintMaker& make) { make.edges().equalToSuperview(); });
    popup->raise();
    if (owner && owner->viewIfLoaded()) new PopupFollowsItsScreen(popup, owner->viewIfLoaded());
    return true;
}

namespace BVPopupRules {

bool showsOn(const QStringList& pageIds, const QString& pageId) { return pageIds.contains(pageId, Qt::CaseSensitive); }

bool versionApplies(const std::optional<BVVersionInfoModel>& version, const QString& pageId) {
    return version && !version->newVersion.isEmpty() && showsOn(version->showPageIdArr, pageId);
}

// The count is compared as text: "3" and an empty count both let the popup show, only the exact
// "0" stops it.
bool countedApplies(const QString& count, const QStringList& pageIds, const QString& pageId) {
    return count != QLatin1String("0") && showsOn(pageIds, pageId);
}

} // namespace BVPopupRules

// Holds the next link by value. run() drops its own pointer to the chain when it returns, so this
// copy is what keeps the links still to come alive.
std::function<void()> BVBasePopupHandler::closeHandsOn() const {
    std::shared_ptr<BVBasePopupHandler> next = nextHandler;
    return [next] {
        if (next) next->handle();
    };
}

template <class Model>
void BVBasePopupHandler::showCounted(QString Model::*count, const std::function<kit::View*(std::function<void()>)>& make) {
    std::optional<Model> stored = Model::load();
    if (!stored || !BVPopupRules::countedApplies((*stored).*count, stored->showPageIdArr, pageId)) return handOn();
    // The count is lowered only after present() succeeds, so a popup that found no window does not
    // use up a showing.
    if (!present(make(closeHandsOn()))) return handOn();
    (*stored).*count = countedDown((*stored).*count);
    stored->save();
}

namespace {

// A popup whose close action is a member set after it is made.
template <class PopupView> kit::View* withCloseAction(std::function<void()> close) {
    auto* view = new PopupView;
    view->closeAction = std::move(close);
    return view;
}

} // namespace

void BVVersionUpdatesHandler::handle() {
    // The version is read once, when the link gets its turn; one that arrives later does not bring
    // the popup up in this run.
    if (!BVPopupRules::versionApplies(BVAppInfoStore::shared().versionInfo().value(), pageId)) return handOn();
    if (!present(withCloseAction<BVVersionUpdatesView>(closeHandsOn()))) handOn();
}

void BVAffichePopupHandler::handle() {
    showCounted(&BVAfficheModel::nums, [](std::function<void()> close) { return new BVAfficheView(std::move(close)); });
}

void BVCouponPopupHandler::handle() { showCounted(&BVHomeCouponModel::showNums, withCloseAction<BVHomeCouponView>); }

void BVAdvertActivePopupHandler::handle() { showCounted(&BVHomeActiveModel::showNums, withCloseAction<BVAdvertActiveView>); }

namespace BVPopupLinks {

// The order of the links is the order of the popups. Each link owns the one after it, so returning
// the first is enough, and the last keeps a null nextHandler.
std::shared_ptr<BVBasePopupHandler> makeChain(const QString& pageId) {
    auto version = std::make_shared<BVVersionUpdatesHandler>(pageId);
    auto affiche = std::make_shared<BVAffichePopupHandler>(pageId);
    auto coupon = std::make_shared<BVCouponPopupHandler>(pageId);
    auto active = std::make_shared<BVAdvertActivePopupHandler>(pageId);
    version->nextHandler = affiche;
    affiche->nextHandler = coupon;
    coupon->nextHandler = active;
    return version;
}

void run(const QString& pageId) { makeChain(pageId)->handle(); }

} // namespace BVPopupLinks
