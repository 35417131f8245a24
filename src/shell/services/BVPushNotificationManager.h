#pragma once

#include <QVariantMap>

// The notification-centre delegate: asks for permission at launch, shows notifications in front as
// banners, and opens the route of a notification the user tapped. A notification that was only
// delivered (not tapped) opens nothing.
struct BVPushNotificationManager {
    // Launch: ask for alert, sound and badge; register for remote notifications when granted.
    static void requestAuthorization();
    // A notification arriving while the app is in front: the presentation options (7: badge, sound, alert).
    static int willPresent(const QVariantMap& payload);
    // The user tapped a notification: its "route" text opens on the selected tab when allowed.
    static bool didTap(const QVariantMap& payload);
    // A remote notification delivered in the background: handed to the push client only.
    static void didReceiveRemote(const QVariantMap& payload);
};
