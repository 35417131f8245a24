// The AI pattern introduction screen on the web engine with the simulator's real pages: its page
// takes the theme, its "Trade now" button closes the screen, and its pictures on phone and tablet,
// dark and light, and in Arabic.
#include "WebFixture.h"

#include "foundation/BVLanguageManager.h"
#include "foundation/models/home/BVWebViewUrlConfig.h"
#include "foundation/stores/BVAppInfoStore.h"
#include "kit/theme/Theme.h"
#include "kit/controller/Screenshot.h"
#include "rx/BehaviorRelay.h"
#include "support/TestSupport.h"
#include "sys/Localization.h"
#include "trade/strategies/ai/BVAIStrategyIntroduceViewController.h"

#include <QJsonObject>
#include <QPainter>
#include <QTest>

namespace {

// The introduction pushed over a root screen in a window of the given device, theme and language.
struct IntroduceScreen {
    std::unique_ptr<kit::Window> window;
    kit::NavigationController* navigation = nullptr;
    // Becomes null by itself once the screen is deleted, for instance after its own button has
    // popped it.
    QPointer<BVAIStrategyIntroduceViewController> screen;

    // The theme, the language and the page's address are global, so they are set before the window
    // and the screen are built, and whatever these read while being made already belongs to this
    // case. The index likewise goes in before the push.
    IntroduceScreen(const QString& index, const kit::DeviceProfile& profile, int theme, const QString& language) {
        kit::Theme::setIndex(theme);
        sys::Localization::setLanguage(language);
        BVLanguageManager::shared().setLanguage(language);
        // Only the pattern page's address is filled in; accepting this config replaces the whole
        // one in the store, not just that field.
        BVWebViewUrlConfig config;
        config.aiPattern.url = bvtest::simulatorPage("/pages/ai-pattern/").toString();
        BVAppInfoStore::shared().webUrlConfigs().accept(config);
        window = std::make_unique<kit::Window>(profile);
        window->setLanguage(language);
        navigation = new kit::NavigationController(new kit::ViewController);
        window->setRootViewController(navigation);
        window->makeKeyAndVisible();
        screen = new BVAIStrategyIntroduceViewController;
        screen->setIndex(index);
        navigation->pushViewController(screen, false);
        window->layoutIfNeeded();
    }
    // The order matters: the window goes first, and the deletions it has posted are carried out at
    // once instead of at the next turn of the event loop. Only then are the globals put back, so
    // no screen of this case is left to react to the change. As a destructor it also runs when a
    // failed ASSERT leaves the test early.
    ~IntroduceScreen() {
        window.reset();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        BVAppInfoStore::shared().webUrlConfigs().accept(std::nullopt);
        kit::Theme::setIndex(0);
        sys::Localization::setLanguage(QStringLiteral("en"));
        BVLanguageManager::shared().setLanguage(QStringLiteral("en"));
    }
    QWidget* pageWidget() const { return screen->webView()->backend()->widget(); }
    // Loaded, and its first frame drawn (more than one colour in the page's widget).
    [[nodiscard]] bool waitForPage() const {
        // Before the load begins isLoading() is false as well, which would pass for a finished
        // load. The flag outlives the single poll and turns true once a load has been seen, so
        // only a later false counts as done.
        bool started = false;
        const auto drawn = [&] {
            started = started || screen->webView()->isLoading();
            if (!started || screen->webView()->isLoading()) return false;
            const QImage frame = pageWidget()->grab().toImage();
            // The reference pixel is in the middle of row 40, and a coarse grid from that row down
            // is compared with it. In a frame of 400 by 800 that is 109 rows of 36 pixels, 3924 in
            // place of 320000. A single differing pixel is enough; a frame of one colour is polled
            // again.
            const QRgb first = frame.pixel(frame.width() / 2, 40);
            for (int y = 40; y < frame.height(); y += 7)
                for (int x = 10; x < frame.width(); x += 11)
                    if (frame.pixel(x, y) != first) return true;
            return false;
        };
        return bvtest::waitUntil(drawn, 15000);
    }
    // The answer comes through a callback, so this waits for it. The optional tells a null answer
    // from none at all; when none comes the test is marked failed but goes on with a null value,
    // which reads as an empty string or object.
    QJsonValue evaluate(const QString& script) const {
        std::optional<QJsonValue> result;
        screen->webView()->evaluateJavaScript(script, [&](const QJsonValue& value, const QString&) { result = value; });
        EXPECT_TRUE(bvtest::waitUntil([&] { return result.has_value(); })) << "the page answered " << script.toStdString();
        return result.value_or(QJsonValue());
    }
    // The window as the user sees it, at twice the points.
    void picture(const QString& name) const {
        const QString dir = bvtest::shotsFolder();
        window->layoutIfNeeded();
        EXPECT_TRUE(kit::saveScreenshot(kit::renderView(window.get(), 2), QStringLiteral("%1/strategy-introduce-%2.png").arg(dir, name)));
    }
};

} // namespace

TEST(StrategyIntroducePage, TakesTheThemeAndItsTradeButtonClosesTheScreen) {
    IntroduceScreen page("3", kit::DeviceProfile::phone(), 0, QStringLiteral("en"));
    ASSERT_TRUE(page.waitForPage());
    EXPECT_EQ(page.evaluate("document.title").toString(), "Head and shoulders bottom");
    EXPECT_EQ(page.evaluate("document.body.className").toString(), "dark");
    EXPECT_EQ(page.evaluate("getComputedStyle(document.body).backgroundColor").toString(), "rgb(21, 26, 32)");
    // The theme changes under the open page and nothing here reloads it. The change reaches the
    // document asynchronously, so the class is polled; the colour is read only after it has
    // turned.
    kit::Theme::setIndex(1);
    ASSERT_TRUE(bvtest::waitUntil([&] { return page.evaluate("document.body.className").toString() == "light"; }));
    EXPECT_EQ(page.evaluate("getComputedStyle(document.body).backgroundColor").toString(), "rgb(250, 250, 250)");

    // A tap on the page's button, where the page draws it.
    const QJsonObject box = page.evaluate("var b = document.querySelector('button.trade'); b.scrollIntoView({block: 'center'});"
                                          " var r = b.getBoundingClientRect(); ({x: r.left + r.width / 2, y: r.top + r.height / 2})")
                                .toObject();
    // An answer that is not an object becomes an empty one, whose x and y would read as 0 and send
    // the click to the page's corner.
    ASSERT_FALSE(box.isEmpty());
    // The engine's widget may hand its input to an inner one, its focus proxy; the click has to go
    // there when it exists.
    QWidget* target = page.pageWidget()->focusProxy() ? page.pageWidget()->focusProxy() : page.pageWidget();
    // The script's numbers are relative to the viewport and are used as widget coordinates
    // unscaled, which holds while the page fills the widget without zoom. Fractions are cut off:
    // 187.5 becomes 187.
    const QPoint at(int(box.value("x").toDouble()), int(box.value("y").toDouble()));
    QTest::mouseClick(target, Qt::LeftButton, {}, at);
    // The stack held two screens, the root and this one, so a size of 1 means that this one was
    // popped.
    EXPECT_TRUE(bvtest::waitUntil([&] { return page.navigation->viewControllers().size() == 1; }, 15000));
}

TEST(StrategyIntroducePage, AnUnknownPatternIsNotFound) {
    // The load itself still succeeds for such an index; the page that arrives says in its heading
    // that there is nothing to show.
    IntroduceScreen page("11", kit::DeviceProfile::phone(), 0, QStringLiteral("en"));
    ASSERT_TRUE(page.waitForPage());
    EXPECT_EQ(page.evaluate("document.querySelector('h1').textContent").toString(), "Page not found");
}

TEST(StrategyIntroducePage, Pictures) {
    struct Shot {
        const char* name;
        const char* index;
        kit::DeviceProfile profile;
        int theme;
        const char* language;
    };
    // Theme 0 is dark and 1 is light. The shots with an empty index show the page without a
    // pattern chosen, those named "pattern" show pattern 3.
    const Shot shots[] = {
        {"phone-dark", "", kit::DeviceProfile::phone(), 0, "en"},
        {"phone-light", "", kit::DeviceProfile::phone(), 1, "en"},
        {"tablet-dark", "", kit::DeviceProfile::tablet(), 0, "en"},
        {"tablet-light", "", kit::DeviceProfile::tablet(), 1, "en"},
        {"phone-dark-ar", "", kit::DeviceProfile::phone(), 0, "ar"},
        {"phone-light-ar-pattern", "3", kit::DeviceProfile::phone(), 1, "ar"},
        {"phone-dark-pattern", "3", kit::DeviceProfile::phone(), 0, "en"},
    };
    for (const Shot& shot : shots) {
        // Built anew for each shot and destroyed at the end of the pass, so the globals are back
        // at their defaults before the next shot sets its own.
        IntroduceScreen page(QString::fromUtf8(shot.index), shot.profile, shot.theme, QString::fromUtf8(shot.language));
        ASSERT_TRUE(page.waitForPage()) << shot.name;
        if (QString::fromUtf8(shot.language) == "ar") {
            EXPECT_EQ(page.evaluate("getComputedStyle(document.body).direction").toString(), "rtl");
        }
        page.picture(QString::fromUtf8(shot.name));
    }
}
