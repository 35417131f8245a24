#include "shell/services/BVFirebaseDelegateProxy.h"

#include "account/endpoints/BVAccountEndpoints.h"
#include "foundation/BVLanguageManager.h"
#include "foundation/keys/BVFoundationUserDefaultsKeys.h"
#include "foundation/keys/BVUserDefaults.h"
#include "foundation/models/account/BVUserModel.h"
#include "foundation/device/DeviceUUID.h"
#include "foundation/stores/BVAppStores.h"
#include "foundation/stores/BVOutsideServicesStore.h"
#include "foundation/stores/BVPendingLinksStore.h"
#include "foundation/stores/BVStoreUpdates.h"
#include "network/BVAPI.h"
#include "network/BVRecordRequests.h"
#include "network/BVRequestService.h"
#include "network/BVConsole.h"
#include "network/BVSensitiveData.h"
#include "network/BVResponseRecords.h"
#include "rx/Rx.h"
#include "shared/endpoints/BVSharedEndpoints.h"
#include "shell/routing/BVRouteOpener.h"
#include "socket/endpoints/BVSocketEndpoints.h"
#include "sys/BVOutsideServices.h"
#include "shell/startup/BVStartupResults.h"
#include "socket/BVUserTradeData.h"
#include "socket/UserEventRecords.h"
#include "sys/Device.h"
#include "sys/NotificationCenter.h"
#include "network/keys/BVNetworkNotificationNames.h"

#include <QJsonDocument>
#include <QSysInfo>
#include <QUrlQuery>

namespace {

// The first non-empty value of the named item, in query order.
std::optional<QString> firstItem(const QUrlQuery& query, const QString& name) {
    for (const auto& [key, value] : query.queryItems(QUrl::FullyDecoded))
        if (key == name) return value;
    return std::nullopt;
}

struct Signed {
    BVUserModel user;
    BVIpInfoModel ip;
};

struct Lists {
    QList<BVPSPositionModel> positions;
    QList<BVPSPositionItemModel> pending;
    QList<BVProductModel> products;
};

// An answer as its record, or nothing when the request fails.
template <class Record>
rx::Observable<Record> quietRecord(BVRequestService& requests, const BVAPI& api) {
    return requestRecord<Record>(requests, api).asObservable().catchError([](const rx::Error&) { return rx::empty<Record>(); });
}

template <class Record>
rx::Observable<QList<Record>> quietRecords(BVRequestService& requests, const BVAPI& api) {
    return requestRecords<Record>(requests, api).asObservable().catchError([](const rx::Error&) { return rx::empty<QList<Record>>(); });
}

} // namespace

BVFirebaseDelegateProxy& BVFirebaseDelegateProxy::shared() {
    static BVFirebaseDelegateProxy* proxy = new BVFirebaseDelegateProxy(
        BVRequestService::app(), BVStartupResults::shared());
    return *proxy;
}

BVFirebaseDelegateProxy::BVFirebaseDelegateProxy(std::shared_ptr<BVRequestService> requests, BVStartupResults& results)
    : m_requests(std::move(requests)), m_results(results) {
    buildChain();
}

void BVFirebaseDelegateProxy::didReceiveRegistrationToken(const std::optional<QString>& token) {
    if (!token) return;
    BVOutsideServicesStore& outside = BVOutsideServicesStore::shared();
    outside.setFCMToken(*token);
    outside.fcmTokenSubject().onNext(*token);
    // The console line says a token came; the token itself is the device's push address and stays
    // out of it, as it stays out of the request log.
    BVConsole::print(QStringLiteral("🔥 [FCM Token] = ") + BVSensitiveData::mask);
}

bool BVFirebaseDelegateProxy::didReceiveDeferredDeeplink(const QUrl& link) {
    if (!link.isValid()) return false;
    const QUrlQuery query(link);
    if (const auto token = firstItem(query, QStringLiteral("token")); token && !token->isEmpty()) {
        if (BVUserDefaults::sessionToken().isEmpty()) m_deferredToken.accept(*token);
        return false;
    }
    for (const auto& [key, value] : query.queryItems(QUrl::FullyDecoded)) {
        if (key != QLatin1String("code") || value.isEmpty()) continue;
        BVUserDefaults::set(value, BVUserDefaultsKey::deepLinkCode);
        BVPendingLinksStore::shared().deepLinkCode().accept(value);
        break;
    }
    return false;
}

int BVFirebaseDelegateProxy::willPresentNotification(const QVariantMap& payload, bool remote) {
    BVConsole::print(QStringLiteral("前台通知：") + QString::fromUtf8(QJsonDocument(QJsonObject::fromVariantMap(payload)).toJson(QJsonDocument::Compact)));
    if (remote) BVOutsideServices::shared().pushHandleRemoteNotification(payload);
    return 7;  // badge, sound and alert
}

void BVFirebaseDelegateProxy::didTapNotification(const QVariantMap& payload, bool remote) {
    if (remote) BVOutsideServices::shared().pushHandleRemoteNotification(payload);
    const QVariant route = payload.value(QStringLiteral("route"));
    if (route.typeId() == QMetaType::QString) BVRouteOpener::openFromOutside(route.toString());
}

void BVFirebaseDelegateProxy::buildChain() {
    auto requests = m_requests;
    BVStartupResults* results = &m_results;
    auto signedInRelay = signedIn;

    // The candidate token is in the session store only while the server checks it; an answer
    // other than "1", or none at all, takes it out again. Each candidate runs the whole sign-in
    // (check, user, lists) as one chain, tracked by `loading` until it ends, however it ends.
    const auto signIn = [requests](const QString& candidate) {
        BVUserDefaults::set(candidate, BVUserDefaultsKey::token);
        return requestRecord<BVTokenStateModel>(*requests, BVEndpoint::tokenCheck()).asObservable()
            .catchError([](const rx::Error&) { return rx::just(BVTokenStateModel()); })
            .concatMap([](const BVTokenStateModel& state) {
                if (state.status == QLatin1String("1")) return rx::just(true);
                BVUserDefaults::set(QString(""), BVUserDefaultsKey::token);
                return rx::empty<bool>();
            })
            .flatMap([requests](bool) {
                return rx::combineLatest(
                           quietRecord<BVUserModel>(*requests, BVEndpoint::userInfo()),
                           quietRecord<BVResponseNormalModel>(*requests, BVEndpoint::latestCoupons()),
                           quietRecord<BVIpInfoModel>(*requests, BVEndpoint::iPInfo()),
                           [](const BVUserModel& user, const BVResponseNormalModel&, const BVIpInfoModel& ip) { return Signed{user, ip}; })
                    .take(1);
            })
            .flatMap([requests](const Signed& s) {
                storeSignedInUser(BVAppStores::session(), BVAppStores::account(), BVAppStores::funds(), s.user);
                sys::NotificationCenter::defaultCenter().post(BVNotificationName::loginSuccess);
                const QString demoMode = s.user.demoMode;
                return rx::combineLatest(
                           quietRecords<BVPSPositionModel>(*requests, BVEndpoint::positionList("", demoMode)),
                           quietRecords<BVPSPositionItemModel>(*requests, BVEndpoint::entrustOrderList("", demoMode)),
                           quietRecords<BVProductModel>(*requests, BVEndpoint::userProduct(demoMode)),
                           quietRecord<BVResponseNormalModel>(*requests, BVEndpoint::loginStatusRecord(sys::Device::isPad() ? "2" : "1", QSysInfo::machineHostName(),
                                                         s.ip.country, s.ip.ip, DeviceUUID::loadOrCreate())),
                           quietRecord<BVResponseNormalModel>(*requests, BVEndpoint::addFCMToken(BVOutsideServicesStore::shared().FCMToken(),
                                                   BVOutsideServices::shared().pushRegistrationID(),
                                                   BVLanguageManager::shared().currentLanguage())),
                           [](const QList<BVPSPositionModel>& p, const QList<BVPSPositionItemModel>& e,
                              const QList<BVProductModel>& u, const BVResponseNormalModel&, const BVResponseNormalModel&) { return Lists{p, e, u}; })
                    .take(1);
            });
    };

    m_disposeBag.insert(loading.asObservable().subscribe([](bool on) { BVOutsideServicesStore::shared().deferredLinkLoading().accept(on); }));
    ActivityIndicator* tracker = &loading;
    m_disposeBag.insert(m_deferredToken.asObservable()
                            .flatMapLatest([signIn, tracker](const QString& candidate) { return tracker->track(signIn(candidate)); })
                            .subscribe([results, signedInRelay](const Lists& lists) {
                                applyUserTradeData(BVAppStores::positions(), BVAppStores::instruments(), lists.positions,
                                                   lists.pending, lists.products, results->streams().connectUser);
                                signedInRelay.accept(rx::Unit{});
                            }));
}
