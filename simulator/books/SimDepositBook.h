#pragma once

#include "simulator/SimHttp.h"
#include "simulator/books/SimOrderBook.h"

#include <QHash>
#include <QJsonArray>
#include <QJsonObject>
#include <QString>
#include <expected>
#include <functional>

class SimState;

// Deposits into the real account ("0") of the order book. A deposit order opens as "0" for 30
// minutes of the simulator's clock, holding its voucher; it is paid ("1") by the loopback payment
// page or after its voucher photo was reviewed, settled ("2") by /sim/funds/settle, which moves
// the money, or expires ("-1"), which frees the voucher. A seeded past order may also have failed
// ("3", with a remark). Money is exact: amounts are cents.
class SimDepositBook {
public:
    using Answer = SimOrderBook::Answer;
    using Refusal = SimOrderBook::Refusal;

    struct Order {
        QString id;
        QString ordersn;
        QString userId;
        QString methodId;
        QString tag;
        qint64 cents = 0;        // US dollars
        QString rmbPrice;        // in the method's currency, 2 places
        QString currency;
        QString currencySymbol;
        QString voucherId;
        QString bankCode;
        QString state = QStringLiteral("0");
        qint64 createTime = 0;
        qint64 expireTime = 0;
        QString voucherImage;
        int pageLookups = 0;
        QString remark;     // why a failed order failed
        qint64 payTime = 0; // when it was paid, 0 while unpaid
    };

    SimDepositBook(SimState& state, SimOrderBook& book, std::function<qint64()> clock);

    static QJsonArray methods();
    // The SVG logo of a method (or of a method group) by its picture's name; empty when unknown.
    static QByteArray methodLogo(const QString& name);
    // Where the records point for that logo (the static host's "payways/<name>.png").
    static QString logoAddress(const QString& name);
    static QJsonObject presets();
    // A voucher of the catalogue by id: "name", "money", "description", "validtime"; empty when unknown.
    static QJsonObject voucher(const QString& id);
    // The vouchers on offer: neither one a paid deposit spent nor one an unpaid deposit holds (an
    // expired deposit gives its voucher back).
    QJsonObject coupons(const QString& userId);

    // recharge: every check of the body; the new order's id.
    Answer recharge(const QString& userId, const QJsonObject& body);
    // payonline: the loopback payment page of an unpaid web-method order.
    Answer paymentPage(const QString& userId, const QString& orderId);
    Answer bankCheckout(const QString& userId, const QString& orderId);
    Answer cryptoCheckout(const QString& userId, const QString& orderId);
    // add_xianxia_order: the user's own upload, once, while the order waits; then it counts as paid.
    Answer addVoucher(const QString& userId, const QString& orderId, const QString& image);
    // The page's pay button: paid and settled at once.
    Answer payFromPage(const QString& orderId);
    // Settles the paid orders (all, or the one given): money and deposits move, the stream is told.
    QJsonArray settle(const QString& orderId);
    std::optional<Order> order(const QString& id) const;
    // The user's orders, newest first (expired ones as "-1").
    QList<Order> orders(const QString& userId);
    // Deletes a cancelled or expired order of the user: 404 unknown, 400 in any other state.
    Answer remove(const QString& userId, const QString& id);
    // A past order as given (seeding); one without an id takes the next.
    void addPast(Order order);
    // The payment page's HTML for an order.
    SimReply page(const QString& orderId) const;

private:
    void expireDue();
    QJsonObject orderInfo(const Order& order) const;
    void credit(Order& order);

    SimState& m_state;
    SimOrderBook& m_book;
    std::function<qint64()> m_clock;
    QList<Order> m_orders;
    qint64 m_nextId = 90001;
};

// "12.5" as 1250 cents: digits with at most 2 decimals, nothing else; none otherwise.
std::optional<qint64> simCents(const QString& text);
// cents × rate, exact, rounded half-even to 2 places ("1776.78"); none for a rate that does not read.
std::optional<QString> simConvertedPrice(qint64 cents, const QString& rate);
