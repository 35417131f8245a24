#include "kit/device/DeviceProfile.h"

namespace kit {

DeviceProfile DeviceProfile::phone() { return {"phone", {375, 812}, 47, 34, "iPhone", true}; }
DeviceProfile DeviceProfile::phoneCompact() { return {"phone-compact", {375, 667}, 20, 0, "iPhone", false}; }
DeviceProfile DeviceProfile::tablet() { return {"tablet", {768, 1024}, 24, 20, "iPad", false}; }

namespace {

using Maker = DeviceProfile (*)();
const Maker profiles[] = {DeviceProfile::phone, DeviceProfile::phoneCompact, DeviceProfile::tablet};

} // namespace

std::optional<DeviceProfile> DeviceProfile::named(const QString& name) {
    for (Maker make : profiles)
        if (DeviceProfile profile = make(); profile.name == name) return profile;
    return std::nullopt;
}

QStringList DeviceProfile::names() {
    QStringList list;
    for (Maker make : profiles) list.append(make().name);
    return list;
}

QSizeF DeviceProfile::screenSize(Orientation o) const {
    return o == Orientation::Portrait ? portraitSize : portraitSize.transposed();
}

double DeviceProfile::statusBar(Orientation o) const {
    // Phones hide the status bar in landscape; tablets keep it.
    return o == Orientation::Portrait || isPad() ? statusBarHeight : 0;
}

Insets DeviceProfile::safeAreaInsets(Orientation o) const {
    if (o == Orientation::Portrait) return {statusBarHeight, 0, bottomSafeArea, 0};
    if (isPad()) return {statusBarHeight, 0, bottomSafeArea, 0};
    // A notched phone on its side keeps the notch and the rounded corners clear on both sides.
    if (notched) return {0, statusBarHeight, 21, statusBarHeight};
    return {};
}

} // namespace kit
