/*
 * Checks the stop-loss and take-profit blocks of the order form, their editors and info panels, by
 * typing, tapping and setting values, then reading back field, stepper, relay and labels. The
 * typing tests place a view on a shown window, replace its text and end the editing, because an
 * editor cleans text while keys arrive but applies its limit only when the field is left. Other
 * tests build views directly or in a host. Appearance, theme, defaults, language, routes and the
 * message handler belong to the whole process, so a test that changes them affects those that
 * follow unless it puts them back.
 */
#include "base/keys/BVBaseUserDefaultsKeys.h"
#include "foundation/keys/BVUserDefaults.h"
#include "foundation/routing/BVURLNavigator.h"
#include "kit/control/Button.h"
#include "kit/text/Label.h"
#include "kit/app/Application.h"
#include "kit/control/SegmentedControl.h"
#include "kit/theme/Theme.h"
#include "kit/control/Stepper.h"
#include "kit/control/Switch.h"
#include "kit/control/TextField.h"
#include "rx/Rx.h"
#include "support/TestSupport.h"
#include "support/ViewHost.h"
#include "foundation/BVLanguageManager.h"
#include <QLineEdit>
#include <QStyle>
#include <QTest>
#include <QApplication>
#include "support/WindowTest.h"
#include "base/orderform/BVEntrustConditionView.h"
#include "base/orderform/BVProtectionInfoView.h"
#include "base/orderform/BVProtectionSettingView.h"
#include "base/orderform/BVTradeNumbersView.h"
#include "base/orderform/BVTradeStopLossView.h"
#include "base/orderform/BVTradeTakeProfitView.h"
#include "base/display/ScreenMetrics.h"
#include "base/orderform/OrderFormStyle.h"

#include <gtest/gtest.h>

namespace {

// Editors and blocks on a plain screen of a shown window, typed into as a user types.
class ProtectionEditorTyping : public bvtest::RowWindowTest {
protected:
    // The base SetUp comes first because the window used below is expected from it. Key events
    // reach a field only in a shown, active window.
    void SetUp() override {
        RowWindowTest::SetUp();
        window->show();
        QApplication::setActiveWindow(window.get());  // the field can take the keys
    }
    // Puts `view` on the screen at `frame`.
    template <class View>
    View* placeAt(View* view, const QRectF& frame) {
        // Returns the view it was given, so a test can create, place and bind it in one
        // expression.
        root->view()->addSubview(view);
        view->setFrame(frame);
        run();
        return view;
    }
    // Gives the editor's field the keys, types `keys` and reads what the field shows.
    QString typeInto(BVProtectionSettingView& editor, const QString& keys) {
        // Keeps the text already in the field, unlike retype(). The text is read while the field
        // is still being edited, so it shows the cleaned keys before any limit is applied:
        // "0012.345" gives "12.34" here even with a maximum of 1.20.
        kit::TextField* field = editor.editTextField();
        field->becomeFirstResponder();
        run(400);
        QTest::keyClicks(field->lineEdit(), keys);
        run(100);
        return field->text();
    }
    // A tap on the editor's field, then its text chosen whole and typed over with `keys` (none:
    // the text deleted).
    void retype(BVProtectionSettingView& editor, const QString& keys) {
        // Goes through a real mouse click rather than becomeFirstResponder(), so it also proves
        // that a tap starts the editing. Editing is still open on return; call leave() to have the
        // limit applied.
        QLineEdit* line = editor.editTextField()->lineEdit();
        QTest::mouseClick(line, Qt::LeftButton);
        run(400);
        EXPECT_TRUE(editor.editTextField()->isFirstResponder()) << "the tap gives the field the keys";
        QTest::keyClick(line, Qt::Key_A, Qt::ControlModifier);
        // An empty key string would send no key at all and leave the selected text standing, so
        // deleting needs a key of its own.
        if (keys.isEmpty()) QTest::keyClick(line, Qt::Key_Backspace);
        else QTest::keyClicks(line, keys);
        run(100);
    }
    // The keyboard's Done: editing ends.
    void leave(BVProtectionSettingView& editor) {
        // Ending the edit is what makes the editor settle on its limit, so expectations about
        // limits belong after this call.
        editor.editTextField()->resignFirstResponder();
        run(400);
    }
    void typeAndLeave(BVProtectionSettingView& editor, const QString& keys) {
        retype(editor, keys);
        leave(editor);
    }
};

using ProtectionBlockTaps = ProtectionEditorTyping;

} // namespace

// Each editor is held to a single bound when the field is left: a price or a loss to its maximum,
// and an emptied take-profit price to the maximum too when no side is set.
TEST_F(ProtectionEditorTyping, SettleOnTheirOneLimit) {
    bvtest::LocaleScope locale("en_US");
    BVStopLossPriceSettingView& stopLossPrice = *placeAt(new BVStopLossPriceSettingView, {16, 100, 343, 84});
    stopLossPrice.setPriceDigits(4);
    stopLossPrice.setType(1);
    stopLossPrice.setMaxLimit("1.2000");
    // 1.2345 lies above 1.2000, so field, relay and stepper all take the limit.
    typeAndLeave(stopLossPrice, "1.2345");
    EXPECT_EQ(stopLossPrice.editTextField()->text(), "1.2000");
    EXPECT_EQ(stopLossPrice.input.value(), "1.2000");
    EXPECT_EQ(stopLossPrice.stepper()->value(), 1.2);
    // 1 is under the limit, so no limit replaces it; the field only loses its trailing point.
    typeAndLeave(stopLossPrice, "1.");
    EXPECT_EQ(stopLossPrice.editTextField()->text(), "1");
    EXPECT_EQ(stopLossPrice.input.value(), "1.");  // the typing steps published it; the end does not

    // Losses are negative, so the maximum is the smallest loss allowed. -3 is greater than -12.50
    // and becomes -12.50, while -20 is below it and stays exactly as typed, with no decimals
    // added.
    BVStopLossMoneySettingView& stopLossAmount = *placeAt(new BVStopLossMoneySettingView, {16, 200, 343, 84});
    EXPECT_EQ(stopLossAmount.editTextField()->text(), "-");
    EXPECT_EQ(stopLossAmount.input.value(), "-");
    stopLossAmount.setMaxLimit("-12.50");
    typeAndLeave(stopLossAmount, "-3");
    EXPECT_EQ(stopLossAmount.editTextField()->text(), "-12.50");
    typeAndLeave(stopLossAmount, "-20");
    EXPECT_EQ(stopLossAmount.editTextField()->text(), "-20");
    // This editor keeps its step of 1 when handed 0.25, whereas the take-profit price editor below
    // takes the 0.25.
    stopLossAmount.setStepValue("0.25");
    EXPECT_EQ(stopLossAmount.stepper()->stepValue(), 1);

    BVTakeProfitPriceSettingView& takeProfitPrice = *placeAt(new BVTakeProfitPriceSettingView, {16, 300, 343, 84});
    takeProfitPrice.setMaxLimit("5");
    typeAndLeave(takeProfitPrice, "");
    EXPECT_EQ(takeProfitPrice.editTextField()->text(), "5");  // side 0: the empty field takes the maximum
    takeProfitPrice.setStepValue("0.25");
    EXPECT_EQ(takeProfitPrice.stepper()->stepValue(), 0.25);
}

// Setters can deliver a value and limits that do not fit each other, in any order. The stepper
// must still end up with a usable range, and the two kinds of editor get there differently.
TEST_F(ProtectionEditorTyping, BindersKeepTheStepperUsable) {
    bvtest::LocaleScope locale("en_US");
    BVStopLossPriceSettingView stopLoss;
    stopLoss.setMaxLimit("1950");
    // The stop-loss stepper widens its range: a value of 2000 over a limit of 1950 raises the
    // stepper's maximum to 2000.
    stopLoss.setValue("2000");
    EXPECT_EQ(stopLoss.stepper()->maximumValue(), 2000);
    EXPECT_EQ(stopLoss.stepper()->value(), 2000);
    BVTakeProfitPriceSettingView& takeProfit = *placeAt(new BVTakeProfitPriceSettingView, {16, 200, 343, 84});
    takeProfit.setMaxLimit("1950");
    // The take-profit stepper keeps its limit and stops at 1950, while the field still shows the
    // 2000 it was given. Field and stepper may therefore differ until the user acts.
    takeProfit.setValue("2000");
    EXPECT_EQ(takeProfit.stepper()->value(), 1950);
    EXPECT_EQ(takeProfit.editTextField()->text(), "2000");
    // Limits that jump past each other never leave the range inverted.
    takeProfit.setMinLimit("5000");
    // The new minimum of 5000 is above the old maximum of 1950, so the maximum has to move above
    // 5000 as well.
    EXPECT_EQ(takeProfit.stepper()->minimumValue(), 5000);
    EXPECT_GT(takeProfit.stepper()->maximumValue(), 5000);
    takeProfit.setPriceDigits(3);
    // 1.5 is far below the minimum of 5000. After one plus and one minus the field reads 5000.000,
    // the minimum written with the three digits just set.
    takeProfit.stepper()->setValue(1.5);
    // Taps are given in window coordinates, hence the conversion. The two halves of the stepper
    // are its buttons: at a width of 100 the taps land 75 and 25 from the left.
    const QRectF stepper = takeProfit.stepper()->convertRect(takeProfit.stepper()->bounds(), nullptr);
    bvtest::tap(window.get(), {stepper.right() - stepper.width() / 4, stepper.center().y()});  // plus
    bvtest::tap(window.get(), {stepper.left() + stepper.width() / 4, stepper.center().y()});   // minus
    run();
    EXPECT_EQ(takeProfit.editTextField()->text(), "5000.000");
    // With no decimals allowed the point is dropped as it is typed and the 5 still goes in, giving
    // 15. The field is not left, so the minimum of 5000 has not been applied yet.
    takeProfit.setPriceDigits(0);
    retype(takeProfit, "1.5");
    EXPECT_EQ(takeProfit.editTextField()->text(), "15");
}

TEST(ProtectionBlocks, SwitchUnfoldsAndReportsOnlyTheUsersSwitchOn) {
    BVTradeStopLossView block;
    bvtest::ViewHost host;
    host.show(block, {16, 100, 343, scaledToWidth(196)});
    std::vector<double> heights;
    // Declared before the bag, so the subscriptions end before the two variables they write to are
    // gone.
    int userOn = 0;
    rx::DisposeBag bag;
    bag.insert(block.stopLessSubject().asObservable().subscribe([&](double h) { heights.push_back(h); }));
    bag.insert(block.stopLessOnSubject().asObservable().subscribe([&](const rx::Unit&) { ++userOn; }));
    EXPECT_FALSE(block.stopLossIsOn().value());
    EXPECT_EQ(block.stopLossPrice().value(), "");
    host.tap(block.offSwitch());
    EXPECT_TRUE(block.offSwitch()->isOn());
    host.tap(block.offSwitch());
    block.switchOn();
    const double folded = scaledToWidth(50), open = scaledToWidth(196);
    // Four heights for three changes: the leading folded one is the starting state, followed by
    // tap on, tap off and switchOn().
    EXPECT_EQ(heights, (std::vector<double>{folded, open, folded, open}));
    // Only the first tap counts. Switching off does not report, and neither does switchOn() called
    // from code.
    EXPECT_EQ(userOn, 1);
    EXPECT_TRUE(block.stopLossIsOn().value());
}

// With "BVFollowSystem" on, the price/amount segment takes the system's look, whatever the theme.
TEST(ProtectionBlocks, TheSegmentFollowsTheSystemsLookWhenTheAppDoes) {
    struct Case {
        bool followSystem;
        kit::Appearance system;
        QColor titles;
    };
    // These are title colours, not looks: dark titles belong to the light look and white ones to
    // the dark look.
    const QColor white(Qt::white), dark(0x33, 0x33, 0x33);
    const bool savedFollow = BVUserDefaults::boolValue(BVUserDefaultsKey::followSystem);
    kit::Theme::setIndex(0);
    // The third case tells the two sources apart: the system is light, yet the titles are white
    // because theme 0 decides while following is off.
    for (const Case& c : {Case{true, kit::Appearance::Light, dark}, {true, kit::Appearance::Dark, white}, {false, kit::Appearance::Light, white}}) {
        BVUserDefaults::set(c.followSystem, BVUserDefaultsKey::followSystem);
        kit::Application::shared().setFallbackAppearance(c.system);
        BVTradeTakeProfitView block;
        EXPECT_EQ(block.segmentView()->titleColor(), c.titles) << c.followSystem << int(c.system);
    }
    // A change of the system's look while the block shows reaches it too.
    BVUserDefaults::set(true, BVUserDefaultsKey::followSystem);
    // The block is built under the dark look, so dark titles at the end can only come from the
    // change that follows.
    kit::Application::shared().setFallbackAppearance(kit::Appearance::Dark);
    BVTradeStopLossView block;
    kit::Application::shared().setFallbackAppearance(kit::Appearance::Light);
    kit::Application::shared().refreshAppearance();
    EXPECT_EQ(block.segmentView()->titleColor(), dark);
    // The fallback look and the saved setting are shared with later tests, so both are put back.
    // The theme stays at index 0.
    kit::Application::shared().setFallbackAppearance(kit::Appearance::Unspecified);
    BVUserDefaults::set(savedFollow, BVUserDefaultsKey::followSystem);
}

// The order form's steppers (pending price, lots, protection editors) take the system's look while
// "BVFollowSystem" is on, at creation and when the system's look changes; else the theme's.
TEST(OrderFormSteppers, TakeTheSystemsLookWhileTheAppFollowsIt) {
    using Look = kit::Stepper::Appearance;
    const bool savedFollow = BVUserDefaults::boolValue(BVUserDefaultsKey::followSystem);
    kit::Theme::setIndex(0);
    struct Case {
        bool followSystem;
        kit::Appearance system;
        Look shown;
    };
    // Both cases have a light system, so only the follow setting can explain the different
    // steppers. Theme 0 gives the dark one.
    for (const Case& c : {Case{true, kit::Appearance::Light, Look::Light}, {false, kit::Appearance::Light, Look::Dark}}) {
        BVUserDefaults::set(c.followSystem, BVUserDefaultsKey::followSystem);
        kit::Application::shared().setFallbackAppearance(c.system);
        BVEntrustConditionView pending;
        BVTradeNumbersView lots;
        BVProtectionSettingView editor(BVProtectionSettingView::Member::stopLossPrice);
        for (kit::Stepper* stepper : {pending.stepper(), lots.stepper(), editor.stepper()})
            EXPECT_EQ(stepper->appearance(), c.shown) << c.followSystem;
    }
    BVUserDefaults::set(true, BVUserDefaultsKey::followSystem);
    kit::Application::shared().setFallbackAppearance(kit::Appearance::Dark);
    BVTradeNumbersView lots;
    // Confirms the starting look, so that the light one below is a real change on a living view.
    EXPECT_EQ(lots.stepper()->appearance(), Look::Dark);
    kit::Application::shared().setFallbackAppearance(kit::Appearance::Light);
    kit::Application::shared().refreshAppearance();
    EXPECT_EQ(lots.stepper()->appearance(), Look::Light);
    kit::Application::shared().setFallbackAppearance(kit::Appearance::Unspecified);
    BVUserDefaults::set(savedFollow, BVUserDefaultsKey::followSystem);
}

// One lot of 100 units at an order price of 100 with a rate of 1, so a price move of 0.01 is worth
// $1.00. The expected amounts below all follow from these inputs.
TEST_F(ProtectionBlockTaps, TakeProfitFollowsItsRulesAndShowsTheBrokenBound) {
    bvtest::LocaleScope locale("en_US");
    BVTradeTakeProfitView& block = *placeAt(new BVTradeTakeProfitView, {0, 100, 375, scaledToWidth(196)});
    BVTradeInfoModel info;
    info.unitPrice = "0.01";
    info.priceDigits = 2;
    info.unitNum = "100";
    info.rate = "1";
    block.currentOrderPrice.accept("100");
    block.lotSize.accept("1");
    block.detailModel.accept(info);
    // The default price becomes the block's own price. Its expected profit is (100.50 - 100) x 100
    // units x 1 lot x rate 1 = $50.00.
    block.defaultStopProfitPrice().accept("100.50");
    EXPECT_EQ(block.stopProfitPrice().value(), "100.50");
    EXPECT_EQ(block.priceInfoView()->expectedValueLabel()->text(), "$50.00");
    EXPECT_FALSE(block.priceInfoView()->expectedValueLabel()->isHidden());
    // 99 is below the lowest take-profit price, which is the order price plus one unitPrice: 100 +
    // 0.01 = 100.01. The panel then shows that bound in place of the expected profit.
    retype(*block.priceSettingView(), "99");
    EXPECT_TRUE(block.priceInfoView()->expectedValueLabel()->isHidden());
    EXPECT_FALSE(block.priceInfoView()->minLabel()->isHidden());
    EXPECT_TRUE(block.priceInfoView()->minLabel()->text().endsWith(": 100.01"));
    // Segment 1 of 2 switches the block from price to amount.
    bvtest::tapSegment(window.get(), block.segmentView(), 1, 2);
    run();
    EXPECT_TRUE(block.priceSettingView()->isHidden());
    EXPECT_FALSE(block.moneySettingView()->isHidden());
    // The smallest profit is the same 0.01 step as money: 0.01 x 100 x 1 = $1.00. Only the part
    // after the colon is compared, so the wording of the label does not matter.
    EXPECT_EQ(block.moneyInfoView()->minLabel()->text().section(": ", 1), "$1.00");
}

// Price limits are shown with the digits they arrive with, while amounts are always formatted as
// money with two decimals. The grouping in $1,234.50 depends on the en_US locale set here.
TEST(ProtectionPanels, LimitTextKeepsTheValuesOwnDigits) {
    bvtest::LocaleScope locale("en_US");
    kit::Label label;
    BVTradeProtectionView::setLimitText(&label, "最小", "1.23456");
    EXPECT_TRUE(label.text().endsWith(": 1.23456"));
    BVTakeProfitMoneyInfoView panel;
    panel.baseMinAmountString = "1234.5";
    panel.refreshMinLabel();
    EXPECT_TRUE(panel.minLabel()->text().endsWith(": $1,234.50"));
    // Text that is not a number counts as zero instead of leaving the previous amount on the
    // label.
    panel.baseMinAmountString = "x";
    panel.refreshMinLabel();
    EXPECT_TRUE(panel.minLabel()->text().endsWith(": $0.00"));
    BVStopLossMoneyInfoView stopLoss;
    // For this status the stop-loss amount panel hides both its expected value and its maximum.
    stopLoss.showStatus(TakeProfitRangeStatus::belowMin);
    EXPECT_TRUE(stopLoss.expectedLabel()->isHidden());
    EXPECT_TRUE(stopLoss.maxLabel()->isHidden());
}

// The info button of a block that stands on no screen has nowhere to show its explanation: it
// opens nothing (on a screen it opens the glossary, as the order form's tests show).
TEST(ProtectionBlocks, TheInfoButtonOfABlockOnNoScreenOpensNothing) {
    int opened = 0;
    BVURLNavigator::shared().handle(QStringLiteral("bv://page/keywords"), [&](const QUrl&, const QVariantMap&, QObject*) {
        ++opened;
        return true;
    });
    BVTradeStopLossView stopLoss;
    BVTradeTakeProfitView takeProfit;
    bvtest::ViewHost host;
    host.show(stopLoss, {0, 100, 375, 196});
    host.show(takeProfit, {0, 300, 375, 196});
    for (kit::Button* info : {stopLoss.infoButton(), takeProfit.infoButton()}) {
        // Counting the taps that arrive keeps the test honest: a tap that missed the button would
        // also leave `opened` at 0.
        const auto reached = bvtest::countTaps(info);
        host.tap(info);
        EXPECT_EQ(*reached, 1);
    }
    EXPECT_EQ(opened, 0);
    // The handler refers to the local `opened`, so it must be removed before the test returns.
    BVURLNavigator::shared().reset();
}

// The take-profit block, its two editors and its two panels each leave one console line when they
// go; the stop-loss block's parts leave none.
TEST(ProtectionBlocks, TheTakeProfitPartsSayWhenTheyAreReleased) {
    // A Qt message handler is a plain function pointer, so the lambda cannot capture and the list
    // has to be static. A static list survives a repeated run, hence the clear().
    static QStringList lines;
    lines.clear();
    const QtMessageHandler previous = qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString& text) { lines.append(text); });
    { BVTradeStopLossView stopLoss; }
    // A copy taken before the take-profit block exists, so its lines cannot be mistaken for those
    // of the stop-loss block.
    const QStringList afterStopLoss = lines;
    { BVTradeTakeProfitView takeProfit; }
    // Puts the earlier handler back before the checks, so later output is no longer collected.
    qInstallMessageHandler(previous);
    const QString released = QStringLiteral(" 已经被释放");
    for (const QString& line : afterStopLoss) EXPECT_FALSE(line.endsWith(released)) << line.toStdString();
    for (const char* name : {"BVTradeTakeProfitView", "BVTakeProfitPriceSettingView", "BVTakeProfitMoneySettingView",
                             "BVTakeProfitPriceInfoView", "BVTakeProfitMoneyInfoView"})
        EXPECT_EQ(lines.count(QString::fromLatin1(name) + released), 1) << name << "\n" << lines.join('\n').toStdString();
    // Index 0 of the whole list also means that nothing was logged before it, by the stop-loss
    // block either. A destructor's body runs before its members and child objects are destroyed,
    // so the block's line precedes those of its parts.
    EXPECT_EQ(lines.indexOf(QStringLiteral("BVTradeTakeProfitView") + released), 0) << "the block goes before its parts";
}

// Under a right-to-left language the stop-loss fields keep their numbers at the left, while the
// take-profit fields follow the reading direction to the right; left to right, all sit at the left.
TEST(ProtectionEditors, StopLossFieldsAlignLeftInEveryReadingDirection) {
    const QString oldLanguage = BVLanguageManager::shared().currentLanguage();
    for (const char* language : {"en", "ar"}) {
        SCOPED_TRACE(language);
        const bool rtl = QLatin1String(language) == QLatin1String("ar");
        // Set before the blocks are created, so they are built in the reading direction under
        // test.
        BVLanguageManager::shared().setLanguage(QString::fromLatin1(language));
        kit::View root;
        root.setFrame({0, 0, 375, 600});
        auto* stopLoss = new BVTradeStopLossView;
        auto* takeProfit = new BVTradeTakeProfitView;
        root.addSubview(stopLoss);
        root.addSubview(takeProfit);
        stopLoss->setFrame({0, 0, 375, 196});
        takeProfit->setFrame({0, 200, 375, 196});
        root.layoutIfNeeded();
        // Qt mirrors a plain left alignment under a right-to-left layout, so the stored flag alone
        // does not tell where the text sits. visualAlignment() resolves it and marks the result
        // AlignAbsolute; that bit is removed so the result compares equal to a plain AlignLeft or
        // AlignRight.
        const auto side = [](BVProtectionSettingView* editor) {
            editor->editTextField()->setText(QStringLiteral("12"));
            editor->layoutIfNeeded();
            const Qt::Alignment a = QStyle::visualAlignment(editor->editTextField()->lineEdit()->layoutDirection(),
                                                            editor->editTextField()->lineEdit()->alignment());
            return a & Qt::AlignHorizontal_Mask & ~Qt::AlignAbsolute;
        };
        for (BVProtectionSettingView* editor : {stopLoss->priceSettingView(), stopLoss->moneySettingView()})
            EXPECT_EQ(side(editor), Qt::AlignLeft) << int(editor->member());
        for (BVProtectionSettingView* editor : {takeProfit->priceSettingView(), takeProfit->moneySettingView()})
            EXPECT_EQ(side(editor), rtl ? Qt::AlignRight : Qt::AlignLeft) << int(editor->member());
    }
    BVLanguageManager::shared().setLanguage(oldLanguage);
}

// Keys typed into an editor are cleaned as they come, the stepper follows each one and the relay
// takes every cleaned text; leaving the field settles it on its one limit.
TEST_F(ProtectionEditorTyping, KeysAreCleanedAsTheyComeAndLeavingSettlesOnTheLimit) {
    bvtest::LocaleScope locale("en_US");
    auto* stopLoss = new BVStopLossPriceSettingView;
    stopLoss->setPriceDigits(2);
    stopLoss->setType(1);
    stopLoss->setMaxLimit(QStringLiteral("1.20"));
    root->view()->addSubview(stopLoss);
    stopLoss->setFrame({16, 200, 343, 84});
    run();
    std::vector<QString> published;
    rx::DisposeBag bag;
    // Subscribed before the first key, so texts that exist only between two keystrokes are caught
    // as well.
    bag.insert(stopLoss->input.asObservable().subscribe([&](const QString& t) { published.push_back(t); }));
    // The leading zeros go and the third decimal is refused, since two digits are set. "12" stands
    // in the field after the fourth key, which is why it must be among the published texts.
    EXPECT_EQ(typeInto(*stopLoss, QStringLiteral("0012.345")), QStringLiteral("12.34"));
    EXPECT_EQ(stopLoss->input.value(), QStringLiteral("12.34"));
    // 12.34 is over the maximum of 1.20, so the stepper stops at 1.2 while the field keeps the
    // typed number until it is left.
    EXPECT_EQ(stopLoss->stepper()->value(), 1.2) << "the stepper follows within its bounds";
    EXPECT_TRUE(std::find(published.begin(), published.end(), QStringLiteral("12")) != published.end()) << "every keystroke publishes";
    leave(*stopLoss);
    EXPECT_EQ(stopLoss->editTextField()->text(), QStringLiteral("1.20")) << "a buy's stop loss above its maximum";
    EXPECT_EQ(stopLoss->input.value(), QStringLiteral("1.20"));

    // The stop-loss amount is a loss: a typed 5 reads -5, and a lone point reads -0.
    auto* amount = new BVStopLossMoneySettingView;
    // -5 is greater than -12.50, so leaving the field replaces it with the limit.
    amount->setMaxLimit(QStringLiteral("-12.50"));
    root->view()->addSubview(amount);
    amount->setFrame({16, 300, 343, 84});
    run();
    EXPECT_EQ(typeInto(*amount, QStringLiteral("5")), QStringLiteral("-5"));
    leave(*amount);
    EXPECT_EQ(amount->editTextField()->text(), QStringLiteral("-12.50")) << "a loss smaller than the maximum";
}
