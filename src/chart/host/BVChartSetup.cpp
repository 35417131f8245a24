#include "chart/host/BVChartSetup.h"

#include "base/display/ScreenMetrics.h"
#include "base/keys/BVBaseUserDefaultsKeys.h"
#include "chart/keys/BVChartUserDefaultsKeys.h"
#include "chart/model/BVPriceFormatter.h"
#include "chart/model/DefaultVolumeFormatter.h"
#include "chart/model/NumberFormatter.h"
#include "chart/model/PixelCeil.h"
#include "chart/overlays/ExtremePriceIndicator.h"
#include "chart/overlays/LatestPriceIndicator.h"
#include "chart/overlays/SelectionIndicators.h"
#include "chart/render/BOLLChart.h"
#include "chart/render/BarChartBase.h"
#include "chart/host/ChartSetup.h"
#include "chart/render/GridIndicator.h"
#include "chart/render/KDJChart.h"
#include "chart/render/LogoIndicator.h"
#include "chart/render/MACDChart.h"
#include "chart/render/MAChart.h"
#include "chart/render/RSIChart.h"
#include "chart/render/SARChart.h"
#include "chart/render/SUPERChart.h"
#include "chart/render/SupportLineChart.h"
#include "chart/render/TimeShareChart.h"
#include "chart/render/YAxisAnnotation.h"
#include "chart/settings/BVChartIndicatorManage.h"
#include "chart/settings/IndicatorParameters.h"
#include "chart/view/ChartDescriptor.h"
#include "chart/view/IndicatorLabelV1.h"
#include "chart/view/IndicatorLabelV2.h"
#include "chart/view/InfoPreviewPanels.h"
#include "foundation/keys/BVUserDefaults.h"
#include "foundation/keys/BVUserDefaultsKey.h"
#include "kit/image/Image.h"
#include "kit/theme/Theme.h"
#include "sys/UserDefaults.h"
#include "foundation/palette/FeatureColors.h"
#include "foundation/palette/SurfaceColors.h"
#include "foundation/palette/TextColors.h"

#include <QLabel>
#include <QLocale>
#include <cmath>

namespace BVChartSetup {

namespace {

// Design lengths of the panes and their pieces, scaled to the screen width where used.
struct ChartSetupStyle {
    double subChartHeight = 60;
    double timeAxisHeight = 18;
    double logoSide = 45;
    double infoPanelWidth = 116;
    double timeInfoPanelHeight = 85;
    double candleInfoPanelHeight = 126;
};
constexpr ChartSetupStyle kChartSetup{};

// Unscaled: the price axis's widest label, the price tags' heights and widths, the main pane's room
// above and below its prices, the logo's margin and the lowest a bar is drawn.
constexpr double kAxisLabelMaxWidth = 80;
constexpr double kSelectedTagHeight = 16;
constexpr double kLatestTagHeight = 14;
constexpr double kPriceTagMinWidth = 36;
constexpr double kPriceTagMaxWidth = 80;
constexpr double kMainChartPadding = 20;
constexpr double kLogoMargin = 2;
constexpr double kMinBarHeight = 1;

const BVChartIndicatorManage& setupIndicators(const BVChartIndicatorManage* indicators) {
    return indicators ? *indicators : BVChartIndicatorManage::shared();
}

bool setupIsDark() { return kit::Theme::index() == 0; }

namespace P = IndicatorParameters;

QColor setupColor(const QString& hex) { return P::lineColor(hex); }

std::shared_ptr<GridIndicator> setupGrid() {
    const QColor stroke = GlobalPicker::themeFillFaint().current();
    return std::make_shared<GridIndicator>(stroke, 1.0 / ChartScreen::scale());
}

QColor setupTagFill() { return GlobalPicker::themeChartTagFill().current(); }

void styleSetupTag(IndicatorLabel& tag) {
    tag.shapeLayer.setFillColor(setupTagFill());
    QPalette palette = tag.label()->palette();
    palette.setColor(QPalette::WindowText, GlobalPicker::chartLabelText());
    tag.label()->setPalette(palette);
}

std::shared_ptr<NumberFormatter> fractionFormatter(int digits) { return NumberFormatter::fixedFractionDigits(digits); }

// At most four significant digits in plain decimal form (never an exponent), grouped, without
// trailing zeros, as the MACD axis writes both its tiny and its large values.
class SignificantDigitsFormatter : public NumberFormatting {
public:
    QString format(double value) const override {
        const QLocale locale;
        if (!std::isfinite(value) || value == 0) return locale.toString(value == 0 ? 0.0 : value);
        constexpr int digits = 4;
        const int magnitude = int(std::floor(std::log10(std::fabs(value))));
        const double step = std::pow(10.0, magnitude - digits + 1);
        const double rounded = std::round(value / step) * step;
        QString text = locale.toString(rounded, 'f', std::max(0, digits - 1 - magnitude));
        const QString point = locale.decimalPoint(), zero = locale.zeroDigit();
        if (text.contains(point)) {
            while (text.endsWith(zero)) text.chop(zero.size());
            if (text.endsWith(point)) text.chop(point.size());
        }
        return text;
    }
};

// The renderers every sub-chart starts and ends with.
std::vector<AnyChartRenderer> subChartRenderers(NumberFormattingPtr axisFormatter, std::vector<AnyChartRenderer> body) {
    ChartRendererBuilder list;
    list.add(setupGrid()).add(std::make_shared<YAxisAnnotation>(std::move(axisFormatter), kAxisLabelMaxWidth)).add(body);
    auto tag = std::make_shared<SelectedYIndicator>(kSelectedTagHeight, kPriceTagMinWidth, kPriceTagMaxWidth);
    styleSetupTag(*tag->label);
    list.add(tag);
    return list.build();
}

template <class Line>
std::vector<AnyChartRenderer> openLines(std::initializer_list<const BVLineModel<Line>*> models, std::initializer_list<int> fallbacks,
                                        const std::function<AnyChartRenderer(int, QColor)>& make) {
    std::vector<AnyChartRenderer> list;
    auto fallback = fallbacks.begin();
    for (const auto* m : models) {
        if (m->isOpen) list.push_back(make(P::linePeriod(*m, *fallback), setupColor(m->colorHex)));
        ++fallback;
    }
    return list;
}

ChartGroup subGroup(std::vector<AnyChartRenderer> charts, NumberFormattingPtr formatter) {
    return ChartGroup{scaledToWidth(kChartSetup.subChartHeight), {0, 0}, std::move(charts), std::move(formatter)};
}

} // namespace

ChartOption storedChartOptions(bool hasVolume) {
    struct Flag {
        BVUserDefaultsKey::Key name, shown;
        std::uint64_t option;
    };
    namespace K = BVUserDefaultsKey;
    static const Flag flags[] = {{K::CYX, K::CYXS, ChartOption::supportResistance},
                                 {K::MA, K::MAS, ChartOption::ma},
                                 {K::EMA, K::EMAS, ChartOption::ema},
                                 {K::BOLL, K::BOLLS, ChartOption::boll},
                                 {K::SAR, K::SARS, ChartOption::sar},
                                 {K::SUPER, K::SUPERS, ChartOption::superTrend},
                                 {K::VOL, K::VOLS, ChartOption::vol},
                                 {K::MACD, K::MACDS, ChartOption::macd},
                                 {K::KDJ, K::KDJS, ChartOption::kdj},
                                 {K::RSI, K::RSIS, ChartOption::rsi},
                                 {K::WR, K::WRS, ChartOption::wr}};
    ChartOption options;
    for (const Flag& f : flags) {
        if (!BVUserDefaults::boolValue(f.name) || !BVUserDefaults::boolValue(f.shown)) continue;
        if (f.option == ChartOption::vol && !hasVolume) continue;
        options.insert(f.option);
    }
    return options;
}

ChartOption storedMainChartOptions() {
    const ChartOption stored = storedChartOptions(false);
    ChartOption options;
    for (std::uint64_t member : {ChartOption::supportResistance, ChartOption::ma, ChartOption::ema, ChartOption::boll, ChartOption::sar,
                                 ChartOption::superTrend})
        if (stored.contains(member)) options.insert(member);
    return options;
}

ChartOption shownMainChartOptions() {
    namespace K = BVUserDefaultsKey;
    static const std::pair<K::Key, std::uint64_t> flags[] = {{K::CYXS, ChartOption::supportResistance}, {K::MAS, ChartOption::ma},
                                                        {K::EMAS, ChartOption::ema},                {K::BOLLS, ChartOption::boll},
                                                        {K::SARS, ChartOption::sar},                {K::SUPERS, ChartOption::superTrend}};
    ChartOption options;
    for (const auto& [key, option] : flags)
        if (BVUserDefaults::boolValue(key)) options.insert(option);
    return options;
}

std::vector<AnyChartRenderer> makeMainChartRenderers(const State& state) {
    const BVChartIndicatorManage& store = setupIndicators(state.indicators);
    const bool dark = setupIsDark();
    ChartRendererBuilder list;
    list.add(setupGrid());
    const QString logo = dark ? QStringLiteral("chat_logo_lt") : QStringLiteral("chat_logo");
    if (kit::Image::exists(logo))
        list.add(std::make_shared<LogoIndicator>(kit::Image::named(logo).toImage(),
                                                 QSizeF(scaledToWidth(kChartSetup.logoSide), scaledToWidth(kChartSetup.logoSide)), QPointF(kLogoMargin, kLogoMargin)));
    list.add(std::make_shared<YAxisAnnotation>(fractionFormatter(state.pricePrecision), kAxisLabelMaxWidth));

    const ChartOption& options = state.chartOptions;
    if (state.isTimeShare) {
        auto line = std::make_shared<TimeShareChart>(GlobalPicker::themeBlueColor());
        line->timeShareLayer.setColor(GlobalPicker::themeBlueColor());
        list.add(line);
    } else {
        switch (sys::UserDefaults::standard().integer(BVUserDefaults::rawValue(BVUserDefaultsKey::mainChattypeKey))) {
        case 0: list.add(std::make_shared<CandlestickChart>(kMinBarHeight)); break;
        case 1: list.add(std::make_shared<HollowCandlestickChart>(kMinBarHeight)); break;
        default: list.add(std::make_shared<BambooChart>(kMinBarHeight)); break;
        }
        if (options.contains(ChartOption::supportResistance))
            list.add(std::make_shared<SupportLineChart>(P::supportResistanceWindow(store.cyxModel)));
        if (options.contains(ChartOption::ma))
            list.add(openLines<BVMATag>({&store.ma1, &store.ma2, &store.ma3, &store.ma4, &store.ma5, &store.ma6, &store.ma7, &store.ma8},
                                        {1, 1, 1, 1, 1, 1, 1, 1},
                                        [](int period, QColor color) { return AnyChartRenderer(std::make_shared<MAChart>(period, color)); }));
        if (options.contains(ChartOption::sar)) {
            const QColor blue = GlobalPicker::themeBlueColor();
            list.add(std::make_shared<SARChart>(SARConfiguration{P::sarPeriod(store.sar), P::sarMinimumFactor(store.sar),
                                                                 P::sarMaximumFactor(store.sar), blue, blue, blue,
                                                                 Qt::transparent}));
        }
        if (options.contains(ChartOption::ema))
            list.add(openLines<BVEMATag>({&store.ema1, &store.ema2, &store.ema3, &store.ema4, &store.ema5, &store.ema6},
                                         {1, 1, 1, 1, 1, 1},
                                         [](int period, QColor color) { return AnyChartRenderer(std::make_shared<EMAChart>(period, color)); }));
        if (options.contains(ChartOption::boll))
            list.add(std::make_shared<BOLLChart>(BOLLConfiguration{P::bollPeriod(store.boll), P::bollWidth(store.boll),
                                                                   setupColor(store.boll.lowerColorHex),
                                                                   setupColor(store.boll.midColorHex),
                                                                   setupColor(store.boll.upperColorHex)},
                                                 store.lineSwitches().boll));
        if (options.contains(ChartOption::superTrend))
            list.add(std::make_shared<SUPERChart>(P::superPeriod(store.superModel), P::superMultiplier(store.superModel)));
        list.add(std::make_shared<ExtremePriceIndicator>(GlobalPicker::themeTextPrimary()));
    }
    list.add(std::make_shared<LatestPriceIndicator>(state.latestPriceFill.isEmpty() ? makeLatestPriceFillColorPicker() : state.latestPriceFill,
                                                    kLatestTagHeight, kPriceTagMinWidth, kPriceTagMaxWidth));
    if (state.plainSelectedPrice) {
        auto tag = std::make_shared<SelectedYIndicator>(kSelectedTagHeight, kPriceTagMinWidth, kPriceTagMaxWidth);
        styleSetupTag(*tag->label);
        list.add(tag);
    } else {
        auto tag = std::make_shared<MainSelectedYIndicator>(kSelectedTagHeight, kPriceTagMinWidth, kPriceTagMaxWidth);
        styleSetupTag(*tag->label);
        list.add(tag);
    }
    if (state.isTimeShare) list.add(std::make_shared<BVTimeInfoPreviewPanel>(scaledToWidth(kChartSetup.infoPanelWidth), scaledToWidth(kChartSetup.timeInfoPanelHeight)));
    else list.add(std::make_shared<BVCandleInfoPreviewPanel>(scaledToWidth(kChartSetup.infoPanelWidth), scaledToWidth(kChartSetup.candleInfoPanelHeight)));
    return list.build();
}

ChartGroup makeMainChartGroup(const State& state) {
    return ChartGroup{state.mainHeight, {kMainChartPadding, kMainChartPadding}, makeMainChartRenderers(state), fractionFormatter(state.pricePrecision)};
}

std::vector<AnyChartRenderer> makeVolumeChartRenderers(const BVChartIndicatorManage* indicators) {
    const BVChartIndicatorManage& store = setupIndicators(indicators);
    ChartRendererBuilder body;
    body.add(std::make_shared<VolumeChart>(kMinBarHeight));
    body.add(openLines<BVVOLTag>({&store.vol1, &store.vol2}, {5, 10}, [](int period, QColor color) {
        return AnyChartRenderer(std::make_shared<VolumeMAChart>(period, color));
    }));
    return subChartRenderers(std::make_shared<DefaultVolumeFormatter>(), body.build());
}

std::vector<AnyChartRenderer> makeMACDChartRenderers(const BVChartIndicatorManage* indicators) {
    const BVChartIndicatorManage& store = setupIndicators(indicators);
    const BVMACDModel& m = store.macd;
    const P::MACDPeriods periods = P::macdPeriods(m);
    return subChartRenderers(std::make_shared<SignificantDigitsFormatter>(),
                             {std::make_shared<MACDChart>(MACDConfiguration{periods.shorter, periods.longer, periods.dea, setupColor(m.difColorHex),
                                                                            setupColor(m.deaColorHex), kMinBarHeight},
                                                          store.lineSwitches().macd)});
}

std::vector<AnyChartRenderer> makeKDJChartRenderers(const BVChartIndicatorManage* indicators) {
    const BVChartIndicatorManage& store = setupIndicators(indicators);
    const BVKDJModel& k = store.kdj;
    const P::KDJPeriods periods = P::kdjPeriods(k);
    return subChartRenderers(fractionFormatter(2),
                             {std::make_shared<KDJChart>(KDJConfiguration{periods.period, periods.k, periods.d, setupColor(k.kColorHex),
                                                                          setupColor(k.dColorHex), setupColor(k.jColorHex)},
                                                         store.lineSwitches().kdj)});
}

std::vector<AnyChartRenderer> makeRSIChartRenderers(const BVChartIndicatorManage* indicators) {
    const BVChartIndicatorManage& store = setupIndicators(indicators);
    return subChartRenderers(fractionFormatter(1),
                             openLines<BVRSITag>({&store.rsi1, &store.rsi2, &store.rsi3}, {6, 12, 24}, [](int period, QColor color) {
                                 return AnyChartRenderer(std::make_shared<RSIChart>(period, color));
                             }));
}

std::vector<AnyChartRenderer> makeWRChartRenderers(const BVChartIndicatorManage* indicators) {
    const BVChartIndicatorManage& store = setupIndicators(indicators);
    return subChartRenderers(fractionFormatter(1), openLines<BVWRTag>({&store.wr1, &store.wr2}, {1, 1}, [](int period, QColor color) {
                                 return AnyChartRenderer(std::make_shared<WRChart>(period, color));
                             }));
}

std::vector<ChartGroup> makeChartGroups(const State& state) {
    std::vector<ChartGroup> groups;
    groups.push_back(makeMainChartGroup(state));
    groups.push_back(ChartGroup{scaledToWidth(kChartSetup.timeAxisHeight), {0, 0}, makeTimeAxisChartGroup(), std::make_shared<NumberFormatter>()});
    const ChartOption& options = state.chartOptions;
    // KDJ, RSI and WR values in the price's decimals, or whole numbers on the landscape screen.
    const NumberFormattingPtr oscillator = state.wholeNumberOscillators ? NumberFormattingPtr(std::make_shared<NumberFormatter>())
                                                                        : fractionFormatter(state.pricePrecision);
    const auto* store = state.indicators;
    if (options.contains(ChartOption::vol)) groups.push_back(subGroup(makeVolumeChartRenderers(store), std::make_shared<DefaultVolumeFormatter>()));
    if (options.contains(ChartOption::macd)) groups.push_back(subGroup(makeMACDChartRenderers(store), std::make_shared<BVPriceFormatter>(4)));
    if (options.contains(ChartOption::kdj)) groups.push_back(subGroup(makeKDJChartRenderers(store), oscillator));
    if (options.contains(ChartOption::rsi)) groups.push_back(subGroup(makeRSIChartRenderers(store), oscillator));
    if (options.contains(ChartOption::wr)) groups.push_back(subGroup(makeWRChartRenderers(store), oscillator));
    return groups;
}

ChartDescriptor makeChartDescriptor(const State& state) { return ChartDescriptor(0, makeChartGroups(state)); }

double chartHeight(const State& state) {
    int subCharts = 0;
    for (auto option : {ChartOption::vol, ChartOption::macd, ChartOption::kdj, ChartOption::rsi, ChartOption::wr})
        if (state.chartOptions.contains(option)) ++subCharts;
    return state.mainHeight + scaledToWidth(kChartSetup.timeAxisHeight) + subCharts * scaledToWidth(kChartSetup.subChartHeight);
}

} // namespace BVChartSetup
