#pragma once

#include "account/login/BVLoginChain.h"
#include "foundation/stores/BVAccountStore.h"
#include "foundation/stores/BVFundsStore.h"
#include "foundation/stores/BVInstrumentStore.h"
#include "foundation/stores/BVSessionStore.h"
#include "foundation/stores/BVStartupStore.h"
#include "network/BVAPI.h"
#include "rx/Rx.h"
#include "sys/JSON.h"

#include <QHash>
#include <QJsonObject>
#include <QSet>
#include <QStringList>

namespace bvtest {

// The stores a sign-in reads and writes, of one test.
struct LoginStores {
    explicit LoginStores(rx::SchedulerPtr scheduler) : funds({std::move(scheduler), &account}) {}
    BVSessionStore session;
    BVAccountStore account;
    BVFundsStore funds;
    BVInstrumentStore instruments;
    BVStartupStore startup;
};

// The broker behind the sign-in view models, in memory: canned answers by path, failures on
// demand, answers held back until a test releases them, and a log of what was sent.
struct LoginFakeBroker {
    QList<BVAPI> sent;
    QHash<QString, QJsonValue> answers;
    QSet<QString> failing;
    QHash<QString, rx::PublishSubject<sys::JSON>> held;
    QStringList tokens;  // every token stored, "" for a removal
    int clearedSessions = 0;
    int connects = 0;
    QList<std::pair<int, QString>> toasts;
    QStringList attribution;
    QStringList appEvents;

    LoginFakeBroker() {
        answers["app.user/userinfo"] = QJsonObject{{"moni", "0"}, {"email", "a@b.co"}, {"mobile", ""}};
        answers["app.coupon/check_coupon"] = QJsonObject{{"nums", "7"}, {"has_latest", "1"}};
        answers["app.trading/chicang"] = QJsonArray{};
        answers["app.trading/pending_order"] = QJsonArray{};
        answers["app.products/get_user_products"] = QJsonArray{QJsonObject{{"id", "101"}}};
        answers["app.index/get_userip"] = QJsonObject{{"ip", "9.9.9.9"}, {"country", "GB"}};
    }

    QStringList paths() const {
        QStringList out;
        for (const BVAPI& api : sent) out.append(api.path());
        return out;
    }
    QJsonObject lastBody(const QString& path) const {
        for (auto it = sent.rbegin(); it != sent.rend(); ++it)
            if (it->path() == path) return it->body().value_or(QJsonObject{});
        return {};
    }

    rx::Single<sys::JSON> answer(const BVAPI& api) {
        sent.append(api);
        const QString path = api.path();
        if (failing.contains(path)) return rx::Single<sys::JSON>::error(rx::Error{"http", 400, "refused", {}});
        if (held.contains(path)) return held[path].asObservable().take(1).asSingle();
        return rx::Single<sys::JSON>::just(sys::JSON(answers.value(path, QJsonValue::Null)));
    }

    BVLoginServices services(LoginStores& stores) {
        BVLoginServices s;
        s.requestJSON = [this](const BVAPI& api) { return answer(api); };
        s.requestList = [this](const BVAPI& api) {
            return answer(api).map([](const sys::JSON& json) { return json.arrayValue(); });
        };
        s.session = &stores.session;
        s.account = &stores.account;
        s.funds = &stores.funds;
        s.instruments = &stores.instruments;
        s.startup = &stores.startup;
        s.connectUser = [this] { ++connects; };
        s.storeToken = [this](const QString& token) { tokens.append(token); };
        s.clearLoginSession = [this] { ++clearedSessions; };
        s.deviceUUID = [] { return QStringLiteral("DEVICE-1"); };
        s.inviteCode = [] { return QString(); };
        s.pushRegistrationID = [] { return QStringLiteral("push-1"); };
        s.language = [] { return QStringLiteral("en"); };
        s.trackAttribution = [this](const QString& token) { attribution.append(token); };
        s.logAppEvent = [this](const QString& name, const QVariantMap& p) {
            appEvents.append(name + ":" + p.value("method").toString());
        };
        s.toast = [this](int style, const QString& text) { toasts.append({style, text}); };
        return s;
    }
};

} // namespace bvtest
