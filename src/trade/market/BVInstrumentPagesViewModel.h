#pragma once

#include "base/model/ActivityIndicator.h"
#include "base/model/BVRefreshViewModel.h"
#include "foundation/models/trade/BVProductModel.h"
#include "shared/market/BVMarketListServices.h"

#include <QList>
#include <QString>
#include <initializer_list>
#include <memory>
#include <utility>

// What the instrument pickers share (the search results and the category pages of the add
// screens): pages of 20 instruments from the instrument list, pull-to-refresh and load more, the
// footer after each page, watchlist marks that follow the app-wide watchlist, and a star
// that adds or removes an instrument and writes the reloaded watchlist into the store. The page
// counter rises only when a page arrives: a failed load more skips no page. Rows are replaced or
// extended on the main thread only.
class BVInstrumentPagesViewModel : public BVRefreshViewModel {
public:
    ~BVInstrumentPagesViewModel() override;

    // Busy while an add or remove and the watchlist reload after it run (and, on category pages,
    // while a region change loads).
    ActivityIndicator addLoading;

    const QList<BVProductModel>& rows() const;
    int pageNumber() const;
    qint64 total() const;

protected:
    // What is asked of the instrument list besides the page.
    struct Query {
        QString isHot, typeId, country, keywords;
    };
    using Page = BVListPage;

    BVInstrumentPagesViewModel(BVMarketListServices services, std::function<Query()> query);

    // Page `page` of the current query with the demo flag of the moment; failures go to `error`
    // and deliver nothing.
    rx::Observable<Page> loadPage(int page, std::initializer_list<const ActivityIndicator*> trackers) const;
    // A first page arrived: it sets the total, replaces the rows and tells the footer.
    void takeFirstPage(const Page& page);
    // The rows become empty without a request.
    void clearRows();
    // The footer hidden until a first page; pull-to-refresh (page 1, the total kept), load more and
    // the watchlist marks, matched to the watchlist by instrument `id`.
    void bindPaging();
    // Star taps (row index, lit before the tap): add or remove, reload the watchlist into the
    // store; with `confirm`, a toast 0.1 s later and the tapped row's star set at once. A tap while
    // a change runs is dropped; a tap on a row no longer there is ignored.
    void bindStarTaps(const rx::Observable<std::pair<int, bool>>& taps, bool confirm);
    // The rows, now and after every change, on the main thread.
    rx::Observable<QList<BVProductModel>> list() const;

    const BVMarketListServices& services() const { return m_services; }

private:
    struct Private;
    BVMarketListServices m_services;
    std::function<Query()> m_query;
    Private* d_func() const;
};
