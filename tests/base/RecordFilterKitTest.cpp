// The record filter kit: the order panel's choices and codes, the date-range choices, the panels'
// open and close with what a close brings back, and the page's one-open-panel switch.
#include "base/keys/BVBaseNotificationNames.h"
#include "support/FakeClock.h"
#include "support/Taps.h"
#include "support/WindowTest.h"

#include "base/display/ScreenMetrics.h"
#include "base/recordfilter/BVDetailOrderFilterView.h"
#include "base/recordfilter/BVDetailTimeFilterView.h"
#include "base/recordfilter/BVRecordFilterSwitch.h"
#include "base/recordfilter/BVRecordFilterViews.h"
#include "base/picker/BVBaseTimeDatePickerView.h"
#include "foundation/BVLanguageManager.h"
#include "foundation/device/BVClock.h"
#include "kit/control/Button.h"
#include "sys/NotificationCenter.h"
#include "sys/Localization.h"

#include <QTimeZone>

namespace {

// Looked up when a test runs: a lookup before main would read the tables before they exist.
QString ordersTitle() { return sys::localized(QStringLiteral("订单")); }
QString filteredTitle() { return sys::localized(QStringLiteral("已筛选")); }

} // namespace

TEST(RecordFilterKit, OrderKindCodesSummariesAndRecover) {
    // The model keeps a pending choice, which select and reset change, apart from the confirmed
    // one, which confirm stores and recover brings back.
    BVDetailOrderFilterViewModel model;
    ASSERT_EQ(model.dataSource().size(), 2);
    EXPECT_EQ(model.dataSource().at(1).title, sys::localized(QStringLiteral("费用类型")));
    for (const BVDetailOrderFilterModel& group : model.dataSource()) EXPECT_EQ(group.selectIndex, 0) << "all at first";
    const QString orders = ordersTitle(), filtered = filteredTitle();
    struct Case { int direction, fee; BVDetailOrderFilterChoice choice; };
    // In either group option 0 gives an empty code, 1 gives "1" and 2 gives "4". One group off
    // option 0 is enough to change the title: {0, 2} gives the filtered title with codes "" and
    // "4".
    for (const Case& c : {Case{2, 2, {filtered, {"4", "4"}}}, Case{1, 1, {filtered, {"1", "1"}}}, Case{0, 2, {filtered, {"", "4"}}},
                          Case{0, 0, {orders, {"", ""}}}}) {
        model.select(0, c.direction);
        model.select(1, c.fee);
        EXPECT_EQ(model.confirm(), c.choice) << c.direction << c.fee;
    }
    EXPECT_EQ(model.confirm(), (BVDetailOrderFilterChoice{orders, {"", ""}})) << "a second confirm sends again";
    model.select(0, 2);
    model.select(1, 2);
    model.confirm();
    // Confirm has just stored 2 and 2. The reset moves the pending choice to 0 and 0, and recover
    // must undo that, so both groups read 2 again.
    model.reset();
    model.recover();
    EXPECT_EQ(model.dataSource().at(0).selectIndex, 2) << "a reset that was not confirmed goes on close";
    EXPECT_EQ(model.dataSource().at(1).selectIndex, 2);
    model.reset();
    EXPECT_EQ(model.confirm(), (BVDetailOrderFilterChoice{orders, {"", ""}}));
}

TEST(RecordFilterKit, DateRangeSelectionResetRecoverAndWholeDays) {
    // The 31st is chosen for its month ends: one month back there is no 31 April, so the start
    // falls on 30 April, and three months back it falls on 28 February.
    const QDateTime now(QDate(2026, 5, 31), QTime(10, 30), QTimeZone::utc());
    BVDetailTimeFilterViewModel model;
    EXPECT_EQ(model.dataSource().first().selectIndex, 2);
    struct Case { int preset; QDateTime start; };
    for (const Case& c : {Case{0, now.addDays(-7)}, Case{1, QDateTime(QDate(2026, 4, 30), QTime(10, 30), QTimeZone::utc())},
                          Case{2, now.addMonths(-3)}, Case{3, now.addMonths(-6)}}) {
        // A preset keeps the time of day: with index 0 the range runs from 24 May 10:30 to 31 May
        // 10:30. The loop ends with index 3 confirmed, and the recover checks below depend on
        // that.
        model.selectPreset(c.preset);
        const BVDetailTimeRange range = model.confirm();
        EXPECT_EQ(range.resolve(now), std::make_pair(c.start, now)) << c.preset;
        EXPECT_EQ(model.dataSource().first().selectIndex, c.preset);
    }
    model.setEndDay(QDate(2026, 5, 20), now);
    EXPECT_EQ(model.dataSource().first().selectIndex, -1) << "a picked day is a custom range";
    EXPECT_EQ(model.pending().resolve(now).second, QDateTime(QDate(2026, 5, 20), QTime(23, 59, 59), QTimeZone::utc()))
        << "a custom end day runs to its last second";
    model.recover();
    EXPECT_EQ(model.pending().preset, BVDetailTimeRange::Preset::HalfYear) << "the pick was not confirmed";
    // Reset goes to the default preset, index 2, and not to the last confirmed one. It touches the
    // pending range alone, so the recover after it still finds the half year.
    model.reset();
    EXPECT_EQ(model.pending().preset, BVDetailTimeRange::Preset::ThreeMonths);
    model.recover();
    EXPECT_EQ(model.pending().preset, BVDetailTimeRange::Preset::HalfYear) << "nor was the reset";
}

namespace {

// Puts both filter panels in one window. The order panel's two callbacks write to the same list,
// so a test can check their order as well as their arguments.
struct Panels : bvtest::WindowTest {
    BVDetailOrderFilterView* order = new BVDetailOrderFilterView;
    BVDetailTimeFilterView* time = new BVDetailTimeFilterView;
    QStringList calls;
    void SetUp() override {
        for (BVRecordFilterState* panel : std::initializer_list<BVRecordFilterState*>{order, time}) {
            window->addSubview(panel);
            panel->setFrame({0, 100, 375, 600});
        }
        // This callback records the title and does not close the panel; a test that wants a close
        // must replace it or go through the switch.
        order->hideSelf = [this](const QString& title) { calls << "hide " + title; };
        order->orderConfig = [this](const QString& a, const QString& b) { calls << "codes " + a + "," + b; };
        window->layoutIfNeeded();
    }
};

} // namespace

TEST_F(Panels, ConfirmNamesTheButtonThenSendsAndACloseBringsBackTheChoiceInForce) {
    const QString filtered = filteredTitle();
    BVRecordFilterSwitch filters;
    EXPECT_TRUE(order->isHidden());
    EXPECT_LT(order->contentView()->frame().bottom(), 0.5) << "the sheet rests above the panel";
    // toggle returns true when the panel it was given ends up open and false when the call closed
    // it. The second argument asks for animation.
    EXPECT_TRUE(filters.toggle(order, true));
    // The opening is animated, so the loop has to run before the sheet's resting position is read.
    run(400);
    EXPECT_FALSE(order->isHidden());
    EXPECT_DOUBLE_EQ(order->contentView()->frame().top(), 0);
    // Calls the grid's own callback with a group and an option, which stands in for a tap on that
    // cell. Group 0 is the direction and group 1 the fee.
    order->selectView()->selectIndex(0, 2);
    order->selectView()->selectIndex(1, 2);
    bvtest::tapOn(window.get(), order->buttonView()->sureButton());
    // The title must come before the codes. Index 2 in both groups gives "4" and "4".
    EXPECT_EQ(calls, (QStringList{"hide " + filtered, "codes 4,4"}));

    // Switching panels closes the open one at once; toggling the open one closes it.
    EXPECT_TRUE(filters.toggle(time, false));
    EXPECT_TRUE(order->isHidden());
    EXPECT_EQ(filters.currentState(), time);
    // Leaves an unconfirmed 1 in the closed order panel. The later check expects 2, so neither
    // this pick nor the 0 chosen after reopening may survive the close.
    order->selectView()->selectIndex(0, 1);
    EXPECT_FALSE(filters.toggle(time, true));
    run(400);
    EXPECT_TRUE(time->isHidden());
    EXPECT_EQ(filters.currentState(), nullptr);

    EXPECT_TRUE(filters.toggle(order, false));
    order->selectView()->selectIndex(0, 0);
    // Closing without animation lets the model be read at once, with no run in between.
    EXPECT_FALSE(filters.toggle(order, false));
    EXPECT_EQ(order->viewModel().dataSource().at(0).selectIndex, 2) << "the close showed the confirmed choice again";
}

TEST_F(Panels, TheCustomRangeGrowsThePanelUntilAPresetClosesIt) {
    time->show(false);
    const double closed = time->contentHeight();
    // Calls the start button's action directly, which opens the custom row and adds the picker's
    // height to the panel.
    time->diyView()->startButtonAction();
    EXPECT_TRUE(time->diyView()->isOpen());
    EXPECT_GT(time->contentHeight(), closed);
    // A preset and an open custom row exclude each other, so the height must return exactly to the
    // value measured before.
    time->selectView()->selectIndex(0, 0);
    EXPECT_FALSE(time->diyView()->isOpen());
    EXPECT_DOUBLE_EQ(time->contentHeight(), closed);
    QString title;
    // Only the title callback is set here, so the confirm below also runs with no timeConfig
    // assigned. The title is the preset's own name, not the general filtered one.
    time->hideSelf = [&](const QString& t) { title = t; };
    bvtest::tapOn(window.get(), time->affirmView()->sureButton());
    EXPECT_EQ(title, sys::localized(QStringLiteral("近一周")));
}

// A tap on the backdrop closes the option panel, and the choice not confirmed is gone from the
// grid as the sheet starts to slide up, not only once it has gone.
TEST_F(Panels, AClosingOptionPanelShowsTheChoiceInForceAsItStartsToSlide) {
    window->makeKeyAndVisible();
    // Replaces the recording callback, so that the request to close starts the animated hide whose
    // first moment is checked below.
    order->hideSelf = [this](const QString&) { order->hide(true); };
    order->show(false);
    run(0);
    kit::Button* all = order->selectView()->optionButton(0, 0);
    kit::Button* sell = order->selectView()->optionButton(0, 2);
    // Looks are compared with each other and not with palette values, so this plain look has to be
    // taken before the tap.
    const QColor plainLook = sell->backgroundColor();
    tap(sell);
    // Fatal on purpose: if both looks were equal, the comparisons after the close would prove
    // nothing.
    ASSERT_NE(sell->backgroundColor(), plainLook);
    const QColor chosenLook = sell->backgroundColor();
    // The point is given in the panel's own coordinates, halfway across its width of 375 and 100
    // below the scaled 234, and then mapped to the window, where the tap is made.
    const QPointF backdrop = order->mapTo(window.get(), QPointF(187, scaledToWidth(234) + 100));
    bvtest::tap(window.get(), backdrop);
    EXPECT_FALSE(order->isHidden()) << "the sheet is still sliding";
    // Nothing was confirmed, so the choice in force is still option 0. No loop runs between the
    // tap and this check, which is what proves the change comes at the start of the slide.
    EXPECT_EQ(all->backgroundColor(), chosenLook) << "back on the confirmed option at once";
    EXPECT_EQ(sell->backgroundColor(), plainLook);
    run(400);
    EXPECT_TRUE(order->isHidden());
    EXPECT_EQ(all->backgroundColor(), chosenLook);
}

// The date-range panel by taps: the custom days show three months ago and today; a tap on the
// start day opens its picker and grows the sheet, a language change swaps the picker's kind and
// keeps it open, a preset tap closes it, and "确定" names the button before the range goes out.
TEST_F(Panels, TheDateRangePanelByTapsCustomDaysLanguageAndConfirm) {
    const QDateTime now(QDate(2026, 5, 31), QTime(10, 30));
    // The clock is replaced before the panel is built, because the custom days are worked out from
    // today. The fixture's `time` panel was made before this point, so the test builds its own.
    BVClock::Mock mocked(std::make_shared<bvtest::FakeClock>(now));
    window->makeKeyAndVisible();
    auto* panel = new BVDetailTimeFilterView;
    window->addSubview(panel);
    panel->setFrame({0, 100, 375, 700});
    // Hides the fixture's list of the same name; this one collects the new panel's callbacks
    // alone.
    QStringList calls;
    panel->hideSelf = [&](const QString& title) { calls << "hide " + title; };
    panel->timeConfig = [&](const BVDetailTimeRange& range) {
        const auto [start, end] = range.resolve(now);
        calls << "range " + start.toString(Qt::ISODate) + " " + end.toString(Qt::ISODate);
    };
    panel->show(false);
    run(0);
    BVDetailTimeDIYView* diy = panel->diyView();
    // Three months before 31 May is 28 February, as 2026 is not a leap year.
    EXPECT_EQ(diy->startButton()->title(), "28-02-2026");
    EXPECT_EQ(diy->endButton()->title(), "31-05-2026");
    const double closed = scaledToWidth(274);
    EXPECT_DOUBLE_EQ(panel->contentHeight(), closed);

    tap(diy->startButton());
    EXPECT_TRUE(diy->isOpen());
    // The open row adds a scaled 216 to the closed 274, which makes 490.
    EXPECT_DOUBLE_EQ(panel->contentHeight(), closed + scaledToWidth(216));
    EXPECT_NE(qobject_cast<BVDetailTimeDateEnPickerView*>(diy->pickerView()), nullptr) << "month names in English";
    EXPECT_FALSE(diy->pickerView()->isHidden());

    BVLanguageManager::shared().setLanguage(QStringLiteral("zh-Hans"));
    // The test posts the change itself so that the panel reacts to it. The picker may be a
    // different object afterwards, so it is fetched again through pickerView for each check.
    sys::NotificationCenter::defaultCenter().post(BVNotificationName::languageDidChange);
    run(0);
    EXPECT_NE(qobject_cast<BVDetailTimeDatePickerView*>(diy->pickerView()), nullptr) << "day, month, year in Chinese";
    EXPECT_FALSE(diy->pickerView()->isHidden()) << "the open row stays open";
    // The new picker must take over the day the old one showed, not fall back to today.
    EXPECT_EQ(diy->pickerView()->currentDate(), QDate(2026, 2, 28));
    // The manager is shared by the whole process, so English is put back for the tests that run
    // later.
    BVLanguageManager::shared().setLanguage(QStringLiteral("en"));

    tap(panel->selectView()->optionButton(0, 0));
    EXPECT_FALSE(diy->isOpen());
    EXPECT_DOUBLE_EQ(panel->contentHeight(), closed);
    // The preset also rewrites the custom day: 31 May less seven days is 24 May.
    EXPECT_EQ(diy->startButton()->title(), "24-05-2026");
    tap(panel->affirmView()->sureButton());
    // The title goes out before the range. A preset range keeps the clock's 10:30 at both ends,
    // unlike a picked end day, which runs to 23:59:59.
    EXPECT_EQ(calls, (QStringList{"hide " + sys::localized(QStringLiteral("近一周")), "range 2026-05-24T10:30:00 2026-05-31T10:30:00"}));
}
