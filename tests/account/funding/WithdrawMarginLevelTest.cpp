// The withdraw page's amount card in a window: with open positions, the typed amount shows the
// margin level it leaves as an orange value after its caption; without positions or amount the
// caption is empty and the value hidden.
#include "account/withdraw/BVWFAmountView.h"
#include "account/withdraw/BVWithdrawFundsViewController.h"
#include "account/withdraw/BVWithdrawFundsViewModel.h"
#include "account/withdraw/BVWithdrawalReceivedView.h"
#include "base/display/ScreenMetrics.h"
#include "base/text/AppFont.h"
#include "foundation/models/account/BVBillInfo.h"
#include "foundation/models/account/BVUserModel.h"
#include "foundation/models/account/FundsPanelModel.h"
#include "foundation/stores/BVAccountStore.h"
#include "foundation/stores/BVFundsStore.h"
#include "kit/text/Label.h"
#include "kit/control/TextField.h"
#include "kit/controller/NavigationController.h"
#include "kit/device/DeviceProfile.h"
#include "kit/theme/Theme.h"
#include "rx/Rx.h"
#include "support/FakeClock.h"
#include "support/FakeRequests.h"
#include "support/FakeToast.h"
#include "support/WindowTest.h"
#include "sys/Localization.h"
#include "foundation/palette/StateColors.h"
#include "foundation/palette/SurfaceColors.h"
#include "foundation/palette/TextColors.h"
#include "sys/NotificationCenter.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QLineEdit>
#include <QTest>
#include <gtest/gtest.h>

namespace {

class WithdrawMarginLevelTest : public bvtest::WindowTest {
protected:
    rx::BehaviorSubject<std::optional<BVUserModel>> user{BVUserModel()};
    rx::BehaviorSubject<std::optional<BVBillInfo>> bill{std::nullopt};
    BVWithdrawFundsViewController* page = new BVWithdrawFundsViewController;

    void open(const char* openPositions) {
        BVBillInfo figures;
        figures.amount = QStringLiteral("1000");
        figures.lockAmount = QStringLiteral("200");
        figures.openPositions = QString::fromLatin1(openPositions);
        BVFundsStore::shared().userBillInfo().accept(figures);
        FundsPanelModel panel;
        panel.equity = 1000;
        panel.margin = 200;
        BVFundsStore::shared().fundsPanel().accept(panel);
        BVAccountStore::shared().demoAccount().accept(QStringLiteral("0"));
        BVWithdrawFundsViewModel::Services services{std::make_shared<bvtest::FakeRequests>(), std::make_shared<bvtest::FakeToast>(),
                                                    std::make_shared<bvtest::FakeClock>(), clock, user.asObservable(), [](const BVUserModel&) {},
                                                    bill.asObservable(), [](const BVBillInfo&) {}, &sys::NotificationCenter::defaultCenter()};
        page->setViewModel(std::make_shared<BVWithdrawFundsViewModel>(services));
        window->makeKeyAndVisible();
        window->setRootViewController(new kit::NavigationController(page));
        run();
    }
    void TearDown() override {
        BVFundsStore::shared().userBillInfo().accept(std::nullopt);
        BVFundsStore::shared().fundsPanel().accept(std::nullopt);
        BVAccountStore::shared().demoAccount().accept(QString());
        bvtest::WindowTest::TearDown();
    }
    void type(const char* text) {
        page->amountField()->setText(QString());
        page->amountField()->becomeFirstResponder();
        QTest::keyClicks(page->amountField()->lineEdit(), text);
        run();
    }
    kit::Label* caption() const { return page->marginCaptionLabel(); }
    kit::Label* value() const { return page->marginValueLabel(); }
};

} // namespace

TEST_F(WithdrawMarginLevelTest, AnAmountWithOpenPositionsShowsTheLevelItLeavesAfterItsCaption) {
    open("1");
    EXPECT_TRUE(caption()->text().isEmpty());
    EXPECT_TRUE(value()->isHidden());
    type("100");
    EXPECT_EQ(caption()->text(), sys::localized(QStringLiteral("出金后保证金水平")));
    ASSERT_TRUE(value()->isVisibleTo(window.get()));
    EXPECT_EQ(value()->text(), QStringLiteral(" ≈ 450.00%"));
    // Its own orange label, right after the caption on the caption's line; the caption is the
    // card's grey text.
    EXPECT_EQ(value()->textColor(), GlobalPicker::highlightOrange());
    EXPECT_NE(caption()->textColor(), GlobalPicker::highlightOrange());
    EXPECT_NEAR(caption()->alpha(), 0.8, 0.01);
    const QRectF c = caption()->convertRect(caption()->bounds(), nullptr);
    const QRectF v = value()->convertRect(value()->bounds(), nullptr);
    EXPECT_NEAR(v.left(), c.right() + scaledToWidth(2), 1);
    EXPECT_NEAR(v.center().y(), c.center().y(), 1);
    // The field sits under the margin line.
    const QRectF field = page->amountField()->convertRect(page->amountField()->bounds(), nullptr);
    EXPECT_GT(field.top(), c.bottom());
    for (int i = 0; i < 3; ++i) QTest::keyClick(page->amountField()->lineEdit(), Qt::Key_Backspace);
    run();
    EXPECT_TRUE(caption()->text().isEmpty());
    EXPECT_TRUE(value()->isHidden());
}

TEST_F(WithdrawMarginLevelTest, WithoutOpenPositionsNoLevelShows) {
    open("0");
    type("100");
    EXPECT_TRUE(caption()->text().isEmpty());
    EXPECT_TRUE(value()->isHidden());
}

// What the amount field keeps of what is typed or pasted: digits, one separator, no leading zeros,
// at most 16 integer digits and two places.
TEST_F(WithdrawMarginLevelTest, TheAmountFieldKeepsDigitsWithOneSeparatorAndTwoPlaces) {
    open("0");
    struct Case {
        const char* entered;
        bool pasted;
        const char* kept;
    };
    const Case cases[] = {
        {"007", false, "7"}, {"00.5", false, "0.5"}, {".", false, "0."}, {"12.", false, "12."}, {"12.345", false, "12.34"},
        {"1.2.3", false, "1.23"},  // the second point typed is refused, the 3 after it taken
        {"1a2b.5c", false, "12.5"}, {"12345678901234567", true, "1234567890123456"},
    };
    for (const Case& c : cases) {
        if (c.pasted) {
            page->amountField()->setText(QString());
            page->amountField()->becomeFirstResponder();
            QGuiApplication::clipboard()->setText(QString::fromLatin1(c.entered));
            page->amountField()->lineEdit()->paste();
            run();
        } else {
            type(c.entered);
        }
        EXPECT_EQ(page->amountField()->text(), c.kept) << c.entered << (c.pasted ? " pasted" : " typed");
    }
}

// The amount box on the page's own colour with corners of 10; the typed amount, its placeholder
// (regular 12, the text colour at 0.3) and the keyboard's look follow a theme switch while the page
// is open.
TEST_F(WithdrawMarginLevelTest, TheAmountBoxFollowsTheTheme) {
    kit::Theme::setIndex(0);
    open("0");
    kit::TextField* field = page->amountField();
    kit::View* box = field->superview();
    ASSERT_TRUE(box);
    EXPECT_DOUBLE_EQ(box->cornerRadius(), 10);
    EXPECT_EQ(field->keyboardType(), kit::KeyboardType::DecimalPad);
    EXPECT_EQ(field->placeholder(), sys::localized(QStringLiteral("最低出金金额")));
    EXPECT_EQ(field->shownFont(), appFont(scaledToWidth(12)));
    for (const int theme : {1, 0}) {
        kit::Theme::setIndex(theme);
        run();
        EXPECT_EQ(box->backgroundColor(), GlobalPicker::themeBackgroundPage().at(theme)) << theme;
        EXPECT_EQ(field->textColor(), GlobalPicker::themeTextPrimary().at(theme)) << theme;
        const QColor placeholder = field->lineEdit()->palette().color(QPalette::PlaceholderText);
        EXPECT_EQ(placeholder.rgb(), GlobalPicker::themeTextPrimary().at(theme).rgb()) << theme;
        EXPECT_NEAR(placeholder.alphaF(), 0.3, 0.01) << theme;
        EXPECT_EQ(field->keyboardAppearance(), theme == 0 ? kit::KeyboardAppearance::Dark : kit::KeyboardAppearance::Light) << theme;
    }
    type("25");
    EXPECT_EQ(field->shownFont(), appFont(scaledToWidth(14), kit::FontWeight::Medium));
}

// The amount and received cards' fonts and lengths on a phone and, the window made a tablet's while
// the page is open, on a tablet; the rate line without an account reads "汇率：--".
TEST_F(WithdrawMarginLevelTest, TheCardsOnAPhoneAndATablet) {
    open("0");
    EXPECT_EQ(page->rateLabel()->text(), sys::localized(QStringLiteral("汇率")) + QStringLiteral("：--"));
    BVWFAmountView* amount = page->amountView();
    BVWithdrawalReceivedView* received = page->receivedView();
    for (const bool tablet : {false, true}) {
        window->setProfile(tablet ? kit::DeviceProfile::tablet() : kit::DeviceProfile::phone());
        run();
        const std::string name = tablet ? "tablet" : "phone";
        EXPECT_EQ(amount->titleLabel()->font(), appFont(scaledToWidth(16), kit::FontWeight::Medium)) << name;
        EXPECT_EQ(amount->rateLabel()->font(), appFont(scaledToWidth(10))) << name;
        EXPECT_EQ(amount->textField()->shownFont(), appFont(scaledToWidth(12))) << name;
        EXPECT_NEAR(amount->amountBox()->frame().height(), scaledToWidth(40), 0.5) << name;
        EXPECT_NEAR(amount->amountBox()->frame().left(), scaledToWidth(16), 0.5) << name;
        EXPECT_NEAR(amount->bounds().width() - amount->amountBox()->frame().right(), scaledToWidth(12), 0.5) << name;
        EXPECT_NEAR(amount->rateLabel()->frame().top() - amount->amountBox()->frame().bottom(), scaledToWidth(14), 0.5) << name;
        EXPECT_EQ(received->titleLabel()->font(), appFont(scaledToWidth(16), kit::FontWeight::Medium)) << name;
        EXPECT_EQ(received->valueLabel()->font(), appFont(scaledToWidth(14), kit::FontWeight::Semibold)) << name;
        EXPECT_NEAR(received->bgView()->frame().top(), scaledToWidth(42), 0.5) << name;
        EXPECT_NEAR(received->bgView()->frame().left(), scaledToWidth(14), 0.5) << name;
        EXPECT_NEAR(received->bounds().height() - received->bgView()->frame().bottom(), scaledToWidth(16), 0.5) << name;
    }
}

// The amount's keyboard: the decimal pad on a phone, numbers and punctuation on a tablet, whose
// keyboard has no decimal pad.
TEST_F(WithdrawMarginLevelTest, TheAmountKeyboardOnAPhoneAndATablet) {
    window->setProfile(kit::DeviceProfile::tablet());
    run();
    open("0");
    EXPECT_EQ(page->amountField()->keyboardType(), kit::KeyboardType::NumbersAndPunctuation);
    window->setProfile(kit::DeviceProfile::phone());
}
