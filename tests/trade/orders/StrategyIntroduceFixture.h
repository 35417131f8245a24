#pragma once
// The AI pattern introduction page pushed over a root screen, with the web backend the test chooses,
// and the page addresses it is configured with.
#include "foundation/models/home/BVWebViewUrlConfig.h"
#include "foundation/stores/BVAppInfoStore.h"
#include "kit/controller/NavigationController.h"
#include "kit/theme/Theme.h"
#include "kit/web/RecordingWebBackend.h"
#include "kit/controller/Screenshot.h"
#include "kit/controller/Window.h"
#include "rx/BehaviorRelay.h"
#include "support/TestSupport.h"
#include "trade/strategies/ai/BVAIStrategyIntroduceViewController.h"

#include <QCoreApplication>
#include <QPointer>
#include <gtest/gtest.h>

namespace bvtest {

inline BVWebViewUrlConfig patternPagesAt(const QString& address) {
    BVWebViewUrlConfig config;
    config.aiPattern.url = address;
    return config;
}

// The introduction pushed over a root screen, with the web backend the test chooses.
struct IntroducePage {
    kit::RecordingWebBackend* backend = nullptr;
    kit::WebView::BackendMaker before;
    std::unique_ptr<kit::Window> window;
    kit::NavigationController* navigation = nullptr;
    QPointer<BVAIStrategyIntroduceViewController> screen;

    explicit IntroducePage(const QString& index, bool recording = true) {
        if (recording)
            before = kit::WebView::setBackendMaker([this] {
                auto made = std::make_unique<kit::RecordingWebBackend>();
                backend = made.get();
                return made;
            });
        window = std::make_unique<kit::Window>(kit::DeviceProfile::phone());
        navigation = new kit::NavigationController(new kit::ViewController);
        window->setRootViewController(navigation);
        window->makeKeyAndVisible();
        screen = new BVAIStrategyIntroduceViewController;
        screen->setIndex(index);
        navigation->pushViewController(screen, false);
        window->layoutIfNeeded();
    }
    ~IntroducePage() {
        window.reset();
        kit::WebView::setBackendMaker(before);
        BVAppInfoStore::shared().webUrlConfigs().accept(std::nullopt);
        kit::Theme::setIndex(0);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    int depth() const { return int(navigation->viewControllers().size()); }
    // To $BV_SCREENSHOT_DIR, else the test's data folder.
    void picture(const QString& theme) {
        const QString dir = bvtest::shotsFolder();
        window->layoutIfNeeded();
        EXPECT_TRUE(kit::saveScreenshot(kit::renderView(window.get(), 2), QStringLiteral("%1/strategy-introduce-phone-%2.png").arg(dir, theme)));
    }
};

} // namespace bvtest
