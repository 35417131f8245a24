/*
 * Keeps the chosen chart period in the settings store and tells the open charts when it changes.
 * The table in tabs() drives both directions: selectPeriod writes one row's period, minutes and
 * one-based index together, and the stored readers turn these back into a tab or a period text.
 * periodForOrderAge stands apart, using neither the table nor the store.
 */
#include "chart/host/BVKLinePeriods.h"

#include "chart/keys/BVChartUserDefaultsKeys.h"
#include "foundation/keys/BVFoundationUserDefaultsKeys.h"
#include "foundation/keys/BVUserDefaults.h"
#include "foundation/stores/BVChartPreferences.h"
#include "sys/Localization.h"
#include "sys/EventPosting.h"

#include <optional>

namespace BVKLinePeriods {

const std::array<BVKLinePeriod, 7>& tabs() {
    static const std::array<BVKLinePeriod, 7> t{{{"分时", "1m", 1},
                                                {"5分", "5m", 5},
                                                {"15分", "15m", 15},
                                                {"30分", "30m", 30},
                                                {"1时", "1h", 60},
                                                {"日", "1d", 1440},
                                                {"1分", "1m", 1}}};
    return t;
}

QStringList makePeriodTitleDataSource() {
    QStringList titles;
    for (const BVKLinePeriod& tab : tabs()) titles.append(sys::localized(QString::fromUtf8(tab.title)));
    return titles;
}

// A stored 1 gives tab 0, 7 gives tab 6, and 0 or 8 gives none.
std::optional<int> storedTabIndex() {
    const qint64 index = BVUserDefaults::integer(BVUserDefaultsKey::kLineIndex);
    if (index < 1 || index > qint64(tabs().size())) return std::nullopt;
    return int(index - 1);
}

QString storedPeriod() {
    const QString period = BVUserDefaults::string(BVUserDefaultsKey::kLinePeriod);
    return period.isEmpty() ? QStringLiteral("5m") : period;
}

// Tests the index and not the period text, since the last tab stores "1m" too.
bool isTimeShare() { return BVUserDefaults::integer(BVUserDefaultsKey::kLineIndex) == 1; }

// An index outside the table changes nothing and posts nothing.
void selectPeriod(int index, const sys::Event<BVPeriodChoice>& notification, const QVariant& sender) {
    if (index < 0 || index >= int(tabs().size())) return;
    const BVKLinePeriod& p = tabs()[size_t(index)];
    BVUserDefaults::set(QString::fromLatin1(p.period), BVUserDefaultsKey::kLinePeriod);
    BVUserDefaults::set(p.minutes, BVUserDefaultsKey::kLineInterval);
    BVUserDefaults::set(index + 1, BVUserDefaultsKey::kLineIndex);
    BVChartPreferences::shared().kLineInterval = p.minutes;
    // Posted last, because observers read the settings store again and must find the new tab
    // there.
    sys::post(sys::NotificationCenter::defaultCenter(), notification, BVPeriodChoice{index == 0}, sender);
}

} // namespace BVKLinePeriods

// Only the first bound is inclusive: 30 gives "1m", 30.5 gives "5m", 120 gives "15m" and 1800
// gives the fallback.
QString periodForOrderAge(double minutes, const QString& fallback) {
    if (minutes < 0) return fallback;
    if (minutes <= 30) return QStringLiteral("1m");
    if (minutes < 120) return QStringLiteral("5m");
    if (minutes < 360) return QStringLiteral("15m");
    if (minutes < 720) return QStringLiteral("30m");
    if (minutes < 1800) return QStringLiteral("1h");
    return fallback;
}
