#include "base/orderform/BVTradeNumbersView.h"
#include "foundation/BVLanguageManager.h"
#include "kit/Label.h"
#include "kit/controller/ViewController.h"
#include "kit/scroll/ScrollView.h"
#include "kit/window/Window.h"

#include <gtest/gtest.h>

// The lots input's presets in a window of either direction, on a strip wider than they are (a
// tablet's): the first preset stands at the leading edge and the rest follow toward the trailing
// side, leaving the room at the trailing end.
TEST(LotPresetStrip, ThePresetsRunFromTheLeadingEdgeInBothDirections) {
    for (const char* language : {"en", "ar"}) {
        SCOPED_TRACE(language);
        const bool rtl = QLatin1String(language) == QLatin1String("ar");
        BVLanguageManager::shared().setLanguage(QLatin1String(language));
        kit::Window window;
        window.setLanguage(QLatin1String(language));
        auto* screen = new kit::ViewController;
        window.setRootViewController(screen);
        window.makeKeyAndVisible();
        auto* lots = new BVTradeNumbersView;
        screen->view()->addSubview(lots);
        lots->setFrame({0, 100, 768, 130});
        lots->quickPickList({"1", "2", "5"});
        window.layoutIfNeeded();
        auto* strip = lots->findChild<kit::ScrollView*>();
        ASSERT_TRUE(strip);
        const auto cellOf = [&](const QString& text) -> QRectF {
            for (kit::Label* label : strip->findChildren<kit::Label*>())
                if (label->text() == text && label->superview()) return label->superview()->frame();
            return {};
        };
        const QRectF first = cellOf("1"), second = cellOf("2"), last = cellOf("5");
        ASSERT_FALSE(first.isEmpty());
        const double width = strip->bounds().width();
        EXPECT_NEAR(rtl ? width - first.right() : first.left(), 0, 0.5);
        EXPECT_EQ(rtl, second.center().x() < first.center().x()) << "the second preset follows toward the trailing side";
        EXPECT_EQ(rtl, last.center().x() < second.center().x());
    }
    BVLanguageManager::shared().setLanguage(QStringLiteral("en"));
}
