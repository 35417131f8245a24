// Hand-laid views of the trade screens take their mirrored places in a right-to-left language.
#include "support/MirroredLayout.h"
#include "trade/bottombar/BVDetailOneClickCashView.h"
#include "trade/bottombar/BVDetailOneClickEditView.h"
#include "trade/bottombar/BVDetailOneClickLevelButton.h"
#include "trade/bottombar/BVDetailOneClickOpenView.h"
#include "trade/bottombar/UnitTextField.h"
#include "trade/market/BVMarketCountryView.h"
#include "trade/market/BVTradeMarketVerifyView.h"
#include "kit/controller/Screenshot.h"
#include "kit/image/ImageView.h"
#include "trade/watchlist/BVTradeAddHistoryView.h"

#include <gtest/gtest.h>

// Hands factories of hand-laid views, each with a size, to a shared mirroring check, then tests
// one arrow by its pixels. The arrow test lays out the banner once per language, keeps both
// pictures and works out from the drawn shape which end is the tip. The language lives in a shared
// manager, so it is set before each banner is built and put back to English afterwards.
TEST(TradeRightToLeftLayouts, HandLaidViewsMirrorTheirChildren) {
    bvtest::expectMirroredInRightToLeft({
        {"one-click row", [] { return bvtest::laidOut(new BVDetailOneClickOpenView); }, {375, 96}},
        {"one-click lots editor", [] { return bvtest::laidOut(new BVDetailOneClickEditView); }, {160, 30}},
        {"one-click cash line", [] { return bvtest::laidOut(new BVDetailOneClickCashView); }, {375, 20}},
        {"one-click level button", [] { return bvtest::laidOut(new BVDetailOneClickLevelButton); }, {80, 30}},
        {"search history", [] { return bvtest::laidOut(new BVTradeAddHistoryView); }, {375, 160}},
        {"market regions", [] { return bvtest::laidOut(new BVMarketCountryView); }, {375, 42}},
    });
}

// The identity banner's arrow points the way the text reads: in Arabic it is the English one
// mirrored.
TEST(TradeRightToLeftLayouts, TheIdentityBannersArrowPointsTheWayTheTextReads) {
    // Filled in the order of the language list: index 0 holds the English arrow, index 1 the
    // Arabic one.
    QImage arrows[2];
    int run = 0;
    for (const char* language : {"en", "ar"}) {
        BVLanguageManager::shared().setLanguage(QString::fromLatin1(language));
        BVTradeMarketVerifyView banner;
        banner.setFrame({0, 0, 375, 40});
        banner.layoutIfNeeded();
        arrows[run++] = banner.arrowImageView()->image().toImage();
    }
    BVLanguageManager::shared().setLanguage(QStringLiteral("en"));
    // The tip is the end column whose drawn pixels span the fewest rows.
    const auto tipOnTheRight = [](const QImage& arrow) {
        // Distance between the topmost and bottommost pixels of column x that are more than half
        // opaque, so faint edge pixels don't count. Drawn rows 3 to 9 give 6, a single pixel gives
        // 0, and an empty column gives -1.
        const auto spread = [&arrow](int x) {
            int top = arrow.height(), bottom = -1;
            for (int y = 0; y < arrow.height(); ++y)
                if (qAlpha(arrow.pixel(x, y)) > 128) top = std::min(top, y), bottom = std::max(bottom, y);
            return bottom < top ? -1 : bottom - top;
        };
        // Transparent margins are skipped, so the ends compared are the outermost drawn columns.
        // With a spread of 8 at the first and 0 at the last, the tip is on the right.
        int first = -1, last = -1;
        for (int x = 0; x < arrow.width(); ++x)
            if (spread(x) >= 0) {
                if (first < 0) first = x;
                last = x;
            }
        EXPECT_GE(first, 0) << "a drawn arrow";
        return spread(last) < spread(first);
    };
    EXPECT_TRUE(tipOnTheRight(arrows[0])) << "English: pointing right";
    EXPECT_FALSE(tipOnTheRight(arrows[1])) << "Arabic: pointing left";
}
