// The AI pattern introduction page's bridge: the message that closes it and the weak hold on its
// screen. The real page on the web engine is tested with the engine (tests/web).
#include "StrategyIntroduceFixture.h"

#include "base/web/BVWebScreenSupport.h"
#include "foundation/stores/BVAppInfoStore.h"

#include <QJsonObject>

namespace {

using bvtest::IntroducePage;
using bvtest::patternPagesAt;

} // namespace

// The fixture pushes the page over a root screen, so a depth of 2 means the page is still open and
// 1 means the message popped it.
TEST(StrategyIntroduce, OnlyTheOpenTradeMessageClosesThePage) {
    BVAppInfoStore::shared().webUrlConfigs().accept(patternPagesAt("https://pages.example/ai/"));
    // The handler name must match, and the body must be exactly the string or an object whose
    // "action" is that string. A trailing space, another key or a nested object leaves the page
    // open.
    const std::tuple<const char*, QJsonValue, bool> cases[] = {
        {"nativeBridge", QJsonValue("openTrade"), true},
        {"nativeBridge", QJsonObject{{"action", "openTrade"}}, true},
        {"nativeBridge", QJsonValue("openTrade "), false},
        {"nativeBridge", QJsonObject{{"type", "openTrade"}}, false},
        {"nativeBridge", QJsonObject{{"action", QJsonObject{{"openTrade", 1}}}}, false},
        {"otherBridge", QJsonValue("openTrade"), false},
    };
    for (const auto& [name, body, pops] : cases) {
        // Each case gets its own page because a pop ends it. The fixture's destructor also clears
        // the configuration, so the cases after the first run without an address, and closing must
        // not depend on one.
        IntroducePage page("2");
        page.backend->postMessage(QString::fromUtf8(name), body);
        EXPECT_EQ(page.depth(), pops ? 1 : 2) << name << " " << body.toVariant().toString().toStdString();
    }
}

TEST(StrategyIntroduce, TheBridgeHoldsItsScreenWeakly) {
    // The recorder is declared before the web view, so it outlives it. It also outlives the
    // screen, so a message that goes uncounted was dropped because the screen died, not because
    // its handler had gone.
    struct Recorder : BVScriptMessageHandler {
        int count = 0;
        void didReceiveScriptMessage(const QString&, const QJsonValue&) override { ++count; }
    } recorder;
    // The screen has no parent, so the test alone decides when it dies, between the two messages.
    auto* screen = new QObject;
    kit::WebView web{std::make_unique<kit::RecordingWebBackend>()};
    WeakScriptMessageDelegate::install(&web, "nativeBridge", screen, &recorder);
    auto* backend = static_cast<kit::RecordingWebBackend*>(web.backend());
    backend->postMessage("nativeBridge", "openTrade");
    delete screen;
    backend->postMessage("nativeBridge", "openTrade");
    EXPECT_EQ(recorder.count, 1);
}
