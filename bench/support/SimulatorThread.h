#pragma once

#include "network/BVBaseURLManager.h"
#include "simulator/SimServer.h"
#include "support/StoredToken.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QThread>
#include <QTimer>
#include <cstdio>
#include <functional>
#include <memory>
#include <optional>
#include <time.h>

namespace bench {

// The broker simulator on a thread of its own, as the broker is another machine: its work then
// neither counts in the main thread's CPU time nor waits behind the app's main thread. The app's
// requests go to it, with the demo user signed in; `onServer` runs work on its thread (seeding its
// books) and waits for it.
class SimulatorThread {
public:
    explicit SimulatorThread(const SimOptions& options = {}) {
        m_thread.setObjectName(QStringLiteral("simulator"));
        m_thread.start();
        m_context = new QObject;
        m_context->moveToThread(&m_thread);
        QObject::connect(&m_thread, &QThread::finished, m_context, &QObject::deleteLater);
        onServer([this, &options](SimServer*) {
            auto created = SimServer::create(options);
            if (!created || !(*created)->start(0)) return;
            m_server = std::move(*created);
            m_token = m_server->state().login(QStringLiteral("demo@brisvale.example"), QString(), QStringLiteral("Demo1234!"));
            if (m_token) m_userId = m_server->state().userIdForToken(*m_token).value_or(QString());
        });
        if (!m_server || !m_token) return;
        BVBaseURLManager::shared().setBaseURLs({m_server->baseUrl().toString()});
        bvtest::storeToken(*m_token);
    }
    ~SimulatorThread() {
        BVBaseURLManager::shared().setBaseURLs({});
        bvtest::storeToken(QVariant());
        QMetaObject::invokeMethod(m_context, [this] { m_server.reset(); }, Qt::BlockingQueuedConnection);
        m_thread.quit();
        m_thread.wait();
    }
    SimulatorThread(const SimulatorThread&) = delete;
    SimulatorThread& operator=(const SimulatorThread&) = delete;

    // False when the simulator did not start or the demo user could not sign in.
    bool isRunning() const { return m_server && m_token; }
    // The signed-in demo user's id in the simulator's books.
    const QString& userId() const { return m_userId; }
    void onServer(const std::function<void(SimServer*)>& work) {
        QMetaObject::invokeMethod(m_context, [this, &work] { work(m_server.get()); }, Qt::BlockingQueuedConnection);
    }

private:
    QThread m_thread;
    QObject* m_context = nullptr;
    std::unique_ptr<SimServer> m_server;
    std::optional<QString> m_token;
    QString m_userId;
};

// The calling thread's CPU time, in milliseconds.
inline double threadCpuMs() {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return double(t.tv_sec) * 1e3 + double(t.tv_nsec) / 1e6;
}

// Runs the main thread's events until `done` or `timeoutMs` have passed; whether it is done. It
// sleeps between events (a time limit on processEvents would drop WaitForMoreEvents and spin the
// core, counting the spinning in the main thread's CPU time).
[[nodiscard]] inline bool runUntil(const std::function<bool()>& done, qint64 timeoutMs = 20000) {
    QElapsedTimer timer;
    timer.start();
    QTimer deadline; // wakes the loop when nothing else would
    deadline.setSingleShot(true);
    while (!(done && done())) {
        const qint64 left = timeoutMs - timer.elapsed();
        if (left <= 0) return false;
        deadline.start(int(left));
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    }
    return true;
}

// Runs the main thread's events for `ms`: a pause that nothing ends early.
inline void pauseFor(qint64 ms) { (void)runUntil(nullptr, ms); }

// The process's resident and anonymous memory now, in megabytes (Linux's smaps_rollup).
struct Memory {
    double residentMB = 0;
    double anonymousMB = 0;
    static Memory now();
};

inline Memory Memory::now() {
    Memory memory;
    FILE* file = std::fopen("/proc/self/smaps_rollup", "r");
    if (!file) return memory;
    char line[256];
    while (std::fgets(line, sizeof line, file)) {
        long kb = 0;
        if (std::sscanf(line, "Rss: %ld kB", &kb) == 1) memory.residentMB = double(kb) / 1024;
        if (std::sscanf(line, "Anonymous: %ld kB", &kb) == 1) memory.anonymousMB = double(kb) / 1024;
    }
    std::fclose(file);
    return memory;
}

} // namespace bench
