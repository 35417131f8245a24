#include "shell/ads/BVOpenScreenAdsViewModel.h"

#include "rx/MainScheduler.h"
#include "rx/Rx.h"
#include "shell/ads/BVAdsManagementTools.h"
#include "sys/Localization.h"

BVOpenScreenAdsViewModel::Services BVOpenScreenAdsViewModel::Services::live() { return {rx::MainScheduler::instance()}; }

BVOpenScreenAdsViewModel::BVOpenScreenAdsViewModel(QString jumpUrl, const QString& countdown, Services services)
    : m_jumpUrl(std::move(jumpUrl)),
      m_seconds(BVAdsManagementTools::countdownSeconds(countdown)),
      m_scheduler(std::move(services.mainScheduler)) {}

QString BVOpenScreenAdsViewModel::skipTitle(int seconds) {
    const QString format = sys::localized(QStringLiteral("跳过"));
    const QString number = QString::number(seconds);
    return format.contains(QLatin1String("%1")) ? format.arg(number) : format + QLatin1Char(' ') + number;
}

// n, n-1, ..., 0: the first at once, then one a second; ends after 0.
rx::Observable<int> BVOpenScreenAdsViewModel::countdown() const {
    const int n = m_seconds;
    return rx::interval(std::chrono::seconds(1), m_scheduler)
        .map([](int tick) { return tick + 1; })
        .startWith(0)
        .take(n + 1)
        .map([n](int ticks) { return n - ticks; });
}

BVOpenScreenAdsViewModel::Output BVOpenScreenAdsViewModel::transform(const Input& input) const {
    using Route = std::optional<QString>;
    const QString jump = m_jumpUrl;
    const auto ended = countdown().filter([](int left) { return left == 0; }).map([](int) { return Route(); });
    const auto skipped = input.skipTap.map([](const rx::Unit&) { return Route(); });
    const auto tapped = input.imageTap.map([jump](const rx::Unit&) { return jump.isEmpty() ? Route() : Route(jump); });
    return {countdown().map([](int left) { return skipTitle(left); }), rx::merge(ended, skipped, tapped).take(1)};
}
