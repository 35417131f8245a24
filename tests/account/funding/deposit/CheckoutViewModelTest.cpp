// The checkouts' view model: the order load and the voucher photo's one submission at a time.
#include "account/checkout/BVCheckoutViewModel.h"
#include "account/endpoints/BVAccountEndpoints.h"
#include "network/BVNetworkEndpoints.h"
#include "rx/Rx.h"
#include "support/FakeRequests.h"
#include "support/FakeToast.h"
#include "support/JsonText.h"
#include "support/VirtualTime.h"
#include "sys/Localization.h"

#include <gtest/gtest.h>

namespace {

using bvtest::json;
using CheckoutVM = BVCheckoutViewModel;

struct CheckoutScreen {
    explicit CheckoutScreen(CheckoutVM::Kind kind) : vm(std::make_shared<CheckoutVM>(kind, CheckoutVM::Services{requests, toast})) {
        requests->answers.insert_or_assign(BVCase::bankCheckout,
                                           json(R"({"orderinfo":{"ordersn":"CZ1","payprice":"725.00"},"payinfo":{"pay_bankname":"Bank"}})"));
        requests->answers.insert_or_assign(BVCase::usdtCheckout, json(R"({"payinfo":[{"addr":"T1"}]})"));
        requests->answers.insert_or_assign(BVCase::uploadFile, json(R"({"url":"http://127.0.0.1/uploads/1/a.jpg"})"));
        requests->answers.insert_or_assign(BVCase::checkoutVoucher, json("{}"));
        out = vm->transform({QStringLiteral("D1"), getData.asObservable(), image.asObservable(), submit.asObservable()});
        bag.insert(out->submitted.drive([this](const rx::Unit&) { ++submitted; }));
        bag.insert(out->bankModel.drive([this](const BVBankCheckoutModel& m) { bank = m; }));
        bag.insert(out->cryptoModel.drive([this](const BVCryptoCheckoutModel& m) { crypto = m; }));
        bag.insert(out->submitEnabled.drive([this](bool e) { enabled = e; }));
        getData.onNext({});
        time.flush();
    }
    void tap() {
        submit.onNext({});
        time.flush();
    }
    bvtest::VirtualTime time;
    std::shared_ptr<bvtest::FakeRequests> requests = std::make_shared<bvtest::FakeRequests>();
    std::shared_ptr<bvtest::FakeToast> toast = std::make_shared<bvtest::FakeToast>();
    std::shared_ptr<CheckoutVM> vm;
    rx::PublishSubject<rx::Unit> getData, submit;
    rx::BehaviorSubject<std::optional<QByteArray>> image{std::nullopt};
    std::optional<CheckoutVM::CheckoutOutput> out;
    std::optional<BVBankCheckoutModel> bank;
    std::optional<BVCryptoCheckoutModel> crypto;
    bool enabled = true;
    int submitted = 0;
    rx::DisposeBag bag;
};

} // namespace

TEST(CheckoutViewModel, LoadsTheOrderOfItsKind) {
    CheckoutScreen bankScreen(CheckoutVM::Kind::bank);
    ASSERT_TRUE(bankScreen.bank);
    EXPECT_EQ(bankScreen.bank->orderInfo.payprice, "725.00");
    EXPECT_EQ(bankScreen.requests->lastBody(BVCase::bankCheckout).value("orderid"), "D1");
    CheckoutScreen cryptoScreen(CheckoutVM::Kind::crypto);
    ASSERT_TRUE(cryptoScreen.crypto);
    EXPECT_EQ(cryptoScreen.crypto->payInfo.first().addr, "T1");
    EXPECT_EQ(cryptoScreen.requests->count(BVCase::bankCheckout), 0);
}

TEST(CheckoutViewModel, SendsTheVoucherOnceAndOnlyWithAnAddress) {
    CheckoutScreen screen(CheckoutVM::Kind::bank);
    EXPECT_FALSE(screen.enabled);
    screen.tap();  // no photo yet
    EXPECT_EQ(screen.requests->count(BVCase::uploadFile), 0);
    screen.image.onNext(QByteArray("jpeg"));
    screen.time.flush();
    EXPECT_TRUE(screen.enabled);

    screen.requests->hold(BVCase::uploadFile);
    screen.tap();
    screen.tap();  // ignored while the first runs
    EXPECT_EQ(screen.requests->count(BVCase::uploadFile), 1);
    screen.requests->release(BVCase::uploadFile, json(R"({"size":"4"})"));  // no address
    screen.time.flush();
    EXPECT_EQ(screen.requests->count(BVCase::checkoutVoucher), 0);
    EXPECT_EQ(screen.toast->texts(), QStringList{sys::localized("解析错误")});
    EXPECT_EQ(screen.submitted, 0);

    screen.requests->stopHolding(BVCase::uploadFile);
    screen.tap();
    EXPECT_EQ(screen.requests->count(BVCase::checkoutVoucher), 1);
    const QJsonObject body = screen.requests->lastBody(BVCase::checkoutVoucher);
    EXPECT_EQ(body.value("orderid"), "D1");
    EXPECT_EQ(body.value("cert_img"), "http://127.0.0.1/uploads/1/a.jpg");
    EXPECT_EQ(screen.submitted, 1);
    // The toast comes 0.1 s after the screen was told, also when the screen and its view model have
    // gone by then.
    EXPECT_EQ(screen.toast->texts().size(), 1);
    screen.bag = rx::DisposeBag();
    screen.vm.reset();
    screen.time.scheduler->advanceBy(std::chrono::milliseconds(99));
    EXPECT_EQ(screen.toast->texts().size(), 1);
    screen.time.scheduler->advanceBy(std::chrono::milliseconds(1));
    EXPECT_EQ(screen.toast->texts().last(), sys::localized("提交成功"));
}
