#include "foundation/models/account/BVBillInfo.h"
#include "foundation/models/account/BVIpInfoModel.h"
#include "foundation/models/trade/BVProductModel.h"
#include "foundation/models/account/BVRealStatusModel.h"
#include "foundation/models/account/BVUserModel.h"
#include "foundation/models/account/BVVersionInfoModel.h"
#include "foundation/settings/BVVersionUpdatesViewModel.h"
#include "rx/BehaviorRelay.h"
#include "rx/PublishSubject.h"
#include "rx/SharingScheduler.h"
#include "rx/TestScheduler.h"
#include "support/JsonText.h"
#include "sys/JSON.h"

#include <gtest/gtest.h>

namespace {
using bvtest::json;
} // namespace

TEST(UserModel, DecodesLeniently) {
    const BVUserModel user(json(R"({"user_id":1024,"nickname":null,"email":"a@b.c","coupons":"9","hasLatest":"1",
        "billInfo":{"amount":"12.5","mamount":3},"open_moni":"YES","default_wallet2_id":"w7"})"));
    EXPECT_EQ(user.userId, "1024");
    EXPECT_EQ(user.nickname, "");
    EXPECT_EQ(user.email, "a@b.c");
    EXPECT_EQ(user.coupons, "0");
    EXPECT_EQ(user.hasLatest, "0");
    EXPECT_EQ(user.billInfo().amount, "12.5");
    EXPECT_EQ(user.billInfo().mAmount, "3");
    EXPECT_EQ(user.defaultWalletId, "w7");
    EXPECT_FALSE(user.avatarImage);
    EXPECT_TRUE(user.demoOpen);

    const BVUserModel bare(json(R"({"id":"1"})"));
    EXPECT_EQ(bare.billInfo(), BVBillInfo());
    EXPECT_EQ(BVUserModel(json("[1,2]")).id, "");

    struct Case {
        const char* text;
        bool expected;
    };
    for (const Case& c : {Case{R"({"open_moni":1})", true}, Case{R"({"open_moni":true})", true},
                          Case{R"({"open_moni":"t"})", true}, Case{R"({"open_moni":"2"})", false},
                          Case{R"({"open_moni":"no"})", false}, Case{R"({})", false}})
        EXPECT_EQ(BVUserModel(json(c.text)).demoOpen, c.expected) << c.text;
}

TEST(VersionAndIpRecords, Decode) {
    const BVVersionInfoModel version(json(R"({"enforce":1,"newversion":"2.0.0","ios_download_url":"https://x.test/app",
        "upgradetext":"Faster","show_pageid_arr":["home",3]})"));
    EXPECT_EQ(version.enforce, "1");
    EXPECT_EQ(version.newVersion, "2.0.0");
    EXPECT_EQ(version.showPageIdArr, (QStringList{"home", "3"}));
    EXPECT_TRUE(BVVersionInfoModel(json(R"({"show_pageid_arr":"home"})")).showPageIdArr.isEmpty());

    const BVIpInfoModel ip(json(R"({"ip":"10.0.0.1","country":"SG"})"));
    EXPECT_EQ(ip.country, "SG");
}

TEST(ProductRecords, Decode) {
    const BVProductModel product(json(R"({"id":5,"hq_prono":"XAUUSD","jingdu":"+3","buy_price":"1.5","sale_price":2,
        "thread_data":["1.5","x",2]})"));
    EXPECT_EQ(product.id, "5");
    EXPECT_EQ(product.priceDigits, 3);
    EXPECT_EQ(product.buyPrice, 1.5);
    EXPECT_EQ(product.salePrice, 2);
    EXPECT_EQ(product.threadData, (QList<double>{1.5, 0, 2}));
    EXPECT_TRUE(product.originData);
    EXPECT_EQ(product.openPrice, 1.0);
    EXPECT_EQ(BVProductModel(json(R"({"jingdu":" 4"})")).priceDigits, 2);

    // Every price field reads a number, a decimal text and a flag alike; anything else is 0.
    const struct { const char* value; double price; } prices[] = {
        {"1.25", 1.25}, {"\"1.25\"", 1.25}, {"true", 1}, {"false", 0}, {"\"x\"", 0}, {"\" 1\"", 0},
        {"null", 0}, {"[1]", 0}};
    for (const auto& row : prices) {
        const BVProductModel priced(sys::JSON::parse(QStringLiteral(R"({"buy_price":%1,"max_price":%1})").arg(row.value).toUtf8()));
        EXPECT_EQ(priced.buyPrice, row.price) << row.value;
        EXPECT_EQ(priced.maxPrice, row.price) << row.value;
    }

    const BVProductCategoryModel category(json(R"({"id":"1","name":"FX","child":[{"id":"9","industry":[{"id":"2","name":"Banks"}]}]})"));
    ASSERT_EQ(category.country.size(), 1);
    EXPECT_EQ(category.country[0].industry[0].name, "Banks");
    EXPECT_TRUE(BVProductCategoryModel(json(R"({"id":"1"})")).country.isEmpty());
}

TEST(RealStatusRecord, ReadsEveryFieldAsText) {
    const std::pair<const char*, const char*> statuses[] = {
        {R"({"status":2})", "2"}, {R"({"status":"2"})", "2"}, {R"({"status":true})", "true"}, {R"({})", ""}};
    for (const auto& [text, status] : statuses) EXPECT_EQ(BVRealStatusModel(json(text)).status, status) << text;
    const BVRealStatusModel full(json(R"({"family_name":"Shah","valid_time":"2031","status_memo":null,"card_type":["x"]})"));
    EXPECT_EQ(full.familyName, "Shah");
    EXPECT_EQ(full.validTime, "2031");
    EXPECT_EQ(full.statusMemo, "");
    EXPECT_EQ(full.cardType, "");
}

class VersionPromptTest : public testing::Test {
protected:
    std::shared_ptr<rx::TestScheduler> scheduler = rx::TestScheduler::make();
    rx::SharingScheduler::Mock mock{scheduler};
    rx::BehaviorRelay<std::optional<BVVersionInfoModel>> store{std::nullopt};
    rx::PublishSubject<rx::Unit> taps;
    QList<QUrl> opened;
    BVVersionUpdatesViewModel viewModel{store.asObservable(), [this](const QUrl& url) { opened << url; }};
    BVVersionUpdatesViewModel::VersionOutput output = viewModel.transform({taps.asObservable()});

    QString version, content;
    bool coerce = true;

    void SetUp() override {
        output.version.drive([this](const QString& v) { version = v; });
        output.updateContent.drive([this](const QString& v) { content = v; });
        output.isCoerce.drive([this](bool v) { coerce = v; });
        scheduler->start();
    }
    void publish(const char* text) {
        store.accept(BVVersionInfoModel(json(text)));
        scheduler->start();
    }
};

TEST_F(VersionPromptTest, StartsEmptyAndFollowsTheStore) {
    EXPECT_EQ(version, "");
    EXPECT_EQ(content, "");
    EXPECT_FALSE(coerce);
    taps.onNext({});
    EXPECT_TRUE(opened.isEmpty());

    publish(R"({"enforce":"1","newversion":"2.0","upgradetext":"New","ios_download_url":"https://x.test/a"})");
    EXPECT_EQ(version, "2.0");
    EXPECT_EQ(content, "New");
    EXPECT_TRUE(coerce);
    publish(R"({"enforce":"0","newversion":"2.1","ios_download_url":"https://x.test/b"})");
    EXPECT_FALSE(coerce);
    publish(R"({"newversion":"2.2"})");
    EXPECT_FALSE(coerce);
}

TEST_F(VersionPromptTest, EachTapOpensTheLastUsableAddress) {
    publish(R"({"ios_download_url":"https://x.test/app"})");
    publish(R"({"ios_download_url":"not a url"})");
    // Only https: what the server sends must not open a file, a share, a script, mail or plain http.
    for (const char* refused : {R"({"ios_download_url":"file:///etc/passwd"})", R"({"ios_download_url":"smb://host/share"})",
                                R"x({"ios_download_url":"javascript:alert(1)"})x", R"({"ios_download_url":"mailto:a@x.test"})",
                                R"({"ios_download_url":"http://x.test/app"})", R"({"ios_download_url":"https:///no-host"})"})
        publish(refused);
    taps.onNext({});
    taps.onNext({});
    EXPECT_EQ(opened, (QList<QUrl>{QUrl("https://x.test/app"), QUrl("https://x.test/app")}));
}
