/*
 * Loads an instrument list in pages of 20 and publishes the rows gathered so far through one
 * relay. Rows, total and page number live in Private, and the methods that change the rows end by
 * calling publish. The first page comes in through takeFirstPage, while bindPaging serves refresh,
 * load-more and watchlist changes and bindStarTaps serves the stars. Star changes go to the server
 * first and then into the shared instrument store, from which the marks follow once bindPaging has
 * run.
 */
#include "trade/market/BVInstrumentPagesViewModel.h"

#include "base/model/BVRefreshViewModelPrivate.h"
#include "base/alert/BVToastService.h"
#include "foundation/stores/BVInstrumentStore.h"
#include "network/BVAPI.h"
#include "rx/Rx.h"
#include "shared/endpoints/BVSharedEndpoints.h"
#include "sys/Localization.h"
#include "shared/market/BVMarketListRows.h"
#include "base/model/ErrorTracker.h"

// Extends the base class's own Private, so one shared object holds the state of both levels.
struct BVInstrumentPagesViewModel::Private : BVRefreshViewModel::Private {
    BVMarketListRows rows;
    // Written only by takeFirstPage; load-more compares the number of rows against it.
    qint64 total = 0;
    int pageNumber = 1;
    rx::BehaviorRelay<QList<BVProductModel>> list{{}};
    // Subscribers of list() see a change to rows only after this call.
    void publish() { list.accept(rows.rows()); }
};

BVInstrumentPagesViewModel::BVInstrumentPagesViewModel(BVMarketListServices services, std::function<Query()> query)
    : BVRefreshViewModel(std::make_shared<Private>()), m_services(std::move(services)), m_query(std::move(query)) {}

BVInstrumentPagesViewModel::~BVInstrumentPagesViewModel() = default;

// The cast is valid because the constructor hands the base class an object of exactly this type.
BVInstrumentPagesViewModel::Private* BVInstrumentPagesViewModel::d_func() const { return static_cast<Private*>(viewModelPrivate()); }

const QList<BVProductModel>& BVInstrumentPagesViewModel::rows() const { return d_func()->rows.rows(); }
int BVInstrumentPagesViewModel::pageNumber() const { return d_func()->pageNumber; }
qint64 BVInstrumentPagesViewModel::total() const { return d_func()->total; }

rx::Observable<BVInstrumentPagesViewModel::Page> BVInstrumentPagesViewModel::loadPage(
    int page, std::initializer_list<const ActivityIndicator*> trackers) const {
    // The query is asked for at each load, so a refresh or a further page uses the filter in force
    // at that moment and not the one at binding.
    const Query q = m_query();
    const BVAPI request = BVEndpoint::protocolList(q.isHot, q.typeId, q.country, QString(), q.keywords,
                                              demoFlag(m_services), page, 20);
    return requestListPage(m_services, request, trackers, error).observeOn(m_services.mainScheduler);
}

void BVInstrumentPagesViewModel::takeFirstPage(const Page& page) {
    auto* d = d_func();
    d->pageNumber = 1;
    d->total = page.total;
    d->rows.setRows(page.rows);
    d->publish();
    refreshInputs.endFooterRefresh.onNext(footerAfterFirstPage(page.rows.size(), page.total, BVFooterState::NoMoredData));
}

// Leaves total and pageNumber as they are; takeFirstPage sets both again. The footer is hidden
// while there are no rows.
void BVInstrumentPagesViewModel::clearRows() {
    auto* d = d_func();
    d->rows.setRows({});
    d->publish();
    refreshInputs.endFooterRefresh.onNext(BVFooterState::Hidden);
}

// Meant to run once, since a second call would subscribe again and run each handler twice. The
// handlers hold plain pointers, so they rely on the dispose bag ending the subscriptions with the
// view model.
void BVInstrumentPagesViewModel::bindPaging() {
    refreshInputs.endFooterRefresh.onNext(BVFooterState::Hidden);
    Private* p = d_func();
    BVInstrumentStore* instruments = m_services.instruments;
    rx::DisposeBag& bag = disposeBag();
    // Pull-to-refresh: page 1 again; the total stays that of the last first page.
    bag.insert(refreshOutputs.headerRefreshRespond.asObservable()
                   .flatMapLatest([this](const rx::Unit&) { return loadPage(1, {&loading}); })
                   .subscribe([this, p](const Page& page) {
                       p->pageNumber = 1;
                       p->rows.setRows(page.rows);
                       p->publish();
                       refreshInputs.endHeaderRefresh.onNext(rx::Unit{});
                       refreshInputs.endFooterRefresh.onNext(
                           footerAfterFirstPage(page.rows.size(), p->total, BVFooterState::NoMoredData));
                   }));
    // Load more: the next page while rows are missing; without a request once they reach the total.
    bag.insert(refreshOutputs.footerRefreshRespond.asObservable()
                   .flatMapLatest([this, p](const rx::Unit&) {
                       // The number travels with its answer and is stored only when that arrives,
                       // so a load replaced by a newer one does not skip a page.
                       const int next = p->pageNumber + 1;
                       // With a total of 45 the rows grow from 20 to 40 to 45, and the next pull
                       // ends here. The current page number and an empty page still go through the
                       // subscriber, because that is what ends the footer's refresh.
                       if (p->rows.size() >= p->total) return rx::just(std::pair<int, Page>{p->pageNumber, Page{}});
                       return loadPage(next, {&loading}).map([next](const Page& page) { return std::pair<int, Page>{next, page}; });
                   })
                   .subscribe([this, p](const std::pair<int, Page>& numbered) {
                       p->pageNumber = numbered.first;
                       const QList<BVProductModel>& page = numbered.second.rows;
                       p->rows.append(page);
                       p->publish();
                       refreshInputs.endFooterRefresh.onNext(nextPageFooterState(page.size(), BVFooterState::NoMoredData));
                   }));
    // Marks follow the store's watchlist, whoever wrote it.
    bag.insert(instruments->userProductList().asObservable().observeOn(m_services.mainScheduler).subscribe([p](const QList<BVProductModel>& watchlist) {
        // Publishes only when applyWatchlistMarks returns true, which spares subscribers a list
        // for watchlist changes that leave these rows alone.
        if (p->rows.applyWatchlistMarks(watchlistIds(watchlist))) p->publish();
    }));
}

// Each tap is a row number and whether its star is lit now. With confirm, a toast is shown and the
// row's mark is also set directly; without it, the handler stops after updating the store.
void BVInstrumentPagesViewModel::bindStarTaps(const rx::Observable<std::pair<int, bool>>& taps, bool confirm) {
    Private* p = d_func();
    const BVMarketListServices services = m_services;
    const ActivityIndicator* counted = &addLoading;
    using Done = std::pair<QList<BVProductModel>, std::pair<QString, bool>>;  // watchlist, (id, lit)
    // A star changes the server's list: a tap while one runs is dropped, the first change wins.
    disposeBag().insert(
        taps.flatMapFirst([p, services, counted](const std::pair<int, bool>& tap) {
                // The row may have gone since the tap. The empty stream completes at once, so
                // flatMapFirst is free for the next tap.
                if (!p->rows.contains(tap.first)) return rx::empty<Done>();
                // The row number is turned into an id straight away, because the rows can change
                // before the server answers.
                const QString id = p->rows.at(tap.first).id;
                // A lit star means the instrument is on the watchlist, so the tap removes it; an
                // unlit one adds it.
                const BVAPI change = tap.second ? BVEndpoint::deleteUserProduct(id) : BVEndpoint::addUserProduct(id);
                return counted->track(updateWatchlistThenReload(services, change, demoFlag(services)))
                    .map([id, lit = tap.second](const QList<BVProductModel>& watchlist) { return Done{watchlist, {id, lit}}; });
            })
            .subscribe([p, services, confirm](const Done& done) {
                // Done with or without confirm; the subscription made in bindPaging reacts to it
                // and updates the marks.
                services.instruments->userProductList().accept(done.first);
                if (!confirm) return;
                const auto& [id, lit] = done.second;
                const QString text = sys::localized(lit ? QStringLiteral("已从自选移除") : QStringLiteral("已添加到自选"));
                // The closure takes its own copy of the toast service, as it runs after this
                // handler has returned; a null service means no message.
                const auto toast = services.toast;
                dispatchMainAfterShortDelay(services, [toast, text] {
                    if (toast) toast->show(BVToastService::Success, text);
                });
                // The tapped instrument's star, on the rows as they are now.
                QList<BVProductModel> rows = p->rows.rows();
                bool changed = false;
                for (BVProductModel& row : rows) {
                    // The loop has no early exit, so if an id occurs in several rows, all of them
                    // get the new mark.
                    if (row.id != id) continue;
                    // lit is the state before the tap, so true becomes "0" and false becomes "1".
                    row.selected = lit ? QStringLiteral("0") : QStringLiteral("1");
                    changed = true;
                }
                // A reload may have removed the instrument in the meantime; then there is nothing
                // to publish.
                if (!changed) return;
                p->rows.setRows(rows);
                p->publish();
            }));
}

// A new subscriber receives the current list at once, which is empty until the first publish.
rx::Observable<QList<BVProductModel>> BVInstrumentPagesViewModel::list() const { return d_func()->list.asObservable(); }
