// The identity prompt that a trade request of an unverified user leads to (market lists, the
// instrument page): the not-verified sheet with the deposit-and-trade reason; its verify button
// closes it, then opens the form or the status page by the verification state.
#include "base/popup/BVAlertsNotPassedViewController.h"
#include "foundation/routing/BVURLNavigator.h"
#include "kit/text/Label.h"
#include "kit/control/Button.h"
#include "kit/controller/NavigationController.h"
#include "support/TestSupport.h"
#include "support/WindowTest.h"
#include "sys/Localization.h"
#include "trade/market/BVMarketListActions.h"

#include <gtest/gtest.h>

namespace {
struct VerifyTipSheet : bvtest::WindowTest {};
} // namespace

TEST_F(VerifyTipSheet, TheSheetsVerifyButtonOpensTheRouteOfTheState) {
    const struct {
        const char* status;
        const char* route;
    } cases[] = {{"3", "bv://account/user/real/name/verifi"}, {"2", "bv://account/verification/status"}};
    for (const auto& c : cases) {
        auto* page = new kit::ViewController;
        auto* navigation = new kit::NavigationController(page);
        window->setRootViewController(navigation);
        window->makeKeyAndVisible();
        run();
        std::vector<std::pair<QString, QObject*>> opened;
        appNavigator().handle(QString::fromLatin1(c.route), [&](const QUrl& url, const QVariantMap&, QObject* context) {
            opened.emplace_back(url.toString(), context);
            return true;
        });
        BVMarketListActions::showVerifyTip(page, QString::fromLatin1(c.status));
        run();
        auto* sheet = qobject_cast<BVAlertsNotPassedViewController*>(page->presentedViewController());
        ASSERT_NE(sheet, nullptr) << c.status;
        EXPECT_EQ(sheet->subTitleLabel()->text(), sys::localized(QStringLiteral("完成身份认证即可入金交易，投资全球")));
        EXPECT_TRUE(opened.empty());
        kit::Button* verify = sheet->checkButton();
        bvtest::tap(window.get(), verify->convertRect(verify->bounds(), nullptr).center());
        run();
        EXPECT_EQ(page->presentedViewController(), nullptr);
        ASSERT_EQ(opened.size(), 1u) << c.status;
        EXPECT_EQ(opened[0].first, c.route);
        EXPECT_EQ(opened[0].second, navigation);
        appNavigator().reset();
    }
}
