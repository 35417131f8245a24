#include "base/orderform/BVTradeNumbersView.h"
#include "kit/Label.h"
#include "kit/scroll/ScrollView.h"
#include "support/Looks.h"

#include <gtest/gtest.h>

// The lots input's presets in a window of either direction, on a strip wider than they are (a
// tablet's): the first preset stands at the leading edge and the rest follow toward the trailing
// side, leaving the room at the trailing end.
TEST(LotPresetStrip, ThePresetsRunFromTheLeadingEdgeInBothDirections) {
    for (const char* language : {"en", "ar"}) {
        SCOPED_TRACE(language);
        bvtest::LanguageWindow shown(language);
        auto* lots = new BVTradeNumbersView;
        shown.screen->view()->addSubview(lots);
        lots->setFrame({0, 100, 768, 130});
        lots->quickPickList({"1", "2", "5"});
        shown.window.layoutIfNeeded();
        auto* strip = lots->findChild<kit::ScrollView*>();
        ASSERT_TRUE(strip);
        const auto cellOf = [&](const QString& text) -> QRectF {
            for (kit::Label* label : strip->findChildren<kit::Label*>())
                if (label->text() == text && label->superview()) return label->superview()->frame();
            return {};
        };
        const QRectF first = cellOf("1"), second = cellOf("2"), last = cellOf("5");
        ASSERT_FALSE(first.isEmpty());
        EXPECT_NEAR(shown.fromLeading(first, strip->bounds().width()), 0, 0.5);
        EXPECT_EQ(shown.rightToLeft, second.center().x() < first.center().x()) << "the second preset follows toward the trailing side";
        EXPECT_EQ(shown.rightToLeft, last.center().x() < second.center().x());
    }
}
