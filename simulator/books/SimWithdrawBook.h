#pragma once

#include "simulator/books/SimOrderBook.h"

#include <QHash>
#include <QJsonArray>
#include <QJsonObject>
#include <QList>
#include <QString>
#include <functional>
#include <optional>

class SimState;

// Withdrawals from the real account ("0") of the order book. A new order holds its money and fee at
// once (the balance drops, booked as kind "7") and waits as "0" for its review: after
// kReviewSeconds of the simulator's clock it is paid out ("1", the bill's withdrawals grow); a
// refusal (/sim/funds/settle) or the user's cancel returns the held money ("2" refused, "-1"
// cancelled). Amounts are exact texts: money and fee in US dollars with 2 places, the converted
// price in the wallet's currency with 6.
class SimWithdrawBook {
public:
    using Answer = SimOrderBook::Answer;
    using Refusal = SimOrderBook::Refusal;

    static constexpr qint64 kReviewSeconds = 2 * 3600;

    struct Order {
        QString id;
        QString ordersn;
        QString userId;
        qint64 cents = 0;     // the money withdrawn, US dollars
        qint64 feeCents = 0;  // held beside it
        QString rmbPrice;     // money × the wallet's rate, 6 places
        QString currency;     // the wallet's currency code
        QString rate;
        // The wallet paid into, as it was at the request.
        QString walletId;
        QString walletType;   // "bank", "usdt" or an outside wallet's kind
        QString walletTypeName;
        QString walletName;
        QString walletNumber;
        QJsonObject walletContent;
        QString state = QStringLiteral("0");  // "0" in review, "1" paid out, "2" refused, "-1" cancelled
        qint64 createTime = 0;
        qint64 doneTime = 0;  // when it left "0"; 0 while in review
        QString remark;
    };

    // One stored withdrawal account of a user.
    struct Wallet {
        QString id;
        QString userId;
        QString walletType;  // the method type's kind
        QString currency;
        QString channelId;
        QJsonObject content;  // field key -> text
        qint64 createTime = 0;
        qint64 updateTime = 0;
    };
    static constexpr int kDailyWithdrawals = 3;
    static constexpr qint64 kHoldSeconds = 86400;

    SimWithdrawBook(SimState& state, SimOrderBook& book, std::function<qint64()> clock);

    // get_withdraw_type2: the method types with their forms and the user's accounts of each.
    QJsonArray methodTypes(const QString& userId) const;
    // add_wallet2, edit_wallet2, delete_wallet2: need an unused, unexpired credential of the scene
    // ("add_wallet", "edit_wallet") issued to the user's own e-mail (else 400); the content is checked
    // against the channel's fields and the type's limit; a change starts the hold.
    Answer addWallet(const QString& userId, const QJsonObject& body);
    Answer editWallet(const QString& userId, const QJsonObject& body);
    Answer deleteWallet(const QString& userId, const QJsonObject& body);
    // set_default_wallet2: 404 for an id that is not one of the user's accounts.
    Answer setDefaultWallet(const QString& userId, const QString& walletId);
    // putforward2: owner, canonical money, minimum 10, channel maximum, daily count, hold, balance
    // and the exact converted price; the new order's id.
    Answer putForward(const QString& userId, const QJsonObject& body);
    // When the hold of the latest account or password change ends (0 when there is none).
    qint64 holdEnds(const QString& userId) const;
    QList<Wallet> wallets(const QString& userId) const;
    // Puts an account in as it is (a seed); its id is given.
    QString seedWallet(Wallet wallet);

    // Keeps a checked order: gives it its id, number, time and state "0" and holds money + fee.
    const Order& add(Order order);
    // The user's orders, newest first; reviews that are due are decided first.
    QList<Order> orders(const QString& userId);
    std::optional<Order> order(const QString& id);
    // Refuses the orders in review (all, or the one given): their money comes back; their ids.
    QJsonArray settle(const QString& orderId);
    // The user's own order in review is cancelled and its money comes back; 404 for an unknown or
    // another user's order, 409 for one no longer in review.
    Answer cancel(const QString& userId, const QString& orderId);
    // Pays out the orders whose review time has passed.
    void reviewDue();
    // Deletes a cancelled order of the user: 404 unknown, 400 in any other state.
    Answer remove(const QString& userId, const QString& id);
    // A past order as given, booking nothing (seeding); one without an id takes the next.
    void addPast(Order order);
    // How many withdrawals the user asked for since `since` (not counting cancelled ones).
    int countSince(const QString& userId, qint64 since) const;
    // The order as the records list carries it.
    static QJsonObject record(const Order& order);

private:
    void refund(Order& order, const QString& state, const QString& remark);
    // The credential, looked at without using it up: the scene's and issued to the user's e-mail.
    bool credentialFits(const QString& userId, const QString& credential, const QString& scene) const;
    // The content checked against the type, currency and channel; the refusal's message otherwise.
    std::optional<QString> contentProblem(const QString& walletType, const QString& currency, const QString& channelId,
                                          const QJsonObject& content) const;
    QJsonObject walletRecord(const Wallet& wallet) const;

    SimState& m_state;
    SimOrderBook& m_book;
    std::function<qint64()> m_clock;
    QList<Order> m_orders;
    qint64 m_nextId = 70001;
    QList<Wallet> m_wallets;
    qint64 m_nextWalletId = 601;
    QHash<QString, qint64> m_lastWalletChange;  // by user: deletions count too
};

// A seed: two bank and crypto accounts older than a day for the verified user ("10101"); one account
// changed 3 hours ago and no password time for the user without a phone ("10102").
void seedWithdrawWallets(SimState& state, SimWithdrawBook& withdrawals, qint64 now);
// Cents as "12.50".
QString simWithdrawMoneyText(qint64 cents);
// cents × rate, exact, rounded half-even to 6 places ("1397869.983648"); none for a rate that does not read.
std::optional<QString> simWithdrawPrice(qint64 cents, const QString& rate);
