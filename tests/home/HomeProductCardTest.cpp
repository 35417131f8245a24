// The hot-instrument card in a window: pages of five, a tap names the instrument, and a quote
// moves its row on the page in view only.
#include "HotProducts.h"
#include "foundation/keys/BVNotificationName.h"
#include "foundation/formatting/NumberText.h"
#include "foundation/stores/BVInstrumentStore.h"
#include "home/home/BVHomeProductView.h"
#include "kit/lottie/LottieView.h"
#include "kit/scroll/ScrollView.h"
#include "rx/Rx.h"
#include "kit/controller/Window.h"
#include "support/FakeQuoteFeed.h"
#include "support/WindowTest.h"
#include "sys/Notification.h"
#include "sys/NotificationCenter.h"

#include <gtest/gtest.h>

namespace {

struct HomeProductCardTest : bvtest::WindowTest {
    std::shared_ptr<bvtest::FakeQuoteFeed> feed = std::make_shared<bvtest::FakeQuoteFeed>();
    BVHomeProductView* card = nullptr;

    void SetUp() override {
        BVInstrumentStore::shared().hotProductList().accept(hotProductsForTests());
        card = new BVHomeProductView(nullptr, feed);
        window->addSubview(card);
        card->setFrame({14, 100, 347, 318});
        window->makeKeyAndVisible();
        run();
    }
    void TearDown() override {
        BVInstrumentStore::shared().hotProductList().accept({});
        bvtest::WindowTest::TearDown();
    }
    void quote(const char* code, double buy) {
        BVMarketSocketModel q;
        q.quoteCode = QString::fromLatin1(code);
        q.buyPrice = q.salePrice = buy;
        feed->publish(q);
    }
};

} // namespace

TEST_F(HomeProductCardTest, PagesTapsAndQuotes) {
    ASSERT_EQ(card->pageCount(), 2);
    ASSERT_NE(card->cell(1, 1), nullptr);
    EXPECT_EQ(card->cell(1, 2), nullptr);

    QString tapped;
    rx::DisposeBag bag;
    sys::NotificationCenter::defaultCenter().addObserver(BVNotificationName::hotProductClick, [&tapped](const sys::Notification& note) {
        tapped = note.userInfo.value(QStringLiteral("id")).toString();
    }, bag);
    card->cell(0, 3)->sendActions(kit::ControlEvent::TouchUpInside);
    EXPECT_EQ(tapped, "103");

    // The page in view moves its row with its quote; the other page's rows stay as they are.
    const int before = card->cell(1, 0)->configureCount();
    quote("C1", 1.25);
    EXPECT_EQ(card->cell(0, 1)->priceText(), formattedText(1.25, 2));
    EXPECT_EQ(card->cell(0, 1)->rateText(), "+" + formattedText(25.0, 2) + "%");
    quote("C5", 2.0);
    EXPECT_EQ(card->cell(1, 0)->configureCount(), before);

    // Its codes are the stream's codes of the screen in front.
    card->pageWillAppear();
    EXPECT_EQ(feed->visibleCodes, (QSet<QString>{"C0", "C1", "C2", "C3", "C4"}));
}

TEST_F(HomeProductCardTest, EachRowsFlameLoopsAfterItsCode) {
    BVHomePorductListCell* row = card->cell(0, 0);
    ASSERT_NE(row, nullptr);
    auto* flame = qobject_cast<kit::LottieView*>(row->hotImageView());
    ASSERT_NE(flame, nullptr);
    ASSERT_NE(flame->animation(), nullptr); // the resource is there and readable
    EXPECT_EQ(flame->loopMode(), kit::LottieLoopMode::Loop);
    EXPECT_TRUE(flame->isAnimationPlaying());
    run(int(flame->cycleDuration() * 1500)); // past one cycle it plays on
    EXPECT_TRUE(flame->isAnimationPlaying());
    EXPECT_GT(flame->frame().width(), 0);
}
