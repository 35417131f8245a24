#include "foundation/BVLanguageManager.h"
#include "foundation/keys/BVFoundationUserDefaultsKeys.h"
#include "foundation/keys/BVUserDefaults.h"
#include "sys/Localization.h"
#include "sys/UserDefaults.h"

#include <QGuiApplication>
#include <QWidget>
#include <gtest/gtest.h>

namespace {

struct PreferredScope {
    explicit PreferredScope(QStringList languages) { BVLanguageManager::setPreferredLanguagesOverride(languages); }
    ~PreferredScope() {
        BVLanguageManager::setPreferredLanguagesOverride(std::nullopt);
        BVLanguageManager::shared().applyLayoutDirection("en");
        sys::Localization::setLanguage("en");
    }
};

} // namespace

TEST(BVLanguageManager, TableHasSeventeenLanguagesInOrder) {
    const auto& data = BVLanguageManager::shared().data();
    ASSERT_EQ(data.size(), 17);
    EXPECT_EQ(data.first().languageCode, "en");
    EXPECT_EQ(data[1].name, QString::fromUtf8("Português (Brasil)"));
    EXPECT_EQ(data[12].languageCode, "zh-Hant");
    EXPECT_EQ(data.last().languageCode, "ar");
    for (const auto& row : data) EXPECT_FALSE(row.isCheck);
}

TEST(BVLanguageManager, ResolvesFromPreferredLanguages) {
    struct Case {
        QStringList preferred;
        const char* expected;
    };
    const Case cases[] = {
        {{"pt-BR"}, "pt-BR"},   {{"pt-PT"}, "en"},      {{"es-MX"}, "es"}, {{"zh-Hant-TW"}, "zh-Hant"},
        {{"zh-Hans-CN"}, "zh-Hans"}, {{"zh-HK"}, "en"}, {{"ar-SA"}, "ar"}, {{}, "en"},
        {{"de-AT", "fr"}, "de"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(BVLanguageManager::resolveLanguage(std::nullopt, c.preferred), c.expected) << c.preferred.join(',').toStdString();
    EXPECT_EQ(BVLanguageManager::resolveLanguage(QStringLiteral("xx"), {"de"}), "xx");
}

TEST(BVLanguageManager, StoredChoiceWinsOverLaterSystemChanges) {
    PreferredScope scope({"pt-BR"});
    auto& manager = BVLanguageManager::shared();
    EXPECT_EQ(manager.currentLanguage(), "pt-BR");
    manager.setLanguage(manager.currentLanguage());  // what the launch does
    BVLanguageManager::setPreferredLanguagesOverride(QStringList{"fr"});
    EXPECT_EQ(manager.currentLanguage(), "pt-BR");
    EXPECT_EQ(sys::UserDefaults::standard().stringArray("AppleLanguages"), QStringList{"pt-BR"});
    EXPECT_EQ(BVUserDefaults::string(BVUserDefaultsKey::languageCode), "pt-BR");
}

TEST(BVLanguageManager, ArabicFlipsLayoutForExistingAndNewWidgets) {
    PreferredScope scope({"en"});
    QWidget before;
    BVLanguageManager::shared().setLanguage("ar");
    EXPECT_EQ(QGuiApplication::layoutDirection(), Qt::RightToLeft);
    EXPECT_EQ(before.layoutDirection(), Qt::RightToLeft);
    QWidget after;
    EXPECT_EQ(after.layoutDirection(), Qt::RightToLeft);
    EXPECT_EQ(sys::Localization::language(), "ar");

    BVLanguageManager::shared().setLanguage("en");
    EXPECT_EQ(before.layoutDirection(), Qt::LeftToRight);
    EXPECT_EQ(after.layoutDirection(), Qt::LeftToRight);
    EXPECT_TRUE(BVLanguageManager::isRightToLeft("he"));
    EXPECT_FALSE(BVLanguageManager::isRightToLeft("ar-SA"));
}

TEST(AppVersionString, FallsBackWithoutABuildVersion) {
    const QString saved = QCoreApplication::applicationVersion();
    QCoreApplication::setApplicationVersion(QString());
    EXPECT_EQ(appVersionString(), "1.0.0");
    QCoreApplication::setApplicationVersion("2.3.4");
    EXPECT_EQ(appVersionString(), "2.3.4");
    QCoreApplication::setApplicationVersion(saved);
}
