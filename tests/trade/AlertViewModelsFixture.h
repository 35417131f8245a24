/*
 * Stands in for the trading server so that view models can be tested without a network. services()
 * hands out callbacks that log each request, pick its canned reply by path and deliver it on the
 * test scheduler, so nothing arrives until the test advances virtual time. Those callbacks, and
 * the ones from AlertLast::sink(), hold plain pointers to their object, which must therefore
 * outlive the subscriptions and stay where it is.
 */
#pragma once
// The price-alert view models' fake broker, answering in virtual time, and a sink that keeps the last
// value a view model drives.
#include "network/BVAPI.h"
#include "rx/Rx.h"
#include "rx/TestScheduler.h"
#include "socket/BVMarketSocketModel.h"
#include "sys/JSON.h"
#include "trade/alerts/BVAlertServices.h"

#include <QJsonDocument>
#include <chrono>

namespace bvtest {

// Answers by path after 100 ms of virtual time; a path in `failing` fails. Logs "path body".
struct FakeAlertBroker {
    std::shared_ptr<rx::TestScheduler> scheduler;
    QHash<QString, QJsonValue> answers;
    QSet<QString> failing;
    QStringList sent;
    QList<std::pair<unsigned, QString>> toasts;
    QSet<QString> temp;
    rx::PublishSubject<std::optional<BVMarketSocketModel>> quotes;
    std::optional<BVUserModel> user;

    QJsonValue answer(const BVAPI& api) {
        const auto body = api.body();
        // QJsonObject keeps its keys sorted, so an expected body has to list them alphabetically.
        // A request without a body is logged as the path and a trailing space.
        sent.append(api.path() + QLatin1Char(' ') +
                    (body ? QString::fromUtf8(QJsonDocument(*body).toJson(QJsonDocument::Compact)) : QString()));
        return answers.value(api.path());
    }
    BVAlertServices services() {
        using namespace std::chrono_literals;
        BVAlertServices s;
        s.requestJSON = [this](const BVAPI& api) {
            // The reply is picked when the request is made, so changing `answers` while it is
            // under way affects the next request.
            const QJsonValue value = answer(api);
            if (failing.contains(api.path())) return rx::Single<sys::JSON>::error(rx::Error{"test", 500, "down", {}}).delay(100ms, scheduler);
            return rx::Single<sys::JSON>::just(sys::JSON(value)).delay(100ms, scheduler);
        };
        s.requestList = [this](const BVAPI& api) {
            const QJsonValue value = answer(api);
            if (failing.contains(api.path()))
                return rx::Single<QList<sys::JSON>>::error(rx::Error{"test", 500, "down", {}}).delay(100ms, scheduler);
            return rx::Single<QList<sys::JSON>>::just(sys::JSON(value).arrayValue()).delay(100ms, scheduler);
        };
        s.toast = [this](unsigned style, const QString& text) { toasts.append({style, text}); };
        s.setTempSymbols = [this](const QSet<QString>& codes) { temp = codes; };
        s.quotes = [this] { return quotes.asObservable(); };
        s.user = [this] { return user; };
        s.storeUser = [this](const BVUserModel& u) { user = u; };
        return s;
    }
    // The space after the path keeps a longer path with the same beginning out of the count.
    int count(const QString& path) const {
        return int(std::count_if(sent.begin(), sent.end(), [&](const QString& s) { return s.startsWith(path + QLatin1Char(' ')); }));
    }
};

template <class T> struct AlertLast {
    std::optional<T> value;
    int count = 0;
    std::function<void(const T&)> sink() {
        return [this](const T& v) {
            value = v;
            ++count;
        };
    }
};

} // namespace bvtest
