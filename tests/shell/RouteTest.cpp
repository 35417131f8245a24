// The URL router, the route tables and what outside input may open.
#include "foundation/keys/BVFoundationUserDefaultsKeys.h"
#include "foundation/routing/BVOutsideRoutes.h"
#include "foundation/routing/BVRouteScreens.h"
#include "foundation/routing/BVURLNavigator.h"
#include "foundation/keys/BVUserDefaults.h"
#include "foundation/screens/BVAccountScreenNames.h"
#include "foundation/screens/BVPositionsScreenNames.h"
#include "foundation/screens/BVTradeScreenNames.h"
#include "foundation/stores/BVPendingLinksStore.h"
#include "network/BVAPISession.h"
#include "network/BVConsole.h"
#include "sys/NotificationCenter.h"
#include "rx/BehaviorRelay.h"
#include "shell/routing/BVHomeModuleEntry.h"
#include "shell/routing/BVRouteOpener.h"
#include "shell/routing/BVRouteTable.h"
#include "shell/routing/BVShortcutItems.h"
#include "shell/services/BVAppDelegate.h"
#include "network/keys/BVNetworkNotificationNames.h"

#include <gtest/gtest.h>
#include <limits>

namespace {

// A screen that records the fields a route set on it.
class FakeScreen : public QObject {};

// A screen whose route numbers land on int properties, as the transaction and alert screens' do.
class IndexedScreen : public QObject {
    Q_OBJECT
    Q_PROPERTY(int selectIndex MEMBER selectIndex)
    Q_PROPERTY(int showIndex MEMBER showIndex)
    Q_PROPERTY(QString futureId MEMBER futureId)
public:
    // A start value that none of the route cases expects as a converted number, so a property left
    // alone can be told from one set to 0.
    int selectIndex = -7;
    int showIndex = -7;
    QString futureId;
};

// Runs the real route tables but replaces the places where a route ends: the desktop opener, the
// screen presenter, the console and the selected tab. Tests open a route and then read the
// recorded lists, which keep the order of opening.
class RouteTest : public testing::Test {
protected:
    // Both tables are emptied before registerRoutes fills the router again, so a pattern or a
    // screen added by an earlier test cannot take part. No screen is registered here; a test adds
    // those its routes need.
    void SetUp() override {
        appNavigator().reset();
        BVRouteScreens::reset();
        BVAppDelegate::registerRoutes();
        // Records the address instead of handing it to the desktop, and answers true as if it had
        // been opened.
        BVHomeModuleEntry::setExternalOpener([this](const QUrl& url) {
            opened.append(url);
            return true;
        });
        // The presenter takes over the screen, so it deletes it after copying its fields. The copy
        // has to come first, because tests read the fields long after the screen is gone.
        BVRouteScreens::setPresenter([this](QObject* screen, QObject* context, BVRoutePresentation presentation) {
            shown.append({screen->dynamicPropertyNames().isEmpty() ? QVariantMap() : properties(screen), presentation});
            lastContext = context;
            delete screen;
            return true;
        });
        BVConsole::setSink([this](const QString& line) { log.append(line); });
        // The lambda reads the member at the time of the call, so a test can change the selection
        // halfway and the next route sees it.
        BVRouteOpener::setSelectionProvider([this] { return selection; });
        // The store is shared by the whole process, so a route left waiting by another test has to
        // go.
        BVPendingLinksStore::shared().openPushRoute.clear();
    }
    // The sink and the provider hold a pointer to this fixture, so they are replaced before it is
    // destroyed.
    void TearDown() override {
        BVConsole::setSink({});
        BVRouteOpener::setSelectionProvider({});
        BVRouteScreens::reset();
    }
    // FakeScreen declares no properties, so Qt keeps whatever a route sets on it as dynamic ones.
    // Listing those gives exactly the fields that were set, and a field left unset is missing from
    // the map rather than empty.
    static QVariantMap properties(QObject* screen) {
        QVariantMap out;
        for (const QByteArray& name : screen->dynamicPropertyNames()) out.insert(QString::fromUtf8(name), screen->property(name));
        return out;
    }
    void build(const QString& screen) {
        BVRouteScreens::add<FakeScreen>(screen);
    }

    struct Shown {
        QVariantMap fields;
        BVRoutePresentation presentation;
    };
    QList<Shown> shown;
    // The context of the latest presentation only; the earlier ones are overwritten.
    QObject* lastContext = nullptr;
    QObject navigation;
    // The flag says that the tab shell is up and the pointer is where a route opens. The default
    // is a running app with a tab selected; {false, nullptr} is the splash.
    BVRouteOpener::Selection selection{true, &navigation};
    QStringList log;
    QList<QUrl> opened;
};

TEST_F(RouteTest, AreasRegisterTheirRoutesInLaunchOrder) {
    const QStringList patterns = appNavigator().patterns();
    // The four areas register 43, 8, 3 and 10 routes, 64 in all. Their bounds follow from that:
    // index 43 is the first of the second area, 53 (43 + 8 + 3 - 1) the last of the third, and 54
    // the first of the fourth. A route added to an area moves the indexes after it.
    EXPECT_EQ(patterns.size(), 43 + 8 + 3 + 10);
    EXPECT_EQ(patterns.first(), "bv://main/web");
    EXPECT_EQ(patterns.at(43), "bv://trade/edit");
    EXPECT_EQ(patterns.at(53), "bv://position/history/detail");
    EXPECT_EQ(patterns.at(54), "bv://page/root");
    EXPECT_EQ(patterns.last(), "bv://home/news/detail");
    EXPECT_TRUE(appNavigator().isRegistered("bv://account/funds/change/detai"));
    EXPECT_FALSE(appNavigator().isRegistered("bv://account/funds/change/detail")) << "matched only as spelled";
}

// An optional sign and then digits alone make a number; a blank, a point or a letter anywhere
// gives 0. The full 64-bit range is kept, and one step beyond either end gives 0 instead of the
// nearest limit. A caller therefore cannot tell a bad or missing number from a written 0.
TEST_F(RouteTest, IntegerItemsFollowTheStrictBase10Rule) {
    const std::pair<std::optional<QString>, qint64> cases[] = {
        {"1", 1}, {"+2", 2}, {"-1", -1}, {"abc", 0}, {"1.0", 0}, {" 1", 0}, {"", 0}, {std::nullopt, 0},
        {"+", 0}, {"99999999999", 99999999999}, {"2147483648", 2147483648}, {"-2147483649", -2147483649},
        {"9223372036854775807", std::numeric_limits<qint64>::max()},
        {"-9223372036854775808", std::numeric_limits<qint64>::min()},
        {"9223372036854775808", 0}, {"-9223372036854775809", 0}, {"99999999999999999999", 0},
    };
    for (const auto& [text, expected] : cases) EXPECT_EQ(routeIntegerValue(text), expected) << text.value_or("<missing>").toStdString();
}

TEST_F(RouteTest, FieldsAreCopiedFromTheQueryDecodedAndConverted) {
    BVUserDefaults::set(QStringLiteral("tok-1"), BVUserDefaultsKey::token);  // the position route needs a session
    build("BVTradeDetailsViewController");
    build("BVPriceAlertsViewController");
    build("BVTermsPreviewViewController");
    build("BVPositionDetailViewController");

    // The order matters: the checks below pick the screens by their place in the list, and the
    // first two come from the same route with and without its item.
    EXPECT_TRUE(appNavigator().open("bv://trade/product/detail?a=1234", &navigation));
    EXPECT_TRUE(appNavigator().open("bv://trade/product/detail", &navigation));
    EXPECT_TRUE(appNavigator().open("bv://trade/watch/setting/detail?a=%E6%B5%8B&b=1.0", &navigation));
    EXPECT_TRUE(appNavigator().open("bv://account/terms/preview", &navigation));
    EXPECT_TRUE(appNavigator().open("bv://position/order/detail?a=SN42", &navigation));
    // Stops the test if a screen is missing, since the indexes below would run past the end of the
    // list.
    ASSERT_EQ(shown.size(), 5);
    EXPECT_EQ(shown[0].fields, (QVariantMap{{"futureId", "1234"}}));
    EXPECT_EQ(shown[1].fields, QVariantMap()) << "a missing text item leaves the field unset";
    // The three escaped bytes decode to one character, and "1.0" is no strict integer, so the
    // number field is set to 0 rather than left unset.
    EXPECT_EQ(shown[2].fields, (QVariantMap{{"futureId", QString::fromUtf8("测")}, {"showIndex", 0}}));
    // This route has a default for its missing item, the text "0", unlike the product route above,
    // which leaves its field out.
    EXPECT_EQ(shown[3].fields, (QVariantMap{{"id", "0"}}));
    EXPECT_EQ(shown[4].presentation, BVRoutePresentation::pushHidingBottomBar);
    EXPECT_EQ(lastContext, &navigation);
}

// A number wider than the screen's property is never cut to its low bits (4294967297 would read as
// 1, a valid page): the property keeps its default, whatever the number's width.
TEST_F(RouteTest, ANumberOutsideThePropertysRangeLeavesTheScreensDefault) {
    BVUserDefaults::set(QStringLiteral("tok-1"), BVUserDefaultsKey::token);  // the transactions route needs a session
    QList<std::pair<int, int>> indexes;
    // Replaces the fixture's presenter, because IndexedScreen has declared properties, which a
    // list of dynamic ones would not show. The plain cast holds as long as the screens registered
    // below are all IndexedScreen.
    BVRouteScreens::setPresenter([&](QObject* screen, QObject*, BVRoutePresentation) {
        auto* indexed = static_cast<IndexedScreen*>(screen);
        indexes.append({indexed->selectIndex, indexed->showIndex});
        delete screen;
        return true;
    });
    BVRouteScreens::add<IndexedScreen>(BVScreenName::transactionDetails);
    BVRouteScreens::add<IndexedScreen>(BVScreenName::priceAlerts);
    // The wide values are chosen for their low 32 bits: 4294967297 is 2^32 + 1 and -4294967295 is
    // -2^32 + 1, so both would be cut to 1, while 9223372036854775807 would be cut to -1.
    // 2147483647 is the largest int and still passes; 2147483648 is one too many and leaves -7.
    const std::pair<const char*, std::pair<int, int>> cases[] = {
        {"bv://account/transaction/details?a=4294967297", {-7, -7}},
        {"bv://account/transaction/details?a=2147483648", {-7, -7}},
        {"bv://account/transaction/details?a=-2147483649", {-7, -7}},
        {"bv://account/transaction/details?a=9223372036854775807", {-7, -7}},
        {"bv://account/transaction/details?a=2147483647", {2147483647, -7}},
        {"bv://account/transaction/details?a=2", {2, -7}},
        {"bv://trade/watch/setting/detail?a=114&b=4294967297", {-7, -7}},
        {"bv://trade/watch/setting/detail?a=114&b=-4294967295", {-7, -7}},
        {"bv://trade/watch/setting/detail?a=114&b=1", {-7, 1}},
    };
    for (const auto& [route, expected] : cases) {
        indexes.clear();
        // The route still opens its screen; an unusable number costs just the field.
        EXPECT_TRUE(appNavigator().open(QString::fromLatin1(route), &navigation)) << route;
        ASSERT_EQ(indexes.size(), 1) << route;
        EXPECT_EQ(indexes[0], expected) << route;
    }
}

TEST_F(RouteTest, HomeRoutesDecodeAddressesAndDefaultIdentifiers) {
    build("BVActivityDetailViewController");
    build("BVActivityWebViewController");
    EXPECT_TRUE(appNavigator().open("bv://home/active/detail", &navigation));
    // The "?" and "=" that belong to the address are escaped, so b=1 stays inside "a" and the bare
    // "&b=Title" is the route's own second item. Each item is decoded once.
    EXPECT_TRUE(appNavigator().open("bv://home/active/web?a=https%3A%2F%2Fx.example%2Fa%3Fb%3D1&b=Title", &navigation));
    ASSERT_EQ(shown.size(), 2);
    EXPECT_EQ(shown[0].fields, (QVariantMap{{"id", "0"}}));
    EXPECT_EQ(shown[1].fields, (QVariantMap{{"webUrl", "https://x.example/a?b=1"}, {"titleStr", "Title"}}));

    // True means that the route was recognised, not that something was opened. The list checked
    // two lines below holds the second address alone.
    EXPECT_TRUE(appNavigator().open("bv://page/external/open?a=", nullptr)) << "taken, but nothing opens";
    EXPECT_TRUE(appNavigator().open("bv://page/external/open?a=https%3A%2F%2Fx.example", nullptr));
    EXPECT_EQ(opened, (QList<QUrl>{QUrl("https://x.example")}));
}

// Only an https address reaches the desktop; every other scheme is taken and opens nothing.
TEST_F(RouteTest, TheOutsideAddressRouteOpensOnlyHttps) {
    const char* const refused[] = {
        "http%3A%2F%2Fx.example", "file%3A%2F%2F%2Fetc%2Fpasswd", "javascript%3Aalert(1)", "mailto%3Aa%40x.example",
        "tel%3A123", "data%3Atext%2Fhtml%2C%3Cb%3E", "ftp%3A%2F%2Fx.example", "https%3A%2Fno-host", "x.example",
        "smb%3A%2F%2Fx.example%2Fshare",
    };
    // The table also has an https address without a host and a host without a scheme, so having
    // the right scheme, or looking like a site, is not enough by itself.
    for (const char* address : refused) {
        const QString route = QStringLiteral("bv://page/external/open?a=") + QLatin1String(address);
        EXPECT_TRUE(appNavigator().open(route, nullptr)) << address;
        EXPECT_TRUE(opened.isEmpty()) << address;
        // Keeps a failure on one address from being reported again for those after it.
        opened.clear();
    }
    // The scheme is compared without regard to case. QUrl turns it into lower case, which is why
    // the recorded address equals the lower-case one.
    EXPECT_TRUE(appNavigator().open("bv://page/external/open?a=HTTPS%3A%2F%2Fx.example%2Fp%3Fq%3D1", nullptr));
    EXPECT_EQ(opened, (QList<QUrl>{QUrl("https://x.example/p?q=1")}));
}

// A route whose screen needs a session opens the login for a signed-out user, and its screen on
// the same context once a sign-in succeeds; a cancelled sign-in, a later such route or a context
// gone drops it. Other routes open at once.
TEST_F(RouteTest, SignedInRoutesOpenTheLoginFirstAndTheirScreenAfterASignIn) {
    build(BVScreenName::login);
    build(BVScreenName::twoFactor);
    build(BVScreenName::withdrawFunds);
    build(BVScreenName::positionDetail);
    build(BVScreenName::faq);
    sys::NotificationCenter& center = sys::NotificationCenter::defaultCenter();
    // The token is stored before the post, so whoever reacts to the sign-in already finds a
    // session.
    const auto signIn = [&] {
        BVUserDefaults::set(QStringLiteral("tok-1"), BVUserDefaultsKey::token);
        center.post(BVNotificationName::loginSuccess);
    };
    BVAPISession::clearToken();
    // The presentation listed is that of the route's own screen after the sign-in; the login
    // before it is full screen in all three cases.
    const std::pair<const char*, BVRoutePresentation> gated[] = {
        {"bv://account/two/factor", BVRoutePresentation::push},
        {"bv://account/withdraw/funds", BVRoutePresentation::push},
        {"bv://position/order/detail?a=SN9", BVRoutePresentation::pushHidingBottomBar},
    };
    for (const auto& [route, presentation] : gated) {
        SCOPED_TRACE(route);
        // The pass before ended signed in, and with a token still stored the route would skip the
        // login.
        BVAPISession::clearToken();
        shown.clear();
        EXPECT_TRUE(appNavigator().open(route, &navigation));
        ASSERT_EQ(shown.size(), 1);
        EXPECT_EQ(shown[0].presentation, BVRoutePresentation::presentFullScreen) << "the login";
        signIn();
        // The login stays in the list as the first entry, so the waiting screen is the second. It
        // has to keep its own presentation and the context given when the route was opened.
        ASSERT_EQ(shown.size(), 2);
        EXPECT_EQ(shown[1].presentation, presentation);
        EXPECT_EQ(lastContext, &navigation);
        center.post(BVNotificationName::loginSuccess);  // a later sign-in opens nothing more
        EXPECT_EQ(shown.size(), 2);
    }
    // Signed in, the screen opens at once; a public one does signed out too.
    shown.clear();
    // The last pass of the loop left its token stored, so this route opens directly. The token is
    // cleared just after it, for the public route.
    EXPECT_TRUE(appNavigator().open("bv://account/two/factor", &navigation));
    BVAPISession::clearToken();
    EXPECT_TRUE(appNavigator().open("bv://account/faq", &navigation));
    ASSERT_EQ(shown.size(), 2);
    EXPECT_EQ(shown[0].presentation, BVRoutePresentation::push);
    EXPECT_EQ(shown[1].presentation, BVRoutePresentation::push);

    // Cancelled, replaced, or its context gone: nothing opens after the sign-in.
    shown.clear();
    // The cancel comes before the sign-in and drops the waiting route, so the login remains the
    // one screen shown.
    appNavigator().open("bv://account/two/factor", &navigation);
    center.post(BVNotificationName::cancelLogin);
    signIn();
    EXPECT_EQ(shown.size(), 1);
    BVAPISession::clearToken();
    shown.clear();
    appNavigator().open("bv://account/two/factor", &navigation);
    // Takes the place of the route waiting from the line above. If both were kept, the sign-in
    // would bring the count to 4 instead of 3.
    appNavigator().open("bv://account/withdraw/funds", &navigation);
    signIn();
    EXPECT_EQ(shown.size(), 3) << "two logins, then only the later route";
    BVAPISession::clearToken();
    shown.clear();
    {
        // The context is destroyed at the end of this block, while its route still waits for a
        // sign-in. The route must notice that and not open on a dead pointer.
        QObject gone;
        appNavigator().open("bv://account/two/factor", &gone);
    }
    signIn();
    EXPECT_EQ(shown.size(), 1);
    // The token is stored for the whole process, so the test ends signed out.
    BVAPISession::clearToken();
}

TEST_F(RouteTest, UnbuiltScreensAndUnknownRoutesOpenNothing) {
    // A route to a screen this build does not have.
    registerRouteTable({{"bv://test/unbuilt", QLatin1StringView("BVUnbuiltViewController"), {}}});
    // A known route whose screen is not registered fails and leaves a console line.
    EXPECT_FALSE(appNavigator().open("bv://test/unbuilt", &navigation));
    EXPECT_EQ(log.size(), 1) << "one console line for a screen not built yet";
    // A route that the router does not know fails without a line, so the count stays at 1. The log
    // is how the two failures can be told apart.
    EXPECT_FALSE(appNavigator().open("bv://trade/never/registered", &navigation));
    EXPECT_EQ(log.size(), 1);
    EXPECT_TRUE(shown.isEmpty());
}

TEST_F(RouteTest, OutsideInputOpensOnlyRegisteredRoutesAndHttpsAddresses) {
    const std::pair<const char*, bool> cases[] = {
        {"bv://trade/product/detail?a=1", true},
        {"bv://trade/unknown", false},
        {"https://example.com/trade/product/detail", false},
    };
    // The check gives a verdict on the text and opens nothing. An https address is not itself a
    // route, so it is refused even when its path looks like one.
    for (const auto& [route, allowed] : cases) EXPECT_EQ(BVOutsideRoutes::isAllowedFromOutside(route), allowed) << route;

    // Every route that loads the web address in "a", with every kind of address.
    const char* const webRoutes[] = {"bv://main/web", "bv://page/info_webview", "bv://page/webview",
                                     "bv://home/active/web", "bv://page/external/open"};
    // Crossed with the five web routes this makes 50 checks. The verdict has to follow the address
    // alone, so a route that forgot the rule would fail for eight of its ten queries, the empty
    // and the missing address among them.
    const std::pair<const char*, bool> addresses[] = {
        {"?a=https%3A%2F%2Fexample.com%2Fpage", true},
        {"?a=https%3A%2F%2Fexample.com%2Fpage&b=Title", true},
        {"?a=http%3A%2F%2Fexample.com%2Fpage", false},
        {"?a=file%3A%2F%2F%2Fetc%2Fpasswd", false},
        {"?a=javascript%3Aalert(1)&b=x", false},
        {"?a=data%3Atext%2Fhtml%2C%3Cb%3E", false},
        {"?a=https%3A%2Fno-host", false},
        {"?a=example.com%2Fpage", false},
        {"?a=", false},
        {"", false},
    };
    for (const char* route : webRoutes)
        for (const auto& [query, allowed] : addresses) {
            const QString full = QLatin1String(route) + QLatin1String(query);
            EXPECT_EQ(BVOutsideRoutes::isAllowedFromOutside(full), allowed) << full.toStdString();
        }
}

TEST_F(RouteTest, AUniversalLinkWaitsForTheTabShellAndTheLatestReplacesEarlierOnes) {
    build("BVTradeDetailsViewController");
    // The provider reads this member at each call, so links applied from here on find no tab
    // shell.
    selection = {false, nullptr};  // the splash is still the root
    BVAppDelegate::applyResolvedLink("https://brisvale.example/open?page=bv%3A%2F%2Ftrade%2Fproduct%2Fdetail%3Fa%3D1");
    // The page is decoded one level: its escaped "?a=2" stays with the inner route, while the bare
    // "&code=INV" is an item of the link itself.
    BVAppDelegate::applyResolvedLink("https://brisvale.example/open?page=bv%3A%2F%2Ftrade%2Fproduct%2Fdetail%3Fa%3D2&code=INV");
    EXPECT_EQ(BVPendingLinksStore::shared().openPushRoute, "bv://trade/product/detail?a=2");
    // SetUp clears the waiting route but not the code, so the check is that INV did not arrive
    // rather than that no code is held.
    EXPECT_NE(BVPendingLinksStore::shared().deepLinkCode().value(), std::optional<QString>("INV")) << "a page link leaves the code alone";
    EXPECT_TRUE(shown.isEmpty());

    selection = {true, &navigation};
    // With a tab to open on, the link opens at once. The route still waiting with a=2 is not
    // opened along with it, so one screen is shown, holding 3.
    BVAppDelegate::applyResolvedLink("https://brisvale.example/open?page=bv%3A%2F%2Ftrade%2Fproduct%2Fdetail%3Fa%3D3");
    ASSERT_EQ(shown.size(), 1);
    EXPECT_EQ(shown[0].fields, (QVariantMap{{"futureId", "3"}}));

    // An empty page counts as no page, and the link's code is then taken.
    BVAppDelegate::applyResolvedLink("https://brisvale.example/open?page=&code=INV7");
    EXPECT_EQ(BVPendingLinksStore::shared().deepLinkCode().value(), std::optional<QString>("INV7"));
}

TEST_F(RouteTest, QuickActionsOpenTheirRoutesAndTheLaunchActionIsConsumedOnce) {
    build("BVTradeAddViewController");
    // The answer tells whether the action led to a route: "search" opens the add screen, while the
    // unknown "camera" gives false and shows nothing.
    EXPECT_TRUE(BVShortcutItems::handle("search"));
    EXPECT_FALSE(BVShortcutItems::handle("camera"));
    ASSERT_EQ(shown.size(), 1);
    EXPECT_EQ(shown[0].presentation, BVRoutePresentation::pushHidingBottomBar);

    BVShortcutItems::setLaunchType(QStringLiteral("bell"));
    // Taking the type also clears it, so the second call finds nothing.
    EXPECT_EQ(BVShortcutItems::takeLaunchType(), std::optional<QString>("bell"));
    EXPECT_EQ(BVShortcutItems::takeLaunchType(), std::nullopt) << "a rebuilt tab shell does not open it again";
}

} // namespace

#include "RouteTest.moc"
