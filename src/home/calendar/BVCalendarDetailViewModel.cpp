/*
 * Turns an id and a trigger into a stream of one entry marked against the reminders. Requests
 * write into a relay, and the output combines that relay with the reminder set, so a changed
 * reminder marks the stored entry anew without another request.
 */
#include "home/calendar/BVCalendarDetailViewModel.h"

#include "base/model/ActivityIndicator.h"
#include "base/model/ErrorTracker.h"
#include "home/calendar/reminders/BVCalendarMarks.h"
#include "home/endpoints/BVHomeEndpoints.h"
#include "network/BVRequestService.h"

BVCalendarDetailViewModel::BVCalendarDetailViewModel(BVCalendarServices services) : m_services(std::move(services)) {}
// Drops the subscriptions while the object is still whole, since the request closure uses this and
// a raw pointer to error.
BVCalendarDetailViewModel::~BVCalendarDetailViewModel() { setDisposeBag(rx::DisposeBag()); }

BVCalendarDetailViewModel::CalendarDetailOutput BVCalendarDetailViewModel::transform(const CalendarDetailInput& input) {
    const auto detail = std::make_shared<rx::BehaviorRelay<std::optional<BVCalendarDataModel>>>(std::nullopt);
    const std::shared_ptr<BVRequestService> requests = m_services.requests;
    const ErrorTracker* errors = &error;
    const QString id = input.id;
    // A new trigger replaces a request still under way, so a late older answer cannot overwrite a
    // newer one.
    disposeBag().insert(rx::merge(input.getData, reloadTrigger.asObservable())
                            .flatMapLatest([requests, errors, id, this](const rx::Unit&) {
                                // The error is caught inside the inner stream, after trackError
                                // has seen it. A failed request thus ends empty: the relay keeps
                                // its last entry and later triggers still work.
                                return loading.track(trackError(requests->requestJSON(BVEndpoint::candleDetail(id)).asObservable(), *errors)
                                                         .map([](const sys::JSON& json) { return BVCalendarDataModel(json); }))
                                    .catchError([](const rx::Error&) { return rx::empty<BVCalendarDataModel>(); });
                            })
                            .subscribe([detail](const BVCalendarDataModel& model) { detail->accept(model); }));
    const rx::Observable<BVCalendarDataModel> marked =
        rx::combineLatest(detail->asObservable(), m_services.reminderUids,
                          [](const std::optional<BVCalendarDataModel>& model, const QSet<QString>& titles) {
                              // calendarMarked() works on lists, so the entry is wrapped in a list
                              // of one and taken out again.
                              return model ? std::optional(calendarMarked(QList<BVCalendarDataModel>{*model}, titles).first()) : std::nullopt;
                          })
            .filter([](const std::optional<BVCalendarDataModel>& model) { return model.has_value(); })
            .map([](const std::optional<BVCalendarDataModel>& model) { return *model; });
    return {marked.asDriverOnErrorComplete()};
}
