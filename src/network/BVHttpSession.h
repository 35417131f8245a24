#pragma once

#include "network/BVHttpResult.h"
#include "rx/Disposable.h"
#include "rx/Scheduler.h"
#include "rx/Time.h"

#include <functional>
#include <memory>
#include <vector>

class BVAPI;
class BVPlugin;
class QNetworkAccessManager;

// The HTTP session under the request manager: builds the request of an endpoint value on the
// current base URL (once the device has a network: an offline request waits for it up to the
// time-out), applies the time-out, retries transport failures of read-only endpoints with
// exponential back-off, runs the plugins, and hands on the last attempt's outcome. Lives on the
// main thread; completions run there.
class BVHttpSession {
public:
    struct Settings {
        rx::Duration timeout = std::chrono::seconds(15);
        int retryLimit = 2;
        rx::Duration backoffScale = std::chrono::milliseconds(500);
    };
    using Completion = std::function<void(const BVHttpResult&)>;

    BVHttpSession(rx::SchedulerPtr scheduler, Settings settings);
    ~BVHttpSession();

    void addPlugin(std::shared_ptr<BVPlugin> plugin) { m_plugins.push_back(std::move(plugin)); }
    void setScheduler(rx::SchedulerPtr scheduler) { m_scheduler = std::move(scheduler); }
    void setSettings(const Settings& settings) { m_settings = settings; }
    const Settings& settings() const { return m_settings; }
    const rx::SchedulerPtr& scheduler() const { return m_scheduler; }

    // Sends once per call; disposing the result cancels the request and nothing is delivered.
    rx::Disposable send(const BVAPI& api, Completion completion);

private:
    struct Attempt;
    void start(const std::shared_ptr<Attempt>& attempt);
    void waitForNetwork(const std::shared_ptr<Attempt>& attempt);
    // An attempt's outcome: tried again after a back-off when allowed, else finished.
    void conclude(const std::shared_ptr<Attempt>& attempt, BVHttpResult result);
    void finish(const std::shared_ptr<Attempt>& attempt, BVHttpResult result);

    QNetworkAccessManager* manager();
    std::unique_ptr<QNetworkAccessManager> m_manager;
    rx::SchedulerPtr m_scheduler;
    Settings m_settings;
    std::vector<std::shared_ptr<BVPlugin>> m_plugins;
};
