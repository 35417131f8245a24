/*
 * Pins down how a KLineModel is built from a comma-separated line or a JSON object, how raw
 * integers turn into chart states, and what a new BVKLineViewV2 holds. The bar's prices and volume
 * stay text, so the expectations compare strings, not numbers. No test here depends on another.
 */
#include "chart/model/ChartStates.h"
#include "chart/model/KLineModel.h"
#include "chart/view/BVKLineViewV2.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <gtest/gtest.h>

TEST(LegacyBar, TextLineKeepsThePiecesAsSent) {
    struct Case {
        QString line;
        QStringList fields; // date, max, min, open, close, new, volume
    };
    // Empty pieces are dropped before counting: the second line still yields seven pieces, and
    // "abc" is kept although it is no number. The third has only six left, so none is used: the
    // date is empty and the rest are "0".
    const Case cases[] = {
        {"300,1.2,1.0,1.05,1.1,1.1,500", {"300", "1.2", "1.0", "1.05", "1.1", "1.1", "500"}},
        {",300,,1.2,1.0,1.05,1.1,1.1,abc,", {"300", "1.2", "1.0", "1.05", "1.1", "1.1", "abc"}},
        {"300,1.2,,1.05,1.1,1.1,500", {"", "0", "0", "0", "0", "0", "0"}},
        {"", {"", "0", "0", "0", "0", "0", "0"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.line.toStdString());
        const KLineModel bar(c.line);
        EXPECT_EQ((QStringList{bar.date, bar.maxPrice, bar.minPrice, bar.openPrice, bar.closePrice, bar.newPrice,
                               bar.totalVolume}),
                  c.fields);
        EXPECT_EQ(bar.sar, 0);
        EXPECT_EQ(bar.wr2, 0);
        EXPECT_TRUE(bar.isUptrend);
    }
}

TEST(LegacyBar, JsonValuesBecomeText) {
    const auto json = QJsonDocument::fromJson(
        R"({"date": 1700000000, "max_price": "1.25", "min_price": 1.5, "open_price": true,
            "close_price": null, "new_price": [1], "extra": "x"})");
    const KLineModel bar(QJsonValue(json.object()));
    EXPECT_EQ(bar.date, "1700000000");
    EXPECT_EQ(bar.maxPrice, "1.25");
    EXPECT_EQ(bar.minPrice, "1.5");
    EXPECT_EQ(bar.openPrice, "true");
    // Null, an array and a missing key all give empty text, not the "0" of a short text line.
    EXPECT_EQ(bar.closePrice, "");
    EXPECT_EQ(bar.newPrice, "");
    EXPECT_EQ(bar.totalVolume, "");
    EXPECT_TRUE(bar.isUptrend);
}

TEST(LegacyBar, StatesFromRawValues) {
    EXPECT_EQ(mainState(4), MainState::none);
    // One past the last valid value gives no state, which differs from the valid state none.
    EXPECT_EQ(mainState(5), std::nullopt);
    EXPECT_EQ(volState(1), VolState::none);
    EXPECT_EQ(volState(2), std::nullopt);
    EXPECT_EQ(secondaryState(3), SecondaryState::wr);
    EXPECT_EQ(secondaryState(-1), std::nullopt);
    EXPECT_EQ(kLineDirection(1), KLineDirection::horizontal);
}

TEST(LegacyBar, LayerViewStartsEmptyWithItsCandleSizes) {
    const BVKLineViewV2 view;
    EXPECT_EQ(view.candleWidth, 10);
    EXPECT_EQ(view.candleSpace, 2);
    EXPECT_EQ(view.chartRect, QRectF());
    EXPECT_EQ(view.chartSize, QSizeF(0, 0));
    EXPECT_EQ(view.mainHeight, 0);
    EXPECT_TRUE(view.layersForIndex.empty());
}
