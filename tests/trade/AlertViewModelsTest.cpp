// The price-alert view models headless, with a fake broker answering in virtual time: the page's
// load and banner, the price tab's figures, gate and creation, the market-watch tab's change rule
// and save gates, the lists' deletes, the quick sheet, and the price field's rules.
#include "foundation/BVTradeColorManager.h"
#include "network/BVAPI.h"
#include "support/TestSupport.h"
#include "support/VirtualTime.h"
#include "sys/JSON.h"
#include "sys/Localization.h"
#include "trade/alerts/BVAlertPriceText.h"
#include "trade/alerts/BVAlertsListViewModel.h"
#include "trade/alerts/BVHubMarketMonitorViewModel.h"
#include "trade/alerts/BVHubMarketPriceViewModel.h"
#include "trade/alerts/BVMarketWatchPopupViewModel.h"
#include "trade/alerts/BVPriceAlertsViewModel.h"
#include "trade/alerts/BVPriceQuoteChange.h"
#include "trade/alerts/BVSetPriceAlertsViewModel.h"
#include "trade/alerts/BVWatchPriceAlertsViewModel.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <gtest/gtest.h>

namespace {

using namespace std::chrono_literals;

// Answers by path after 100 ms of virtual time; a path in `failing` fails. Logs "path body".
struct FakeAlertBroker {
    // Has to stay the first member: the fixtures write FakeAlertBroker{time.scheduler}, which
    // fills the first field and leaves the others at their defaults.
    std::shared_ptr<rx::TestScheduler> scheduler;
    // A path without an entry yields a null JSON value and the request still succeeds, which is
    // why the tests can leave out answers for the edit, create and delete calls.
    QHash<QString, QJsonValue> answers;
    QSet<QString> failing;
    QStringList sent;
    QList<std::pair<unsigned, QString>> toasts;
    QSet<QString> temp;
    rx::PublishSubject<std::optional<BVMarketSocketModel>> quotes;
    // Shared both ways: the view models read it through user() and overwrite it through
    // storeUser(), so a test can set the account state and check what was stored.
    std::optional<BVUserModel> user;

    // Both request callbacks call this before they look at `failing`, so a request that fails is
    // logged and counted like one that succeeds.
    QJsonValue answer(const BVAPI& api) {
        const auto body = api.body();
        // The log is compared as text. QJsonObject sorts its keys, so the expected bodies below
        // list them alphabetically, for example "frequency" before "future_id".
        sent.append(api.path() + QLatin1Char(' ') +
                    (body ? QString::fromUtf8(QJsonDocument(*body).toJson(QJsonDocument::Compact)) : QString()));
        return answers.value(api.path());
    }
    // The lambdas capture this, so the broker must not be moved or destroyed while a view model
    // can still call them. The fixtures declare the view model after the broker, which destroys it
    // first.
    BVAlertServices services() {
        BVAlertServices s;
        s.requestJSON = [this](const BVAPI& api) {
            // Looked up at the time of the request, not of the delivery: a test that changes
            // `answers` has to do so before it triggers the load that should see the new value.
            const QJsonValue value = answer(api);
            if (failing.contains(api.path())) return rx::Single<sys::JSON>::error(rx::Error{"test", 500, "down", {}}).delay(100ms, scheduler);
            return rx::Single<sys::JSON>::just(sys::JSON(value)).delay(100ms, scheduler);
        };
        s.requestList = [this](const BVAPI& api) {
            const QJsonValue value = answer(api);
            if (failing.contains(api.path()))
                return rx::Single<QList<sys::JSON>>::error(rx::Error{"test", 500, "down", {}}).delay(100ms, scheduler);
            return rx::Single<QList<sys::JSON>>::just(sys::JSON(value).arrayValue()).delay(100ms, scheduler);
        };
        s.toast = [this](unsigned style, const QString& text) { toasts.append({style, text}); };
        s.setTempSymbols = [this](const QSet<QString>& codes) { temp = codes; };
        s.quotes = [this] { return quotes.asObservable(); };
        s.user = [this] { return user; };
        s.storeUser = [this](const BVUserModel& u) { user = u; };
        return s;
    }
    // The space after the path matters: counting "app.future/fixaction" must not pick up
    // "app.future/fixaction_delete" or "app.future/fixaction_product".
    int count(const QString& path) const {
        return int(std::count_if(sent.begin(), sent.end(), [&](const QString& s) { return s.startsWith(path + QLatin1Char(' ')); }));
    }
};

// Tells "never driven" (an empty value, count 0) from "driven again with the same value" (a higher
// count), which the tests for single prompts and single requests depend on. The sink captures
// this, so the object must outlive its subscription.
template <class T> struct AlertLast {
    std::optional<T> value;
    int count = 0;
    std::function<void(const T&)> sink() {
        return [this](const T& v) {
            value = v;
            ++count;
        };
    }
};

// Builds the reply of the notification settings request. Group "3" and group "4" each hold a push
// option with the suffix "-1" and an e-mail option with "-2", and their values are the strings "1"
// and "0". With (true, false, false, true), group "4" has e-mail on and group "3" has push on.
// `reversed` swaps the groups, so code that reads them by position gets the wrong flags.
QJsonArray alertSettingGroups(bool email4, bool push4, bool email3, bool push3, bool reversed = false) {
    const auto group = [](const char* id, bool email, bool push) {
        return QJsonObject{{"id", id},
                           {"options", QJsonArray{QJsonObject{{"id", QString(id) + "-1"}, {"type", "push"}, {"value", push ? "1" : "0"}},
                                                  QJsonObject{{"id", QString(id) + "-2"}, {"type", "email"}, {"value", email ? "1" : "0"}}}}};
    };
    return reversed ? QJsonArray{group("4", email4, push4), group("3", email3, push3)}
                    : QJsonArray{group("3", email3, push3), group("4", email4, push4)};
}

// The member order carries meaning. `time` comes before `broker`, whose initializer reads
// time.scheduler, and `bag` comes last so that it is destroyed first, ending the subscriptions
// while the sinks they write to still exist.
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
        broker.answers["app.future/base_detail"] = QJsonObject{{"id", "101"}, {"name", "Euro"}, {"hq_prono", "EURUSD"}, {"jingdu", "5"}};
        broker.answers["app.future/price"] = QJsonObject{{"close_price", "1.2"}, {"buy_price", "1.21"}, {"sale_price", "1.208"}};
        broker.answers["app.future/fixaction_detail"] = QJsonObject{{"id", "1"}, {"tip_type", "1"}};
        broker.answers["app.message/notification_setting"] = settingGroups;
        vm = std::make_unique<BVPriceAlertsViewModel>(broker.services());
        const auto out = vm->transform({permission.asObservable(), rx::just(QStringLiteral("101")), getData.asObservable(), enable.asObservable()});
        // The outputs are subscribed before getData fires, because a PublishSubject does not
        // replay: an earlier event would be lost.
        bag.insert(out.permissionsIsShow.drive(banner.sink()));
        bag.insert(out.emailPermissions.drive(email.sink()));
        bag.insert(out.pushPermissions.drive(push.sink()));
        bag.insert(out.alertEmailPermissions.drive(alertEmail.sink()));
        bag.insert(out.alertPushPermissions.drive(alertPush.sink()));
        bag.insert(out.openSystemSetting.drive(settings.sink()));
        bag.insert(out.socketModel.drive(quote.sink()));
        bag.insert(out.defaultModel.drive(basics.sink()));
        time.flush();
        getData.onNext({});
        // One second of virtual time has room for ten replies of 100 ms in a row, so requests that
        // wait for one another finish as well.
        time.scheduler->advanceBy(1s);
    }
};

TEST(PriceAlertsPage, LoadsOneBatchReadsTheGroupsByIdAndFollowsOnlyItsInstrumentsQuotes) {
    // Both orders of the groups must give the same four flags, which holds when they are found by
    // id.
    for (bool reversed : {false, true}) {
        PricePage page(alertSettingGroups(true, false, false, true, reversed));
        // ASSERT rather than EXPECT, since it leaves the test at once and the lines below
        // dereference the optional.
        ASSERT_TRUE(page.basics.value);
        EXPECT_EQ(page.basics.value->hqProno, "EURUSD");
        EXPECT_EQ(page.broker.temp, QSet<QString>{"EURUSD"});
        // The page's own e-mail and push flags come from group "4" (on, off) and the alert flags
        // from group "3" (off, on). The values are crossed so that mixing up the groups or the
        // options fails.
        EXPECT_TRUE(*page.email.value);
        EXPECT_FALSE(*page.push.value);
        EXPECT_FALSE(*page.alertEmail.value);
        EXPECT_TRUE(*page.alertPush.value);
        // Both groups are asked for in one request.
        EXPECT_TRUE(page.broker.sent.contains(R"(app.message/notification_setting {"id":"3,4"})"));

        BVMarketSocketModel other;
        other.prono = "GBPUSD";
        page.broker.quotes.onNext(other);
        BVMarketSocketModel mine;
        mine.prono = "EURUSD";
        mine.buyPrice = 1.3;
        // Time is flushed before the check, so an empty value means that the foreign quote was
        // filtered out and not that it is still waiting for delivery.
        page.time.flush();
        EXPECT_FALSE(page.quote.value);
        page.broker.quotes.onNext(mine);
        page.time.flush();
        ASSERT_TRUE(page.quote.value);
        EXPECT_EQ(page.quote.value->buyPrice, 1.3);
    }
}

TEST(PriceAlertsPage, AMissingGroupLeavesItsFlagsOffAndAFailedRequestLoadsNothing) {
    // In the default order index 1 is group "4". Every flag in the source data is on, so the alert
    // flags read false because group "3" is absent and not because of its values.
    PricePage page(QJsonArray{alertSettingGroups(true, true, true, true)[1]});  // group "4" only
    EXPECT_TRUE(*page.email.value);
    EXPECT_FALSE(*page.alertEmail.value);
    EXPECT_FALSE(*page.alertPush.value);

    PricePage failed(alertSettingGroups(true, true, true, true));
    failed.broker.failing.insert("app.message/notification_setting");
    // The constructor has already done one successful load, so the recorded basics are cleared
    // before the failing one. The assignment keeps the object at its address, and the sink goes on
    // writing to it.
    failed.basics = {};
    failed.getData.onNext({});
    failed.time.scheduler->advanceBy(1s);
    // The instrument request would still succeed here; one failed request is enough to hold back
    // the whole batch.
    EXPECT_EQ(failed.basics.count, 0);
}

// The banner needs e-mail on and either push or the system permission off. The button does not
// depend on the banner: it edits the setting when push is off and opens the system settings when
// the permission is missing. The first case shows this, with no banner but one edit and one
// settings call.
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
        // The two varied flags belong to group "4", while group "3" stays off throughout, so the
        // banner is shown to follow the page's own group.
        PricePage page(alertSettingGroups(c.email, c.push, false, false));
        page.permission.onNext(c.system);
        page.time.flush();
        EXPECT_EQ(*page.banner.value, c.banner) << c.email << c.push << c.system;
        page.enable.onNext({});
        page.time.scheduler->advanceBy(1s);
        EXPECT_EQ(page.broker.count("app.message/change_notification_setting"), c.edits);
        EXPECT_EQ(page.settings.count, c.settings);
        // The edit turns the push output on without another getData, and a single toast confirms
        // it. Cases without an edit skip this block.
        if (c.edits) {
            EXPECT_TRUE(*page.push.value);
            ASSERT_EQ(page.broker.toasts.size(), 1);
            EXPECT_EQ(page.broker.toasts[0].second, sys::localized(QStringLiteral("推送通知已打开")));
        }
        // With e-mail and the system permission on, the edit was the one thing missing. The third
        // case goes from a visible banner to a hidden one here; the second never showed it.
        if (c.email && c.system) {
            EXPECT_FALSE(*page.banner.value);
        }
    }
}

TEST(QuoteChange, FiguresAgainstTheReferenceAndTheColourOfTheNextPrice) {
    bvtest::LocaleScope locale("en_US");
    const auto& colors = BVTradeColorManager::shared();
    // The arguments are the price, the reference, the number of decimals and the last shown price.
    // The change is 1.21 - 1.2 = 0.01, and 0.01 / 1.2 gives 0.8333%. With no price shown before,
    // the price takes its colour from the reference too.
    const BVPriceQuoteChange up = BVPriceQuoteChange::compute(1.21, 1.2, 4, std::nullopt);
    EXPECT_EQ(up.changeAmount, "+0.0100");
    EXPECT_EQ(up.changeRate, "+0.8333%");
    EXPECT_EQ(up.changeColor, colors.selfUpColor());
    EXPECT_EQ(up.priceInfo->first, "1.2100");
    EXPECT_EQ(up.priceInfo->second, colors.selfUpColor());
    // A zero change carries no sign and takes the neutral colour, so neither the up nor the down
    // colour stands for "unchanged".
    const BVPriceQuoteChange flat = BVPriceQuoteChange::compute(1.2, 1.2, 4, std::nullopt);
    EXPECT_EQ(flat.changeAmount, "0.0000");
    EXPECT_EQ(flat.changeColor, BVPriceQuoteChange::neutralColor());
    // After a shown price the colour follows the tick: down from 1.2100 while still above the reference.
    const BVPriceQuoteChange tick = BVPriceQuoteChange::compute(1.205, 1.2, 4, up.lastShown);
    // Two comparisons run side by side: 1.205 is above the reference 1.2, so the change stays in
    // the up colour, but it is below the 1.21 shown before, so the price itself turns to the down
    // colour.
    EXPECT_EQ(tick.changeColor, colors.selfUpColor());
    EXPECT_EQ(tick.priceInfo->second, colors.selfDownColor());
    // A price equal to the last shown one gives no priceInfo, so a repeated quote does not
    // recolour the price.
    EXPECT_FALSE(BVPriceQuoteChange::compute(1.205, 1.2, 4, tick.lastShown).priceInfo);
    // The sell side has a reference of its own: the close of 1.2 less the spread, 1.21 - 1.208 =
    // 0.002, gives 1.198.
    EXPECT_DOUBLE_EQ(BVSetPriceAlertsViewModel::sellReference(BVTradeDetailsPanelDataModel(sys::JSON(QJsonObject{
                                                                  {"close_price", 1.2}, {"buy_price", 1.21}, {"sale_price", 1.208}})),
                                                              4),
                     1.198);
}

// Drives the price tab without a page. The permission and data inputs are PublishSubjects and stay
// silent until a test emits, while side, text and frequency are relays that hold a value from the
// start, as form controls do. As in PricePage, `time` precedes `broker` and `bag` is last.
struct PriceTab {
    bvtest::VirtualTime time;
    FakeAlertBroker broker{time.scheduler};
    std::unique_ptr<BVSetPriceAlertsViewModel> vm;
    rx::PublishSubject<bool> permission, systemHandle, email, push;
    rx::PublishSubject<rx::Unit> cont, tap;
    rx::PublishSubject<BVTradeDetailsDefaultModel> basics;
    rx::PublishSubject<BVTradeDetailsPanelDataModel> panel;
    rx::PublishSubject<BVMarketSocketModel> quote;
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
        m.jingdu = 4;
        // Basics and panel are emitted after the outputs are subscribed, since these subjects do
        // not replay. Their figures give a buy price of 1.2100 against the close of 1.2, shown
        // with four decimals.
        basics.onNext(m);
        panel.onNext(BVTradeDetailsPanelDataModel(sys::JSON(QJsonObject{{"close_price", 1.2}, {"buy_price", 1.21}, {"sale_price", 1.208}})));
        time.flush();
    }
    // Long enough for an edit and the creation that follows it, at 100 ms each.
    void settle() { time.scheduler->advanceBy(1s); }
    int creations() const { return broker.count("app.future/price_reminder"); }
};

TEST(PriceTab, ShowsTheSidesFiguresAndTheTargetsDirection) {
    bvtest::LocaleScope locale("en_US");
    PriceTab tab;
    EXPECT_EQ(*tab.amount.value, "+0.0100");
    EXPECT_EQ(*tab.rate.value, "+0.8333%");
    // Side 2 shows the sale price and measures it against the sell reference, so the amount stays
    // at +0.0100 although the price differs.
    tab.side.accept(2);
    tab.time.flush();
    EXPECT_EQ(tab.price.value->first, "1.2080");
    EXPECT_EQ(*tab.amount.value, "+0.0100");  // 1.2080 against 1.1980
    // 1.2080 is below the 1.2100 shown a moment ago, yet the colour is up: switching sides
    // compares with the reference and does not count as a tick.
    EXPECT_EQ(tab.price.value->second, BVTradeColorManager::shared().selfUpColor());

    // Back on side 1 the target is compared with 1.21: 1.5 points up, 1.1 points down, and 1.21
    // itself has no direction, so the icon hides. An empty field hides the icon as well and also
    // disables the button.
    tab.side.accept(1);
    EXPECT_FALSE(*tab.enabled.value);
    tab.text.accept("1.5");
    tab.time.flush();
    EXPECT_TRUE(*tab.isUp.value);
    EXPECT_FALSE(*tab.hidden.value);
    EXPECT_TRUE(*tab.enabled.value);
    tab.text.accept("1.21");
    tab.time.flush();
    EXPECT_TRUE(*tab.hidden.value);
    tab.text.accept("1.1");
    tab.time.flush();
    EXPECT_FALSE(*tab.isUp.value);
    tab.text.accept("");
    tab.time.flush();
    EXPECT_TRUE(*tab.hidden.value);
    EXPECT_FALSE(*tab.enabled.value);
}

TEST(PriceTab, TheGateThenTheCheckThenOneRequestPerConfirmation) {
    {  // E-mail alone is enough; equal prices are refused with a toast; taps during a request are ignored.
        PriceTab tab;
        // Push and the system permission have not emitted at all in this block, so the gate must
        // not wait for them once e-mail is on.
        tab.email.onNext(true);
        tab.text.accept("1.21");
        tab.tap.onNext({});
        tab.settle();
        // The price check runs on the device: the target equals the current 1.21, so the tap ends
        // in a toast and no request is logged.
        EXPECT_EQ(tab.creations(), 0);
        ASSERT_EQ(tab.broker.toasts.size(), 1);
        EXPECT_EQ(tab.broker.toasts[0].first, 3u);
        tab.text.accept("1.5");
        tab.frequency.accept(2);
        // Virtual time does not move between the two taps, so the second arrives while the first
        // request is still unanswered and has to be dropped.
        tab.tap.onNext({});
        tab.tap.onNext({});
        tab.settle();
        ASSERT_EQ(tab.creations(), 1);
        // The body carries the relay values at the tap, frequency 2 and side 1, and the price as
        // the typed string. The target of 1.5 lies above 1.21.
        EXPECT_EQ(tab.broker.sent.last(),
                  R"(app.future/price_reminder {"frequency":2,"future_id":"101","price":"1.5","price_direction":1,"price_type":1})");
        EXPECT_EQ(tab.added.count, 1);
    }
    // E-mail never emits in these cases, so push and the system permission must both be on before
    // an alert is created. Each row leaves at least one of them off, and therefore each tap meets
    // the prompt first.
    struct Case {
        bool push, system;      // before the tap
        bool handled;           // the system permission after the settings: authorized or provisional
        int edits, settings;
    } cases[] = {
        {true, false, true, 0, 1},   // push on, system off: settings, back with permission, created
        {false, true, false, 1, 0},  // push off, system on: push switched on and created at once
        {false, false, true, 1, 1},  // neither: both, created once the system permission is back
    };
    for (const Case& c : cases) {
        PriceTab tab;
        tab.push.onNext(c.push);
        tab.permission.onNext(c.system);
        tab.text.accept("1.5");
        tab.tap.onNext({});
        tab.settle();
        // The tap on its own shows the prompt and creates nothing; what is missing is dealt with
        // after `cont`.
        EXPECT_EQ(tab.tip.count, 1);
        EXPECT_EQ(tab.creations(), 0);
        tab.cont.onNext({});
        tab.settle();
        EXPECT_EQ(tab.broker.count("app.message/change_notification_setting"), c.edits);
        EXPECT_EQ(tab.settings.count, c.settings);
        // When the system permission was missing, the creation waits for systemHandle even after
        // the push edit has succeeded. When it was on, the edit alone completes the gate and the
        // alert already exists at this point.
        if (c.handled) {
            EXPECT_EQ(tab.creations(), 0);
            tab.systemHandle.onNext(true);
            tab.settle();
        }
        // The alert is created from the original tap, so the view model has to keep the pending
        // request across the prompt and the trip to the settings.
        EXPECT_EQ(tab.creations(), 1) << c.push << c.system;
        EXPECT_EQ(tab.added.count, 1);
        EXPECT_EQ(tab.tip.count, 1);  // no second prompt, no second tap
    }
}

// The counterpart of PriceTab for the market-watch tab. The stored settings are a separate input,
// so a test can compare what the server holds with what the switches say.
struct WatchTab {
    bvtest::VirtualTime time;
    FakeAlertBroker broker{time.scheduler};
    std::unique_ptr<BVWatchPriceAlertsViewModel> vm;
    rx::PublishSubject<bool> permission, systemHandle, email, push;
    rx::PublishSubject<rx::Unit> cont, tap;
    rx::PublishSubject<BVTradeDetailsDefaultModel> basics;
    rx::PublishSubject<BVTradeDetailsPanelDataModel> panel;
    rx::PublishSubject<BVMarketSocketModel> quote;
    rx::PublishSubject<BVWatchAlertsModel> stored;
    rx::BehaviorRelay<int> side{1};
    rx::BehaviorRelay<bool> rise{false}, range{false};
    rx::BehaviorRelay<QString> frequency{QStringLiteral("1")};
    AlertLast<bool> change, riseOut;
    AlertLast<QString> verify;
    AlertLast<rx::Unit> tip, settings;
    AlertLast<std::pair<QString, bool>> saved;
    rx::DisposeBag bag;

    WatchTab() {
        vm = std::make_unique<BVWatchPriceAlertsViewModel>(broker.services());
        const auto out = vm->transform({permission.asObservable(), systemHandle.asObservable(), cont.asObservable(), basics.asObservable(),
                                        panel.asObservable(), quote.asObservable(), stored.asObservable(), email.asObservable(),
                                        push.asObservable(), side.asObservable(), rise.asObservable(), range.asObservable(),
                                        frequency.asObservable(), tap.asObservable()});
        bag.insert(out.isChange.drive(change.sink()));
        bag.insert(out.riseIsOpen.drive(riseOut.sink()));
        bag.insert(out.openVerifytipVC.drive(verify.sink()));
        bag.insert(out.openTipVC.drive(tip.sink()));
        bag.insert(out.openSystemSetting.drive(settings.sink()));
        bag.insert(out.updateSuccess.drive(saved.sink()));
        BVTradeDetailsDefaultModel m;
        m.id = "101";
        basics.onNext(m);
        // The account starts as verified, "1", so that saves get past the identity check; the test
        // of the unverified sheet overwrites this field through the optional and needs it filled.
        BVUserModel user;
        user.isRealName = "1";
        broker.user = user;
        time.flush();
    }
    void settle() { time.scheduler->advanceBy(1s); }
    // Feeds one stored setting as the raw strings a server would send and flushes, so the outputs
    // are up to date on return.
    void store(const char* side, const char* tips, const char* frequency) {
        BVWatchAlertsModel m;
        m.priceType = side;
        m.tipType = tips;
        m.frequency = frequency;
        stored.onNext(m);
        time.flush();
    }
};

TEST(WatchTab, StoredSettingsAndTheSaveButtonsRule) {
    // A side that does not parse falls back to 1: this covers empty text, "x" and also " 2" with
    // its leading space, while signs are accepted, so "+2" gives 2 and "-1" gives -1. In the tips,
    // "1" turns on rise and "2" turns on range; "21" sets both, so no comma is needed.
    struct Parse {
        const char* side;
        const char* tips;
        int expectSide;
        bool rise, range;
    } parses[] = {{"", "1,2", 1, true, true}, {"x", "2", 1, false, true}, {" 2", "", 1, false, false},
                  {"+2", "21", 2, true, true}, {"-1", "1", -1, true, false}};
    for (const Parse& p : parses) {
        BVWatchAlertsModel m;
        m.priceType = p.side;
        m.tipType = p.tips;
        const auto s = BVWatchPriceAlertsViewModel::fromStored(m);
        EXPECT_EQ(s.side, p.expectSide) << p.side;
        EXPECT_EQ(s.rise, p.rise) << p.tips;
        EXPECT_EQ(s.range, p.range) << p.tips;
    }
    using S = BVWatchPriceAlertsViewModel::Setting;
    // The setting fields are side, rise, range and frequency. With neither condition on, now or as
    // saved, a different side or frequency is not a change, because there is nothing to watch.
    // Once a condition is on in either setting, a difference counts, including switching off the
    // last one.
    struct Rule {
        S current, saved;
        bool change;
    } rules[] = {
        {{2, false, false, "1"}, {1, false, false, "1"}, false},  // a side change with nothing on
        {{2, true, false, "1"}, {1, false, false, "1"}, true},
        {{1, false, false, "1"}, {1, true, false, "1"}, true},    // the only saved condition off
        {{1, false, true, "1"}, {1, false, false, "1"}, true},
        {{1, true, true, "2"}, {1, true, true, "2"}, false},
        {{1, false, false, "2"}, {1, false, false, "1"}, false},
    };
    for (const Rule& r : rules) EXPECT_EQ(BVWatchPriceAlertsViewModel::isChange(r.current, r.saved), r.change);

    WatchTab tab;
    // The stored setting becomes both the current and the saved one, so rise shows as on and there
    // is nothing to save yet.
    tab.store("1", "1", "1");
    EXPECT_TRUE(*tab.riseOut.value);
    EXPECT_FALSE(*tab.change.value);
    // The relay already holds false, but accept emits again even for an equal value, and that
    // emission overrides the stored rise, as a user's switch would.
    tab.rise.accept(false);
    tab.time.flush();
    EXPECT_TRUE(*tab.change.value);
    // E-mail on opens the permission gate, so the tap leads straight to the save without a prompt.
    tab.email.onNext(true);
    tab.tap.onNext({});
    tab.settle();
    // Turning off the last condition is saved through the same request, with an empty tip_type,
    // and not through the delete path.
    EXPECT_EQ(tab.broker.sent.last(), R"(app.future/fixaction {"frequency":"1","future_id":"101","price_type":1,"tip_type":""})");
    // After a successful save the sent setting becomes the saved one, so the comparison finds no
    // difference any more.
    EXPECT_FALSE(*tab.change.value);
    ASSERT_TRUE(tab.saved.value);
    EXPECT_EQ(tab.saved.value->first, "101");
}

TEST(WatchTab, AnUnverifiedUserGetsTheSheetWithTheStatusAndThePermissionGateResumesBySelf) {
    WatchTab tab;
    // With an account state other than "1" the save asks the server for the current status first,
    // and that answer decides between the sheet and the save.
    tab.broker.user->isRealName = "3";
    tab.broker.answers["app.user/get_auth_status"] = QJsonObject{{"status", "3"}};
    tab.email.onNext(true);
    tab.rise.accept(true);
    tab.tap.onNext({});
    tab.settle();
    EXPECT_EQ(tab.verify.value, "3");
    EXPECT_EQ(tab.broker.user->isRealName, "3");
    // The identity check comes before the permission gate: e-mail is on, yet nothing is saved.
    EXPECT_EQ(tab.broker.count("app.future/fixaction"), 0);

    // Verified meanwhile: the status passes; without e-mail, push and the system gate the save.
    tab.broker.answers["app.user/get_auth_status"] = QJsonObject{{"status", "1"}};
    // The account has not been stored as verified, so this tap asks for the status again. With
    // e-mail off it then meets the permission gate, which shows the prompt.
    tab.email.onNext(false);
    tab.tap.onNext({});
    tab.settle();
    EXPECT_EQ(tab.tip.count, 1);
    tab.cont.onNext({});
    tab.settle();
    EXPECT_EQ(tab.broker.count("app.message/change_notification_setting"), 1);
    // "3-1" is the push option of group "3", the alerts group, not the page's own group "4".
    EXPECT_TRUE(tab.broker.sent.contains(R"(app.message/change_notification_setting {"options_id":"3-1","value":"1"})"));
    EXPECT_EQ(tab.settings.count, 1);
    EXPECT_EQ(tab.broker.count("app.future/fixaction"), 0);
    // Coming back without the permission neither saves nor drops the pending save: the later true
    // completes it without another tap.
    tab.systemHandle.onNext(false);
    tab.settle();
    EXPECT_EQ(tab.broker.count("app.future/fixaction"), 0);
    tab.systemHandle.onNext(true);
    tab.settle();
    EXPECT_EQ(tab.broker.count("app.future/fixaction"), 1);
    EXPECT_EQ(tab.saved.count, 1);
}

TEST(AlertLists, DeletesCarryTheIdOfTheTapAndFailuresKeepTheRows) {
    bvtest::VirtualTime time;
    FakeAlertBroker broker{time.scheduler};
    // The precision "abc" is not a number on purpose; the model falls back to 2 decimals, as
    // checked below.
    const auto rows = [](std::initializer_list<const char*> ids) {
        QJsonArray list;
        for (const char* id : ids) list.append(QJsonObject{{"id", id}, {"price", "1.2"}, {"jingdu", "abc"}});
        return list;
    };
    broker.answers["app.future/get_price_reminder"] = rows({"a", "b", "c"});
    BVAlertsListViewModel vm(broker.services());
    rx::PublishSubject<QString> getData;
    rx::PublishSubject<int> del;
    AlertLast<QList<BVAlertsListModel>> list;
    AlertLast<rx::Unit> deleted;
    rx::DisposeBag bag;
    const auto out = vm.transform({getData.asObservable(), del.asObservable()});
    bag.insert(out.list.drive(list.sink()));
    bag.insert(out.deleteSuccess.drive(deleted.sink()));
    getData.onNext("101");
    time.scheduler->advanceBy(1s);
    ASSERT_EQ(list.value->size(), 3);
    EXPECT_EQ(list.value->at(0).jingdu, 2);

    // Delete row 1 ("b"); a reload that reorders lands before the answer; "b" goes, not row 1.
    broker.answers["app.future/get_price_reminder"] = rows({"c", "b", "a"});
    getData.onNext("101");
    // At 50 ms the reload is still under way, so the visible rows are a, b, c and row 1 is "b".
    // The reload then lands at 100 ms and the delete's answer at 150 ms, and the row to remove has
    // to be found in the reordered list.
    time.scheduler->advanceBy(50ms);
    del.onNext(1);
    time.scheduler->advanceBy(1s);
    EXPECT_TRUE(broker.sent.contains(R"(app.future/delete_price_reminder {"id":"b"})"));
    QStringList ids;
    for (const auto& row : *list.value) ids.append(row.id);
    EXPECT_EQ(ids, QStringList({"c", "a"}));
    EXPECT_EQ(deleted.count, 1);

    broker.failing.insert("app.future/delete_price_reminder");
    // The delete of "c" is sent and fails, so its row stays and no success is reported.
    del.onNext(0);
    del.onNext(7);  // out of the list: nothing sent
    time.scheduler->advanceBy(1s);
    EXPECT_EQ(list.value->size(), 2);
    EXPECT_EQ(deleted.count, 1);
    // One successful and one failed delete, since the broker logs both. The tap on row 7 adds
    // nothing.
    EXPECT_EQ(broker.count("app.future/delete_price_reminder"), 2);
}

// Both hub lists share getData but have their own change signals, so an edit to an alert does not
// have to reload the watches.
TEST(AlertLists, TheHubReloadsOnChangesAndClosesWatchesByInstrument) {
    bvtest::VirtualTime time;
    FakeAlertBroker broker{time.scheduler};
    broker.answers["app.future/get_price_reminder"] = QJsonArray{QJsonObject{{"id", "a"}}, QJsonObject{{"id", "b"}}};
    broker.answers["app.future/fixaction_product"] = QJsonArray{QJsonObject{{"futures_id", "101"}}, QJsonObject{{"futures_id", "102"}}};
    rx::PublishSubject<rx::Unit> getData, changes, watchChanges;
    rx::PublishSubject<int> del, close;
    AlertLast<QList<BVAlertsListModel>> alerts;
    AlertLast<QList<BVHubMarketMonitorModel>> watches;
    rx::DisposeBag bag;
    BVHubMarketPriceViewModel prices(broker.services());
    BVHubMarketMonitorViewModel monitor(broker.services());
    bag.insert(prices.transform({getData.asObservable(), del.asObservable(), changes.asObservable()}).list.drive(alerts.sink()));
    bag.insert(monitor.transform({getData.asObservable(), close.asObservable(), watchChanges.asObservable()}).list.drive(watches.sink()));
    getData.onNext({});
    time.scheduler->advanceBy(1s);
    EXPECT_TRUE(broker.sent.contains(R"(app.future/get_price_reminder {"future_id":""})"));
    EXPECT_EQ(alerts.value->size(), 2);
    // Replaced before the change signal, because the broker picks the reply when the reload is
    // requested.
    broker.answers["app.future/get_price_reminder"] = QJsonArray{};
    changes.onNext({});
    time.scheduler->advanceBy(1s);
    EXPECT_TRUE(alerts.value->isEmpty());

    close.onNext(0);
    time.scheduler->advanceBy(1s);
    EXPECT_TRUE(broker.sent.contains(R"(app.future/fixaction_delete {"future_id":"101"})"));
    // The canned reply still holds both instruments, so a list of one shows that the row was
    // removed locally after the close succeeded.
    ASSERT_EQ(watches.value->size(), 1);
    EXPECT_EQ(watches.value->at(0).futuresID, "102");
    ASSERT_FALSE(broker.toasts.isEmpty());
    EXPECT_EQ(broker.toasts.last().second, sys::localized(QStringLiteral("关闭成功")));
    watchChanges.onNext({});
    time.scheduler->advanceBy(1s);
    // The two requests are the first load and the one after watchChanges; closing a watch did not
    // reload the list.
    EXPECT_EQ(broker.count("app.future/fixaction_product"), 2);
}

TEST(QuickAlertSheet, SendsTheCanonicalPriceForItsInstrumentOncePerConfirmation) {
    // In this locale the dot groups thousands and the comma marks decimals, so "1.234,5" must be
    // sent as "1234.5". Sending the typed text unchanged would fail here.
    bvtest::LocaleScope locale("de_DE");
    bvtest::VirtualTime time;
    FakeAlertBroker broker{time.scheduler};
    for (int display : {0, 1}) {
        // The display setting arrives as a function and chooses the side: 0 gives price_type 1,
        // and 1 gives price_type 2.
        BVMarketWatchPopupViewModel vm(broker.services(), [display] { return display; });
        rx::PublishSubject<rx::Unit> tap;
        rx::BehaviorRelay<int> frequency{1};
        AlertLast<rx::Unit> success;
        rx::DisposeBag bag;
        bag.insert(vm.transform({"205", rx::just(QStringLiteral("1.234,5")), frequency.asObservable(), tap.asObservable()})
                       .alertSuccess.drive(success.sink()));
        // The second tap comes before the first answer and must not create a second alert.
        tap.onNext({});
        tap.onNext({});
        time.scheduler->advanceBy(1s);
        EXPECT_EQ(broker.sent.last(), QStringLiteral(R"(app.future/price_reminder {"frequency":1,"future_id":"205","price":"1234.5","price_direction":1,"price_type":%1})")
                                          .arg(display ? 2 : 1));
        EXPECT_EQ(success.count, 1);
    }
    // The broker is shared by both passes, so two requests in total means one per pass.
    EXPECT_EQ(broker.count("app.future/price_reminder"), 2);
}

TEST(AlertPriceText, TypingAndStepsKeepAValidPrice) {
    const QString dot = QStringLiteral(".");
    // Extra decimals are cut, not rounded: "12.345" becomes "12.34". The whole part keeps at most
    // six digits, so "1234567.5" becomes "123456.5". Leading zeros go, but a lone separator gains
    // one. A character outside the accepted set is dropped and the rest closes up, which turns
    // "1.25" into "125" where the comma is the separator.
    struct Case {
        const char* typed;
        int places;
        const char* separator;
        const char* expected;
    } cases[] = {
        {"12.345", 2, ".", "12.34"}, {"1.2.3", 2, ".", "1.2"},      {"0001", 2, ".", "1"},      {".", 2, ".", "0."},
        {"1234567.5", 2, ".", "123456.5"}, {"12a3", 2, ".", "123"}, {"00.5", 2, ".", "0.5"},  {"1.5", 0, ".", "15"},
        {".", 0, ".", "0."},         {"1,25", 2, ",", "1,25"},      {"1.25", 2, ",", "125"},   {"", 2, ".", ""},
    };
    for (const Case& c : cases) {
        const QString sep = QString::fromLatin1(c.separator);
        // The accepted characters depend on the decimals too: with 0 places the dot is not among
        // them, so "1.5" becomes "15".
        EXPECT_EQ(BVAlertPriceText::filter(QString::fromLatin1(c.typed), BVAlertPriceText::acceptedCharacters(c.places, sep), c.places, sep),
                  QString::fromLatin1(c.expected))
            << c.typed << " " << c.places << " " << c.separator;
    }
    bvtest::LocaleScope locale("en_US");
    // An empty field counts as zero when stepping up, and the step is one unit of the last
    // decimal: 0.01 with two places.
    EXPECT_EQ(BVAlertPriceText::plus("", 2), "0.01");
    EXPECT_EQ(BVAlertPriceText::plus("199999.99", 2), "200000.00");
    // 200000 is the upper limit. The step before reaches it exactly from 199999.99, and a further
    // step stays there, padded to two decimals.
    EXPECT_EQ(BVAlertPriceText::plus("200000", 2), "200000.00");
    // A step down that reaches zero empties the field rather than showing "0.00", and stepping
    // down from an empty field leaves it empty.
    EXPECT_EQ(BVAlertPriceText::minus("0.01", 2), "");
    EXPECT_EQ(BVAlertPriceText::minus("", 2), "");
    EXPECT_EQ(BVAlertPriceText::minus("1.5", 2), "1.49");
    // Zero is no valid alert price, so each of these spellings clears the field when editing ends.
    // Text that is not a number, such as "1x", is left as it is.
    for (const char* zero : {"0", "0.0", "0.", ""}) EXPECT_EQ(BVAlertPriceText::endEditing(zero), "");
    EXPECT_EQ(BVAlertPriceText::endEditing("1x"), "1x");
}

} // namespace
