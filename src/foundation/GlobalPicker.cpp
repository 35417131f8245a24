#include "foundation/GlobalPicker.h"

#include "foundation/BVUserDefaultsKey.h"

#include <QMutex>

namespace {

QMutex providerLock;
std::function<int()>& provider() {
    static std::function<int()> current;
    return current;
}

ThemeColorPair pair(const char* dark, const char* light) {
    return {QColor(QString::fromLatin1(dark)), QColor(QString::fromLatin1(light))};
}

} // namespace

QColor ThemeColorPair::current() const { return at(GlobalPicker::currentThemeIndex()); }

namespace GlobalPicker {

const QColor& themeBlueColor() {
    static const QColor color(87, 113, 249);
    return color;
}

const ThemeColorPair& themeTextPrimary() {
    static const ThemeColorPair p = pair("#FFFFFF", "#333333");
    return p;
}
const ThemeColorPair& themeTextInverse() {
    static const ThemeColorPair p = pair("#333333", "#FFFFFF");
    return p;
}
const ThemeColorPair& themeBackgroundPage() {
    static const ThemeColorPair p = pair("#151A20", "#FAFAFA");
    return p;
}
const ThemeColorPair& themeBackgroundBase() {
    static const ThemeColorPair p = pair("#151A20", "#FFFFFF");
    return p;
}
const ThemeColorPair& themeBackgroundElevated() {
    static const ThemeColorPair p = pair("#20222B", "#FFFFFF");
    return p;
}
const ThemeColorPair& themeBackgroundElevatedAlt() {
    static const ThemeColorPair p = pair("#2C3136", "#FFFFFF");
    return p;
}
const ThemeColorPair& themeBackgroundMuted() {
    static const ThemeColorPair p = pair("#282E35", "#F5F5F5");
    return p;
}

int currentThemeIndex() {
    std::function<int()> current;
    {
        QMutexLocker lock(&providerLock);
        current = provider();
    }
    if (current) return current();
    return int(BVUserDefaults::integer(BVUserDefaultsKey::userInterfaceKey));
}

void setThemeIndexProvider(std::function<int()> newProvider) {
    QMutexLocker lock(&providerLock);
    provider() = std::move(newProvider);
}

} // namespace GlobalPicker
