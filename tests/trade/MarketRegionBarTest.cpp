// The region bar of a market category in a window: taps on the chips and the filter button, the
// industry picker's rows and picks, what is stored and told, and the drag notice; the list-style
// sheet's taps.
#include "base/display/ScreenMetrics.h"
#include "foundation/keys/BVUserDefaults.h"
#include "kit/text/Label.h"
#include "kit/control/Button.h"
#include "kit/controller/ViewController.h"
#include "kit/image/ImageView.h"
#include "kit/image/Image.h"
#include "kit/controller/Screenshot.h"
#include "kit/theme/Theme.h"
#include "kit/Touch.h"
#include "kit/list/TableView.h"
#include "kit/scroll/ScrollView.h"
#include "rx/DisposeBag.h"
#include "support/TestSupport.h"
#include "support/Looks.h"
#include "support/WindowTest.h"
#include "support/Taps.h"
#include "sys/Localization.h"
#include "sys/NotificationCenter.h"
#include "sys/UserDefaults.h"
#include "trade/keys/BVTradeUserDefaultsKeys.h"
#include "trade/market/BVIndustryClassificationViewController.h"
#include "trade/market/BVMarketCountryView.h"
#include "trade/market/BVTradeStyleSwitchViewController.h"
#include "trade/watchlist/BVTradeAddCountryView.h"
#include "foundation/palette/TextColors.h"
#include "trade/keys/BVTradeNotificationNames.h"

#include <gtest/gtest.h>
#include <map>

namespace {

// Builds a category with three regions in a fixed order: us with two industries, asia with none,
// eu with one. The tests rely on these positions: chip 0 is us, chip 2 is eu, and region 1 is the
// one without industries. Names are the ids in capitals, so a check for "tech" shows that the id
// is reported and not the displayed "TECH".
BVProductCategoryModel regionCategory(const QString& id) {
    BVProductCategoryModel category;
    category.id = id;
    const auto region = [](const char* regionId, const char* code, QStringList industries) {
        BVProductCategoryCountryModel r;
        r.id = QString::fromLatin1(regionId);
        r.name = r.id.toUpper();
        r.code = QString::fromLatin1(code);
        for (const QString& i : industries) {
            BVProductCategoryIndustryModel industry;
            industry.id = i;
            industry.name = i.toUpper();
            r.industry.append(industry);
        }
        return r;
    };
    category.country = {region("us", "us", {"broad", "tech"}), region("asia", "hk", {}), region("eu", "eu", {"broad"})};
    return category;
}

// Holds one region bar in the test window and records what it tells its owner. A test that needs a
// stored choice writes it after SetUp(), which clears the keys, and before show(), which builds
// the bar.
class MarketRegionBar : public bvtest::WindowTest {
protected:
    kit::ViewController* screen = new kit::ViewController;
    BVMarketCountryView* bar = nullptr;
    // Reports are kept in order, so comparing a whole list also catches one report too many, and
    // back() gives the latest.
    QList<std::pair<int, QString>> regions;
    QStringList industries;

    // Clears the stored region of categories 4 and 1 and the stored industry rows of category 4,
    // so that a choice left by an earlier test can't stand in for a first visit.
    void SetUp() override {
        for (const char* key : {"Market4", "Market1", "MarketCategory4-us", "MarketCategory4-asia", "MarketCategory4-eu"})
            sys::UserDefaults::standard().removeObject(QString::fromLatin1(key));
        window->setRootViewController(screen);
        run(0);
    }
    // Connects both handlers before the category is set, so a report made while the bar fills
    // would be recorded too. Each call points `bar` at a new view; a test that calls it twice has
    // to dispose of the first one itself.
    void show(const QString& categoryId) {
        bar = new BVMarketCountryView;
        bar->handler = [this](int index, const QString& industry) { regions.append({index, industry}); };
        bar->categoryHandler = [this](const QString& industry) { industries.append(industry); };
        bar->setCategory(regionCategory(categoryId));
        screen->view()->addSubview(bar);
        bar->setFrame({0, 100, 375, 40});
        run(0);
    }
    // Opens the sheet through a tap on the filter button and runs the loop so that it can be
    // presented. Gives nullptr if nothing, or a controller of another type, is presented.
    BVIndustryClassificationViewController* openPicker() {
        bvtest::tapOn(window.get(), bar->screenButton());
        run();
        return qobject_cast<BVIndustryClassificationViewController*>(screen->presentedViewController());
    }
    // Row 0 is "all industries" and row r from 1 up is the region's industry r - 1, so for us row
    // 2 is "tech".
    static BVTradeScreenCell* row(BVIndustryClassificationViewController* picker, int r) {
        return dynamic_cast<BVTradeScreenCell*>(picker->tableView()->cellForRow({0, r}));
    }
    // Shows whether a filter is on: the theme's blue while an industry is chosen, the primary text
    // colour for "all".
    QColor iconTint() const { return bar->buttonImageView()->tintColor(); }
};

} // namespace

// The strip, its filter button and the industry sheet lie on the plain page white of the light
// theme.
TEST_F(MarketRegionBar, InTheLightThemeTheStripAndTheSheetAreWhite) {
    bvtest::LooksRestored restored;
    kit::Theme::setIndex(1);
    show("4");
    QImage picture = kit::renderView(window.get());
    // Reads the colour at a point given in the view's own coordinates. The picture has two pixels
    // to a point, hence the factor: {4, 20} in a bar placed at y 100 is (4, 120) in the window and
    // pixel (8, 240). The picture is captured by reference, so the same lambda reads the second
    // rendering once `picture` is reassigned.
    const auto at = [&picture](kit::View* view, QPointF p) {
        return picture.pixelColor((view->convertRect(QRectF(p, QSizeF(1, 1)), nullptr).topLeft() * 2).toPoint());
    };
    EXPECT_EQ(at(bar, {4, 20}), QColor("#FFFFFF")) << "before the first chip";
    EXPECT_EQ(at(bar->screenButton(), {4, 20}), QColor("#FFFFFF")) << "the filter button";
    BVIndustryClassificationViewController* picker = openPicker();
    ASSERT_NE(picker, nullptr);
    run();
    picture = kit::renderView(window.get());
    EXPECT_EQ(at(picker->view(), {4, 30}), QColor("#FFFFFF")) << "the industry sheet";
}

// Goes through a first visit, a pick, the same pick again and the return to "all", checking after
// each what was reported and how the icon is tinted.
TEST_F(MarketRegionBar, AnIndustryPickIsStoredToldAndTintsTheFilter) {
    show("4");
    EXPECT_EQ(bar->selectedIndex(), 0) << "a first visit selects the first region";
    EXPECT_FALSE(bar->screenButton()->isHidden());
    EXPECT_FALSE(bar->vLineView()->isHidden());
    EXPECT_EQ(iconTint(), GlobalPicker::themeTextPrimary().current());
    for (kit::Button* chip : bar->chips()) {
        auto* flag = chip->findChild<kit::ImageView*>(QStringLiteral("regionFlag"));
        ASSERT_TRUE(flag);
        EXPECT_FALSE(flag->image().isNull()) << qPrintable(chip->title());
        EXPECT_NEAR(flag->frame().left(), 6, 0.5);
        EXPECT_NEAR(flag->frame().width(), 11, 0.5);
    }

    BVIndustryClassificationViewController* picker = openPicker();
    ASSERT_TRUE(picker);
    EXPECT_EQ(picker->titleLabel()->text(), sys::localized("行业分类"));
    // Two industries and the "all" row in front of them.
    ASSERT_EQ(picker->tableView()->numberOfRows(0), 3);
    EXPECT_EQ(row(picker, 0)->titleLabel()->text(), sys::localized("全部行业"));
    EXPECT_TRUE(row(picker, 0)->isCheck());
    EXPECT_FALSE(row(picker, 2)->isCheck());
    EXPECT_EQ(picker->longForm(), BVPanModalFormHeight::content(screenHeight() / 2));

    bvtest::tapOn(window.get(), row(picker, 2));
    run();
    EXPECT_EQ(industries, QStringList{"tech"});
    // What is stored is the row, 2, and not the industry's place in its list, which is 1; a stored
    // 0 therefore means "all".
    EXPECT_EQ(sys::UserDefaults::standard().integer(QStringLiteral("MarketCategory4-us")), 2);
    EXPECT_EQ(iconTint(), GlobalPicker::themeBlueColor());
    EXPECT_EQ(screen->presentedViewController(), nullptr);

    // The chosen row again only closes the sheet.
    picker = openPicker();
    ASSERT_TRUE(picker);
    EXPECT_TRUE(row(picker, 2)->isCheck());
    // Calls the pick directly instead of tapping. The list still holding a single "tech" shows
    // that an unchanged choice is not reported again.
    picker->pickRow(2);
    run();
    EXPECT_EQ(industries, QStringList{"tech"});
    EXPECT_EQ(screen->presentedViewController(), nullptr);

    // "All industries" returns the icon to the text colour.
    openPicker()->pickRow(0);
    run();
    // "All" is reported as an empty id. The parentheses keep the comma of the braced list from
    // splitting the macro's arguments.
    EXPECT_EQ(industries, (QStringList{"tech", ""}));
    EXPECT_EQ(iconTint(), GlobalPicker::themeTextPrimary().current());
}

// With no region stored, us is selected at first and its stored row 2 makes the filter blue. A tap
// on that selected chip clears the selection; taps on other chips then select eu and us again.
TEST_F(MarketRegionBar, ChipTapsReportTheRegionsOwnIndustryAndASecondTapClearsIt) {
    sys::UserDefaults::standard().set(2, QStringLiteral("MarketCategory4-us"));
    show("4");
    EXPECT_EQ(iconTint(), GlobalPicker::themeBlueColor());
    kit::Button* first = bar->chips()[0];
    bvtest::tapOn(window.get(), first);
    ASSERT_FALSE(regions.isEmpty()) << "a tap on the chip";
    // The cast makes the pair's first type int, the type held in `regions`.
    EXPECT_EQ(regions.back(), std::make_pair(int(BVMarketCountryView::noRegion), QString()));
    EXPECT_EQ(sys::UserDefaults::standard().integer(QStringLiteral("Market4")), BVMarketCountryView::noRegion);
    // Without a region there is nothing to filter, so the button and the line beside it go away.
    EXPECT_TRUE(bar->screenButton()->isHidden());
    EXPECT_TRUE(bar->vLineView()->isHidden());
    bvtest::tapOn(window.get(), bar->chips()[2]);
    // Nothing is stored for eu, so it reports an empty industry and the icon loses its blue.
    // Choices are kept per region: back on us, the stored row still gives "tech".
    EXPECT_EQ(regions.back(), std::make_pair(2, QString()));
    EXPECT_EQ(iconTint(), GlobalPicker::themeTextPrimary().current());
    bvtest::tapOn(window.get(), bar->chips()[0]);
    EXPECT_EQ(regions.back(), std::make_pair(0, QStringLiteral("tech")));
    EXPECT_EQ(sys::UserDefaults::standard().integer(QStringLiteral("Market4")), 0);
}

TEST_F(MarketRegionBar, ARegionWithoutIndustriesOpensAShortSheetAndCategoriesOneAndSixNone) {
    sys::UserDefaults::standard().set(1, QStringLiteral("Market4"));
    show("4");
    EXPECT_FALSE(bar->screenButton()->isHidden()) << "the filter shows even for a region without industries";
    BVIndustryClassificationViewController* picker = openPicker();
    ASSERT_TRUE(picker);
    EXPECT_EQ(picker->tableView()->numberOfRows(0), 1);
    // With only the "all" row the sheet takes a fixed short height instead of half the screen.
    EXPECT_EQ(picker->longForm(), BVPanModalFormHeight::content(scaledToHeight(100)));
    picker->dismiss(false);
    run();

    // show() is about to overwrite `bar`, so the old view is queued for deletion while the pointer
    // still leads to it.
    bar->deleteLater();
    show("1");
    EXPECT_TRUE(bar->screenButton()->isHidden());
    EXPECT_TRUE(bar->vLineView()->isHidden());
}

// Dragging the chips holds the market page's paging until the drag ends; so do the add screen's.
TEST_F(MarketRegionBar, DraggingTheChipsHoldsThePagesPaging) {
    show("4");
    auto* addStrip = new BVTradeAddCountryView;
    BVProductCategoryModel wide = regionCategory("5");
    // Copies of us bring the category to eleven regions, to give both strips chips to scroll
    // through.
    for (int i = 0; i < 8; ++i) wide.country.append(wide.country.first());
    addStrip->categoryModel = wide;
    addStrip->reloadCategories();
    screen->view()->addSubview(addStrip);
    addStrip->setFrame({0, 300, 375, 40});
    bar->setCategory(wide);
    run(0);
    // The list is declared before the bag, so it is destroyed after it, and the observer that
    // writes to it by reference doesn't outlive it. Observing starts only now, so that posts made
    // while the strips are set up are not counted.
    QList<bool> posted;
    rx::DisposeBag bag;
    sys::NotificationCenter::defaultCenter().addObserver(BVNotificationName::tradeCountryScrollEnabled, [&](const sys::Notification& n) {
        posted.append(n.userInfo.value(QStringLiteral("value")).toBool());
    }, bag);
    // A finger on each strip, between its chips, dragging to the left frame by frame.
    for (kit::View* holder : {static_cast<kit::View*>(bar), static_cast<kit::View*>(addStrip)}) {
        auto* strip = holder->findChild<kit::ScrollView*>();
        ASSERT_TRUE(strip);
        double t = 1000;
        // Makes a touch on the strip at half its height. The location is converted to window
        // coordinates, and the timestamp is `t`, which advances 16 a frame along with run(16).
        const auto touch = [&](kit::Touch::Phase phase, double x) {
            kit::Touch finger;
            finger.phase = phase;
            finger.rootLocation = strip->convertPoint(QPointF(x, strip->bounds().height() / 2), nullptr);
            finger.view = strip;
            finger.timestamp = t;
            return finger;
        };
        strip->touchesBegan(touch(kit::Touch::Phase::Began, 300));
        // Eight moves of 20 take the finger from 300 to 140. It then lifts at 140, where the last
        // move left it.
        for (double x = 280; x >= 140; x -= 20) {
            t += 16;
            run(16);
            strip->touchesMoved(touch(kit::Touch::Phase::Moved, x));
        }
        t += 16;
        run(16);
        strip->touchesEnded(touch(kit::Touch::Phase::Ended, 140));
        run();
    }
    // For each strip one false when the drag starts and one true when it ends, the bar first. A
    // post for each move would make the list longer and fail here.
    EXPECT_EQ(posted, (QList<bool>{false, true, false, true}));
}

// The list-style sheet: a tapped preview is stored as the style of every list and announced; the
// sheet stays open.
TEST_F(MarketRegionBar, AStylePreviewTapStoresTheStyleAndTellsTheLists) {
    // The style is a setting shared with other tests, so its value is kept and put back at the
    // end. Starting from 0 makes the tap on the third preview, index 2, a real change.
    const qint64 saved = BVUserDefaults::integer(BVUserDefaultsKey::tradeDisplayTypeKey);
    BVUserDefaults::set(0, BVUserDefaultsKey::tradeDisplayTypeKey);
    int announced = 0;
    rx::DisposeBag bag;
    sys::NotificationCenter::defaultCenter().addObserver(BVNotificationName::refreshMarketStyle, [&](const sys::Notification&) { ++announced; }, bag);
    BVTradeStyleSwitchViewController::present(screen);
    run();
    auto* sheet = qobject_cast<BVTradeStyleSwitchViewController*>(screen->presentedViewController());
    ASSERT_NE(sheet, nullptr);
    ASSERT_EQ(sheet->previews().size(), 4u);
    kit::Button* third = sheet->previews()[2];
    bvtest::tapOn(window.get(), third);
    EXPECT_EQ(BVUserDefaults::integer(BVUserDefaultsKey::tradeDisplayTypeKey), 2);
    EXPECT_EQ(sheet->selectIndex(), 2);
    EXPECT_EQ(announced, 1);
    run();
    EXPECT_EQ(screen->presentedViewController(), sheet);
    BVUserDefaults::set(saved, BVUserDefaultsKey::tradeDisplayTypeKey);
}

// The four previews are pictures of their styles, one of each, in the theme in force: dark ones
// ("style_lt_N") in the dark theme, light ones ("style_N") in the light, swapped by a theme switch.
TEST_F(MarketRegionBar, TheStylePreviewsAreFourDistinctPicturesInTheThemeInForce) {
    bvtest::LooksRestored restored;
    kit::Theme::setIndex(0);
    window->makeKeyAndVisible();
    BVTradeStyleSwitchViewController::present(screen);
    run();
    auto* sheet = qobject_cast<BVTradeStyleSwitchViewController*>(screen->presentedViewController());
    ASSERT_NE(sheet, nullptr);
    std::map<int, std::vector<QImage>> shots;
    for (int index : {0, 1}) {
        kit::Theme::setIndex(index);
        run(0);
        for (int n = 0; n < 4; ++n) {
            kit::Button* preview = sheet->previews()[size_t(n)];
            const kit::Image picture = preview->backgroundImage();
            EXPECT_FALSE(picture.isPlaceholder()) << index << " " << n;
            EXPECT_EQ(picture.name(), (index == 0 ? QStringLiteral("style_lt_%1") : QStringLiteral("style_%1")).arg(n));
            shots[index].push_back(kit::renderView(preview, 1));
        }
        // Compares the six pairs of each theme, because pictures with different names could still
        // look the same.
        for (int a = 0; a < 4; ++a)
            for (int b = a + 1; b < 4; ++b) EXPECT_NE(shots[index][size_t(a)], shots[index][size_t(b)]) << index << ": " << a << " and " << b;
    }
    // The dark picture is dark and the light one light, each filling its preview.
    const QImage& dark = shots[0][0];
    const QImage& light = shots[1][0];
    const QPoint middleTop(dark.width() / 2, 4);
    EXPECT_LT(dark.pixelColor(middleTop).lightness(), 80);
    EXPECT_GT(light.pixelColor(middleTop).lightness(), 200);
}
