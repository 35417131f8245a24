// Funds-change records and totals as the server sends them, the type panel's codes and the funds
// record bar's open and close moves.
#include "support/ViewHost.h"
#include "support/VirtualTime.h"
#include "support/WindowTest.h"

#include "account/funds/BVAmountAllModel.h"
#include "account/funds/BVFundsDetailModel.h"
#include "account/funds/BVFundsDetailRecordFilterButtonView.h"
#include "account/funds/BVFundsDetailSectionModel.h"
#include "account/funds/BVFundsDetailStateFilterView.h"
#include "base/display/ScreenMetrics.h"
#include "base/recordfilter/BVRecordFilterViews.h"
#include "kit/control/Button.h"
#include "sys/JSON.h"
#include "sys/Localization.h"

#include <gtest/gtest.h>

namespace {

// Builds the funds models from short JSON texts and checks which members arrive as text and which
// stay absent, then drives the type panel and the record bar with taps. The model tests need no
// view; the bar and one panel test show their view in a ViewHost, and the last test puts the panel
// in a window. What a tap causes is collected through the callbacks or the delegate, so both
// values and order can be compared. Time is advanced by the tests themselves, which makes the
// half-second gate and the slide exact to check.
sys::JSON json(const char* text) { return sys::JSON::parse(QByteArray(text)); }

} // namespace

// The compared fields are strings: a JSON number becomes its text (7 gives "7"), null or a missing
// member gives "", and a string keeps its blanks and leading zeros. The linked order and coupon
// are optionals, filled only when the member is an object.
TEST(FundsRecords, FieldsAreTextsAndLinksOnlyObjects) {
    // Two keys are decoys: "descriptionText" and "wallet_type_flag" sit beside the keys the model
    // reads, so a mix-up would show up as "no" or "x". The chicang_type member ends up in
    // positionStatus.
    const BVFundsDetailModel full(json(R"({"id": 7, "amount": 12.5, "description": "Deposit", "descriptionText": "no",
        "before_amount": "0010.00", "after_amount": " 22.5", "mark_type": "4", "type_name": "2", "chicang_type": 1,
        "createtime": 1700000000, "related_id": null, "order": {"id": 3, "wallettype_flag": "w", "wallet_type_flag": "x",
        "paytype_text": "Card", "wallet_content_arr": {"bank": "B", "network": ["n"]}}, "coupon": {"name": "Bonus"}})"));
    EXPECT_EQ(full.id, "7");
    EXPECT_EQ(full.amount, "12.5");
    EXPECT_EQ(full.description, "Deposit") << "read from \"description\"";
    EXPECT_EQ(full.beforeAmount, "0010.00");
    EXPECT_EQ(full.afterAmount, " 22.5") << "taken character for character";
    EXPECT_EQ(full.positionStatus, "1");
    EXPECT_EQ(full.createtime, "1700000000");
    EXPECT_EQ(full.relatedId, "");
    ASSERT_TRUE(full.order.has_value());
    EXPECT_EQ(full.order->id, "3");
    EXPECT_EQ(full.order->walletTypeFlag, "w");
    EXPECT_EQ(full.order->paytypeText, "Card");
    EXPECT_EQ(full.order->walletContent.bank, "B");
    EXPECT_EQ(full.order->walletContent.network, "") << "not a scalar";
    ASSERT_TRUE(full.coupon.has_value());
    EXPECT_EQ(full.coupon->name, "Bonus");
    EXPECT_EQ(full.coupon->id, "");

    // An empty object still fills the optional, and its walletContent can be read although no
    // wallet_content_arr was sent. A coupon sent as a string leaves the coupon empty.
    const BVFundsDetailModel emptyOrder(json(R"({"order": {}, "coupon": "c"})"));
    ASSERT_TRUE(emptyOrder.order.has_value());
    EXPECT_EQ(emptyOrder.order->walletContent.address, "");
    EXPECT_FALSE(emptyOrder.coupon.has_value());
    // null, an array and a missing member all mean no order; the last text is not an object at
    // all, and the model still builds with empty fields.
    for (const char* order : {R"({"order": null})", R"({"order": []})", "{}", "5"}) {
        const BVFundsDetailModel none(json(order));
        EXPECT_FALSE(none.order.has_value()) << order;
        EXPECT_EQ(none.amount, "") << order;
    }
}

TEST(FundsRecords, DaySectionsAndTotals) {
    // The bare 4 keeps its place as a blank record, so the record with id "3" stays at index 2
    // instead of moving up.
    const BVFundsDetailSectionModel day(json(R"({"date": 1700000000, "list": [{"id": "1"}, 4, {"id": "3"}]})"));
    EXPECT_EQ(day.date, "1700000000");
    EXPECT_FALSE(day.isSelect);
    ASSERT_EQ(day.list.size(), 3);
    EXPECT_EQ(day.list.at(0).id, "1");
    EXPECT_EQ(day.list.at(1).id, "") << "an element that is not an object still counts";
    EXPECT_EQ(day.list.at(2).id, "3");
    // An object where the list should be an array gives no records.
    EXPECT_TRUE(BVFundsDetailSectionModel(json(R"({"date": "1", "list": {}})")).list.isEmpty());

    EXPECT_EQ(BVAmountAllModel(json(R"({"total_change": 12.5})")).totalChange, "12.5");
    EXPECT_EQ(BVAmountAllModel(json("{}")).totalChange, "");
}

TEST(FundsTypePanel, ConfirmsOneCodePerKind) {
    BVDetailOrderFilterViewModel model(BVFundsDetailStateFilterView::config());
    ASSERT_EQ(model.dataSource().size(), 1);
    EXPECT_EQ(model.dataSource().first().values.size(), 7);
    const QString filtered = sys::localized(QStringLiteral("已筛选"));
    struct Case { int option; const char* code; };
    // The code is not simply the option's index: option 1 sends "1", but options 2 to 6 send their
    // index plus one, so 6 gives "7" and no option sends "2". The same model serves all rounds, so
    // a new pick must replace the previous one for the choice to hold one code.
    for (const Case& c : {Case{6, "7"}, Case{2, "3"}, Case{1, "1"}, Case{3, "4"}, Case{4, "5"}, Case{5, "6"}}) {
        model.select(0, c.option);
        EXPECT_EQ(model.confirm(), (BVDetailOrderFilterChoice{filtered, {c.code}})) << c.option;
    }
    // Option 0 differs in both parts: the title is the text for all kinds, and the list holds one
    // empty code rather than being empty.
    model.select(0, 0);
    EXPECT_EQ(model.confirm(), (BVDetailOrderFilterChoice{sys::localized(QStringLiteral("全部")), {""}}));
    // Option 0 was the last one confirmed, so recover() has to drop the pick of 3 and return to 0.
    model.select(0, 3);
    model.recover();
    EXPECT_EQ(model.dataSource().first().selectIndex, 0) << "an unconfirmed pick goes on close";

    BVFundsDetailStateFilterView panel;
    bvtest::ViewHost host;
    host.show(panel, {0, 100, 375, 600});
    panel.show(false);
    // Both callbacks write to one list, which records their order along with their values.
    QStringList got;
    panel.orderConfig = [&](const QString& type) { got << type; };
    panel.hideSelf = [&](const QString& title) { got << title; };
    host.tap(panel.selectView()->optionButton(0, 2));
    host.tap(panel.buttonView()->sureButton());
    EXPECT_EQ(got, (QStringList{filtered, "3"})) << "the title closes the panel before the code goes out";
}

namespace {

// Keeps a letter for the button and the animated flag of each call, so order, number and animation
// are compared together.
struct BarMoves : BVFundsDetailRecordFilterButtonDelegate {
    std::vector<std::pair<char, bool>> calls;
    void timeButtonAction(bool animated) override { calls.emplace_back('t', animated); }
    void orderButtonAction(bool animated) override { calls.emplace_back('o', animated); }
};

} // namespace

TEST(FundsRecordBar, OpensSwitchesAndClosesOncePerHalfSecond) {
    bvtest::VirtualTime time;
    BVFundsDetailRecordFilterButtonView bar;
    bvtest::ViewHost host;
    host.show(bar, {0, 100, 375, 35});
    ASSERT_EQ(bar.filterButtons(), (QList<kit::Button*>{bar.timeButton(), bar.orderButton()})) << "no instrument button";
    EXPECT_FALSE(bar.timeButton()->isSelected() || bar.orderButton()->isSelected());
    BarMoves moves;
    bar.delegate = &moves;
    // The flush after each tap lets pending work finish before the checks read the bar.
    const auto tap = [&](kit::Button* button) {
        host.tap(button);
        time.flush();
    };
    tap(bar.timeButton());
    EXPECT_EQ(moves.calls, (std::vector<std::pair<char, bool>>{{'t', true}}));
    EXPECT_TRUE(bar.timeButton()->isSelected());
    EXPECT_TRUE(bar.isOpen);
    // The second tap is held, not dropped: 200 ms plus the 300 ms below complete the 500 ms
    // period, and only then does it close the bar.
    time.scheduler->advanceBy(std::chrono::milliseconds(200));
    tap(bar.timeButton());
    EXPECT_EQ(moves.calls.size(), 1u) << "a tap 200 ms later waits for the period's end";
    time.scheduler->advanceBy(std::chrono::milliseconds(300));
    // The first tap left the same pair at the back, so it is the closed state checked next that
    // shows the held tap has arrived.
    EXPECT_EQ(moves.calls.back(), std::make_pair('t', true));
    EXPECT_FALSE(bar.isOpen);
    EXPECT_FALSE(bar.timeButton()->isSelected());

    // 600 ms is longer than the period, so each of the following taps acts at once.
    time.scheduler->advanceBy(std::chrono::milliseconds(600));
    tap(bar.timeButton());
    time.scheduler->advanceBy(std::chrono::milliseconds(600));
    tap(bar.orderButton());
    EXPECT_EQ(moves.calls.back(), std::make_pair('o', false)) << "switching panels does not animate";
    EXPECT_TRUE(bar.isOpen);
    EXPECT_FALSE(bar.timeButton()->isSelected());
    EXPECT_TRUE(bar.orderButton()->isSelected());
    // Tapping the button that is already selected closes the bar, this time animated, unlike the
    // switch between panels.
    time.scheduler->advanceBy(std::chrono::milliseconds(600));
    tap(bar.orderButton());
    EXPECT_EQ(moves.calls.back(), std::make_pair('o', true));
    EXPECT_FALSE(bar.isOpen);

    bar.delegate = nullptr;
    time.scheduler->advanceBy(std::chrono::milliseconds(600));
    tap(bar.orderButton());
    EXPECT_TRUE(bar.isOpen) << "the look and state move without a delegate";
    EXPECT_TRUE(bar.orderButton()->isSelected());
}

namespace {
struct FundsTypePanelWindow : bvtest::WindowTest {};
} // namespace

// Taps on the type panel in a window: an option and "确定" send the title, then the kind's code;
// the closed sheet lies wholly above the panel and the next opening slides it down its full height.
TEST_F(FundsTypePanelWindow, TapsPickAndConfirmAndTheSheetSlidesItsFullHeight) {
    window->makeKeyAndVisible();
    auto* panel = new BVFundsDetailStateFilterView;
    window->addSubview(panel);
    panel->setFrame({0, 100, 375, 600});
    QStringList got;
    panel->orderConfig = [&](const QString& type) { got << "code " + type; };
    // The panel is hidden inside the title callback, yet the code must still arrive after it.
    panel->hideSelf = [&](const QString& title) {
        got << "title " + title;
        panel->hide(true);
    };
    panel->show(true);
    run(400);
    const double height = scaledToWidth(258);
    EXPECT_DOUBLE_EQ(panel->contentView()->frame().height(), height);
    tap(panel->selectView()->optionButton(0, 6));  // "出金"
    tap(panel->buttonView()->sureButton());
    EXPECT_EQ(got, (QStringList{"title " + sys::localized(QStringLiteral("已筛选")), "code 7"}));
    EXPECT_TRUE(panel->isHidden());
    EXPECT_DOUBLE_EQ(panel->contentView()->frame().bottom(), 0) << "the whole sheet above the panel";
    panel->show(true);
    // 150 ms into the opening the sheet must be on its way: presentationFrame() gives the position
    // on screen at that moment, strictly between -height and 0 with a point to spare at each end.
    clock->advanceBy(std::chrono::milliseconds(150));
    const double top = panel->contentView()->presentationFrame().top();
    EXPECT_GT(top, -height + 1);
    EXPECT_LT(top, -1);
    run(400);
    EXPECT_DOUBLE_EQ(panel->contentView()->presentationFrame().top(), 0);
    EXPECT_EQ(panel->viewModel().dataSource().first().selectIndex, 6) << "the confirmed kind stays chosen";
}
