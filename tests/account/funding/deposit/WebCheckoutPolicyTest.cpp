// The web checkout's decisions: where a page may go, data:image addresses and download names.
#include "account/checkout/BVWebCheckoutPolicy.h"
#include "base/web/BVWebScreenSupport.h"
#include "foundation/routing/BVURLNavigator.h"
#include "kit/web/WebTypes.h"

#include <gtest/gtest.h>

using namespace BVWebCheckoutPolicy;

TEST(WebCheckoutPolicy, NavigationGoesOnlyWhereItIsSafe) {
    const auto opens = [](const QUrl&, const QVariantMap&, QObject*) { return true; };
    for (const char* route : {"bv://account/deposit", "bv://main/web", "bv://page/info_webview"})
        BVURLNavigator::shared().handle(QString::fromLatin1(route), opens);
    const struct { const char* url; bool download; Decision decision; } cases[] = {
        {"https://pay.example/order/1", false, Decision::allow},
        {"HTTPS://pay.example/order/1", false, Decision::allow},
        {"https://pay.example/receipt.pdf", true, Decision::download},
        {"http://127.0.0.1:8080/pay/1", false, Decision::allow},
        {"http://localhost/pay/1", false, Decision::allow},
        {"http://pay.example/order/1", false, Decision::refuse},
        {"file:///etc/passwd", false, Decision::refuse},
        {"javascript:alert(1)", false, Decision::refuse},
        {"data:image/png;base64,AAAA", false, Decision::saveDataImage},
        {"about:blank", false, Decision::allow},
        {"bv://account/deposit", false, Decision::openRoute},
        // the outside-route guard: registered routes only, a web route only with an https address
        {"bv://nowhere/registered", false, Decision::refuse},
        {"bv://main/web?a=https%3A%2F%2Fpay.example%2F", false, Decision::openRoute},
        {"bv://main/web?a=file%3A%2F%2F%2Fetc%2Fpasswd", false, Decision::refuse},
        {"bv://page/info_webview?a=http%3A%2F%2F192.168.1.1%2Fadmin", false, Decision::refuse},
        {"bv://page/info_webview?a=http%3A%2F%2F127.0.0.1%2Fpages%2F", false, Decision::refuse},
        {"bv://dev/screen?a=BVMarginLevelViewController", false, Decision::refuse},
        {"coinpocket://pay?to=T1", false, Decision::openOutside},
        {"", false, Decision::allow},
    };
    for (const auto& c : cases) EXPECT_EQ(decideNavigation(QUrl(c.url), c.download), c.decision) << c.url;
    EXPECT_TRUE(showsPadlock(QUrl("https://pay.example")));
    EXPECT_FALSE(showsPadlock(QUrl("http://127.0.0.1/pay")));
    EXPECT_TRUE(mayOpenInBrowser(QUrl("https://pay.example/1")));
    EXPECT_FALSE(mayOpenInBrowser(QUrl("http://127.0.0.1/pay")));
    EXPECT_FALSE(mayOpenInBrowser(QUrl("wallet://pay")));
    EXPECT_EQ(decideResponse(false), Decision::download);
    EXPECT_EQ(decideResponse(true), Decision::allow);
}

TEST(WebCheckoutPolicy, DataImagesDownloadsAndIgnoredErrors) {
    EXPECT_EQ(dataImageBytes("data:image/png;base64,aGVs\nbG8="), QByteArray("hello"));
    EXPECT_EQ(dataImageBytes("data:image/svg+xml,%3Csvg%2F%3E"), QByteArray("<svg/>"));
    EXPECT_FALSE(dataImageBytes("data:image/png;base64"));
    EXPECT_FALSE(dataImageBytes("data:text/plain,hi"));
    EXPECT_FALSE(dataImageBytes("https://pay.example/a.png"));

    const struct { const char* name; const char* extension; } names[] = {
        {"QR.PNG", "png"}, {"code.jpeg", "jpeg"}, {"receipt", "png"}, {"file.abcdef", "png"}, {"a.b.Gif", "gif"}, {"", "png"},
    };
    for (const auto& n : names) EXPECT_EQ(downloadExtension(n.name), n.extension) << n.name;

    // The error view stays away for a cancelled load, an unsupported address and a load that became
    // a download; every other failure shows it.
    using Kind = kit::WebError::Kind;
    const std::pair<Kind, bool> kinds[] = {{Kind::Cancelled, true}, {Kind::UnsupportedURL, true}, {Kind::Interrupted, true},
                                           {Kind::TimedOut, false}, {Kind::Network, false}, {Kind::Certificate, false},
                                           {Kind::HTTP, false}, {Kind::Other, false}};
    for (const auto& [kind, ignored] : kinds)
        EXPECT_EQ(BVWebScreen::isIgnoredLoadError({kind, QStringLiteral("connection"), -3, QString()}), ignored) << int(kind);
}

// The server's answer reaches the console with its status and address, never with the query or
// the user info where tokens travel.
TEST(WebCheckoutPolicy, TheLoggedResponseNamesTheStatusAndTheAddressWithoutItsSecrets) {
    const struct {
        int status;
        const char* url;
        const char* logged;
    } cases[] = {
        {200, "https://pay.example/order/7?token=s3cr3t&sign=abc#top", "200 - https://pay.example/order/7"},
        {404, "http://127.0.0.1:8080/pay/9?session=1", "404 - http://127.0.0.1:8080/pay/9"},
        {502, "https://user:pass@pay.example/", "502 - https://pay.example/"},
        {500, "", "500 - "},
    };
    for (const auto& c : cases) EXPECT_EQ(loggedResponse(c.status, QUrl(c.url)), c.logged) << c.url;
}
