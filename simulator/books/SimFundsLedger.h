#pragma once

#include <QJsonObject>
#include <QList>
#include <QString>
#include <optional>

// Every change of an account's balance, one entry each, as the funds changes list tells it. An
// entry's kind ("mark"): "1" a voucher, "2" margin and fee, "3" profit and loss, "4" a deposit,
// "5" a bonus, "6" a commission transfer, "7" a withdrawal. Before and after are the balance on
// each side of the change, so consecutive entries of an account chain.
class SimFundsLedger {
public:
    struct Entry {
        QString id;
        QString userId;
        QString demoMode;
        QString mark;
        double amount = 0;
        double before = 0;
        double after = 0;
        qint64 time = 0;
        QString description;
        QString ordersn;
        QString typeName;     // "2" an opening's money, "3" a close's
        QString positionStatus;  // "1" once the position is closed; the book's answer wins for live orders
        QJsonObject order;    // the linked order, empty for none
        QJsonObject coupon;   // the linked coupon, empty for none
    };

    // Adds an entry, giving it the next id; the entry as kept.
    const Entry& add(Entry entry);
    // The account's entries, newest first.
    QList<Entry> entries(const QString& userId, const QString& demoMode) const;
    // One of the user's entries by id, of either account.
    std::optional<Entry> find(const QString& userId, const QString& id) const;
    // The entry as the API sends it.
    static QJsonObject record(const Entry& entry);
    void clear() { m_entries.clear(); }

private:
    QList<Entry> m_entries;
    qint64 m_nextId = 880001;
};

class SimOrderBook;
class SimRouter;
class SimState;
class SimWithdrawBook;

// "app.user/amount_log2" (the account's changes by kind and time, a flat page or days),
// "app.user/amount_log2_detail" (one change by id) and "app.user/amount_log2_amount" (the net of a
// kind over a time range, for the account the user trades in; for withdrawals the amount paid out
// of the withdrawals asked for in the range, from `withdrawals`).
void addFundsRoutes(SimRouter& router, SimOrderBook& book, SimWithdrawBook& withdrawals);
// Four months of every kind of change for the demo user's two accounts, ending at their balances.
void seedFundsLedger(const SimState& state, SimOrderBook& book, qint64 now);
