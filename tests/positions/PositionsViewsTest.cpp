// The small views of the positions tab: the segment badges, the bar's throttled switch, the covers'
// texts and routes, the advert counters and card, the margin-level sheet's decision and paragraphs.
#include "base/text/AppFont.h"
#include "base/display/ScreenMetrics.h"
#include "base/advert/BVHomeBannerCell.h"
#include "base/strip/BVPagingListView.h"
#include "foundation/settings/BVTradeColorManager.h"
#include "base/progress/BVProgressView.h"
#include "base/text/BVSecureLabel.h"
#include "positions/tab/BVPSHeaderView.h"
#include "foundation/routing/BVURLNavigator.h"
#include "foundation/models/account/BVUserModel.h"
#include "foundation/formatting/FormatPercent.h"
#include "foundation/stores/BVAccountStore.h"
#include "foundation/stores/BVFundsStore.h"
#include "foundation/models/account/FundsPanelModel.h"
#include "foundation/stores/BVSessionStore.h"
#include "kit/text/Label.h"
#include "kit/control/Button.h"
#include "kit/GradientView.h"
#include "kit/theme/Theme.h"
#include "kit/controller/Screenshot.h"
#include "kit/image/ImageView.h"
#include "kit/image/Image.h"
#include "positions/sheets/BVMarginLevelViewController.h"
#include "positions/sheets/BVMarginLevelViewModel.h"
#include "positions/tab/BVPSAdvertView.h"
#include "positions/list/BVPositionStateViews.h"
#include "positions/tab/BVPositionsNavigationBar.h"
#include "rx/Rx.h"
#include "support/Looks.h"
#include "support/TestSupport.h"
#include "support/ViewHost.h"
#include "support/VirtualTime.h"
#include "support/WindowTest.h"
#include "sys/Localization.h"
#include "sys/LocalizedOr.h"
#include "sys/Notification.h"
#include "sys/NotificationCenter.h"
#include "sys/UserDefaults.h"
#include "foundation/palette/TextColors.h"
#include "positions/keys/BVPositionsNotificationNames.h"
#include "shared/keys/BVSharedNotificationNames.h"

#include <QFontMetricsF>
#include <QImage>
#include <cmath>
#include <gtest/gtest.h>

namespace {

// Exercises the positions tab's views as separate units: most tests build a view or view model,
// set its state through setters, stores or taps, lay it out, and read back frames, texts, colours
// or emitted events. Several depend on process-wide state: the theme index, the user defaults that
// count advert showings, the funds store, the URL navigator and the notification centre. Such
// state is set before it is relied on, and the theme, funds panel and navigator are put back by
// the tests that change them, so that the next test does not inherit them. Time-dependent parts
// run on a virtual clock.
TEST(PositionsViews, SegmentBadgesHideOnlyMinusOneAndFollowTheSelection) {
    BVPagingTitleBar bar;
    bar.setTitles({"持仓", "挂单", "历史"});
    bar.setFrame({0, 0, 375, 42});
    // A count of 0 is a real count and gets a badge; only -1 stands for no badge.
    bar.setNumbers({0, 123, -1});
    bar.setSelectedIndex(1);
    // Layout is run by hand because the bar is in no window; the badges' frames and colours are
    // read only after it.
    bar.layoutSubviews();
    EXPECT_FALSE(bar.badge(0)->isHidden()) << "0 shows as a digit";
    EXPECT_EQ(bar.badge(0)->text(), "0");
    EXPECT_TRUE(bar.badge(2)->isHidden());
    EXPECT_EQ(bar.badge(1)->backgroundColor(), GlobalPicker::themeBlueColor()) << "the selected title's badge";
    EXPECT_EQ(bar.badge(0)->backgroundColor(), QColor::fromRgbF(0.6f, 0.6f, 0.6f));
    const double height = scaledToWidth(14);
    EXPECT_DOUBLE_EQ(bar.badge(0)->frame().width(), height) << "one digit is a circle";
    EXPECT_GT(bar.badge(1)->frame().width(), height) << "three digits are a pill";
    // With the radius at half the height, a badge as wide as it is high is a circle and a wider
    // one has round ends.
    EXPECT_DOUBLE_EQ(bar.badge(1)->cornerRadius(), height / 2);
}

// The badge shows its formatter's text where one is set; zoomed titles are drawn from the enlarged
// font scaled down by the ratio of the line heights, the selected one at the zoom scale (and part
// way while the pages move); in mask mode the titles keep the normal colour and a copy in the
// selected colour shows only over the selection mark.
TEST(PositionsViews, SegmentTitlesTakeTheFormatterZoomAndMask) {
    BVPagingTitleBar bar;
    bar.setTitles({"持仓", "挂单", "历史"});
    bar.setFrame({0, 0, 375, 42});
    bar.setNumbers({5, 1200, -1});
    // The formatter turns 1200 into "999+" and leaves 5 as it is. The -1 of the third title still
    // hides its badge rather than being formatted.
    bar.setNumberFormatter([](int n) { return n > 999 ? QStringLiteral("999+") : QString::number(n); });
    bar.layoutSubviews();
    EXPECT_EQ(bar.badge(0)->text(), "5");
    EXPECT_EQ(bar.badge(1)->text(), "999+");
    EXPECT_TRUE(bar.badge(2)->isHidden());
    // The badge is sized from the formatted text, not the number: the width of "999+" plus 8
    // scaled units of padding.
    EXPECT_NEAR(bar.badge(1)->frame().width(), bar.badge(1)->intrinsicContentSize().width() + scaledToWidth(8), 0.01);
    EXPECT_EQ(bar.titleScale(0), 1) << "no zoom by default";
    EXPECT_EQ(bar.titleButton(0)->titleLabel()->scale(), 1);
    EXPECT_TRUE(bar.maskTitleLabel(0)->superview()->isHidden()) << "no mask by default";

    bar.setTitleZoom(true, 1.2);
    bar.layoutSubviews();
    const double size = scaledToWidth(16);
    // Titles are set in the 1.2 times larger font and shrunk back by this ratio. With line heights
    // of 20 and 24, say, it is 0.833, so an unselected title looks its normal size and the
    // selected one, at 0.833 × 1.2, is drawn at full size. The ratio comes from the measured
    // heights because they need not grow by exactly 1.2.
    const double ratio = QFontMetricsF(appFont(size)).height() / QFontMetricsF(appFont(size * 1.2)).height();
    EXPECT_NEAR(bar.titleButton(1)->titleLabel()->font().pointSizeF(), appFont(size * 1.2).pointSizeF(), 0.01);
    EXPECT_NEAR(bar.titleButton(0)->titleLabel()->scale(), ratio * 1.2, 1e-9) << "the selected title";
    EXPECT_NEAR(bar.titleButton(1)->titleLabel()->scale(), ratio, 1e-9);
    // A quarter of the way from title 0 to title 1 moves a quarter of the 0.2 zoom across: 1.2 -
    // 0.05 = 1.15 for the title being left and 1 + 0.05 = 1.05 for the next.
    bar.followSwipe(0.25);
    EXPECT_NEAR(bar.titleScale(0), 1.15, 1e-9);
    EXPECT_NEAR(bar.titleScale(1), 1.05, 1e-9);
    EXPECT_NEAR(bar.titleButton(1)->titleLabel()->scale(), ratio * 1.05, 1e-9);
    // The swipe is completed before the selection changes, the order in which a finished page move
    // arrives, and the zoom must then rest wholly on title 1.
    bar.followSwipe(1);
    bar.setSelectedIndex(1);
    bar.layoutSubviews();
    EXPECT_NEAR(bar.titleScale(1), 1.2, 1e-9);
    EXPECT_NEAR(bar.titleScale(0), 1, 1e-9);
    // Zoom goes off again so that the mask checks below compare titles at their plain size.
    bar.setTitleZoom(false, 1.2);

    // The selected title's badge has the same blue as the selection mark, so the badges are hidden
    // before the mark is looked for by colour.
    bar.setNumbers({-1, -1, -1});
    bar.setSelectedStyle(GlobalPicker::themeBlueColor(), kit::FontWeight::Medium);
    bar.setTitleMask(true);
    bar.layoutSubviews();
    const QColor normal = bar.titleButton(0)->titleColor();
    EXPECT_EQ(bar.titleButton(1)->titleColor(), normal) << "the selected title too takes the normal colour";
    EXPECT_NE(normal, GlobalPicker::themeBlueColor());
    // The mark is recognised by its look alone: a visible blue child less than 4 high. A thicker
    // mark or another colour would make the assertion after the loop fail.
    kit::View* mark = nullptr;
    for (kit::View* child : bar.subviews())
        if (!child->isHidden() && child->backgroundColor() == GlobalPicker::themeBlueColor() && child->frame().height() < 4) mark = child;
    ASSERT_NE(mark, nullptr);
    for (int i = 0; i < 3; ++i) {
        kit::Label* mask = bar.maskTitleLabel(i);
        kit::View* clip = mask->superview();
        EXPECT_EQ(mask->textColor(), GlobalPicker::themeBlueColor());
        EXPECT_EQ(mask->text(), bar.titleButton(i)->title());
        const QRectF title = bar.titleButton(i)->frame();
        // The clip must be as wide as the overlap of title and mark. A title from 0 to 125 and a
        // mark from 180 to 195 give 125 - 180 = -55, which is cut to 0; a title from 125 to 250
        // gives the mark's whole 15.
        const double from = std::max(title.left(), mark->frame().left()), to = std::min(title.right(), mark->frame().right());
        EXPECT_NEAR(clip->frame().width(), std::max(0.0, to - from), 0.01) << i;
        EXPECT_TRUE(clip->clipsToBounds());
        if (to > from) {
            // The copy lies exactly over its title.
            const QRectF copy = mask->convertRect(mask->bounds(), &bar);
            // The two labels have different parents, the clip and the button, so both are
            // converted to the bar's coordinates before they are compared.
            const QRectF under = bar.titleButton(i)->titleLabel()->convertRect(bar.titleButton(i)->titleLabel()->bounds(), &bar);
            EXPECT_NEAR(copy.left(), under.left(), 0.01);
            EXPECT_NEAR(copy.top(), under.top(), 0.01);
        }
    }
    EXPECT_GT(bar.maskTitleLabel(1)->superview()->frame().width(), 0) << "the selected title lies over the mark";
    EXPECT_EQ(bar.maskTitleLabel(0)->superview()->frame().width(), 0);
}

TEST(PositionsViews, AccountSwitchTapsAreThrottledAndEveryToggleClosesTheBalance) {
    bvtest::VirtualTime time;
    BVPositionsNavigationBar bar;
    bvtest::ViewHost host;
    host.show(bar, {0, 0, 375, navigationBarTotalHeight()});
    // Account kind "0" selects the switch and "1" clears it, with no tap involved.
    bar.applyAccountKind("0");
    EXPECT_TRUE(bar.switchButton()->isSelected());
    bar.applyAccountKind("1");
    EXPECT_FALSE(bar.switchButton()->isSelected());
    QList<bool> panel;
    int balanceCloses = 0;
    // Declared after the list and the counter that the observers refer to, so it is destroyed
    // first and ends the observations while both still exist.
    rx::DisposeBag bag;
    sys::NotificationCenter& center = sys::NotificationCenter::defaultCenter();
    center.addObserver(BVNotificationName::positionUser, [&](const sys::Notification& n) { panel << n.userInfo.value("state").toBool(); }, bag);
    center.addObserver(BVNotificationName::balanceInfo, [&](const sys::Notification& n) {
        if (!n.userInfo.value("state").toBool()) ++balanceCloses;
    }, bag);
    // Counts taps at the button itself, ahead of the throttle, so that fewer panel events can only
    // come from the throttle and not from taps that missed.
    const auto reached = bvtest::countTaps(bar.switchButton());
    // All three taps fall at the same virtual time. The first opens the panel at once, and the
    // other two are merged into one more toggle when the 500 ms window ends, hence true and then
    // false.
    for (int i = 0; i < 3; ++i) host.tap(bar.switchButton());
    time.flush();
    EXPECT_EQ(*reached, 3) << "every tap lands on the button";
    EXPECT_EQ(panel, QList<bool>{true}) << "the first tap acts at once";
    time.scheduler->advanceBy(std::chrono::milliseconds(500));
    EXPECT_EQ(panel, (QList<bool>{true, false})) << "the burst acts once more when the window ends";
    // Each of the two toggles asks for the balance to close, the one that opens the panel as well
    // as the one that closes it.
    EXPECT_EQ(balanceCloses, 2);
    center.post(BVNotificationName::positionUserTransform);
    EXPECT_FALSE(bar.isOpen());
}

// The texts and routes come from static functions of the verification state, so no cover has to be
// built. State "0" leads to the status page, "2" to the real-name page. These texts are compared
// as the Chinese keys themselves, whereas the empty view's tip is compared after localisation.
TEST(PositionsViews, UnverifiedCoverTextsAndRoutes) {
    EXPECT_EQ(BVPositionUnverifiedView::textsFor("0").title, "审核中");
    EXPECT_EQ(BVPositionUnverifiedView::routeFor("0"), "bv://account/verification/status");
    EXPECT_EQ(BVPositionUnverifiedView::textsFor("3").button, "立即认证");
    EXPECT_EQ(BVPositionUnverifiedView::textsFor("2").button, "重新认证");
    EXPECT_EQ(BVPositionUnverifiedView::routeFor("2"), "bv://account/user/real/name/verifi");
    BVPositionEmptyView empty;
    EXPECT_EQ(empty.tipLabel()->text(), sys::localized("当前无挂单"));
}

// The cover while nobody is signed in: five selling points whose rows grow with their texts, the
// theme's pictures and background, and sign-in even from a view no screen shows.
TEST(PositionsViews, SignedOutCoverRowsPicturesAndSignIn) {
    BVPositionUnloggedView cover;
    bvtest::ViewHost host;
    host.show(cover, {0, 0, 375, 812});
    ASSERT_EQ(cover.titleList().size(), 5);
    EXPECT_EQ(cover.titleList().front(), sys::localized("产品丰富"));
    EXPECT_EQ(cover.subtitleList().back(), sys::localized("安全交易描述"));
    EXPECT_NE(cover.subtitleList().back(), "安全交易描述") << "a key shows its text, not itself";
    EXPECT_EQ(sys::localizedOr("没有这个键描述", "默认"), "默认") << "a key without an entry shows its default";

    const double minimum = scaledToWidth(64);
    EXPECT_DOUBLE_EQ(BVPositionUnloggedView::rowHeight("产品丰富", "SSL"), minimum);
    // 40 characters repeated 4 times make a 160-character subtitle, which must wrap and push the
    // row past its minimum of 64 scaled units; the short texts above stay at that minimum.
    EXPECT_GT(BVPositionUnloggedView::rowHeight("产品丰富", QString(40, u'多').repeated(4)), minimum);

    const std::tuple<int, const char*, const char*> looks[] = {{0, "#151A20", "position_top_lt"}, {1, "#DAEFFF", "position_top"}};
    for (const auto& [theme, background, picture] : looks) {
        // The cover already exists when the theme changes, so this checks that it repaints itself
        // and does not merely read the theme when it is built.
        kit::Theme::setIndex(theme);
        EXPECT_EQ(cover.backgroundColor(), QColor(background)) << theme;
        EXPECT_EQ(cover.topImageView()->image().name(), picture) << theme;
    }
    kit::Theme::setIndex(0);

    QList<QObject*> contexts;
    int opened = 0;
    // The handler refers to locals of this test, so the shared navigator has to be reset before
    // they go out of scope. Returning true reports the route as handled.
    BVURLNavigator::shared().handle("bv://user/login", [&](const QUrl&, const QVariantMap&, QObject* context) {
        ++opened;
        contexts << context;
        return true;
    });
    host.tap(cover.loginButton());
    EXPECT_EQ(opened, 1);
    // value(0) also gives null for an empty list, so it is the count checked just before that
    // proves the handler ran.
    EXPECT_EQ(contexts.value(0), nullptr) << "no screen shows the cover";
    BVURLNavigator::shared().reset();
}

// Builds an advert with just the fields these tests use. The showing limit is showNums; a login of
// "1" asks for sign-in before the page opens, and the default "0" does not.
BVAdvertModel advert(const char* id, int showNums, const char* url = "bv://page/root?a=1", const char* login = "0") {
    BVAdvertModel a;
    a.id = id;
    a.showNums = showNums;
    a.pageUrl = url;
    a.loginView = login;
    return a;
}

TEST(PositionsViews, AdvertsShowAtMostTheirAllowedTimes) {
    BVPSAdvertDisplayManager counter;
    // A prefix of its own keeps these counters apart from those of the card, which are stored
    // under "PositionAdvert" plus the advert's id.
    counter.prefix = QStringLiteral("PositionAdvertTest");
    sys::UserDefaults::standard().set(2, counter.prefix + "a");
    sys::UserDefaults::standard().set(0, counter.prefix + "b");
    sys::UserDefaults::standard().set(5, counter.prefix + "c");
    // An advert counts as showable while its stored count is below its limit: 2 of 3 passes, 5 of
    // 5 does not, and an empty list has nothing to show.
    EXPECT_TRUE(counter.hasAdvertToShow({advert("a", 3)}));
    EXPECT_FALSE(counter.hasAdvertToShow({advert("c", 5)}));
    EXPECT_FALSE(counter.hasAdvertToShow({}));
    EXPECT_EQ(counter.shownCount("a"), 2) << "asking only reads";

    BVPSAdvertView view;
    // "once" starts with its single showing used up, so setAdverts leaves it out.
    sys::UserDefaults::standard().set(1, QStringLiteral("PositionAdvert") + "once");
    sys::UserDefaults::standard().set(0, QStringLiteral("PositionAdvert") + "five");
    view.setAdverts({advert("once", 1), advert("five", 5)});
    // The second call adds to the list instead of replacing it, and each call counts a showing:
    // "five" is listed twice and its stored count goes from 0 to 2.
    view.setAdverts({advert("five", 5)});
    ASSERT_EQ(view.advertList().size(), 2) << "appended again, the spent one skipped";
    EXPECT_EQ(BVPSAdvertDisplayManager().shownCount("five"), 2);

    // Taps: the sign-in first where asked; only the app's routes and https pages.
    BVPSAdvertView taps;
    bvtest::ViewHost host;
    host.show(taps, {scaledToWidth(14), 200, screenWidth() - scaledToWidth(28), scaledToWidth(80)});
    // The counts live in the user defaults, so they are set to 0 here to keep values left by an
    // earlier run from hiding an advert.
    for (const char* id : {"t1", "t2", "t3", "t4"}) sys::UserDefaults::standard().set(0, QStringLiteral("PositionAdvert") + id);
    taps.setAdverts({advert("t1", 9, "bv://no/such/route", "1"), advert("t2", 9, "http://example.com"),
                     advert("t3", 9, "https://example.com/x"), advert("t4", 9, "javascript:alert(1)")});
    // The second argument tells whether somebody is signed in. The same advert gives the sign-in
    // route when nobody is, and its own page is looked at only afterwards.
    EXPECT_EQ(taps.routeForTap(0, false), "bv://user/login");
    EXPECT_EQ(taps.routeForTap(0, true), "") << "an unknown route opens nothing";
    EXPECT_EQ(taps.routeForTap(1, true), "");
    // An https page is not opened directly but handed to the app's web view route as a parameter.
    EXPECT_TRUE(taps.routeForTap(2, true).startsWith("bv://page/webview?a=https"));
    EXPECT_EQ(taps.routeForTap(3, true), "");
    int closes = 0;
    taps.closeAdvert = [&] { ++closes; };
    host.tap(taps.closeButton());
    EXPECT_EQ(closes, 1);
    // Closing only calls the handler; the card keeps its adverts, and removing it is left to the
    // owner.
    EXPECT_EQ(taps.advertList().size(), 4);
}

using PositionsAdvertCard = bvtest::RowWindowTest;

// The header's advert card as drawn: the picture fills the card and takes its round corners (12,
// unscaled); the close tab sits in its top trailing corner.
TEST_F(PositionsAdvertCard, ThePictureTakesTheCardsRoundCorners) {
    const bvtest::LooksRestored restored;
    for (const int theme : {0, 1}) {
        SCOPED_TRACE(theme);
        kit::Theme::setIndex(theme);
        // The advert may be shown once, and the first theme's pass uses that up. Without clearing
        // the count, the card of the second pass would have nothing to show.
        sys::UserDefaults::standard().removeObject(QStringLiteral("PositionAdvertpic"));
        auto* card = new BVPSAdvertView;
        root->view()->addSubview(card);
        card->setFrame({scaledToWidth(14), 200, screenWidth() - scaledToWidth(28), scaledToWidth(80)});
        BVAdvertModel picture = advert("pic", 1);
        picture.adpic = QStringLiteral("http://127.0.0.1:9/advert.png");
        card->setAdverts({picture});
        run();
        QImage green(8, 8, QImage::Format_ARGB32);
        green.fill(QColor(0, 160, 0));
        // The picture is put straight into the cells, so the result does not depend on the
        // download from the model's address.
        for (BVHomeBannerCell* cell : card->findChildren<BVHomeBannerCell*>()) cell->imageView()->setImage(kit::Image::fromImage(green));
        // Drawn at two pixels per point, which is why the lookup below doubles its coordinates.
        const QImage drawn = kit::renderView(card, 2);
        const auto at = [&](double x, double y) { return drawn.pixelColor(int(x * 2), int(y * 2)); };
        // The points tested are 1 in from both edges. From the centre of a corner's circle at (12,
        // 12), the point (1, 1) is 11 × √2 ≈ 15.6 away, beyond the radius of 12, so the green must
        // not cover it. The top trailing corner is left out because the close tab lies there.
        const QRectF b = card->bounds();
        EXPECT_EQ(at(b.center().x(), b.center().y()).green(), 160) << "the picture fills the card";
        // Just inside the bounding box at each free corner: outside the rounded shape.
        for (const QPointF corner : {b.topLeft() + QPointF(1, 1), b.bottomLeft() + QPointF(1, -1), b.bottomRight() + QPointF(-1, -1)})
            EXPECT_LT(at(corner.x(), corner.y()).green(), 80) << corner.x() << "," << corner.y();
        const QRectF close = card->closeButton()->frame();
        EXPECT_NEAR(close.right(), b.right(), 0.5);
        EXPECT_NEAR(close.top(), b.top(), 0.5);
        delete card;
    }
}

TEST(PositionsViews, MarginSheetHandsTheDecisionBack) {
    bvtest::VirtualTime time;
    BVSessionStore session;
    BVAccountStore account;
    BVMarginLevelViewModel viewModel({&session, &account});
    // A publish subject does not replay, so the outputs are subscribed to before the first tap is
    // sent.
    rx::PublishSubject<rx::Unit> taps;
    const auto output = viewModel.transform({taps.asObservable()});
    int adjusts = 0;
    QStringList deposits;
    rx::DisposeBag bag;
    output.pushAdjust.subscribe([&](const rx::Unit&) { ++adjusts; }).disposed(bag);
    output.pushDeposit.subscribe([&](const QString& s) { deposits << s; }).disposed(bag);
    // The decision is taken from the stores at the moment of each tap. Kind "0" sends a deposit
    // carrying the user's real-name state, empty at first and "0" once a user is set; kind "1"
    // sends an adjustment instead.
    account.demoAccount().accept("0");
    taps.onNext(rx::Unit());
    EXPECT_EQ(deposits, QStringList{""}) << "no user record yet";
    BVUserModel user;
    user.isRealName = "0";
    session.userModel().accept(user);
    taps.onNext(rx::Unit());
    account.demoAccount().accept("1");
    taps.onNext(rx::Unit());
    EXPECT_EQ(deposits, (QStringList{"", "0"}));
    EXPECT_EQ(adjusts, 1);
}

TEST(PositionsViews, MarginParagraphEmphasisesFirstTermsAndTheThreshold) {
    const QString level = sys::localized(QStringLiteral("保证金水平"));
    // The two-argument arg() fills the places in one pass, so the percent sign in the formatted
    // threshold cannot be taken for another place. The term appears twice to show that only its
    // first occurrence is emphasised.
    const QString text = QStringLiteral("%1 < %2; %1 …").arg(level, formatPercent(0, 0.5));
    const kit::AttributedText out = marginLevelParagraph(text, 0);
    EXPECT_EQ(out.string(), text);
    ASSERT_GE(out.runs().size(), 3u);
    const QFont mediumFont = appFont(scaledToWidth(14), kit::FontWeight::Medium);
    EXPECT_EQ(*out.runs().at(0).attributes.font, mediumFont) << "the first 保证金水平";
    int red = 0, medium = 0;
    for (const auto& run : out.runs()) {
        // Red is tested first, so the threshold's run is never counted as medium, whatever its
        // font.
        if (run.attributes.color == QColor(255, 59, 48)) ++red;
        else if (*run.attributes.font == mediumFont) ++medium;
    }
    EXPECT_EQ(red, 1);
    EXPECT_EQ(medium, 1) << "only the first occurrence";
    // A text with neither the term nor the threshold stays a single run.
    const kit::AttributedText plain = marginLevelParagraph(QStringLiteral("没有重点"), 1);
    EXPECT_EQ(plain.runs().size(), 1u);
}

} // namespace

// A card made while the store already holds a panel shows all of it: the figures, the profit in
// the rising colour and the gauge filled and coloured by the margin level.
TEST(PositionsViews, TheFundsCardShowsAPanelTheStoreHeldBeforeIt) {
    bvtest::VirtualTime time;
    // The expected strings carry en_US separators and currency, so the locale is fixed for the
    // test.
    bvtest::LocaleScope english("en_US");
    FundsPanelModel panel;
    panel.equity = 1234567.891;
    panel.margin = 100;
    panel.marginLevel = 1.5;
    panel.floatingPnL = 12.5;
    // The panel goes in before the card exists, so the card has to take the current value on
    // subscribing and cannot wait for a change.
    BVFundsStore::shared().fundsPanel().accept(panel);
    {
        BVPSHeaderView header;
        header.setFrame({0, 0, 375, BVPSHeaderView::defaultHeight()});
        time.flush();
        header.layoutIfNeeded();
        EXPECT_EQ(header.equityValueLabel()->value(), "$1,234,567.89");
        EXPECT_EQ(header.PLValueLabel()->value(), "$+12.50");
        EXPECT_EQ(header.PLValueLabel()->textColor(), BVTradeColorManager::shared().selfUpColor());
        // A level of 1.5 reads as 150.00% but fills only 0.75 of the gauge, half the level.
        EXPECT_DOUBLE_EQ(header.progressView()->progress(), 0.75);
        EXPECT_EQ(header.progressValueLabel()->value(), "150.00%");
        EXPECT_EQ(header.progressValueLabel()->textColor(), QColor(255, 143, 31));
        // The balance and available rows: 12 high, 6 apart, under the equity; the gauge ends 4
        // before its value.
        const auto box = [&](kit::View* v) { return v->convertRect(v->bounds(), &header); };
        const double s = scaledToWidth(1);
        const double equityBottom = box(header.equityValueLabel()).bottom();
        // The first row starts 6 under the equity, so its centre is at 6 + 6 = 12. Each row is 12
        // + 6 = 18 further down, giving 30 and 48, and the fourth begins at 48 + 6 + 6 = 60.
        EXPECT_NEAR(box(header.balanceLabel()).center().y(), equityBottom + 12 * s, 0.5);
        EXPECT_NEAR(box(header.balanceValueLabel()).center().y(), equityBottom + 30 * s, 0.5);
        EXPECT_NEAR(box(header.availableLabel()).center().y(), equityBottom + 48 * s, 0.5);
        EXPECT_NEAR(box(header.availableValueLabel()).top(), equityBottom + 60 * s, 0.5);
        EXPECT_NEAR(box(header.progressValueLabel()).left() - box(header.progressView()).right(), 4 * s, 0.5);
    }
    // Empties the shared store once the header is gone, so that later tests do not start with this
    // panel.
    BVFundsStore::shared().fundsPanel().accept(std::nullopt);
}

// The funds card's gradient runs from the middle of its top edge to its bottom trailing corner:
// light blue to slate in the dark theme, lavender to white in the light one, and follows a theme
// switch.
TEST(PositionsViews, TheFundsCardsGradientTakesTheColoursOfItsTheme) {
    bvtest::VirtualTime time;
    const int theme = kit::Theme::index();
    {
        BVPSHeaderView header;
        header.setFrame({0, 0, 375, BVPSHeaderView::defaultHeight()});
        header.layoutIfNeeded();
        auto* card = header.findChild<kit::GradientView*>();
        ASSERT_NE(card, nullptr);
        struct Case { int theme; QColor top, bottom; };
        // The dark theme comes twice, so the same card is switched to light and back again.
        for (const Case& c : {Case{0, QColor(91, 177, 243), QColor(53, 68, 87)}, Case{1, QColor(219, 223, 255), QColor(255, 255, 255)},
                              Case{0, QColor(91, 177, 243), QColor(53, 68, 87)}}) {
            kit::Theme::setIndex(c.theme);
            EXPECT_EQ(card->colors(), (std::vector<QColor>{c.top, c.bottom})) << c.theme;
            QImage picture(header.frame().size().toSize(), QImage::Format_ARGB32);
            // A new QImage has undefined contents; the fill gives the pixels a known colour before
            // the header is drawn.
            picture.fill(Qt::black);
            header.render(&picture);
            // Where the gradient starts: the middle of the card's top edge.
            const QRectF at = card->convertRect(card->bounds(), &header);
            // One pixel below the edge avoids the blended edge row, but the gradient has already
            // moved a little there. That is why the three channels may differ by 9 in total.
            const QColor start = picture.pixelColor(int(at.center().x()), int(at.top()) + 1);
            EXPECT_LE(std::abs(start.red() - c.top.red()) + std::abs(start.green() - c.top.green()) + std::abs(start.blue() - c.top.blue()), 9)
                << c.theme << " " << qPrintable(start.name());
        }
    }
    kit::Theme::setIndex(theme);
}
