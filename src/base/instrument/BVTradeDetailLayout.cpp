#include "base/instrument/BVTradeDetailLayout.h"

#include "base/display/ScreenMetrics.h"
#include "base/keys/BVBaseUserDefaultsKeys.h"
#include "foundation/keys/BVUserDefaults.h"
#include "foundation/formatting/NumberText.h"
#include "foundation/formatting/TextHelpers.h"
#include "sys/Localization.h"
#include "foundation/models/trade/BVProductTradeTimeModel.h"
#include "foundation/models/trade/BVTradeDetailInfoModel.h"
#include "foundation/models/trade/BVTradeDetailsDefaultModel.h"

#include <algorithm>

namespace {

// Design lengths of the instrument detail page's sections, scaled to the screen width where used.
struct TradeDetailPageStyle {
    double closedHeaderHeight = 104;     // the header of a closed market; the bar shows the code once it scrolls past
    double openHeaderHeight = 92;
    double openCodeSwapOffset = 58;      // how far an open market's page scrolls before the bar shows the code
    double chartHeight = 260;            // the price chart, before its slider and sub-charts
    double sliderChartHeight = 130;      // added at the slider's full stretch
    double chartGap = 18;
    double subChartHeight = 60;          // each sub-chart shown
    double chartFooterHeight = 68;
    double tabBarHeight = 44;            // the section tabs pinned under the bar
};
constexpr TradeDetailPageStyle kTradeDetailPage{};

} // namespace

namespace BVTradeDetailLayout {

double headerHeight(bool isClosed) { return scaledToWidth(isClosed ? kTradeDetailPage.closedHeaderHeight : kTradeDetailPage.openHeaderHeight); }

double kLineHeight(double slider, int subCharts) {
    return scaledToWidth(kTradeDetailPage.chartHeight) + scaledToWidth(kTradeDetailPage.sliderChartHeight) * slider
           + scaledToWidth(kTradeDetailPage.chartGap) + scaledToWidth(kTradeDetailPage.subChartHeight) * subCharts
           + scaledToWidth(kTradeDetailPage.chartFooterHeight);
}

int visibleSubChartCount(bool hasVolume) {
    namespace K = BVUserDefaultsKey;
    // The keys' addresses, which are constants where the keys' texts are known only to their table's .cpp.
    struct SubChart { const K::Key* on; const K::Key* shown; bool needsVolume; };
    static constexpr SubChart subCharts[] = {
        {&K::VOL, &K::VOLS, true}, {&K::MACD, &K::MACDS, false}, {&K::KDJ, &K::KDJS, false},
        {&K::RSI, &K::RSIS, false}, {&K::WR, &K::WRS, false},
    };
    int count = 0;
    for (const SubChart& chart : subCharts)
        if (BVUserDefaults::boolValue(*chart.on) && BVUserDefaults::boolValue(*chart.shown) && (hasVolume || !chart.needsVolume))
            ++count;
    return count;
}

QList<double> tabOffsets(const BVTradeDetailSectionHeights& h) {
    const double tab = scaledToWidth(kTradeDetailPage.tabBarHeight);
    QList<double> offsets{0};
    if (h.strategy > 0) offsets.append(h.header + h.kLine - tab + 0.5);
    offsets.append(h.header + h.kLine + h.strategy - tab + 0.5);
    offsets.append(h.header + h.kLine + h.strategy + h.data - tab + 0.5);
    offsets.append(h.header + h.kLine + h.strategy + h.data + h.indicator - tab + 0.5);
    return offsets;
}

double tabOffset(const BVTradeDetailSectionHeights& h, int index) {
    const QList<double> offsets = tabOffsets(h);
    return index >= 0 && index < offsets.size() ? offsets[index] : 0;
}

int tabForOffset(const BVTradeDetailSectionHeights& h, double y) {
    const double tab = scaledToWidth(kTradeDetailPage.tabBarHeight);
    const int shift = h.strategy > 0 ? 1 : 0;
    if (y > h.header + h.kLine + h.strategy + h.data + h.indicator - tab) return 3 + shift;
    if (y >= h.header + h.kLine + h.strategy + h.data - tab) return 2 + shift;
    if (y >= h.header + h.kLine + h.strategy - tab) return 1 + shift;
    if (y >= h.header + h.kLine - tab) return 1;
    return 0;
}

double segmentedAlpha(double offset, double kLineHeight) {
    const double span = kLineHeight - scaledToWidth(kTradeDetailPage.tabBarHeight);
    if (span <= 0) return offset > 0 ? 1 : 0;
    return std::clamp(offset / span, 0.0, 1.0);
}

int navCodeIndex(double offset, bool isClosed) { return offset > scaledToWidth(isClosed ? kTradeDetailPage.closedHeaderHeight : kTradeDetailPage.openCodeSwapOffset) ? 1 : 0; }

QStringList segmentedTitles(bool hasStrategies) {
    QStringList titles{QStringLiteral("行情")};
    if (hasStrategies) titles.append(QStringLiteral("策略"));
    titles << QStringLiteral("数据") << QStringLiteral("指标") << QStringLiteral("详情");
    for (QString& title : titles) title = sys::localized(title);
    return titles;
}

QStringList weekTimeTexts(const BVProductTradeTimeModel& hours) {
    QStringList days;
    for (const QStringList& ranges : hours.timeText) {
        if (ranges.size() < 4) {
            days.append(ranges.join(QStringLiteral(", ")));
            continue;
        }
        days.append(ranges.mid(0, 2).join(QStringLiteral(", ")) + QLatin1Char('\n') + ranges.mid(2).join(QStringLiteral(", ")));
    }
    return days;
}

QString introductionText(const QString& description) {
    if (description.isEmpty()) return {};
    return description + QStringLiteral("\n\n") + sys::localized(QStringLiteral("产品简介附加"));
}

QList<BVTradeSuccessModel> detailRows(const BVTradeDetailInfoModel& info, const BVTradeDetailsDefaultModel& basics,
                                      const BVProductTradeTimeModel& hours) {
    const auto row = [](const char* title, const QString& value) {
        return BVTradeSuccessModel{sys::localized(QString::fromUtf8(title)), value};
    };
    const QString space = QStringLiteral(" ");
    const QString amp = QStringLiteral("&");
    return {
        row("杠杆", info.minLeverage + QLatin1Char('-') + info.maxLeverage + QLatin1Char('X')),
        row("合约大小", formattedDecimal(info.unitNum, 0) + space + info.contractUnit),
        row("最小交易规模", localizedDecimalText(info.minNums) + space + info.tradeUnit),
        row("最大交易规模", localizedDecimalText(info.limitNums) + space + info.tradeUnit),
        row("最大总持仓数量", localizedDecimalText(info.maxPosition) + space + info.tradeUnit),
        row("价格币种", info.currency),
        row("浮动价差", formattedDecimal(info.spread, basics.priceDigits)),
        row("交易费", formattedDecimal(info.charge, 2)),
        row("隔夜费", localizedDecimalText(info.buyOvernightFee) + amp + localizedDecimalText(info.sellOvernightFee) + amp
                         + info.overnightTimeWeekday),
        // Without any day in the hours the row keeps only the hours type.
        row("交易时段", basics.tdateType + amp + (hours.timeText.isEmpty() ? QString() : hours.timeText.first().join(QLatin1Char(',')))),
    };
}

} // namespace BVTradeDetailLayout
