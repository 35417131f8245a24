#include "simulator/SimFaults.h"

void SimFaults::add(const QString& path, const SimFault& fault) {
    if (fault.remaining <= 0) {
        m_rules.remove(path);
        return;
    }
    m_rules.insert(path, fault);
}

std::optional<SimFault> SimFaults::take(const QString& path) {
    ++m_counts[path];
    for (const QString& key : {path, QStringLiteral("*")}) {
        auto it = m_rules.find(key);
        if (it == m_rules.end()) continue;
        SimFault fault = *it;
        if (--it->remaining <= 0) m_rules.erase(it);
        return fault;
    }
    return std::nullopt;
}

int SimFaults::requestCount(const QString& path) const { return m_counts.value(path); }

QJsonObject SimFaults::requestCounts() const {
    QJsonObject object;
    for (auto it = m_counts.begin(); it != m_counts.end(); ++it) object.insert(it.key(), it.value());
    return object;
}

void SimFaults::reset() {
    m_rules.clear();
    m_counts.clear();
}
