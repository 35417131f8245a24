#include "shell/routing/BVShortcutItems.h"

#include "shell/routing/BVRouteOpener.h"
#include "sys/Localization.h"

namespace {

struct Action {
    const char* type;
    const char* title;
    const char* icon;
    const char* route;
};

const Action kActions[] = {
    {"bell", "智能盯盘", "bell", "bv://account/my/monitoring"},
    {"search", "搜索", "magnifyingglass", "bv://trade/add"},
};

std::optional<QString>& launchType() {
    static std::optional<QString> type;
    return type;
}

} // namespace

QList<BVShortcutItem> BVShortcutItems::items() {
    QList<BVShortcutItem> out;
    for (const Action& action : kActions)
        out.append({QLatin1String(action.type), sys::localized(QString::fromUtf8(action.title)), QLatin1String(action.icon)});
    return out;
}

std::optional<QString> BVShortcutItems::route(const QString& type) {
    for (const Action& action : kActions)
        if (type == QLatin1String(action.type)) return QLatin1String(action.route);
    return std::nullopt;
}

bool BVShortcutItems::handle(const QString& type) {
    const auto target = route(type);
    return target && BVRouteOpener::openOnSelectedTab(*target);
}

void BVShortcutItems::setLaunchType(const std::optional<QString>& type) { launchType() = type; }

std::optional<QString> BVShortcutItems::takeLaunchType() { return std::exchange(launchType(), std::nullopt); }
