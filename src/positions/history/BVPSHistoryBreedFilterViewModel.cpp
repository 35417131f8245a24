#include "positions/history/BVPSHistoryBreedFilterViewModel.h"

#include "foundation/BVGlobalDataManager.h"
#include "network/BVAPI.h"
#include "network/BVPageModel.h"
#include "network/BVRequestService.h"
#include "positions/history/BVBVPSHistoryViewModel.h"
#include "rx/Rx.h"
#include "sys/JSON.h"

namespace {

constexpr int kBreedPageSize = 20;

struct BreedPage {
    qsizetype total = 0;
    QList<BVProductModel> rows;
};

} // namespace

struct BVPSHistoryBreedFilterViewModel::Private {
    BVPositionsServices s;
    QString account;
    QString text;
    qsizetype total = 0;
    int page = 1;
    rx::BehaviorRelay<QList<BVProductModel>> rows{{}};
    rx::BehaviorRelay<QString> chosenCode{QString()};
    rx::BehaviorRelay<std::optional<std::pair<QString, QString>>> chosen{std::nullopt};

    rx::Observable<BreedPage> request(int page) const {
        const BVAPI api = BVAPI::protocolList(QString(), QString(), QString(), QString(), text, account, page, kBreedPageSize);
        return s.requests->requestJSON(api).asObservable().map([](const sys::JSON& json) {
            const BVPageModel model(json);
            BreedPage answer{BVBVPSHistoryViewModel::pageTotal(model.total), {}};
            for (const sys::JSON& element : model.data) answer.rows.append(BVProductModel(element));
            return answer;
        });
    }
};

BVPSHistoryBreedFilterViewModel::BVPSHistoryBreedFilterViewModel(BVPositionsServices services) : d(std::make_shared<Private>()) {
    d->s = std::move(services);
}

BVPSHistoryBreedFilterViewModel::~BVPSHistoryBreedFilterViewModel() = default;

BVFooterState BVPSHistoryBreedFilterViewModel::searchFooter(qsizetype count, qsizetype total) {
    return BVBVPSHistoryViewModel::firstPageFooter(count, total);
}

BVPSHistoryBreedFilterViewModel::TradeSearchOutput BVPSHistoryBreedFilterViewModel::transform(const TradeSearchInput& input) {
    const std::shared_ptr<Private> p = d;
    rx::DisposeBag& bag = disposeBag();
    refreshInputs.endFooterRefresh.onNext(BVFooterState::Hidden);
    bag.insert(p->s.store->moniAccount.asObservable().subscribe([p](const QString& account) { p->account = account; }));
    bag.insert(input.itemSelected.subscribe([p](const BVProductModel& product) {
        p->rows.accept({product});
        p->chosenCode.accept(product.feature);
        p->chosen.accept(std::pair{product.id, product.feature});
    }));

    // Only the newest search runs; an empty text empties the rows without a request.
    auto searches = rx::merge(input.searchText, input.reloadTrigger.map([p](const rx::Unit&) { return p->text; }));
    bag.insert(searches
                   .flatMapLatest([this, p](const QString& text) -> rx::Observable<BreedPage> {
                       p->text = text;
                       p->page = 1;
                       if (text.isEmpty()) return rx::just(BreedPage{p->total, {}});
                       return hudLoading.track(loading.track(error.track(p->request(1)).doOnNext([p](const BreedPage& answer) {
                                  p->total = answer.total;
                              })))
                           .catchError([](const rx::Error&) { return rx::empty<BreedPage>(); });
                   })
                   .subscribe([this, p](const BreedPage& answer) {
                       p->rows.accept(answer.rows);
                       refreshInputs.endFooterRefresh.onNext(searchFooter(answer.rows.size(), p->total));
                   }));
    bag.insert(refreshOutputs.headerRefreshRespond.asObservable()
                   .flatMapLatest([this, p](const rx::Unit&) {
                       p->page = 1;
                       return loading.track(error.track(p->request(1))).catchError([](const rx::Error&) { return rx::empty<BreedPage>(); });
                   })
                   .subscribe([this, p](const BreedPage& answer) {
                       p->rows.accept(answer.rows);
                       refreshInputs.endHeaderRefresh.onNext(rx::Unit());
                       refreshInputs.endFooterRefresh.onNext(searchFooter(answer.rows.size(), p->total));
                   }));
    // The next page moves the counter only when it arrives.
    bag.insert(refreshOutputs.footerRefreshRespond.asObservable()
                   .flatMapLatest([this, p](const rx::Unit&) -> rx::Observable<BreedPage> {
                       if (p->rows.value().size() >= p->total) return rx::just(BreedPage{p->total, {}});
                       const int next = p->page + 1;
                       return loading.track(error.track(p->request(next)))
                           .doOnNext([p, next](const BreedPage&) { p->page = next; })
                           .catchError([](const rx::Error&) { return rx::empty<BreedPage>(); });
                   })
                   .subscribe([this, p](const BreedPage& answer) {
                       QList<BVProductModel> rows = p->rows.value();
                       rows.append(answer.rows);
                       p->rows.accept(rows);
                       refreshInputs.endFooterRefresh.onNext(answer.rows.size() < 15 ? BVFooterState::NoMoredData : BVFooterState::Default);
                   }));
    TradeSearchOutput out;
    out.list = p->rows.asObservable();
    out.selectProduct = p->chosenCode.asObservable();
    out.confirmQuery = p->chosen.asObservable().compactMap([](const std::optional<std::pair<QString, QString>>& pair) { return pair; });
    return out;
}
