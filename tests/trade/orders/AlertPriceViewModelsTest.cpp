// The price-alert page and price tab view models headless: the page's load and banner, the price
// tab's figures, gate and creation, and the quote change they show.
#include "AlertViewModelsFixture.h"

#include "foundation/settings/BVTradeColorManager.h"
#include "support/TestSupport.h"
#include "support/VirtualTime.h"
#include "sys/JSON.h"
#include "sys/Localization.h"
#include "trade/alerts/page/BVPriceAlertsViewModel.h"
#include "trade/alerts/page/BVPriceQuoteChange.h"
#include "trade/alerts/page/BVSetPriceAlertsViewModel.h"

#include <QJsonArray>
#include <gtest/gtest.h>

namespace {

using namespace std::chrono_literals;
using bvtest::AlertLast;
using bvtest::FakeAlertBroker;

// Builds the answer of the notification-setting request: two groups, each with a push and an email
// option whose value is the string "1" or "0". The arguments come as email, push, while the
// options stand as push, email, so a reader has to pick an option by its type. In the tests group
// "4" feeds the email and push flags and group "3" the alertEmail and alertPush flags.
QJsonArray alertSettingGroups(bool email4, bool push4, bool email3, bool push3, bool reversed = false) {
    const auto group = [](const char* id, bool email, bool push) {
        return QJsonObject{{"id", id},
                           {"options", QJsonArray{QJsonObject{{"id", QString(id) + "-1"}, {"type", "push"}, {"value", push ? "1" : "0"}},
                                                  QJsonObject{{"id", QString(id) + "-2"}, {"type", "email"}, {"value", email ? "1" : "0"}}}}};
    };
    // The order of the groups can be swapped, so a view model that reads them by position fails.
    // In the default order index 1 is group "4", which the tests with a missing group rely on.
    return reversed ? QJsonArray{group("4", email4, push4), group("3", email3, push3)}
                    : QJsonArray{group("3", email3, push3), group("4", email4, push4)};
}

// Runs the page's view model from construction through its first finished load, so a test starts
// on a loaded page. The member order matters: the broker takes the scheduler of time, which must
// exist first, and the bag stands last so that it is destroyed first, while the sinks its
// subscriptions write to are still there. Those sinks hold the address of their AlertLast, so the
// struct has to stay where it was built.
struct PricePage {
    bvtest::VirtualTime time;
    FakeAlertBroker broker{time.scheduler};
    std::unique_ptr<BVPriceAlertsViewModel> vm;
    rx::PublishSubject<bool> permission;
    rx::PublishSubject<rx::Unit> getData, enable;
    AlertLast<bool> banner, email, push, alertEmail, alertPush;
    AlertLast<rx::Unit> settings;
    AlertLast<BVMarketSocketModel> quote;
    AlertLast<BVTradeDetailsDefaultModel> basics;
    rx::DisposeBag bag;

    explicit PricePage(const QJsonArray& settingGroups) {
        // The answers are in place before getData fires. The hq_prono given here is the code under
        // which the page follows quotes.
        broker.requests->answers["app.future/base_detail"] = QJsonObject{{"id", "101"}, {"name", "Euro"}, {"hq_prono", "EURUSD"}, {"jingdu", "5"}};
        broker.requests->answers["app.future/price"] = QJsonObject{{"close_price", "1.2"}, {"buy_price", "1.21"}, {"sale_price", "1.208"}};
        broker.requests->answers["app.future/fixaction_detail"] = QJsonObject{{"id", "1"}, {"tip_type", "1"}};
        broker.requests->answers["app.message/notification_setting"] = settingGroups;
        vm = std::make_unique<BVPriceAlertsViewModel>(broker.services());
        // The inputs go by position: system permission, instrument id, load trigger, and the tap
        // on the banner's button.
        const auto out = vm->transform({permission.asObservable(), rx::just(QStringLiteral("101")), getData.asObservable(), enable.asObservable()});
        bag.insert(out.permissionsIsShow.drive(banner.sink()));
        bag.insert(out.emailPermissions.drive(email.sink()));
        bag.insert(out.pushPermissions.drive(push.sink()));
        bag.insert(out.alertEmailPermissions.drive(alertEmail.sink()));
        bag.insert(out.alertPushPermissions.drive(alertPush.sink()));
        bag.insert(out.openSystemSetting.drive(settings.sink()));
        bag.insert(out.socketModel.drive(quote.sink()));
        bag.insert(out.defaultModel.drive(basics.sink()));
        time.flush();
        // A PublishSubject does not replay to late subscribers, so the load is triggered after
        // every output is connected.
        getData.onNext({});
        // Each answer takes 100 ms of virtual time, so one second lets the load finish even if
        // some requests wait for others.
        time.scheduler->advanceBy(1s);
    }
};

// Both group orders must give the same four flags. The flags are chosen so that email and push
// differ within each group and between the groups, which makes a swap of groups or of options
// fail.
TEST(PriceAlertsPage, LoadsOneBatchReadsTheGroupsByIdAndFollowsOnlyItsInstrumentsQuotes) {
    for (bool reversed : {false, true}) {
        PricePage page(alertSettingGroups(true, false, false, true, reversed));
        ASSERT_TRUE(page.basics.value);
        EXPECT_EQ(page.basics.value->quoteCode, "EURUSD");
        EXPECT_EQ(page.broker.quotes->temporaryCodes, QSet<QString>{"EURUSD"});
        EXPECT_TRUE(*page.email.value);
        EXPECT_FALSE(*page.push.value);
        EXPECT_FALSE(*page.alertEmail.value);
        EXPECT_TRUE(*page.alertPush.value);
        // Both groups are asked for in a single request, with their ids joined by a comma.
        EXPECT_TRUE(page.broker.requests->lines().contains(R"(app.message/notification_setting {"id":"3,4"})"));

        BVMarketSocketModel other;
        other.quoteCode = "GBPUSD";
        page.broker.quotes->publish(other);
        BVMarketSocketModel mine;
        mine.quoteCode = "EURUSD";
        mine.buyPrice = 1.3;
        page.time.flush();
        // The flush has already delivered whatever the GBPUSD quote could cause, so an empty value
        // here means it was filtered out and not merely late.
        EXPECT_FALSE(page.quote.value);
        page.broker.quotes->publish(mine);
        page.time.flush();
        ASSERT_TRUE(page.quote.value);
        // 1.3 differs from the loaded buy price of 1.21, so it can have come from the published
        // quote alone.
        EXPECT_EQ(page.quote.value->buyPrice, 1.3);
    }
}

// On a first load a missing group still yields values for its flags, and they are false. The
// second half covers a request that fails after the page has loaded once.
TEST(PriceAlertsPage, AMissingGroupLeavesItsFlagsOffAndAFailedRequestLoadsNothing) {
    PricePage page(QJsonArray{alertSettingGroups(true, true, true, true)[1]});  // group "4" only
    EXPECT_TRUE(*page.email.value);
    EXPECT_FALSE(*page.alertEmail.value);
    EXPECT_FALSE(*page.alertPush.value);

    PricePage failed(alertSettingGroups(true, true, true, true));
    failed.broker.fail("app.message/notification_setting");
    // Clears the value and count left by the load in the constructor. The assignment keeps the
    // object in place, so the connected sink goes on writing to it.
    failed.basics = {};
    failed.getData.onNext({});
    failed.time.scheduler->advanceBy(1s);
    // The instrument's own request still has its answer, yet one failed request holds back the
    // basics of the whole batch.
    EXPECT_EQ(failed.basics.count, 0);
}

// Group "3" is on in the first load and absent from the second. The flags of group "4" flip from
// on/off to off/on, which proves the reload was applied, while those of group "3" stay true
// instead of falling back to off as on a first load.
TEST(PriceAlertsPage, AReloadThatLacksAGroupKeepsItsFlagsFromTheLoadBefore) {
    PricePage page(alertSettingGroups(true, false, true, true));
    page.broker.requests->answers["app.message/notification_setting"] = QJsonArray{alertSettingGroups(false, true, false, false)[1]};
    page.getData.onNext({});
    page.time.scheduler->advanceBy(1s);
    EXPECT_FALSE(*page.email.value);
    EXPECT_TRUE(*page.push.value);
    EXPECT_TRUE(*page.alertEmail.value);
    EXPECT_TRUE(*page.alertPush.value);
}

// The rows follow three rules. The banner shows when email is on and push or the system permission
// is off; the button sends one setting edit if push is off; it opens the system settings if the
// permission is off. With email on and both others off, that gives a banner, one edit and one trip
// to the settings.
TEST(PriceAlertsPage, TheBannerShowsWhenMailIsOnButPushWouldNotArriveAndItsButtonMendsWhatIsMissing) {
    struct Case {
        bool email, push, system, banner;
        int edits;
        int settings;
    } cases[] = {
        {false, false, false, false, 1, 1},
        {true, true, true, false, 0, 0},
        {true, false, true, true, 1, 0},
        {true, true, false, true, 0, 1},
        {true, false, false, true, 1, 1},
    };
    for (const Case& c : cases) {
        PricePage page(alertSettingGroups(c.email, c.push, false, false));
        page.permission.onNext(c.system);
        page.time.flush();
        EXPECT_EQ(*page.banner.value, c.banner) << c.email << c.push << c.system;
        // The trigger is fired directly, so the first row tests the button's work even though its
        // banner is hidden.
        page.enable.onNext({});
        page.time.scheduler->advanceBy(1s);
        EXPECT_EQ(page.broker.requests->count("app.message/change_notification_setting"), c.edits);
        EXPECT_EQ(page.settings.count, c.settings);
        // A successful edit turns the push flag on without a new load and shows a single toast.
        if (c.edits) {
            EXPECT_TRUE(*page.push.value);
            ASSERT_EQ(page.broker.toast->shown.size(), 1);
            EXPECT_EQ(page.broker.toast->shown[0].second, sys::localized(QStringLiteral("推送通知已打开")));
        }
        // With the system permission already given, the edit removes the last obstacle and the
        // banner goes. Rows without the permission are left out, since nothing in the test grants
        // it afterwards.
        if (c.email && c.system) {
            EXPECT_FALSE(*page.banner.value);
        }
    }
}

// The arguments are the price, the reference, the number of decimals and the price shown last, if
// there is one. 1.21 against 1.2 is 0.01, written +0.0100 with four decimals, and 0.01 / 1.2 gives
// +0.8333%. The locale is fixed because the figures are compared as text.
TEST(QuoteChange, FiguresAgainstTheReferenceAndTheColourOfTheNextPrice) {
    bvtest::LocaleScope locale("en_US");
    const auto& colors = BVTradeColorManager::shared();
    const BVPriceQuoteChange up = BVPriceQuoteChange::compute(1.21, 1.2, 4, std::nullopt);
    EXPECT_EQ(up.changeAmount, "+0.0100");
    EXPECT_EQ(up.changeRate, "+0.8333%");
    EXPECT_EQ(up.changeColor, colors.selfUpColor());
    EXPECT_EQ(up.priceInfo->first, "1.2100");
    EXPECT_EQ(up.priceInfo->second, colors.selfUpColor());
    const BVPriceQuoteChange flat = BVPriceQuoteChange::compute(1.2, 1.2, 4, std::nullopt);
    // No change carries no sign and takes the neutral colour instead of up or down.
    EXPECT_EQ(flat.changeAmount, "0.0000");
    EXPECT_EQ(flat.changeColor, BVPriceQuoteChange::neutralColor());
    // After a shown price the colour follows the tick: down from 1.2100 while still above the reference.
    const BVPriceQuoteChange tick = BVPriceQuoteChange::compute(1.205, 1.2, 4, up.lastShown);
    // Two colours with two bases: the change compares 1.205 with the reference 1.2 and is up, the
    // price compares it with the 1.2100 shown before and is down.
    EXPECT_EQ(tick.changeColor, colors.selfUpColor());
    EXPECT_EQ(tick.priceInfo->second, colors.selfDownColor());
    // The same price again yields no priceInfo, so a price already shown keeps the colour of its
    // last tick.
    EXPECT_FALSE(BVPriceQuoteChange::compute(1.205, 1.2, 4, tick.lastShown).priceInfo);
    // The selling side has its own reference: the close 1.2 less the spread 1.21 - 1.208 = 0.002
    // gives 1.198.
    EXPECT_DOUBLE_EQ(BVSetPriceAlertsViewModel::sellReference(BVTradeDetailsPanelDataModel(sys::JSON(QJsonObject{
                                                                  {"close_price", 1.2}, {"buy_price", 1.21}, {"sale_price", 1.208}})),
                                                              4),
                     1.198);
}

// Instrument, panel and quote are relays that hold values before the view model subscribes, and
// the quote has the panel's prices. A repeated price yields no priceInfo, so the first showing
// must not get lost between the two sources.
TEST(PriceTab, OpenedOnALoadedInstrumentItShowsThePanelsPriceThoughTheQuoteRepeatsIt) {
    bvtest::LocaleScope locale("en_US");
    bvtest::VirtualTime time;
    FakeAlertBroker broker{time.scheduler};
    BVTradeDetailsDefaultModel instrument;
    instrument.id = "101";
    instrument.priceDigits = 4;
    BVMarketSocketModel sameQuote;
    sameQuote.buyPrice = 1.21;
    sameQuote.salePrice = 1.208;
    const rx::BehaviorRelay<BVTradeDetailsDefaultModel> basics{instrument};
    const rx::BehaviorRelay<BVTradeDetailsPanelDataModel> panel{
        BVTradeDetailsPanelDataModel(sys::JSON(QJsonObject{{"close_price", 1.2}, {"buy_price", 1.21}, {"sale_price", 1.208}}))};
    const rx::BehaviorRelay<BVMarketSocketModel> quote{sameQuote};
    // No side is chosen in this test, so the expected 1.2100 also shows that the tab starts on the
    // buy price.
    const rx::PublishSubject<int> side;
    const rx::BehaviorRelay<QString> text{QString()};
    const rx::BehaviorRelay<int> frequency{1};
    BVSetPriceAlertsViewModel vm(broker.services());
    const auto out = vm.transform({rx::never<bool>(), rx::never<bool>(), rx::never<rx::Unit>(), basics.asObservable(), panel.asObservable(),
                                   quote.asObservable(), rx::never<bool>(), rx::never<bool>(), side.asObservable(), text.asObservable(),
                                   frequency.asObservable(), rx::never<rx::Unit>()});
    AlertLast<std::pair<QString, QColor>> price;
    AlertLast<QString> amount;
    rx::DisposeBag bag;
    bag.insert(out.priceInfo.drive(price.sink()));
    bag.insert(out.changeAmount.drive(amount.sink()));
    time.flush();
    ASSERT_TRUE(price.value);
    EXPECT_EQ(price.value->first, "1.2100");
    EXPECT_EQ(price.value->second, BVTradeColorManager::shared().selfUpColor());
    // One emission for each figure: the quote that repeats the panel must not drive the label a
    // second time.
    EXPECT_EQ(price.count, 1);
    EXPECT_EQ(amount.value, "+0.0100");
    EXPECT_EQ(amount.count, 1);
}

// Holds the price tab's view model with a subject or relay for each of its twelve inputs and a
// sink for each output the tests read. As in PricePage, the scheduler comes before the broker and
// the bag comes last.
struct PriceTab {
    bvtest::VirtualTime time;
    FakeAlertBroker broker{time.scheduler};
    std::unique_ptr<BVSetPriceAlertsViewModel> vm;
    rx::PublishSubject<bool> permission, systemHandle, email, push;
    rx::PublishSubject<rx::Unit> cont, tap;
    rx::PublishSubject<BVTradeDetailsDefaultModel> basics;
    rx::PublishSubject<BVTradeDetailsPanelDataModel> panel;
    rx::PublishSubject<BVMarketSocketModel> quote;
    // Relays start with a value, as the controls on the tab do: side 1 is the buy price, side 2
    // the sell price. The subjects above stay silent until a test speaks, so a flag that was not
    // sent is unknown to the view model, not false.
    rx::BehaviorRelay<int> side{1}, frequency{1};
    rx::BehaviorRelay<QString> text{QString()};
    AlertLast<std::pair<QString, QColor>> price;
    AlertLast<QString> amount, rate;
    AlertLast<bool> hidden, isUp, enabled;
    AlertLast<rx::Unit> tip, settings, added;
    rx::DisposeBag bag;

    PriceTab() {
        vm = std::make_unique<BVSetPriceAlertsViewModel>(broker.services());
        const auto out = vm->transform({permission.asObservable(), systemHandle.asObservable(), cont.asObservable(), basics.asObservable(),
                                        panel.asObservable(), quote.asObservable(), email.asObservable(), push.asObservable(),
                                        side.asObservable(), text.asObservable(), frequency.asObservable(), tap.asObservable()});
        bag.insert(out.priceInfo.drive(price.sink()));
        bag.insert(out.changeAmount.drive(amount.sink()));
        bag.insert(out.changeRate.drive(rate.sink()));
        bag.insert(out.iconIsHidden.drive(hidden.sink()));
        bag.insert(out.isUp.drive(isUp.sink()));
        bag.insert(out.setButtonEnable.drive(enabled.sink()));
        bag.insert(out.openTipVC.drive(tip.sink()));
        bag.insert(out.openSystemSetting.drive(settings.sink()));
        bag.insert(out.addSuccess.drive(added.sink()));
        BVTradeDetailsDefaultModel m;
        m.id = "101";
        m.name = "Euro";
        m.priceDigits = 4;
        // Sent after the outputs are connected, because subjects do not replay. The four price
        // digits set the decimals of every figure checked below.
        basics.onNext(m);
        panel.onNext(BVTradeDetailsPanelDataModel(sys::JSON(QJsonObject{{"close_price", 1.2}, {"buy_price", 1.21}, {"sale_price", 1.208}})));
        time.flush();
    }
    // Outlasts the 100 ms that each request takes, including an edit followed by a creation.
    void settle() { time.scheduler->advanceBy(1s); }
    // Counts requests, not successes; the added sink tells whether a creation succeeded.
    int creations() const { return broker.requests->count("app.future/price_reminder"); }
};

TEST(PriceTab, ShowsTheSidesFiguresAndTheTargetsDirection) {
    bvtest::LocaleScope locale("en_US");
    PriceTab tab;
    EXPECT_EQ(*tab.amount.value, "+0.0100");
    EXPECT_EQ(*tab.rate.value, "+0.8333%");
    tab.side.accept(2);
    tab.time.flush();
    EXPECT_EQ(tab.price.value->first, "1.2080");
    EXPECT_EQ(*tab.amount.value, "+0.0100");  // 1.2080 against 1.1980
    // The sell price 1.2080 lies below the 1.2100 shown before, yet it is up. A change of side
    // starts the colour afresh from the side's reference and does not count as a downward tick.
    EXPECT_EQ(tab.price.value->second, BVTradeColorManager::shared().selfUpColor());

    // Back to the buy side, so the targets below are compared with 1.21 and not with 1.208.
    tab.side.accept(1);
    EXPECT_FALSE(*tab.enabled.value);
    tab.text.accept("1.5");
    tab.time.flush();
    EXPECT_TRUE(*tab.isUp.value);
    EXPECT_FALSE(*tab.hidden.value);
    EXPECT_TRUE(*tab.enabled.value);
    tab.text.accept("1.21");
    tab.time.flush();
    // A target equal to the current price has no direction, so the arrow is hidden. An empty text
    // hides it too, and also disables the button.
    EXPECT_TRUE(*tab.hidden.value);
    tab.text.accept("1.1");
    tab.time.flush();
    EXPECT_FALSE(*tab.isUp.value);
    tab.text.accept("");
    tab.time.flush();
    EXPECT_TRUE(*tab.hidden.value);
    EXPECT_FALSE(*tab.enabled.value);
}

// Follows a tap through its stages: the notification gate, the check of the price, the request.
// The first block passes the gate by email; the table passes it by way of the prompt.
TEST(PriceTab, TheGateThenTheCheckThenOneRequestPerConfirmation) {
    {  // E-mail alone is enough; equal prices are refused with a toast; taps during a request are ignored.
        PriceTab tab;
        tab.email.onNext(true);
        tab.text.accept("1.21");
        tab.tap.onNext({});
        tab.settle();
        EXPECT_EQ(tab.creations(), 0);
        ASSERT_EQ(tab.broker.toast->shown.size(), 1);
        // The target equals the buy price, so the tap ends in one toast and no request goes out.
        EXPECT_EQ(tab.broker.toast->shown[0].first, 3u);
        tab.text.accept("1.5");
        tab.frequency.accept(2);
        tab.tap.onNext({});
        // No virtual time passes between the two taps, so the second arrives while the first
        // request is still waiting for its answer.
        tab.tap.onNext({});
        tab.settle();
        ASSERT_EQ(tab.creations(), 1);
        // The price goes out as the typed string, the direction is 1 because 1.5 lies above 1.21,
        // and the price type is the chosen side.
        EXPECT_EQ(tab.broker.requests->lines().last(),
                  R"(app.future/price_reminder {"frequency":2,"future_id":"101","price":"1.5","price_direction":1,"price_type":1})");
        EXPECT_EQ(tab.added.count, 1);
    }
    struct Case {
        bool push, system;      // before the tap
        bool handled;           // the system permission after the settings: authorized or provisional
        int edits, settings;
    } cases[] = {
        {true, false, true, 0, 1},   // push on, system off: settings, back with permission, created
        {false, true, false, 1, 0},  // push off, system on: push switched on and created at once
        {false, false, true, 1, 1},  // neither: both, created once the system permission is back
    };
    // Email is not sent in these rows, so the gate depends on push and the system permission
    // together.
    for (const Case& c : cases) {
        PriceTab tab;
        tab.push.onNext(c.push);
        tab.permission.onNext(c.system);
        tab.text.accept("1.5");
        tab.tap.onNext({});
        tab.settle();
        // The tap opens the prompt and creates nothing; the alert waits for the user to continue.
        EXPECT_EQ(tab.tip.count, 1);
        EXPECT_EQ(tab.creations(), 0);
        tab.cont.onNext({});
        tab.settle();
        EXPECT_EQ(tab.broker.requests->count("app.message/change_notification_setting"), c.edits);
        EXPECT_EQ(tab.settings.count, c.settings);
        // Where the system settings were opened, the creation stays pending until systemHandle
        // reports the permission. In the other row the successful push edit is enough.
        if (c.handled) {
            EXPECT_EQ(tab.creations(), 0);
            tab.systemHandle.onNext(true);
            tab.settle();
        }
        EXPECT_EQ(tab.creations(), 1) << c.push << c.system;
        EXPECT_EQ(tab.added.count, 1);
        EXPECT_EQ(tab.tip.count, 1);  // no second prompt, no second tap
    }
}

} // namespace
