// The home page's rules kept apart from its views: the hot-instrument rows and pages, the quote
// updates of a page, and the routes banners and announcements open.
#include "foundation/formatting/NumberText.h"
#include "foundation/routing/BVURLNavigator.h"
#include "home/home/BVHomePorductListViewModel.h"
#include "home/home/BVHomeProductRules.h"
#include "home/home/BVHomeRecords.h"
#include "rx/Rx.h"
#include "support/FakeQuoteFeed.h"
#include "sys/JSON.h"
#include "sys/UserDefaults.h"

#include <QJsonObject>
#include <gtest/gtest.h>

namespace {

// Without a quote code the id doubles as one, so hotProduct("A") takes quotes for "A". Passing a
// code lets two rows with different ids share it.
BVProductModel hotProduct(const QString& id, const QString& quoteCode = QString()) {
    BVProductModel p;
    p.id = id;
    p.productCode = id;
    p.quoteCode = quoteCode.isEmpty() ? id : quoteCode;
    return p;
}

// Ids run from "0" to n - 1 and equal each row's position, so an id read back from a page tells
// where that page starts.
QList<BVProductModel> hotList(int n) {
    QList<BVProductModel> list;
    for (int i = 0; i < n; ++i) list.append(hotProduct(QString::number(i)));
    return list;
}

} // namespace

TEST(HomeProductRules, PagesOfFive) {
    EXPECT_EQ(BVHomeProductRules::pageCount(0), 0);
    // A full page of five must not open an empty second one, while 7 rows need 2 pages.
    EXPECT_EQ(BVHomeProductRules::pageCount(5), 1);
    EXPECT_EQ(BVHomeProductRules::pageCount(7), 2);
    const auto hot = hotList(7);
    EXPECT_EQ(BVHomeProductRules::page(hot, 0).size(), 5);
    EXPECT_EQ(BVHomeProductRules::page(hot, 1).size(), 2);
    EXPECT_EQ(BVHomeProductRules::page(hot, 1).first().id, "5");
    // Rows 0 to 4 fill page 0 and rows 5 and 6 fill page 1; an index past the last page gives an
    // empty list.
    EXPECT_TRUE(BVHomeProductRules::page(hot, 2).isEmpty());
}

TEST(HomeProductRules, RowTextsPerSideAndChange) {
    BVProductModel p;
    p.priceDigits = 2;
    p.buyPrice = 1.23456;
    p.buyClosePrice = 1.2;
    p.salePrice = 1.0;
    p.sellClosePrice = 1.0;
    // 1.23456 over 1.2 with 2 decimals: a change of 0.03 on the rounded prices, 2.50%.
    struct Case { qint64 side; double close; double price; QString rate; BVHomeProductRules::Trend trend; };
    using T = BVHomeProductRules::Trend;
    // Side 0 reads the buy pair and side 1 the sale pair. The falling case is 1.23 - 1.3 = -0.07,
    // about -5.38% of 1.3; its minus comes from the number, while a rise gets an explicit plus. A
    // close of 0 gives no rate to divide out, so the text is "--" and the trend stays rise.
    for (const Case& c : {Case{0, 1.2, 1.23, "+" + formattedText(2.5, 2) + "%", T::rise}, Case{1, 1.0, 1.0, formattedText(0, 2) + "%", T::flat},
                          Case{0, 1.3, 1.23, formattedText(-0.07 / 1.3 * 100, 2) + "%", T::fall}, Case{0, 0, 1.23, "--", T::rise}}) {
        // Only the buy close changes, for side 1 as well. There the buy price of 1.23456 over 1.0
        // would be a rise, so the flat result proves that the sale prices were read.
        p.buyClosePrice = c.close;
        const auto texts = BVHomeProductRules::rowTexts(p, c.side);
        EXPECT_EQ(texts.price, formattedText(c.price, 2)) << c.side << " " << c.close;
        EXPECT_EQ(texts.rate, c.rate) << c.side << " " << c.close;
        EXPECT_EQ(texts.trend, c.trend) << c.side << " " << c.close;
    }
}

// A quote moves the row of its code, from the instruments fed in; other codes move nothing, and of
// two rows with one code the first takes the quotes.
TEST(HomeProductRules, QuotesUpdateTheirRowOnly) {
    auto feed = std::make_shared<bvtest::FakeQuoteFeed>();
    BVHomePorductListViewModel viewModel(feed);
    rx::BehaviorSubject<QList<BVProductModel>> data(QList<BVProductModel>{hotProduct("A"), hotProduct("B"), hotProduct("B2", "B")});
    const auto output = viewModel.transform({data.asObservable()});
    QList<std::pair<int, BVProductModel>> updates;
    rx::DisposeBag bag;
    // The bag is declared after the list, so it is destroyed first and ends the subscription
    // before the list that the callback fills goes away.
    output.updateItemCell.subscribe([&updates](const std::pair<int, BVProductModel>& u) { updates.append(u); }).disposed(bag);

    BVMarketSocketModel quote;
    quote.quoteCode = QStringLiteral("B");
    quote.buyPrice = 2.5;
    quote.salePrice = 2.4;
    feed->publish(quote);
    quote.quoteCode = QStringLiteral("Z");
    feed->publish(quote);
    // One count covers both quotes: "B" must not also update the row "B2", and "Z" must add
    // nothing. No event loop runs in between, so updates have to arrive within publish.
    ASSERT_EQ(updates.size(), 1);
    // The first of the pair is the row's position in the list fed in: A is 0, B is 1.
    EXPECT_EQ(updates[0].first, 1);
    EXPECT_EQ(updates[0].second.id, "B");
    EXPECT_DOUBLE_EQ(updates[0].second.buyPrice, 2.5);
    EXPECT_FALSE(updates[0].second.originData);
}

TEST(HomeRecords, BannersAndNoticesReadTextsAndOpenGuardedRoutes) {
    const BVHomeBannerModel banner(sys::JSON(QJsonObject{{"id", 7}, {"url", "bv://account/invite"}, {"login_view", "1"}}));
    EXPECT_EQ(banner.id, "7");
    EXPECT_EQ(banner.image, "");
    // Signed out, the login flag wins over the banner's own url.
    EXPECT_EQ(bannerTapRoute(banner, false), "bv://user/login");

    // The guard: registered routes, a web route only with https, https pages as the web route.
    for (const char* pattern : {"bv://home/test/registered", "bv://page/webview"})
        if (!appNavigator().isRegistered(QString::fromLatin1(pattern)))
            appNavigator().handle(QString::fromLatin1(pattern), [](const QUrl&, const QVariantMap&, QObject*) { return true; });
    struct Case { const char* url; const char* route; };
    for (const Case& c : {Case{"bv://home/test/registered?a=1", "bv://home/test/registered?a=1"}, Case{"bv://nowhere/at/all", ""},
                          Case{"bv://page/webview?a=http://evil.example/", ""},
                          Case{"https://brisvale.example/p?x=1", "bv://page/webview?a=https%3A%2F%2Fbrisvale.example%2Fp%3Fx%3D1"},
                          Case{"http://brisvale.example/", ""}, Case{"javascript:alert(1)", ""}}) {
        // The flag stays set while the user is signed in, so these cases also show that it no
        // longer diverts the tap. A refused url gives an empty route.
        BVHomeBannerModel b;
        b.url = QString::fromLatin1(c.url);
        b.loginView = QStringLiteral("1");
        EXPECT_EQ(bannerTapRoute(b, true), c.route) << c.url;
    }
    // The id is percent-encoded to stay one value: left raw, its "&b=4" would read as a second
    // parameter.
    EXPECT_EQ(noticeDetailRoute(QStringLiteral("3&b=4")), "bv://account/notice/detail?a=3%26b%3D4");

    const BVNoticeModel notice(sys::JSON(QJsonObject{{"id", "31"}, {"createtime", 1714550400}, {"channel_id", "2"}}));
    // A JSON number is read as text, and a key that is absent, such as the status below, reads as
    // an empty string.
    EXPECT_EQ(notice.createtime, "1714550400");
    EXPECT_EQ(notice.channelId, "2");
    EXPECT_EQ(notice.status, "");
}
