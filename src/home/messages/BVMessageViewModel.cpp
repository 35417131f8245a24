#include "home/messages/BVMessageViewModel.h"

#include "base/alert/BVToastService.h"
#include "foundation/formatting/Rounding.h"
#include "foundation/records/BVUserModel.h"
#include "foundation/stores/BVSessionStore.h"
#include "home/endpoints/BVHomeEndpoints.h"
#include "network/BVPageModel.h"
#include "network/BVRequestService.h"
#include "rx/Rx.h"
#include "sys/Localization.h"

#include <chrono>
#include <optional>

namespace {

constexpr std::chrono::milliseconds kMessageToastDelay{100};

enum class MessageLoad { First, Refresh, More };

struct MessagePage {
    MessageLoad kind = MessageLoad::First;
    int page = 1;
    qsizetype total = 0;
    std::optional<QString> unread;  // none when the count could not be had
    QList<BVSystemInfoModel> rows;
    bool skipped = false;  // a load more with every message shown already: nothing was sent
};

QList<BVSystemInfoModel> messagesOf(const BVPageModel& page) {
    QList<BVSystemInfoModel> rows;
    for (const sys::JSON& element : page.data) rows.append(BVSystemInfoModel(element));
    return rows;
}

} // namespace

struct BVMessageViewModel::Private {
    QList<BVSystemInfoModel> rows;
    qsizetype total = 0;
    int page = 1;
    rx::BehaviorRelay<QList<BVSystemInfoModel>> list{{}};

    void publish() { list.accept(rows); }
};

BVMessageViewModel::BVMessageViewModel(BVMessageServices services) : m_services(std::move(services)), d(std::make_shared<Private>()) {}

BVMessageViewModel::~BVMessageViewModel() = default;

BVFooterState BVMessageViewModel::morePageFooterState(qsizetype count) {
    return footerAfterNextPage(count, BVFooterState::NoMoredData, pageSize);
}

BVMessageViewModel::SystemInfoOutput BVMessageViewModel::transform(const SystemInfoInput& input) {
    std::weak_ptr<Private> weak = d;
    rx::DisposeBag& bag = disposeBag();
    const BVMessageServices services = m_services;
    refreshInputs.endFooterRefresh.onNext(BVFooterState::Hidden);

    // The signed-in user with a new unread count; nobody signed in: nothing.
    auto writeUnread = [services](const QString& count) {
        auto user = services.session->userModel().value();
        if (!user) return false;
        user->msgNums = count;
        services.session->userModel().accept(user);
        return true;
    };
    auto toastSoon = [services, &bag](const QString& text) {
        const auto toast = services.toast;
        rx::timer(kMessageToastDelay, services.mainScheduler).subscribe([toast, text](int) { toast->show(BVToastService::PlainText, text); }).disposed(bag);
    };

    auto pageRequest = [services](int page) {
        return services.requests->requestPage(BVEndpoint::messageCenter(QStringLiteral("user"), page)).asObservable();
    };
    // The count goes with the first page, but its failure (a signed-out user's 401 fails it quietly)
    // neither ends the page's request, whose 401 brings up the sign-in, nor keeps the page away.
    auto countRequest = [services] {
        return services.requests->requestJSON(BVEndpoint::messageCount())
            .asObservable()
            .map([](const sys::JSON& json) { return std::optional<QString>(BVMessageCountModel(json).nums); })
            .catchError([](const rx::Error&) { return rx::just(std::optional<QString>()); });
    };
    auto load = [this, weak, pageRequest, countRequest](MessageLoad kind) -> rx::Observable<MessagePage> {
        auto state = weak.lock();
        if (!state) return rx::empty<MessagePage>();
        rx::Observable<MessagePage> answer = rx::empty<MessagePage>();
        if (kind == MessageLoad::More) {
            if (state->rows.size() >= state->total) return rx::just(MessagePage{kind, state->page, state->total, {}, {}, true});
            const int page = state->page + 1;
            answer = pageRequest(page).map([page](const BVPageModel& model) {
                return MessagePage{MessageLoad::More, page, strictInteger(model.total).value_or(0), {}, messagesOf(model), false};
            });
        } else {
            answer = rx::zip(pageRequest(1), countRequest()).map([kind](const std::tuple<BVPageModel, std::optional<QString>>& both) {
                const BVPageModel& model = std::get<0>(both);
                return MessagePage{kind, 1, strictInteger(model.total).value_or(0), std::get<1>(both), messagesOf(model), false};
            });
            if (kind == MessageLoad::First) answer = hudLoading.track(answer);
        }
        return loading.track(error.track(answer)).catchError([](const rx::Error&) { return rx::empty<MessagePage>(); });
    };
    auto apply = [this, weak, writeUnread, services](const MessagePage& answer) {
        auto state = weak.lock();
        if (!state) return;
        if (answer.kind == MessageLoad::More) {
            if (!answer.skipped) {
                state->page = answer.page;
                state->rows.append(answer.rows);
            }
            state->publish();
            refreshInputs.endFooterRefresh.onNext(answer.skipped ? BVFooterState::NoMoredData : morePageFooterState(answer.rows.size()));
            return;
        }
        // Only for a signed-in user; the count as the server gave it, or as it was when it failed.
        if (answer.unread ? !writeUnread(*answer.unread) : !services.session->userModel().value()) return;
        state->page = 1;
        state->total = answer.total;
        state->rows = answer.rows;
        state->publish();
        if (answer.kind == MessageLoad::Refresh) refreshInputs.endHeaderRefresh.onNext(rx::Unit());
        refreshInputs.endFooterRefresh.onNext(footerAfterFirstPage(answer.rows.size(), state->total, BVFooterState::NoMoredData, pageSize));
    };
    auto kindOf = [](MessageLoad kind) { return [kind](const rx::Unit&) { return kind; }; };
    bag.insert(rx::merge(rx::merge(input.getData, input.reloadTrigger).map(kindOf(MessageLoad::First)),
                         refreshOutputs.headerRefreshRespond.asObservable().map(kindOf(MessageLoad::Refresh)),
                         refreshOutputs.footerRefreshRespond.asObservable().map(kindOf(MessageLoad::More)))
                   .flatMapLatest(load)
                   .subscribe(apply));

    // Read all: one request at a time; nothing unread ("0") asks nothing.
    bag.insert(input.readAll
                   .flatMapFirst([this, weak, services](const rx::Unit&) {
                       auto state = weak.lock();
                       const auto user = services.session->userModel().value();
                       if (!state || !user) return rx::empty<sys::JSON>();
                       if (user->msgNums == QLatin1String("0")) {
                           services.toast->show(BVToastService::PlainText, sys::localized(QStringLiteral("暂无未读消息")));
                           return rx::empty<sys::JSON>();
                       }
                       return readLoading.track(services.requests->requestJSON(BVEndpoint::messageReadAll()).asObservable())
                           .catchError([](const rx::Error&) { return rx::empty<sys::JSON>(); });
                   })
                   .subscribe([weak, writeUnread](const sys::JSON&) {
                       auto state = weak.lock();
                       if (!state) return;
                       writeUnread(QStringLiteral("0"));
                       for (BVSystemInfoModel& row : state->rows) row.isSee = QStringLiteral("1");
                       state->publish();
                   }));

    // Deletes: each applies its own answer; a failure republishes the list, which still holds
    // the message (the screen took the row away at once). A second delete-all while one runs is
    // dropped: the first request's answer is the one shown.
    auto deleteRequest = [this, services](const QString& recId) {
        return readLoading.track(services.requests->requestJSON(BVEndpoint::deleteMessage(recId)).asObservable());
    };
    bag.insert(input.deleteAll.flatMapFirst([this, weak, deleteRequest, toastSoon](const rx::Unit&) {
        return deleteRequest(QString()).map([](const sys::JSON&) { return true; }).catchError([weak](const rx::Error&) {
            if (auto state = weak.lock()) state->publish();
            return rx::just(false);
        });
    }).subscribe([this, weak, toastSoon](bool deleted) {
        auto state = weak.lock();
        if (!state || !deleted) return;
        state->rows.clear();
        state->total = 0;
        state->publish();
        refreshInputs.endFooterRefresh.onNext(BVFooterState::Hidden);
        toastSoon(sys::localized(QStringLiteral("删除成功")));
    }));
    bag.insert(input.deleteItem.flatMap([weak, deleteRequest](const QString& recId) {
        return deleteRequest(recId).map([recId](const sys::JSON&) { return std::pair<QString, bool>(recId, true); }).catchError([recId](const rx::Error&) {
            return rx::just(std::pair<QString, bool>(recId, false));
        });
    }).subscribe([weak, toastSoon](const std::pair<QString, bool>& answer) {
        auto state = weak.lock();
        if (!state) return;
        if (answer.second) {
            toastSoon(sys::localized(QStringLiteral("删除成功")));
            state->rows.removeIf([&](const BVSystemInfoModel& row) { return row.recId == answer.first; });
        }
        state->publish();
    }));

    bag.insert(input.selectItem.subscribe([weak](const QString& recId) {
        auto state = weak.lock();
        if (!state) return;
        for (BVSystemInfoModel& row : state->rows) {
            if (row.recId != recId) continue;
            row.isSee = QStringLiteral("1");
            state->publish();
            return;
        }
    }));

    return {d->list.asObservable()};
}
