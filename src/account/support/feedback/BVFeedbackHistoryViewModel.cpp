/*
 * Turns load, refresh, load-more and flip signals into one replayed list, and reports the footer
 * state after an answer arrives. The subscriptions built in transform() share the list, the
 * server's total and the current page number; these are shared handles captured by value, so they
 * live on after transform() returns. Requests go through one fetch helper that tracks a failure
 * and then swallows it, which keeps the subscriptions alive for the next signal.
 */
#include "account/support/feedback/BVFeedbackHistoryViewModel.h"

#include "account/endpoints/BVAccountEndpoints.h"
#include "base/model/ActivityIndicator.h"
#include "base/model/BVFooterState.h"
#include "base/model/BVListRefresh.h"
#include "base/model/ErrorTracker.h"
#include "foundation/formatting/Rounding.h"
#include "network/BVRecordRequests.h"
#include "network/BVRequestService.h"
#include "rx/Rx.h"


namespace {

struct FeedbackPage {
    int total = 0;
    QList<BVFeedbackHistoryModel> entries;
};

} // namespace

BVFeedbackHistoryViewModel::Services BVFeedbackHistoryViewModel::Services::live() { return {BVRequestService::app()}; }

BVFeedbackHistoryViewModel::BVFeedbackHistoryViewModel(Services services)
    : m_requests(std::move(services.requests)) {}

BVFeedbackHistoryViewModel::~BVFeedbackHistoryViewModel() = default;

BVFeedbackHistoryViewModel::FundsDetailOutput BVFeedbackHistoryViewModel::transform(const FundsDetailInput& input) {
    rx::BehaviorRelay<int> total{0};
    rx::BehaviorRelay<QList<BVFeedbackHistoryModel>> list{{}};
    auto page = std::make_shared<int>(1);
    const auto requests = m_requests;
    const auto fetch = [this, requests](int number) {
        auto request = rx::deferred([requests, number] {
                           return requestRecordPage<BVFeedbackHistoryModel>(*requests, BVEndpoint::feedbackList(number)).asObservable();
                       }).map([](const BVRecordPage<BVFeedbackHistoryModel>& answer) {
                           FeedbackPage out;
                           // A total that does not parse counts as 0; load-more then finds size >=
                           // 0 true and requests nothing.
                           out.total = strictInt(answer.total).value_or(0);
                           out.entries = answer.data;
                           return out;
                       });
        // The error is tracked before it is replaced by an empty sequence. Without the catch it
        // would pass through flatMapLatest and end the outer subscription, so later pulls would do
        // nothing.
        return trackActivity(trackError(request, error), loading).catchError([](const rx::Error&) { return rx::empty<FeedbackPage>(); });
    };
    const auto endHeader = refreshInputs.endHeaderRefresh;
    const auto endFooter = refreshInputs.endFooterRefresh;
    rx::DisposeBag& bag = disposeBag();
    // No footer shows until the first page has decided its state.
    endFooter.onNext(BVFooterState::Hidden);
    bag.insert(rx::merge(input.getData, input.reloadTrigger)
                   .flatMapLatest([this, fetch, page](const rx::Unit&) {
                       *page = 1;
                       // This path also drives hudLoading on top of the loading flag inside fetch;
                       // pull to refresh and load-more leave hudLoading alone.
                       return trackActivity(fetch(1), hudLoading);
                   })
                   .subscribe([total, list, endFooter](const FeedbackPage& first) {
                       total.accept(first.total);
                       list.accept(first.entries);
                       endFooter.onNext(footerAfterFirstPage(first.entries.size(), first.total, BVFooterState::NoMoredData, pageSize));
                   }));
    bag.insert(refreshOutputs.headerRefreshRespond.asObservable()
                   .flatMapLatest([fetch, page](const rx::Unit&) {
                       *page = 1;
                       return fetch(1);
                   })
                   .subscribe([total, list, endHeader, endFooter](const FeedbackPage& first) {
                       list.accept(first.entries);
                       endHeader.onNext(rx::Unit{});
                       // Judged against the total stored by the first load, since this path does
                       // not store first.total.
                       endFooter.onNext(footerAfterFirstPage(first.entries.size(), total.value(), BVFooterState::NoMoredData, pageSize));
                   }));
    bag.insert(refreshOutputs.footerRefreshRespond.asObservable()
                   .flatMapLatest([fetch, page, total, list](const rx::Unit&) {
                       // With a total of 30 and 30 entries listed, an empty page is emitted
                       // locally without a request, so the subscriber below still runs and gives
                       // the footer an answer.
                       if (list.value().size() >= total.value()) return rx::just(QList<BVFeedbackHistoryModel>());
                       const int next = *page + 1;
                       return fetch(next).map([page, list, next](const FeedbackPage& more) {
                           *page = next;
                           list.accept(list.value() + more.entries);
                           return more.entries;
                       });
                   })
                   .subscribe([endFooter](const QList<BVFeedbackHistoryModel>& yielded) {
                       endFooter.onNext(footerAfterNextPage(yielded.size(), BVFooterState::NoMoredData, pageSize));
                   }));
    // The flip changes a copy and emits the whole list again, so observers see it as a new list.
    // An index outside the list, such as one from a card that a reload has removed, is ignored.
    bag.insert(input.tiggerIndex.subscribe([list](int index) {
        QList<BVFeedbackHistoryModel> entries = list.value();
        if (index < 0 || index >= entries.size()) return;
        entries[index].isOn = !entries[index].isOn;
        list.accept(entries);
    }));
    return {list.asObservable()};
}
