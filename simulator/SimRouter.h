#pragma once

#include "simulator/SimHttp.h"

#include <QHash>
#include <QJsonArray>
#include <QJsonObject>
#include <QStringList>
#include <functional>
#include <optional>

class SimState;

// What a route's handler is given: the request, its body as a JSON object (empty for requests
// without a body), the state, and the signed-in user when the request carried a valid token.
struct SimCall {
    const SimRequest& request;
    QJsonObject body;
    SimState& state;
    std::optional<QString> userId;
    QString token;

    // A body value as text: strings as they are, numbers in their plain decimal form.
    QString text(const QString& key) const;
    int number(const QString& key, int fallback) const;
    // The language of the texts the answer carries ("zh-Hans", "zh-Hant" or "en"), by the
    // request's "language" header.
    QString language() const;
};

struct SimRoute {
    QByteArray method = "POST";
    bool needsSession = false;
    QStringList required;  // body keys that must be present
    std::function<SimReply(SimCall&)> handler;
};

// The API's routes by path. Dispatch answers 404 for an unknown path, 405 for a wrong method,
// 401 for a protected route without a valid token and 400 for a body that is not a JSON object or
// lacks a required key, before any handler runs.
class SimRouter {
public:
    void add(const QString& path, SimRoute route);
    SimReply dispatch(const SimRequest& request, SimState& state) const;
    bool has(const QString& path) const { return m_routes.contains(path); }
    // The route at the path, for a later one that answers some of its calls itself.
    std::optional<SimRoute> route(const QString& path) const {
        return m_routes.contains(path) ? std::optional(m_routes.value(path)) : std::nullopt;
    }

private:
    QHash<QString, SimRoute> m_routes;
};

// The route groups; each later area adds its own file with one such function.
void addStartupRoutes(SimRouter& router);
void addAccountRoutes(SimRouter& router);
void addLoginRoutes(SimRouter& router);
void addMarketRoutes(SimRouter& router);
void addUploadRoutes(SimRouter& router);
// GET "/uploads/<user>/<name>": a file an upload kept, by the address its answer gave, only to a
// session of the user who uploaded it (the "token" header).
SimReply simUploadedFile(const SimRequest& request, const SimState& state);
void addInstrumentRoutes(SimRouter& router);
class SimOrderBook;
// `book` is asked at each call: the order book, made after these routes.
void addOrderRoutes(SimRouter& router, std::function<const SimOrderBook*()> book = {});
// After the instrument routes: serves the instrument page's strategy list in full.
void addStrategyRoutes(SimRouter& router);
// Orders, positions, pending orders, closes and the bill, served from the order book.
class SimOrderBook;
void addTradingRoutes(SimRouter& router, SimOrderBook& book);
// The positions tab's history, account switch and adverts; the seeded books of the seed users.
void addPositionRoutes(SimRouter& router, SimOrderBook& book);
// Security centre: password changes, contact bindings, two-step verification, login devices and
// the request to close the account (refused while the real account holds orders).
void addSecurityRoutes(SimRouter& router, SimOrderBook& book);
// One order's detail, the change of a pending order and the delete of a cancelled one.
void addPendingRoutes(SimRouter& router, SimOrderBook& book);
// Candles continue the stream's live price walk, so they need its server.
class StreamServer;
void addKLineRoutes(SimRouter& router, StreamServer& stream);
// After the login routes (it takes over the cloud-messaging token): price alerts and market watches,
// made against the stream's current prices.
void addAlertRoutes(SimRouter& router, StreamServer& stream);
// The quote codes of the instruments with alerts or watches, which keep moving without subscribers.
QSet<QString> alertQuoteCodes(const SimState& state);
// One price step of the stream, for the alert book.
void alertPricesMoved(SimState& state, const QString& code, double buy, double sale, qint64 utcSeconds);

// Deposits into the real account of the order book, and the loopback payment page ("/pay/...").
class SimDepositBook;
void addDepositRoutes(SimRouter& router, SimDepositBook& deposits);
SimReply simDepositPayPage(const SimRequest& request, SimDepositBook& deposits);
// Identity verification: the case, the seen report and the submission (SimKycBook).
void addKycRoutes(SimRouter& router);
// Withdrawals (SimWithdrawBook): the method types, the accounts, the default and the request.
class SimWithdrawBook;
void addWithdrawRoutes(SimRouter& router, SimWithdrawBook& withdrawals);

// The home page (SimHomeRoutes.cpp): banners, announcements, the coupon claim, and the home page's
// adverts, which the advert route answers for "home".
void addHomeRoutes(SimRouter& router);
QJsonArray simHomeAdverts(const SimCall& call);
// The home popup's coupon claim, which the activity routes hand every id that is not theirs.
SimReply simClaimPopupCoupon(SimCall& call);
// The activity centre (SimActivityRoutes.cpp), after the home routes: the campaigns, their vouchers
// and tasks measured on the order book, and the pick-up of a voucher.
void addActivityRoutes(SimRouter& router, SimOrderBook& book);
// The user's vouchers by the body's "status" ("0" usable, "1" used, "2" expired) when it asks for
// no product; none otherwise.
std::optional<QJsonArray> simUserVouchersByStatus(const SimCall& call, const SimOrderBook* book);
// How many usable vouchers the signed-in user holds, as the voucher list shows them.
int simUsableVoucherCount(const SimCall& call);
// Messages and announcements: the message centre, its details, the announcements (SimMessageBook).
class SimMessageBook;
void addMessageRoutes(SimRouter& router, SimMessageBook& book);

// Invite rewards and commission: the invite page, its rules, members, rebates and commission
// transfers into the order book's real account.
void addInviteRoutes(SimRouter& router, SimOrderBook& book);
// News and flash news: categories, pages of articles and flash items, their details.
void addNewsRoutes(SimRouter& router);

// Economic calendar: the featured page, day lists, economy releases and entry details, from the
// days the book keeps.
class SimCalendarBook;
void addCalendarRoutes(SimRouter& router, SimCalendarBook& book);

// Support and information (after the message and invite routes, whose article and page paths it
// shares): help-centre categories and articles, feedback and its history, customer-service channels.
void addSupportRoutes(SimRouter& router);
