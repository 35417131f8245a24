#include "base/display/ScreenMetrics.h"
#include "base/keys/BVBaseUserDefaultsKeys.h"
#include "foundation/keys/BVUserDefaults.h"
#include "foundation/keys/BVUserDefaultsKey.h"
#include "support/JsonText.h"
#include "support/VirtualTime.h"
#include "sys/NotificationCenter.h"
#include "trade/instrument/page/BVTradeDetailIMainBusinessViewModel.h"
#include "foundation/models/trade/BVTradeDetailInfoModel.h"
#include "trade/instrument/page/BVTradeDetailInfoViewModel.h"
#include "base/instrument/BVTradeDetailLayout.h"
#include "shared/instrument/BVTradeDetailsPanelDataModel.h"
#include "trade/keys/BVTradeNotificationNames.h"

#include <gtest/gtest.h>

namespace L = BVTradeDetailLayout;
using bvtest::json;

namespace {

double s(double x) { return scaledToWidth(x); }

BVTradeDetailSectionHeights layoutHeights(double strategy) {
    return {s(92), 500, strategy, s(388), s(840), 520};
}

} // namespace

TEST(InstrumentLayout, TabOffsetsWithAndWithoutStrategies) {
    const auto none = layoutHeights(0);
    const double hk = none.header + none.kLine;
    EXPECT_EQ(L::tabOffsets(none).size(), 4);
    EXPECT_DOUBLE_EQ(L::tabOffset(none, 3), hk + none.data + none.indicator - s(44) + 0.5);
    EXPECT_DOUBLE_EQ(L::tabOffset(none, 7), 0);
    EXPECT_DOUBLE_EQ(L::tabOffset(none, -1), 0);
    const auto with = layoutHeights(300);
    EXPECT_EQ(L::tabOffsets(with).size(), 5);
    EXPECT_DOUBLE_EQ(L::tabOffset(with, 1), hk - s(44) + 0.5);
    EXPECT_DOUBLE_EQ(L::tabOffset(with, 3), hk + 300 + with.data - s(44) + 0.5);
}

TEST(InstrumentLayout, TabOfTheScrollPosition) {
    for (double strategy : {0.0, 300.0}) {
        const auto h = layoutHeights(strategy);
        const int shift = strategy > 0 ? 1 : 0;
        const double last = h.header + h.kLine + h.strategy + h.data + h.indicator - s(44);
        EXPECT_EQ(L::tabForOffset(h, 0), 0);
        EXPECT_EQ(L::tabForOffset(h, h.header + h.kLine - s(44)), 1);  // the boundary belongs to tab 1
        EXPECT_EQ(L::tabForOffset(h, h.header + h.kLine + h.strategy + h.data - s(44)), 2 + shift);
        EXPECT_EQ(L::tabForOffset(h, last), 2 + shift);  // strictly past the last boundary only
        EXPECT_EQ(L::tabForOffset(h, last + 0.1), 3 + shift);
    }
}

TEST(InstrumentLayout, FadeAndCodeStripRow) {
    EXPECT_DOUBLE_EQ(L::segmentedAlpha(-20, 400), 0);
    EXPECT_DOUBLE_EQ(L::segmentedAlpha((400 - s(44)) / 2, 400), 0.5);
    EXPECT_DOUBLE_EQ(L::segmentedAlpha(1000, 400), 1);
    EXPECT_EQ(L::navCodeIndex(s(58), false), 0);
    EXPECT_EQ(L::navCodeIndex(s(58) + 0.1, false), 1);
    EXPECT_EQ(L::navCodeIndex(s(104), true), 0);
    EXPECT_EQ(L::navCodeIndex(s(104) + 0.1, true), 1);
}

TEST(InstrumentLayout, SubChartsNeedSwitchShownFlagAndVolume) {
    namespace K = BVUserDefaultsKey;
    for (K::Key key : {K::VOL, K::VOLS, K::MACD, K::MACDS, K::KDJS}) BVUserDefaults::set(true, key);
    EXPECT_EQ(L::visibleSubChartCount(false), 1);  // MACD; KDJ's switch is off
    EXPECT_EQ(L::visibleSubChartCount(true), 2);
    EXPECT_DOUBLE_EQ(L::kLineHeight(0.5, 2), s(260) + s(65) + s(18) + s(120) + s(68));
}

TEST(InstrumentLayout, TradingDayLinesAndTitles) {
    BVProductTradeTimeModel hours;
    hours.timeText = {{"a", "b", "c", "d"}, {"a", "b", "c"}, {}, {"a", "b", "c", "d", "e"}};
    EXPECT_EQ(L::weekTimeTexts(hours), QStringList({"a, b\nc, d", "a, b, c", "", "a, b\nc, d, e"}));
    EXPECT_EQ(L::segmentedTitles(false).size(), 4);
    EXPECT_EQ(L::segmentedTitles(true).size(), 5);
    EXPECT_EQ(L::introductionText(""), "");
    EXPECT_TRUE(L::introductionText("About").startsWith("About\n\n"));
}

TEST(InstrumentLayout, SliderNotificationRecomputesTheChartOncePerTwoDecimals) {
    bvtest::VirtualTime time;
    BVTradeDetailIMainBusinessViewModel vm;
    rx::PublishSubject<BVTradeDetailsDefaultModel> basics;
    const auto out = vm.transform({rx::never<rx::Unit>(), rx::just(0.0), rx::just(0.0), rx::never<int>(), rx::never<double>(),
                                   basics.asObservable(), rx::never<BVProductTradeTimeModel>(), rx::just(0)});
    QList<double> heights;
    const auto sub = out.kLineHeight.drive([&](double k) { heights.append(k); });
    basics.onNext(BVTradeDetailsDefaultModel(json(R"({"id":"101","jingdu":"5"})")));
    auto& center = sys::NotificationCenter::defaultCenter();
    center.post(BVNotificationName::kLineHeight, {}, {{"value", QVariant(0.504f)}});
    center.post(BVNotificationName::kLineHeight, {}, {{"value", QVariant(0.496f)}});
    center.post(BVNotificationName::kLineHeight, {}, {{"value", QVariant(QStringLiteral("0.8"))}});
    time.flush();
    ASSERT_EQ(heights.size(), 2);  // the initial 0, then one recomputation
    EXPECT_DOUBLE_EQ(heights.last(), L::kLineHeight(0.5, 0));
    sub.dispose();
}

TEST(InstrumentLayout, ContractDetailRowsWaitForBasicsAndHours) {
    bvtest::VirtualTime time;
    BVTradeDetailInfoViewModel vm;
    rx::PublishSubject<BVTradeDetailInfoModel> info;
    rx::PublishSubject<BVTradeDetailsDefaultModel> basics;
    rx::PublishSubject<BVProductTradeTimeModel> hours;
    const auto out = vm.transform({info.asObservable(), basics.asObservable(), hours.asObservable(), rx::never<BVTradeDetailsPanelDataModel>()});
    QList<QList<BVTradeSuccessModel>> rows;
    const auto sub = out.detailList.skip(1).drive([&](const QList<BVTradeSuccessModel>& r) { rows.append(r); });
    const BVTradeDetailInfoModel details(json(R"({"min_leverage":"1","max_leverage":"100","unit_num":"100000","contract_unit":"EUR",
        "spread":"0.00012","charge":"3","geye_price":"-0.5","geyeprice_kong":"0.25","overnight_time_weekday":"Wed"})"));
    info.onNext(details);
    basics.onNext(BVTradeDetailsDefaultModel(json(R"({"jingdu":"5","tdate_type":"1"})")));
    hours.onNext(BVProductTradeTimeModel(json(R"({"time_text":[["00:00-23:59","x"]]})")));
    time.flush();
    EXPECT_TRUE(rows.isEmpty());  // the record came before both
    info.onNext(details);
    time.flush();
    ASSERT_EQ(rows.size(), 1);
    ASSERT_EQ(rows[0].size(), 10);
    EXPECT_EQ(rows[0][0].value, "1-100X");
    EXPECT_EQ(rows[0][1].value, "100,000 EUR");
    EXPECT_EQ(rows[0][6].value, "0.00012");
    EXPECT_EQ(rows[0][7].value, "3.00");
    EXPECT_EQ(rows[0][8].value, "-0.5&0.25&Wed");
    EXPECT_EQ(rows[0][9].value, "1&00:00-23:59,x");
    sub.dispose();
}
