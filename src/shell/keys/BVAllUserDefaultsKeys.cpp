#include "shell/keys/BVAllUserDefaultsKeys.h"

#include "account/keys/BVAccountUserDefaultsKeys.h"
#include "base/keys/BVBaseUserDefaultsKeys.h"
#include "chart/keys/BVChartUserDefaultsKeys.h"
#include "foundation/keys/BVFoundationUserDefaultsKeys.h"
#include "foundation/keys/BVUserDefaults.h"
#include "home/keys/BVHomeUserDefaultsKeys.h"
#include "positions/keys/BVPositionsUserDefaultsKeys.h"
#include "shared/keys/BVSharedUserDefaultsKeys.h"
#include "shell/keys/BVShellUserDefaultsKeys.h"
#include "trade/keys/BVTradeUserDefaultsKeys.h"

#include <QHash>

namespace BVUserDefaults {

const std::vector<BVUserDefaultsKey::Key>& allKeys() {
#define BV_LIST_KEY(name, raw) BVUserDefaultsKey::name,
    static const std::vector<BVUserDefaultsKey::Key> keys = {
        BV_FOUNDATION_USER_DEFAULTS_KEYS(BV_LIST_KEY) BV_BASE_USER_DEFAULTS_KEYS(BV_LIST_KEY)
        BV_CHART_USER_DEFAULTS_KEYS(BV_LIST_KEY) BV_SHARED_USER_DEFAULTS_KEYS(BV_LIST_KEY)
        BV_TRADE_USER_DEFAULTS_KEYS(BV_LIST_KEY) BV_POSITIONS_USER_DEFAULTS_KEYS(BV_LIST_KEY)
        BV_ACCOUNT_USER_DEFAULTS_KEYS(BV_LIST_KEY) BV_HOME_USER_DEFAULTS_KEYS(BV_LIST_KEY)
        BV_SHELL_USER_DEFAULTS_KEYS(BV_LIST_KEY)};
#undef BV_LIST_KEY
    return keys;
}

std::optional<BVUserDefaultsKey::Key> keyFromRawValue(const QString& raw) {
    static const QHash<QString, BVUserDefaultsKey::Key> byRaw = [] {
        QHash<QString, BVUserDefaultsKey::Key> table;
        for (BVUserDefaultsKey::Key key : allKeys()) table.insert(rawValue(key), key);
        return table;
    }();
    const auto it = byRaw.find(raw);
    if (it == byRaw.end()) return std::nullopt;
    return *it;
}

} // namespace BVUserDefaults
