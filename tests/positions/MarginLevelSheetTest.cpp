// The margin-level rules sheet driven by taps: "调整资产" closes it and then hands the decision back
// (the demo account to `demoCompletion`, a real one to `completion` with the verification state);
// "知道了" only closes it. Both buttons are as wide as their titles and 60 on either side.
#include "base/sheet/BVPanModal.h"
#include "foundation/records/BVUserModel.h"
#include "foundation/stores/BVAccountStore.h"
#include "foundation/stores/BVSessionStore.h"
#include "kit/text/Label.h"
#include "kit/control/Button.h"
#include "kit/controller/NavigationController.h"
#include "kit/controller/Window.h"
#include "kit/scroll/ScrollView.h"
#include "base/display/ScreenMetrics.h"
#include "positions/sheets/BVMarginLevelViewController.h"
#include "support/TestSupport.h"
#include "support/WindowTest.h"
#include "sys/Localization.h"

#include <gtest/gtest.h>

namespace {

struct MarginLevelSheetTest : bvtest::WindowTest {};

} // namespace

TEST_F(MarginLevelSheetTest, AdjustClosesThenHandsTheAccountsChoiceBackAndGotItOnlyCloses) {
    const struct {
        const char* button;
        const char* demoMode;
        std::optional<QString> realName;  // the stored user's verification state, none without a user
        int demoCalls;
        QStringList depositCalls;
    } cases[] = {
        {"调整资产", "1", QStringLiteral("0"), 1, {}},
        {"调整资产", "0", QStringLiteral("2"), 0, {QStringLiteral("2")}},
        {"调整资产", "0", std::nullopt, 0, {QString()}},
        {"知道了", "0", QStringLiteral("1"), 0, {}},
    };
    for (const auto& c : cases) {
        BVSessionStore session;
        BVAccountStore account;
        account.demoAccount().accept(QString::fromUtf8(c.demoMode));
        if (c.realName) {
            BVUserModel user;
            user.isRealName = *c.realName;
            session.userModel().accept(user);
        }
        auto* page = new kit::ViewController;
        window->setRootViewController(new kit::NavigationController(page));
        window->makeKeyAndVisible();
        run();
        auto* sheet = new BVMarginLevelViewController(&session, &account);
        int demoCalls = 0;
        QStringList depositCalls;
        bool closedFirst = true;
        sheet->demoCompletion = [&] {
            ++demoCalls;
            closedFirst = closedFirst && !page->presentedViewController();
        };
        sheet->completion = [&](const QString& state) {
            depositCalls << state;
            closedFirst = closedFirst && !page->presentedViewController();
        };
        presentPanModal(page, sheet);
        run();
        ASSERT_EQ(page->presentedViewController(), sheet);
        for (const char* title : {"调整资产", "知道了"}) {
            kit::Button* button = bvtest::buttonTitled(sheet, title);
            ASSERT_NE(button, nullptr) << title;
            EXPECT_NEAR(button->frame().width(), button->titleLabel()->sizeThatFits({1000, 100}).width() + 120, 2) << title;
            EXPECT_NEAR(button->frame().center().x(), sheet->view()->bounds().center().x(), 1) << title;
        }
        kit::Button* button = bvtest::buttonTitled(sheet, c.button);
        bvtest::tap(window.get(), button->convertRect(button->bounds(), nullptr).center());
        run(1000);
        EXPECT_EQ(page->presentedViewController(), nullptr) << c.button << " " << c.demoMode;
        EXPECT_EQ(demoCalls, c.demoCalls) << c.button << " " << c.demoMode;
        EXPECT_EQ(depositCalls, c.depositCalls) << c.button << " " << c.demoMode;
        EXPECT_TRUE(closedFirst) << "the decision is handed back once the sheet has gone";
    }
}

// On either phone the sheet's text scrolls to its end: the last heading and its paragraph stand
// whole inside the visible part of the scroll once it is scrolled down as far as it goes.
TEST_F(MarginLevelSheetTest, TheLastHeadingAndParagraphScrollIntoSightOnEitherPhone) {
    for (const kit::DeviceProfile& profile : {kit::DeviceProfile::phone(), kit::DeviceProfile::phoneCompact()}) {
        window = std::make_unique<kit::Window>(profile);
        forgetDeviceFacts();
        BVSessionStore session;
        BVAccountStore account;
        auto* page = new kit::ViewController;
        window->setRootViewController(page);
        window->makeKeyAndVisible();
        run();
        auto* sheet = new BVMarginLevelViewController(&session, &account);
        presentPanModal(page, sheet);
        run();
        auto* scroll = sheet->view()->findChild<kit::ScrollView*>();
        ASSERT_NE(scroll, nullptr);
        EXPECT_LE(scroll->convertRect(scroll->bounds(), nullptr).bottom(), window->bounds().height() + 0.5);
        // Fingers push the text up, each held a moment before it lets go, until it goes no further.
        const QRectF area = scroll->convertRect(scroll->bounds(), nullptr);
        for (int drag = 0; drag < 4; ++drag) {
            const double x = area.center().x(), from = area.bottom() - 20;
            bvtest::mouse(window.get(), QEvent::MouseButtonPress, {x, from});
            for (double y = from; y >= area.top() + 20; y -= 10) {
                run(16);
                bvtest::mouse(window.get(), QEvent::MouseMove, {x, y});
            }
            run(200);
            bvtest::mouse(window.get(), QEvent::MouseButtonRelease, {x, area.top() + 20});
            run(2000);
        }
        EXPECT_EQ(page->presentedViewController(), sheet) << "pushing the text up leaves the sheet open";
        EXPECT_NEAR(scroll->contentOffset().y(), std::max(0.0, scroll->contentSize().height() - scroll->bounds().height()), 1);
        QList<kit::Label*> blocks;
        for (kit::View* v : scroll->subviews())
            if (auto* label = qobject_cast<kit::Label*>(v); label && !label->text().isEmpty()) blocks.append(label);
        ASSERT_GE(blocks.size(), 2);
        const QRectF seen = scroll->convertRect(scroll->bounds(), nullptr);
        for (kit::Label* last : {blocks[blocks.size() - 2], blocks.back()}) {
            const QRectF at = last->convertRect(last->bounds(), nullptr);
            EXPECT_GE(at.top(), seen.top() - 0.5) << profile.name.toStdString();
            EXPECT_LE(at.bottom(), seen.bottom() + 0.5) << profile.name.toStdString() << " " << last->text().toStdString();
            EXPECT_GE(last->bounds().height(), last->sizeThatFits({last->bounds().width(), 10000}).height() - 0.5) << "not cut";
        }
        sheet->dismiss(false);
        run();
    }
    window = std::make_unique<kit::Window>();
    forgetDeviceFacts();
}
