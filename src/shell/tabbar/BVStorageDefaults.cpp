#include "account/keys/BVAccountUserDefaultsKeys.h"
#include "base/keys/BVBaseUserDefaultsKeys.h"
#include "chart/keys/BVChartUserDefaultsKeys.h"
#include "foundation/keys/BVFoundationUserDefaultsKeys.h"
#include "foundation/keys/BVUserDefaults.h"
#include "foundation/keys/BVUserDefaultsKey.h"
#include "shell/tabbar/BVStorageDefaults.h"
#include "trade/keys/BVTradeUserDefaultsKeys.h"

namespace BVStorageDefaults {

const std::map<BVUserDefaultsKey::Key, QVariant>& table() {
    namespace K = BVUserDefaultsKey;
    // The kinds matter: readers ask for a Boolean, an integer, a double, a text or a list.
    static const std::map<K::Key, QVariant> defaults{
        {K::followSystem, true},
        {K::secureModeKey, true},
        {K::marginRatioReminder, true},
        {K::tradeDisplayTypeKey, qint64(2)},
        {K::colorPreferenceKey, qint64(1)},
        {K::tradeTypeKey, qint64(1)},
        {K::searchHistory, QVariantList()},
        {K::fundingPanel, qint64(2)},
        {K::kLinePeriod, QStringLiteral("5m")},
        {K::kLineInterval, qint64(5)},
        {K::kLineIndex, qint64(2)},
        {K::kLineShowIndex, qint64(100)},
        {K::kLineSliderHeight, 0.0},
        {K::CYX, true},
        {K::MA, true},
        {K::EMA, true},
        {K::BOLL, true},
        {K::SAR, true},
        {K::SUPER, true},
        {K::VOL, true},
        {K::MACD, true},
        {K::KDJ, true},
        {K::RSI, true},
        {K::WR, true},
        {K::CYXS, true},
        {K::SARS, true},
        {K::SUPERS, true},
        {K::VOLS, true},
    };
    return defaults;
}

void registerAll() { BVUserDefaults::registerDefaults(table()); }

} // namespace BVStorageDefaults
