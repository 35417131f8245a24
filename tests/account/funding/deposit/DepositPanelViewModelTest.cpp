// The deposit amount card's view model: one current amount from typing, presets and vouchers, and
// what follows from it.
#include "account/deposit/BVDepositPanelViewModel.h"
#include "rx/Rx.h"
#include "support/VirtualTime.h"

#include <QRegularExpression>
#include <gtest/gtest.h>

namespace {

using PanelVM = BVDepositPanelViewModel;

// Only the money text is set, exactly as passed in. The position in the list matters, since it is
// the number the view model reports as the selected index.
BVDepositModel panelPresets(std::initializer_list<const char*> amounts) {
    BVDepositModel presets;
    for (const char* amount : amounts) {
        BVDepositItemModel item;
        item.money = QString::fromLatin1(amount);
        presets.list.append(item);
    }
    return presets;
}

// The id is built from the minimum, so vouchers with different minimums compare as different in
// the chooser test.
BVDepositCouponsItemModel panelVoucher(const QString& minimum, const QString& money = QStringLiteral("10")) {
    BVDepositCouponsItemModel v;
    v.id = QStringLiteral("v") + minimum;
    v.minAmount = minimum;
    v.money = money;
    return v;
}

// Runs the view model on hand-fed subjects and records what it puts out: lists where a test checks
// how often or in what order something came, single fields where only the latest value counts.
struct Panel {
    Panel() {
        out = vm->transform({amount.asObservable(), model.asObservable(), way.asObservable(), item.asObservable(), tap.asObservable(),
                             vouchers.asObservable(), chosen.asObservable()});
        bag.insert(out->selectIndex.drive([this](int i) { index = i; }));
        bag.insert(out->selectMoney.drive([this](const QString& m) { selectMoney.append(m); }));
        bag.insert(out->realMoney.drive([this](const QString& m) { realMoney = m; }));
        bag.insert(out->below.drive([this](bool b) { below.append(b); }));
        bag.insert(out->pushCoupon.drive([this](const PanelVM::VoucherChoice& c) { pushed.append(c); }));
        bag.insert(out->coupenEnable.drive([this](bool e) { enabled = e; }));
        bag.insert(out->depositAmount.drive([this](const QString& a) { deposit = a; }));
        bag.insert(out->couponCount.drive([this](int c) { count = c; }));
        // Delivers the starting values, so a new Panel already holds the view model's own defaults
        // instead of the -1 and false set below.
        time.flush();
    }
    // Sends the whole text as one change, unlike real typing, where each key would be a change of
    // its own.
    void type(const QString& text) {
        amount.onNext(text);
        time.flush();
    }
    void choose(const std::optional<BVDepositCouponsItemModel>& voucher) {
        chosen.onNext(voucher);
        time.flush();
    }
    // Declared first, so virtual time is in place before the view model and subjects are built and
    // is the last member destroyed.
    bvtest::VirtualTime time;
    std::shared_ptr<PanelVM> vm = std::make_shared<PanelVM>();
    rx::PublishSubject<QString> amount;
    rx::PublishSubject<BVDepositModel> model;
    rx::PublishSubject<BVDepositWayModel> way;
    rx::PublishSubject<BVDepositItemModel> item;
    rx::PublishSubject<rx::Unit> tap;
    rx::PublishSubject<QList<BVDepositCouponsItemModel>> vouchers;
    rx::PublishSubject<std::optional<BVDepositCouponsItemModel>> chosen;
    std::optional<PanelVM::DepositPanelOutput> out;
    int index = -1, count = -1;
    QStringList selectMoney;
    QString realMoney, deposit;
    QList<bool> below;
    QList<PanelVM::VoucherChoice> pushed;
    bool enabled = false;
    // Must stay the last member: it is destroyed first, which ends the subscriptions while the
    // fields their lambdas write to still exist.
    rx::DisposeBag bag;
};

} // namespace

TEST(DepositPanelViewModel, TypingSelectsTheFirstEqualPresetAndTestsTheMinimum) {
    Panel panel;
    // 100 stands for no matching preset. It lies past the end of the lists used here, so it can't
    // be mistaken for a real position.
    EXPECT_EQ(panel.index, 100);
    EXPECT_TRUE(panel.enabled);  // no voucher: met
    EXPECT_TRUE(panel.below.isEmpty());
    // 100 is there twice so that the index shows which one wins: the first, 1, not 2. No flush is
    // needed here, as the one in type() follows.
    panel.model.onNext(panelPresets({"50", "100", "100"}));
    struct Typed {
        const char* text;
        int index;
        bool hidesTip;
    };
    // Presets match by number, so "100.00" finds "100". Text that is empty or has a comma matches
    // nothing, yet leaves the tip hidden; only 5 and 9.99 bring it up.
    for (const Typed& t : {Typed{"5", 100, false}, Typed{"100.00", 1, true}, Typed{"", 100, true}, Typed{"12,5", 100, true},
                           Typed{"50", 0, true}, Typed{"9.99", 100, false}}) {
        SCOPED_TRACE(t.text);
        panel.type(QString::fromLatin1(t.text));
        EXPECT_EQ(panel.index, t.index);
        // Despite its name, below carries true when the tip is to be hidden.
        EXPECT_EQ(panel.below.last(), t.hidesTip);
        EXPECT_EQ(panel.deposit, QString::fromLatin1(t.text));
    }
    // Empty strings may be sent to the field; the pattern picks out only those that would put text
    // in it.
    EXPECT_TRUE(panel.selectMoney.filter(QRegularExpression(".+")).isEmpty());  // typing never writes the field
}

TEST(DepositPanelViewModel, APresetTapSetsTheFieldAndKeepsTheTip) {
    Panel panel;
    panel.model.onNext(panelPresets({"100", "500"}));
    panel.type(QStringLiteral("5"));
    panel.item.onNext(panelPresets({"500"}).list.first());
    panel.time.flush();
    EXPECT_EQ(panel.selectMoney.last(), "500");
    EXPECT_EQ(panel.deposit, "500");
    EXPECT_EQ(panel.index, 1);
    // The single false comes from typing 5. The tap to 500 adds no entry, so the minimum is tested
    // on typing and not on presets.
    EXPECT_EQ(panel.below, QList<bool>{false});
}

TEST(DepositPanelViewModel, PaymentIsTheExactProductInTheMethodsCurrency) {
    Panel panel;
    BVDepositWayModel way;
    way.currencySymbol = QStringLiteral("¥");
    way.moneyRate = QStringLiteral("7.1");
    panel.way.onNext(way);
    panel.type(QStringLiteral("100"));
    EXPECT_EQ(panel.realMoney, "¥710.00");
    // Only the method changes here, and the payment is worked out again from the last amount. An
    // unreadable rate counts as zero, and the symbol stays.
    way.moneyRate = QStringLiteral("n/a");
    panel.way.onNext(way);
    panel.time.flush();
    EXPECT_EQ(panel.realMoney, "¥0.00");
}

TEST(DepositPanelViewModel, AVoucherRaisesTheAmountToItsMinimumAndTellsWhetherItIsMet) {
    struct Case {
        const char* amount;
        const char* afterChoice;
    };
    // 100 is raised to 200 and 300 is kept. 200.0 already equals the minimum but still comes back
    // written as 200.
    for (const Case& c : {Case{"100", "200"}, Case{"300", "300"}, Case{"200.0", "200"}}) {
        SCOPED_TRACE(c.amount);
        Panel panel;
        panel.model.onNext(panelPresets({"200"}));
        panel.type(QString::fromLatin1(c.amount));
        panel.choose(panelVoucher(QStringLiteral("200")));
        EXPECT_EQ(panel.deposit, QString::fromLatin1(c.afterChoice));
        EXPECT_TRUE(panel.enabled);
    }
    Panel panel;
    panel.choose(panelVoucher(QStringLiteral("200")));
    // Typing below the minimum after the choice is not raised again: 150 stays and the voucher is
    // just reported as unmet, until exactly 200 meets it.
    panel.type(QStringLiteral("150"));
    EXPECT_FALSE(panel.enabled);
    panel.type(QStringLiteral("200"));
    EXPECT_TRUE(panel.enabled);
    Panel empty;
    empty.choose(panelVoucher(QString()));
    EXPECT_TRUE(empty.enabled);  // 0 is at most 0
}

TEST(DepositPanelViewModel, TheChooserOpensOnlyOnceAListHasArrived) {
    Panel panel;
    panel.tap.onNext({});
    panel.time.flush();
    EXPECT_TRUE(panel.pushed.isEmpty());
    const QList<BVDepositCouponsItemModel> list{panelVoucher("10"), panelVoucher("50")};
    panel.vouchers.onNext(list);
    panel.choose(list.at(1));
    panel.tap.onNext({});
    panel.time.flush();
    // One entry, not two: the tap made before the list arrived is dropped and not replayed later.
    ASSERT_EQ(panel.pushed.size(), 1);
    EXPECT_EQ(panel.pushed.first().first, list);
    EXPECT_EQ(panel.pushed.first().second, list.at(1));
    EXPECT_EQ(panel.count, 2);
}
