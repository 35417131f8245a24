/*
 * Fetches a flash item's commentary and, separately, plays a text out in growing prefixes on a
 * timer. A load or a reload takes the latest id, starts a request and puts its answer into a relay
 * that the screen listens to; the screen then passes the text to the typewriter.
 */
#include "home/news/BVHomeBreakingDetailViewModel.h"

#include "base/model/ActivityIndicator.h"
#include "base/model/ErrorTracker.h"
#include "home/endpoints/BVHomeEndpoints.h"
#include "network/BVRequestService.h"
#include "rx/Rx.h"

#include <QTextBoundaryFinder>
#include <chrono>

BVHomeBreakingDetailViewModel::Services BVHomeBreakingDetailViewModel::Services::live() { return {BVRequestService::app()}; }

BVHomeBreakingDetailViewModel::BVHomeBreakingDetailViewModel(Services services)
    : m_requests(std::move(services.requests)) {}

BVHomeBreakingDetailViewModel::~BVHomeBreakingDetailViewModel() = default;

BVHomeBreakingDetailViewModel::HomeBreakingDetailOutput BVHomeBreakingDetailViewModel::transform(const HomeBreakingDetailInput& input) {
    auto narrate = std::make_shared<rx::BehaviorRelay<QString>>(QString());
    auto latestId = std::make_shared<rx::BehaviorRelay<QString>>(QString());
    rx::DisposeBag& bag = disposeBag();
    const auto requests = m_requests;
    // Subscribed before the triggers, so that an id emitted on subscription is already in place
    // when the first request is made.
    bag.insert(input.id.subscribe([latestId](const QString& id) { latestId->accept(id); }));
    bag.insert(rx::merge(input.getData, reloadTrigger.asObservable())
                   .map([latestId](const rx::Unit&) { return latestId->value(); })
                   .flatMapLatest([this, requests](const QString& id) {
                       auto request = requests->requestJSON(BVEndpoint::breakingNewsDetail(id)).asObservable().map([](const sys::JSON& json) {
                           return BVHomeBreakingDetailModel(json).aiNarrate;
                       });
                       // The error is tracked first and then swallowed inside the inner stream: a
                       // failed request ends without a value, the last text stays, and the outer
                       // stream lives on for a reload.
                       return loading.track(error.track(request)).catchError([](const rx::Error&) { return rx::empty<QString>(); });
                   })
                   .subscribe([narrate](const QString& text) { narrate->accept(text); }));
    return {narrate->asObservable()};
}

BVTypewriter::BVTypewriter(rx::SchedulerPtr scheduler) : m_scheduler(std::move(scheduler)) {}

BVTypewriter::~BVTypewriter() { stop(); }

QList<qsizetype> BVTypewriter::graphemeEnds(const QString& text) {
    QList<qsizetype> ends;
    // Cutting at these ends never splits a surrogate pair: a letter and a two-unit emoji give 1
    // and 3. An empty text gives no ends.
    QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, text);
    while (finder.toNextBoundary() != -1) ends.append(finder.position());
    return ends;
}

void BVTypewriter::start(const QString& text, std::function<void(const QString&)> shown) {
    stop();
    // Comes before the check for an empty text, so that an empty text also clears what was shown.
    shown(QString());
    const QList<qsizetype> ends = graphemeEnds(text);
    if (ends.isEmpty()) return;
    m_running = true;
    auto step = std::make_shared<qsizetype>(0);
    m_ticks = rx::interval(std::chrono::milliseconds(stepMs), m_scheduler).subscribe([this, text, ends, step, shown](int) {
        // Ignores a tick that still arrives after the last grapheme, where ends.at would be out of
        // range.
        if (*step >= ends.size()) return;
        shown(text.left(ends.at((*step)++)));
        if (*step >= ends.size()) stop();
    });
}

void BVTypewriter::stop() {
    m_running = false;
    m_ticks.dispose();
}

bool BVTypewriter::isRunning() const { return m_running; }
