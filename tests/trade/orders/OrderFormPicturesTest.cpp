// Pictures of the order form for looking at: its blocks fed through their binders with the
// simulator's order-entry data and prices, on a phone and a tablet in both themes, and in Arabic.
// Written to $BV_SCREENSHOT_DIR (else the test's data folder) as order-form-<state>-<device>-<theme>.png.
// The margin-level warning and the insufficient-funds alert over the form are here too.
#include "OrderFormOnWindow.h"
#include "base/alert/BVAlertView.h"
#include "base/keys/BVBaseUserDefaultsKeys.h"
#include "base/sheet/BVPanModal.h"
#include "foundation/keys/BVUserDefaults.h"
#include "kit/control/TextField.h"
#include "kit/theme/Theme.h"
#include "support/Keys.h"
#include "support/Taps.h"
#include "sys/Localization.h"
#include "base/orderform/BVInsufficientFundsAlertView.h"
#include "base/orderform/BVProtectionSettingView.h"
#include "base/orderform/BVSelectLevelView.h"
#include "trade/orderform/BVTradeConfigTypeView.h"
#include "trade/orderform/BVTradeConfigViewController.h"
#include "base/orderform/BVTradeMarginLevelViewController.h"
#include "base/orderform/BVTradeStopLossView.h"
#include "base/orderform/BVTradeTakeProfitView.h"
#include "base/display/ScreenMetrics.h"
#include "base/orderform/OrderFormStyle.h"

#include "kit/scroll/ScrollView.h"
#include "trade/orderform/BVTradeSideButton.h"

#include <QLineEdit>
#include <gtest/gtest.h>

// Draws the order form in fixed states and checks the two prompts that can stand over it. A
// picture comes from building an OrderFormOnWindow, feeding it sample data or putting a sheet or
// alert over it, and calling write with a state name. These tests assert little, since the result
// is meant to be looked at; the MarginLevelWarning tests instead count which callbacks run. Theme,
// language and user defaults outlive a single form, so a test that changes the theme or language
// puts the old value back at its end.
TEST(OrderFormPictures, MarketPendingProtectionsAndSheets) {
    const int oldTheme = kit::Theme::index();
    const OrderFormSample gold = sampleFromSimulator("114");
    // Stops before the first theme change, so a failure here leaves no theme to restore.
    ASSERT_FALSE(gold.info.multi.isEmpty());
    for (const kit::DeviceProfile& profile : {kit::DeviceProfile::phone(), kit::DeviceProfile::tablet()}) {
        for (int theme : {0, 1}) {
            // Set before the form is built, so its views are created under the theme being drawn.
            // Two devices, two themes and five states make 20 pictures.
            kit::Theme::setIndex(theme);
            {
                // Each state has its own block, so the form and any sheet on it are destroyed
                // before the next one is built.
                OrderFormOnWindow form(profile, 1);
                feedOrderForm(*form.page, gold, 1, 1, false);
                form.write(QStringLiteral("buy-market"), profile, theme);
            }
            {
                OrderFormOnWindow form(profile, 2);
                // The value 2 goes with sell and pending, 1 with buy and market; the last argument
                // marks the market as closed.
                feedOrderForm(*form.page, gold, 2, 2, true);
                form.write(QStringLiteral("sell-pending-closed"), profile, theme);
            }
            {
                OrderFormOnWindow form(profile, 1);
                feedOrderForm(*form.page, gold, 1, 1, false);
                form.page->takeProfitView()->switchOn();
                form.page->stopLossView()->switchOn();
                BVProtectionSettingView* price = form.page->stopLossView()->priceSettingView();
                bvtest::tapOn(form.window.get(), price->editTextField());
                // Selects the whole price first, so the typed digits replace what the field holds
                // instead of joining it.
                bvtest::keyClick(price->editTextField()->lineEdit(), Qt::Key_A, Qt::ControlModifier);
                bvtest::keyClicks(price->editTextField()->lineEdit(), QStringLiteral("99999"));
                form.write(QStringLiteral("protections"), profile, theme);
            }
            {
                OrderFormOnWindow form(profile, 1);
                feedOrderForm(*form.page, gold, 1, 1, false);
                form.page->selectLevelView()->openLevelSheet();
                form.write(QStringLiteral("leverage-sheet"), profile, theme);
            }
            {
                OrderFormOnWindow form(profile, 1);
                // Closed but still fed as a market order, so the type sheet is drawn with its
                // market row unavailable.
                feedOrderForm(*form.page, gold, 1, 1, true);
                form.page->typeView()->openSheet();
                form.write(QStringLiteral("type-sheet-closed"), profile, theme);
            }
        }
    }
    kit::Theme::setIndex(oldTheme);
}

TEST(OrderFormPictures, ArabicBuyMarket) {
    const QString oldLanguage = sys::Localization::language();
    // Switched before the sample is taken and the form built; the block below ends before the old
    // language returns, so the form lives wholly in Arabic.
    sys::Localization::setLanguage(QStringLiteral("ar"));
    const OrderFormSample gold = sampleFromSimulator("114");
    {
        OrderFormOnWindow form(kit::DeviceProfile::phone(), 1);
        feedOrderForm(*form.page, gold, 1, 1, false);
        // The suffix keeps this picture from overwriting the phone's buy-market one, which has the
        // same state, device and theme.
        form.write(QStringLiteral("buy-market"), kit::DeviceProfile::phone(), kit::Theme::index(), QStringLiteral("-ar"));
    }
    sys::Localization::setLanguage(oldLanguage);
}

TEST(OrderFormPictures, MarginLevelWarning) {
    const int oldTheme = kit::Theme::index();
    for (int theme : {0, 1}) {
        kit::Theme::setIndex(theme);
        OrderFormOnWindow form(kit::DeviceProfile::phone(), 1);
        // The form under the sheet is left unfed, because only the warning matters in this
        // picture.
        auto* sheet = new BVTradeMarginLevelViewController;
        sheet->orderType = 1;
        sheet->nowLevel = QStringLiteral("300.00%");
        sheet->tipLevel = QStringLiteral("100%");
        presentPanModal(form.page, sheet);
        form.write(QStringLiteral("margin-warning"), kit::DeviceProfile::phone(), theme);
    }
    kit::Theme::setIndex(oldTheme);
}

// Calls the handlers directly on sheets that are never presented, so no window or animation takes
// part.
TEST(MarginLevelWarning, ReportsOneChoiceOnceAndADragCloseAsModify) {
    BVTradeMarginLevelViewController sheet;
    sheet.nowLevel = QStringLiteral("502.6%");
    sheet.tipLevel = QStringLiteral("401%");
    const QString text = sheet.tipsStr();
    EXPECT_FALSE(text.contains("502.626"));
    EXPECT_FALSE(text.contains("401.232"));
    EXPECT_TRUE(text.contains("502.6%") && text.contains("401%"));
    // The height is a fixed scaled part plus the measured text, so a longer translation makes the
    // sheet taller.
    EXPECT_EQ(sheet.longForm().value, scaledToWidth(334) + sheet.tipTextHeight());

    int sure = 0, cancel = 0;
    sheet.sureBlock = [&] { ++sure; };
    sheet.cancelBlock = [&] { ++cancel; };
    // The first call settles the choice. The repeated continue, the cancel and the dismissal after
    // it must change nothing, which leaves sure at 1 and cancel at 0.
    sheet.continueTapped();
    sheet.continueTapped();
    sheet.cancelTapped();
    sheet.sheetDidDismiss();
    EXPECT_EQ(sure, 1);
    EXPECT_EQ(cancel, 0);

    // Needs a fresh sheet, as the first has already reported. The shared cancel count is still 0,
    // so a dismissal without a choice brings it to 1.
    BVTradeMarginLevelViewController dragged;
    dragged.cancelBlock = [&] { ++cancel; };
    dragged.sheetDidDismiss();
    EXPECT_EQ(cancel, 1);
}

// The sheet driven by taps: the box switches the reminder off and on again at once, and
// "继续卖出" runs the order's go-ahead and closes the sheet.
TEST(MarginLevelWarning, TheBoxWritesTheReminderAndContinueGoesAheadByTaps) {
    // Gives the test a known start whatever was stored before: two taps take the reminder from
    // true to false and back to true.
    BVUserDefaults::set(true, BVUserDefaultsKey::marginRatioReminder);
    OrderFormOnWindow form(kit::DeviceProfile::phone(), 2);
    int sure = 0, cancel = 0;
    auto* sheet = new BVTradeMarginLevelViewController;
    sheet->orderType = 2;
    sheet->nowLevel = QStringLiteral("80.00%");
    sheet->tipLevel = QStringLiteral("100%");
    sheet->sureBlock = [&] { ++sure; };
    sheet->cancelBlock = [&] { ++cancel; };
    presentPanModal(form.page, sheet);
    form.settle();
    const auto tapCentre = [&](kit::View* view) {
        bvtest::tapOn(form.window.get(), view);
        form.settle();
    };
    EXPECT_EQ(sheet->continueButton()->currentTitle(), sys::localized(QStringLiteral("继续卖出")));
    // The box is the reverse of the setting: unselected while the reminder is on.
    EXPECT_FALSE(sheet->nextButton()->isSelected());
    tapCentre(sheet->nextButton());
    EXPECT_FALSE(BVUserDefaults::boolValue(BVUserDefaultsKey::marginRatioReminder));
    tapCentre(sheet->nextButton());
    EXPECT_TRUE(BVUserDefaults::boolValue(BVUserDefaultsKey::marginRatioReminder));
    tapCentre(sheet->continueButton());
    EXPECT_EQ(sure, 1);
    // Closing the sheet after continue must not count as a cancel as well.
    EXPECT_EQ(cancel, 0);
    // Waits for the sheet to go, since the dismissal need not be complete when the tap returns.
    EXPECT_TRUE(bvtest::waitUntil([&] { return form.window->rootViewController()->presentedViewController() == nullptr; }));
}

TEST(OrderFormPictures, InsufficientFundsAlert) {
    OrderFormOnWindow form(kit::DeviceProfile::phone(), 1);
    int adjusted = 0;
    auto* alert = new BVInsufficientFundsAlertView([&] { ++adjusted; });
    BVAlertView::showAlert(alert);
    form.write(QStringLiteral("insufficient-funds"), kit::DeviceProfile::phone(), kit::Theme::index());
    // Pressed after the picture is written, and by a direct call, so only the link from the
    // button's action to the block is checked.
    alert->sureButtonAction();
    EXPECT_EQ(adjusted, 1);
}
