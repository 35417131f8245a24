// The hot-instrument card in a window: pages of five, a tap names the instrument, and a quote
// moves its row on the page in view only.
#include "HotProducts.h"
#include "base/display/ScreenMetrics.h"
#include "base/pager/FSPageControl.h"
#include "kit/controller/Screenshot.h"
#include "kit/theme/Theme.h"
#include "foundation/formatting/NumberText.h"
#include "foundation/stores/BVInstrumentStore.h"
#include "home/home/BVHomeProductView.h"
#include "kit/lottie/LottieView.h"
#include "support/Taps.h"
#include "support/TestSupport.h"
#include "kit/image/Image.h"
#include "kit/image/ImageView.h"
#include "kit/image/ImageLoader.h"
#include "kit/scroll/ScrollView.h"
#include "rx/Rx.h"
#include "kit/controller/Window.h"
#include "support/FakeQuoteFeed.h"
#include "support/WindowTest.h"
#include "sys/Notification.h"
#include "sys/NotificationCenter.h"
#include "foundation/palette/TextColors.h"
#include "home/keys/BVHomeNotificationNames.h"

#include <QCoreApplication>
#include <QImage>
#include <QUrl>
#include <gtest/gtest.h>

namespace {

struct HomeProductCardTest : bvtest::WindowTest {
    std::shared_ptr<bvtest::FakeQuoteFeed> feed = std::make_shared<bvtest::FakeQuoteFeed>();
    BVHomeProductView* card = nullptr;

    void SetUp() override {
        BVInstrumentStore::shared().hotProductList().accept(hotProductsForTests());
        card = new BVHomeProductView(nullptr, BVHomeProductView::Services{feed});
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
    bvtest::tapOn(window.get(), card->cell(0, 3));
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

// Only the page in view shows: a finger moving the pages shows the next one as it comes in, and
// the page they come to rest on is then the only one shown.
TEST_F(HomeProductCardTest, OnlyThePageInViewShowsAndASwipeBringsTheNextIn) {
    ASSERT_EQ(card->pageCount(), 2);
    const auto shown = [&](int page) { return card->cell(page, 0)->isVisibleTo(window.get()); };
    EXPECT_TRUE(shown(0));
    EXPECT_FALSE(shown(1));

    const double y = card->convertRect(card->bounds(), nullptr).center().y();
    bvtest::mouse(window.get(), QEvent::MouseButtonPress, {330, y});
    for (int i = 1; i <= 12; ++i) {
        run(16);
        bvtest::mouse(window.get(), QEvent::MouseMove, {330.0 - 20 * i, y});
    }
    ASSERT_GT(card->scrollView()->contentOffset().x(), 100) << "the pages follow the finger";
    EXPECT_TRUE(shown(0));
    EXPECT_TRUE(shown(1)) << "the next page comes in beside the first";
    run(16);
    bvtest::mouse(window.get(), QEvent::MouseButtonRelease, {90, y});
    run(1000);
    EXPECT_EQ(card->currentPage(), 1);
    EXPECT_FALSE(shown(0));
    EXPECT_TRUE(shown(1));
    const auto flame = [&](int page) { return qobject_cast<kit::LottieView*>(card->cell(page, 0)->hotImageView()); };
    EXPECT_TRUE(flame(1)->isAnimationPlaying()) << "the flames of the page come to rest on play";
    EXPECT_FALSE(flame(0)->isAnimationPlaying()) << "those of the page gone out of view hold";
}

// The clock steps about sixty times a second and the flame's file has thirty frames a second: the
// flame is drawn again when its frame changes, not at each step.
TEST_F(HomeProductCardTest, AFlameIsDrawnAgainOnlyForANewFrame) {
    struct PaintCount : QObject {
        int paints = 0;
        bool eventFilter(QObject*, QEvent* e) override {
            if (e->type() == QEvent::Paint) ++paints;
            return false;
        }
    } count;
    auto* flame = qobject_cast<kit::LottieView*>(card->cell(0, 0)->hotImageView());
    QCoreApplication::processEvents();
    flame->installEventFilter(&count);
    for (int step = 0; step < 60; ++step) {
        run(16);
        QCoreApplication::processEvents();
    }
    flame->removeEventFilter(&count);
    EXPECT_GE(count.paints, 20) << "it goes on moving";
    EXPECT_LE(count.paints, 31);
}

// A flame loops only while it is on screen: those of the page out of view hold where they are, and
// so do all of them while the card is hidden (another tab in front); shown, they go on from there.
TEST_F(HomeProductCardTest, FlamesOffScreenHoldAndGoOnWhenShown) {
    const auto flame = [&](int page) { return qobject_cast<kit::LottieView*>(card->cell(page, 0)->hotImageView()); };
    EXPECT_TRUE(flame(0)->isAnimationPlaying());
    EXPECT_FALSE(flame(1)->isAnimationPlaying());
    const double outOfView = flame(1)->currentProgress();
    run(300);
    EXPECT_EQ(flame(1)->currentProgress(), outOfView);

    card->setHidden(true);
    EXPECT_FALSE(flame(0)->isAnimationPlaying());
    const double held = flame(0)->currentProgress();
    run(300);
    EXPECT_EQ(flame(0)->currentProgress(), held);

    card->setHidden(false);
    EXPECT_TRUE(flame(0)->isAnimationPlaying());
    EXPECT_EQ(flame(0)->currentProgress(), held) << "it goes on from where it held";
    run(100);
    EXPECT_NE(flame(0)->currentProgress(), held);
    EXPECT_FALSE(flame(1)->isAnimationPlaying());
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

// What the card shows around its rows: the page's own colour (#20222E dark, white light) down to
// the card's bottom, a hairline of the text colour at 0.1 under each row, and the page dots: the
// current one 10 by 4 (scaled), the others 6 by 4 in the accent at 0.3, 4 points apart.
TEST_F(HomeProductCardTest, ThePagesColourHairlinesAndWideCurrentDot) {
    for (int theme : {0, 1}) {
        SCOPED_TRACE(theme);
        kit::Theme::setIndex(theme);
        run();
        const QImage drawn = kit::renderView(card, 1).convertToFormat(QImage::Format_ARGB32);

        EXPECT_EQ(QColor(drawn.pixel(40, 313)), theme == 0 ? QColor(0x20, 0x22, 0x2E) : QColor(0xFF, 0xFF, 0xFF));
        const double pixel = 1.0 / card->devicePixelRatioF();
        int lines = 0;
        for (kit::View* v : card->cell(0, 0)->findChildren<kit::View*>(Qt::FindDirectChildrenOnly))
            if (v->frame().height() == pixel && !v->isHidden()) {
                ++lines;
                EXPECT_EQ(v->backgroundColor(), GlobalPicker::themeTextPrimary().withAlpha(0.1).current());
            }
        EXPECT_EQ(lines, 1);
    }
    FSPageControl* dots = card->pageControl();
    QCoreApplication::sendPostedEvents();  // the dots are made on the loop's next turn
    dots->layoutIfNeeded();
    const auto ind = dots->indicators();

    ASSERT_EQ(ind.size(), 2u);
    EXPECT_DOUBLE_EQ(ind[0].frame.width(), scaledToWidth(10));
    EXPECT_DOUBLE_EQ(ind[0].frame.height(), scaledToWidth(4));
    EXPECT_DOUBLE_EQ(ind[1].frame.width(), scaledToWidth(6));
    EXPECT_DOUBLE_EQ(ind[1].frame.left() - ind[0].frame.right(), 4);
    EXPECT_EQ(ind[0].fillColor, GlobalPicker::themeBlueColor());
    EXPECT_EQ(ind[1].fillColor.rgb(), GlobalPicker::themeBlueColor().rgb());
    EXPECT_NEAR(ind[1].fillColor.alphaF(), 0.3, 0.01);
    kit::Theme::setIndex(0);
}

// A row's icon, once fetched, fades in over a quarter of a second; the quotes that draw the row
// again take it from the cache and leave it shown.
TEST_F(HomeProductCardTest, AFetchedIconFadesInAndQuotesLeaveItShown) {
    const QString path = bvtest::dataFolder() + QStringLiteral("/hot-icon-fade.png");
    QImage icon(26, 26, QImage::Format_ARGB32);
    icon.fill(QColor(87, 113, 249));
    ASSERT_TRUE(icon.save(path));
    kit::ImageLoader::shared().clearMemoryCache();
    QList<BVProductModel> hot = hotProductsForTests(1);
    hot[0].thumb = QUrl::fromLocalFile(path).toString();
    BVInstrumentStore::shared().hotProductList().accept(hot);
    auto* fresh = new BVHomeProductView(nullptr, BVHomeProductView::Services{feed});
    window->addSubview(fresh);
    fresh->setFrame({14, 450, 347, 318});
    run();
    kit::ImageView* shown = fresh->cell(0, 0)->findChild<kit::ImageView*>();
    ASSERT_NE(shown, nullptr);
    ASSERT_TRUE(bvtest::waitUntil([&] { return shown->image().size() == QSizeF(26, 26); }));
    EXPECT_DOUBLE_EQ(shown->presentationAlpha(), 0);
    run(125);
    EXPECT_GT(shown->presentationAlpha(), 0.2);
    EXPECT_LT(shown->presentationAlpha(), 0.8);
    run(200);
    EXPECT_DOUBLE_EQ(shown->presentationAlpha(), 1);
    fresh->pageWillAppear();
    quote("C0", 1.5);
    run(50);
    EXPECT_EQ(fresh->cell(0, 0)->priceText(), formattedText(1.5, 2)) << "the row was drawn again";
    EXPECT_DOUBLE_EQ(shown->presentationAlpha(), 1);
}
