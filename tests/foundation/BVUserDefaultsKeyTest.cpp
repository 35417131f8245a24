#include "account/keys/BVAccountUserDefaultsKeys.h"
#include "base/keys/BVBaseUserDefaultsKeys.h"
#include "chart/keys/BVChartUserDefaultsKeys.h"
#include "foundation/device/KeychainService.h"
#include "foundation/keys/BVFoundationUserDefaultsKeys.h"
#include "foundation/keys/BVUserDefaults.h"
#include "foundation/keys/BVUserDefaultsKey.h"
#include "shared/keys/BVSharedUserDefaultsKeys.h"
#include "sys/Keychain.h"
#include "sys/UserDefaults.h"
#include "trade/keys/BVTradeUserDefaultsKeys.h"

#include <gtest/gtest.h>

namespace K = BVUserDefaultsKey;

namespace {

// The seventeen defaults every start registers in the settings screens' own table.
std::map<K::Key, QVariant> settingsDefaults() {
    return {{K::followSystem, true},     {K::secureModeKey, true},   {K::marginRatioReminder, true},
            {K::tradeDisplayTypeKey, 2}, {K::colorPreferenceKey, 1}, {K::tradeTypeKey, 1},
            {K::searchHistory, QVariantList()}, {K::fundingPanel, 2}, {K::kLinePeriod, QStringLiteral("5m")},
            {K::kLineInterval, 5},       {K::kLineIndex, 2},         {K::kLineShowIndex, 100},
            {K::kLineSliderHeight, 0.0}, {K::CYXS, true},            {K::SARS, true},
            {K::SUPERS, true},           {K::VOLS, true}};
}

// The shell's table: the seventeen above and the eleven indicator switches.
std::map<K::Key, QVariant> shellDefaults() {
    auto table = settingsDefaults();
    for (K::Key k : {K::CYX, K::MA, K::EMA, K::BOLL, K::SAR, K::SUPER, K::VOL, K::MACD, K::KDJ, K::RSI, K::WR})
        table[k] = true;
    return table;
}

} // namespace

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
    BVUserDefaults::checkAppVersion("1.0.0");  // first start writes the default order
    EXPECT_EQ(BVUserDefaults::array(K::chartIndicatorOrderKey), BVUserDefaults::defaultIndicatorOrder());
    EXPECT_EQ(BVUserDefaults::string(K::lastLaunchedAppVersion), "1.0.0");

    // A reordered list survives a start of the same version, not the first start of a new one,
    // however well formed it is; the new version's later starts keep the user's order again.
    const QVariantList partial = {QVariantList{"MA", "S&R"}, QVariantList{"WR"}};
    const QVariantList mine = {QVariantList{"EMA", "S&R", "SAR", "SUPER", "MA", "BOLL"}, QVariantList{"WR", "VOL", "MACD", "KDJ", "RSI"}};
    int version = 1;
    for (const QVariantList& order : {partial, mine}) {
        BVUserDefaults::set(order, K::chartIndicatorOrderKey);
        BVUserDefaults::checkAppVersion(QStringLiteral("1.%1.0").arg(version - 1));
        EXPECT_EQ(BVUserDefaults::array(K::chartIndicatorOrderKey), order) << "the same version";
        BVUserDefaults::checkAppVersion(QStringLiteral("1.%1.0").arg(version));
        EXPECT_EQ(BVUserDefaults::array(K::chartIndicatorOrderKey), BVUserDefaults::defaultIndicatorOrder()) << "an update";
        EXPECT_EQ(BVUserDefaults::string(K::lastLaunchedAppVersion), QStringLiteral("1.%1.0").arg(version));
        BVUserDefaults::set(order, K::chartIndicatorOrderKey);
        BVUserDefaults::checkAppVersion(QStringLiteral("1.%1.0").arg(version));
        EXPECT_EQ(BVUserDefaults::array(K::chartIndicatorOrderKey), order) << "once per version";
        ++version;
    }
}

TEST(BVUserDefaultsKey, IndicatorOrderReadsOnlyListsOfTexts) {
    EXPECT_TRUE(BVUserDefaults::indicatorOrder().isEmpty());
    BVUserDefaults::set(BVUserDefaults::defaultIndicatorOrder(), K::chartIndicatorOrderKey);
    const QList<QStringList> order = BVUserDefaults::indicatorOrder();
    ASSERT_EQ(order.size(), 2);
    EXPECT_EQ(order[0].first(), "S&R");
    EXPECT_EQ(order[1].last(), "WR");
    for (const QVariant& value : {QVariant(QVariantList{QVariantList{"MA"}, QVariantList{1}}), QVariant(QVariantList{"MA"}),
                                  QVariant(QStringLiteral("MA"))}) {
        BVUserDefaults::set(value, K::chartIndicatorOrderKey);
        EXPECT_TRUE(BVUserDefaults::indicatorOrder().isEmpty()) << value.toString().toStdString();
    }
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
