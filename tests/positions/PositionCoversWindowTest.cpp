// The covers of the positions tab driven by taps in a window: the unverified cover's button leads
// by the user's verification state (and waits for a user record), its service button to customer
// service, each from the screen's navigation; the signed-out cover's button to sign-in.
#include "foundation/models/account/BVUserModel.h"
#include "foundation/routing/BVURLNavigator.h"
#include "foundation/stores/BVSessionStore.h"
#include "kit/text/Label.h"
#include "kit/control/Button.h"
#include "kit/controller/NavigationController.h"
#include "positions/list/BVPositionStateViews.h"
#include "rx/BehaviorRelay.h"
#include "support/TestSupport.h"
#include "support/WindowTest.h"
#include "support/Taps.h"
#include "sys/Localization.h"

#include <QUrl>
#include <gtest/gtest.h>
#include <memory>
#include <optional>
#include <utility>

namespace {

// Puts a cover on a screen in a window, taps its buttons and records which routes open and with
// which context object. SetUp() registers a recording handler for the four routes, so a tap ends
// in the two logs. cover() and tap() both let pending work run before they return, so results can
// be read directly afterwards. The navigator and the session store are shared between tests, and
// TearDown() empties both.
struct PositionCoversWindow : bvtest::WindowTest {
    kit::ViewController* screen = new kit::ViewController;
    kit::NavigationController* navigation = new kit::NavigationController(screen);
    // The route handlers hold their own copies of both pointers, so the logs live as long as a
    // handler does and no handler refers to the fixture itself.
    std::shared_ptr<QStringList> opened = std::make_shared<QStringList>();
    std::shared_ptr<QList<QObject*>> contexts = std::make_shared<QList<QObject*>>();

    void SetUp() override {
        for (const char* route : {"bv://account/verification/status", "bv://account/user/real/name/verifi", "bv://account/customer/service",
                                  "bv://user/login"})
            BVURLNavigator::shared().handle(QString::fromLatin1(route), [opened = opened, contexts = contexts](const QUrl& url, const QVariantMap&, QObject* context) {
                opened->append(url.toString());
                contexts->append(context);
                return true;
            });
        window->setRootViewController(navigation);
        window->makeKeyAndVisible();
        run();
    }
    void TearDown() override {
        BVURLNavigator::shared().reset();
        BVSessionStore::shared().userModel().accept(std::nullopt);
        WindowTest::TearDown();
    }
    template <class Cover, class... Args>
    Cover* cover(Args&&... args) {
        auto* view = new Cover(std::forward<Args>(args)...);
        screen->view()->addSubview(view);
        // Sized before run(), so the buttons are laid out by the time a tap looks for them.
        view->setFrame(screen->view()->bounds());
        run();
        return view;
    }
    void tap(kit::View* v) {
        bvtest::tapOn(window.get(), v);
        run();
    }
};

} // namespace

TEST_F(PositionCoversWindow, TheUnverifiedCoverLeadsByTheUsersStateAndToCustomerService) {
    const struct {
        std::optional<const char*> isRealName;  // none: no user record yet
        const char* title;
        const char* route;  // of the button, none without a user
    } cases[] = {
        {std::nullopt, "", nullptr},
        {"0", "审核中", "bv://account/verification/status"},
        {"3", "身份验证未完成", "bv://account/user/real/name/verifi"},
        {"2", "身份认证未通过", "bv://account/user/real/name/verifi"},
    };
    for (const auto& c : cases) {
        const std::string name = c.isRealName ? *c.isRealName : "none";
        // The user state is in place before the cover is made, which reads it from the observable
        // passed to it.
        if (c.isRealName) {
            BVUserModel user;
            user.isRealName = QString::fromLatin1(*c.isRealName);
            BVSessionStore::shared().userModel().accept(user);
        } else {
            BVSessionStore::shared().userModel().accept(std::nullopt);
        }
        auto* view = cover<BVPositionUnverifiedView>(BVSessionStore::shared().userModel().asObservable());
        // An empty title is compared with an empty string directly, without looking up a
        // translation for empty text.
        EXPECT_EQ(view->titleLabel()->text(), *c.title ? sys::localized(QString::fromUtf8(c.title)) : QString()) << name;
        opened->clear();
        contexts->clear();
        tap(view->sureButton());
        // Without a user record the button opens nothing; "0" leads to the status route, "3" and
        // "2" to the name verification.
        EXPECT_EQ(*opened, c.route ? QStringList{QString::fromLatin1(c.route)} : QStringList()) << name;
        // The service button is found by its localized title. Its route must end the log, after
        // the main button's route if there was one.
        for (kit::Button* button : view->findChildren<kit::Button*>())
            if (button->title() == sys::localized(QStringLiteral("联系客服"))) tap(button);
        EXPECT_EQ(opened->last(), QStringLiteral("bv://account/customer/service")) << name;
        for (QObject* context : *contexts) EXPECT_EQ(context, navigation) << name;
        view->removeFromSuperview();
        view->deleteLater();
        // Carries out the deletion now, so the next case starts without the old cover.
        flushDeletes();
    }
}

TEST_F(PositionCoversWindow, TheSignedOutCoversButtonOpensSignInFromTheScreen) {
    auto* view = cover<BVPositionUnloggedView>();
    tap(view->loginButton());
    EXPECT_EQ(*opened, QStringList{QStringLiteral("bv://user/login")});
    ASSERT_EQ(contexts->size(), 1);
    // The unverified cover hands over the navigation controller instead; here the context is the
    // screen inside it.
    EXPECT_EQ(contexts->first(), screen) << "the screen that shows the cover";
}
