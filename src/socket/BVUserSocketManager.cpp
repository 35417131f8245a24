/*
 * Keeps a signed-in user's stores and notices in step with the messages of the user's stream.
 * Texts pass from the connection through m_texts to a background scheduler, where handleText() and
 * dispatch() parse them, and their effects go to the main scheduler through onMain(). A new
 * connection sends the login message and then fires refreshPosition, which checks the token and
 * reloads positions, orders and bill. A session that has ended, found by that check or announced
 * by a kickout message, leads to presentRemoteLogin().
 */
#include "socket/BVUserSocketManager.h"

#include "foundation/models/trade/BVPSPositionItemModel.h"
#include "foundation/models/trade/BVPSPositionModel.h"
#include "network/keys/BVNetworkNotificationNames.h"
#include "socket/BVLifeline.h"
#include "socket/BVSignOut.h"

#include "foundation/device/BVSoundPlayer.h"
#include "foundation/device/DeviceUUID.h"
#include "foundation/formatting/NumberText.h"
#include "foundation/formatting/TextHelpers.h"
#include "foundation/models/account/BVBillInfo.h"
#include "foundation/models/account/BVUserModel.h"
#include "foundation/stores/BVAccountStore.h"
#include "foundation/stores/BVFundsStore.h"
#include "foundation/stores/BVPositionsStore.h"
#include "foundation/stores/BVInstrumentStore.h"
#include "foundation/stores/BVSessionStore.h"
#include "foundation/stores/BVStoreUpdates.h"
#include "network/BVAPISession.h"
#include "network/BVRecordRequests.h"
#include "network/BVRequestService.h"
#include "rx/Rx.h"
#include "socket/BVSocketAddress.h"
#include "socket/BVSocketSystemEvents.h"
#include "socket/StreamValueReader.h"
#include "socket/endpoints/BVSocketEndpoints.h"
#include "sys/BVOutsideServices.h"
#include "sys/Localization.h"
#include "sys/NotificationCenter.h"

#include <QDebug>
#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonParseError>
#include <limits>

namespace {

using namespace std::chrono_literals;

// Texts this short are heartbeat answers, already counted by the connection.
constexpr int kLongestHeartbeatAnswer = 9;
const QString kAttributionToken = QStringLiteral("k3ro7e");

// The stored coupon count plus one; an unreadable count counts as 0, and the largest count stays.
QString incrementedCount(const QString& text) {
    const QByteArray digits = text.toLatin1();
    static const QRegularExpression integer(QStringLiteral("^[+-]?[0-9]+$"));
    qint64 value = 0;
    // "4" gives "5", "+7" gives "8" and "-1" gives "0". An empty text, "3.5" or a number beyond 64
    // bits counts as 0 and gives "1".
    if (integer.match(text).hasMatch()) {
        bool ok = false;
        value = (digits.startsWith('+') ? digits.mid(1) : digits).toLongLong(&ok);
        if (!ok) value = 0;
    }
    if (value < std::numeric_limits<qint64>::max()) ++value;
    return QString::number(value);
}

BVUserSocketManager::Presenter defaultPresenter() {
    auto post = [](const QString& name, const QVariantMap& info) {
        // The log gets the names of the fields, not their values.
        qInfo().noquote() << QStringLiteral("[user stream] %1 %2").arg(name, QStringList(info.keys()).join(QLatin1Char(',')));
        sys::NotificationCenter::defaultCenter().post(name, {}, info);
    };
    BVUserSocketManager::Presenter presenter;
    presenter.showCloseNotice = [post](const BVTradeCloseNotice& n) {
        post(QStringLiteral("BVTradeCloseNotice"), {{"number", n.number}, {"value", n.value}, {"appName", n.appName}});
    };
    presenter.showOpenNotice = [post](const BVTradeOpenNotice& n) {
        post(QStringLiteral("BVTradeOpenNotice"), {{"title", n.title}, {"type", n.type}, {"number", n.number},
                                                  {"priceTitle", n.priceTitle}, {"price", n.price}, {"appName", n.appName}});
    };
    presenter.canPresentRemoteLogin = [] { return true; };
    presenter.presentRemoteLogin = [post](std::function<void()>, std::function<void()>) {
        post(QStringLiteral("BVRemoteLoginNotice"), {});
    };
    presenter.openLogin = [] { qInfo().noquote() << QStringLiteral("[user stream] open bv://user/login"); };
    presenter.returnToFirstTab = [] { BVSignOut::returnHome(); };
    return presenter;
}

// Turns a failure into an end without a value. That keeps the refreshPosition chain alive after a
// failed request, where an error would end it for good, and makes a zip with a failed part publish
// nothing.
template <class T>
rx::Observable<T> quietly(const rx::Observable<T>& request) {
    return request.catchError([](const rx::Error&) { return rx::empty<T>(); });
}

rx::Observable<BVTokenStateModel> checkToken(BVRequestService& requests) {
    return quietly(requestRecord<BVTokenStateModel>(requests, BVEndpoint::tokenCheck()).asObservable());
}

rx::Observable<QList<BVPSPositionModel>> positionList(BVRequestService& requests, const QString& demoMode) {
    return quietly(requestRecords<BVPSPositionModel>(requests, BVEndpoint::positionList(QString(), demoMode)).asObservable());
}

rx::Observable<QList<BVPSPositionItemModel>> entrustOrderList(BVRequestService& requests, const QString& demoMode) {
    return quietly(requestRecords<BVPSPositionItemModel>(requests, BVEndpoint::entrustOrderList(QString(), demoMode)).asObservable());
}

rx::Observable<BVBillInfo> userBill(BVRequestService& requests) {
    return quietly(requestRecord<BVBillInfo>(requests, BVEndpoint::userBill()).asObservable());
}

} // namespace

BVUserSocketManager::Services BVUserSocketManager::Services::live() {
    Services s;
    s.requests = BVRequestService::app();
    s.token = [] { return BVAPISession::token(); };
    s.deviceIdentifier = [] { return DeviceUUID::loadOrCreate(); };
    s.recordAttribution = [](const QString& token) { BVOutsideServices::shared().attributionTrackEvent(token); };
    s.socket = BVSocketManager::Services::live();
    // signedInURL() takes its own copy of the token function, so s.token has to be set before this
    // line.
    s.makeURL = signedInURL(s.token);
    s.backgroundScheduler = rx::makeSerialScheduler(QStringLiteral("com.brisvale.socket.user.events"));
    s.mainScheduler = rx::MainScheduler::instance();
    s.presenter = defaultPresenter();
    s.session = &BVSessionStore::shared();
    s.account = &BVAccountStore::shared();
    s.positions = &BVPositionsStore::shared();
    s.funds = &BVFundsStore::shared();
    s.instruments = &BVInstrumentStore::shared();
    s.notifications = &sys::NotificationCenter::defaultCenter();
    s.config = BVUserSocketManager::config();
    return s;
}

// Token and address are read anew at each attempt: after a sign-out the next attempt ends without
// a request, and a changed stream address is picked up without rebuilding the manager.
BVSocketManager::URLMaker BVUserSocketManager::signedInURL(std::function<QString()> token) {
    return [token = std::move(token)]() -> std::optional<QUrl> {
        if (token().isEmpty()) return std::nullopt;
        return userSocketURL();
    };
}

// The instance is created once, on first use, and never deleted, so its destructor does not run at
// exit. followSystem has to be set before construction, because the services are moved into the
// object.
BVUserSocketManager& BVUserSocketManager::shared() {
    static BVUserSocketManager* instance = [] {
        Services services = Services::live();
        services.followSystem = true;
        return new BVUserSocketManager(std::move(services));
    }();
    return *instance;
}

// The timings stay at their defaults; the name appears in the log line written when the
// reconnections are spent.
BVSocketManager::Config BVUserSocketManager::config() {
    BVSocketManager::Config config;
    config.name = QStringLiteral("BVUserSocketManager");
    return config;
}

// The token goes between the quotes as it is, so it has to be free of characters that JSON would
// need escaped.
QString BVUserSocketManager::loginMessage(const QString& token) {
    return QStringLiteral("{\n    \"type\": \"user\",\n    \"data\": {\n        \"token\": \"") + token +
           QStringLiteral("\"\n    }\n}");
}

BVUserSocketManager::BVUserSocketManager() : BVUserSocketManager(Services::live()) {}

// The store pointers are dereferenced in the initializer list, so none may be null and the stores
// must outlive this object. They are read from m_services because the parameter has already been
// moved from.
BVUserSocketManager::BVUserSocketManager(Services services)
    : m_services(std::move(services)), m_session(*m_services.session), m_account(*m_services.account),
      m_positions(*m_services.positions), m_funds(*m_services.funds), m_instruments(*m_services.instruments),
      m_alive(std::make_shared<BVUserSocketManager*>(this)), m_life(std::make_shared<BVLifeline<BVUserSocketManager>>(this)) {
    const std::weak_ptr<BVUserSocketManager*> weak = m_alive;
    // Mirrors the demo mode into a member, which the reloads started by stream messages use.
    m_account.demoAccount().asObservable()
        .subscribe([this](const QString& demoMode) { m_demoAccount = demoMode; })
        .disposed(m_disposeBag);

    // Texts are parsed one at a time, so their effects reach the main thread in arrival order.
    m_texts.asObservable()
        .observeOn(m_services.backgroundScheduler)
        .subscribe([life = std::weak_ptr<BVLifeline<BVUserSocketManager>>(m_life)](const QString& text) {
            if (auto held = life.lock()) held->with([&text](BVUserSocketManager& self) { self.handleText(text); });
        })
        .disposed(m_disposeBag);

    // Without a token nothing is asked. An invalid token state stops at the second filter, which
    // also raises the notice; a valid one goes on to the reload. A newer refresh abandons the
    // answers an older one is still waiting for, so lists of an earlier request cannot overwrite
    // later ones.
    refreshPosition.asObservable()
        .filter([this](const rx::Unit&) { return !m_services.token().isEmpty(); })
        .flatMapLatest([this](const rx::Unit&) { return checkToken(*m_services.requests); })
        .filter([this](const BVTokenStateModel& state) { return handleTokenState(state); })
        .flatMapLatest([this](const BVTokenStateModel&) { return reloadTradeLists(m_account.demoAccount().value()); })
        .subscribe([](const rx::Unit&) {})
        .disposed(m_disposeBag);

    sys::NotificationCenter* notifications = m_services.notifications;
    // forceLogout() acts only while the login page opened from a notice is still pending, so other
    // posts of this name pass without effect.
    const auto observer = notifications->addObserver(BVNotificationName::cancelLogin, [weak](const sys::Notification&) {
        if (auto alive = weak.lock()) (*alive)->forceLogout();
    });
    // Wraps the removal as a disposable, so the observer goes away together with the subscriptions
    // in the bag.
    rx::Disposable::create([notifications, observer] { notifications->removeObserver(observer); }).disposed(m_disposeBag);
}

// Text handling is ended first, then the guard of the queued effects is dropped. The connection's
// callbacks are cleared last, because socketManager() hands out shared pointers and the connection
// may live on.
BVUserSocketManager::~BVUserSocketManager() {
    m_life->end();
    m_alive.reset();
    if (m_socketManager) {
        m_socketManager->onConnected = nullptr;
        m_socketManager->onText = nullptr;
    }
}

// The connection is built on first use, and once even if several threads ask together. Building it
// does not open it; that takes a connect().
std::shared_ptr<BVSocketManager> BVUserSocketManager::socketManager() {
    std::call_once(m_socketOnce, [this] {
        m_socketManager = BVSocketManager::create(m_services.config, m_services.makeURL, m_services.socket);
        if (m_services.followSystem) followSystemEvents(m_socketManager);
        const std::weak_ptr<BVUserSocketManager*> weak = m_alive;
        m_socketManager->onConnected = [weak](std::shared_ptr<BVWebSocketClient> client) {
            if (auto alive = weak.lock()) (*alive)->handleConnected(client);
        };
        m_socketManager->onText = [weak](const QString& text) {
            if (auto alive = weak.lock()) {
                // Counting to 10 is enough to tell nine characters from more: "pong" gives 4 and
                // is dropped here. The connection treats fewer than 10 as a heartbeat answer, so
                // the two limits have to change together.
                if (graphemeCount(text, kLongestHeartbeatAnswer + 1) <= kLongestHeartbeatAnswer) {
                    qInfo().noquote() << QStringLiteral("user 收到pong");
                    return;
                }
                (*alive)->m_texts.onNext(text);
            }
        };
    });
    return m_socketManager;
}

void BVUserSocketManager::handleConnected(const std::shared_ptr<BVWebSocketClient>& client) {
    // Read again at this point, since the token may have changed after the address was made.
    const QString token = m_services.token();
    if (token.isEmpty()) {
        // Signed out since the connection was asked for: an empty login would only be refused.
        qInfo().noquote() << QStringLiteral("[user stream] no session, closing");
        // This counts as a requested close, so the stream does not reconnect by itself and waits
        // for the next connect().
        socketManager()->disconnect();
        return;
    }
    if (client) client->writeText(loginMessage(token));
    // The refresh follows half a second after the login message is written and does not wait for a
    // reply to it.
    m_services.mainScheduler->scheduleAfter(500ms, [weak = std::weak_ptr<BVUserSocketManager*>(m_alive)] {
        if (auto alive = weak.lock()) (*alive)->refreshPosition.onNext(rx::Unit{});
    });
}

// The effect runs later, when the parsed message may be gone, so it must capture copies. It is
// dropped if this object has ended by then.
void BVUserSocketManager::onMain(std::function<void(BVUserSocketManager&)> effect) {
    m_services.mainScheduler->schedule([weak = std::weak_ptr<BVUserSocketManager*>(m_alive), effect = std::move(effect)] {
        if (auto alive = weak.lock()) effect(**alive);
    });
}

// Runs on the background scheduler. Text that is not JSON is logged and dropped; arrays, empty
// objects and a missing or non-text "type" are dropped without a log line.
void BVUserSocketManager::handleText(const QString& text) {
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(text.toUtf8(), &error);
    if (error.error != QJsonParseError::NoError) {
        qInfo().noquote() << QStringLiteral("解析 JSON 失败：") + error.errorString();
        return;
    }
    const QJsonObject object = document.object();
    if (!document.isObject() || object.isEmpty()) return;
    const QJsonValue type = object.value(QStringLiteral("type"));
    if (!type.isString()) return;
    dispatch(type.toString(), object, text);
}

// Still on the background scheduler: values are read from the message here or from a copied
// payload later, and stores, subjects and notices are touched only inside onMain(). A "data" that
// is missing or not an object leaves `data` empty, and most kinds then stop.
void BVUserSocketManager::dispatch(const QString& type, const QJsonObject& object, const QString& text) {
    const QJsonValue dataValue = object.value(QStringLiteral("data"));
    const std::optional<QJsonObject> data = dataValue.isObject() ? std::optional(dataValue.toObject()) : std::nullopt;
    using StreamValueReader::lenientText;

    if (type == QLatin1String("trade")) {
        if (!data) return;
        const BVMarketSocketTradeModel trade(*data);
        onMain([trade](BVUserSocketManager& self) {
            // Sale type "1" gets no close notice and no reload here, but like the others it
            // reaches tradeSubject.
            if (trade.saleType != QLatin1String("1")) {
                // A close whose result the closer shows itself gets no second card.
                if (self.awaitsCloseResult && self.awaitsCloseResult(trade.ordersn)) self.reloadAfterClose();
                else self.showCloseNotice(trade);
            }
            self.tradeSubject.onNext(trade);
        });
    } else if (type == QLatin1String("position")) {
        // Queued before the check of `data`, so a position message without a readable order still
        // refreshes the lists.
        onMain([](BVUserSocketManager& self) {
            self.reloadTradeLists(self.m_demoAccount).subscribe([](const rx::Unit&) {}).disposed(self.m_disposeBag);
        });
        if (!data) return;
        const BVMarketSocketEntrustModel order(*data);
        onMain([order](BVUserSocketManager& self) {
            self.entrustSubject.onNext(order);
            self.showOpenNotice(order);
        });
    } else if (type == QLatin1String("message") || type == QLatin1String("realauth")) {
        if (!data) return;
        const bool message = type == QLatin1String("message");
        // The two kinds share one path and differ in the key read here and the user field written
        // below.
        const QString value = lenientText(data->value(message ? QStringLiteral("unread_nums") : QStringLiteral("status")));
        onMain([message, value](BVUserSocketManager& self) {
            auto user = self.m_session.userModel().value();
            // With no user in the store nothing is written, and the empty value is put back as it
            // was.
            if (user) (message ? user->msgNums : user->isRealName) = value;
            self.m_session.userModel().accept(user);
        });
    } else if (type == QLatin1String("order_amount") || type == QLatin1String("order_withdraw")) {
        if (!data) return;
        const bool deposit = type == QLatin1String("order_amount");
        onMain([payload = *data, deposit](BVUserSocketManager& self) {
            const BVMarketSocketFundsResult result(payload);
            auto bill = self.m_funds.userBillInfo().value();
            // The bill is updated before the subjects fire, so a subscriber that looks at the
            // store finds the new amount there.
            if (bill) bill->amount = result.amount;
            self.m_funds.userBillInfo().accept(bill);
            if (deposit)
                self.depositSubject.onNext(BVMarketSocketAmountModel(payload));
            else
                self.withdrawSubject.onNext(BVMarketSocketWithdrawModel(payload));
        });
    } else if (type == QLatin1String("order_amount_coupon")) {
        onMain([](BVUserSocketManager& self) {
            auto user = self.m_session.userModel().value();
            if (!user) return;
            // The message carries no count, so the stored one is raised: two messages in a row
            // turn "3" into "5".
            user->coupons = incrementedCount(user->coupons);
            user->hasLatest = QStringLiteral("1");
            self.m_session.userModel().accept(user);
        });
    } else if (type == QLatin1String("kickout")) {
        if (!data) return;
        kickout(BVMarketSocketKickoutModel(*data));
    } else {
        qInfo().noquote() << text;
        qInfo().noquote() << QStringLiteral("未知的类型: ") + type;
    }
}

void BVUserSocketManager::kickout(const BVMarketSocketKickoutModel& notice) {
    // The notice names a device, and only the one it names reacts; on others the stream carries on
    // as before.
    if (notice.deviceUid != m_services.deviceIdentifier()) return;
    m_services.recordAttribution(kAttributionToken);
    onMain([](BVUserSocketManager& self) { self.presentRemoteLogin(); });
}

void BVUserSocketManager::showCloseNotice(const BVMarketSocketTradeModel& trade) {
    BVSoundPlayer::shared().play(QStringLiteral("order_sound"), QStringLiteral("mp3"), 0, 1.0);
    m_services.presenter.showCloseNotice({localizedDecimalText(trade.nums) + trade.tradeUnit,
                                     formattedDecimal(trade.ykprice, 2, true), trade.proName});
    // dispatch() calls the same reload directly when the closer shows the result itself, so either
    // path reloads once.
    reloadAfterClose();
}

// The requests run one after the other, unlike in reloadTradeLists(). If the positions fail, the
// bill is not asked for; if the bill fails, the new positions have already been published.
void BVUserSocketManager::reloadAfterClose() {
    const QString demoMode = m_demoAccount;
    positionList(*m_services.requests, demoMode)
        .flatMap([this](const QList<BVPSPositionModel>& positions) {
            m_positions.positionList().accept(positions);
            return userBill(*m_services.requests);
        })
        .subscribe([this](const BVBillInfo& bill) { m_funds.userBillInfo().accept(bill); })
        .disposed(m_disposeBag);
}

void BVUserSocketManager::showOpenNotice(const BVMarketSocketEntrustModel& order) {
    // A claim function that is not set lets each order through. One that answers false suppresses
    // both the sound and the notice, though entrustSubject has already fired by then.
    if (m_services.presenter.claimOpenNotice && !m_services.presenter.claimOpenNotice(order.ordersn)) return;
    // Order type "1" is labelled 买入; any other value, an empty one included, is labelled 卖出.
    const BVTradeOpenNotice notice{
        sys::localized(QStringLiteral("开仓成功")),
        sys::localized(order.orderType == QLatin1String("1") ? QStringLiteral("买入") : QStringLiteral("卖出")),
        localizedDecimalText(order.nums) + order.tradeUnit,
        sys::localized(QStringLiteral("成交价")),
        groupedDecimalText(order.price),
        order.proName,
        order.ordersn,
    };
    BVSoundPlayer::shared().play(QStringLiteral("order_submit"), QStringLiteral("mp3"), 0, 1.0);
    m_services.presenter.showOpenNotice(notice);
}

// The three answers are published together, once the last has arrived. A request that fails ends
// without a value, so the zip yields nothing and the stores keep what they had, rather than mixing
// new positions with an old bill.
rx::Observable<rx::Unit> BVUserSocketManager::reloadTradeLists(const QString& demoMode) {
    BVRequestService& requests = *m_services.requests;
    auto positions = positionList(requests, demoMode);
    auto orders = entrustOrderList(requests, demoMode);
    auto bill = userBill(requests);
    return rx::zip(positions, orders, bill,
                   [this](const QList<BVPSPositionModel>& p, const QList<BVPSPositionItemModel>& o, const BVBillInfo& b) {
                       publishPositions(m_positions, m_funds, p, b, o);
                       return rx::Unit{};
                   });
}

// Serves as the filter of the refresh chain: false stops the reload, and the notice is raised as a
// side effect.
bool BVUserSocketManager::handleTokenState(const BVTokenStateModel& state) {
    if (state.isValid()) return true;
    m_services.recordAttribution(kAttributionToken);
    m_services.mainScheduler->schedule([this] { presentRemoteLogin(); });
    return false;
}

void BVUserSocketManager::presentRemoteLogin() {
    // When the presenter cannot show the notice, the waiting requests are not cancelled either.
    if (!m_services.presenter.canPresentRemoteLogin()) return;
    // Ends every request waiting for a re-login, and logs out first if an earlier notice's login
    // is still open.
    m_services.notifications->post(BVNotificationName::cancelLogin);
    const std::weak_ptr<BVUserSocketManager*> weak = m_alive;
    // The presenter may keep both actions for long, so they hold weak pointers. The first opens
    // the login page and sets the flag that lets a later cancelLogin sign out; the second signs
    // out at once.
    m_services.presenter.presentRemoteLogin(
        [weak] {
            if (auto alive = weak.lock()) {
                (*alive)->m_isLoginPageOpened = true;
                (*alive)->m_services.presenter.openLogin();
            }
        },
        [weak] {
            if (auto alive = weak.lock()) (*alive)->logoutLocally();
        });
}

// The notice's own event was recorded when the session ended elsewhere.
void BVUserSocketManager::logoutLocally() { BVSignOut::signOut(*this, false); }

void BVUserSocketManager::clearStoredSession() { clearLoginSession(m_session, m_account, m_positions, m_funds, m_instruments); }

// presentRemoteLogin() posts cancelLogin too, usually with no login page open, and the flag makes
// that harmless. It is cleared before signing out, so a further cancelLogin during the sign-out
// does not start a second one.
void BVUserSocketManager::forceLogout() {
    if (!m_isLoginPageOpened) return;
    m_isLoginPageOpened = false;
    logoutLocally();
}
