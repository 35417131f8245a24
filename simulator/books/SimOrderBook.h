#pragma once

#include "simulator/books/SimFundsLedger.h"

#include <QHash>
#include <QJsonArray>
#include <QJsonObject>
#include <QList>
#include <QSet>
#include <QString>
#include <expected>
#include <functional>
#include <optional>
#include <utility>

class SimState;

// The broker's books: per user and account ("0" real, "1" demo) the open positions, the pending
// orders, the closed and cancelled orders and the balance. Orders are checked as a broker checks
// them; market orders fill at the stream's current price (a buy at the buy price), pending orders
// wait until the price reaches them, and every close (by the user, a group, all, a stop-loss or a
// take-profit) goes through one routine that books the profit into the balance.
//
// What the book tells the user stream ("trade", "position") is queued; the server sends it after
// the answer of the request that caused it (`takeEvents`).
class SimOrderBook {
public:
    struct Services {
        // The current (buy, sale) prices of a quote code; none for an unknown code.
        std::function<std::optional<std::pair<double, double>>(const QString& quoteCode)> prices;
        // Whether the instrument of that quote code trades now.
        std::function<bool(const QString& quoteCode)> isOpen;
        // Unix seconds.
        std::function<qint64()> clock;
    };

    // A refusal: the HTTP status (4xx) and the message the app shows.
    struct Refusal {
        int status = 400;
        QString message;
    };
    using Answer = std::expected<QJsonValue, Refusal>;

    struct Event {
        QString userId;
        QString type;  // "trade", "position" or "order_amount"
        QJsonObject data;
    };

    enum class State { Pending, Open, Closed, Cancelled };
    enum class CloseReason { User, TakeProfit, StopLoss };

    struct Order {
        QString id;
        QString ordersn;
        QString userId;
        QString demoMode;
        QString futureId;
        QString quoteCode;
        bool buy = true;
        bool market = true;
        State state = State::Open;
        QString nums;       // lots as sent
        QString multi;
        double price = 0;   // the open price, or the price a pending order waits for
        bool fillsAbove = false;  // a pending order fills once its side price is at or above `price`
        QString stopLoss;   // "" when not set
        QString stopProfit;
        double margin = 0;
        double fee = 0;
        double voucher = 0;  // face value of the voucher spent on the order
        QString voucherId;
        qint64 createTime = 0;
        qint64 endTime = 0;
        double closePrice = 0;
        double profit = 0;
        CloseReason closeReason = CloseReason::User;
    };

    SimOrderBook(SimState& state, Services services);

    // create_order, with the request's body.
    Answer createOrder(const QString& userId, const QJsonObject& body);
    // Open positions grouped by instrument and direction, with live prices; "" for every instrument.
    QJsonArray positions(const QString& userId, const QString& demoMode, const QString& futureId) const;
    QJsonArray pendingOrders(const QString& userId, const QString& demoMode, const QString& futureId) const;
    // The user's money of both accounts, the seed's figures moved on by the book.
    QJsonObject bill(const QString& userId) const;

    Answer closeOrder(const QString& userId, const QString& demoMode, const QString& orderId);
    Answer closeGroup(const QString& userId, const QString& demoMode, const QString& futureId, const QString& orderType);
    // Closes every position of the account whose market is open; {"order_sn_list": [[...] per instrument]}.
    Answer closeAll(const QString& userId, const QString& demoMode);
    Answer cancelPending(const QString& userId, const QString& demoMode, const QString& orderId);
    // One open, pending or closed order of the user by its number, as the position list carries it
    // (a closed one says so in "chicang2history").
    Answer orderDetail(const QString& userId, const QString& ordersn) const;
    // New take-profit and stop-loss levels of an open order ("" clears one). A level must lie beyond
    // the current closing price on its own side: a buy's take-profit above it, its stop-loss below.
    Answer setProtections(const QString& userId, const QString& demoMode, const QString& orderId, const QString& stopProfit,
                          const QString& stopLoss);
    // update_pending_order: a new price, lots, leverage and levels of a pending order, checked as a
    // new order is (the price within half and twice its side price).
    Answer updatePending(const QString& userId, const QJsonObject& body);
    // Tops the demo account up to kDemoResetAmount when its balance lies below it; refused otherwise.
    static constexpr double kDemoResetAmount = 50000;
    Answer resetDemoBalance(const QString& userId);
    // Forgets a cancelled order of the account; any other order is refused.
    Answer deleteCancelled(const QString& userId, const QString& demoMode, const QString& orderId);
    // The user's order with that number, of either account; none when there is none.
    std::optional<Order> findOrder(const QString& userId, const QString& ordersn) const;

    // A new price of a quote code: fills the pending orders it reaches and closes the positions
    // whose stop-loss or take-profit it touches.
    void priceMoved(const QString& quoteCode, double buy, double sale);
    // The quote codes of instruments with open or pending orders: their prices keep walking.
    QSet<QString> heldQuoteCodes() const;

    // The closed and cancelled orders of an account, newest first.
    QList<Order> history(const QString& userId, const QString& demoMode) const;
    // The orders of an account in one state, in the order they were placed.
    QList<Order> ordersIn(const QString& userId, const QString& demoMode, State state) const;
    // The record of an order as the position and pending lists carry it.
    QJsonObject orderRecord(const Order& order) const;
    // The record of a closed or cancelled order as the history tells it: "status" and
    // "order_status" are "2" for a closed position and "-1" for a cancelled order.
    QJsonObject historyRecord(const Order& order) const;

    QList<Event> takeEvents();

    // A settled deposit into the real account: the balance and the deposits grow, and the user
    // stream hears "order_amount" with the new balance. The ledger's entry carries the order's
    // number, so that the order's record tells the balance after it.
    void creditDeposit(const QString& userId, double amount, const QString& orderId, const QString& ordersn);
    // A withdrawal's money on the real account: `amount` leaves it (negative, the hold) or comes
    // back (positive, a refund), booked as kind "7" at `time`; the user stream hears
    // "order_withdraw" with the new balance, the order's id and its state.
    void bookWithdrawal(const QString& userId, double amount, const QString& orderId, const QString& ordersn, const QString& state,
                        qint64 time);
    // A held withdrawal that was paid out: the bill's withdrawals grow; the stream is told its state.
    void countWithdrawn(const QString& userId, double amount, const QString& orderId, const QString& state);
    // Invite commission moved into the real account: the balance grows, the ledger books a change
    // of kind "6". The change's id.
    QString creditCommission(const QString& userId, double amount);
    // Every balance change the book made (vouchers, fees, profits), with the seeded past ones.
    SimFundsLedger& ledger() { return m_ledger; }
    const SimFundsLedger& ledger() const { return m_ledger; }
    // An account's balance now, as the bill tells it.
    double balance(const QString& userId, const QString& demoMode);

    // Puts an order into the book as it is (a seed): no checks, no money moved, no event. An empty
    // id or order number is given the next one.
    void seed(Order order);

private:
    struct Account {
        double balance = 0;
        double realised = 0;
        double fees = 0;
        int trades = 0;
        double deposits = 0;
        double withdrawals = 0;
    };

    Account& account(const QString& userId, const QString& demoMode);
    const Account* findAccount(const QString& userId, const QString& demoMode) const;
    double freeFunds(const QString& userId, const QString& demoMode);
    double floatingProfit(const Order& order) const;
    std::optional<std::pair<double, double>> pricesOf(const QString& quoteCode) const;
    void append(const Order& order);
    void fill(Order& order, double price);
    void close(Order& order, double price, CloseReason reason);
    // Books `amount` of kind `mark` for `order` into its account's balance and the ledger.
    void book(Order& order, const QString& mark, double amount, const QString& typeName);
    Answer closeMatching(const QString& userId, const QString& demoMode, const std::function<bool(const Order&)>& match);
    QJsonObject instrumentOf(const Order& order) const;

    SimState& m_state;
    Services m_services;
    QList<Order> m_orders;  // every order, in the order they were placed
    QHash<QString, QList<qsizetype>> m_ordersAt;  // the places in m_orders of each instrument's orders, by quote code
    QHash<QString, Account> m_accounts;  // by user id + "/" + moni
    QList<Event> m_events;
    SimFundsLedger m_ledger;
    qint64 m_nextId = 50001;
};

// The seeded books: the demo user's demo account (six open orders on four instruments with a buy
// group of three, two pending, thirty closed or cancelled) and the verified user's real positions,
// priced from `services`.
void seedPositionBooks(const SimState& state, SimOrderBook& book, const SimOrderBook::Services& services);
