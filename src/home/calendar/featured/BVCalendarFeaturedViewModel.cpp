/*
 * Turns calendar requests into lists ready for display, for the featured page and for one
 * economy's paged list. In both, triggers start requests, the answers land unmarked in a relay,
 * and that relay is combined with the set of device reminders, so a changed reminder marks the
 * rows anew without a request. Errors are reported to the tracker and then swallowed inside each
 * request, which keeps the triggers working after a failure. The subscriptions use members of the
 * view model, so the destructors drop them first. Call each transform once, as another call would
 * subscribe again.
 */
#include "home/calendar/featured/BVCalendarFeaturedViewModel.h"

#include "base/model/BVRefreshViewModelPrivate.h"
#include "base/model/ActivityIndicator.h"
#include "base/model/BVFooterState.h"
#include "base/model/ErrorTracker.h"
#include "home/calendar/reminders/BVCalendarManager.h"
#include "home/calendar/reminders/BVCalendarMarks.h"
#include "home/endpoints/BVHomeEndpoints.h"
#include "network/BVRecordRequests.h"
#include "network/BVRequestService.h"
#include "sys/Localization.h"

#include <QDateTime>

// Reduces the manager's stream of calendar events to the set of identifiers that the lists are
// marked against. Tests or other callers can pass their own pair of services instead.
BVCalendarServices BVCalendarServices::live() {
    return {BVRequestService::app(), BVCalendarManager::shared().systemCalendarEvent().asObservable().map(
                                         [](const QList<BVCalendarManager::Event>& events) { return BVCalendarManager::uidsOf(events); })};
}

BVCalendarFeaturedViewModel::BVCalendarFeaturedViewModel(BVCalendarServices services) : m_services(std::move(services)) {}
// Replacing the bag disposes of the subscriptions while this class's members still exist. Left to
// the base class, that would happen after m_services was destroyed.
BVCalendarFeaturedViewModel::~BVCalendarFeaturedViewModel() { setDisposeBag(rx::DisposeBag()); }

QList<BVCalendarFeaturedSectionModel> BVCalendarFeaturedViewModel::sections(const BVCalendarFeaturedModel& featured,
                                                                             const QSet<QString>& reminderUids) {
    BVCalendarFeaturedSectionModel hot{sys::localized(QStringLiteral("热门经济数据")), {}};
    // The records are appended one by one because each has to be converted from a hot model to the
    // section's variant type.
    for (const BVCalendarFeaturedHotModel& record : calendarMarked(featured.hotEvents, reminderUids)) hot.items.append(record);
    BVCalendarFeaturedSectionModel economies{sys::localized(QStringLiteral("主要经济体")), {}};
    const std::pair<const char*, QString> names[] = {
        {"US", QStringLiteral("美国")}, {"AU", QStringLiteral("澳大利亚")}, {"CN", QStringLiteral("中国")},
        {"EMU", QStringLiteral("欧盟货币联盟")}, {"UK", QStringLiteral("英国")}, {"JP", QStringLiteral("日本")}};
    // The order of the array is the order on screen. An economy without releases still gets its
    // row, with an empty list.
    for (const auto& [code, name] : names)
        economies.items.append(BVCalendarEconomyModel{QLatin1String(code), sys::localized(name), featured.mainEvents.economy(QLatin1String(code))});
    return {hot, economies};
}

BVCalendarFeaturedViewModel::CalendarFeaturedOutput BVCalendarFeaturedViewModel::transform(const CalendarFeaturedInput& input) {
    // An empty optional means that no answer has arrived yet, which differs from an answer without
    // releases: the first yields no sections, the second still yields both.
    const auto featured = std::make_shared<rx::BehaviorRelay<std::optional<BVCalendarFeaturedModel>>>(std::nullopt);
    const ErrorTracker* errors = &error;
    const std::shared_ptr<BVRequestService> requests = m_services.requests;
    const rx::Observer<rx::Unit> endHeader = refreshInputs.endHeaderRefresh;
    refreshInputs.endFooterRefresh.onNext(BVFooterState::Hidden);
    // The pull path does not go through the loading indicator, as the refresh header shows
    // progress itself. The new model is accepted before the header is told to end, so the list is
    // already up to date when it closes.
    disposeBag().insert(refreshOutputs.headerRefreshRespond.asObservable()
                            .flatMapLatest([requests, errors, this](const rx::Unit&) {
                                return trackError(requests->requestJSON(BVEndpoint::calendarFeature()).asObservable(), *errors)
                                    .map([](const sys::JSON& json) { return BVCalendarPageModel(json).list; })
                                    .catchError([](const rx::Error&) { return rx::empty<BVCalendarFeaturedModel>(); });
                            })
                            .subscribe([featured, endHeader](const BVCalendarFeaturedModel& model) {
                                featured->accept(model);
                                endHeader.onNext(rx::Unit{});
                            }));
    // First loads and retries share one flatMapLatest, so a newer trigger drops the answer of an
    // older one. The error is caught on the inner request: if it reached the outer stream, that
    // would end and later retries would do nothing.
    disposeBag().insert(rx::merge(input.getData, reloadTrigger.asObservable())
                            .flatMapLatest([requests, errors, this](const rx::Unit&) {
                                return loading.track(trackError(requests->requestJSON(BVEndpoint::calendarFeature()).asObservable(), *errors)
                                                         .map([](const sys::JSON& json) { return BVCalendarPageModel(json).list; }))
                                    .catchError([](const rx::Error&) { return rx::empty<BVCalendarFeaturedModel>(); });
                            })
                            .subscribe([featured](const BVCalendarFeaturedModel& model) { featured->accept(model); }));
    // combineLatest emits once both sides have a value. The relay has one from the start, so the
    // first list waits for the first set of reminders.
    const rx::Observable<QList<BVCalendarFeaturedSectionModel>> built = rx::combineLatest(
        featured->asObservable(), m_services.reminderUids,
        [](const std::optional<BVCalendarFeaturedModel>& model, const QSet<QString>& titles) {
            return model ? sections(*model, titles) : QList<BVCalendarFeaturedSectionModel>();
        });
    return {built.asDriver(QList<BVCalendarFeaturedSectionModel>())};
}

// State shared by the economy list's subscriptions. The time window is in seconds since the epoch
// and is set once, so all pages of a list are cut from the same range.
struct BVCalendarEconomyViewModel::Private : BVRefreshViewModel::Private {
    Private(BVCalendarServices services, qint64 start, qint64 end) : services(std::move(services)), start(start), end(end) {}
    BVCalendarServices services;
    qint64 start = 0;
    qint64 end = 0;
    // The last page that arrived, not the last one requested.
    int pageNumber = 1;
    // The records of all pages so far, without reminder marks; these are added only on the way
    // out.
    rx::BehaviorRelay<QList<BVCalendarFeaturedHotModel>> fetched{{}};
    // Fires when a reload or pull begins, to call off a load-more still under way.
    rx::PublishSubject<rx::Unit> refreshStarted;
};

// The cast holds because the constructor below hands the base class an instance of this Private.
BVCalendarEconomyViewModel::Private* BVCalendarEconomyViewModel::d_func() const { return static_cast<Private*>(viewModelPrivate()); }

// The window keeps the time of day: a moment of 10 May at noon gives 7 May at noon to 17 May at
// noon.
BVCalendarEconomyViewModel::BVCalendarEconomyViewModel(BVCalendarServices services, QDateTime now)
    : BVRefreshViewModel(std::make_shared<Private>(std::move(services), now.addDays(-3).toSecsSinceEpoch(), now.addDays(7).toSecsSinceEpoch())) {}
BVCalendarEconomyViewModel::BVCalendarEconomyViewModel() : BVCalendarEconomyViewModel(BVCalendarServices::live(), QDateTime::currentDateTime()) {}
BVCalendarEconomyViewModel::~BVCalendarEconomyViewModel() { setDisposeBag(rx::DisposeBag()); }

BVCalendarEconomyViewModel::SystemInfoOutput BVCalendarEconomyViewModel::transform(const SystemInfoInput& input) {
    using Page = QList<BVCalendarFeaturedHotModel>;
    // The lambdas share ownership of the state, so it stays valid for as long as one of them
    // exists.
    const std::shared_ptr<Private> p = sharedD<Private>();
    rx::DisposeBag& bag = disposeBag();
    const ErrorTracker* errors = &error;
    const QString country = input.country;
    // Builds the request for one page and wraps it in each given indicator. The indicators sit
    // inside the catch, so they see a failure as an ending too, while the caller gets an empty
    // stream and its subscriber is not called.
    const auto page = [p, errors, country](int number, std::vector<const ActivityIndicator*> trackers) {
        rx::Observable<Page> answer =
            trackError(requestRecordPage<BVCalendarFeaturedHotModel>(*p->services.requests, BVEndpoint::calendarEconomic(country, p->start, p->end, number, pageSize)).asObservable(), *errors)
                .map([](const BVRecordPage<BVCalendarFeaturedHotModel>& model) { return model.list; });
        for (const ActivityIndicator* tracker : trackers) answer = tracker->track(answer);
        return answer.catchError([](const rx::Error&) { return rx::empty<Page>(); });
    };
    const rx::Observer<BVFooterState> footer = refreshInputs.endFooterRefresh;
    const rx::Observer<rx::Unit> endHeader = refreshInputs.endHeaderRefresh;
    // A first page replaces whatever was loaded and resets the count. Its size chooses the footer:
    // 0 records hide it, 1 to 19 mean the list is complete, and a full page of 20 allows loading
    // more.
    const auto takeFirstPage = [p, footer](const Page& records) {
        p->pageNumber = 1;
        p->fetched.accept(records);
        footer.onNext(records.isEmpty() ? BVFooterState::Hidden : records.size() < pageSize ? BVFooterState::NoMoredData : BVFooterState::Default);
    };
    const auto startRefresh = [p](const rx::Unit&) { p->refreshStarted.onNext(rx::Unit{}); };
    footer.onNext(BVFooterState::Hidden);
    // startRefresh runs before the new request is made, so an older load-more is cancelled before
    // page 1 can arrive. This path also drives hudLoading, which a pull leaves out.
    bag.insert(rx::merge(input.getData, input.reloadTrigger)
                   .doOnNext(startRefresh)
                   .flatMapLatest([page, this](const rx::Unit&) { return page(1, {&loading, &hudLoading}); })
                   .subscribe(takeFirstPage));
    bag.insert(refreshOutputs.headerRefreshRespond.asObservable()
                   .doOnNext(startRefresh)
                   .flatMapLatest([page, this](const rx::Unit&) { return page(1, {&loading}); })
                   .subscribe([takeFirstPage, endHeader](const Page& records) {
                       takeFirstPage(records);
                       endHeader.onNext(rx::Unit{});
                   }));
    bag.insert(refreshOutputs.footerRefreshRespond.asObservable()
                   .flatMapLatest([p, page, this](const rx::Unit&) {
                       // The number moves on only when a page arrives. After page 2, a failed
                       // request for page 3 leaves it at 2, so the next load-more asks for 3 again
                       // and no page is skipped.
                       const int next = p->pageNumber + 1;
                       // Without takeUntil a late page 3 could be appended to a freshly reloaded
                       // page 1, leaving a gap where page 2 belongs. The number travels with the
                       // records so that the subscriber stores the one that was asked for.
                       return page(next, {&loading})
                           .takeUntil(p->refreshStarted.asObservable())
                           .map([next](const Page& records) { return std::pair(next, records); });
                   })
                   .subscribe([p, footer](const std::pair<int, Page>& arrived) {
                       p->pageNumber = arrived.first;
                       // Pages are joined as they come, without removing duplicates: 20 records
                       // plus a page of 5 give 25. The footer is then judged by the 5, the size of
                       // the new page, not by the total.
                       p->fetched.accept(p->fetched.value() + arrived.second);
                       footer.onNext(footerAfterNextPage(arrived.second.size()));
                   }));
    // Marks are worked out from the unmarked records each time either side changes, so removing a
    // reminder clears its mark as well.
    const rx::Observable<Page> shown = rx::combineLatest(p->fetched.asObservable(), p->services.reminderUids,
                                                         [](const Page& records, const QSet<QString>& titles) { return calendarMarked(records, titles); });
    return {shown.asDriver(Page())};
}
