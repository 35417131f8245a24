#include "trade/strategies/BVAIStrategyChart.h"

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
#include "foundation/GlobalPicker.h"
#include "foundation/formatting/NumberText.h"
#include "foundation/keys/BVUserDefaultsKey.h"
#include "foundation/settings/BVTradeColorManager.h"
#include "kit/image/Image.h"
#include "kit/theme/Theme.h"
#include "sys/UserDefaults.h"
#include "trade/strategies/BVAIStrategyModel.h"

#include <QLabel>

namespace BVAIStrategyChart {

namespace {

std::vector<AnyChartRenderer> patternRenderers(const QStringList& times, double price, const NumberFormattingPtr& formatter) {
    const bool dark = kit::Theme::index() == 0;
    ChartRendererBuilder list;
    list.add(std::make_shared<GridIndicator>(GlobalPicker::themeFillFaint().current(),
                                             1.0 / ChartScreen::scale()));
    const QString logo = dark ? QStringLiteral("chat_logo_lt") : QStringLiteral("chat_logo");
    if (kit::Image::exists(logo))
        list.add(std::make_shared<LogoIndicator>(kit::Image::named(logo).toImage(), QSizeF(scaledToWidth(45), scaledToWidth(45)), QPointF(2, 2)));
    list.add(std::make_shared<YAxisAnnotation>(formatter, 80));
    switch (sys::UserDefaults::standard().integer(BVUserDefaults::rawValue(BVUserDefaultsKey::mainChattypeKey))) {
    case 0: list.add(std::make_shared<CandlestickChart>(1)); break;
    case 1: list.add(std::make_shared<HollowCandlestickChart>(1)); break;
    default: list.add(std::make_shared<BambooChart>(1)); break;
    }
    list.add(std::make_shared<TripleBottomChart>(times, price));
    list.add(std::make_shared<ExtremePriceIndicator>(GlobalPicker::themeTextPrimary()));
    auto tag = std::make_shared<SelectedYIndicator>(16, 36, 80);
    tag->label->shapeLayer.setFillColor(GlobalPicker::themeChartTagFill().current());
    QPalette palette = tag->label->label()->palette();
    palette.setColor(QPalette::WindowText, GlobalPicker::chartLabelText());
    tag->label->label()->setPalette(palette);
    list.add(tag);
    list.add(std::make_shared<BVCandleInfoPreviewPanel>(scaledToWidth(116), scaledToWidth(126)));
    return list.build();
}

} // namespace

double plainPrice(const QString& text) { return strictDouble(text).value_or(0); }

ChartDescriptor makeDescriptor(const QStringList& times, double price, int fallbackDigits) {
    const NumberFormattingPtr formatter = NumberFormatter::fixedFractionDigits(priceDigits() > 0 ? priceDigits() : fallbackDigits);
    std::vector<ChartGroup> groups;
    groups.push_back(ChartGroup{scaledToWidth(242), {20, 20}, patternRenderers(times, price, formatter), formatter});
    groups.push_back(ChartGroup{scaledToWidth(18), {0, 0}, makeTimeAxisChartGroup(), std::make_shared<NumberFormatter>()});
    return ChartDescriptor(0, std::move(groups));
}

ChartView* makeChartView() {
    auto* chart = new ChartView;
    kit::themeBackgroundColor(chart, GlobalPicker::themeBackgroundElevated());
    BVChartConfiguration configuration = chart->configuration();
    configuration.captionPadding.setRight(60);
    configuration.style.upColor = BVTradeColorManager::shared().selfUpColor();
    configuration.style.downColor = BVTradeColorManager::shared().selfDownColor();
    configuration.gridInterval = {screenWidth() / 5, 60};
    configuration.captionFont = appFont(scaledToWidth(8));
    chart->setConfiguration(configuration);
    chart->setContentInset(QMarginsF(0, 0, screenWidth() / 5, 0));
    chart->setDescriptor(makeDescriptor({}, 0, 2));
    return chart;
}

void show(ChartView& chart, const BVAIStrategyModel& model, double price) {
    chart.setDescriptor(makeDescriptor(model.times, price, model.priceDigits));
    chart.replaceData(model.threadData);
}

} // namespace BVAIStrategyChart
