// The app-wide buy/sell tag and leverage badge.
#include "base/display/ScreenMetrics.h"
#include "base/badge/BVInsetBadgeView.h"
#include "foundation/settings/BVTradeColorManager.h"
#include "kit/text/Label.h"
#include "sys/Localization.h"
#include "foundation/palette/TextColors.h"

#include <gtest/gtest.h>

// Puts order codes, a leverage figure and frames into the two badge views, then reads back the
// texts, colours and frames of their labels. Expected insets go through scaledToWidth and expected
// direction colours come from the shared colour manager, so the checks follow the screen scale and
// the configured rise and fall colours.
TEST(PositionBadges, DirectionTagShowsBuyOnlyForOne) {
    BVPositionTypeStateView tag;
    // Only the exact text "1" is a buy. "01" falls to the sell side, so the code is compared as
    // text and not as a number.
    const struct { const char* type; const char* text; bool rise; } cases[] = {
        {"1", "买入", true}, {"2", "卖出", false}, {"", "卖出", false}, {"01", "卖出", false},
    };
    for (const auto& c : cases) {
        tag.setOrderType(c.type);
        const QColor color = c.rise ? BVTradeColorManager::shared().selfUpColor()
                                    : BVTradeColorManager::shared().selfDownColor();
        EXPECT_EQ(tag.stateLabel()->text(), sys::localized(c.text)) << c.type;
        EXPECT_EQ(tag.stateLabel()->textColor(), color) << c.type;
        // rgb() reports full opacity whatever the alpha, so the tint's 20% is checked apart from
        // its colour.
        EXPECT_EQ(tag.backgroundColor().rgb(), color.rgb()) << c.type;
        EXPECT_NEAR(tag.backgroundColor().alphaF(), 0.2, 0.01) << c.type;
    }
}

TEST(PositionBadges, BadgesHugTheirText) {
    BVPositionLeverView lever;
    lever.setLeverage("100");
    EXPECT_EQ(lever.leverLabel()->text(), "100X");
    const QSizeF text = lever.leverLabel()->intrinsicContentSize();
    const QSizeF badge = lever.intrinsicContentSize();
    // Insets of 4 left and right and 2 above and below add up to 8 and 4, each scaled.
    EXPECT_NEAR(badge.width() - text.width(), scaledToWidth(8), 1e-9);
    EXPECT_NEAR(badge.height() - text.height(), scaledToWidth(4), 1e-9);
    EXPECT_EQ(lever.leverLabel()->textColor(), GlobalPicker::themeBlueColor());

    lever.setFrame({0, 0, 60, 20});
    lever.layoutIfNeeded();
    // At a scale of 1 the label gets (4, 2, 52, 16) within the 60 by 20 badge.
    EXPECT_EQ(lever.leverLabel()->frame(), QRectF(scaledToWidth(4), scaledToWidth(2), 60 - scaledToWidth(8),
                                                  20 - scaledToWidth(4)));
}

// The cards pin the tags to 15 high, less than the text and its insets need: the text stays whole,
// centred on the tag, and within it.
TEST(PositionBadges, ATagLowerThanItsTextKeepsTheTextWhole) {
    BVPositionTypeStateView tag;
    tag.setOrderType("1");
    tag.setFrame({0, 0, 40, 15});
    tag.layoutIfNeeded();
    const QRectF label = tag.stateLabel()->frame();
    EXPECT_GE(label.height(), tag.stateLabel()->intrinsicContentSize().height());
    EXPECT_NEAR(label.center().y(), 7.5, 1e-9);
    EXPECT_GE(label.top(), 0);
    EXPECT_LE(label.bottom(), 15);
}
