// The price-alert view models headless: the market-watch tab's change rule and save gates, the
// lists' deletes, the quick sheet, and the price field's rules.
#include "AlertViewModelsFixture.h"

#include "foundation/keys/BVNotificationName.h"
#include "foundation/models/account/BVUserModel.h"
#include "shared/keys/BVSharedNotificationNames.h"
#include "trade/keys/BVTradeNotificationNames.h"
#include "support/TestSupport.h"
#include "support/VirtualTime.h"
#include "sys/Localization.h"
#include "trade/alerts/page/BVAlertPriceText.h"
#include "trade/alerts/lists/BVAlertsListViewModel.h"
#include "trade/alerts/lists/BVHubMarketMonitorViewModel.h"
#include "trade/alerts/lists/BVHubMarketPriceViewModel.h"
#include "trade/alerts/BVMarketWatchPopupViewModel.h"
#include "trade/alerts/page/BVWatchPriceAlertsViewModel.h"

#include <QJsonArray>
#include <gtest/gtest.h>

namespace {

using namespace std::chrono_literals;
using bvtest::AlertLast;
using bvtest::FakeAlertBroker;

// Feeds the alert view models through hand-held Rx subjects and reads their outputs through sinks,
// with a fake broker that records requests and answers them on a virtual clock. A test subscribes
// the outputs first, emits inputs, advances the clock, and then checks the last value, the
// emission count and the recorded request lines. Work under way stays pending until the clock
// moves, which is how the tests place a second tap or a reload between a request and its answer.
// This rig serves the watch-tab tests and starts them with a loaded instrument and a verified
// user.
struct WatchTab {
    // Members are built in this order and destroyed in reverse. The broker needs the scheduler, so
    // the clock comes first.
    bvtest::VirtualTime time;
    FakeAlertBroker broker{time.scheduler};
    std::unique_ptr<BVWatchPriceAlertsViewModel> vm;
    rx::PublishSubject<bool> permission, systemHandle, email, push;
    rx::PublishSubject<rx::Unit> cont, tap;
    rx::PublishSubject<BVTradeDetailsDefaultModel> basics;
    rx::PublishSubject<BVTradeDetailsPanelDataModel> panel;
    rx::PublishSubject<BVMarketSocketModel> quote;
    rx::PublishSubject<BVWatchAlertsModel> stored;
    // These relays replay their current value on subscription, so the view model has a side, both
    // conditions off and a frequency from the start. The publish subjects above replay nothing: an
    // input such as push or permission counts as not yet heard until a test emits it.
    rx::BehaviorRelay<int> side{1};
    rx::BehaviorRelay<bool> rise{false}, range{false};
    rx::BehaviorRelay<QString> frequency{QStringLiteral("1")};
    AlertLast<bool> change, riseOut;
    AlertLast<QString> verify;
    AlertLast<rx::Unit> tip, settings;
    AlertLast<std::pair<QString, bool>> saved;
    // Last on purpose: it is destroyed first, so the subscriptions end while the sinks and
    // subjects they refer to still exist.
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
        // Must follow the subscriptions above, since a publish subject drops what it emits before
        // anyone listens. The id given here is the one the save requests carry.
        basics.onNext(m);
        BVUserModel user;
        // "1" is the verified status. Tests that need the verification sheet replace it with "3".
        user.isRealName = "1";
        broker.session.userModel().accept(user);
        time.flush();
    }
    // Moves virtual time only, far enough for a chain of requests and answers to finish without
    // any real waiting.
    void settle() { time.scheduler->advanceBy(1s); }
    // Plays the server's stored settings into the tab. It flushes without advancing the clock, so
    // the outputs checked next come from the stored model itself and not from a request.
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
    // The side must parse as a whole number: "" and "x" fall back to 1, and so does " 2" because
    // of its space, while "+2" gives 2 and "-1" stays -1 with no range check. The conditions are
    // found by looking for the digits in the text, not by splitting at commas, so "21" turns on
    // both.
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
    // A setting is side, rise, range, frequency. Side and frequency matter only while a condition
    // is on: going from side 1 to 2 with both off is no change, but the same move with rise on is.
    // Switching off the last saved condition does count, because that has to reach the server.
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
    tab.store("1", "1", "1");
    EXPECT_TRUE(*tab.riseOut.value);
    EXPECT_FALSE(*tab.change.value);
    // The relay already holds false, but accepting it emits again, and that emission stands for
    // the user's switch. Against the stored rise it is a change; the stored model had set the
    // tab's current state to rise on, which is why there was none before.
    tab.rise.accept(false);
    tab.time.flush();
    EXPECT_TRUE(*tab.change.value);
    // E-mail alerts being on lets the save through without the push and system permission steps.
    tab.email.onNext(true);
    tab.tap.onNext({});
    tab.settle();
    // With both conditions off the save is still sent, with an empty tip_type. The side goes out
    // as a number, the frequency as a string.
    EXPECT_EQ(tab.broker.requests->lines().last(), R"(app.future/fixaction {"frequency":"1","future_id":"101","price_type":1,"tip_type":""})");
    // A successful save becomes the new baseline, so the same settings no longer count as a
    // change.
    EXPECT_FALSE(*tab.change.value);
    ASSERT_TRUE(tab.saved.value);
    EXPECT_EQ(tab.saved.value->first, "101");
}

TEST(WatchTab, AnUnverifiedUserGetsTheSheetWithTheStatusAndThePermissionGateResumesBySelf) {
    WatchTab tab;
    // A copy is edited and accepted back as a new value, so the session's observers hear of the
    // change.
    BVUserModel unverified = *tab.broker.session.userModel().value();
    unverified.isRealName = "3";
    tab.broker.session.userModel().accept(unverified);
    tab.broker.requests->answers["app.user/get_auth_status"] = QJsonObject{{"status", "3"}};
    tab.email.onNext(true);
    tab.rise.accept(true);
    tab.tap.onNext({});
    tab.settle();
    // The sheet is given the status the server answered, and the tap ends there: no save is sent.
    EXPECT_EQ(tab.verify.value, "3");
    EXPECT_EQ(tab.broker.session.userModel().value()->isRealName, "3");
    EXPECT_EQ(tab.broker.requests->count("app.future/fixaction"), 0);

    // Verified meanwhile: the status passes; without e-mail, push and the system gate the save.
    tab.broker.requests->answers["app.user/get_auth_status"] = QJsonObject{{"status", "1"}};
    tab.email.onNext(false);
    // The session still says "3", so this tap asks the server again and gets past the check on the
    // fresh "1". Neither push nor the system permission has been reported as on, so the tip opens
    // instead of a save.
    tab.tap.onNext({});
    tab.settle();
    EXPECT_EQ(tab.tip.count, 1);
    // Continuing from the tip does two things: it switches push on at the server and opens the
    // system settings. The save goes on waiting for the system's answer.
    tab.cont.onNext({});
    tab.settle();
    EXPECT_EQ(tab.broker.requests->count("app.message/change_notification_setting"), 1);
    EXPECT_TRUE(tab.broker.requests->lines().contains(R"(app.message/change_notification_setting {"options_id":"3-1","value":"1"})"));
    EXPECT_EQ(tab.settings.count, 1);
    EXPECT_EQ(tab.broker.requests->count("app.future/fixaction"), 0);
    // A refusal from the system sends nothing and does not end the wait. The later true sends the
    // save with no further tap, exactly once.
    tab.systemHandle.onNext(false);
    tab.settle();
    EXPECT_EQ(tab.broker.requests->count("app.future/fixaction"), 0);
    tab.systemHandle.onNext(true);
    tab.settle();
    EXPECT_EQ(tab.broker.requests->count("app.future/fixaction"), 1);
    EXPECT_EQ(tab.saved.count, 1);
}

TEST(WatchTab, TheNewerOfTwoWaitingTapsGetsTheSheetAndATapDuringASaveIsDropped) {
    {  // Both taps ask for the status; only the second's answer opens the sheet.
        WatchTab tab;
        BVUserModel unverified = *tab.broker.session.userModel().value();
        unverified.isRealName = "3";
        tab.broker.session.userModel().accept(unverified);
        tab.broker.requests->answers["app.user/get_auth_status"] = QJsonObject{{"status", "3"}};
        tab.tap.onNext({});
        // The clock has not moved since the first tap, so this one arrives while the first status
        // request is still unanswered.
        tab.tap.onNext({});
        tab.settle();
        EXPECT_EQ(tab.broker.requests->count("app.user/get_auth_status"), 2);
        EXPECT_EQ(tab.verify.count, 1);
    }
    {  // A verified user's second tap while the save runs sends nothing more.
        WatchTab tab;
        tab.email.onNext(true);
        tab.rise.accept(true);
        tab.tap.onNext({});
        tab.tap.onNext({});
        tab.settle();
        EXPECT_EQ(tab.broker.requests->count("app.future/fixaction"), 1);
        EXPECT_EQ(tab.saved.count, 1);
    }
}

TEST(AlertLists, DeletesCarryTheIdOfTheTapAndFailuresKeepTheRows) {
    bvtest::VirtualTime time;
    FakeAlertBroker broker{time.scheduler};
    // The unreadable "jingdu" makes the digits fall back to 2, checked below; the single decimal
    // of "1.2" shows they are not counted from the price.
    const auto rows = [](std::initializer_list<const char*> ids) {
        QJsonArray list;
        for (const char* id : ids) list.append(QJsonObject{{"id", id}, {"price", "1.2"}, {"jingdu", "abc"}});
        return list;
    };
    broker.requests->answers["app.future/get_price_reminder"] = rows({"a", "b", "c"});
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
    EXPECT_EQ(list.value->at(0).priceDigits, 2);

    // Delete row 1 ("b"); a reload that reorders lands before the answer; "b" goes, not row 1.
    broker.requests->answers["app.future/get_price_reminder"] = rows({"c", "b", "a"});
    getData.onNext("101");
    time.scheduler->advanceBy(50ms);
    del.onNext(1);
    time.scheduler->advanceBy(1s);
    EXPECT_TRUE(broker.requests->lines().contains(R"(app.future/delete_price_reminder {"id":"b"})"));
    // The order c, a is the reloaded one with "b" taken out. Had the rows of the first load
    // survived, it would read a, c.
    QStringList ids;
    for (const auto& row : *list.value) ids.append(row.id);
    EXPECT_EQ(ids, QStringList({"c", "a"}));
    EXPECT_EQ(deleted.count, 1);

    broker.fail("app.future/delete_price_reminder");
    del.onNext(0);
    del.onNext(7);  // out of the list: nothing sent
    time.scheduler->advanceBy(1s);
    EXPECT_EQ(list.value->size(), 2);
    EXPECT_EQ(deleted.count, 1);
    // One for "b" and one refused for row 0. Row 7 would have made it three.
    EXPECT_EQ(broker.requests->count("app.future/delete_price_reminder"), 2);
}

TEST(AlertLists, TheScreenHearsOfADeletionOnceTheRowHasGone) {
    bvtest::VirtualTime time;
    FakeAlertBroker broker{time.scheduler};
    broker.requests->answers["app.future/get_price_reminder"] = QJsonArray{QJsonObject{{"id", "a"}}, QJsonObject{{"id", "b"}}};
    BVAlertsListViewModel vm(broker.services());
    rx::PublishSubject<QString> getData;
    rx::PublishSubject<int> del;
    AlertLast<QList<BVAlertsListModel>> list;
    QList<int> sizesAtDeletion;
    rx::DisposeBag bag;
    const auto out = vm.transform({getData.asObservable(), del.asObservable()});
    bag.insert(out.list.drive(list.sink()));
    // Reads the list's size at the moment the deletion is announced. Two rows less one must
    // already read 1; a 2 would mean the screen was told before the row was removed.
    bag.insert(out.deleteSuccess.drive([&](const rx::Unit&) { sizesAtDeletion.append(int(list.value->size())); }));
    getData.onNext("101");
    time.scheduler->advanceBy(1s);
    del.onNext(0);
    time.scheduler->advanceBy(1s);
    EXPECT_EQ(sizesAtDeletion, QList<int>{1});
}

TEST(AlertLists, TheHubReloadsOnChangesAndClosesWatchesByInstrument) {
    bvtest::VirtualTime time;
    FakeAlertBroker broker{time.scheduler};
    broker.requests->answers["app.future/get_price_reminder"] = QJsonArray{QJsonObject{{"id", "a"}}, QJsonObject{{"id", "b"}}};
    broker.requests->answers["app.future/fixaction_product"] = QJsonArray{QJsonObject{{"futures_id", "101"}}, QJsonObject{{"futures_id", "102"}}};
    rx::PublishSubject<rx::Unit> getData, changes, watchChanges;
    rx::PublishSubject<int> del, close;
    AlertLast<QList<BVAlertsListModel>> alerts;
    AlertLast<QList<BVHubMarketMonitorModel>> watches;
    rx::DisposeBag bag;
    BVHubMarketPriceViewModel prices(broker.services());
    BVHubMarketMonitorViewModel monitor(broker.services());
    // One getData drives both lists, while each view model has its own stream of changes, so one
    // list can be reloaded without the other.
    bag.insert(prices.transform({getData.asObservable(), del.asObservable(), changes.asObservable()}).list.drive(alerts.sink()));
    bag.insert(monitor.transform({getData.asObservable(), close.asObservable(), watchChanges.asObservable()}).list.drive(watches.sink()));
    getData.onNext({});
    time.scheduler->advanceBy(1s);
    // An empty future_id asks for the alerts of every instrument.
    EXPECT_TRUE(broker.requests->lines().contains(R"(app.future/get_price_reminder {"future_id":""})"));
    EXPECT_EQ(alerts.value->size(), 2);
    broker.requests->answers["app.future/get_price_reminder"] = QJsonArray{};
    changes.onNext({});
    time.scheduler->advanceBy(1s);
    EXPECT_TRUE(alerts.value->isEmpty());

    close.onNext(0);
    time.scheduler->advanceBy(1s);
    // The close request names the watch by its instrument, "101", and not by a row id; the
    // answered rows have none.
    EXPECT_TRUE(broker.requests->lines().contains(R"(app.future/fixaction_delete {"future_id":"101"})"));
    ASSERT_EQ(watches.value->size(), 1);
    EXPECT_EQ(watches.value->at(0).futuresID, "102");
    ASSERT_FALSE(broker.toast->shown.isEmpty());
    EXPECT_EQ(broker.toast->shown.last().second, sys::localized(QStringLiteral("关闭成功")));
    watchChanges.onNext({});
    time.scheduler->advanceBy(1s);
    // The first load and the one just asked for. Closing the watch removed its row locally and
    // loaded nothing.
    EXPECT_EQ(broker.requests->count("app.future/fixaction_product"), 2);
}

// Without changes of their own, the hub's two lists follow the notification centre they are handed:
// a post there reloads the list it names, a post on the app's centre reloads nothing, and a delete
// tells no one there (its rows span every instrument, an instrument page would lower its count).
TEST(AlertLists, TheHubHearsAndTellsOnTheCentreItIsHandedIn) {
    bvtest::VirtualTime time;
    FakeAlertBroker broker{time.scheduler};
    broker.requests->answers["app.future/get_price_reminder"] = QJsonArray{QJsonObject{{"id", "a"}}, QJsonObject{{"id", "b"}}};
    broker.requests->answers["app.future/fixaction_product"] = QJsonArray{QJsonObject{{"futures_id", "101"}}};
    QList<QVariantMap> told;
    rx::DisposeBag bag;
    // Records each post of this name on the handed-in centre, so a post made by the delete further
    // down would show up as a second entry.
    broker.notifications.addObserver(
        BVNotificationName::updatePriceAlertList, [&told](const sys::Notification& n) { told << n.userInfo; }, bag);
    rx::PublishSubject<rx::Unit> getData;
    rx::PublishSubject<int> del, close;
    AlertLast<QList<BVAlertsListModel>> alerts;
    AlertLast<QList<BVHubMarketMonitorModel>> watches;
    BVHubMarketPriceViewModel prices(broker.services());
    BVHubMarketMonitorViewModel monitor(broker.services());
    // With nullopt in place of a stream of changes, the view model listens to the broker's
    // notification centre instead.
    bag.insert(prices.transform({getData.asObservable(), del.asObservable(), std::nullopt}).list.drive(alerts.sink()));
    bag.insert(monitor.transform({getData.asObservable(), close.asObservable(), std::nullopt}).list.drive(watches.sink()));
    getData.onNext({});
    time.scheduler->advanceBy(1s);

    struct Post {
        sys::NotificationCenter* centre;
        QString name;
        int priceLoads, watchLoads;  // the loads counted after the post
    };
    // The counts are running totals after the first load of each list, so the order of the rows
    // matters: the app's centre leaves them at 1 and 1, then each post on the broker's centre
    // raises only the list it names.
    const Post posts[] = {
        {&sys::NotificationCenter::defaultCenter(), BVNotificationName::updatePriceAlertList, 1, 1},
        {&sys::NotificationCenter::defaultCenter(), BVNotificationName::updateWatchList, 1, 1},
        {&broker.notifications, BVNotificationName::updatePriceAlertList, 2, 1},
        {&broker.notifications, BVNotificationName::updateWatchList, 2, 2},
    };
    for (const Post& post : posts) {
        post.centre->post(post.name);
        time.scheduler->advanceBy(1s);
        EXPECT_EQ(broker.requests->count("app.future/get_price_reminder"), post.priceLoads) << post.name.toStdString();
        EXPECT_EQ(broker.requests->count("app.future/fixaction_product"), post.watchLoads) << post.name.toStdString();
    }

    del.onNext(0);
    time.scheduler->advanceBy(1s);
    EXPECT_EQ(broker.requests->count("app.future/delete_price_reminder"), 1);
    EXPECT_EQ(alerts.value->size(), 1);
    EXPECT_EQ(told.size(), 1);  // the table's own post only
    EXPECT_EQ(broker.requests->count("app.future/get_price_reminder"), 2);
}

TEST(QuickAlertSheet, SendsTheCanonicalPriceForItsInstrumentOncePerConfirmation) {
    bvtest::LocaleScope locale("de_DE");
    bvtest::VirtualTime time;
    FakeAlertBroker broker{time.scheduler};
    // The display setting picks the price side: 0 sends price_type 1 and 1 sends 2. Each pass
    // builds a new view model, so the guard against repeated taps starts afresh.
    for (int display : {0, 1}) {
        BVMarketWatchPopupViewModel vm(broker.services(), [display] { return display; });
        // Under the German locale "1.234,5" has a grouping dot and a decimal comma. The request
        // must carry "1234.5", whatever the user's locale.
        rx::PublishSubject<rx::Unit> tap;
        rx::BehaviorRelay<int> frequency{1};
        AlertLast<rx::Unit> success;
        rx::DisposeBag bag;
        bag.insert(vm.transform({"205", rx::just(QStringLiteral("1.234,5")), frequency.asObservable(), tap.asObservable()})
                       .alertSuccess.drive(success.sink()));
        tap.onNext({});
        // Comes before the first request is answered and must be dropped, so each pass adds one
        // request and the total after both is two.
        tap.onNext({});
        time.scheduler->advanceBy(1s);
        EXPECT_EQ(broker.requests->lines().last(), QStringLiteral(R"(app.future/price_reminder {"frequency":1,"future_id":"205","price":"1234.5","price_direction":1,"price_type":%1})")
                                          .arg(display ? 2 : 1));
        EXPECT_EQ(success.count, 1);
    }
    EXPECT_EQ(broker.requests->count("app.future/price_reminder"), 2);
}

TEST(AlertPriceText, TypingAndStepsKeepAValidPrice) {
    const QString dot = QStringLiteral(".");
    // Extra decimals are cut off: "12.345" with two places gives "12.34". A second separator ends
    // the text, so "1.2.3" gives "1.2" and not "1.23". Whole digits stop at six while the decimals
    // stay, as in "1234567.5" to "123456.5". With no places, or with a comma as separator, the dot
    // is just an unaccepted character and falls out: "1.5" gives "15", "1.25" gives "125".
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
        EXPECT_EQ(BVAlertPriceText::filter(QString::fromLatin1(c.typed), BVAlertPriceText::acceptedCharacters(c.places, sep), c.places, sep),
                  QString::fromLatin1(c.expected))
            << c.typed << " " << c.places << " " << c.separator;
    }
    // The filter above is handed its separator, but the steps below take none, so the locale is
    // fixed for them.
    bvtest::LocaleScope locale("en_US");
    // Empty counts as zero when stepping up, and one step is the last shown decimal, 0.01 for two
    // places. Stepping stops at 200000, which stays put but is still written with its decimals.
    EXPECT_EQ(BVAlertPriceText::plus("", 2), "0.01");
    EXPECT_EQ(BVAlertPriceText::plus("199999.99", 2), "200000.00");
    EXPECT_EQ(BVAlertPriceText::plus("200000", 2), "200000.00");
    // A step down to zero leaves the field empty instead of showing "0.00", and an empty field
    // stays empty, so a price never goes negative.
    EXPECT_EQ(BVAlertPriceText::minus("0.01", 2), "");
    EXPECT_EQ(BVAlertPriceText::minus("", 2), "");
    EXPECT_EQ(BVAlertPriceText::minus("1.5", 2), "1.49");
    // Any spelling of zero is cleared when editing ends. Text that is not a number, such as "1x",
    // is left as typed.
    for (const char* zero : {"0", "0.0", "0.", ""}) EXPECT_EQ(BVAlertPriceText::endEditing(zero), "");
    EXPECT_EQ(BVAlertPriceText::endEditing("1x"), "1x");
}

} // namespace
