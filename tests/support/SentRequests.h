#pragma once

#include "network/BVConsole.h"
#include "simulator/SimServer.h"
#include "support/TestSupport.h"

#include <QStringList>
#include <QUrl>
#include <algorithm>
#include <mutex>

namespace bvtest {

// The requests the app's request manager sends, read from its request log (a line for each as it goes
// out), while it lives. A check that nothing more was sent first waits until every request sent has
// reached the simulator: then no request still on its way can change the simulator's count.
class SentRequests {
public:
    SentRequests() {
        BVConsole::setSink([this](const QString& line) {
            static const QString sending = QStringLiteral("🌐 发送请求到: ");
            if (!line.startsWith(sending)) return;
            std::lock_guard lock(m_mutex);
            m_paths.append(QUrl(line.mid(sending.size())).path());
        });
    }
    ~SentRequests() { BVConsole::setSink({}); }
    SentRequests(const SentRequests&) = delete;
    SentRequests& operator=(const SentRequests&) = delete;

    // Requests sent for a path of the API ("app.trading/pingcang").
    int count(const QString& path) const {
        std::lock_guard lock(m_mutex);
        const QString tail = QStringLiteral("/api/") + path;
        return int(std::ranges::count_if(m_paths, [&](const QString& p) { return p.endsWith(tail); }));
    }
    // Waits until the simulator has received every request sent for `path`.
    [[nodiscard]] bool arrived(const SimServer& server, const QString& path, int timeoutMs = 10000) const {
        return waitUntil([&] { return server.requestCount(path) >= count(path); }, timeoutMs);
    }

private:
    mutable std::mutex m_mutex;
    QStringList m_paths;
};

} // namespace bvtest
