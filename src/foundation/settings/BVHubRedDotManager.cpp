#include "foundation/settings/BVHubRedDotManager.h"

#include "foundation/keys/BVFoundationUserDefaultsKeys.h"
#include "foundation/keys/BVUserDefaults.h"
#include "foundation/keys/BVUserDefaultsKey.h"

namespace {

BVUserDefaultsKey::Key redDotKey(BVHubRedDotEntry entry) {
    switch (entry) {
    case BVHubRedDotEntry::security: return BVUserDefaultsKey::redDotSecurity;
    case BVHubRedDotEntry::market: return BVUserDefaultsKey::redDotMarket;
    case BVHubRedDotEntry::trade: return BVUserDefaultsKey::redDotTrade;
    case BVHubRedDotEntry::theme: break;
    }
    return BVUserDefaultsKey::redDotTheme;
}

bool& redDotField(BVHubRedDotState& state, BVHubRedDotEntry entry) {
    switch (entry) {
    case BVHubRedDotEntry::security: return state.security;
    case BVHubRedDotEntry::market: return state.market;
    case BVHubRedDotEntry::trade: return state.trade;
    case BVHubRedDotEntry::theme: break;
    }
    return state.theme;
}

} // namespace

BVHubRedDotManager& BVHubRedDotManager::shared() {
    static BVHubRedDotManager* instance = new BVHubRedDotManager;
    return *instance;
}

BVHubRedDotManager::BVHubRedDotManager() : m_redDotState(storedState()) {}

BVHubRedDotState BVHubRedDotManager::storedState() {
    return {BVUserDefaults::boolValue(BVUserDefaultsKey::redDotSecurity), BVUserDefaults::boolValue(BVUserDefaultsKey::redDotMarket),
            BVUserDefaults::boolValue(BVUserDefaultsKey::redDotTrade), BVUserDefaults::boolValue(BVUserDefaultsKey::redDotTheme)};
}

bool BVHubRedDotManager::isSeen(const BVHubRedDotState& state, BVHubRedDotEntry entry) {
    BVHubRedDotState copy = state;
    return redDotField(copy, entry);
}

void BVHubRedDotManager::markSeen(BVHubRedDotEntry entry) {
    BVUserDefaults::set(true, redDotKey(entry));
    BVHubRedDotState state = m_redDotState.value();
    redDotField(state, entry) = true;
    m_redDotState.accept(state);
}

void BVHubRedDotManager::reload() {
    const BVHubRedDotState stored = storedState();
    if (!(stored == m_redDotState.value())) m_redDotState.accept(stored);
}
