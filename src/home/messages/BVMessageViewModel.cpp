/*
 * Keeps the message list and derives each new state from an event and the list before it. Loads,
 * read-all, deletes and openings are turned into one stream of MessageEvent; messageStep applies
 * each event to the latest list, the result is stored in the relay in Private, and followUp then
 * settles the footer, the header and the toast. Requests catch their own errors inside the inner
 * streams, so a failed one leaves the outer streams running for the next event. The unread count
 * is kept apart from the list, in the session's user record, and is written before the matching
 * list change is shown.
 */
#include "home/messages/BVMessageViewModel.h"

#include "base/model/BVRefreshViewModelPrivate.h"
#include "base/alert/BVToastService.h"
#include "base/model/ErrorTracker.h"
#include "foundation/formatting/Rounding.h"
#include "foundation/models/account/BVUserModel.h"
#include "foundation/stores/BVSessionStore.h"
#include "home/endpoints/BVHomeEndpoints.h"
#include "network/BVRecordRequests.h"
#include "network/BVRequestService.h"
#include "rx/Rx.h"
#include "sys/Localization.h"

#include <algorithm>
#include <chrono>
#include <optional>
#include <variant>

namespace {

using MessagePageAnswer = BVRecordPage<BVSystemInfoModel>;

constexpr std::chrono::milliseconds kMessageToastDelay{100};

// First and Refresh both replace the list with page 1. They differ in what they show: First drives
// hudLoading, Refresh has a header to end. More appends.
enum class MessageLoad { First, Refresh, More };

// The answer to one load. The fields are filled by position further down, so their order matters
// there.
struct MessagePage {
    MessageLoad kind = MessageLoad::First;
    int page = 1;
    qsizetype total = 0;
    std::optional<QString> unread;  // none when the count could not be had
    QList<BVSystemInfoModel> rows;
    bool skipped = false;  // a load more with every message shown already: nothing was sent
};

const QList<BVSystemInfoModel>& messagesOf(const MessagePageAnswer& page) { return page.data; }

// total is the server's count of messages, which may exceed the rows held so far; page is the last
// page loaded, and the next load asks for page + 1.
struct MessageList {
    QList<BVSystemInfoModel> rows;
    qsizetype total = 0;
    int page = 1;
};

// What changes the list: a page, every message read, a delete-all's or one delete's answer (a
// failure shows the list again: the screen took the rows away at once), a message opened.
struct AllRead {};
struct AllDeleted {
    bool deleted = false;
};
// Several deletes can be under way at once, so each answer carries the id it belongs to.
struct OneDeleted {
    QString recId;
    bool deleted = false;
};
struct Opened {
    QString recId;
};
using MessageEvent = std::variant<MessagePage, AllRead, AllDeleted, OneDeleted, Opened>;

// The event travels with the list it led to, so followUp can tell what happened and read the new
// total from the same value.
struct MessageStep {
    MessageList list;
    MessageEvent event = AllRead{};
    bool shown = true;  // the list is shown again
};

void markRead(BVSystemInfoModel& row) { row.isSee = QStringLiteral("1"); }

// Works on its own copy of the list and has no outside effect; storing the result is left to
// transform.
MessageStep messageStep(MessageStep step, const MessageEvent& event) {
    MessageList& list = step.list;
    step.event = event;
    step.shown = true;
    if (const auto* answer = std::get_if<MessagePage>(&event)) {
        if (answer->kind != MessageLoad::More) {
            // A first page starts the count over at page 1, whatever had been loaded, so the next
            // load more asks for page 2.
            list = MessageList{answer->rows, answer->total, 1};
        } else if (!answer->skipped) {
            // Only the page and the rows change; the total stays the one that came with the first
            // page. A skipped load changes nothing, yet its step is still shown so that the footer
            // ends.
            list.page = answer->page;
            list.rows.append(answer->rows);
        }
    } else if (std::holds_alternative<AllRead>(event)) {
        std::for_each(list.rows.begin(), list.rows.end(), &markRead);
    } else if (const auto* all = std::get_if<AllDeleted>(&event)) {
        // After a successful delete-all the total is 0 as well, so a load more finds 0 >= 0 and
        // sends nothing.
        if (all->deleted) list = MessageList{{}, 0, list.page};
    } else if (const auto* one = std::get_if<OneDeleted>(&event)) {
        // On failure the list stays as it is, and showing it again restores the row the screen has
        // already removed.
        if (one->deleted) list.rows.removeIf([one](const BVSystemInfoModel& row) { return row.recId == one->recId; });
    } else {
        const QString& recId = std::get<Opened>(event).recId;
        const auto row = std::find_if(list.rows.begin(), list.rows.end(), [&recId](const BVSystemInfoModel& r) { return r.recId == recId; });
        // An id that is not in the list changes nothing, so the step is filtered out and the table
        // is not reloaded. Opening does not touch the unread count here.
        step.shown = row != list.rows.end();
        if (step.shown) markRead(*row);
    }
    return step;
}

// The signed-in user with a new unread count; nobody signed in: nothing.
bool writeUnread(const BVMessageServices& services, const QString& count) {
    auto user = services.session->userModel().value();
    // The result doubles as a test for a signed-in user: transform uses it to decide whether a
    // first page counts.
    if (!user) return false;
    user->msgNums = count;
    services.session->userModel().accept(user);
    return true;
}

} // namespace

struct BVMessageViewModel::Private : BVRefreshViewModel::Private {
    // Starts with an empty list because withLatestFrom lets nothing through until its second
    // stream has a value; without one the first load would be dropped.
    rx::BehaviorRelay<MessageList> list{MessageList()};
};

BVMessageViewModel::BVMessageViewModel(BVMessageServices services) : BVRefreshViewModel(std::make_shared<Private>()), m_services(std::move(services)) {}

BVMessageViewModel::~BVMessageViewModel() = default;

// The cast holds because the constructor gives the base a Private of this class.
BVMessageViewModel::Private* BVMessageViewModel::d_func() const { return static_cast<Private*>(viewModelPrivate()); }

BVFooterState BVMessageViewModel::morePageFooterState(qsizetype count) {
    // count is the number of rows the further page brought, not the length of the whole list.
    return footerAfterNextPage(count, BVFooterState::NoMoredData, pageSize);
}

namespace {

// A page of kind `load` after the list `now`; a further page when the list holds every message
// already asks nothing.
rx::Observable<MessagePage> loadPage(BVMessageViewModel& vm, const BVMessageServices& services, MessageLoad load, const MessageList& now) {
    // Holds the services by value, since the streams built from it run after loadPage has
    // returned.
    const auto pageRequest = [services](int page) {
        return requestRecordPage<BVSystemInfoModel>(*services.requests, BVEndpoint::messageCenter(QStringLiteral("user"), page)).asObservable();
    };
    rx::Observable<MessagePage> answer = rx::empty<MessagePage>();
    if (load == MessageLoad::More) {
        // With 40 rows of 40 nothing is sent; with 40 of 45 after page 2, page 3 is asked for. The
        // skipped page is still passed on as an answer, because the footer is waiting for an end
        // to its refresh.
        if (now.rows.size() >= now.total) return rx::just(MessagePage{load, now.page, now.total, {}, {}, true});
        const int page = now.page + 1;
        answer = pageRequest(page).map([page](const MessagePageAnswer& model) {
            // A total that cannot be read as an integer counts as 0, here and for the first page.
            // After a first page this makes the next load more a skipped one.
            return MessagePage{MessageLoad::More, page, strictInteger(model.total).value_or(0), {}, messagesOf(model), false};
        });
    } else {
        // The count goes with the first page, but its failure (a signed-out user's 401 fails it
        // quietly) neither ends the page's request, whose 401 brings up the sign-in, nor keeps the
        // page away.
        const auto count = services.requests->requestJSON(BVEndpoint::messageCount())
                               .asObservable()
                               .map([](const sys::JSON& json) { return std::optional<QString>(BVMessageCountModel(json).nums); })
                               .catchError([](const rx::Error&) { return rx::just(std::optional<QString>()); });
        // zip waits for both answers, so the rows and the count arrive as one event. An error of
        // the page still ends the pair; the count's error has already become an empty value.
        answer = rx::zip(pageRequest(1), count).map([load](const std::tuple<MessagePageAnswer, std::optional<QString>>& both) {
            const MessagePageAnswer& model = std::get<0>(both);
            return MessagePage{load, 1, strictInteger(model.total).value_or(0), std::get<1>(both), messagesOf(model), false};
        });
        // Only the first load covers the page; a refresh shows its progress in the header.
        if (load == MessageLoad::First) answer = vm.hudLoading.track(answer);
    }
    // The error is tracked before it is caught, so it is still reported. Catching it here gives an
    // empty stream, which leaves the list as it was; uncaught, it would end the outer stream and
    // no later load would run.
    return vm.loading.track(vm.error.track(answer)).catchError([](const rx::Error&) { return rx::empty<MessagePage>(); });
}

// The footer and header after a change, and the toast of a delete, 0.1 s after it.
void followUp(BVMessageViewModel& vm, const BVMessageServices& services, const MessageStep& step) {
    const auto toastSoon = [&vm, &services] {
        // The timer fires after followUp has returned, so its closure takes its own shared pointer
        // to the toast service. The view model's bag ends a timer still waiting when the view
        // model goes.
        const auto toast = services.toast;
        rx::timer(kMessageToastDelay, services.mainScheduler).subscribe([toast](int) {
            toast->show(BVToastService::PlainText, sys::localized(QStringLiteral("删除成功")));
        }).disposed(vm.disposeBag());
    };
    const BVRefreshViewModel::RefreshInput& refreshInputs = vm.refreshInputs;
    if (const auto* answer = std::get_if<MessagePage>(&step.event)) {
        if (answer->kind == MessageLoad::More) {
            // A skipped load is the end of the list by definition; otherwise the number of rows in
            // the new page decides.
            refreshInputs.endFooterRefresh.onNext(answer->skipped ? BVFooterState::NoMoredData
                                                                  : BVMessageViewModel::morePageFooterState(answer->rows.size()));
            return;
        }
        if (answer->kind == MessageLoad::Refresh) refreshInputs.endHeaderRefresh.onNext(rx::Unit());
        // A first page is judged by its rows and the total together, and step.list already holds
        // the total of this answer.
        refreshInputs.endFooterRefresh.onNext(footerAfterFirstPage(answer->rows.size(), step.list.total, BVFooterState::NoMoredData,
                                                                   BVMessageViewModel::pageSize));
    } else if (const auto* all = std::get_if<AllDeleted>(&step.event); all && all->deleted) {
        // An empty list has no further pages to offer, so the footer goes altogether. A failed
        // delete-all comes past here with neither a footer change nor a toast.
        refreshInputs.endFooterRefresh.onNext(BVFooterState::Hidden);
        toastSoon();
    } else if (const auto* one = std::get_if<OneDeleted>(&step.event); one && one->deleted) {
        toastSoon();
    }
}

} // namespace

// Belongs to one call per view model: a second call would subscribe to the refresh events again
// and handle each of them twice, over the same stored list.
BVMessageViewModel::SystemInfoOutput BVMessageViewModel::transform(const SystemInfoInput& input) {
    auto* d = d_func();
    const BVMessageServices services = m_services;
    // No page has come yet, so there is nothing for the footer to continue; the first answer sets
    // its state.
    refreshInputs.endFooterRefresh.onNext(BVFooterState::Hidden);
    const auto list = d->list.asObservable();
    const auto kindOf = [](MessageLoad kind) { return [kind](const rx::Unit&) { return kind; }; };

    // Pages: a newer load abandons the running one. A first page counts only for a signed-in user,
    // whose unread count it brings (or keeps, when the count failed).
    const auto pages = rx::merge(rx::merge(input.getData, input.reloadTrigger).map(kindOf(MessageLoad::First)),
                                 refreshOutputs.headerRefreshRespond.asObservable().map(kindOf(MessageLoad::Refresh)),
                                 refreshOutputs.footerRefreshRespond.asObservable().map(kindOf(MessageLoad::More)))
                           .withLatestFrom(list, [](MessageLoad kind, const MessageList& now) { return std::pair{kind, now}; })
                           .flatMapLatest([this, services](const std::pair<MessageLoad, MessageList>& ask) { return loadPage(*this, services, ask.first, ask.second); })
                           .filter([services](const MessagePage& page) {
                               if (page.kind == MessageLoad::More) return true;
                               // Also writes the count as it tests: with "5" and a signed-in user,
                               // msgNums becomes "5" and the page passes. Without a user the page
                               // is dropped and the list stays as it is.
                               return page.unread ? writeUnread(services, *page.unread) : bool(services.session->userModel().value());
                           });
    // Read all: one request at a time; nothing unread ("0") asks nothing.
    const auto allRead = input.readAll
                             .flatMapFirst([this, services](const rx::Unit&) {
                                 // Read when the button is tapped and not when the stream is
                                 // built, so it is the user and the count of that moment.
                                 const auto user = services.session->userModel().value();
                                 if (!user) return rx::empty<sys::JSON>();
                                 if (user->msgNums == QLatin1String("0")) {
                                     services.toast->show(BVToastService::PlainText, sys::localized(QStringLiteral("暂无未读消息")));
                                     return rx::empty<sys::JSON>();
                                 }
                                 // Caught inside flatMapFirst, so after a failure the button works
                                 // again. No element comes out then, and neither the count nor the
                                 // rows change.
                                 return readLoading.track(services.requests->requestJSON(BVEndpoint::messageReadAll()).asObservable())
                                     .catchError([](const rx::Error&) { return rx::empty<sys::JSON>(); });
                             })
                             .doOnNext([services](const sys::JSON&) { writeUnread(services, QStringLiteral("0")); });
    // Deletes: each applies its own answer. A second delete-all while one runs is dropped: the
    // first request's answer is the one shown.
    const auto deleteRequest = [this, services](const QString& recId) {
        return readLoading.track(services.requests->requestJSON(BVEndpoint::deleteMessage(recId)).asObservable());
    };
    // The answer becomes true or false and not an error, so a failure too reaches messageStep and
    // shows the list again.
    const auto allDeleted = input.deleteAll.flatMapFirst([deleteRequest](const rx::Unit&) {
        return deleteRequest(QString()).map([](const sys::JSON&) { return true; }).catchError([](const rx::Error&) { return rx::just(false); });
    });
    // Unlike delete-all, flatMap drops no request and cancels none, so rows swiped away in quick
    // succession each get their own. Answers may come in any order, as each is matched by its
    // recId.
    const auto oneDeleted = input.deleteItem.flatMap([deleteRequest](const QString& recId) {
        return deleteRequest(recId).map([recId](const sys::JSON&) { return OneDeleted{recId, true}; }).catchError([recId](const rx::Error&) {
            return rx::just(OneDeleted{recId, false});
        });
    });

    // Each event meets the list as it is when the event arrives, not as it was when its request
    // was sent. The share at the end matters: there are two subscribers below, and without it each
    // would run the streams above for itself and send every request twice.
    const auto steps = rx::merge(pages.map([](const MessagePage& page) { return MessageEvent(page); }),
                                 allRead.map([](const sys::JSON&) { return MessageEvent(AllRead{}); }),
                                 allDeleted.map([](bool deleted) { return MessageEvent(AllDeleted{deleted}); }),
                                 oneDeleted.map([](const OneDeleted& answer) { return MessageEvent(answer); }),
                                 input.selectItem.map([](const QString& recId) { return MessageEvent(Opened{recId}); }))
                           .withLatestFrom(list, [](const MessageEvent& event, const MessageList& now) { return messageStep({now}, event); })
                           .filter([](const MessageStep& step) { return step.shown; })
                           .share();
    // The list first, then what follows from it.
    rx::DisposeBag& bag = disposeBag();
    // This also feeds the next step: the stored list is the one withLatestFrom reads for the
    // following event. Filtered steps never get here, so the relay speaks only when there is
    // something to show.
    bag.insert(steps.map([](const MessageStep& step) { return step.list; }).bind(d->list));
    bag.insert(steps.subscribe([this, services](const MessageStep& step) { followUp(*this, services, step); }));
    // Only the rows go out; the total and the page stay inside. As the relay replays its value,
    // whoever subscribes late gets the current rows at once.
    return {list.map([](const MessageList& now) { return now.rows; })};
}
