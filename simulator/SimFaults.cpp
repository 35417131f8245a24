#include "SimFaults.h"

void SimFaults::add(const QString& path, const SimFault& fault) {
    if (fault.remaining <= 0) {
        rules_.remove(path);
        return;
    }
    rules_.insert(path, fault);
}

std::optional<SimFault> SimFaults::take(const QString& path) {
    ++counts_[path];
    for (const QString& key : {path, QStringLiteral("*")}) {
        auto it = rules_.find(key);
        if (it == rules_.end()) continue;
        SimFault fault = *it;
        if (--it->remaining <= 0) rules_.erase(it);
        return fault;
    }
    return std::nullopt;
}

int SimFaults::requestCount(const QString& path) const { return counts_.value(path); }

QJsonObject SimFaults::requestCounts() const {
    QJsonObject object;
    for (auto it = counts_.begin(); it != counts_.end(); ++it) object.insert(it.key(), it.value());
    return object;
}

void SimFaults::reset() {
    rules_.clear();
    counts_.clear();
}
