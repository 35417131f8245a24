#include "shell/services/BVPushNotificationManager.h"

#include "network/BVConsole.h"
#include "shell/routing/BVRouteOpener.h"
#include "sys/BVOutsideServices.h"
#include "sys/Dispatch.h"

#include <QJsonDocument>
#include <QJsonObject>

namespace {
QString describe(const QVariantMap& payload) {
    return QString::fromUtf8(QJsonDocument(QJsonObject::fromVariantMap(payload)).toJson(QJsonDocument::Compact));
}
} // namespace

void BVPushNotificationManager::requestAuthorization() {
    BVOutsideServices::shared().requestNotificationAuthorization(7, [](bool granted) {
        if (granted) sys::Dispatch::main([] { BVOutsideServices::shared().registerForRemoteNotifications(); });
    });
}

int BVPushNotificationManager::willPresent(const QVariantMap& payload) {
    BVConsole::print(QStringLiteral("前台通知：") + describe(payload));
    return 7;
}

bool BVPushNotificationManager::didTap(const QVariantMap& payload) {
    const QVariant route = payload.value(QStringLiteral("route"));
    if (route.typeId() != QMetaType::QString) return false;
    const bool opened = BVRouteOpener::openFromOutside(route.toString());
    if (opened) BVConsole::print(QStringLiteral("点击收到的别的推送：") + route.toString());
    return opened;
}

void BVPushNotificationManager::didReceiveRemote(const QVariantMap& payload) {
    BVOutsideServices::shared().pushHandleRemoteNotification(payload);
}
