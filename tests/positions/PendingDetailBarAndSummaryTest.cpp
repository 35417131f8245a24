// The pending order's detail bar (modify and cancel about the centre, the cancel asked first) and
// the summary over its change form (name, badges, lots, and the two prices about a centre line).
#include "base/alert/BVAlertView.h"
#include "base/text/AppFont.h"
#include "base/display/ScreenMetrics.h"
#include "foundation/BVLanguageManager.h"
#include "foundation/GlobalPicker.h"
#include "foundation/records/BVPSPositionItemModel.h"
#include "kit/control/Button.h"
#include "kit/controller/ViewController.h"
#include "kit/controller/Window.h"
#include "kit/text/Label.h"
#include "positions/pending/BVEntrustDeleteAlertView.h"
#include "positions/pending/BVEntrustOrderDetailViews.h"
#include "positions/pending/BVEntrustOrderEditSynopsisView.h"
#include "rx/Rx.h"
#include "support/TestSupport.h"
#include "support/WindowTest.h"
#include "sys/Localization.h"

#include <gtest/gtest.h>

namespace {

struct PendingBarTest : bvtest::WindowTest {
    kit::ViewController* root = new kit::ViewController;
    BVEntrustOrderDetailBottomView* bar = nullptr;

    void SetUp() override {
        window->setRootViewController(root);
        window->makeKeyAndVisible();
        bar = new BVEntrustOrderDetailBottomView;
        root->view()->addSubview(bar);
        bar->setFrame({0, 700, 375, scaledToWidth(64) + 34});
        run();
    }
    void TearDown() override {
        BVAlertView::hideAlert();
        BVLanguageManager::shared().setLanguage(QStringLiteral("en"));
        WindowTest::TearDown();
    }
    void tap(kit::View* v) {
        window->layoutIfNeeded();
        bvtest::tap(window.get(), v->convertRect(v->bounds(), nullptr).center());
        run();
    }
    BVEntrustDeleteAlertView* question() const { return qobject_cast<BVEntrustDeleteAlertView*>(BVAlertView::shared().showView()); }
};

// Modify on the leading half, cancel on the trailing half, each 8 from the centre and 16 from its
// side, 10 from the top and 44 high; the bar itself is clear. Mirrored in Arabic.
TEST_F(PendingBarTest, TheButtonsStandEightFromTheCentreOnAClearBar) {
    EXPECT_EQ(bar->backgroundColor().alpha(), 0) << "the page shows through the bar";
    const double centre = 375.0 / 2;
    const double s = scaledToWidth(1);
    struct Case { const char* language; kit::Button* left; kit::Button* right; };
    for (const Case& c : {Case{"en", bar->editButton(), bar->deleteButton()}, Case{"ar", bar->deleteButton(), bar->editButton()}}) {
        BVLanguageManager::shared().setLanguage(QString::fromLatin1(c.language));
        bar->setNeedsLayout();
        bar->layoutIfNeeded();
        SCOPED_TRACE(c.language);
        EXPECT_NEAR(c.left->frame().left(), 16 * s, 0.01);
        EXPECT_NEAR(c.left->frame().right(), centre - 8 * s, 0.01);
        EXPECT_NEAR(c.right->frame().left(), centre + 8 * s, 0.01);
        EXPECT_NEAR(c.right->frame().right(), 375 - 16 * s, 0.01);
        for (kit::Button* button : {c.left, c.right}) {
            EXPECT_NEAR(button->frame().top(), 10 * s, 0.01);
            EXPECT_NEAR(button->frame().height(), 44 * s, 0.01);
            EXPECT_EQ(button->borderColor(), GlobalPicker::themeBlueColor());
            EXPECT_EQ(button->borderWidth(), 1);
            EXPECT_EQ(button->cornerRadius(), 10);
            EXPECT_TRUE(button->clipsToBounds());
            EXPECT_EQ(button->titleColor(), GlobalPicker::themeBlueColor());
            EXPECT_NEAR(button->titleLabel()->font().pointSizeF(), appFont(14 * s, kit::FontWeight::Medium).pointSizeF(), 0.01);
            EXPECT_EQ(button->titleLabel()->font().weight(), appFont(14 * s, kit::FontWeight::Medium).weight());
        }
    }
    BVLanguageManager::shared().setLanguage(QStringLiteral("en"));
    EXPECT_EQ(bar->editButton()->title(), sys::localized("修改"));
    EXPECT_EQ(bar->deleteButton()->title(), sys::localized("撤销"));
}

// Each confirmed question is one event, to those listening then; a declined one is none.
TEST_F(PendingBarTest, ACancelIsAnnouncedOncePerConfirmation) {
    int early = 0;
    rx::DisposeBag bag;
    bar->deleteTrigger.asObservable().subscribe([&](const rx::Unit&) { ++early; }).disposed(bag);
    tap(bar->deleteButton());
    ASSERT_NE(question(), nullptr);
    EXPECT_EQ(question()->tipLabel()->text(), BVEntrustDeleteAlertView::questionText(QString())) << "no name before the host sets one";
    question()->cancelButtonAction();
    run();
    EXPECT_EQ(early, 0) << "declined";

    bar->title = QStringLiteral("Gold");
    tap(bar->deleteButton());
    ASSERT_NE(question(), nullptr);
    EXPECT_EQ(question()->tipLabel()->text(), BVEntrustDeleteAlertView::questionText("Gold"));
    question()->sureButtonAction();
    run();
    EXPECT_EQ(early, 1);
    int late = 0;
    bar->deleteTrigger.asObservable().subscribe([&](const rx::Unit&) { ++late; }).disposed(bag);
    EXPECT_EQ(late, 0) << "an earlier confirmation is not handed to a later listener";
    tap(bar->deleteButton());
    ASSERT_NE(question(), nullptr) << "the next tap asks again";
    question()->sureButtonAction();
    run();
    EXPECT_EQ(early, 2);
    EXPECT_EQ(late, 1);
}

BVPSPositionItemModel pendingSummaryOrder(const QString& orderType, const QString& nums) {
    BVPSPositionItemModel order;
    order.futureName = QStringLiteral("Gold");
    order.orderType = orderType;
    order.multi = QStringLiteral("100");
    order.nums = nums;
    order.tradeUnit = QStringLiteral("Lots");
    order.priceDigits = 3;
    order.price = 1234.5;
    order.buyPrice = 1240.25;
    order.sellPrice = 1239.75;
    return order;
}

// The summary fills from the order: a buy's current price is its buy price (where it fills), a
// sell's its sell price; lots without trailing zeros right before the unit; the pending price at
// the instrument's decimals. Each value stands centred on its caption, the two columns a quarter of
// the card from the centre line whatever their lengths, and a live price replaces the current one.
TEST_F(PendingBarTest, TheSummaryShowsTheOrderInTwoColumnsAboutItsCentre) {
    bvtest::LocaleScope english{"en_US"};
    auto* summary = new BVEntrustOrderEditSynopsisView;
    root->view()->addSubview(summary);
    summary->setFrame({0, 100, 375, scaledToWidth(136)});
    run();
    EXPECT_TRUE(summary->titleLabel()->text().isEmpty()) << "empty until filled";
    EXPECT_EQ(summary->nowLabel()->text(), sys::localized("当前价格"));
    EXPECT_EQ(summary->ballLabel()->text(), sys::localized("挂单价格"));

    struct Case { const char* orderType; const char* nums; const char* lots; const char* now; };
    for (const Case& c : {Case{"1", "1.50", "1.5Lots", "1,240.250"}, Case{"2", "2.0", "2Lots", "1,239.750"},
                          Case{"x", "3", "3Lots", "1,239.750"}}) {
        SCOPED_TRACE(c.orderType);
        summary->configure(pendingSummaryOrder(QString::fromLatin1(c.orderType), QString::fromLatin1(c.nums)));
        run();
        EXPECT_EQ(summary->titleLabel()->text(), "Gold");
        EXPECT_EQ(summary->effortLabel()->text(), c.lots);
        EXPECT_EQ(summary->nowValueLabel()->text(), c.now);
        EXPECT_EQ(summary->ballValueLabel()->text(), "1,234.500");
    }
    summary->setCurrentPrice(QStringLiteral("1,241.000 and more"));
    run();
    EXPECT_EQ(summary->nowValueLabel()->text(), "1,241.000 and more") << "shown as received";

    const double centre = 375.0 / 2, offset = (375 - scaledToWidth(32)) / 4;
    EXPECT_NEAR(summary->verticalLineView()->frame().center().x(), centre, 1);
    EXPECT_NEAR(summary->nowLabel()->frame().center().x(), centre - offset, 0.01);
    EXPECT_NEAR(summary->ballLabel()->frame().center().x(), centre + offset, 0.01);
    EXPECT_NEAR(summary->nowValueLabel()->frame().center().x(), summary->nowLabel()->frame().center().x(), 0.01);
    EXPECT_NEAR(summary->ballValueLabel()->frame().center().x(), summary->ballLabel()->frame().center().x(), 0.01);
    for (kit::Label* caption : {summary->nowLabel(), summary->ballLabel()})
        EXPECT_NEAR(caption->frame().bottom(), summary->bounds().height() - scaledToWidth(24), 1);
    EXPECT_NEAR(summary->nowLabel()->frame().top() - summary->nowValueLabel()->frame().bottom(), scaledToWidth(6), 0.01);
}

} // namespace
