// The identity prompt that a trade request of an unverified user leads to (market lists, the
// instrument page): the not-verified sheet with the deposit-and-trade reason; its verify button
// closes it, then opens the form or the status page by the verification state.
#include "base/popup/BVAlertsNotPassedViewController.h"
#include "base/sheet/BVPanModal.h"
#include "foundation/routing/BVURLNavigator.h"
#include "kit/text/Label.h"
#include "kit/control/Button.h"
#include "kit/controller/NavigationController.h"
#include "support/TestSupport.h"
#include "support/WindowTest.h"
#include "support/Taps.h"
#include "sys/Localization.h"
#include "trade/market/BVMarketListActions.h"

#include <cmath>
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
        bvtest::tapOn(window.get(), verify);
        run();
        EXPECT_EQ(page->presentedViewController(), nullptr);
        ASSERT_EQ(opened.size(), 1u) << c.status;
        EXPECT_EQ(opened[0].first, c.route);
        EXPECT_EQ(opened[0].second, navigation);
        appNavigator().reset();
    }
}

// The sheet is the title and the reason tall plus 300: no reason leaves the subtitle empty, a long
// one wraps and the sheet grows by it, the buttons always in sight. "Not now" closes it without the
// completion; the verify button without a completion only closes it.
TEST_F(VerifyTipSheet, ItsHeightFollowsTheReasonAndItsButtonsStayInSight) {
    auto* page = new kit::ViewController;
    window->setRootViewController(new kit::NavigationController(page));
    window->makeKeyAndVisible();
    run();
    const QString sentence = sys::localized(QStringLiteral("完成身份验证即可开启盯盘提醒功能"));
    const std::optional<QString> reasons[] = {std::nullopt, sentence, (sentence + QLatin1Char(' ')).repeated(5)};
    std::optional<double> plainHeight;
    for (const auto& reason : reasons) {
        auto* sheet = new BVAlertsNotPassedViewController;
        sheet->tipsStr = reason;
        int completions = 0;
        sheet->completion = [&completions] { ++completions; };
        presentPanModal(page, sheet);
        run();
        const double height = sheet->longForm().value;
        EXPECT_EQ(sheet->subTitleLabel()->text(), reason.value_or(QString()));
        if (!reason) plainHeight = height;
        else EXPECT_NEAR(height - *plainHeight, std::ceil(sheet->subTitleLabel()->frame().height()), 1.0);
        for (kit::Button* button : {sheet->checkButton(), sheet->notCheckButton()}) {
            const QRectF shown = button->convertRect(button->bounds(), nullptr);
            EXPECT_LE(shown.bottom(), window->bounds().height() - 34 + 0.5) << "above the home indicator";
            EXPECT_GE(shown.top(), sheet->subTitleLabel()->convertRect(sheet->subTitleLabel()->bounds(), nullptr).bottom());
        }
        if (reason && reason->size() > sentence.size() + 1) {
            EXPECT_GT(sheet->subTitleLabel()->frame().height(), 2 * sheet->subTitleLabel()->font().pointSizeF()) << "wraps";
        }
        kit::Button* notNow = sheet->notCheckButton();
        bvtest::tapOn(window.get(), notNow);
        run();
        EXPECT_EQ(page->presentedViewController(), nullptr);
        EXPECT_EQ(completions, 0);
    }
    auto* bare = new BVAlertsNotPassedViewController;
    presentPanModal(page, bare);
    run();
    kit::Button* verify = bare->checkButton();
    bvtest::tapOn(window.get(), verify);
    run();
    EXPECT_EQ(page->presentedViewController(), nullptr) << "with no completion it only closes";
}
