#include "base/display/ScreenMetrics.h"

#include "kit/controller/Window.h"
#include "sys/Device.h"

#include <QGuiApplication>
#include <QScreen>
#include <QString>
#include <algorithm>
#include <cmath>
#include <mutex>
#include <optional>

namespace {

// The device the facts were read for: its model and its screen's short and long sides. Compared
// at every scaled length, so it is made without building a text.
struct DeviceKey {
    QString model;
    int shortSide = 0;
    int longSide = 0;
    friend bool operator==(const DeviceKey&, const DeviceKey&) = default;
};

// The cached facts, with the device they were read for: a window made for another device profile
// (a tablet picture rendered after a phone one) reads them again.
struct DeviceFacts {
    std::optional<DeviceKey> device;
    bool pad = false;
    bool fullScreen = false;
    double statusBar = 0;
    double bottomInset = 0;
};

DeviceKey deviceKey() {
    const QSize size = sys::Device::screenSize();
    return {sys::Device::model(), std::min(size.width(), size.height()), std::max(size.width(), size.height())};
}

std::mutex deviceFactsLock;
DeviceFacts cachedDeviceFacts;

const DeviceFacts& facts() {
    std::lock_guard guard(deviceFactsLock);
    DeviceFacts& cached = cachedDeviceFacts;
    const DeviceKey key = deviceKey();
    if (cached.device != key) {
        cached = DeviceFacts{};
        cached.pad = sys::Device::model() == QLatin1String("iPad");
        kit::Window* window = currentKeyWindow();
        cached.bottomInset = window ? window->safeAreaInsets().bottom : 0;
        cached.fullScreen = !cached.pad && window && cached.bottomInset > 0;
        cached.statusBar = statusBarHeight();
        // Facts read before any key window are not kept: the device's first window reads them.
        if (window) cached.device = key;
    }
    return cached;
}

// Design size for the orientation and device (landscape when wider than high).
struct DesignSize {
    double width, height;
};

DesignSize designSize() {
    const QSize bounds = sys::Device::screenSize();
    const bool landscape = bounds.width() > bounds.height();
    const DesignSize portrait = isIPad() ? DesignSize{768, 1024} : isFullScreen() ? DesignSize{375, 812} : DesignSize{375, 667};
    return landscape ? DesignSize{portrait.height, portrait.width} : portrait;
}

} // namespace

double screenWidth() { return sys::Device::screenSize().width(); }
double screenHeight() { return sys::Device::screenSize().height(); }

double hairlineWidth() {
    const QScreen* screen = QGuiApplication::primaryScreen();
    return 1.0 / (screen && screen->devicePixelRatio() > 0 ? screen->devicePixelRatio() : 1.0);
}

double scaledToWidth(double value, std::optional<double> width) {
    return value * width.value_or(screenWidth()) / designSize().width;
}

double scaledToHeight(double value) { return value * screenHeight() / designSize().height; }

int scaledInt(double value) { return int(scaledToWidth(value)); }

kit::Window* currentKeyWindow() { return kit::Window::keyWindow(); }

double statusBarHeight() {
    kit::Window* window = currentKeyWindow();
    return window ? window->statusBarHeight() : 0;
}

bool isIPad() { return facts().pad; }
bool isFullScreen() { return facts().fullScreen; }
double navigationBarHeight() { return isIPad() ? 50 : 44; }
double navigationBarTotalHeight() { return facts().statusBar + navigationBarHeight(); }
double bottomSafeAreaInset() { return facts().bottomInset; }
double tabBarTotalHeight() { return bottomSafeAreaInset() + 49; }

void forgetDeviceFacts() {
    std::lock_guard guard(deviceFactsLock);
    cachedDeviceFacts = DeviceFacts{};
}
