#pragma once

#include "base/model/ActivityIndicator.h"
#include "base/model/BVRefreshViewModel.h"
#include "foundation/models/trade/BVProductModel.h"
#include "shared/market/BVMarketListServices.h"
#include "trade/market/BVMarketListOutput.h"
#include "trade/market/BVMarketRowActions.h"

#include <QList>
#include <QString>
#include <memory>
#include <utility>

// The live instrument lists of the market page, shared by the category list and the hot list:
// pages of instruments, live quotes and states by quote code, the quote codes of the visible
// rows, watchlist marks and open-position counts, the identity banner, the trade gate and
// watchlist add and remove. The page counter rises only when a page arrives, so a failed load
// more skips no page. Quotes change one row in place and are reported by `updateItemCell`
// only; `list` carries the rows after pages, marks and position counts.
class BVMarketListViewModel : public BVRefreshViewModel {
public:
    using FundsDetailOutput = BVMarketListOutput;

    // Every input of the category list; the hot list leaves the filters out.
    struct FundsDetailInput {
        QString typeid_;
        rx::Observable<int> tradeTrigger, addTrigger, removeTrigger;
        rx::Observable<QString> countryId, industryID;
        rx::Observable<rx::Unit> refreshCategory, reloadTrigger, getData;
        rx::Observable<QList<int>> scrollDidEnd;
    };

    ~BVMarketListViewModel() override;
    const QList<BVProductModel>& rows() const;
    int pageNumber() const;

protected:
    enum class Kind { category, hot };
    BVMarketListViewModel(Kind kind, BVMarketListServices services, const ActivityIndicator& actionLoading);
    FundsDetailOutput build(const FundsDetailInput& triggers);

private:
    struct Private;
    using Page = BVListPage;
    rx::Observable<Page> loadPage(int page, std::initializer_list<const ActivityIndicator*> trackers) const;
    void bindPages(const FundsDetailInput& triggers);
    void bindLiveData(const FundsDetailInput& triggers);
    void bindActions(const FundsDetailInput& triggers);
    void publishRows(bool fullReload);

    Kind m_kind;
    BVMarketListServices m_services;
    const ActivityIndicator& m_actionLoading;
    Private* d_func() const;
};

// The category list: one category, narrowed by region and industry.
class BVTradeMarketChildViewModel : public BVMarketListViewModel {
public:
    explicit BVTradeMarketChildViewModel(BVMarketListServices services = BVMarketListServices::live());
    FundsDetailOutput transform(const FundsDetailInput& input);

    // The filter-change page and the row actions.
    ActivityIndicator countryLoading;
};

// The hot list: the hot instruments of every category.
class BVTradeMarketHotViewModel : public BVMarketListViewModel {
public:
    struct FundsDetailInput {
        rx::Observable<int> tradeTrigger, addTrigger, removeTrigger;
        rx::Observable<rx::Unit> reloadTrigger, getData;
        rx::Observable<QList<int>> scrollDidEnd;
    };
    explicit BVTradeMarketHotViewModel(BVMarketListServices services = BVMarketListServices::live());
    FundsDetailOutput transform(const FundsDetailInput& input);

    // The row actions.
    ActivityIndicator triggerLoading;
};
