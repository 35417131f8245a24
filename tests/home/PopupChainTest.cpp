// The popup chain's links: which popup shows on which tab, how the counts go down, that closing a
// popup hands on, and that a coupon claim is sent once however often it is tapped.
#include "foundation/BVAfficheModel.h"
#include "foundation/BVHomeActiveModel.h"
#include "foundation/BVHomeCouponModel.h"
#include "foundation/BVVersionInfoModel.h"
#include "foundation/stores/BVStartupStore.h"
#include "home/popups/BVHomeCouponViewModel.h"
#include "home/popups/BVPopupHandler.h"
#include "home/popups/BVPopupViews.h"
#include "kit/Label.h"
#include "kit/control/Button.h"
#include "kit/window/Window.h"
#include "rx/Rx.h"
#include "support/FakeRequests.h"
#include "support/WindowTest.h"
#include "sys/JSON.h"

#include <QJsonArray>
#include <QJsonObject>
#include <gtest/gtest.h>

namespace {

QJsonArray pages(std::initializer_list<const char*> ids) {
    QJsonArray array;
    for (const char* id : ids) array.append(QString::fromLatin1(id));
    return array;
}

void storeAffiche(const char* id, const char* nums, std::initializer_list<const char*> on) {
    BVAfficheModel(sys::JSON(QJsonObject{{"id", id}, {"title", "Notice"}, {"content", "<p>Body <script>x()</script></p>"}, {"nums", nums},
                                         {"show_pageid_arr", pages(on)}}))
        .save();
}

void storeCoupon(const char* id, const char* nums, std::initializer_list<const char*> on) {
    BVHomeCouponModel(sys::JSON(QJsonObject{{"id", id}, {"name", "Welcome"}, {"money", "20"}, {"show_nums", nums}, {"show_pageid_arr", pages(on)}}))
        .save();
}

void storeActive(const char* nums, std::initializer_list<const char*> on) {
    BVHomeActiveModel(sys::JSON(QJsonObject{{"id", "7"}, {"page_url", "https://brisvale.example/a"}, {"show_nums", nums}, {"show_pageid_arr", pages(on)}}))
        .save();
}

struct PopupChainTest : bvtest::WindowTest {
    void SetUp() override {
        BVAfficheModel::remove();
        BVHomeCouponModel::remove();
        BVHomeActiveModel::remove();
        window->makeKeyAndVisible();
    }
    void TearDown() override {
        BVAfficheModel::remove();
        BVHomeCouponModel::remove();
        BVHomeActiveModel::remove();
        bvtest::WindowTest::TearDown();
    }
    template <class View> View* shown() const {
        for (QObject* child : window->children())
            if (auto* view = qobject_cast<View*>(child); view && !view->isHidden()) return view;
        return nullptr;
    }
};

} // namespace

TEST(PopupRules, PageIdsMatchExactlyAndCountsStopAtZero) {
    EXPECT_TRUE(BVPopupRules::showsOn({"home", "order"}, "home"));
    EXPECT_FALSE(BVPopupRules::showsOn({"Home", " home"}, "home"));
    EXPECT_FALSE(BVPopupRules::showsOn({}, "home"));
    EXPECT_FALSE(BVPopupRules::countedApplies("0", {"home"}, "home"));
    EXPECT_TRUE(BVPopupRules::countedApplies("", {"home"}, "home"));
    EXPECT_TRUE(BVPopupRules::countedApplies("-1", {"home"}, "home"));
    EXPECT_FALSE(BVPopupRules::countedApplies("3", {"order"}, "home"));

    BVVersionInfoModel version;
    version.enforce = QStringLiteral("1");
    version.showPageIdArr = {QStringLiteral("home")};
    EXPECT_FALSE(BVPopupRules::versionApplies(version, "home")) << "no new version, even forced";
    version.newVersion = QStringLiteral("2.0.0");
    EXPECT_TRUE(BVPopupRules::versionApplies(version, "home"));
    EXPECT_FALSE(BVPopupRules::versionApplies(std::nullopt, "home"));
}

TEST(PopupRules, CouponAmounts) {
    for (auto [money, text] : {std::pair{"100.50", "100.5"}, {"20", "20"}, {"1234.5678", "1234.568"}, {"abc", "abc"}, {" 5", " 5"}})
        EXPECT_EQ(couponAmountText(QString::fromLatin1(money)), QString::fromLatin1(text)) << money;
}

// The announcement counts down once per showing; at "0" it never comes back, on any tab. Closing
// it hands on: the coupon decides then, and the activity advert after it.
TEST_F(PopupChainTest, CountsGoDownAndClosingHandsOn) {
    storeAffiche("5", "1", {"home", "order"});
    storeCoupon("55", "", {"home"});
    BVStartupStore::shared().afficheData().accept(BVAfficheModel::load());
    BVPopupLinks::run(QStringLiteral("order"));
    run();
    ASSERT_NE(shown<BVAfficheView>(), nullptr);
    EXPECT_EQ(BVAfficheModel::load()->nums, "0");
    const QString body = shown<BVAfficheView>()->contentLabel()->text();
    EXPECT_TRUE(body.startsWith("Body") && !body.contains('<')) << body.toStdString() << ": markup is read as text";
    EXPECT_EQ(shown<BVHomeCouponView>(), nullptr);

    shown<BVAfficheView>()->closeButtonAction();
    run();
    flushDeletes();
    EXPECT_EQ(shown<BVAfficheView>(), nullptr);
    EXPECT_EQ(shown<BVHomeCouponView>(), nullptr) << "the coupon is not for the positions tab";
    EXPECT_EQ(BVHomeCouponModel::load()->showNums, "") << "a foreign tab leaves the count";

    BVPopupLinks::run(QStringLiteral("home"));
    run();
    EXPECT_EQ(shown<BVAfficheView>(), nullptr) << "a used-up announcement stays away";
    ASSERT_NE(shown<BVHomeCouponView>(), nullptr);
    EXPECT_EQ(BVHomeCouponModel::load()->showNums, "-1") << "an empty count is shown on every run";
}

// A forced update has no close button and nothing after it shows.
TEST_F(PopupChainTest, ForcedVersionEndsTheChain) {
    storeAffiche("5", "2", {"home"});
    BVVersionInfoModel version;
    version.enforce = QStringLiteral("1");
    version.newVersion = QStringLiteral("9.9.9");
    version.showPageIdArr = {QStringLiteral("home")};
    BVStartupStore::shared().versionInfo().accept(version);
    BVPopupLinks::run(QStringLiteral("home"));
    run();
    EXPECT_EQ(shown<BVAfficheView>(), nullptr);
    EXPECT_EQ(BVAfficheModel::load()->nums, "2");
    BVStartupStore::shared().versionInfo().accept(std::nullopt);
}

// Taps while a claim runs are ignored: one request, one way out.
TEST_F(PopupChainTest, ACouponClaimIsSentOnce) {
    storeCoupon("55", "3", {"home"});
    auto requests = std::make_shared<bvtest::FakeRequests>();
    requests->hold(BVAPI::Case::pickUpActivities);
    BVHomeCouponViewModel viewModel(requests);
    rx::PublishSubject<rx::Unit> taps;
    int successes = 0;
    rx::DisposeBag bag;
    viewModel.transform({taps.asObservable()}).getSuccess.subscribe([&successes](const rx::Unit&) { ++successes; }).disposed(bag);
    taps.onNext(rx::Unit());
    taps.onNext(rx::Unit());
    EXPECT_EQ(requests->count(BVAPI::Case::pickUpActivities), 1);
    EXPECT_EQ(requests->lastBody(BVAPI::Case::pickUpActivities).value("coupon_id").toString(), "55");
    requests->release(BVAPI::Case::pickUpActivities, sys::JSON(QJsonObject()));
    EXPECT_EQ(successes, 1);
    taps.onNext(rx::Unit());
    EXPECT_EQ(requests->count(BVAPI::Case::pickUpActivities), 2) << "after the answer a tap claims again";
}
