/*
 * Builds the BVLoginServices that the sign-in view models take, with fakes for requests, toasts
 * and the clock. The constructor fills in default answers by path; a test may change them or
 * choose a path to fail before it drives a view model. Stores come from the caller's TestStores as
 * plain pointers, so they must outlive the services. The recording callbacks hold a pointer to the
 * fake itself, so it too must stay alive and in place while any services made from it are in use.
 */
#pragma once

#include "account/login/BVLoginChain.h"
#include "rx/Rx.h"
#include "support/FakeClock.h"
#include "support/FakeRequests.h"
#include "support/FakeToast.h"
#include "support/TestStores.h"

#include <QHash>
#include <QJsonArray>
#include <QJsonObject>
#include <QSet>
#include <QStringList>

namespace bvtest {

// The app behind the sign-in view models, in memory: the broker (canned answers by path, failures
// and held answers on demand, a log of what was sent), toasts, the clock, and what the sign-in
// stores and reports.
struct LoginFakeBroker {
    std::shared_ptr<bvtest::FakeRequests> requests = std::make_shared<bvtest::FakeRequests>();
    std::shared_ptr<bvtest::FakeToast> toast = std::make_shared<bvtest::FakeToast>();
    // Time starts at a fixed second, so tests can write expiry times as plain numbers around it.
    std::shared_ptr<bvtest::FakeClock> clock = bvtest::FakeClock::atSeconds(1'700'000'000);
    QStringList tokens;  // every token stored, "" for a removal
    int clearedSessions = 0;
    int connects = 0;
    QStringList attribution;
    QStringList appEvents;

    LoginFakeBroker() {
        auto& answers = requests->answers;
        answers["app.user/userinfo"] = QJsonObject{{"moni", "0"}, {"email", "a@b.co"}, {"mobile", ""}};
        answers["app.coupon/check_coupon"] = QJsonObject{{"nums", "7"}, {"has_latest", "1"}};
        answers["app.trading/chicang"] = QJsonArray{};
        answers["app.trading/pending_order"] = QJsonArray{};
        answers["app.products/get_user_products"] = QJsonArray{QJsonObject{{"id", "101"}}};
        answers["app.index/get_userip"] = QJsonObject{{"ip", "9.9.9.9"}, {"country", "GB"}};
    }
    // Only `path` fails (none when it is empty).
    void failOnly(const QString& path) {
        // Earlier choices are dropped first, so a second call replaces the first instead of adding
        // to it.
        requests->failures.clear();
        if (!path.isEmpty()) requests->fail(path);
    }

    BVLoginServices services(TestStores& stores) {
        BVLoginServices s;
        s.requests = requests;
        s.session = &stores.session;
        s.account = &stores.account;
        s.positions = &stores.positions;
        s.funds = &stores.funds;
        s.instruments = &stores.instruments;
        s.countries = &stores.countries;
        s.pendingLinks = &stores.pendingLinks;
        s.appInfo = &stores.appInfo;
        s.outsideServices = &stores.outsideServices;
        s.connectUser = [this] { ++connects; };
        s.storeToken = [this](const QString& token) { tokens.append(token); };
        s.clearLoginSession = [this] { ++clearedSessions; };
        s.deviceIdentifier = [] { return QStringLiteral("DEVICE-1"); };
        s.inviteCode = [] { return QString(); };
        s.pushRegistrationID = [] { return QStringLiteral("push-1"); };
        s.language = [] { return QStringLiteral("en"); };
        s.trackAttribution = [this](const QString& token) { attribution.append(token); };
        // Only the method is kept from the parameters: an event "login" with method "email" is
        // stored as "login:email", and one without a method as "login:".
        s.logAppEvent = [this](const QString& name, const QVariantMap& p) {
            appEvents.append(name + ":" + p.value("method").toString());
        };
        s.toast = toast;
        s.clock = clock;
        return s;
    }
};

} // namespace bvtest
