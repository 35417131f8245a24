#pragma once

// A request manager wired to simulators on the loopback interface, with virtual time for its
// timers and recorders for its toasts, login openings and console lines.
#include "account/endpoints/BVAccountEndpoints.h"
#include "foundation/keys/BVFoundationUserDefaultsKeys.h"
#include "foundation/keys/BVUserDefaults.h"
#include "network/BVAPISession.h"
#include "network/BVApiManager.h"
#include "rx/DisposeBag.h"
#include "network/BVBaseURLManager.h"
#include "network/BVConsole.h"
#include "rx/TestScheduler.h"
#include "simulator/SimServer.h"
#include "support/TestSupport.h"
#include "sys/JSON.h"

#include <QJsonObject>
#include <QStringList>
#include <algorithm>
#include <gtest/gtest.h>
#include <mutex>
#include <vector>

// Keeps what goes to Qt's message handler (qDebug, qInfo, qWarning ...) while it lives.
class QtMessages {
public:
    QtMessages() : m_previous(qInstallMessageHandler(&QtMessages::keep)) { current() = this; }
    ~QtMessages() {
        qInstallMessageHandler(m_previous);
        current() = nullptr;
    }
    QStringList lines() const {
        std::lock_guard lock(mutex());
        return m_lines;
    }

private:
    static QtMessages*& current() {
        static QtMessages* instance = nullptr;
        return instance;
    }
    static std::mutex& mutex() {
        static std::mutex instance;
        return instance;
    }
    static void keep(QtMsgType, const QMessageLogContext&, const QString& message) {
        std::lock_guard lock(mutex());
        if (current()) current()->m_lines.append(message);
    }
    QtMessageHandler m_previous;
    QStringList m_lines;
};

// Hands the manager's timers to the virtual clock and keeps the delay of each, so that a test can wait
// for the manager to set a timer (a back-off once it has read an answer) before it moves the clock.
class TimerLog : public rx::Scheduler {
public:
    explicit TimerLog(std::shared_ptr<rx::TestScheduler> clock) : m_clock(std::move(clock)) {}
    rx::TimePoint now() const override { return m_clock->now(); }
    rx::TimePoint monotonicNow() const override { return m_clock->monotonicNow(); }
    rx::Disposable schedule(std::function<void()> action) override { return m_clock->schedule(std::move(action)); }
    rx::Disposable scheduleAfter(rx::Duration due, std::function<void()> action) override {
        m_delays.push_back(due);
        return m_clock->scheduleAfter(due, std::move(action));
    }
    int count(rx::Duration due) const { return int(std::ranges::count(m_delays, due)); }

private:
    std::shared_ptr<rx::TestScheduler> m_clock;
    std::vector<rx::Duration> m_delays;
};

template <class T>
struct Outcome {
    std::optional<T> value;
    std::optional<rx::Error> error;
    bool done() const { return value || error; }
};

class ApiTest : public testing::Test {
protected:
    void SetUp() override {
        primary = startSimulator();
        BVBaseURLManager::shared().setBaseURLs({primary->baseUrl().toString()});
        BVApiManager& manager = BVApiManager::shared();
        manager.setScheduler(timers);
        manager.setSettings({std::chrono::seconds(15), 0, std::chrono::milliseconds(500)});
        BVApiManager::setToastPresenter([this](int style, const QString& text) { toasts.append({style, text}); });
        BVApiManager::setLoginPresenter([this] { ++loginOpens; });
        BVConsole::setSink([this](const QString& line) { log.append(line); });
    }

    void TearDown() override {
        scheduler->advanceBy(std::chrono::seconds(2));  // lets the login-route pause end
        BVApiManager::shared().setScheduler(nullptr);
        BVApiManager::setToastPresenter({});
        BVApiManager::setLoginPresenter({});
        BVConsole::setSink({});
        BVBaseURLManager::shared().setBaseURLs({});
    }

    static std::unique_ptr<SimServer> startSimulator() {
        auto server = SimServer::create();
        EXPECT_TRUE(server.has_value());
        EXPECT_TRUE((*server)->start(0).has_value());
        return std::move(*server);
    }

    static void fault(SimServer& server, const QString& path, int status, int count = 1, int delayMs = 0, bool drop = false) {
        server.faults().add(path, SimFault{count, status, delayMs, drop, {}});
    }

    template <class T>
    Outcome<T> await(const rx::Single<T>& single, int timeoutMs = 5000) {
        auto outcome = std::make_shared<Outcome<T>>();
        bag.insert(single.subscribe([outcome](const T& v) { outcome->value = v; },
                                    [outcome](const rx::Error& e) { outcome->error = e; }));
        EXPECT_TRUE(bvtest::waitUntil([&] { return outcome->done(); }, timeoutMs)) << "the request ended with a value or an error";
        return *outcome;
    }

    // Runs the toast delay.
    QList<std::pair<int, QString>> takeToasts() {
        scheduler->advanceBy(std::chrono::milliseconds(100));
        return std::exchange(toasts, {});
    }

    // The requests the manager has sent to a base address: its request log has a line for each as it goes out.
    int sentTo(const QString& baseUrl) const {
        const QString line = QStringLiteral("🌐 发送请求到: ") + baseUrl;
        return int(std::ranges::count_if(log, [&](const QString& l) { return l.startsWith(line); }));
    }
    int sentTo(const SimServer& server) const { return sentTo(server.baseUrl().toString()); }
    // The requests `server` has received, by its own count.
    static int received(SimServer& server) {
        int total = 0;
        const QJsonObject counts = server.faults().requestCounts();
        for (auto it = counts.begin(); it != counts.end(); ++it) total += it->toInt();
        return total;
    }
    // Waits until every request sent so far has reached its server, so that a count read next is final:
    // nothing sent is still on its way (what the manager sends later, it sends in virtual time).
    [[nodiscard]] bool arrived(std::initializer_list<SimServer*> servers) {
        return bvtest::waitUntil([&] {
            return std::ranges::all_of(servers, [&](SimServer* s) { return received(*s) == sentTo(*s); });
        }, 10000);
    }
    // Console lines equal to `line`.
    int logged(const QString& line) const { return int(log.count(line)); }

    static void signIn(const QString& token) { BVUserDefaults::set(token, BVUserDefaultsKey::token); }
    QString demoToken() {
        const auto login = await(BVApiManager::shared().requestJSON(BVEndpoint::twoStepLogin("", "demo@brisvale.example", "Demo1234!", "D")));
        return login.value ? (*login.value)["token"].stringValue() : QString();
    }

    std::shared_ptr<rx::TestScheduler> scheduler = rx::TestScheduler::make();
    std::shared_ptr<TimerLog> timers = std::make_shared<TimerLog>(scheduler);
    std::unique_ptr<SimServer> primary;
    QList<std::pair<int, QString>> toasts;
    int loginOpens = 0;
    QStringList log;
    rx::DisposeBag bag;
};
