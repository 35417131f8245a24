#pragma once
// The price-alert view models' fake broker, answering in virtual time, and a sink that keeps the last
// value a view model drives.
#include "foundation/stores/BVSessionStore.h"
#include "rx/Rx.h"
#include "rx/TestScheduler.h"
#include "socket/BVMarketSocketModel.h"
#include "support/FakeQuoteFeed.h"
#include "support/FakeRequests.h"
#include "support/FakeToast.h"
#include "sys/NotificationCenter.h"
#include "trade/alerts/BVAlertServices.h"

#include <QJsonDocument>
#include <chrono>

namespace bvtest {

// The alert view models' app: requests answered by endpoint after 100 ms of virtual time (a failing
// one fails), toasts, the quote feed and the signed-in user.
struct FakeAlertBroker {
    std::shared_ptr<rx::TestScheduler> scheduler;
    std::shared_ptr<bvtest::FakeRequests> requests = std::make_shared<bvtest::FakeRequests>();
    std::shared_ptr<bvtest::FakeToast> toast = std::make_shared<bvtest::FakeToast>();
    std::shared_ptr<bvtest::FakeQuoteFeed> quotes = std::make_shared<bvtest::FakeQuoteFeed>();
    BVSessionStore session;  // the signed-in user
    sys::NotificationCenter notifications;

    BVAlertServices services() {
        requests->scheduler = scheduler;
        requests->delay = std::chrono::milliseconds(100);
        BVAlertServices s;
        s.requests = requests;
        s.toast = toast;
        s.quoteFeed = quotes;
        s.session = &session;
        s.notifications = &notifications;
        return s;
    }
    void fail(const QString& path) { requests->fail(path, rx::Error{"test", 500, "down", {}}); }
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
