#include "foundation/settings/BVTradeColorManager.h"

#include "foundation/keys/BVFoundationUserDefaultsKeys.h"
#include "foundation/keys/BVNotificationName.h"
#include "foundation/keys/BVUserDefaults.h"
#include "foundation/palette/FeatureColors.h"
#include "kit/theme/Theme.h"
#include "sys/NotificationCenter.h"

namespace {

constexpr int kThemedPalette = 3;

} // namespace

BVTradeColorManager& BVTradeColorManager::shared() {
    static BVTradeColorManager instance;
    return instance;
}

QList<QColor> BVTradeColorManager::themedPalette(int themeIndex) { return GlobalPicker::trendPalettes(themeIndex)[kThemedPalette]; }

QList<QList<QColor>> BVTradeColorManager::palettes(int themeIndex) { return GlobalPicker::trendPalettes(themeIndex); }

BVTradeColorManager::BVTradeColorManager() {
    m_colors = palettes(kit::Theme::index());
    resolve();
    sys::NotificationCenter::defaultCenter().addObserver(BVNotificationName::ThemeUpdateNotification,
                                                         [this](const sys::Notification&) { updateThemePalette(); });
}

int BVTradeColorManager::trendColorScheme() {
    if (!m_trendColorScheme) m_trendColorScheme = int(BVUserDefaults::integer(BVUserDefaultsKey::tradeTypeKey));
    return *m_trendColorScheme;
}

int BVTradeColorManager::colorPreference() {
    if (!m_colorPreference) m_colorPreference = int(BVUserDefaults::integer(BVUserDefaultsKey::colorPreferenceKey));
    return *m_colorPreference;
}

void BVTradeColorManager::resolve() {
    // An index no settings screen writes falls back to the first palette.
    int index = colorPreference();
    if (index < 0 || index >= m_colors.size()) index = 0;
    const QList<QColor>& palette = m_colors[index];
    const bool firstMarksRise = trendColorScheme() == 0;
    m_up = firstMarksRise ? palette[0] : palette[1];
    m_down = firstMarksRise ? palette[1] : palette[0];
}

void BVTradeColorManager::reloadColors() {
    m_trendColorScheme = int(BVUserDefaults::integer(BVUserDefaultsKey::tradeTypeKey));
    m_colorPreference = int(BVUserDefaults::integer(BVUserDefaultsKey::colorPreferenceKey));
    resolve();
}

void BVTradeColorManager::updateThemePalette() {
    m_colors[kThemedPalette] = themedPalette(kit::Theme::index());
    reloadColors();
    sys::NotificationCenter::defaultCenter().post(BVNotificationName::switchTradeColor);
}
