/*
 * Turns search texts, reloads, pulls and footer loads into page requests and gathers the answers
 * in one relay of rows. In transform(), searches and pulls replace the rows with page 1, the
 * footer appends the next page, and a tapped row replaces the list before its code and filter pair
 * go out. The streams share one state object: a search stores its text and total there for later
 * pulls and footer loads. Each request catches its own error, so a failed one leaves the rows as
 * they were and its stream still listening.
 */
#include "base/recordfilter/BVDetailBreedFilterViewModel.h"

#include "base/model/BVRefreshViewModelPrivate.h"
#include "base/model/ActivityIndicator.h"
#include "base/model/BVFooterState.h"
#include "base/model/ErrorTracker.h"
#include "rx/Rx.h"

#include <QSet>

namespace {

constexpr int kBreedPageSize = 20;

using BreedPage = BVProductSearchPage;

} // namespace

struct BVDetailBreedFilterViewModel::Private : BVRefreshViewModel::Private {
    Services s;
    QString text;
    // Matches counted by the latest search answer; loading more stops once the rows reach it.
    qsizetype total = 0;
    int page = 1;
    rx::BehaviorRelay<QList<BVProductModel>> rows{{}};
    rx::BehaviorRelay<QString> chosenCode{QString()};
    // Empty until a row is chosen, because the relay must start with some value; transform()
    // filters that start out.
    rx::BehaviorRelay<std::optional<std::pair<QString, QString>>> chosen{std::nullopt};

    // Searches for the stored text, so a new text must be stored before the call. Without a search
    // service it completes with no page, and the rows stay as they are.
    rx::Observable<BreedPage> request(int page) const {
        if (!s.search) return rx::empty<BreedPage>();
        return s.search(text, page, kBreedPageSize).map([](const sys::JSON& json) { return BreedPage(json); });
    }
};

BVDetailBreedFilterViewModel::BVDetailBreedFilterViewModel(Services services) : BVRefreshViewModel(std::make_shared<Private>()) {
    auto* d = d_func();
    d->s = std::move(services);
}

BVDetailBreedFilterViewModel::~BVDetailBreedFilterViewModel() = default;

BVDetailBreedFilterViewModel::Private* BVDetailBreedFilterViewModel::d_func() const { return static_cast<Private*>(viewModelPrivate()); }

BVDetailBreedFilterViewModel::TradeSearchOutput BVDetailBreedFilterViewModel::transform(const TradeSearchInput& input) {
    const std::shared_ptr<Private> p = sharedD<Private>();
    rx::DisposeBag& bag = disposeBag();
    refreshInputs.endFooterRefresh.onNext(BVFooterState::Hidden);
    bag.insert(input.itemSelected.subscribe([p](const BVProductModel& tapped) {
        // A copy: the tapped row may be one of the rows replaced just below.
        const BVProductModel product = tapped;
        p->rows.accept({product});
        p->chosenCode.accept(product.feature);
        // Without a filterValue service, a product with productCode "A1" and feature "B1" goes out
        // as ("A1", "B1").
        p->chosen.accept(std::pair{p->s.filterValue ? p->s.filterValue(product) : product.productCode, product.feature});
    }));

    // The user's own instruments mark the rows on show ("1" among them, "0" not), in their order.
    if (p->s.userProducts)
        bag.insert(p->s.userProducts().subscribe([p](const QList<BVProductModel>& mine) {
            QSet<QString> codes;
            for (const BVProductModel& product : mine) codes.insert(product.productCode);
            QList<BVProductModel> rows = p->rows.value();
            // With own codes A and C, rows A, B, C become "1", "0", "1"; an empty own list turns
            // every mark to "0".
            for (BVProductModel& row : rows) row.selected = codes.contains(row.productCode) ? QStringLiteral("1") : QStringLiteral("0");
            p->rows.accept(rows);
        }));

    // Only the newest search runs; an empty text empties the rows without a request.
    auto searches = rx::merge(input.searchText, input.reloadTrigger.map([p](const rx::Unit&) { return p->text; }));
    bag.insert(searches
                   .flatMapLatest([this, p](const QString& text) -> rx::Observable<BreedPage> {
                       // Stored first: request() below, reloads, pulls and the footer all read it.
                       p->text = text;
                       p->page = 1;
                       if (text.isEmpty()) return rx::just(BreedPage{p->total, {}});
                       // The error is tracked before it is caught, and caught inside the inner
                       // stream, so that one failed request does not end the search. The total is
                       // stored before the subscriber below picks the footer state from it.
                       return hudLoading.track(loading.track(error.track(p->request(1)).doOnNext([p](const BreedPage& answer) {
                                  p->total = answer.total;
                              })))
                           .catchError([](const rx::Error&) { return rx::empty<BreedPage>(); });
                   })
                   .subscribe([this, p](const BreedPage& answer) {
                       p->rows.accept(answer.rows);
                       refreshInputs.endFooterRefresh.onNext(footerAfterFirstPage(answer.rows.size(), p->total));
                   }));
    bag.insert(refreshOutputs.headerRefreshRespond.asObservable()
                   .flatMapLatest([this, p](const rx::Unit&) {
                       p->page = 1;
                       return loading.track(error.track(p->request(1))).catchError([](const rx::Error&) { return rx::empty<BreedPage>(); });
                   })
                   .subscribe([this, p](const BreedPage& answer) {
                       p->rows.accept(answer.rows);
                       refreshInputs.endHeaderRefresh.onNext(rx::Unit());
                       refreshInputs.endFooterRefresh.onNext(footerAfterFirstPage(answer.rows.size(), p->total));
                   }));
    // The next page moves the counter only when it arrives.
    bag.insert(refreshOutputs.footerRefreshRespond.asObservable()
                   .flatMapLatest([this, p](const rx::Unit&) -> rx::Observable<BreedPage> {
                       // With a total of 45 the rows grow 20, 40, 45; the next footer load then
                       // gives an empty page without a request.
                       if (p->rows.value().size() >= p->total) return rx::just(BreedPage{p->total, {}});
                       // If page 3 fails, the counter still says 2 and the next try asks for 3
                       // again.
                       const int next = p->page + 1;
                       return loading.track(error.track(p->request(next)))
                           .doOnNext([p, next](const BreedPage&) { p->page = next; })
                           .catchError([](const rx::Error&) { return rx::empty<BreedPage>(); });
                   })
                   .subscribe([this, p](const BreedPage& answer) {
                       QList<BVProductModel> rows = p->rows.value();
                       rows.append(answer.rows);
                       p->rows.accept(rows);
                       refreshInputs.endFooterRefresh.onNext(footerAfterNextPage(answer.rows.size()));
                   }));
    TradeSearchOutput out;
    out.list = p->rows.asObservable();
    out.selectProduct = p->chosenCode.asObservable();
    out.confirmQuery = p->chosen.asObservable().compactMap([](const std::optional<std::pair<QString, QString>>& pair) { return pair; });
    return out;
}
