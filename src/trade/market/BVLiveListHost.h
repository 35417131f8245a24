#pragma once

#include "foundation/models/trade/BVProductModel.h"
#include "trade/market/BVMarketListOutput.h"
#include "rx/Observable.h"
#include "rx/PublishRelay.h"

#include <QList>
#include <QObject>
#include <QString>
#include <optional>
#include <utility>

class ActivityIndicator;
class BVMarketListPresenter;
class BVTradeMarketVerifyView;
struct BVTradeOrderRequest;
namespace kit {
class CollectionView;
class View;
class ViewController;
} // namespace kit
namespace rx {
class DisposeBag;
}

// What every live list screen (the market's hot and category lists, the watchlist's tabs) puts
// together: the identity banner over the list, the presenter, the row menu, the visible rows
// reported to the view model, and the view model's answers bound to the screen.
class BVLiveListHost : public QObject {
    Q_OBJECT
public:
    // `market`: the market lists (menu with add or remove, cells with the watchlist mark).
    BVLiveListHost(kit::ViewController* screen, kit::CollectionView* list, bool market);
    ~BVLiveListHost() override;

    BVMarketListPresenter* presenter() const { return m_presenter; }
    kit::CollectionView* collectionView() const { return m_list; }
    BVTradeMarketVerifyView* banner() const { return m_banner; }
    // Places the banner below `above` (the view's top without one) and the list below it.
    void layout(kit::View* above);

    rx::PublishRelay<int> tradeTrigger, addTrigger, removeTrigger;
    rx::PublishRelay<QList<int>> scrollDidEnd;

    // The view model's answers.
    // `isRealName`: whether the banner hides; `status`: the user's identity state it shows.
    void bindBanner(const rx::Observable<bool>& isRealName, const rx::Observable<std::optional<QString>>& status, rx::DisposeBag& bag);
    void bindCells(const rx::Observable<std::pair<int, BVProductModel>>& updateItemCell, rx::DisposeBag& bag);
    void bindGate(const rx::Observable<QString>& openVerifytipVC, const rx::Observable<QString>& openBinderTipVC,
                  const rx::Observable<BVTradeOrderRequest>& pushBuy, rx::DisposeBag& bag);
    // Everything a market list's view model answers, with its action tracker.
    void bindMarketOutput(const BVMarketListOutput& output, const ActivityIndicator& actions,
                          rx::DisposeBag& bag);
    // The skeleton placeholder stands for the rows until the first load that starts has ended.
    void bindSkeleton(const ActivityIndicator& loading, rx::DisposeBag& bag);
    // The list reloads when the list style, the trade colours or the price side change; the
    // long-press menu closes when the app goes to the background.
    void followListSettings(rx::DisposeBag& bag);
    // The visible rows into `scrollDidEnd`, or an empty set of codes when none is visible.
    void reportVisibleRows();
    // The list's size changed (a rotation, a new window size): row updates wait while the list
    // is laid out anew; then it reloads and reports the rows now visible.
    void listSizeChanged();

private:
    kit::ViewController* m_screen;
    kit::CollectionView* m_list;
    BVMarketListPresenter* m_presenter;
    BVTradeMarketVerifyView* m_banner;
    bool m_bannerHidden = true;
    bool m_resizing = false;
    kit::View* m_above = nullptr;
};
