// The order share card: its texts, the price line's points, the QR band, and the screen that
// renders the card once per change and saves or shares it; pictures on phone and tablet.
#include "base/display/ScreenMetrics.h"
#include "base/share/BVShareButton.h"
#include "base/share/BVQRCodeView.h"
#include "base/share/BVShareCodeView.h"
#include "base/share/BVShareLogoView.h"
#include "foundation/settings/BVTradeColorManager.h"
#include "foundation/models/account/BVUserModel.h"
#include "sys/PhotoLibrary.h"
#include "foundation/stores/BVSessionStore.h"
#include "kit/text/Label.h"
#include "kit/anim/Clock.h"
#include "kit/control/SegmentedControl.h"
#include "kit/alert/ShareSheet.h"
#include "kit/image/ImageView.h"
#include "kit/scroll/ScrollView.h"
#include "kit/theme/Theme.h"
#include "kit/controller/Screenshot.h"
#include "kit/controller/Window.h"
#include "positions/share/BVOrderShareContentView.h"
#include "positions/share/BVOrderShareViewController.h"
#include "positions/share/BVShareLineChartView.h"
#include "rx/BehaviorRelay.h"
#include "support/QrReader.h"
#include "support/TestSupport.h"
#include "support/VirtualTime.h"
#include "sys/JSON.h"
#include "sys/Localization.h"

#include <QCoreApplication>
#include <QDir>
#include <QJsonObject>
#include <QTimeZone>
#include <gtest/gtest.h>

namespace {

// The profit goes in as text, so a test can pass one that is no number, such as "abc". The margin
// is 50, so a profit of 15.2 gives a ratio of 15.2 / 50 = 30.40 %.
BVPSPositionItemModel shareOrder(const QString& ykprice, const QString& demoMode = QStringLiteral("1")) {
    return BVPSPositionItemModel(sys::JSON(QJsonObject{
        {"ordersn", "H1"}, {"qhname", "Gold"}, {"ordertype", "1"}, {"multi", "100"}, {"moni", demoMode}, {"ykprice", ykprice},
        {"saleprice", 2331.6}, {"baozhengjin", "50"}, {"price", 2318.4}, {"jingdu", "2"}, {"createtime", "1779291000"}}));
}

// A sawtooth of seven steps on a slow climb. Bar 0 is the lowest at 2300; 100 bars peak at bar 97
// with 2359.8, and 40 bars at bar 34 with 2334.6. A test that needs an extreme opening or last
// price picks it outside these bounds.
std::vector<double> sharePrices(int count) {
    std::vector<double> prices;
    for (int i = 0; i < count; ++i) prices.push_back(2300 + (i % 7) * 3.5 + i * 0.4);
    return prices;
}

QString shareShot(const QString& name) {
    const QString dir = bvtest::shotsFolder();
    QDir().mkpath(dir);
    return dir + QStringLiteral("/positions-share-") + name + QStringLiteral(".png");
}

// A share card of a +15.20 order over 30 prices, presented on a phone window in English with the
// photo library open to it.
struct ShareCardShown {
    kit::Window window{kit::DeviceProfile::phone()};
    // Both controllers are built before the constructor's body sets the language. Nothing here
    // deletes them: root is handed to the window and card to present().
    kit::ViewController* root = new kit::ViewController;
    BVOrderShareViewController* card = new BVOrderShareViewController;

    ShareCardShown() {
        sys::Localization::setLanguage(QStringLiteral("en"));
        sys::PhotoLibrary::setAuthorizationStatus(sys::PhotoLibrary::Status::authorized);
        window.setRootViewController(root);
        window.makeKeyAndVisible();
        // The order and the prices go in before present(), because tests read the card's texts
        // right after construction without waiting.
        card->model = shareOrder("15.2");
        card->lineData = sharePrices(30);
        root->present(card, false);
        window.layoutIfNeeded();
    }
};

} // namespace

// Gains carry a plus sign, but a zero amount has no sign while a zero ratio reads "+0.00%". The
// locale is pinned because the expected texts use its grouping comma and decimal point.
TEST(OrderShareCard, AmountAndRatioTexts) {
    bvtest::LocaleScope english("en_US");
    EXPECT_EQ(BVOrderShareContentView::amountText(15.2), "USD +15.20");
    EXPECT_EQ(BVOrderShareContentView::amountText(-3), "USD -3.00");
    EXPECT_EQ(BVOrderShareContentView::amountText(0), "USD 0.00");
    EXPECT_EQ(BVOrderShareContentView::amountText(12345.678), "USD +12,345.68");
    struct Case { double profit, margin; const char* text; };
    // The ratio is profit / margin * 100 with two decimals, and more where a tiny value needs them
    // to show a digit: 0.004 / 50 gives 0.008 %. Eight decimals are the limit, so 0.000000001 / 50
    // shows as zeros. A margin of zero or less gives "--%" instead of a division.
    for (const Case& c : {Case{1, 50, "+2.00%"}, Case{-1, 50, "-2.00%"}, Case{0, 50, "+0.00%"}, Case{0.004, 50, "+0.008%"},
                          Case{-0.0001, 50, "-0.0002%"}, Case{0.000001, 50, "+0.000002%"}, Case{0.000000001, 50, "+0.00000000%"}, Case{1, 0, "--%"}, Case{1, -5, "--%"}})
        EXPECT_EQ(BVOrderShareContentView::percentText(c.profit, c.margin), c.text) << c.profit << " / " << c.margin;
}

// A profit passed beside the order wins over the order's own ykprice and picks the "当前" titles. A
// gain must be above zero: 0 and the unreadable "abc", which counts as 0, take the loss title and
// the down colour.
TEST(OrderShareCard, TitleColourAndDemoTagFollowTheOrder) {
    sys::Localization::setLanguage(QStringLiteral("en"));
    const QColor up = BVTradeColorManager::shared().selfUpColor(), down = BVTradeColorManager::shared().selfDownColor();
    struct Case { QString ykprice; std::optional<double> pl; QString title; QString amount; QColor colour; };
    for (const Case& c : {Case{"15.2", std::nullopt, sys::localized("订单盈利"), "USD +15.20", up},
                          Case{"15.2", -3.0, sys::localized("当前订单亏损"), "USD -3.00", down},
                          Case{"0", std::nullopt, sys::localized("订单亏损"), "USD 0.00", down},
                          Case{"abc", std::nullopt, sys::localized("订单亏损"), "USD 0.00", down},
                          Case{"-1", 4.0, sys::localized("当前订单盈利"), "USD +4.00", up}}) {
        BVOrderShareContentView view(shareOrder(c.ykprice), {}, c.pl, std::nullopt);
        EXPECT_EQ(view.orderTitle()->text(), c.title) << c.ykprice.toStdString();
        EXPECT_EQ(view.valueLabel()->text(), c.amount);
        EXPECT_EQ(view.valueLabel()->textColor(), c.colour);
    }
    for (const auto& [demoMode, shown] : {std::pair{"1", true}, std::pair{"0", false}, std::pair{"2", false}}) {
        BVOrderShareContentView view(shareOrder("1", demoMode), {}, std::nullopt, std::nullopt);
        // The position checked below needs a layout in a known width; 343 puts the middle at
        // 171.5.
        view.setFrame({0, 0, 343, 300});
        view.layoutIfNeeded();
        EXPECT_EQ(!view.demoView()->isHidden(), shown) << demoMode;
        EXPECT_EQ(view.demoLabel()->text(), shown ? sys::localized("模拟") : QString());
        const double shift = view.bgView()->frame().center().x() - 343.0 / 2;
        // Mode "0" moves the background 5 scaled points to the right, while "2" stays centred like
        // "1" although its tag is hidden. The shift can't be derived from the tag's visibility.
        EXPECT_NEAR(shift, QLatin1String(demoMode) == QLatin1String("0") ? scaledToWidth(5) : 0, 0.01) << demoMode;
    }
}

// The opening price is inserted among the bars at the place its age gives, and the last price is
// appended. With 100 one-minute bars and an order 10 minutes old, the opening lands at 100 - 10 =
// 90 and the series grows to 102 points.
TEST(OrderShareCard, PriceLinePlacesTheOpeningAmongTheBars) {
    const QDateTime now(QDate(2026, 5, 20), QTime(15, 30), QTimeZone::utc());
    // The creation time is a text of whole seconds, as the order carries it. Negative minutes give
    // a moment after now, so ago(-60) lies an hour ahead.
    const auto ago = [&](double minutes) { return QString::number(double(now.toSecsSinceEpoch()) - minutes * 60, 'f', 0); };
    BVShareLineChartView line;
    line.configure(sharePrices(100), true, 2, ago(10), 2400, 1000, now);
    EXPECT_EQ(line.openIndex(), 90);
    ASSERT_EQ(line.dataPoints().size(), 102u);
    EXPECT_EQ(line.dataPoints()[90], 1000);
    EXPECT_EQ(line.dataPoints().back(), 2400);

    // Without bars the series is just the two prices. Here the opening 1 precedes the last 2; in
    // the next case, whose creation time is unreadable, the opening comes second.
    BVShareLineChartView empty;
    empty.configure({}, true, 2, ago(5), 2, 1, now);
    EXPECT_EQ(empty.dataPoints(), (std::vector<double>{1, 2}));
    BVShareLineChartView unknown;
    unknown.configure({}, false, 2, QStringLiteral("x"), 2, 1, now);
    EXPECT_EQ(unknown.dataPoints(), (std::vector<double>{2, 1}));
    EXPECT_EQ(unknown.openIndex(), 1);
    // An order dated an hour ahead still gets an index inside the series.
    BVShareLineChartView future;
    future.configure(sharePrices(3), true, 2, ago(-60), 2, 1, now);
    EXPECT_EQ(future.openIndex(), 1);
    // Sixty days are more than 30 bars even at a day a bar, so the opening is held at the front
    // instead of getting a negative index.
    BVShareLineChartView longAgo;
    longAgo.configure(sharePrices(30), true, 2, ago(60 * 1440), 2, 1, now);
    EXPECT_EQ(longAgo.openIndex(), 0);

    // The line keeps to the upper half; a flat series runs along the middle.
    BVShareLineChartView flat;
    // Three bars and the two prices make five equal points. The highest minus the lowest is 0 and
    // can't scale the heights, so this series needs a case of its own.
    flat.configure({5, 5, 5}, true, 2, ago(1), 5, 5, now);
    flat.setFrame({0, 0, 300, 120});
    const QRectF plot = flat.plotRect();
    for (int i = 0; i < 5; ++i) EXPECT_DOUBLE_EQ(flat.pointAt(i).y(), plot.center().y());
    // This view gets the same frame as the flat one, so the plot rectangle read above holds for it
    // too.
    line.setFrame({0, 0, 300, 120});
    EXPECT_DOUBLE_EQ(line.pointAt(101).y(), plot.top());        // the highest, the last price
    EXPECT_DOUBLE_EQ(line.pointAt(90).y(), plot.center().y());  // the lowest, the opening price
    EXPECT_DOUBLE_EQ(line.pointAt(101).x(), plot.right());
    EXPECT_DOUBLE_EQ(line.pointAt(0).x(), plot.left());

    struct Period { const char* text; double minutes; };
    // The text is a number and a unit, so "2h" is 2 * 60 = 120. A missing number, an empty text
    // and the unit w fall back to one minute.
    for (const Period& p : {Period{"1m", 1}, Period{"5m", 5}, Period{"1h", 60}, Period{"2h", 120}, Period{"1d", 1440}, Period{"xm", 1},
                            Period{"", 1}, Period{"1w", 1}})
        EXPECT_EQ(BVShareLineChartView::barMinutes(p.text), p.minutes) << p.text;
    // The bar length follows from the order's age. A creation time in the future takes one-day
    // bars, and an unreadable one gives an empty text, which barMinutes counts as one minute.
    EXPECT_EQ(BVShareLineChartView::barPeriod(ago(30), now), "1m");
    EXPECT_EQ(BVShareLineChartView::barPeriod(ago(-5), now), "1d");
    EXPECT_EQ(BVShareLineChartView::barPeriod(QStringLiteral("later"), now), "");
}

// In profit the last price's label stands above the line and the opening price's below it, each
// joined to its marker by a one-point leader; at a loss the two change places. Markers take the up
// or down colour; each label ends where its marker ends.
TEST(OrderShareCard, ThePriceLabelsChangeSidesAtALoss) {
    const QDateTime now(QDate(2026, 5, 20), QTime(15, 30), QTimeZone::utc());
    const QString tenMinutesAgo = QString::number(now.toSecsSinceEpoch() - 600);
    const QColor up = BVTradeColorManager::shared().selfUpColor(), down = BVTradeColorManager::shared().selfDownColor();
    for (const bool rising : {true, false}) {
        SCOPED_TRACE(rising ? "profit" : "loss");
        BVShareLineChartView line;
        // The 40 bars lie between 2300 and 2334.6, so a last price of 2400 is the highest point of
        // the series and one of 2250 the lowest.
        line.configure(sharePrices(40), rising, 2, tenMinutesAgo, rising ? 2400 : 2250, 2320, now);
        line.setFrame({0, 0, 311, 150});
        line.layoutIfNeeded();
        const QRectF plot = line.plotRect();
        const QRectF last = line.selImageView()->frame(), open = line.nolImageView()->frame();
        // The sel views go with the last price and the nol views with the opening price.
        EXPECT_NEAR(last.center().x(), line.pointAt(int(line.dataPoints().size()) - 1).x(), 0.01);
        EXPECT_NEAR(open.center().x(), line.pointAt(line.openIndex()).x(), 0.01);
        // Both markers take the colour of the order's result, so they change together.
        EXPECT_EQ(line.selImageView()->tintColor(), rising ? up : down);
        EXPECT_EQ(line.nolImageView()->tintColor(), rising ? up : down);
        EXPECT_EQ(line.selLabel()->text(), rising ? "2,400.00" : "2,250.00");
        EXPECT_EQ(line.nolLabel()->text(), "2,320.00");
        // From here on the views are named by their side, so one set of checks serves both rounds.
        const QRectF above = (rising ? line.selLabel() : line.nolLabel())->frame();
        const QRectF below = (rising ? line.nolLabel() : line.selLabel())->frame();
        const QRectF aboveMarker = rising ? last : open, belowMarker = rising ? open : last;
        kit::View* aboveLeader = rising ? line.selLineView() : line.nolLineView();
        kit::View* belowLeader = rising ? line.nolLineView() : line.selLineView();
        // The labels stand at fixed distances from the plot, 26 scaled points over its top and 20
        // over its bottom, whatever height the markers have. The leaders take up the difference.
        EXPECT_NEAR(above.top(), plot.top() - scaledToWidth(26), 0.01);
        EXPECT_NEAR(below.bottom(), plot.bottom() - scaledToWidth(20), 0.01);
        EXPECT_NEAR(aboveLeader->frame().top(), above.bottom(), 0.01);
        EXPECT_NEAR(aboveLeader->frame().bottom(), aboveMarker.top(), 0.01);
        EXPECT_NEAR(belowLeader->frame().top(), belowMarker.bottom(), 0.01);
        EXPECT_NEAR(belowLeader->frame().bottom(), below.top(), 0.01);
        for (auto [leader, marker] : {std::pair{aboveLeader, aboveMarker}, std::pair{belowLeader, belowMarker}}) {
            EXPECT_NEAR(leader->frame().width(), 1, 0.01);
            EXPECT_NEAR(leader->frame().center().x(), marker.center().x(), 0.01);
        }
        // Label and marker share their right edge, so a text wider than its marker grows to the
        // left and not past the right end of the line.
        EXPECT_NEAR(above.right(), aboveMarker.right(), 0.01);
        EXPECT_NEAR(below.right(), belowMarker.right(), 0.01);
    }
}

// The amount-or-ratio switch lies on a faint tint of its theme: dark grey in the dark theme, white
// in the light one, both at 5 %.
TEST(OrderShareCard, TheSwitchLiesOnTheFaintTintOfItsTheme) {
    // The theme is one setting for the whole process, so the index found here is put back at the
    // end.
    const int theme = kit::Theme::index();
    ShareCardShown shown;
    kit::SegmentedControl* segments = shown.card->bottomView()->segmentView();
    for (const auto& [index, tint] : {std::pair{0, QColor(51, 51, 51, 13)}, std::pair{1, QColor(255, 255, 255, 13)}}) {
        kit::Theme::setIndex(index);
        // Read straight after the switch on a card already on screen: the fill must follow a theme
        // change without a new layout.
        const QColor fill = segments->backgroundColor();
        // rgb() leaves the alpha out, so colour and opacity are compared apart. The tolerance
        // takes in both 0.05 and 13 / 255 = 0.051.
        EXPECT_EQ(fill.rgb(), tint.rgb()) << index;
        EXPECT_NEAR(fill.alphaF(), 0.05, 0.003) << index;
    }
    kit::Theme::setIndex(theme);
}

TEST(OrderShareCard, QrBandEncodesTheInviteLinkOfTheUser) {
    BVSessionStore& session = BVSessionStore::shared();
    const auto saved = session.userModel().value();
    BVUserModel user(sys::JSON(QJsonObject{{"recom_url", "https://brisvale.example/r/ABC123"}}));
    // The user is signed in before the band exists, so the band must pick up the value that
    // already stands and not just later changes.
    session.userModel().accept(user);
    BVShareCodeView band;
    ASSERT_TRUE(bvtest::waitUntil([&] { return !band.codeView()->image().isNull(); }));
    session.userModel().accept(std::nullopt);
    QCoreApplication::sendPostedEvents();  // whatever the sign-out queued for the main thread
    EXPECT_TRUE(band.codeView()->image().isNull()) << "signing out clears the last user's code";
    // The same user signing in again must bring the code back, so the link seen before the
    // sign-out must not count as already drawn.
    session.userModel().accept(user);
    ASSERT_TRUE(bvtest::waitUntil([&] { return !band.codeView()->image().isNull(); }));
    session.userModel().accept(BVUserModel(sys::JSON(QJsonObject{{"recom_url", ""}})));
    QCoreApplication::sendPostedEvents();
    EXPECT_TRUE(band.codeView()->image().isNull()) << "an empty link shows no code";
    session.userModel().accept(saved);
}

// The language code is matched whole: "vi" has its own logo, but "vi-VN" gets the English one, as
// does "de", which has none.
TEST(OrderShareCard, LogoFollowsTheLanguage) {
    for (const auto& [code, name] : {std::pair{"zh-Hant", "share_logo_zh"}, std::pair{"zh-Hans", "share_logo_zh"}, std::pair{"vi", "share_logo_vi"},
                                     std::pair{"th", "share_logo_th"}, std::pair{"vi-VN", "share_logo_en"}, std::pair{"de", "share_logo_en"}})
        EXPECT_EQ(BVShareLogoView::logoName(code), name) << code;
}

// The card keeps its rendered picture in shareImage: null until a save or share renders it, reused
// while nothing changes, and dropped when the shown value or the theme does. The steps build on
// one another, so their order matters.
TEST(OrderShareCard, SavesOnceRenderedAndSharesTheChosenValue) {
    ShareCardShown shown;
    BVOrderShareViewController* card = shown.card;
    EXPECT_EQ(card->contentView()->valueLabel()->text(), "USD +15.20");

    card->bottomView()->saveButtonAction();
    ASSERT_TRUE(bvtest::waitUntil([&] { return !card->shareImage.isNull(); }));
    // The cache key identifies the image's data, so an equal key shows that the picture was not
    // drawn again; equal pixels would not.
    const qint64 rendered = card->shareImage.cacheKey();
    card->bottomView()->saveButtonAction();
    EXPECT_EQ(card->shareImage.cacheKey(), rendered) << "a second save reuses the picture";

    card->bottomView()->segmentView()->setSelectedSegmentIndex(1);
    card->bottomView()->segmentValueAction();
    EXPECT_EQ(card->contentView()->valueLabel()->text(), "+30.40%");
    // The old picture shows the amount. If it stayed, the next share would offer a card that
    // differs from the one on screen.
    EXPECT_TRUE(card->shareImage.isNull());
    card->bottomView()->shareButtonAction();
    // The sheet follows the rendering of the new picture, so it is waited for. The cast gives null
    // both for no controller and for one of another class.
    ASSERT_TRUE(bvtest::waitUntil([&] { return qobject_cast<kit::ShareSheet*>(card->presentedViewController()) != nullptr; }));
    EXPECT_NE(card->shareImage.cacheKey(), rendered);
    auto* sheet = qobject_cast<kit::ShareSheet*>(card->presentedViewController());
    const kit::ShareRecord record = sheet->save();
    EXPECT_TRUE(record.complete);
    EXPECT_EQ(record.files.size(), 2);
    card->dismiss(false);

    kit::Theme::setIndex(1);
    EXPECT_TRUE(card->shareImage.isNull()) << "a theme change drops the picture";
    kit::Theme::setIndex(0);
}

// The card's QR code, as drawn on screen and in the saved picture, reads with a reader the app does
// not use as the user's invite link, in both themes.
TEST(OrderShareCard, TheCodeReadsAsTheInviteLinkInBothThemes) {
    BVSessionStore& session = BVSessionStore::shared();
    const auto saved = session.userModel().value();
    const int theme = kit::Theme::index();
    const QString link = QStringLiteral("https://www.brisvale.example/invite?code=BV7Q2K");
    session.userModel().accept(BVUserModel(sys::JSON(QJsonObject{{"recom_url", link}})));
    // Each theme gets a new window and card, so the second reading can't come from a picture drawn
    // in the first.
    for (int index : {0, 1}) {
        kit::Theme::setIndex(index);
        ShareCardShown shown;
        BVQRCodeView* code = shown.card->codeView()->codeView();
        shown.window.layoutIfNeeded();
        // The null target converts to window coordinates. Comparing with a list of one link also
        // fails if the reader finds a second code or none.
        EXPECT_EQ(bvtest::readQrCodes(bvtest::windowPictureAround(&shown.window, code->convertRect(code->bounds(), nullptr))), QStringList{link})
            << "theme " << index;
        shown.card->bottomView()->saveButtonAction();
        ASSERT_TRUE(bvtest::waitUntil([&] { return !shown.card->shareImage.isNull(); }));
        EXPECT_EQ(bvtest::readQrCodes(shown.card->shareImage), QStringList{link}) << "theme " << index;
    }
    kit::Theme::setIndex(theme);
    session.userModel().accept(saved);
}

TEST(OrderShareCard, PicturesOnPhoneAndTablet) {
    sys::Localization::setLanguage(QStringLiteral("en"));
    struct Look { kit::DeviceProfile profile; int theme; int segment; QString name; };
    for (const Look& look : {Look{kit::DeviceProfile::phone(), 0, 0, "amount-phone-dark"}, Look{kit::DeviceProfile::phone(), 1, 1, "ratio-phone-light"},
                             Look{kit::DeviceProfile::tablet(), 0, 0, "amount-tablet-dark"}}) {
        kit::Theme::setIndex(look.theme);
        BVSessionStore::shared().userModel().accept(BVUserModel(sys::JSON(QJsonObject{{"recom_url", "https://brisvale.example/r/ABC123"}})));
        // Animations run on virtual time. The window is declared after the clock, so it is
        // destroyed before it.
        bvtest::VirtualTime time;
        kit::Clock::Mock animations(time.scheduler);
        kit::Window window(look.profile);
        auto* root = new kit::ViewController;
        window.setRootViewController(root);
        window.makeKeyAndVisible();
        auto* card = new BVOrderShareViewController;
        // The ratio look also takes a losing order, -8.5 / 50 = -17.00 %, so the pictures cover a
        // gain and a loss.
        card->model = shareOrder(look.segment ? "-8.5" : "15.2");
        card->lineData = sharePrices(30);
        root->present(card, false);
        window.layoutIfNeeded();
        if (look.segment) {
            card->bottomView()->segmentView()->setSelectedSegmentIndex(1);
            card->bottomView()->segmentValueAction();
        }
        const bool tablet = look.profile.name == kit::DeviceProfile::tablet().name;
        // The side margin scales with the window: 16 of 375 points on the phone, 60 of 768 on the
        // tablet. A phone window 390 wide would give 16 * 390 / 375 = 16.64.
        EXPECT_NEAR(card->bgScrollView()->frame().x(), (tablet ? 60 : 16) * window.bounds().width() / (tablet ? 768 : 375), 0.5);
        // A fixed step of virtual time makes the picture independent of the machine's speed.
        time.scheduler->advanceBy(std::chrono::milliseconds(100));
        window.layoutIfNeeded();
        EXPECT_TRUE(kit::saveScreenshot(kit::renderView(&window, 2), shareShot(look.name)));
    }
    BVSessionStore::shared().userModel().accept(std::nullopt);
    kit::Theme::setIndex(0);
}

// The bottom bar tapped: the ratio segment shows the ratio, save renders the card, share opens the
// share sheet with that picture, and the close button dismisses the card.
TEST(OrderShareCard, TheBottomBarByTaps) {
    ShareCardShown shown;
    kit::Window& window = shown.window;
    kit::ViewController* root = shown.root;
    BVOrderShareViewController* card = shown.card;
    // The layout comes first, as a changed text may have moved the view. The point is then
    // converted from the view's own coordinates to the window's, where the tap is made.
    const auto tapOn = [&](kit::View* view, QPointF at) {
        window.layoutIfNeeded();
        bvtest::tap(&window, view->convertPoint(at, nullptr));
    };
    kit::SegmentedControl* segments = card->bottomView()->segmentView();
    // Two segments share the width, so 0.75 is the middle of the second.
    tapOn(segments, QPointF(segments->bounds().width() * 0.75, segments->bounds().height() / 2));
    EXPECT_EQ(segments->selectedSegmentIndex(), 1);
    EXPECT_EQ(card->contentView()->valueLabel()->text(), "+30.40%");

    kit::View* save = card->bottomView()->saveButton();
    tapOn(save, save->bounds().center());
    ASSERT_TRUE(bvtest::waitUntil([&] { return !card->shareImage.isNull(); }));
    kit::View* share = card->bottomView()->shareButton();
    tapOn(share, share->bounds().center());
    ASSERT_TRUE(bvtest::waitUntil([&] { return qobject_cast<kit::ShareSheet*>(card->presentedViewController()) != nullptr; }));
    qobject_cast<kit::ShareSheet*>(card->presentedViewController())->dismiss(false);
    // The sheet must be gone before the next tap, which is meant for the close button of the card
    // beneath it.
    ASSERT_TRUE(bvtest::waitUntil([&] { return card->presentedViewController() == nullptr; }));

    kit::View* close = card->bottomView()->disButton();
    tapOn(close, close->bounds().center());
    // The dismissal is read from root, since the card may already be deleted once it has closed.
    EXPECT_TRUE(bvtest::waitUntil([&] { return root->presentedViewController() == nullptr; }));
}
