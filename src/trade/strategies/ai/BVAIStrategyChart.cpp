/*
 * Sets up a strategy's chart: candles with the pattern's lines and, below them, a time axis.
 * makeChartView() makes the view with its lasting settings and an empty descriptor, and show()
 * then swaps in a descriptor built from the model and hands over the candles. Grid and tag
 * colours, the logo and the saved candle style are read while a descriptor is built, so a change
 * to them appears with the next show().
 */
#include "trade/strategies/ai/BVAIStrategyChart.h"

#include "base/keys/BVBaseUserDefaultsKeys.h"
#include "base/text/AppFont.h"
#include "base/display/ScreenMetrics.h"
#include "chart/model/InstrumentReference.h"
#include "chart/model/NumberFormatter.h"
#include "chart/model/PixelCeil.h"
#include "chart/overlays/ExtremePriceIndicator.h"
#include "chart/overlays/SelectionIndicators.h"
#include "chart/render/BarChartBase.h"
#include "chart/host/ChartSetup.h"
#include "chart/render/GridIndicator.h"
#include "chart/render/LogoIndicator.h"
#include "chart/render/TripleBottomChart.h"
#include "chart/render/YAxisAnnotation.h"
#include "chart/view/ChartDescriptor.h"
#include "chart/view/ChartView.h"
#include "chart/view/IndicatorLabelV1.h"
#include "chart/view/InfoPreviewPanels.h"
#include "foundation/formatting/NumberText.h"
#include "foundation/keys/BVUserDefaults.h"
#include "foundation/settings/BVTradeColorManager.h"
#include "kit/image/Image.h"
#include "kit/theme/Theme.h"
#include "sys/UserDefaults.h"
#include "trade/strategies/ai/BVAIStrategyModel.h"
#include "foundation/palette/FeatureColors.h"
#include "foundation/palette/SurfaceColors.h"
#include "foundation/palette/TextColors.h"

#include <QLabel>

namespace {

// Design lengths of a strategy's chart, scaled to the screen width where used.
struct StrategyChartStyle {
    // With timeAxisHeight this makes up the height of the two groups: 242 + 18 = 260 before
    // scaling.
    double patternHeight = 242;      // the candles with the pattern's lines
    double timeAxisHeight = 18;
    double logoSize = 45;
    double previewWidth = 116;       // the candle's details while one is selected
    double previewHeight = 126;
    double captionFont = 8;
};
constexpr StrategyChartStyle kStrategyChart{};

// Unscaled: the logo's margin, the price captions' widest, the selected price's tag, the
// candles' least height, the padding over and under the candles, the caption's trailing
// padding and the grid's row interval.
constexpr double kStrategyChartLogoMargin = 2;
// Limits the axis captions and the selected price's tag alike, so a change here applies to both.
constexpr double kStrategyChartAxisMaxWidth = 80;
constexpr double kStrategyChartTagHeight = 16;
constexpr double kStrategyChartTagMinWidth = 36;
constexpr double kStrategyChartMinCandleHeight = 1;
constexpr double kStrategyChartPatternPadding = 20;
constexpr double kStrategyChartCaptionTrailing = 60;
constexpr double kStrategyChartGridRowInterval = 60;

} // namespace

namespace BVAIStrategyChart {

namespace {

// The list runs from background to foreground: grid and logo first, then the candles, then the
// pattern's lines, the extreme prices and what a selection shows.
std::vector<AnyChartRenderer> patternRenderers(const QStringList& times, double price, const NumberFormattingPtr& formatter) {
    const bool dark = kit::Theme::index() == 0;
    ChartRendererBuilder list;
    // 1 / scale is one device pixel in logical units, for instance 0.5 at a scale of 2.
    list.add(std::make_shared<GridIndicator>(GlobalPicker::themeFillFaint().current(),
                                             1.0 / ChartScreen::scale()));
    const QString logo = dark ? QStringLiteral("chat_logo_lt") : QStringLiteral("chat_logo");
    // When the image is missing the logo is left out and the rest of the list stays as it is.
    if (kit::Image::exists(logo))
        list.add(std::make_shared<LogoIndicator>(kit::Image::named(logo).toImage(), QSizeF(scaledToWidth(kStrategyChart.logoSize), scaledToWidth(kStrategyChart.logoSize)),
                                                 QPointF(kStrategyChartLogoMargin, kStrategyChartLogoMargin)));
    list.add(std::make_shared<YAxisAnnotation>(formatter, kStrategyChartAxisMaxWidth));
    // 0 and 1 have their own styles; any other stored number gives the bamboo style, so the switch
    // always adds exactly one candle renderer.
    switch (sys::UserDefaults::standard().integer(BVUserDefaults::rawValue(BVUserDefaultsKey::mainChattypeKey))) {
    case 0: list.add(std::make_shared<CandlestickChart>(kStrategyChartMinCandleHeight)); break;
    case 1: list.add(std::make_shared<HollowCandlestickChart>(kStrategyChartMinCandleHeight)); break;
    default: list.add(std::make_shared<BambooChart>(kStrategyChartMinCandleHeight)); break;
    }
    list.add(std::make_shared<TripleBottomChart>(times, price));
    list.add(std::make_shared<ExtremePriceIndicator>(GlobalPicker::themeTextPrimary()));
    auto tag = std::make_shared<SelectedYIndicator>(kStrategyChartTagHeight, kStrategyChartTagMinWidth, kStrategyChartAxisMaxWidth);
    tag->label->shapeLayer.setFillColor(GlobalPicker::themeChartTagFill().current());
    // palette() gives read-only access, so a copy is changed and set back. WindowText is the role
    // a QLabel draws its text with.
    QPalette palette = tag->label->label()->palette();
    palette.setColor(QPalette::WindowText, GlobalPicker::chartLabelText());
    tag->label->label()->setPalette(palette);
    list.add(tag);
    list.add(std::make_shared<BVCandleInfoPreviewPanel>(scaledToWidth(kStrategyChart.previewWidth), scaledToWidth(kStrategyChart.previewHeight)));
    return list.build();
}

} // namespace

// Text that does not parse as a number comes back as 0, the same as a real price of 0.
double plainPrice(const QString& text) { return strictDouble(text).value_or(0); }

ChartDescriptor makeDescriptor(const QStringList& times, double price, int fallbackDigits) {
    // priceDigits() wins when it is above 0. At 0 the fallback is used: with 5 passed in, prices
    // show five decimals. One formatter serves both the axis captions and the group, so their
    // decimals agree.
    const NumberFormattingPtr formatter = NumberFormatter::fixedFractionDigits(priceDigits() > 0 ? priceDigits() : fallbackDigits);
    std::vector<ChartGroup> groups;
    groups.push_back(ChartGroup{scaledToWidth(kStrategyChart.patternHeight), {kStrategyChartPatternPadding, kStrategyChartPatternPadding}, patternRenderers(times, price, formatter), formatter});
    groups.push_back(ChartGroup{scaledToWidth(kStrategyChart.timeAxisHeight), {0, 0}, makeTimeAxisChartGroup(), std::make_shared<NumberFormatter>()});
    return ChartDescriptor(0, std::move(groups));
}

ChartView* makeChartView() {
    auto* chart = new ChartView;
    kit::themeBackgroundColor(chart, GlobalPicker::themeBackgroundElevated());
    // This is a copy: the changes below reach the chart only through setConfiguration().
    BVChartConfiguration configuration = chart->configuration();
    configuration.captionPadding.setRight(kStrategyChartCaptionTrailing);
    configuration.style.upColor = BVTradeColorManager::shared().selfUpColor();
    configuration.style.downColor = BVTradeColorManager::shared().selfDownColor();
    configuration.gridInterval = {screenWidth() / 5, kStrategyChartGridRowInterval};
    configuration.captionFont = appFont(scaledToWidth(kStrategyChart.captionFont));
    chart->setConfiguration(configuration);
    // The same fifth of the screen as the grid's column width, so one column stays free at the
    // right: 75 each at a screen width of 375.
    chart->setContentInset(QMarginsF(0, 0, screenWidth() / 5, 0));
    // No times, a price of 0 and two fallback digits give the chart its two groups before a
    // strategy is shown.
    chart->setDescriptor(makeDescriptor({}, 0, 2));
    return chart;
}

// The descriptor goes in before the candles, so the new data meets the renderers and formatter of
// its own strategy, not those of the one shown before. The same view can be given another strategy
// this way.
void show(ChartView& chart, const BVAIStrategyModel& model, double price) {
    chart.setDescriptor(makeDescriptor(model.times, price, model.priceDigits));
    chart.replaceData(model.threadData);
}

} // namespace BVAIStrategyChart
