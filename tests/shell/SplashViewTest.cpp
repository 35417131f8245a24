// The splash screen's own views: the slogan in every language, the covers' card on each device,
// the launch animation and what covers it until the network is there.
#include "base/display/ScreenMetrics.h"
#include "base/text/AppFont.h"
#include "kit/anim/Clock.h"
#include "kit/app/Application.h"
#include "kit/control/Button.h"
#include "kit/image/ImageView.h"
#include "kit/lottie/LottieAnimation.h"
#include "kit/lottie/LottieView.h"
#include "kit/text/Label.h"
#include "kit/theme/Theme.h"
#include "kit/controller/Window.h"
#include "rx/Rx.h"
#include "rx/TestScheduler.h"
#include "shell/startup/BVSplashViewModel.h"
#include "shell/startup/BVStartupResults.h"
#include "shell/ui/BVErrorCoverView.h"
#include "shell/ui/BVSplashView.h"
#include "socket/endpoints/BVSocketEndpoints.h"
#include "support/FakeRequests.h"
#include "support/TestSupport.h"
#include "sys/Localization.h"
#include "sys/Reachability.h"

#include <QUrl>
#include <gtest/gtest.h>

namespace {

// The slogan is the language's own, or the English one in a language without it; never the lookup key.
TEST(SplashView, TheSloganIsNeverTheRawKey) {
    const QString saved = sys::Localization::language();
    struct Case {
        const char* language;
        QString slogan;
    };
    const Case cases[] = {
        {"en", "Brisvale is your best choice"},
        {"de", "Brisvale ist deine beste Wahl"},
        {"zh-Hans", "Brisvale是您的最佳选择"},
        {"no-such-language", "Brisvale is your best choice"},
        {"zh-HK", "Brisvale is your best choice"},  // no table, and the source is only a key
    };
    for (const Case& c : cases) {
        sys::Localization::setLanguage(QLatin1String(c.language));
        BVSplashView splash(std::make_shared<BVSplashViewModel>());
        QStringList texts;
        for (kit::View* v : splash.subviews())
            if (auto* label = qobject_cast<kit::Label*>(v)) texts.append(label->text());
        EXPECT_EQ(texts, QStringList{c.slogan}) << c.language;
    }
    // In the app's font at the scaled 14 points.
    kit::Window window;
    auto* splash = new BVSplashView(std::make_shared<BVSplashViewModel>());
    window.setContentView(splash);
    window.layoutIfNeeded();
    const kit::Label* slogan = splash->findChild<kit::Label*>(QString(), Qt::FindDirectChildrenOnly);
    ASSERT_TRUE(slogan);
    EXPECT_EQ(slogan->font().family(), appFont(scaledToWidth(14)).family());
    EXPECT_DOUBLE_EQ(slogan->font().pointSizeF(), appFont(scaledToWidth(14)).pointSizeF());
    sys::Localization::setLanguage(saved);
}

// The card keeps its design width of 360 on tablets and spans the screen less a margin on phones,
// in either orientation.
TEST(SplashView, TheCoverCardIsSizedForTheDevice) {
    struct Case {
        kit::DeviceProfile profile;
        kit::Orientation orientation;
        double cardWidth;
    } cases[] = {
        {kit::DeviceProfile::phone(), kit::Orientation::Portrait, 375 - 58},
        {kit::DeviceProfile::phoneCompact(), kit::Orientation::Portrait, 375 - 58},
        {kit::DeviceProfile::phone(), kit::Orientation::Landscape, 812 - 58},
        {kit::DeviceProfile::tablet(), kit::Orientation::Portrait, 360},
        {kit::DeviceProfile::tablet(), kit::Orientation::Landscape, 360},
    };
    for (const Case& c : cases)
        for (auto kind : {BVErrorCoverView::Kind::noNetwork, BVErrorCoverView::Kind::serverBusy}) {
            kit::Window window(c.profile, c.orientation);
            window.makeKey();
            auto* cover = new BVErrorCoverView(kind);
            window.addSubview(cover);
            cover->setFrame(window.bounds());
            window.layoutIfNeeded();
            const kit::View* card = cover->subviews().front();
            EXPECT_NEAR(card->frame().width(), c.cardWidth, 1e-6) << c.profile.name.toStdString() << int(c.orientation);
            EXPECT_NEAR(card->frame().center().x(), window.bounds().center().x(), 1e-6);
        }
}

// A splash in a phone window whose load never answers: what the user sees while it waits.
struct WaitingSplash {
    std::shared_ptr<bvtest::FakeRequests> requests = std::make_shared<bvtest::FakeRequests>();
    BVStartupResults results{BVStartupResults::Stores::live(), BVStartupResults::Streams{[] {}, [] {}}};
    kit::Window window;
    BVSplashView* splash;

    WaitingSplash() {
        requests->respond = [](const BVAPI&) { return std::optional(rx::never<sys::JSON>().asSingle()); };
        splash = new BVSplashView(std::make_shared<BVSplashViewModel>(requests, results, [] { return false; }));
        window.setContentView(splash);
        window.makeKeyAndVisible();
        window.layoutIfNeeded();
    }
};

// Until the network is reported the logo covers the place of the animation; the first connection
// takes the cover away and plays the animation of the look once, and then in endless loops.
TEST(SplashView, TheLaunchAnimationPlaysOnceAndThenLoops) {
    using Connection = sys::Reachability::Connection;
    const struct {
        int theme;
        const char* animation;
    } cases[] = {{0, "launch_lt"}, {1, "launch"}};
    for (const auto& c : cases) {
        auto clock = rx::TestScheduler::make();
        kit::Clock::Mock mock{clock};
        kit::Theme::setIndex(c.theme);
        sys::Reachability::shared().setConnection(Connection::Unavailable);
        WaitingSplash shown;
        kit::LottieView* animation = shown.splash->loadingView();
        ASSERT_TRUE(animation->animation()) << c.animation << " is in the resources";
        EXPECT_EQ(animation->animationName(), QLatin1String(c.animation));
        BVSplashNoNetworkView* cover = shown.splash->noNetworkView();
        EXPECT_TRUE(cover->isVisible()) << "the logo covers the splash until the network is reported";
        EXPECT_EQ(cover->logoImageView()->frame(), animation->frame()) << "the logo waits where the animation plays";
        EXPECT_FALSE(animation->isAnimationPlaying());

        shown.splash->start();
        EXPECT_TRUE(cover->coverView()->isVisible()) << "offline: the no-network card shows";
        sys::Reachability::shared().setConnection(Connection::WiFi);
        EXPECT_FALSE(cover->isVisible());
        EXPECT_TRUE(animation->isAnimationPlaying());
        EXPECT_EQ(animation->loopMode(), kit::LottieLoopMode::PlayOnce);
        clock->advanceBy(std::chrono::milliseconds(int(animation->cycleDuration() * 1000) + 50));
        EXPECT_TRUE(animation->isAnimationPlaying()) << "the first play ends in a loop";
        EXPECT_EQ(animation->loopMode(), kit::LottieLoopMode::Loop);
    }
}

// The no-network card's button opens the app's page of the system settings.
TEST(SplashView, TheNoNetworkButtonOpensTheSystemSettings) {
    sys::Reachability::shared().setConnection(sys::Reachability::Connection::Unavailable);
    QList<QUrl> opened;
    kit::Application::shared().setSettingsOpener([&opened](const QUrl& url) {
        opened.append(url);
        return true;
    });
    WaitingSplash shown;
    shown.splash->start();
    BVErrorCoverView* card = shown.splash->noNetworkView()->coverView();
    ASSERT_TRUE(card->isVisible());
    kit::Button* button = card->findChild<kit::Button*>();
    ASSERT_TRUE(button);
    EXPECT_EQ(button->title(), sys::localized(QStringLiteral("设置")));
    bvtest::tap(button, button->rect().center());
    kit::Application::shared().setSettingsOpener({});
    ASSERT_EQ(opened.size(), 1);
    EXPECT_EQ(opened.front().scheme(), QStringLiteral("app-settings"));
    EXPECT_TRUE(shown.requests->sent.isEmpty()) << "still offline: no load";
}

// The covers take the colours of the look: a light veil and a dark card over the dark theme, a dark
// veil and a white card over the light one; switching the theme re-colours a cover on screen.
TEST(SplashView, TheCoversFollowTheLook) {
    struct Case {
        int theme;
        QColor veil, card, text;
    };
    const Case cases[] = {{0, QColor(255, 255, 255, 128), QColor(32, 34, 43), QColor(255, 255, 255)},
                          {1, QColor(0, 0, 0, 128), QColor(255, 255, 255), QColor(0x33, 0x33, 0x33)},
                          {0, QColor(255, 255, 255, 128), QColor(32, 34, 43), QColor(255, 255, 255)}};
    kit::Theme::setIndex(1);
    for (auto kind : {BVErrorCoverView::Kind::noNetwork, BVErrorCoverView::Kind::serverBusy}) {
        kit::Window window;
        auto* cover = new BVErrorCoverView(kind);
        window.setContentView(cover);
        window.makeKeyAndVisible();
        for (const Case& c : cases) {
            kit::Theme::setIndex(c.theme);
            const kit::View* card = cover->subviews().front();
            EXPECT_EQ(cover->backgroundColor(), c.veil) << c.theme;
            EXPECT_EQ(card->backgroundColor(), c.card) << c.theme;
            const auto labels = card->findChildren<kit::Label*>(QString(), Qt::FindDirectChildrenOnly);
            ASSERT_EQ(labels.size(), 2);
            for (const kit::Label* label : labels) EXPECT_EQ(label->textColor(), c.text) << c.theme << label->text().toStdString();
        }
    }
}

// The animation plays under the top, 100 points narrower than the screen, in the proportions of the
// device's picture; online at launch, the no-network card never shows and the logo goes at once.
TEST(SplashView, TheAnimationAreaFollowsTheDeviceAndAnOnlineLaunchShowsNoCard) {
    struct Case {
        kit::DeviceProfile profile;
        double width;
        double height;
    } cases[] = {
        {kit::DeviceProfile::phone(), 375 - 100, (375 - 100) * 366 / 572.0},
        {kit::DeviceProfile::phoneCompact(), 375 - 100, (375 - 100) * 366 / 572.0},
        {kit::DeviceProfile::tablet(), 768 - 100, (768 - 100) * 211 / 932.0},
    };
    for (const Case& c : cases) {
        sys::Reachability::shared().setConnection(sys::Reachability::Connection::WiFi);
        auto requests = std::make_shared<bvtest::FakeRequests>();
        requests->respond = [](const BVAPI&) { return std::optional(rx::never<sys::JSON>().asSingle()); };
        BVStartupResults results(BVStartupResults::Stores::live(), BVStartupResults::Streams{[] {}, [] {}});
        kit::Window window(c.profile);
        window.makeKey();
        auto* splash = new BVSplashView(std::make_shared<BVSplashViewModel>(requests, results, [] { return false; }));
        window.setContentView(splash);
        window.makeKeyAndVisible();
        window.layoutIfNeeded();
        const QRectF area = splash->loadingView()->frame();
        EXPECT_DOUBLE_EQ(area.top(), 180) << c.profile.name.toStdString();
        EXPECT_DOUBLE_EQ(area.width(), c.width) << c.profile.name.toStdString();
        EXPECT_NEAR(area.height(), c.height, 1e-9) << c.profile.name.toStdString();
        EXPECT_DOUBLE_EQ(area.center().x(), window.bounds().center().x());
        splash->start();
        // A card once shown stays until the whole cover goes: hidden now, it never showed.
        EXPECT_TRUE(splash->noNetworkView()->coverView()->isHidden()) << "online at launch: no card";
        EXPECT_FALSE(splash->noNetworkView()->isVisible());
        EXPECT_EQ(requests->count(BVCase::socketConfig), 1);
    }
}

} // namespace
