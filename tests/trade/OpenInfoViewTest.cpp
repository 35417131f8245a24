// The instrument page's price strip on a theme switch with no new quote (a closed market): the
// previous close takes the new theme's grey at once.
#include "trade/palette/TradePalette.h"
#include "kit/text/Label.h"
#include "kit/theme/Theme.h"
#include "shared/instrument/BVTradeDetailsPanelDataModel.h"
#include "trade/panels/BVOpenInfoView.h"

#include <gtest/gtest.h>

TEST(OpenInfoView, ThePreviousCloseFollowsAThemeSwitchWithoutANewQuote) {
    kit::Theme::setIndex(0);
    BVOpenInfoView strip;
    strip.apply({{"1.08674", {}}, {"+0.00636  +0.59%", {}}, {"1.07967", {}}, {"1.08038", {}}, {"1.09203", {}}, {"1.08132", {}}});
    for (int theme : {1, 0}) {
        kit::Theme::setIndex(theme);
        EXPECT_EQ(strip.closeView()->valueLabel()->textColor(), GlobalPicker::themeTextClosePrice().at(theme)) << theme;
    }
}
