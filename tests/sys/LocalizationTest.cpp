#include "sys/Localization.h"

#include <QThreadPool>
#include <gtest/gtest.h>

using sys::Localization;

namespace {

// Two made-up languages come with this test program: "zz" (a.tsv, b.tsv and a file that is not a
// table) and "yy".
class LocalizationTest : public testing::Test {
protected:
    void SetUp() override { saved = Localization::language(); }
    void TearDown() override { Localization::setLanguage(saved); }
    QString saved;
};

} // namespace

TEST_F(LocalizationTest, MergesEveryTableOfTheLanguageFolder) {
    Localization::setLanguage("zz");
    struct Case {
        QString source;
        QString expected;
    };
    const Case cases[] = {
        {"保存", "Save"},                                       // only .tsv files count
        {"确定", "OK"},                                         // from the second file
        {"取消", "Dismiss"},                                     // the later file wins; notes column dropped
        {"第一行\n第二行", "First line\nSecond line"},          // escapes in both columns
        {"带\\反斜杠", "With \\ backslash and \t tab"},
        {"空", "空"},                                             // empty translation: the source
        {"没有", "没有"},                                         // no entry: the source
        {"", ""},
    };
    for (const Case& c : cases) EXPECT_EQ(sys::localized(c.source), c.expected) << c.source.toStdString();
}

TEST_F(LocalizationTest, FollowsTheCurrentLanguage) {
    Localization::setLanguage("yy");
    EXPECT_EQ(sys::localized("保存"), "Speichern");
    Localization::setLanguage("zz");
    EXPECT_EQ(sys::localized("保存"), "Save");
    EXPECT_EQ(Localization::lookup("保存", "yy"), "Speichern");
    Localization::setLanguage("no-such-language");
    EXPECT_EQ(sys::localized("保存"), "Save"); // the app's English table
}

// A text the language's table lacks shows its English entry, then its source; the Chinese
// languages go to the source at once.
TEST_F(LocalizationTest, AMissingEntryFallsBackToEnglishThenToTheSource) {
    struct Case {
        const char* language;
        QString source;
        QString expected;
    };
    const Case cases[] = {
        {"yy", "确定", "Confirm"},          // not in yy: the app's English table
        {"yy", "没有", "没有"},              // in no table: the source
        {"zz", "空", "空"},                  // an empty translation counts as none, and English has none
        {"zh-HK", "确定", "确定"},           // a Chinese language without the text: the source, not English
        {"zh-Hans", "确定", "确定"},         // the source language
        {"en", "没有", "没有"},
    };
    for (const Case& c : cases) EXPECT_EQ(Localization::lookup(c.source, c.language), c.expected) << c.language;
}

// Every language of the language list has its own table in the app's resources, and a handful of
// known texts resolve in each.
TEST_F(LocalizationTest, KnownTextsResolveInEveryLanguage) {
    struct Case {
        const char* language;
        QString buy, stopLoss, pendingOrders;
    };
    const Case cases[] = {
        {"en", "Buy", "Stop loss", "Pending orders"},
        {"pt-BR", "Comprar", "Stop loss", "Ordens pendentes"},
        {"es", "Comprar", "Stop loss", "Órdenes pendientes"},
        {"ms", "Beli", "Henti rugi", "Pesanan tertunda"},
        {"id", "Beli", "Stop loss", "Order tertunda"},
        {"ko", "매수", "손절", "대기주문"},
        {"th", "ซื้อ", "ตัดขาดทุน", "คำสั่งรอดำเนินการ"},
        {"vi", "Mua", "Cắt lỗ", "Lệnh chờ"},
        {"de", "Kaufen", "Stop-Loss", "Pending Orders"},
        {"fr", "Acheter", "Stop loss", "Ordres en attente"},
        {"hi", "खरीदें", "स्टॉप लॉस", "पेंडिंग ऑर्डर"},
        {"ja", "買い", "損切り", "予約注文"},
        {"zh-Hant", "買入", "止損", "掛單交易"},
        {"zh-Hans", "买入", "止损", "挂单交易"},
        {"pl", "Kup", "Stop loss", "Zlecenia oczekujące"},
        {"tr", "Al", "Zarar durdur", "Bekleyen emirler"},
        {"ar", "شراء", "وقف الخسارة", "الأوامر المعلّقة"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Localization::lookup("买入", c.language), c.buy) << c.language;
        EXPECT_EQ(Localization::lookup("止损", c.language), c.stopLoss) << c.language;
        EXPECT_EQ(Localization::lookup("挂单交易", c.language), c.pendingOrders) << c.language;
        // A source that names its text has an entry even in the source language.
        EXPECT_NE(Localization::lookup("挂单说明描述", c.language), "挂单说明描述") << c.language;
        // Placeholders stay in place.
        EXPECT_TRUE(Localization::lookup("距离开市还剩", c.language).contains("%1")) << c.language;
    }
}

TEST_F(LocalizationTest, LookupsFromManyThreadsWhileTheLanguageChanges) {
    Localization::reload();
    Localization::setLanguage("zz");
    std::atomic<int> wrong = 0;
    QThreadPool pool;
    pool.setMaxThreadCount(4);
    for (int t = 0; t < 4; ++t)
        pool.start([&] {
            for (int i = 0; i < 500; ++i) {
                const QString s = sys::localized("保存");
                if (s != "Save" && s != "Speichern") ++wrong;
            }
        });
    for (int i = 0; i < 200; ++i) Localization::setLanguage(i % 2 ? "zz" : "yy");
    pool.waitForDone();
    EXPECT_EQ(wrong, 0);
}
