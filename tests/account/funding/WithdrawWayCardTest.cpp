// The withdrawal method card in a window: the change tile's texts for the chosen account (a bank
// number whole, a long wallet address cut in its middle), and a turned screen that sets the card's
// and its tiles' fonts and lengths again at the new scale.
#include "account/withdraw/BVWDWayView.h"
#include "account/withdraw/BVWithdrawalModels.h"
#include "base/display/ScreenMetrics.h"
#include "kit/Font.h"
#include "kit/text/Label.h"
#include "kit/image/ImageView.h"
#include "kit/layout/ConstraintMaker.h"
#include "support/WindowTest.h"

#include <gtest/gtest.h>

namespace {

// Puts one card on a page in a live window, and each test then drives that card and reads back
// what its labels and frames hold. One test feeds wallets through the change tile, the other turns
// the window and measures. Changes are followed by run() before frames are read, so that layout
// has settled.
class WithdrawWayCardTest : public bvtest::WindowTest {
protected:
    kit::ViewController* page = new kit::ViewController;
    BVWDWayView* card = new BVWDWayView;

    void SetUp() override {
        window->setRootViewController(page);
        window->makeKeyAndVisible();
        page->view()->addSubview(card);
        // Only the edges and the top are pinned here. No height is given, so the bottom inset
        // measured later depends on the card's own content.
        card->makeConstraints([](kit::ConstraintMaker& make) {
            make.leading().trailing().equalToSuperview();
            make.top().equalToSuperview().offset(100);
        });
        run();
    }
};

} // namespace

// The cut depends on the type as well as the length: the 30-character bank number stays whole,
// while the 42-character usdt address keeps its first ten and last ten characters around nine
// dots. At 20 characters those two ends already cover the whole address, so nothing is cut.
TEST_F(WithdrawWayCardTest, TheChangeTileShowsBankNumbersWholeAndCutsLongWalletAddresses) {
    const struct {
        const char* type;
        const char* number;
        const char* shown;
    } cases[] = {
        {"bank", "622202020011223344556677889900", "622202020011223344556677889900"},
        {"usdt", "TQ1234567890abcdefghij1234567890ABCDEFGHIJ", "TQ12345678.........ABCDEFGHIJ"},
        {"usdt", "TQ1234567890abcdefgh", "TQ1234567890abcdefgh"},
        {"gopay", "pay.quick.someone@example.com", "pay.quick.someone@example.com"},
    };
    // The same tile takes all the wallets in turn, so each pass also shows that the previous
    // wallet's texts are replaced.
    BVWithdrawChangeButton* tile = card->changeButton();
    for (const auto& c : cases) {
        BVWithdrawalUserWallets wallet;
        wallet.type = QString::fromLatin1(c.type);
        wallet.name = QStringLiteral("Priya");
        wallet.number = QString::fromLatin1(c.number);
        // This text names no picture, so the icon is expected to stay null below.
        wallet.logoImg = QStringLiteral("no address");
        tile->configure(wallet);
        run();
        EXPECT_EQ(tile->subTitleLabel()->text(), c.shown) << c.type << " " << c.number;
        EXPECT_EQ(tile->titleLabel()->text(), "-Priya");
        EXPECT_TRUE(tile->wayIconImageView()->image().isNull());
    }
}

TEST_F(WithdrawWayCardTest, ATurnedScreenSetsTheCardsFontsAndLengthsAgain) {
    window->setOrientation(kit::Orientation::Landscape);
    run();
    // The expected lengths below come from scaledToWidth after the turn, so the test stops here
    // unless the screen really became wider than 375.
    ASSERT_GT(screenWidth(), 375);
    BVWithdrawChangeButton* tile = card->changeButton();
    const struct {
        kit::Label* label;
        double size;
    } fonts[] = {{card->titleLabel(), 16}, {card->addButton()->topLabel(), 14}, {tile->titleLabel(), 14},
                 {tile->subTitleLabel(), 12}, {tile->changeLabel(), 12}, {tile->disLabel(), 12}};
    // The table holds unscaled sizes, which also label a failure.
    for (const auto& f : fonts) EXPECT_NEAR(kit::fontSize(f.label->font()), scaledToWidth(f.size), 0.01) << f.size;
    EXPECT_NEAR(card->titleLabel()->frame().left(), scaledToWidth(14), 0.5);
    EXPECT_NEAR(card->titleLabel()->frame().top(), scaledToWidth(10), 0.5);
    EXPECT_NEAR(tile->frame().left(), scaledToWidth(16), 0.5);
    // Both frames are in the card's coordinates, so their difference is the gap itself.
    EXPECT_NEAR(tile->frame().top() - card->titleLabel()->frame().bottom(), scaledToWidth(10), 0.5);
    EXPECT_NEAR(card->bounds().height() - tile->frame().bottom(), scaledToWidth(16), 0.5);
    EXPECT_NEAR(tile->wayIconImageView()->frame().width(), scaledToWidth(32), 0.5);
    // Half the icon's width of 32, which keeps the corners fully round at any scale.
    EXPECT_NEAR(tile->wayIconImageView()->cornerRadius(), scaledToWidth(16), 0.01);
    EXPECT_NEAR(tile->triangleImageView()->frame().width(), scaledToWidth(8), 0.5);
    EXPECT_NEAR(tile->bounds().width() - tile->triangleImageView()->frame().right(), scaledToWidth(12), 0.5);
    EXPECT_NEAR(card->addButton()->topImageView()->frame().width(), scaledToWidth(30), 0.5);
    // Turning back shows that the scaling is reversible: scaledToWidth(16) is worked out afresh
    // for the portrait width.
    window->setOrientation(kit::Orientation::Portrait);
    run();
    EXPECT_NEAR(kit::fontSize(card->titleLabel()->font()), scaledToWidth(16), 0.01);
}
