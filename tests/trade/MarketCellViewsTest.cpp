// The market cells in a window on the kit's virtual clock: the skeleton cover until the first
// configure, the price flash, the watchlist mark, the badge of open positions and the closed look.
#include "foundation/BVLanguageManager.h"
#include "foundation/keys/BVUserDefaults.h"
#include "foundation/models/trade/BVProductModel.h"
#include "foundation/settings/BVTradeColorManager.h"
#include "kit/text/Label.h"
#include "kit/controller/ViewController.h"
#include "kit/image/ImageView.h"
#include "kit/controller/Screenshot.h"
#include "base/chart/LineChartView.h"
#include "kit/theme/Theme.h"
#include "shared/keys/BVSharedUserDefaultsKeys.h"
#include "support/Looks.h"
#include "support/WindowTest.h"
#include "base/text/AppFont.h"
#include "base/display/ScreenMetrics.h"
#include "kit/device/DeviceProfile.h"
#include "sys/Localization.h"
#include "trade/market/BVMarketBreedOneView.h"
#include "trade/market/BVMarketBreedTwoView.h"
#include "trade/market/BVMarketPriceText.h"
#include "trade/market/BVSkeletonBlockView.h"
#include "trade/market/BVTradeFirstCollectionViewCell.h"
#include "trade/market/BVTradeFourthCollectionViewCell.h"
#include "trade/market/BVTradeSecondCollectionViewCell.h"
#include "trade/market/BVTradeThirdCollectionViewCell.h"
#include "foundation/palette/TextColors.h"

#include <QCoreApplication>
#include <QEvent>
#include <QPaintEvent>
#include <QRegion>
#include <gtest/gtest.h>

namespace {

BVProductModel cellRow(double buy, bool fromServer, const char* selected = "0", const char* inventory = "0", const char* status = "1") {
    BVProductModel row;
    row.name = QStringLiteral("Gold");
    row.feature = QStringLiteral("XAUUSD");
    row.maxMulti = QStringLiteral("100");
    row.priceDigits = 2;
    row.buyPrice = buy;
    row.buyClosePrice = 100;
    row.salePrice = buy - 0.1;
    row.sellClosePrice = 100;
    row.originData = fromServer;
    row.selected = QString::fromLatin1(selected);
    row.inventory = QString::fromLatin1(inventory);
    row.status = QString::fromLatin1(status);
    row.tradeStatus = QStringLiteral("1");
    return row;
}

class MarketCellWindow : public bvtest::WindowTest {
protected:
    kit::ViewController* screen = new kit::ViewController;
    void SetUp() override {
        kit::Theme::setIndex(0);
        BVUserDefaults::set(0, BVUserDefaultsKey::priceDisplayKey);
        window->setRootViewController(screen);
        run(0);
    }
    template <class Cell>
    Cell* place(QSizeF size) {
        auto* cell = new Cell;
        screen->view()->addSubview(cell);
        cell->setFrame(QRectF(QPointF(0, 100), size));
        run(0);
        return cell;
    }
};

} // namespace

// Every style stands covered, its blocks shimmering in the list's skeleton, until its first
// configure takes the cover away for good.
TEST_F(MarketCellWindow, EachStyleIsCoveredUntilItsFirstConfigure) {
    std::vector<BVMarketCell*> cells{place<BVTradeFirstCollectionViewCell>({170, 100}), place<BVTradeSecondCollectionViewCell>({375, 90}),
                                     place<BVTradeThirdCollectionViewCell>({375, 56}), place<BVTradeFourthCollectionViewCell>({375, 100})};
    const size_t blocks[] = {4, 6, 3, 5};
    for (size_t i = 0; i < cells.size(); ++i) {
        BVMarketCell* cell = cells[i];
        EXPECT_TRUE(cell->showsSkeleton()) << i;
        ASSERT_EQ(cell->skeletonBlocks().size(), blocks[i]) << i;
        for (BVSkeletonBlockView* block : cell->skeletonBlocks()) {
            EXPECT_GT(block->frame().width(), 0) << i;
            EXPECT_TRUE(cell->contentView()->rect().contains(block->frame().toAlignedRect())) << i;
        }
        cell->startSkeletonShimmer();
        EXPECT_TRUE(cell->skeletonBlocks().front()->isShimmering()) << i;
        cell->configureMarket(cellRow(101, true));
        EXPECT_FALSE(cell->showsSkeleton()) << i;
        for (BVSkeletonBlockView* block : cell->skeletonBlocks()) {
            EXPECT_TRUE(block->isHidden()) << i;
            EXPECT_FALSE(block->isShimmering()) << i;
        }
        cell->prepareForReuse();
        cell->startSkeletonShimmer();
        EXPECT_FALSE(cell->showsSkeleton()) << "reuse never brings the cover back";
    }
}

// A fresh record colours the price by its change; a live tick flashes once for 0.6 s and colours
// it by its move; a tick during the flash starts none; a record from the server never flashes.
TEST_F(MarketCellWindow, APriceMoveFlashesOnceAndAFreshRecordNever) {
    auto* cell = place<BVTradeThirdCollectionViewCell>({375, 56});
    const BVTradeColorManager& colours = BVTradeColorManager::shared();
    cell->configureMarket(cellRow(99, true));
    EXPECT_EQ(cell->buyPriceLabel()->textColor(), colours.selfDownColor()) << "below the close";
    EXPECT_FALSE(cell->isFlashing());
    cell->configureMarket(cellRow(99.5, false));
    EXPECT_TRUE(cell->isFlashing());
    EXPECT_EQ(cell->buyPriceLabel()->textColor(), colours.selfUpColor()) << "a rise, though still below the close";
    run(100);
    cell->configureMarket(cellRow(99.2, false));
    EXPECT_EQ(cell->buyPriceLabel()->textColor(), colours.selfDownColor());
    EXPECT_EQ(cell->buyPriceLabel()->text(), QStringLiteral("99.20"));
    run(450);
    EXPECT_TRUE(cell->isFlashing()) << "the first flash still runs";
    run(100);
    EXPECT_FALSE(cell->isFlashing()) << "0.6 s after it began; the second tick started none";
    cell->configureMarket(cellRow(103, true));
    EXPECT_FALSE(cell->isFlashing());
    EXPECT_EQ(cell->buyPriceLabel()->textColor(), colours.selfUpColor());
}

namespace {

// Counts the paint events of a view's widgets, the view's own included.
class PaintCount : public QObject {
public:
    explicit PaintCount(QWidget* view) : m_view(view) { QCoreApplication::instance()->installEventFilter(this); }
    ~PaintCount() override { QCoreApplication::instance()->removeEventFilter(this); }
    int paints = 0;
    bool eventFilter(QObject* object, QEvent* event) override {
        if (event->type() == QEvent::Paint && (object == m_view || m_view->isAncestorOf(qobject_cast<QWidget*>(object)))) ++paints;
        return false;
    }

private:
    QWidget* m_view;
};

} // namespace

// A quote repaints only the cell whose look it changed: a tick that shows nothing new paints
// nothing, and a new price, with its flash, paints its own row and never the row below.
TEST_F(MarketCellWindow, AQuoteRepaintsOnlyTheCellWhoseLookItChanged) {
    window->makeKeyAndVisible();
    auto* cell = place<BVTradeThirdCollectionViewCell>({375, 56});
    auto* below = place<BVTradeThirdCollectionViewCell>({375, 56});
    below->setFrame(QRectF(0, 156, 375, 56));
    cell->configureMarket(cellRow(99.5, true));
    below->configureMarket(cellRow(101, true));
    run(1000);
    QCoreApplication::processEvents();
    struct Case {
        const char* what;
        double price;
        bool paints;
    };
    const Case cases[] = {
        {"the same tick again", 99.5, false},
        {"a price that rounds to the one shown", 99.501, false},
        {"a new price", 99.7, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        PaintCount own(cell), beside(below);
        cell->configureMarket(cellRow(c.price, false));
        for (int frame = 0; frame < 50; ++frame) {  // past the end of a flash
            run(16);
            QCoreApplication::processEvents();
        }
        EXPECT_EQ(own.paints > 0, c.paints) << own.paints;
        EXPECT_EQ(beside.paints, 0);
    }
}

// The row's watchlist mark moves the instrument text aside; the badge shows any count but "0"; a
// closed market greys the percent badge.
TEST_F(MarketCellWindow, TheRowsMarkBadgeAndClosedLook) {
    auto* cell = place<BVTradeThirdCollectionViewCell>({375, 56});
    cell->configureMarket(cellRow(101, true, "1", "3"));
    run(0);
    EXPECT_FALSE(cell->likeImageView()->isHidden());
    EXPECT_GT(cell->codeLabel()->frame().left(), cell->likeImageView()->frame().right());
    EXPECT_FALSE(cell->numberBadge()->isHidden());
    EXPECT_EQ(cell->numberLabel()->text(), "3");
    EXPECT_EQ(cell->rateLabel()->backgroundColor(), BVTradeColorManager::shared().selfUpColor());

    cell->configureMarket(cellRow(101, true, "0", "0", "0"));
    run(0);
    EXPECT_TRUE(cell->likeImageView()->isHidden());
    EXPECT_NEAR(cell->codeLabel()->frame().left(), cell->likeImageView()->frame().left(), 0.5);
    EXPECT_TRUE(cell->numberBadge()->isHidden());
    EXPECT_EQ(cell->rateLabel()->backgroundColor(), QColor(255, 255, 255, 51));

    // The watchlist's own configure leaves the mark alone.
    cell->configure(cellRow(101, true, "1"));
    EXPECT_TRUE(cell->likeImageView()->isHidden());
}

// The tile: the watched instrument's name in the accent colour, the closed icon and a grey price.
TEST_F(MarketCellWindow, TheTilesNameColourAndClosedLook) {
    auto* tile = place<BVTradeFirstCollectionViewCell>({170, 100});
    tile->configureMarket(cellRow(101, true, "1", "", "0"));
    EXPECT_EQ(tile->titleLabel()->textColor(), GlobalPicker::themeBlueColor());
    EXPECT_FALSE(tile->closeImageView()->isHidden());
    EXPECT_EQ(tile->priceLabel()->textColor(), QColor(153, 153, 153));
    EXPECT_FALSE(tile->numberBadge()->isHidden()) << "an empty count still shows its badge";
    tile->configureMarket(cellRow(101, true, "0"));
    EXPECT_EQ(tile->titleLabel()->textColor(), GlobalPicker::themeTextPrimary().current());
    EXPECT_TRUE(tile->closeImageView()->isHidden());
}

// The column titles over styles 2 and 3 sit over their columns at the screen's scale, and follow
// the screen when its width changes; the two price titles of style 2 shrink into their columns.
TEST_F(MarketCellWindow, ColumnTitlesFollowTheScreenWidth) {
    window->makeKeyAndVisible();
    auto* boxes = place<BVMarketBreedOneView>({375, 26});
    auto* columns = place<BVMarketBreedTwoView>({375, 26});
    columns->setPriceTitle(sys::localized(QStringLiteral("卖出价")));
    EXPECT_EQ(boxes->sellPriceLabel()->text(), sys::localized(QStringLiteral("卖出价")));
    EXPECT_EQ(columns->buyPriceLabel()->text(), sys::localized(QStringLiteral("涨跌幅")));
    EXPECT_EQ(columns->sellPriceLabel()->text(), sys::localized(QStringLiteral("卖出价")));
    // A long translation shrinks into its column instead of being cut.
    boxes->buyPriceLabel()->setText(QStringLiteral("A much longer buy price title"));
    run(0);
    EXPECT_FALSE(boxes->buyPriceLabel()->isTruncated());

    const double phoneScale = scaledToWidth(1);
    kit::DeviceProfile wide = kit::DeviceProfile::tablet();
    wide.portraitSize = QSizeF(834, 1194);  // wider than the tablet design
    window->setProfile(wide);
    ASSERT_NE(scaledToWidth(1), phoneScale) << "the tablet must scale otherwise for this test";
    for (auto* header : {static_cast<BVMarketBreedOneView*>(boxes), static_cast<BVMarketBreedOneView*>(columns)}) {
        header->setFrame(QRectF(0, 100, 834, scaledToWidth(26)));
        run(0);
        const double right = header->bounds().width();
        for (kit::Label* label : {header->titleLabel(), header->buyPriceLabel(), header->sellPriceLabel()})
            EXPECT_DOUBLE_EQ(label->font().pointSizeF(), appFont(scaledToWidth(10)).pointSizeF());
        EXPECT_NEAR(header->titleLabel()->frame().left(), scaledToWidth(16), 0.5);
        EXPECT_NEAR(right - header->buyPriceLabel()->frame().right(), scaledToWidth(16), 0.5);
    }
    EXPECT_NEAR(boxes->buyPriceLabel()->frame().width(), scaledToWidth(80), 0.5);
    EXPECT_NEAR(boxes->buyPriceLabel()->frame().left() - boxes->sellPriceLabel()->frame().right(), scaledToWidth(10), 0.5);
    EXPECT_NEAR(columns->bounds().width() - columns->sellPriceLabel()->frame().right(), scaledToWidth(106), 0.5);
}

namespace {

kit::Label* labelShowing(kit::View* cell, const QString& text) {
    for (kit::Label* label : cell->findChildren<kit::Label*>())
        if (label->text() == text && !label->isHidden()) return label;
    return nullptr;
}

// How many pixels of `shot` within `box` are near `colour`.
int pixelsNear(const QImage& shot, const QRect& box, const QColor& colour) {
    int count = 0;
    for (int y = box.top(); y <= box.bottom(); ++y)
        for (int x = box.left(); x <= box.right(); ++x) {
            const QColor c = shot.pixelColor(x, y);
            if (std::abs(c.red() - colour.red()) + std::abs(c.green() - colour.green()) + std::abs(c.blue() - colour.blue()) < 40) ++count;
        }
    return count;
}

} // namespace

namespace {

// The areas painted in a window, in its coordinates, and the layout passes asked of it.
class WindowWork : public QObject {
public:
    explicit WindowWork(QWidget* window) : m_window(window) { QCoreApplication::instance()->installEventFilter(this); }
    ~WindowWork() override { QCoreApplication::instance()->removeEventFilter(this); }
    QRegion painted;
    int layoutRequests = 0;
    bool eventFilter(QObject* object, QEvent* event) override {
        auto* widget = qobject_cast<QWidget*>(object);
        if (!widget || (widget != m_window && !m_window->isAncestorOf(widget))) return false;
        if (event->type() == QEvent::Paint)
            painted += static_cast<QPaintEvent*>(event)->rect().translated(widget->mapTo(m_window, QPoint()));
        else if (event->type() == QEvent::LayoutRequest && widget == m_window)  // a layout pass of the window's views
            ++layoutRequests;
        return false;
    }

private:
    QWidget* m_window;
};

} // namespace

// A live quote, with its flash, repaints its own row and nothing beside it; one whose texts keep
// their widths (the digits of the price, the change and the percent only change places) asks for
// no layout.
TEST_F(MarketCellWindow, AQuoteRepaintsOnlyItsRowAndTextsOfTheSameWidthsLayNothingOut) {
    window->makeKeyAndVisible();
    auto* cell = place<BVTradeThirdCollectionViewCell>({375, 56});
    auto* below = place<BVTradeThirdCollectionViewCell>({375, 56});
    below->setFrame(QRectF(0, 156, 375, 56));
    below->configureMarket(cellRow(101, true));
    cell->configureMarket(cellRow(100.12, true, "1", "2"));  // watched, with positions: every part shows
    run(1000);
    QCoreApplication::processEvents();
    const QRegion row(QRect(cell->mapTo(window.get(), QPoint()), cell->size()));
    struct Case {
        const char* what;
        double price;
        const char* change;
    };
    const Case cases[] = {
        {"a rise", 100.21, "+0.21"},
        {"a fall", 100.12, "+0.12"},
    };
    double shownPrice = 100.12;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        kit::Label* change = labelShowing(cell, BVMarketPriceText::make(cellRow(shownPrice, false), false).changeText);
        ASSERT_NE(change, nullptr);
        const std::vector<kit::Label*> live{cell->buyPriceLabel(), change, cell->rateLabel()};
        std::vector<QSizeF> sizes;
        for (kit::Label* label : live) sizes.push_back(label->intrinsicContentSize());
        WindowWork work(window.get());
        cell->configureMarket(cellRow(c.price, false, "1", "2"));
        shownPrice = c.price;
        EXPECT_TRUE(cell->isFlashing());
        EXPECT_EQ(change->text(), QString::fromLatin1(c.change));
        for (int frame = 0; frame < 50; ++frame) {  // past the end of the flash
            run(16);
            QCoreApplication::processEvents();
        }
        EXPECT_FALSE(work.painted.isEmpty());
        EXPECT_TRUE(work.painted.subtracted(row).isEmpty()) << "painted beyond the row: " << work.painted.subtracted(row).boundingRect().y();
        EXPECT_EQ(work.layoutRequests, 0);
        for (size_t i = 0; i < live.size(); ++i) ASSERT_EQ(live[i]->intrinsicContentSize(), sizes[i]) << "the texts keep their widths";
    }
}

// A switch of language to Arabic and back, as the language screen makes it, turns a live row
// round: its name moves to the right edge and its change and percent start with a left-to-right
// mark that keeps their sign before the number; back in English both go back.
TEST_F(MarketCellWindow, ALanguageSwitchToArabicAndBackTurnsTheRowRound) {
    auto* cell = place<BVTradeThirdCollectionViewCell>({375, 56});
    const QString mark(QChar(0x200E));
    struct Case {
        const char* language;
        bool rightToLeft;
    };
    const Case cases[] = {{"en", false}, {"ar", true}, {"en", false}};
    double price = 101;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.language);
        BVLanguageManager::shared().setLanguage(QString::fromLatin1(c.language));
        price += 0.5;
        cell->configureMarket(cellRow(price, false));
        run(0);
        int marked = 0;
        for (kit::Label* label : cell->findChildren<kit::Label*>()) marked += label->text().startsWith(mark + QLatin1Char('+'));
        EXPECT_EQ(marked, c.rightToLeft ? 2 : 0) << "the change and the percent";
        kit::Label* title = labelShowing(cell, QStringLiteral("Gold"));
        ASSERT_NE(title, nullptr);
        if (c.rightToLeft) EXPECT_NEAR(title->frame().right(), 375 - 16, 0.5);
        else EXPECT_NEAR(title->frame().left(), 16, 0.5);
    }
}

// The two-price rows on the light page: white behind them, the day's high and low under the boxes,
// the boxes in their side's colours even on a falling day, the watchlist mark (style 2) or the
// accent-blue name (style 4) in the market lists, and style 4's sparkline in the change's colour.
TEST_F(MarketCellWindow, TheTwoPriceRowsShowHighLowSideColoursMarkAndSparkline) {
    bvtest::LooksRestored restored;
    kit::Theme::setIndex(1);
    window->makeKeyAndVisible();
    const BVTradeColorManager& colours = BVTradeColorManager::shared();
    BVProductModel row = cellRow(99, true, "1");  // a fall from the close of 100
    row.maxPrice = 102.5;
    row.minPrice = 98.25;
    row.threadData = {100, 99.5, 99.8, 99};

    auto* second = place<BVTradeSecondCollectionViewCell>({375, 80});
    second->configureMarket(row);
    run(0);
    EXPECT_NE(labelShowing(second, QStringLiteral("H:102.50")), nullptr);
    EXPECT_NE(labelShowing(second, QStringLiteral("L:98.25")), nullptr);
    EXPECT_EQ(second->buyPriceLabel()->textColor(), colours.selfUpColor());
    EXPECT_EQ(second->sellPriceLabel()->textColor(), colours.selfDownColor());
    QColor buyFill = colours.selfUpColor();
    buyFill.setAlphaF(0.2);
    EXPECT_EQ(second->buyPriceLabel()->backgroundColor().rgba(), buyFill.rgba());
    const auto mark = [&] {
        for (kit::ImageView* image : second->findChildren<kit::ImageView*>())
            if (image->frame().width() > 0 && image->frame().top() > second->buyPriceLabel()->frame().top()
                && image->frame().right() < second->buyPriceLabel()->frame().left() - 100)
                return image;
        return static_cast<kit::ImageView*>(nullptr);
    };
    ASSERT_NE(mark(), nullptr);
    EXPECT_FALSE(mark()->isHidden()) << "a watched instrument shows its mark";
    QImage shot = kit::renderView(second, 1);
    EXPECT_EQ(shot.pixelColor(200, 3).rgb(), QColor(255, 255, 255).rgb()) << "the row stands on white";
    row.selected = QStringLiteral("0");
    second->configureMarket(row);
    run(0);
    EXPECT_TRUE(mark()->isHidden());

    row.selected = QStringLiteral("1");
    auto* fourth = place<BVTradeFourthCollectionViewCell>({375, 102});
    fourth->configureMarket(row);
    run(0);
    kit::Label* name = labelShowing(fourth, QStringLiteral("Gold"));
    ASSERT_NE(name, nullptr);
    EXPECT_EQ(name->textColor(), GlobalPicker::themeBlueColor());
    shot = kit::renderView(fourth, 1);
    EXPECT_EQ(shot.pixelColor(200, 3).rgb(), QColor(255, 255, 255).rgb());
    auto* chart = fourth->findChild<LineChartView*>();
    ASSERT_NE(chart, nullptr);
    const QRect chartBox = chart->convertRect(chart->bounds(), fourth).toAlignedRect();
    EXPECT_GT(pixelsNear(shot, chartBox, colours.selfDownColor()), 20) << "a falling day's line in the fall colour";
    EXPECT_EQ(pixelsNear(shot, chartBox, colours.selfUpColor()), 0);
    row.selected = QStringLiteral("0");
    fourth->configureMarket(row);
    EXPECT_EQ(name->textColor(), GlobalPicker::themeTextPrimary().current());
}

// The column titles of the price lists lie on the plain page white of the light theme.
TEST(MarketListHeaders, InTheLightThemeTheColumnTitlesLieOnWhite) {
    const int theme = kit::Theme::index();
    kit::Theme::setIndex(1);
    for (int two : {0, 1}) {
        std::unique_ptr<BVMarketBreedOneView> header(two ? new BVMarketBreedTwoView : new BVMarketBreedOneView);
        header->setFrame({0, 0, 375, 26});
        header->layoutIfNeeded();
        const QImage picture = kit::renderView(header.get());
        EXPECT_EQ(picture.pixelColor(8, 26), QColor("#FFFFFF")) << two;
    }
    kit::Theme::setIndex(theme);
}
