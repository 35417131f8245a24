#pragma once

#include "simulator/books/SimDepositBook.h"
#include "simulator/books/SimMessageBook.h"
#include "simulator/books/SimOrderBook.h"
#include "simulator/books/SimOrderEntry.h"
#include "simulator/books/SimWithdrawBook.h"
#include "simulator/SimServer.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QString>

namespace bench {

// `count` past deposit orders of `userId`, `apart` seconds (an hour unless given) from the newest
// (at `newest`, Unix seconds) back, one in `waitingEvery` (three unless given) still waiting for
// payment.
inline void seedDepositOrders(SimServer& server, const QString& userId, int count, qint64 newest = 1'760'000'000, qint64 apart = 3'600,
                              int waitingEvery = 3) {
    for (int i = 0; i < count; ++i) {
        SimDepositBook::Order order;
        order.userId = userId;
        order.methodId = QStringLiteral("1");
        order.cents = 10'000 + i;
        order.rmbPrice = QStringLiteral("100.00");
        order.currency = QStringLiteral("USD");
        order.currencySymbol = QStringLiteral("$");
        order.state = i % waitingEvery ? QStringLiteral("2") : QStringLiteral("0");
        order.createTime = newest - qint64(i) * apart;
        order.expireTime = order.createTime + 1'800;
        server.deposits().addPast(order);
    }
}

// An open order of `userId`'s demo account on instrument `inst`, bought or sold, opened at
// `createTime` (Unix seconds).
inline SimOrderBook::Order demoOpenOrder(const QString& userId, const QJsonObject& inst, bool buy, qint64 createTime) {
    SimOrderBook::Order order;
    order.userId = userId;
    order.demoMode = QStringLiteral("1");
    order.futureId = inst.value(QStringLiteral("id")).toString();
    order.quoteCode = inst.value(QStringLiteral("hq_prono")).toString();
    order.buy = buy;
    order.nums = QStringLiteral("0.01");
    order.multi = simTradeInfo(inst).value(QStringLiteral("default_multi")).toString();
    order.price = inst.value(QStringLiteral("price")).toVariant().toDouble();
    order.margin = 10;
    order.fee = 2.5;
    order.createTime = createTime;
    return order;
}

// `count` open orders of `userId`'s demo account spread over every instrument, two on each in
// turn, bought and sold, a minute apart back from `newest` (Unix seconds).
inline void seedOpenOrders(SimServer& server, const QString& userId, int count, qint64 newest = 1'767'000'000) {
    const QList<QJsonObject> instruments = server.state().instruments();
    for (int i = 0; i < count; ++i)
        server.book().seed(demoOpenOrder(userId, instruments.at(i / 2 % instruments.size()), i % 2 == 0, newest - qint64(i) * 60));
}

// The instrument whose quote code is `code` (empty when there is none).
inline QJsonObject simInstrument(SimServer& server, const QString& code) {
    for (const QJsonObject& inst : server.state().instruments())
        if (inst.value(QStringLiteral("hq_prono")).toString() == code) return inst;
    return {};
}

// `userId`'s messages replaced by `count` account notices, a minute apart back from the first of
// January 2026.
inline void seedMessages(SimServer& server, const QString& userId, int count) {
    server.messages().remove(userId, QString());
    for (int i = 0; i < count; ++i)
        server.messages().add(userId, QStringLiteral("Account notice %1").arg(i), QStringLiteral("<p>Notice %1</p>").arg(i),
                              1767225600000 - qint64(i) * 60000);
}

// A bank account in yuan of `userId`'s to withdraw to, added a month before `now` (Unix seconds)
// and made the default one.
inline void seedWithdrawalAccount(SimServer& server, const QString& userId, qint64 now) {
    SimWithdrawBook::Wallet bank;
    bank.userId = userId;
    bank.walletType = QStringLiteral("bank");
    bank.currency = QStringLiteral("CNY");
    bank.channelId = QStringLiteral("101");
    bank.content = {{"name", "Alex Morgan"}, {"bank", "Agricultural Bank"}, {"country", "China"}, {"number", "6222021001987654321"},
                    {"branch", "Harbour branch"}, {"route", "Local clearing"}};
    bank.createTime = bank.updateTime = now - 30 * 86400;
    const QString id = server.withdrawals().seedWallet(bank);
    server.state().setUserValue(userId, QStringLiteral("default_wallet2_id"), id);
}

// The simulator's seed data written to `dir` with its market grown to `count` instruments: each
// seed instrument copied, in turn, under a new id, code and name (the copies keep its category,
// region, prices and hours). Whether every file was written.
inline bool writeLargeMarketData(const QString& dir, int count) {
    const QDir seed(QStringLiteral(":/sim/data"));
    for (const QString& name : seed.entryList(QDir::Files)) {
        QFile in(seed.filePath(name));
        if (!in.open(QIODevice::ReadOnly)) return false;
        QByteArray bytes = in.readAll();
        if (name == QLatin1String("instruments.json")) {
            QJsonObject market = QJsonDocument::fromJson(bytes).object();
            const QJsonArray base = market.value(QStringLiteral("instruments")).toArray();
            if (base.isEmpty()) return false;
            QJsonArray grown = base;
            for (int i = int(base.size()); i < count; ++i) {
                QJsonObject copy = base.at(i % base.size()).toObject();
                const QString n = QString::number(i / base.size());
                copy.insert(QStringLiteral("id"), QString::number(100'000 + i));
                for (const char* key : {"prono", "hq_prono", "feature"})
                    copy.insert(QLatin1String(key), copy.value(QLatin1String(key)).toString() + n);
                copy.insert(QStringLiteral("name"), copy.value(QStringLiteral("name")).toString() + QLatin1Char(' ') + n);
                copy.insert(QStringLiteral("is_hot"), 0);
                grown.append(copy);
            }
            market.insert(QStringLiteral("instruments"), grown);
            bytes = QJsonDocument(market).toJson(QJsonDocument::Compact);
        }
        QFile out(QDir(dir).filePath(name));
        if (!out.open(QIODevice::WriteOnly) || out.write(bytes) != bytes.size()) return false;
    }
    return true;
}

} // namespace bench
