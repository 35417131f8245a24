// The deposit amount card in a window: typing through the amount rule, the preset tiles, the
// payment line and its minimum tip, the rate line, the voucher chooser it opens, and the grid
// mirrored right to left.
#include "account/deposit/BVDepositCouponViewController.h"
#include "account/deposit/BVDepositItemCell.h"
#include "account/deposit/BVDepositPanelButton.h"
#include "account/deposit/BVDepositPanelView.h"
#include "foundation/BVLanguageManager.h"
#include "kit/text/Label.h"
#include "kit/collection/CollectionView.h"
#include "kit/control/TextField.h"
#include "support/WindowTest.h"
#include "sys/Localization.h"
#include "support/Looks.h"
#include "support/Taps.h"
#include "kit/image/ImageView.h"
#include "kit/theme/Theme.h"
#include "base/money/BVDepositPanelValueView.h"

#include <QLineEdit>
#include <QTest>
#include <gtest/gtest.h>

namespace {

// The texts go in unchecked, so a test can pass an unreadable amount such as "x" to see how its
// tile copes.
BVDepositModel presets(std::initializer_list<const char*> amounts) {
    BVDepositModel model;
    for (const char* money : amounts) {
        BVDepositItemModel item;
        item.money = QString::fromLatin1(money);
        model.list.append(item);
    }
    return model;
}

// A rate of 7.1 makes the payment easy to follow: 50 USD shows as ¥355.00.
BVDepositWayModel bankWay() {
    BVDepositWayModel way;
    way.name = QStringLiteral("Bank transfer");
    way.moneyRate = QStringLiteral("7.1");
    way.currency = QStringLiteral("CNY");
    way.currencySymbol = QStringLiteral("¥");
    return way;
}

// Every voucher is worth 10, which the row shows as "+10 USD". An empty minAmount makes one
// without a minimum.
BVDepositCouponsItemModel voucher(const QString& id, const QString& minAmount) {
    BVDepositCouponsItemModel v;
    v.id = id;
    v.name = QStringLiteral("Deposit bonus");
    v.money = QStringLiteral("10");
    v.minAmount = minAmount;
    return v;
}

// Puts the card alone on a bare page in the test window, so what the chooser is presented on can
// be read from page.
class DepositPanelViewTest : public bvtest::WindowTest {
protected:
    kit::ViewController* page = new kit::ViewController;
    BVDepositPanelView* panel = nullptr;

    void SetUp() override {
        window->setRootViewController(page);
        window->makeKeyAndVisible();
        panel = new BVDepositPanelView;
        page->view()->addSubview(panel);
        panel->setFrame({16, 120, 343, 320});
        // Eight presets, two of them equal to show which gets the mark, and a last one that is not
        // a number.
        panel->updateDepositModel(presets({"50", "100", "100", "500", "1000", "2000", "5000", "x"}));
        panel->updateWayModel(bankWay());
        run();
    }
    // Null when the grid has no cell for the item, so callers must check before using it. The cast
    // itself is unchecked and relies on the grid holding only this kind of cell.
    BVDepositItemCell* tile(int item) const {
        return static_cast<BVDepositItemCell*>(panel->collectionView()->cellForItem(kit::IndexPath::forItem(item, 0)));
    }
    // Keys go to the inner line edit one by one, so the amount rule sees each of them. They add to
    // what the field holds: "5" and then "0" make 50, which is why tests clear the field before a
    // new amount.
    void type(const char* keys) {
        QTest::keyClicks(panel->textField()->lineEdit(), keys);
        run();
    }
    void tap(kit::View* v) {
        // A failed ASSERT leaves only this helper; the test that called it goes on.
        ASSERT_TRUE(v);
        bvtest::tapOn(window.get(), v);
        run();
    }
    std::vector<int> checkedTiles() const {
        std::vector<int> on;
        // Counts to the fixture's eight presets. Items without a cell are skipped, so a shorter
        // list does no harm.
        for (int i = 0; i < 8; ++i)
            if (tile(i) && tile(i)->isCheck()) on.push_back(i);
        return on;
    }
};

} // namespace

TEST_F(DepositPanelViewTest, TypingKeepsTheRuleShowsThePaymentAndTheTipOverIt) {
    // The caption before the colon is taken from the label itself, so only the rate part is
    // checked and the test holds in whatever language is set.
    EXPECT_EQ(panel->rateLabel()->text(), panel->rateLabel()->text().section(':', 0, 0) + ": 1USD = 7.1CNY");
    EXPECT_TRUE(panel->lowTipsLabel()->isHidden());
    type("5");
    EXPECT_FALSE(panel->lowTipsLabel()->isHidden());
    // The tip's band lies over the payment caption and value; the rate line stays above it.
    const QRectF tip = panel->lowTipsLabel()->frame();
    EXPECT_TRUE(tip.intersects(panel->amountTitleLabel()->frame()));
    EXPECT_TRUE(tip.intersects(panel->amountValueLabel()->frame()));
    EXPECT_EQ(panel->depositAmountValue.value(), "5");
    type("0");
    EXPECT_TRUE(panel->lowTipsLabel()->isHidden());
    EXPECT_EQ(panel->amountValueLabel()->text(), "¥355.00");
    panel->textField()->setText(QString());
    type("0250.253");  // leading zero and a third fraction digit go
    EXPECT_EQ(panel->textField()->text(), "250.25");
    EXPECT_EQ(panel->depositAmountValue.value(), "250.25");
    // 250.25 times 7.1 is exactly 1776.775, so this checks that the half is rounded up as well as
    // the thousands separator.
    EXPECT_EQ(panel->amountValueLabel()->text(), "¥1,776.78");
    panel->textField()->setText(QString());
    type("1.2.");  // a second separator goes
    EXPECT_EQ(panel->textField()->text(), "1.2");
    panel->textField()->setText(QString());
    // Seventeen digits are typed and sixteen stay; the final 7 is refused.
    type("12345678901234567");
    EXPECT_EQ(panel->textField()->text(), "1234567890123456");
}

TEST_F(DepositPanelViewTest, ATileTapFillsTheFieldAndMarksTheFirstEqualTile) {
    EXPECT_EQ(tile(0)->titleLabel()->text(), "$50");
    EXPECT_EQ(tile(4)->titleLabel()->text(), "$1,000");
    EXPECT_EQ(tile(7)->titleLabel()->text(), "$");  // an unreadable preset
    EXPECT_TRUE(checkedTiles().empty());
    // Taps the second of the two tiles of 100, at position 2. The mark follows the amount and not
    // the finger, so it lands on position 1.
    tap(tile(2));
    EXPECT_EQ(panel->textField()->text(), "100");
    EXPECT_EQ(panel->depositAmountValue.value(), "100");
    // The view model's index for the amount stays: the first tile of 100.
    EXPECT_EQ(checkedTiles(), std::vector<int>{1});
    // The key is added to the 100 in the field, and 1001 equals no preset.
    type("1");
    EXPECT_TRUE(checkedTiles().empty());
    panel->textField()->setText(QString());
    // Compared as a number, 500.00 matches the preset "500" at position 3.
    type("500.00");
    EXPECT_EQ(checkedTiles(), std::vector<int>{3});
    // A second presets record shows at once; the mark waits for the next amount.
    panel->updateDepositModel(presets({"500", "20"}));
    run();
    EXPECT_EQ(panel->collectionView()->numberOfItems(0), 2);
    EXPECT_EQ(tile(1)->titleLabel()->text(), "$20");
}

TEST_F(DepositPanelViewTest, TheVoucherRowOpensTheChooserOnceVouchersCameAndItsChoiceRaisesTheAmount) {
    tap(panel->couponButton());
    EXPECT_EQ(page->presentedViewController(), nullptr);  // no list yet
    // The tap made before this list came is not kept; the chooser needs a new one.
    panel->updateCoupons({voucher("7", "200"), voucher("8", "")});
    type("150");
    tap(panel->couponButton());
    auto* chooser = qobject_cast<BVDepositCouponViewController*>(page->presentedViewController());
    ASSERT_TRUE(chooser);
    ASSERT_TRUE(chooser->list);
    EXPECT_EQ(chooser->list->size(), 2);
    // Runs the chooser's callback directly, without its tiles or button, so only the card's answer
    // to a choice is tested: 150 is under the voucher's 200 and is raised.
    chooser->selectOnModel(voucher("7", "200"));
    run();
    EXPECT_EQ(panel->textField()->text(), "200");
    EXPECT_EQ(panel->depositAmountValue.value(), "200");
    ASSERT_TRUE(panel->depositCouponModel.value());
    EXPECT_EQ(panel->depositCouponModel.value()->id, "7");
    // Taking the voucher away does not undo the raise: the amount stays at 200 and only the choice
    // is cleared.
    chooser->selectOnModel(std::nullopt);
    run();
    EXPECT_EQ(panel->textField()->text(), "200");
    EXPECT_FALSE(panel->depositCouponModel.value());
}

// The voucher row: the count of vouchers on offer, then the chosen one on its tile, orange while
// its minimum is met and faded (white or dark grey by theme, at half) once the amount falls below.
TEST_F(DepositPanelViewTest, TheVoucherRowShowsTheCountThenTheChosenVoucherMetOrFaded) {
    // Declared first, so the theme set further down is put back at the end of the test, even when
    // an ASSERT leaves it early.
    const bvtest::LooksRestored restored;
    BVDepositPanelButton* row = panel->couponButton();
    panel->updateCoupons({voucher("7", "200"), voucher("8", "")});
    run();
    EXPECT_EQ(row->valueLabel()->text(), QStringLiteral("2") + sys::localized(QStringLiteral("张")));
    EXPECT_FALSE(row->valueLabel()->isHidden());
    EXPECT_TRUE(row->valueView()->isHidden());
    EXPECT_EQ(row->tipLabel()->text(), sys::localized(QStringLiteral("领取抵金券")));
    EXPECT_EQ(row->iconImageView()->tintColor(), QColor(255, 143, 31));
    EXPECT_DOUBLE_EQ(row->tipLabel()->alpha(), 0.8);

    tap(row);
    auto* chooser = qobject_cast<BVDepositCouponViewController*>(page->presentedViewController());
    ASSERT_TRUE(chooser);
    // Here the choice goes the user's way, by tile and then button. Item 0 is the voucher with the
    // minimum of 200, so the empty field is filled with 200.
    tap(chooser->collectionView()->cellForItem(kit::IndexPath::forItem(0, 0)));
    tap(chooser->sureButton());
    ASSERT_EQ(page->presentedViewController(), nullptr);
    EXPECT_EQ(panel->textField()->text(), "200");
    // The count and the voucher's tile take turns in the row: once one shows, the other is hidden.
    EXPECT_TRUE(row->valueLabel()->isHidden());
    EXPECT_FALSE(row->valueView()->isHidden());
    EXPECT_EQ(row->valueView()->titleLabel()->text(), "+10 USD");
    EXPECT_EQ(row->tipLabel()->text(), sys::localized(QStringLiteral("抵金券")));
    EXPECT_TRUE(row->valueView()->enable());
    EXPECT_EQ(row->iconImageView()->tintColor(), QColor(255, 143, 31));

    for (int theme : {0, 1}) {
        SCOPED_TRACE(theme);
        kit::Theme::setIndex(theme);
        panel->textField()->setText(QString());
        // Each amount on the way, from 1 and 15 to 150 or 151, is under 200, so the voucher stays
        // chosen but unmet.
        type(theme == 0 ? "150" : "151");
        EXPECT_FALSE(row->valueView()->enable());
        const QColor tint = row->iconImageView()->tintColor();
        // rgb() leaves the alpha out, so colour and strength are checked apart. The alpha gets a
        // tolerance because a colour stores it in whole steps and may not hold 0.5 exactly.
        EXPECT_EQ(tint.rgb(), theme == 0 ? QColor(255, 255, 255).rgb() : QColor(51, 51, 51).rgb());
        EXPECT_NEAR(tint.alphaF(), 0.5, 0.01);
        EXPECT_DOUBLE_EQ(row->tipLabel()->alpha(), 0.5);
    }
    type("0");  // 1510: met again
    EXPECT_TRUE(row->valueView()->enable());
    EXPECT_DOUBLE_EQ(row->tipLabel()->alpha(), 0.8);
}

// Arabic: the first preset stands at the right, the field is written right to left.
TEST(DepositPanelRightToLeft, TheGridAndTheFieldMirror) {
    // The language is shared by the whole process, so it is remembered here and set back at the
    // end. The checks between are all EXPECT, which don't return early and so can't skip that.
    const QString language = BVLanguageManager::shared().currentLanguage();
    BVLanguageManager::shared().setLanguage(QStringLiteral("ar"));
    {
        // The mock clock is installed before the window is made. The inner block destroys the
        // window and then the clock before the language changes back.
        auto clock = rx::TestScheduler::make();
        kit::Clock::Mock mock{clock};
        kit::Window window;
        window.setLanguage(QStringLiteral("ar"));
        auto* page = new kit::ViewController;
        window.setRootViewController(page);
        window.makeKeyAndVisible();
        auto* panel = new BVDepositPanelView;
        page->view()->addSubview(panel);
        panel->setFrame({16, 120, 343, 320});
        // Four tiles fill a row, so the fifth preset is what starts the second one.
        panel->updateDepositModel(presets({"50", "100", "500", "1000", "2000"}));
        clock->advanceBy(std::chrono::milliseconds(500));
        window.layoutIfNeeded();
        // Frames are in the card's own coordinates. A missing cell gives an empty rectangle, so
        // the checks fail instead of crashing.
        const auto frameOf = [&](int item) {
            kit::View* cell = panel->collectionView()->cellForItem(kit::IndexPath::forItem(item, 0));
            return cell ? cell->convertRect(cell->bounds(), panel) : QRectF();
        };
        EXPECT_GT(frameOf(0).left(), frameOf(1).left());
        EXPECT_GT(frameOf(1).left(), frameOf(3).left());
        // Tile 0 ends the row at the right and tile 3 at the left. If tile 3 started at 14 in this
        // card of 343, tile 0 would have to end at 329.
        EXPECT_NEAR(frameOf(0).right(), panel->bounds().width() - frameOf(3).left(), 1.0);  // the same inset at both ends
        EXPECT_GT(frameOf(4).top(), frameOf(0).top());  // the second row starts at the right too
        EXPECT_NEAR(frameOf(4).left(), frameOf(0).left(), 0.5);
        EXPECT_EQ(panel->textField()->layoutDirection(), Qt::RightToLeft);
    }
    BVLanguageManager::shared().setLanguage(language);
}
