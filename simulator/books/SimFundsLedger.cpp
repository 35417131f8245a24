#include "simulator/books/SimFundsLedger.h"

#include <algorithm>

namespace {
QString ledgerMoney(double value) { return QString::number(value, 'f', 2); }
} // namespace

const SimFundsLedger::Entry& SimFundsLedger::add(Entry entry) {
    entry.id = QString::number(m_nextId++);
    m_entries.append(entry);
    return m_entries.last();
}

QList<SimFundsLedger::Entry> SimFundsLedger::entries(const QString& userId, const QString& demoMode) const {
    QList<Entry> found;
    for (const Entry& entry : m_entries)
        if (entry.userId == userId && entry.demoMode == demoMode) found.append(entry);
    // Newest first; entries of one moment keep the reverse of their booking order.
    std::stable_sort(found.begin(), found.end(), [](const Entry& a, const Entry& b) {
        return a.time == b.time ? a.id.toLongLong() > b.id.toLongLong() : a.time > b.time;
    });
    return found;
}

std::optional<SimFundsLedger::Entry> SimFundsLedger::find(const QString& userId, const QString& id) const {
    for (const Entry& entry : m_entries)
        if (entry.userId == userId && entry.id == id) return entry;
    return std::nullopt;
}

QJsonObject SimFundsLedger::record(const Entry& entry) {
    QJsonObject json{{"id", entry.id},
                     {"userid", entry.userId},
                     {"ordersn", entry.ordersn},
                     {"amount", ledgerMoney(entry.amount)},
                     {"description", entry.description},
                     {"paytype", entry.mark},
                     {"typeid", entry.mark},
                     {"before_amount", ledgerMoney(entry.before)},
                     {"after_amount", ledgerMoney(entry.after)},
                     {"status", "1"},
                     {"adminid", "0"},
                     {"updatetime", QString::number(entry.time)},
                     {"createtime", QString::number(entry.time)},
                     {"logtype", entry.amount < 0 ? "2" : "1"},
                     {"mark_type", entry.mark},
                     {"money_type", entry.demoMode == QLatin1String("1") ? "2" : "1"},
                     {"source", "app"},
                     {"usage", entry.mark},
                     {"related_id", entry.order.value(QStringLiteral("id")).toString()},
                     {"type_name", entry.typeName},
                     {"chicang_type", entry.positionStatus}};
    if (!entry.order.isEmpty()) json.insert(QStringLiteral("order"), entry.order);
    if (!entry.coupon.isEmpty()) json.insert(QStringLiteral("coupon"), entry.coupon);
    return json;
}
