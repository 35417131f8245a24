#pragma once

#include "kit/Geometry.h"

#include <QSizeF>
#include <QString>
#include <QStringList>
#include <optional>

namespace kit {

enum class Orientation { Portrait, Landscape };

// The device a window stands for: screen size in points (portrait), bars and model name.
struct DeviceProfile {
    QString name;
    QSizeF portraitSize;
    double statusBarHeight = 0;  // portrait
    double bottomSafeArea = 0;   // portrait: the home indicator
    QString model;               // "iPhone" or "iPad"
    bool notched = false;        // a phone with a home indicator and rounded screen corners

    static DeviceProfile phone();        // 375 × 812, status bar 47, bottom 34
    static DeviceProfile phoneCompact(); // 375 × 667, status bar 20
    static DeviceProfile tablet();       // 768 × 1024, status bar 24, bottom 20
    // The profile of that name ("phone", "phone-compact", "tablet"); none for another name.
    static std::optional<DeviceProfile> named(const QString& name);
    static QStringList names();

    bool isPad() const { return model == QLatin1String("iPad"); }
    QSizeF screenSize(Orientation o) const;
    Insets safeAreaInsets(Orientation o) const;
    double statusBar(Orientation o) const;
};

} // namespace kit
