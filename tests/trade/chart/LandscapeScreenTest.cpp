// The landscape chart's rules: pane heights, the bar's column gap and demo tag, the appearance
// choices' order of storing, refreshing, closing and announcing, and the right menu's slide and
// its safe-area rules.
#include "base/keys/BVBaseUserDefaultsKeys.h"
#include "chart/keys/BVChartUserDefaultsKeys.h"
#include "base/text/AppFont.h"
#include "base/display/ScreenMetrics.h"
#include "foundation/keys/BVFoundationUserDefaultsKeys.h"
#include "foundation/keys/BVNotificationName.h"
#include "foundation/keys/BVUserDefaultsKey.h"
#include "foundation/settings/BVTradeColorManager.h"
#include "foundation/keys/BVUserDefaults.h"
#include "foundation/BVLanguageManager.h"
#include "foundation/stores/BVAccountStore.h"
#include "kit/text/Label.h"
#include "kit/anim/Animate.h"
#include "kit/control/Button.h"
#include "kit/layout/ConstraintMaker.h"
#include "kit/device/DeviceOrientation.h"
#include "kit/controller/Screenshot.h"
#include "kit/controller/Window.h"
#include "kit/theme/Theme.h"
#include "trade/kline/BVKLineSwitchButtonView.h"
#include "rx/Rx.h"
#include "chart/view/ChartView.h"
#include "support/Looks.h"
#include "support/TestSupport.h"
#include "trade/kline/BVChartStreams.h"
#include "support/WindowTest.h"
#include "shared/instrument/BVTradeDetailsPanelDataModel.h"
#include "sys/Localization.h"
#include "sys/NotificationCenter.h"
#include "trade/panels/BVOpenInfoView.h"
#include "chart/host/BVIndicatorButton.h"
#include "trade/kline/BVChartSetPriceView.h"
#include "trade/kline/BVChartSetTypeView.h"
#include "trade/kline/BVChartSettingsViewController.h"
#include "trade/landscape/BVKLineRightMenuView.h"
#include "trade/landscape/BVLandScreenKLineSwitchView.h"
#include "trade/landscape/BVLandscapeCharColorView.h"
#include "trade/landscape/BVLandscapeCharRiseFallView.h"
#include "trade/landscape/BVLandscapeChartSetPriceView.h"
#include "trade/landscape/BVLandscapeChartSetTypeView.h"
#include "trade/landscape/BVLandscapeScreenKLineNavBar.h"
#include "trade/landscape/BVLandscapeScreenKLineVC.h"
#include "trade/keys/BVTradeNotificationNames.h"

#include <QFontMetricsF>
#include <gtest/gtest.h>

namespace {

namespace K = BVUserDefaultsKey;

// Each of the five sub-chart slots adds 60 scaled points when shown and 0.01 when hidden, so five
// hidden slots sum to 0.05. The first pair of checks needs the flags still off, which is why they
// are set after it.
TEST(LandscapeHeights, SubChartSlotsAndThePricePane) {
    const double shortSide = 375;
    auto h = BVLandscapeScreenKLineVC::chartHeights(true, shortSide);
    EXPECT_NEAR(h.subHeight, 0.05, 1e-9); // five hidden slots
    EXPECT_NEAR(h.mainHeight, shortSide - scaledToWidth(96) - scaledToWidth(18) - 20, 1e-9);

    // Shown needs the switch and the shown flag; VOL also the volume data.
    for (K::Key k : {K::VOL, K::VOLS, K::MACD, K::MACDS, K::KDJ, K::KDJS}) BVUserDefaults::set(true, k);
    // The first argument tells whether volume data exists. With all six flags on, false leaves
    // MACD and KDJ shown and three slots hidden (2 × 60 + 0.03), while true adds VOL (3 × 60 +
    // 0.02).
    h = BVLandscapeScreenKLineVC::chartHeights(false, shortSide);
    EXPECT_NEAR(h.subHeight, 2 * scaledToWidth(60) + 0.03, 1e-9);
    // The space taken from the price pane grows from 96 to 156 scaled points, that is by 60,
    // although two slots of 60 are now shown. The pane does not shrink by the full sub-chart
    // height.
    EXPECT_NEAR(h.mainHeight, shortSide - scaledToWidth(156) - scaledToWidth(18) - 20, 1e-9);
    EXPECT_NEAR(BVLandscapeScreenKLineVC::chartHeights(true, shortSide).subHeight, 3 * scaledToWidth(60) + 0.02, 1e-9);
    EXPECT_FALSE(BVLandscapeScreenKLineVC::chartOptionsFromFlags(false).contains(ChartOption::vol));
}

TEST(LandscapeBar, ColumnGapAndTheDemoTag) {
    // The seven characters of 1.08542 get the wide gap and the nine of 12345.678 the narrow one. A
    // price of eight characters is not pinned here.
    EXPECT_EQ(BVLandscapeScreenKLineNavBar::panelColumnGap("1.08542"), 16);
    EXPECT_EQ(BVLandscapeScreenKLineNavBar::panelColumnGap("12345.678"), 10);

    // The account state is set before the bar exists, so a new bar has to pick up the current
    // value. The later change to "0" checks that a living bar follows too, and leaves the shared
    // store out of demo mode for the tests that follow.
    BVAccountStore::shared().demoAccount().accept("1");
    BVLandscapeScreenKLineNavBar bar;
    bar.resize(812, 60);
    bar.layoutIfNeeded();
    EXPECT_FALSE(bar.demoLabel()->isHidden());
    // A shown tag keeps its size (wider only for a longer word than the design's).
    EXPECT_GE(bar.demoLabel()->width(), scaledToWidth(26) - 0.5);
    EXPECT_NEAR(bar.demoLabel()->height(), scaledToWidth(14), 1);
    BVAccountStore::shared().demoAccount().accept("0");
    EXPECT_TRUE(bar.demoLabel()->isHidden());
    // The price is shown as given, with its trailing zero. The sell price was never set, so its
    // label keeps the "--" placeholder.
    bar.setBuyPrice("1.08550");
    EXPECT_EQ(bar.buyPriceLabel()->text(), "1.08550");
    EXPECT_EQ(bar.salePriceLabel()->text(), "--");
}

// The bar's value columns: both pairs of a column share its width (its wider title, its wider
// value and the gap: 16 for a short price, 10 for a long one), so titles start and values end
// together; the inner column ends 16 before the outer, which ends 20 before the sell button. The
// switch button is 16 square and a long trade price shrinks to fit its button.
TEST(LandscapeBar, PairColumnsShareTheirWidthAndLineUp) {
    const auto s = [](double v) { return scaledToWidth(v); };
    BVLandscapeScreenKLineNavBar bar;
    bar.resize(812, 60);
    bar.layoutIfNeeded();
    // The order must match the indexes pairView() takes. High and low form one column, open and
    // close the other.
    enum { high, low, open, close };
    // No panel data has arrived yet, so this is the width of an empty pair.
    for (int c : {high, low, open, close}) EXPECT_NEAR(bar.pairView(c)->width(), s(20), 0.01) << c;
    EXPECT_NEAR(bar.switchButton()->width(), s(16), 0.01);
    EXPECT_NEAR(bar.switchButton()->height(), s(16), 0.01);

    // Expected widths are measured with the same size 10 font and not written as numbers, so they
    // hold for whatever font and language the test runs with.
    const QFontMetricsF metrics(appFont(s(10)));
    const auto wider = [&](const QString& a, const QString& b) { return std::max(metrics.horizontalAdvance(a), metrics.horizontalAdvance(b)); };
    struct Case {
        const char* current;
        double gap;
    };
    // The current price alone picks the gap. The column values are the same in both cases, so
    // going from 1.08542 to 12345.678 must narrow both columns by 6 scaled points.
    for (const Case& c : {Case{"1.08542", 16}, Case{"12345.678", 10}}) {
        BVTradeDetailsPanelDataShowModel panel;
        panel.current.value = QString::fromLatin1(c.current);
        panel.rate.value = QStringLiteral("+0.12%");
        // The longer value is the upper one in the high and low column and the lower one in the
        // open and close column. A width taken from just one row of a pair would therefore fail in
        // one of the columns.
        panel.max.value = QStringLiteral("1.08600");
        panel.min.value = QStringLiteral("1.0841");
        panel.open.value = QStringLiteral("1.085");
        panel.close.value = QStringLiteral("1.085125");
        bar.setPanelData(panel);
        bar.layoutIfNeeded();
        const QRectF hi = bar.pairView(high)->frame(), lo = bar.pairView(low)->frame(), op = bar.pairView(open)->frame(),
                     cl = bar.pairView(close)->frame();
        // The keys go through the same localization lookup as the running app, so the width
        // measured is that of the words in the current language, not of the Chinese keys.
        const double titlesHL = wider(sys::localized(QStringLiteral("最高")), sys::localized(QStringLiteral("最低")));
        const double titlesOC = wider(sys::localized(QStringLiteral("今开")), sys::localized(QStringLiteral("昨收")));
        EXPECT_NEAR(hi.width(), titlesHL + wider(panel.max.value, panel.min.value) + s(c.gap), 0.5) << c.current;
        EXPECT_NEAR(op.width(), titlesOC + wider(panel.open.value, panel.close.value) + s(c.gap), 0.5) << c.current;
        EXPECT_EQ(hi.left(), lo.left()) << c.current;
        EXPECT_EQ(hi.right(), lo.right()) << c.current;
        EXPECT_EQ(op.left(), cl.left()) << c.current;
        // Read from the right: the sell button, a space of 20, the high and low column, a space of
        // 16, then the open and close column.
        EXPECT_NEAR(bar.sellView()->frame().left() - hi.right(), s(20), 0.01) << c.current;
        EXPECT_NEAR(hi.left() - op.right(), s(16), 0.01) << c.current;
        EXPECT_LT(hi.top(), lo.top()) << c.current;
    }
    bar.setBuyPrice(QStringLiteral("1234567.8912345"));
    // The font can be fitted to the button's width only once that width is known, so truncation is
    // read after a layout pass.
    bar.layoutIfNeeded();
    EXPECT_FALSE(bar.buyPriceLabel()->isTruncated());
}

TEST(LandscapeChoices, StoredThenRefreshedThenClosedThenAnnounced) {
    // Both the closing block and the observer write to this one list, so comparing it checks the
    // order of the calls as well as their number.
    std::vector<QString> steps;
    rx::DisposeBag bag;
    // The observer reads the rise colour while the notification is being delivered. The expected
    // colour can appear in the log only if the colours were reloaded before the announcement.
    sys::NotificationCenter::defaultCenter().addObserver(BVNotificationName::switchTradeColor, [&](const sys::Notification&) {
        steps.push_back(QStringLiteral("announced up=%1").arg(BVTradeColorManager::shared().selfUpColor().name()));
    }, bag);
    // Palette 0 and scheme 0 are the known start. Reloading brings the shared colour manager in
    // line with them, whatever an earlier test stored.
    BVUserDefaults::set(0, K::colorPreferenceKey);
    BVUserDefaults::set(0, K::tradeTypeKey);
    BVTradeColorManager::shared().reloadColors();

    BVLandscapeCharRiseFallView riseFall;
    // The stored value is read at the moment of closing, so the log shows "scheme=1" only when the
    // choice was saved first.
    riseFall.completeBlock = [&] { steps.push_back(QStringLiteral("closed scheme=%1").arg(BVUserDefaults::integer(K::tradeTypeKey))); };
    riseFall.buttonAction(1);
    // The second colour of the classic palette now means rise, before anyone hears of it.
    EXPECT_EQ(steps, (std::vector<QString>{"closed scheme=1", "announced up=#009e4a"}));
    // This is the announced #009e4a in decimal (0x9e is 158, 0x4a is 74), so the preview follows
    // the new scheme as well.
    EXPECT_EQ(riseFall.previewColors()[1].first, QColor(0, 158, 74));

    steps.clear();
    BVLandscapeCharColorView colors;
    colors.completeBlock = [&] { steps.push_back(QStringLiteral("closed palette=%1").arg(BVUserDefaults::integer(K::colorPreferenceKey))); };
    // Scheme 1 is still stored from the step above, so the announced colour is the rise colour of
    // palette 4 under that scheme. The button's index is stored unchanged as the palette number.
    colors.buttonAction(4);
    EXPECT_EQ(steps, (std::vector<QString>{"closed palette=4", "announced up=#4d8bf7"}));
    EXPECT_EQ(colors.checkedIndex(), 4);
    // The view is not told of this change, so checkedIndex() must read the stored value afresh. A
    // number that matches no palette gives no check mark instead of falling back to the first one.
    BVUserDefaults::set(9, K::colorPreferenceKey);
    EXPECT_EQ(colors.checkedIndex(), std::nullopt);

    // In the menu every choice closes it; the type choice is announced once.
    int typeChanges = 0;
    sys::NotificationCenter::defaultCenter().addObserver(BVNotificationName::chartTypeChange, [&](const sys::Notification&) { ++typeChanges; }, bag);
    BVKLineRightMenuView menu;
    menu.showMenu();
    EXPECT_TRUE(menu.isOpen());
    // Opening and closing change isOpen() at once, so no time has to pass here. The counter
    // catches a second announcement, which could come if both the type view and the menu posted
    // one.
    menu.typeView()->choose(1);
    EXPECT_FALSE(menu.isOpen());
    EXPECT_EQ(typeChanges, 1);
    EXPECT_EQ(BVUserDefaults::integer(K::mainChattypeKey), 1);
    menu.showMenu();
    menu.priceView()->buttonAction(1);
    EXPECT_FALSE(menu.isOpen());
}

// The menu's indicator row reads in medium 14, where the portrait chart settings' row is regular,
// also after a layout pass.
TEST(LandscapeChoices, TheMenusIndicatorRowIsMedium) {
    BVKLineRightMenuView menu;
    BVIndicatorButton portrait;
    // The portrait button is the control: the menu's medium weight must not leak into the button
    // class that both screens use. Fonts are read after layout, so a layout pass that set the
    // regular font again would be caught.
    for (kit::View* v : {static_cast<kit::View*>(&menu), static_cast<kit::View*>(&portrait)}) {
        v->resize(300, 600);
        v->layoutIfNeeded();
    }
    menu.indicatorButton()->layoutIfNeeded();
    EXPECT_EQ(menu.indicatorButton()->label()->font(), appFont(scaledToWidth(14), kit::FontWeight::Medium));
    EXPECT_EQ(portrait.label()->font(), appFont(scaledToWidth(14)));
}

TEST(LandscapeChoices, PriceTitlesShrinkToFitTheirPlatesDownToHalfSize) {
    BVLandscapeChartSetPriceView prices;
    struct Case {
        double width;
        bool fits;
    };
    // The widths go from ample, through tight, to too narrow. At 24 the title reaches its smallest
    // size and is cut, yet it must still stay inside the insets.
    for (const Case c : {Case{200, true}, Case{60, true}, Case{24, false}}) {
        SCOPED_TRACE(c.width);
        // The frame holds two plates of the case's width plus 12 between them: 412, 132 and 60
        // points for the three cases.
        prices.setFrame({0, 0, c.width * 2 + 12, 36});
        prices.layoutIfNeeded();
        for (kit::Button* b : {prices.buyButton(), prices.sellButton()}) {
            b->layoutIfNeeded();
            const double inset = b == prices.buyButton() ? 6 : 4;
            EXPECT_GE(b->titleLabel()->frame().left(), inset - 0.01);
            EXPECT_LE(b->titleLabel()->frame().right(), b->bounds().width() - inset + 0.01);
            EXPECT_EQ(b->titleLabel()->isTruncated(), !c.fits);
        }
    }
}

class LandscapeRightMenu : public bvtest::WindowTest {
protected:
    // The language is set both on the window and on the shared manager, so both go back to
    // English. This happens before the base class tears down, while the window is still there to
    // be used.
    void TearDown() override {
        window->setLanguage("en");
        BVLanguageManager::shared().setLanguage("en");
        WindowTest::TearDown();
    }
    // The view is added first because its constraints refer to the superview. Tests delete the
    // returned view themselves when they build a new one for the next language.
    template <class V> V* fill(V* view) {
        window->contentView()->addSubview(view);
        view->makeConstraints([](kit::ConstraintMaker& make) { make.edges().equalToSuperview(); });
        return view;
    }
};

TEST(LandscapeInsets, TrailingInsetFollowsTheNotchAndTheWritingDirection) {
    using O = kit::DeviceOrientation;
    struct Case {
        // All six rows fit one rule: the inset applies when exactly one of "held landscape-right"
        // and "right-to-left" is true. Portrait and face-up therefore count the same as
        // landscape-left.
        O orientation;
        bool rtl, applies;
    } cases[] = {{O::LandscapeRight, false, true}, {O::LandscapeLeft, false, false}, {O::Portrait, false, false},
                 {O::LandscapeRight, true, false}, {O::LandscapeLeft, true, true},   {O::FaceUp, true, true}};
    for (const Case& c : cases)
        EXPECT_EQ(BVLandScreenKLineSwitchView::trailingInsetApplies(c.orientation, c.rtl), c.applies) << int(c.orientation) << c.rtl;
}

TEST_F(LandscapeRightMenu, SlidesFromTheTrailingEdgeAndWidensOnTheNotchSide) {
    window->setContentView(new kit::View);
    window->setOrientation(kit::Orientation::Landscape); // held landscape-left
    for (const char* language : {"en", "ar"}) {
        const bool rtl = QString(language) == "ar";
        window->setLanguage(language);
        BVLanguageManager::shared().setLanguage(language);
        auto* bar = fill(new BVLandScreenKLineSwitchView);
        auto* menu = fill(new BVKLineRightMenuView);
        // Running for no time lets pending layout and orientation work finish before frames are
        // read.
        run(0);
        const double base = scaledToWidth(300), inset = menu->safeAreaInsets().right;
        // A zero inset would make the widened and the plain width equal and the checks below
        // meaningless, so the test stops here. The right inset also serves as the expected value
        // for the left side in Arabic.
        ASSERT_EQ(inset, 47);
        EXPECT_EQ(menu->panelWidth(), rtl ? base + inset : base) << language;
        // The offset moves the button inwards, so it is negative. It applies in the same cases in
        // which the panel widens.
        EXPECT_EQ(bar->setButtonTrailingOffset(), rtl ? -inset : 0) << language;
        kit::setDeviceOrientation(*window, kit::DeviceOrientation::LandscapeRight);
        run(0);
        EXPECT_EQ(menu->panelWidth(), rtl ? base : base + inset) << language;
        EXPECT_EQ(bar->setButtonTrailingOffset(), rtl ? 0 : -inset) << language;
        const QRectF setButton = bar->setButton()->frame();
        EXPECT_EQ(rtl ? setButton.left() : setButton.right(), rtl ? 0 : window->width() - inset) << language;
        // For Arabic the bar's rule in the table above answers true for face-up, which would mean
        // the wide panel. Expecting the plain width shows that the menu holds its last width and
        // does not apply the rule again.
        kit::setDeviceOrientation(*window, kit::DeviceOrientation::FaceUp); // flat: the panel keeps its width
        run(0);
        EXPECT_EQ(menu->panelWidth(), rtl ? base : base + inset) << language;

        // In from the trailing side over 0.3 s, dimming the screen.
        menu->setHidden(false);
        // showMenu() runs inside the animation block, so its changes are animated. frame() gives
        // the final place immediately, while presentationFrame() gives the place on screen at this
        // moment.
        kit::animate(BVKLineRightMenuView::slideSeconds, [menu] { menu->showMenu(); });
        const QRectF shown = menu->bgView()->frame();
        EXPECT_EQ(rtl ? shown.left() : shown.right(), rtl ? 0 : window->width()) << language;
        // 150 ms is halfway through the 300 ms slide, so the panel must still be visibly off its
        // final place. The further 200 ms bring the total to 350, safely past the end.
        run(150);
        const double x = menu->bgView()->presentationFrame().x();
        EXPECT_GT(std::abs(x - shown.x()), 1) << language;
        run(200);
        EXPECT_EQ(menu->bgView()->presentationFrame(), shown) << language;
        EXPECT_NEAR(menu->valueForKeyPath("backgroundColor").value<QColor>().alphaF(), 0.7, 0.01) << language;
        // The content scrolls inside the panel, its rows from the panel's leading side.
        const QRectF price = menu->priceView()->convertRect(menu->priceView()->bounds(), menu);
        EXPECT_NEAR(rtl ? shown.right() - price.right() : price.left() - shown.left(), scaledToWidth(20), 0.01) << language;
        EXPECT_NEAR(price.width(), scaledToWidth(260), 0.01) << language;
        EXPECT_NEAR(menu->typeView()->button(1)->frame().width(), scaledToWidth(234) / 3, 0.01) << language;

        // A choice closes it: out over 0.3 s, then hidden.
        menu->priceView()->buttonAction(0);
        // The menu counts as closed at once but stays visible while it slides out. Hiding it
        // straight away would cut the animation, so isHidden() turns true only after the slide.
        EXPECT_FALSE(menu->isOpen());
        run(150);
        EXPECT_FALSE(menu->isHidden());
        run(200);
        EXPECT_TRUE(menu->isHidden()) << language;
        // The next language starts by expecting the landscape-left widths, so the device is turned
        // back. Both views are then deleted, so that the next pass builds new ones under its own
        // language.
        kit::setDeviceOrientation(*window, kit::DeviceOrientation::LandscapeLeft);
        delete menu;
        delete bar;
    }
}

} // namespace

// A long instrument name with the demo tag shown: the name shrinks and the price block stays clear
// of the open and previous-close column, in either writing direction.
TEST_F(LandscapeRightMenu, ALongNameGivesWayToThePriceBlock) {
    window->setContentView(new kit::View);
    window->setOrientation(kit::Orientation::Landscape);
    BVAccountStore::shared().demoAccount().accept("1");
    enum { high, low, open, close };
    for (const char* language : {"en", "ar"}) {
        const bool rtl = QString(language) == "ar";
        window->setLanguage(language);
        BVLanguageManager::shared().setLanguage(language);
        auto* bar = new BVLandscapeScreenKLineNavBar;
        window->contentView()->addSubview(bar);
        // The bar is pinned to leading and trailing edges and not to left and right, so its
        // content mirrors with the window's language.
        bar->makeConstraints([](kit::ConstraintMaker& make) {
            make.leading().trailing().top().equalToSuperview();
            make.height().equalTo(scaledToWidth(60));
        });
        bar->setName(QStringLiteral("US Dollar / Japanese Yen"));
        BVTradeDetailsPanelDataShowModel panel;
        panel.current.value = QStringLiteral("152.196");
        panel.rate.value = QStringLiteral("+1.233(+0.82%)");
        panel.max.value = QStringLiteral("152.475");
        panel.min.value = QStringLiteral("151.229");
        panel.open.value = QStringLiteral("152.173");
        panel.close.value = QStringLiteral("150.963");
        bar->setPanelData(panel);
        run(0);
        window->layoutIfNeeded();
        const QRectF price = bar->nowPriceLabel()->frame(), rise = bar->riseLabel()->frame();
        const QRectF op = bar->pairView(open)->frame(), cl = bar->pairView(close)->frame();
        // The bar is mirrored in Arabic, so the price block lies to the right of the column and
        // the comparison turns round. The price is checked against the upper pair and the change
        // against the lower one.
        if (rtl) {
            EXPECT_GE(price.left(), op.right()) << language;
            EXPECT_GE(rise.left(), cl.right()) << language;
        } else {
            EXPECT_LE(price.right(), op.left()) << language;
            EXPECT_LE(rise.right(), cl.left()) << language;
        }
        const QRectF name = bar->titleLabel()->frame(), tag = bar->demoLabel()->frame();
        EXPECT_TRUE(rtl ? tag.right() <= name.left() + 0.5 : name.right() <= tag.left() + 0.5) << language;
        delete bar;
    }
    // The account store is shared and outlives this test, so demo mode is switched off again.
    BVAccountStore::shared().demoAccount().accept("0");
}

namespace {

// The darkest and the lightest grey drawn opaque in a part of a view.
std::pair<int, int> greyRange(kit::View* view, const QRectF& part) {
    const QImage picture = kit::renderView(view, 2);
    // The limits start crossed over. If no opaque pixel is found the result is {255, 0}, which
    // fails the callers' checks instead of passing by accident.
    int darkest = 255, lightest = 0;
    // The picture is drawn at twice the size, so the part is doubled to match. Rounding outwards
    // may step past the edge, and the intersection keeps pixel() within the picture.
    const QRect pixels = QRectF(part.topLeft() * 2, part.size() * 2).toAlignedRect().intersected(picture.rect());
    for (int y = pixels.top(); y <= pixels.bottom(); ++y)
        for (int x = pixels.left(); x <= pixels.right(); ++x) {
            const QRgb pixel = picture.pixel(x, y);
            if (qAlpha(pixel) < 255) continue; // the view's clear ground and what is faint on it
            const int grey = qGray(pixel);
            darkest = std::min(darkest, grey);
            lightest = std::max(lightest, grey);
        }
    return {darkest, lightest};
}

} // namespace

// The period titles take the primary text colour (#333333 in the light theme) until the theme
// changes under them, then black; the close cross shows over the page in both themes.
class LandscapeLooks : public bvtest::WindowTest {
protected:
    template <class V> V* shown(V* view, QSizeF size) {
        // The screen is made on first use and kept, so one test can show several views in turn.
        // Later views are placed at the same origin, over the earlier ones.
        if (!screen) {
            screen = new kit::ViewController;
            window->setRootViewController(screen);
            window->makeKeyAndVisible();
        }
        screen->view()->addSubview(view);
        view->setFrame(QRectF(QPointF(0, 100), size));
        window->layoutIfNeeded();
        return view;
    }
    bvtest::LooksRestored restored;
    kit::ViewController* screen = nullptr;
};

TEST_F(LandscapeLooks, PeriodTitlesAfterAThemeChangeAndTheCloseCross) {
    kit::Theme::setIndex(1);
    // The stored index is set before the view is built, because the selection is read from it
    // then. Stored value 2 selects the tab at position 1, whose title is measured below.
    BVUserDefaults::set(2, K::kLineIndex);
    BVKLineSwitchButtonView* tabs = shown(new BVLandScreenKLineSwitchView, QSizeF(812, 36))->segmentedView();
    ASSERT_EQ(tabs->selectedIndex(), 1);
    EXPECT_NEAR(greyRange(tabs, tabs->itemFrame(1)).first, 0x33, 8);
    // The order of these steps matters. The first title colour can be seen only before any theme
    // change: going to dark and back leaves the title black (at most 0x10), not the 0x33 it began
    // with.
    kit::Theme::setIndex(0);
    EXPECT_GE(greyRange(tabs, tabs->itemFrame(1)).second, 0xF0);
    kit::Theme::setIndex(1);
    EXPECT_LE(greyRange(tabs, tabs->itemFrame(1)).first, 0x10);

    for (int theme : {0, 1}) {
        kit::Theme::setIndex(theme);
        BVLandscapeScreenKLineNavBar* nav = shown(new BVLandscapeScreenKLineNavBar, QSizeF(812, 60));
        // The button's clear ground is skipped by greyRange(), so the extremes come from the cross
        // itself.
        const auto [darkest, lightest] = greyRange(nav->closeButton(), nav->closeButton()->bounds());
        if (theme == 0) EXPECT_GE(lightest, 0xC0) << "a light cross over the dark page";
        else EXPECT_LE(darkest, 0x60) << "a dark cross over the light page";
    }
}

namespace {

// The end is inclusive: an hour has 3600 seconds, so a bar ends at start + 3599 and the next
// begins one second later. Tests vary the close to recognise a bar that was replaced.
KLineModelV2 landscapeHourBar(qint64 start, double close = 1) {
    KLineModelV2 b;
    b.start = start;
    b.end = start + 3599;
    b.date = ChartTimePoint(std::chrono::seconds(start));
    b.open = b.high = b.low = 1;
    b.close = b.last = close;
    return b;
}

} // namespace

// Live bars wait for the host's loading to end (dropped meanwhile), replace or append the newest
// bar, and a drag back to the oldest bar asks the host for older ones with that bar's start.
TEST_F(LandscapeLooks, LiveBarsWaitForTheLoadingAndTheOldestBarAsksForOlderOnes) {
    // Rounded down to a full hour: 1,798,000,000 leaves a remainder of 1,600, so the first bar
    // starts at 1,797,998,400.
    const qint64 first = 1'798'000'000 - 1'798'000'000 % 3600;
    QuoteList bars;
    for (int i = 0; i < 120; ++i) bars.push_back(landscapeHourBar(first + i * 3600));
    auto streams = std::make_shared<BVChartStreams>();
    auto* root = new kit::ViewController;
    window->setOrientation(kit::Orientation::Landscape);
    window->setRootViewController(root);
    window->makeKeyAndVisible();
    auto* screen = new BVLandscapeScreenKLineVC(streams, bars);
    root->present(screen, false);
    run(500);
    std::vector<qint64> asked;
    rx::DisposeBag bag;
    // Requests are recorded from here on, after the screen has settled, so whatever happens while
    // it opens does not count.
    streams->loadMoreData.asObservable().subscribe([&](qint64 start) { asked.push_back(start); }).disposed(bag);
    ChartView* chart = screen->chartView();
    ASSERT_EQ(chart->data().size(), 120u);

    // The bars held start at hours 0 to 119, so this is the first start not yet in the chart, and
    // next - 3600 is that of the newest bar.
    const qint64 next = first + 120 * 3600;
    streams->loadingIsHidden.onNext(false);
    streams->quoteLineModelSubject.onNext({landscapeHourBar(next), true});
    EXPECT_EQ(chart->data().size(), 120u) << "dropped while loading";
    // The bar sent during loading is dropped, not queued: the count is still 120 after the loading
    // ends, and the same bar has to be sent again to reach 121.
    streams->loadingIsHidden.onNext(true);
    // Same start as the newest bar, so its close becomes 1.5 and the count stays. The flag is
    // false for such an update and true for a new bar.
    streams->quoteLineModelSubject.onNext({landscapeHourBar(next - 3600, 1.5), false});
    ASSERT_EQ(chart->data().size(), 120u);
    EXPECT_EQ(chart->data().back().close, 1.5);
    streams->quoteLineModelSubject.onNext({landscapeHourBar(next), true});
    EXPECT_EQ(chart->data().size(), 121u);
    EXPECT_TRUE(asked.empty());

    // Dragging the bars to the right until the oldest shows.
    for (int i = 0; i < 12 && asked.empty(); ++i) {
        // The drag starts 200 left of the chart's centre, in window coordinates, and ends 200
        // right of it after ten moves of 40. The clock advances 16 ms before each move, so the
        // gesture has a realistic speed.
        const QPointF from = chart->convertRect(chart->bounds(), nullptr).center() - QPointF(200, 0);
        bvtest::mouse(window.get(), QEvent::MouseButtonPress, from);
        for (int step = 1; step <= 10; ++step) {
            clock->advanceBy(std::chrono::milliseconds(16));
            bvtest::mouse(window.get(), QEvent::MouseMove, from + QPointF(40 * step, 0));
        }
        bvtest::mouse(window.get(), QEvent::MouseButtonRelease, from + QPointF(400, 0));
        // Leaves time for any movement after the release to end before the next drag.
        run(1500);
    }
    ASSERT_FALSE(asked.empty());
    // The request carries the start of the oldest bar held. The first entry is compared because
    // further requests may follow it.
    EXPECT_EQ(asked.front(), first);
}
