/*
 * Loads a list page by page. First loads, pulls and footer requests are merged into one stream of
 * load kinds, and flatMapLatest turns the latest into a request, so a pull during a footer load
 * drops that further page. The answer then updates the page counter, is shown, and ends the header
 * and footer.
 */
#include "base/model/BVShortPagesViewModel.h"

#include "rx/Rx.h"
#include "sys/JSON.h"

namespace {

// How a load changes the list: a first load, a pull or a further page.
enum class ShortPagesLoad { First, Pull, More };

struct ShortPage {
    bool more = false;
    int page = 1;
    QList<sys::JSON> rows;
};

} // namespace

struct BVShortPagesViewModel::Private {
    int pageSize = 20;
    int page = 1;
};

BVShortPagesViewModel::BVShortPagesViewModel(int pageSize) : d(std::make_shared<Private>()) { d->pageSize = pageSize; }

BVShortPagesViewModel::~BVShortPagesViewModel() = default;

void BVShortPagesViewModel::bindPages(const rx::Observable<rx::Unit>& getData, PageRequest request, ShowRows show, bool blockFirstLoad) {
    // This class's d goes before the base destructor ends the subscriptions. The closures hold it
    // weakly and stop when it is gone, before they use `this`.
    std::weak_ptr<Private> weak = d;
    refreshInputs.endFooterRefresh.onNext(BVFooterState::Hidden);
    auto load = [this, weak, request, blockFirstLoad](ShortPagesLoad kind) -> rx::Observable<ShortPage> {
        auto pages = weak.lock();
        if (!pages) return rx::empty<ShortPage>();
        const bool more = kind == ShortPagesLoad::More;
        // The counter isn't touched here: after page 2 the footer asks for 3, and if that fails
        // the next request is for 3 again.
        const int page = more ? pages->page + 1 : 1;
        auto answer = request(page).map([more, page](const QList<sys::JSON>& rows) { return ShortPage{more, page, rows}; });
        if (kind == ShortPagesLoad::First && blockFirstLoad) answer = hudLoading.track(answer);
        answer = error.track(answer);
        answer = loading.track(answer);
        // Placed after the trackers, so they still see the failure. Let through, it would end the
        // merged subscription and no later pull or retry would load anything.
        return answer.catchError([](const rx::Error&) { return rx::empty<ShortPage>(); });
    };
    auto kindOf = [](ShortPagesLoad kind) { return [kind](const rx::Unit&) { return kind; }; };
    disposeBag().insert(rx::merge(rx::merge(getData, reloadTrigger.asObservable()).map(kindOf(ShortPagesLoad::First)),
                                  refreshOutputs.headerRefreshRespond.asObservable().map(kindOf(ShortPagesLoad::Pull)),
                                  refreshOutputs.footerRefreshRespond.asObservable().map(kindOf(ShortPagesLoad::More)))
                            .flatMapLatest(load)
                            .subscribe([this, weak, show](const ShortPage& answer) {
                                auto pages = weak.lock();
                                if (!pages) return;
                                pages->page = answer.page;
                                // Shown before the footer is set, because the footer depends on
                                // the count of rows this returns.
                                const qsizetype shown = show(answer.rows, answer.more);
                                if (!answer.more) refreshInputs.endHeaderRefresh.onNext(rx::Unit());
                                // With pages of 20, an answer of 20 rows leaves the footer ready
                                // and one of 7 ends it. An empty further page under 40 shown rows
                                // also ends it; the footer is hidden only when the whole list is
                                // empty.
                                refreshInputs.endFooterRefresh.onNext(shown == 0                              ? BVFooterState::Hidden
                                                                      : answer.rows.size() >= pages->pageSize ? BVFooterState::Default
                                                                                                              : BVFooterState::NoMoredData);
                            }));
}
