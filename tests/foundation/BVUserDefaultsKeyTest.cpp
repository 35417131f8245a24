#include "foundation/BVUserDefaultsKey.h"
#include "foundation/KeychainService.h"
#include "sys/Keychain.h"
#include "sys/UserDefaults.h"

#include <QSet>
#include <gtest/gtest.h>

using K = BVUserDefaultsKey;

namespace {

// The seventeen defaults every start registers in the settings screens' own table.
std::map<K, QVariant> settingsDefaults() {
    return {{K::followSystem, true},     {K::secureModeKey, true},   {K::marginRatioReminder, true},
            {K::tradeDisplayTypeKey, 2}, {K::colorPreferenceKey, 1}, {K::tradeTypeKey, 1},
            {K::searchHistory, QVariantList()}, {K::fundingPanel, 2}, {K::kLinePeriod, QStringLiteral("5m")},
            {K::kLineInterval, 5},       {K::kLineIndex, 2},         {K::kLineShowIndex, 100},
            {K::kLineSliderHeight, 0.0}, {K::CYXS, true},            {K::SARS, true},
            {K::SUPERS, true},           {K::VOLS, true}};
}

// The shell's table: the seventeen above and the eleven indicator switches.
std::map<K, QVariant> shellDefaults() {
    auto table = settingsDefaults();
    for (K k : {K::CYX, K::MA, K::EMA, K::BOLL, K::SAR, K::SUPER, K::VOL, K::MACD, K::KDJ, K::RSI, K::WR})
        table[k] = true;
    return table;
}

} // namespace

TEST(BVUserDefaultsKey, RawValuesAreUniqueAndRoundTrip) {
    QSet<QString> seen;
    for (K key : BVUserDefaults::allKeys()) {
        const QString raw = BVUserDefaults::rawValue(key);
        ASSERT_FALSE(raw.isEmpty());
        EXPECT_FALSE(seen.contains(raw)) << raw.toStdString();
        seen.insert(raw);
        EXPECT_EQ(BVUserDefaults::keyFromRawValue(raw), key);
    }
    EXPECT_EQ(BVUserDefaults::rawValue(K::token), "BVTokenKey");
    EXPECT_EQ(BVUserDefaults::rawValue(K::CYXS), "S&RS");
    EXPECT_EQ(BVUserDefaults::rawValue(K::homeActiveKey), "HomeActideKey");
}

TEST(BVUserDefaultsKey, BuildsOnlyFromExactText) {
    EXPECT_EQ(BVUserDefaults::keyFromRawValue("VOLS"), K::VOLS);
    EXPECT_FALSE(BVUserDefaults::keyFromRawValue("vols"));
    EXPECT_FALSE(BVUserDefaults::keyFromRawValue("VOLS "));
    EXPECT_FALSE(BVUserDefaults::keyFromRawValue(""));
}

TEST(BVUserDefaultsKey, DefaultsShowUntilWrittenAndAgainAfterRemoval) {
    for (const auto& table : {settingsDefaults(), shellDefaults()}) {
        BVUserDefaults::registerDefaults(table);
        EXPECT_EQ(BVUserDefaults::string(K::kLinePeriod), "5m");
        EXPECT_EQ(BVUserDefaults::integer(K::kLineInterval), 5);
        EXPECT_EQ(BVUserDefaults::integer(K::kLineIndex), 2);
        EXPECT_EQ(BVUserDefaults::integer(K::kLineShowIndex), 100);
        EXPECT_FLOAT_EQ(BVUserDefaults::floatValue(K::kLineSliderHeight), 0.0f);
        EXPECT_TRUE(BVUserDefaults::boolValue(K::marginRatioReminder));
        EXPECT_FALSE(BVUserDefaults::boolValue(K::quickOrder));
        EXPECT_FALSE(BVUserDefaults::boolValue(K::quickClose));
        EXPECT_FALSE(BVUserDefaults::boolValue(K::equityKey));
        EXPECT_FALSE(BVUserDefaults::boolValue(K::screenAlwaysOn));
        EXPECT_EQ(BVUserDefaults::integer(K::tabBarIndex), 0);
        EXPECT_FALSE(BVUserDefaults::boolValue(K::MAS));

        BVUserDefaults::set(false, K::followSystem);
        EXPECT_FALSE(BVUserDefaults::boolValue(K::followSystem));
        BVUserDefaults::set(QVariant(), K::followSystem);
        EXPECT_TRUE(BVUserDefaults::boolValue(K::followSystem));
    }
    EXPECT_TRUE(BVUserDefaults::boolValue(K::MACD));
}

TEST(BVUserDefaultsKey, IndicatorOrderResetsOncePerVersion) {
    const QString orderKey = BVUserDefaults::rawValue(K::chartIndicatorOrderKey);
    BVUserDefaults::checkAppVersion("1.0.0");  // first start writes the default order
    EXPECT_EQ(BVUserDefaults::array(K::chartIndicatorOrderKey), BVUserDefaults::defaultIndicatorOrder());
    EXPECT_EQ(BVUserDefaults::string(K::lastLaunchedAppVersion), "1.0.0");

    const QVariantList reordered = {QVariantList{"MA", "S&R"}, QVariantList{"WR"}};
    BVUserDefaults::set(reordered, K::chartIndicatorOrderKey);
    BVUserDefaults::checkAppVersion("1.0.0");
    EXPECT_EQ(BVUserDefaults::array(K::chartIndicatorOrderKey), reordered);

    BVUserDefaults::checkAppVersion("1.1.0");
    EXPECT_EQ(BVUserDefaults::array(K::chartIndicatorOrderKey), BVUserDefaults::defaultIndicatorOrder());
    BVUserDefaults::set(reordered, K::chartIndicatorOrderKey);
    BVUserDefaults::checkAppVersion("1.1.0");
    EXPECT_EQ(BVUserDefaults::array(K::chartIndicatorOrderKey), reordered);
}

TEST(SessionToken, LivesInTheKeychainNotTheSettingsFile) {
    EXPECT_EQ(BVUserDefaults::sessionToken(), "");
    BVUserDefaults::set(QStringLiteral("abc"), K::token);
    EXPECT_EQ(BVUserDefaults::sessionToken(), "abc");
    EXPECT_EQ(BVUserDefaults::string(K::token), "abc");
    EXPECT_FALSE(sys::UserDefaults::standard().contains("BVTokenKey"));
    EXPECT_EQ(sys::Keychain::password(keychainService(), "BVTokenKey"), "abc");

    BVUserDefaults::set(QStringLiteral(""), K::token);  // signed out
    EXPECT_EQ(BVUserDefaults::sessionToken(), "");
}

TEST(SessionToken, MovesATokenLeftInTheSettingsFile) {
    sys::UserDefaults::standard().set(QStringLiteral("old-token"), "BVTokenKey");
    EXPECT_EQ(BVUserDefaults::sessionToken(), "old-token");
    EXPECT_FALSE(sys::UserDefaults::standard().contains("BVTokenKey"));
    EXPECT_EQ(sys::Keychain::password(keychainService(), "BVTokenKey"), "old-token");
    EXPECT_EQ(BVUserDefaults::sessionToken(), "old-token");
}
