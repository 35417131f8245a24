#pragma once

#include "rx/Scheduler.h"
#include "rx/Single.h"

#include <QStringList>
#include <optional>

struct BVDomainLatencyResult {
    QString domain;
    std::optional<double> latencyMs;  // empty when blocked
    bool isBlocked = false;
};

// How fast a TCP connection to a host opens (nothing is sent), and which of several server
// addresses answers first. A host that fails or does not answer in time counts as blocked.
namespace BVDomainLatencyChecker {

// Starts when subscribed, stops when disposed. Port 0 is replaced by 443.
rx::Single<BVDomainLatencyResult> probe(const QString& host, quint16 port, double timeoutSeconds,
                                        rx::SchedulerPtr scheduler = nullptr);
// The address whose host connected fastest (the earlier one on a tie), or nothing. Each host is
// probed on its address's port, 443 unless the address names one.
rx::Single<std::optional<QString>> fastestDomain(const QStringList& urls, double timeoutSeconds,
                                                 rx::SchedulerPtr scheduler = nullptr);

} // namespace BVDomainLatencyChecker
