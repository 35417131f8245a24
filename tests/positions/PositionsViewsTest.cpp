// The small views of the positions tab: the segment badges, the bar's throttled switch, the covers'
// texts and routes, the advert counters and card, the margin-level sheet's decision and paragraphs.
#include "base/text/AppFont.h"
#include "base/display/ScreenMetrics.h"
#include "base/advert/BVHomeBannerCell.h"
#include "base/strip/BVPagingListView.h"
#include "foundation/settings/BVTradeColorManager.h"
#include "base/text/BVSecureLabel.h"
#include "positions/tab/BVPSHeaderView.h"
#include "foundation/routing/BVURLNavigator.h"
#include "foundation/keys/BVNotificationName.h"
#include "foundation/records/BVUserModel.h"
#include "foundation/formatting/FormatPercent.h"
#include "foundation/GlobalPicker.h"
#include "foundation/stores/BVAccountStore.h"
#include "foundation/stores/BVSessionStore.h"
#include "kit/text/Label.h"
#include "kit/control/Button.h"
#include "kit/theme/Theme.h"
#include "kit/controller/Screenshot.h"
#include "kit/image/ImageView.h"
#include "kit/image/Image.h"
#include "positions/sheets/BVMarginLevelViewController.h"
#include "positions/tab/BVPSAdvertView.h"
#include "positions/list/BVPositionStateViews.h"
#include "positions/tab/BVPositionsNavigationBar.h"
#include "rx/Rx.h"
#include "support/Looks.h"
#include "support/TestSupport.h"
#include "support/VirtualTime.h"
#include "support/WindowTest.h"
#include "sys/Localization.h"
#include "sys/LocalizedOr.h"
#include "sys/Notification.h"
#include "sys/NotificationCenter.h"
#include "sys/UserDefaults.h"

#include <QImage>
#include <cmath>
#include <gtest/gtest.h>

namespace {

TEST(PositionsViews, SegmentBadgesHideOnlyMinusOneAndFollowTheSelection) {
    BVPagingTitleBar bar;
    bar.setTitles({"持仓", "挂单", "历史"});
    bar.setFrame({0, 0, 375, 42});
    bar.setNumbers({0, 123, -1});
    bar.setSelectedIndex(1);
    bar.layoutSubviews();
    EXPECT_FALSE(bar.badge(0)->isHidden()) << "0 shows as a digit";
    EXPECT_EQ(bar.badge(0)->text(), "0");
    EXPECT_TRUE(bar.badge(2)->isHidden());
    EXPECT_EQ(bar.badge(1)->backgroundColor(), GlobalPicker::themeBlueColor()) << "the selected title's badge";
    EXPECT_EQ(bar.badge(0)->backgroundColor(), QColor::fromRgbF(0.6f, 0.6f, 0.6f));
    const double height = scaledToWidth(14);
    EXPECT_DOUBLE_EQ(bar.badge(0)->frame().width(), height) << "one digit is a circle";
    EXPECT_GT(bar.badge(1)->frame().width(), height) << "three digits are a pill";
    EXPECT_DOUBLE_EQ(bar.badge(1)->cornerRadius(), height / 2);
}

TEST(PositionsViews, AccountSwitchTapsAreThrottledAndEveryToggleClosesTheBalance) {
    bvtest::VirtualTime time;
    BVPositionsNavigationBar bar;
    bar.applyAccountKind("0");
    EXPECT_TRUE(bar.switchButton()->isSelected());
    bar.applyAccountKind("1");
    EXPECT_FALSE(bar.switchButton()->isSelected());
    QList<bool> panel;
    int balanceCloses = 0;
    rx::DisposeBag bag;
    sys::NotificationCenter& center = sys::NotificationCenter::defaultCenter();
    center.addObserver(BVNotificationName::positionUser, [&](const sys::Notification& n) { panel << n.userInfo.value("state").toBool(); }, bag);
    center.addObserver(BVNotificationName::balanceInfo, [&](const sys::Notification& n) {
        if (!n.userInfo.value("state").toBool()) ++balanceCloses;
    }, bag);
    for (int i = 0; i < 3; ++i) bar.switchButton()->sendActions(kit::ControlEvent::TouchUpInside);
    time.flush();
    EXPECT_EQ(panel, QList<bool>{true}) << "the first tap acts at once";
    time.scheduler->advanceBy(std::chrono::milliseconds(500));
    EXPECT_EQ(panel, (QList<bool>{true, false})) << "the burst acts once more when the window ends";
    EXPECT_EQ(balanceCloses, 2);
    center.post(BVNotificationName::positionUserTransform);
    EXPECT_FALSE(bar.isOpen());
}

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
    ASSERT_EQ(cover.titleList().size(), 5);
    EXPECT_EQ(cover.titleList().front(), sys::localized("产品丰富"));
    EXPECT_EQ(cover.subtitleList().back(), sys::localized("安全交易描述"));
    EXPECT_NE(cover.subtitleList().back(), "安全交易描述") << "a key shows its text, not itself";
    EXPECT_EQ(sys::localizedOr("没有这个键描述", "默认"), "默认") << "a key without an entry shows its default";

    const double minimum = scaledToWidth(64);
    EXPECT_DOUBLE_EQ(BVPositionUnloggedView::rowHeight("产品丰富", "SSL"), minimum);
    EXPECT_GT(BVPositionUnloggedView::rowHeight("产品丰富", QString(40, u'多').repeated(4)), minimum);

    const std::tuple<int, const char*, const char*> looks[] = {{0, "#151A20", "position_top_lt"}, {1, "#DAEFFF", "position_top"}};
    for (const auto& [theme, background, picture] : looks) {
        kit::Theme::setIndex(theme);
        EXPECT_EQ(cover.backgroundColor(), QColor(background)) << theme;
        EXPECT_EQ(cover.topImageView()->image().name(), picture) << theme;
    }
    kit::Theme::setIndex(0);

    QList<QObject*> contexts;
    int opened = 0;
    BVURLNavigator::shared().handle("bv://user/login", [&](const QUrl&, const QVariantMap&, QObject* context) {
        ++opened;
        contexts << context;
        return true;
    });
    cover.loginButton()->sendActions(kit::ControlEvent::TouchUpInside);
    EXPECT_EQ(opened, 1);
    EXPECT_EQ(contexts.value(0), nullptr) << "no screen shows the cover";
    BVURLNavigator::shared().reset();
}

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
    counter.prefix = QStringLiteral("PositionAdvertTest");
    sys::UserDefaults::standard().set(2, counter.prefix + "a");
    sys::UserDefaults::standard().set(0, counter.prefix + "b");
    sys::UserDefaults::standard().set(5, counter.prefix + "c");
    EXPECT_TRUE(counter.hasAdvertToShow({advert("a", 3)}));
    EXPECT_FALSE(counter.hasAdvertToShow({advert("c", 5)}));
    EXPECT_FALSE(counter.hasAdvertToShow({}));
    EXPECT_EQ(counter.shownCount("a"), 2) << "asking only reads";

    BVPSAdvertView view;
    sys::UserDefaults::standard().set(1, QStringLiteral("PositionAdvert") + "once");
    sys::UserDefaults::standard().set(0, QStringLiteral("PositionAdvert") + "five");
    view.setAdverts({advert("once", 1), advert("five", 5)});
    view.setAdverts({advert("five", 5)});
    ASSERT_EQ(view.advertList().size(), 2) << "appended again, the spent one skipped";
    EXPECT_EQ(BVPSAdvertDisplayManager().shownCount("five"), 2);

    // Taps: the sign-in first where asked; only the app's routes and https pages.
    BVPSAdvertView taps;
    for (const char* id : {"t1", "t2", "t3", "t4"}) sys::UserDefaults::standard().set(0, QStringLiteral("PositionAdvert") + id);
    taps.setAdverts({advert("t1", 9, "bv://no/such/route", "1"), advert("t2", 9, "http://example.com"),
                     advert("t3", 9, "https://example.com/x"), advert("t4", 9, "javascript:alert(1)")});
    EXPECT_EQ(taps.routeForTap(0, false), "bv://user/login");
    EXPECT_EQ(taps.routeForTap(0, true), "") << "an unknown route opens nothing";
    EXPECT_EQ(taps.routeForTap(1, true), "");
    EXPECT_TRUE(taps.routeForTap(2, true).startsWith("bv://page/webview?a=https"));
    EXPECT_EQ(taps.routeForTap(3, true), "");
    int closes = 0;
    taps.closeAdvert = [&] { ++closes; };
    taps.closeButton()->sendActions(kit::ControlEvent::TouchUpInside);
    EXPECT_EQ(closes, 1);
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
        for (BVHomeBannerCell* cell : card->findChildren<BVHomeBannerCell*>()) cell->imageView()->setImage(kit::Image::fromImage(green));
        const QImage drawn = kit::renderView(card, 2);
        const auto at = [&](double x, double y) { return drawn.pixelColor(int(x * 2), int(y * 2)); };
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
    BVMarginLevelViewModel viewModel(&session, &account);
    rx::PublishSubject<rx::Unit> taps;
    const auto output = viewModel.transform({taps.asObservable()});
    int adjusts = 0;
    QStringList deposits;
    rx::DisposeBag bag;
    output.pushAdjust.subscribe([&](const rx::Unit&) { ++adjusts; }).disposed(bag);
    output.pushDeposit.subscribe([&](const QString& s) { deposits << s; }).disposed(bag);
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
    const QString text = QStringLiteral("%1 < %2; %1 …").arg(level, formatPercent(0, 0.5));
    const kit::AttributedText out = marginLevelParagraph(text, 0);
    EXPECT_EQ(out.string(), text);
    ASSERT_GE(out.runs().size(), 3u);
    const QFont mediumFont = appFont(scaledToWidth(14), kit::FontWeight::Medium);
    EXPECT_EQ(*out.runs().at(0).attributes.font, mediumFont) << "the first 保证金水平";
    int red = 0, medium = 0;
    for (const auto& run : out.runs()) {
        if (run.attributes.color == QColor(255, 59, 48)) ++red;
        else if (*run.attributes.font == mediumFont) ++medium;
    }
    EXPECT_EQ(red, 1);
    EXPECT_EQ(medium, 1) << "only the first occurrence";
    const kit::AttributedText plain = marginLevelParagraph(QStringLiteral("没有重点"), 1);
    EXPECT_EQ(plain.runs().size(), 1u);
}

} // namespace

namespace {

// WCAG contrast of two opaque colours.
double contrastOf(const QColor& a, const QColor& b) {
    const auto luminance = [](const QColor& c) {
        const auto channel = [](double v) { return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4); };
        return 0.2126 * channel(c.redF()) + 0.7152 * channel(c.greenF()) + 0.0722 * channel(c.blueF());
    };
    const double la = luminance(a), lb = luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

} // namespace

// In the dark theme the funds card's grey captions and the profit colours read on the card: its
// background behind the figures is dark.
TEST(PositionsViews, TheFundsCardKeepsItsCaptionsReadableInTheDarkTheme) {
    bvtest::VirtualTime time;
    const int theme = kit::Theme::index();
    kit::Theme::setIndex(0);
    {
        BVPSHeaderView header;
        header.setFrame({0, 0, 375, BVPSHeaderView::defaultHeight()});
        header.layoutIfNeeded();
        QImage picture(header.frame().size().toSize(), QImage::Format_ARGB32);
        picture.fill(Qt::black);
        header.render(&picture);
        // Just before each figure in its row: the card itself.
        for (kit::Label* figure : std::initializer_list<kit::Label*>{header.balanceValueLabel(), header.PLValueLabel()}) {
            const QRectF at = figure->convertRect(figure->bounds(), &header);
            const QColor card = picture.pixelColor(int(at.left()) - 3, int(at.center().y()));
            QColor caption = GlobalPicker::themeTextPrimary().at(0);
            caption.setAlphaF(0.4f);
            const QColor blended = QColor::fromRgbF(caption.redF() * 0.4f + card.redF() * 0.6f, caption.greenF() * 0.4f + card.greenF() * 0.6f,
                                                    caption.blueF() * 0.4f + card.blueF() * 0.6f);
            EXPECT_GE(contrastOf(blended, card), 2.2) << "caption on " << qPrintable(card.name());
            // Profit and loss in the first palette's colours (the default settings' green and red).
            for (const QColor& figureColour : BVTradeColorManager::palettes(0).at(0))
                EXPECT_GE(contrastOf(figureColour, card), 2.5) << qPrintable(figureColour.name()) << " on " << qPrintable(card.name());
        }
    }
    kit::Theme::setIndex(theme);
}
