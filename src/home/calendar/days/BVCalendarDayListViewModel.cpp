/*
 * Loads one day's calendar records page by page and publishes them as one list. transform wires
 * four triggers to a single request function: a change of day, a first load or reload, and a pull
 * each replace the list, while load-more appends to it. They share the day, the page counter and
 * the fetched records in Private, and each replacing load fires refreshStarted to cancel a
 * load-more under way. Reminder marks are laid over the records on the way out, so a changed
 * reminder needs no new request.
 */
#include "home/calendar/days/BVCalendarDayListViewModel.h"

#include "base/model/BVRefreshViewModelPrivate.h"
#include "base/model/BVFooterState.h"
#include "base/model/ErrorTracker.h"
#include "home/calendar/days/BVCalendarDayViewModels.h"
#include "home/calendar/reminders/BVCalendarManager.h"
#include "home/calendar/reminders/BVCalendarMarks.h"
#include "home/endpoints/BVHomeEndpoints.h"
#include "network/BVRecordRequests.h"
#include "network/BVRequestService.h"

// Returns the first and last second of the date's day in the given zone, both inclusive. The end
// comes from the next day's start and not from adding 86400, because a day with a clock change can
// last 23 or 25 hours. For 1 January 1970 in UTC the result is {0, 86399}.
std::pair<qint64, qint64> calendarDayWindow(const QDateTime& date, const QTimeZone& zone) {
    const QDate day = date.toTimeZone(zone).date();
    const qint64 start = day.startOfDay(zone).toSecsSinceEpoch();
    const qint64 next = day.addDays(1).startOfDay(zone).toSecsSinceEpoch();
    return {start, next - 1};
}

BVCalendarDayListViewModel::Services BVCalendarDayListViewModel::Services::live() {
    return {BVRequestService::app(),
            BVCalendarManager::shared().systemCalendarEvent().asObservable().map(
                [](const QList<BVCalendarManager::Event>& events) { return BVCalendarManager::uidsOf(events); }),
            QTimeZone::systemTimeZone()};
}

struct BVCalendarDayListViewModel::Private : BVRefreshViewModel::Private {
    Private(Config config, Services services) : config(std::move(config)), services(std::move(services)) {}
    Config config;
    Services services;
    // Holds the records without the marks that calendarMarked adds later.
    rx::BehaviorRelay<QList<BVCalendarDataModel>> fetched{{}};
    // The last page that arrived, not the last one asked for.
    int pageNumber = 1;
    QDateTime day;
    // Fires as a replacing load begins, before its request is made.
    rx::PublishSubject<rx::Unit> refreshStarted;
};

// The cast holds because the constructor below passes a Private of this type to the base.
BVCalendarDayListViewModel::Private* BVCalendarDayListViewModel::d_func() const { return static_cast<Private*>(viewModelPrivate()); }

BVCalendarDayListViewModel::BVCalendarDayListViewModel(Config config, Services services)
    : BVRefreshViewModel(std::make_shared<Private>(std::move(config), std::move(services))) {}

// Drops the subscriptions while the members their closures reach through `this`, such as the
// activity trackers, still exist.
BVCalendarDayListViewModel::~BVCalendarDayListViewModel() { setDisposeBag(rx::DisposeBag()); }

namespace {
using CalendarDayPage = QList<BVCalendarDataModel>;
// The first load, a reload and a change of day ask for page 0 and a pull for page 1; the server
// answers both with its first page. Whichever of them brought the list, the counter then stands at
// 1, so the next load-more asks for page 2: counting on from 0 would ask for page 1 and show the
// first hundred rows twice, and keeping a count from before a reload would skip pages.
constexpr int calendarDayFirstLoadPage = 0;
constexpr int calendarDayPullPage = 1;
} // namespace

BVCalendarDayListViewModel::CalendarOutput BVCalendarDayListViewModel::transform(const CalendarInput& input) {
    const std::shared_ptr<Private> p = sharedD<Private>();
    rx::DisposeBag& bag = disposeBag();
    const ErrorTracker* errors = &error;

    // Requests one page for the day's window. The error is reported to the tracker first and then
    // turned into an empty stream, so the trigger's subscription survives a failure and can load
    // again. A failed request therefore delivers nothing, and the list and page counter stay as
    // they were.
    const auto page = [p, errors](const QDateTime& day, int number, std::vector<const ActivityIndicator*> trackers) {
        const auto [start, end] = calendarDayWindow(day, p->services.timeZone);
        rx::Observable<CalendarDayPage> answer =
            trackError(requestRecordPage<BVCalendarDataModel>(*p->services.requests, BVEndpoint::calendarList(p->config.type, start, end, number, pageSize)).asObservable(), *errors)
                .map([](const BVRecordPage<BVCalendarDataModel>& model) { return model.list; });
        for (const ActivityIndicator* tracker : trackers) answer = tracker->track(answer);
        return answer.catchError([](const rx::Error&) { return rx::empty<CalendarDayPage>(); });
    };
    const rx::Observer<BVFooterState> footer = refreshInputs.endFooterRefresh;
    const rx::Observer<rx::Unit> endHeader = refreshInputs.endHeaderRefresh;
    const int moreEnd = p->config.moreEnd;
    // Shared by the loads that replace the list. A page shorter than pageSize means there is
    // nothing more to ask for, so the footer is hidden: if pageSize is 100, 99 records hide it and
    // 100 keep it.
    const auto takeFirstPage = [p, footer](const CalendarDayPage& records) {
        p->pageNumber = 1;
        p->fetched.accept(records);
        footer.onNext(records.size() < pageSize ? BVFooterState::Hidden : BVFooterState::Default);
    };
    const auto startRefresh = [p](const rx::Unit&) { p->refreshStarted.onNext(rx::Unit{}); };

    // The day every load asks for; until the strip tells one, today.
    p->day = QDateTime::currentDateTime();
    // Records the day as a side effect, ahead of the skip below, so the first value counts as the
    // day even though it starts no load.
    const rx::Observable<QDateTime> days = input.currentDate.doOnNext([p](const QDateTime& day) { p->day = day; });
    footer.onNext(BVFooterState::Hidden);
    // The first value is skipped as a trigger because getData makes the first load. This
    // subscription precedes the others so that a day given at once is recorded before they ask for
    // it. Repeating the same day loads nothing, and flatMapLatest drops the answer for a day when
    // another is picked.
    bag.insert(days.skip(1)
                   .distinctUntilChanged([](const QDateTime& a, const QDateTime& b) { return a == b; })
                   .doOnNext([startRefresh](const QDateTime&) { startRefresh(rx::Unit{}); })
                   .flatMapLatest([page, this](const QDateTime& day) { return page(day, calendarDayFirstLoadPage, {&dateLoading}); })
                   .subscribe(takeFirstPage));
    // The day is read when the trigger fires, not when the chain is built, so a reload asks for
    // the day picked last.
    bag.insert(rx::merge(input.getData, input.reloadTrigger)
                   .doOnNext(startRefresh)
                   .flatMapLatest([p, page, this](const rx::Unit&) { return page(p->day, calendarDayFirstLoadPage, {&loading, &hudLoading}); })
                   .subscribe(takeFirstPage));
    bag.insert(refreshOutputs.headerRefreshRespond.asObservable()
                   .doOnNext(startRefresh)
                   .flatMapLatest([p, page, this](const rx::Unit&) { return page(p->day, calendarDayPullPage, {&loading}); })
                   .subscribe([takeFirstPage, endHeader](const CalendarDayPage& records) {
                       // The list is replaced before the header is told that its refresh has
                       // ended.
                       takeFirstPage(records);
                       endHeader.onNext(rx::Unit{});
                   }));
    bag.insert(refreshOutputs.footerRefreshRespond.asObservable()
                   .flatMapLatest([p, page, this](const rx::Unit&) {
                       // From counter 1 this asks for page 2. The counter moves only when the page
                       // arrives, so after a failure the next attempt asks for page 2 again.
                       // takeUntil drops the page if a refresh starts meanwhile; otherwise rows of
                       // the old list would be appended to the new one. The number travels with
                       // the records so that the subscriber stores the page that really came.
                       const int next = p->pageNumber + 1;
                       return page(p->day, next, {&loading})
                           .takeUntil(p->refreshStarted.asObservable())
                           .map([next](const CalendarDayPage& records) { return std::pair(next, records); });
                   })
                   .subscribe([p, footer, moreEnd](const std::pair<int, CalendarDayPage>& arrived) {
                       p->pageNumber = arrived.first;
                       p->fetched.accept(p->fetched.value() + arrived.second);
                       footer.onNext(footerAfterNextPage(arrived.second.size(), BVFooterState::NoMoredData, moreEnd));
                   }));
    rx::Observable<CalendarDayPage> shown = p->fetched.asObservable();
    // combineLatest gives its first value once both sources have one, then marks the list again
    // whenever the records or the reminder set change.
    if (p->config.marksReminders)
        shown = rx::combineLatest(shown, p->services.reminderUids,
                                  [](const CalendarDayPage& records, const QSet<QString>& titles) { return calendarMarked(records, titles); });
    return {shown.asDriver(CalendarDayPage())};
}

// The three view models from here on differ only in their Config. Each default constructor takes
// the live services, and the other accepts a given set, for example with a fixed time zone.
BVCalendarDataViewModel::BVCalendarDataViewModel() : BVCalendarDataViewModel(Services::live()) {}

BVCalendarDataViewModel::BVCalendarDataViewModel(Services services) : BVCalendarDayListViewModel(Config::data(), std::move(services)) {}

BVCalendarEventViewModel::BVCalendarEventViewModel() : BVCalendarEventViewModel(Services::live()) {}

BVCalendarEventViewModel::BVCalendarEventViewModel(Services services) : BVCalendarDayListViewModel(Config::events(), std::move(services)) {}

BVCalendarHolidayViewModel::BVCalendarHolidayViewModel() : BVCalendarHolidayViewModel(Services::live()) {}

BVCalendarHolidayViewModel::BVCalendarHolidayViewModel(Services services) : BVCalendarDayListViewModel(Config::holidays(), std::move(services)) {}
