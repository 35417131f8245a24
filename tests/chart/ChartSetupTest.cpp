// The K-line chart's descriptor: panes, renderer lists, parameter fallbacks and the drawn options.
#include "base/display/ScreenMetrics.h"
#include "base/keys/BVBaseUserDefaultsKeys.h"
#include "chart/host/BVChartSetup.h"
#include "chart/host/ChartSetup.h"
#include "chart/keys/BVChartUserDefaultsKeys.h"
#include "chart/overlays/ExtremePriceIndicator.h"
#include "chart/overlays/LatestPriceIndicator.h"
#include "chart/overlays/SelectionIndicators.h"
#include "chart/render/BOLLChart.h"
#include "chart/render/BarChartBase.h"
#include "chart/render/GridIndicator.h"
#include "chart/render/KDJChart.h"
#include "chart/render/LogoIndicator.h"
#include "chart/render/MACDChart.h"
#include "chart/render/MAChart.h"
#include "chart/render/RSIChart.h"
#include "chart/render/SARChart.h"
#include "chart/render/SUPERChart.h"
#include "chart/render/SupportLineChart.h"
#include "chart/render/TimeAnnotation.h"
#include "chart/render/TimeShareChart.h"
#include "chart/render/YAxisAnnotation.h"
#include "chart/settings/BVChartIndicatorManage.h"
#include "chart/settings/IndicatorParameters.h"
#include "chart/view/ChartDescriptor.h"
#include "chart/view/ChartView.h"
#include "chart/view/InfoPreviewPanels.h"
#include "foundation/keys/BVUserDefaults.h"
#include "foundation/keys/BVUserDefaultsKey.h"
#include "kit/theme/Theme.h"
#include "support/TestSupport.h"
#include "sys/UserDefaults.h"

#include <QApplication>
#include <gtest/gtest.h>

namespace {

// An indicator store seeded with its defaults and kept in memory.
struct MemoryIndicators {
    // The reader hands back an empty array and the writer discards its input, so edits to the
    // store last no longer than this object.
    BVChartIndicatorManage store{{[](const QString&) { return QByteArray(); }, [](const QString&, const QByteArray&) {}}};
};

// The types are tried from top to bottom and the first match gives the name. Renderers with a
// period or window carry it in the name, so an MAChart of period 5 becomes "ma5" and a wrong
// parameter fails a list comparison just as a wrong type does. A type not listed here comes out as
// "?".
QString rendererName(const AnyChartRenderer& r) {
    if (r.as<GridIndicator>()) return "grid";
    if (r.as<LogoIndicator>()) return "logo";
    if (r.as<YAxisAnnotation>()) return "axis";
    if (r.as<TimeShareChart>()) return "timeShare";
    if (r.as<HollowCandlestickChart>()) return "hollow";
    if (r.as<BambooChart>()) return "bamboo";
    if (r.as<VolumeChart>()) return "volume";
    if (r.as<CandlestickChart>()) return "candles";
    if (auto* s = r.as<SupportLineChart>()) return QStringLiteral("s&r%1").arg(s->configuration.pivotWindow);
    if (auto* m = r.as<MAChart>()) return QStringLiteral("ma%1").arg(m->configuration.period);
    if (auto* m = r.as<EMAChart>()) return QStringLiteral("ema%1").arg(m->configuration.period);
    if (auto* m = r.as<VolumeMAChart>()) return QStringLiteral("volma%1").arg(m->configuration.period);
    if (r.as<SARChart>()) return "sar";
    if (r.as<BOLLChart>()) return "boll";
    if (r.as<SUPERChart>()) return "super";
    if (r.as<ExtremePriceIndicator>()) return "extreme";
    if (r.as<LatestPriceIndicator>()) return "latest";
    if (r.as<MainSelectedYIndicator>()) return "mainTag";
    if (r.as<SelectedYIndicator>()) return "tag";
    if (r.as<BVTimeInfoPreviewPanel>()) return "timePanel";
    if (r.as<BVCandleInfoPreviewPanel>()) return "candlePanel";
    if (r.as<MACDChart>()) return "macd";
    if (r.as<KDJChart>()) return "kdj";
    if (auto* m = r.as<RSIChart>()) return QStringLiteral("rsi%1").arg(m->configuration.period);
    if (auto* m = r.as<WRChart>()) return QStringLiteral("wr%1").arg(m->configuration.period);
    return "?";
}

// Order and duplicates are kept, so comparing the result with a literal list also checks the order
// of the renderers.
QStringList names(const std::vector<AnyChartRenderer>& list) {
    QStringList out;
    for (const auto& r : list) out << rendererName(r);
    return out;
}

void setKey(BVUserDefaultsKey::Key key, const QVariant& value) { BVUserDefaults::set(value, key); }

class ChartSetupTest : public testing::Test {
protected:
    // The state points at the fixture's store instead of holding a copy, so a test edits the store
    // first and then builds its renderers. The 260 is the height of the price pane and returns in
    // the height checks.
    BVChartSetup::State state(ChartOption options, bool timeShare = false) {
        return BVChartSetup::State{options, timeShare, 260, 5, false, &indicators.store};
    }
    // GoogleTest builds a new fixture for each test, so one test's edits to the store are gone
    // before the next begins.
    MemoryIndicators indicators;
};

TEST_F(ChartSetupTest, PriceChartRenderersFollowOptionsStyleAndMode) {
    EXPECT_EQ(names(BVChartSetup::makeMainChartRenderers(state({}))),
              QStringList({"grid", "logo", "axis", "candles", "extreme", "latest", "mainTag", "candlePanel"}));
    // In time-share mode the MA and BOLL options add nothing, the extreme price renderer drops
    // out, and the time panel takes the place of the candle panel.
    EXPECT_EQ(names(BVChartSetup::makeMainChartRenderers(state({ChartOption::ma, ChartOption::boll}, true))),
              QStringList({"grid", "logo", "axis", "timeShare", "latest", "mainTag", "timePanel"}));
    // Overlays in their fixed order whatever the selection; the default MA lines are 5, 10 and 20.
    EXPECT_EQ(names(BVChartSetup::makeMainChartRenderers(
                  state({ChartOption::superTrend, ChartOption::boll, ChartOption::ema, ChartOption::sar, ChartOption::ma,
                         ChartOption::supportResistance}))),
              QStringList({"grid", "logo", "axis", "candles", "s&r7", "ma5", "ma10", "ma20", "sar", "ema5", "ema10", "ema20", "boll", "super",
                           "extreme", "latest", "mainTag", "candlePanel"}));

    // No stored style and style 0 both give candles. A number beyond the listed ones, here 7,
    // gives the same body as 2.
    const struct {
        QVariant style;
        QString body;
    } styles[] = {{QVariant(), "candles"}, {0, "candles"}, {1, "hollow"}, {2, "bamboo"}, {7, "bamboo"}};
    for (const auto& s : styles) {
        setKey(BVUserDefaultsKey::mainChattypeKey, s.style);
        // Index 3 is the body, right after grid, logo and axis.
        EXPECT_EQ(names(BVChartSetup::makeMainChartRenderers(state({})))[3], s.body) << s.style.toString().toStdString();
    }
}

TEST_F(ChartSetupTest, ParameterTextsFallBackWhenTheyDoNotParse) {
    // The whole text has to be an optional sign followed by digits. A leading space, a lone sign,
    // a trailing letter or a number too large for an int gives the fallback, here 1, rather than a
    // partly read value such as 5 from "5x".
    const struct {
        QString text;
        int expected;
    } integers[] = {{"+5", 5}, {"-3", -3}, {" 5", 1}, {"", 1}, {"5x", 1}, {"+", 1}, {"99999999999", 1}, {"12", 12}};
    for (const auto& c : integers) EXPECT_EQ(IndicatorParameters::wholeNumber(c.text, 1), c.expected) << c.text.toStdString();

    auto& s = indicators.store;
    // Each line is parsed by itself: "+5" gives 5, while " 5" and the empty text give period 1.
    // Both of those lines stay in the list, although they now share a period.
    s.ma1.value = "+5";
    s.ma2.value = " 5";
    s.ma3.value = "";
    // An empty window falls back to 7, not to 1 as the averages do, which shows as "s&r7".
    s.cyxModel.value = "";
    // "x" falls back to a period of 4. The other two texts are percentages: "2" becomes 0.02 and
    // "20" becomes 0.2.
    s.sar = {"x", "2", "20"};
    auto list = BVChartSetup::makeMainChartRenderers(state({ChartOption::ma, ChartOption::supportResistance, ChartOption::sar}));
    // mid(3, 5) skips grid, logo and axis and stops before the SAR renderer, which is checked
    // through its configuration instead.
    EXPECT_EQ(names(list).mid(3, 5), QStringList({"candles", "s&r7", "ma5", "ma1", "ma1"}));
    const auto sarAt = [](const std::vector<AnyChartRenderer>& l) -> const SARChart* {
        for (const auto& r : l)
            if (auto* s = r.as<SARChart>()) return s;
        return nullptr;
    };
    const SARChart* sar = sarAt(list);
    ASSERT_TRUE(sar);
    EXPECT_EQ(sar->configuration.period, 4);
    EXPECT_DOUBLE_EQ(sar->configuration.minAF, 0.02);
    EXPECT_DOUBLE_EQ(sar->configuration.maxAF, 0.2);
    // The fields fall back one by one: "abc" gives way to the default 0.02, while the period 6 and
    // the maximum 30 / 100 = 0.3 are kept.
    s.sar = {"6", "abc", "30"};
    sar = sarAt(BVChartSetup::makeMainChartRenderers(state({ChartOption::sar})));
    ASSERT_TRUE(sar);
    EXPECT_EQ(sar->configuration.period, 6);
    EXPECT_DOUBLE_EQ(sar->configuration.minAF, 0.02);
    EXPECT_DOUBLE_EQ(sar->configuration.maxAF, 0.3);

    // Every MA line closed adds none.
    for (auto* m : {&s.ma1, &s.ma2, &s.ma3, &s.ma4, &s.ma5, &s.ma6, &s.ma7, &s.ma8}) m->isOpen = false;
    // The eight left are those of a chart without options: grid, logo, axis, candles, extreme,
    // latest, mainTag and candlePanel.
    EXPECT_EQ(names(BVChartSetup::makeMainChartRenderers(state({ChartOption::ma}))).size(), 8);
}

TEST_F(ChartSetupTest, SubChartsKeepTheirOrderHeightsAndFallbacks) {
    auto& s = indicators.store;
    // The last field is the period. Left empty it falls back to 5 for a volume line, whereas the
    // "x" of the WR line below falls back to 1.
    s.vol1 = {true, "", ""};
    s.vol2.isOpen = false;
    // "1.5" is not a whole number, so the period read from it falls back to its default and the
    // three periods checked below are still 12, 26 and 9.
    s.macd.sValue = "1.5";
    s.wr1 = {true, "", "x"};
    s.wr2.isOpen = false;
    s.rsi1.isOpen = s.rsi2.isOpen = s.rsi3.isOpen = false;

    const auto groups = BVChartSetup::makeChartGroups(
        state({ChartOption::wr, ChartOption::kdj, ChartOption::vol, ChartOption::rsi, ChartOption::macd}));
    // The price pane, the pane below it and five sub-charts make seven. The options are passed in
    // a mixed order, yet the panes come out as volume, MACD, KDJ, RSI and WR.
    ASSERT_EQ(groups.size(), 7u);
    EXPECT_EQ(groups[0].height, 260);
    EXPECT_DOUBLE_EQ(groups[1].height, scaledToWidth(18));
    QStringList bodies;
    for (size_t i = 2; i < groups.size(); ++i) {
        EXPECT_DOUBLE_EQ(groups[i].height, scaledToWidth(60));
        const QStringList n = names(groups[i].charts);
        EXPECT_EQ(n.front(), "grid");
        EXPECT_EQ(n[1], "axis");
        EXPECT_EQ(n.back(), "tag");
        // Dropping the two leading names and the last one leaves the pane's own renderers. The
        // volume pane has five names, so mid(2, 2) gives "volume+volma5"; the RSI pane has three,
        // so mid(2, 0) gives an empty string.
        bodies << n.mid(2, n.size() - 3).join('+');
    }
    // Volume with one 5-bar average; MACD periods read one by one; RSI with every line closed
    // keeps its pane; a WR line whose period does not parse has period 1.
    EXPECT_EQ(bodies, QStringList({"volume+volma5", "macd", "kdj", "", "wr1"}));
    // Pane 3 is the second sub-chart, and slot 2 in it comes after the grid and the axis.
    const MACDChart* macd = groups[3].charts[2].as<MACDChart>();
    EXPECT_EQ(macd->configuration.shorterPeriod, 12);
    EXPECT_EQ(macd->configuration.longerPeriod, 26);
    EXPECT_EQ(macd->configuration.deaPeriod, 9);

    EXPECT_EQ(BVChartSetup::makeChartGroups(state({})).size(), 2u);
    const auto picked = BVChartSetup::makeChartGroups(state({ChartOption::wr, ChartOption::vol, ChartOption::kdj}));
    ASSERT_EQ(picked.size(), 5u);
    EXPECT_EQ(names(picked[2].charts)[2], "volume");
    EXPECT_EQ(names(picked[3].charts)[2], "kdj");
    EXPECT_EQ(names(picked[4].charts)[2], "wr1");
    // The total is the plain sum of the pane heights, with no gap added between panes.
    EXPECT_DOUBLE_EQ(BVChartSetup::chartHeight(state({ChartOption::wr, ChartOption::vol, ChartOption::kdj})),
                     260 + scaledToWidth(18) + 3 * scaledToWidth(60));
}

// The MACD axis writes at most four significant digits as a plain decimal, whatever the size of the
// values: the tiny ones of a currency pair keep their zeros, the large ones are rounded and grouped.
TEST_F(ChartSetupTest, TheMACDAxisWritesFourSignificantDigitsAsAPlainDecimal) {
    // The decimal point and the grouping comma depend on the locale, so it is fixed before the
    // formatter is made and used.
    bvtest::LocaleScope english("en_US");
    const auto groups = BVChartSetup::makeChartGroups(state({ChartOption::macd}));
    ASSERT_EQ(groups.size(), 3u);
    const YAxisAnnotation* axis = groups[2].charts[1].as<YAxisAnnotation>();
    ASSERT_TRUE(axis);
    // Rounding counts digits from the first non-zero one: 0.0000123456 keeps 1235 and 12345.6
    // becomes 12,350. Trailing zeros after the point are dropped, so 9.99996 rounds to 10.00 and
    // is written "10".
    const struct {
        double value;
        const char* text;
    } cases[] = {{0.0000123456, "0.00001235"}, {-0.00005, "-0.00005"}, {0.5, "0.5"}, {12.3, "12.3"},
                 {9.99996, "10"}, {12345.6, "12,350"}, {0, "0"}};
    for (const auto& c : cases) EXPECT_EQ(axis->formatter->format(c.value), QString::fromLatin1(c.text)) << c.value;
}

TEST_F(ChartSetupTest, OscillatorsAreWholeNumbersOnTheLandscapeScreen) {
    auto s = state({ChartOption::kdj});
    EXPECT_EQ(BVChartSetup::makeChartGroups(s)[2].preferredFormatter->format(12.345), "12.34500");
    // The same state is used again with just this flag changed, so the change from five decimals
    // to none comes from the flag alone.
    s.wholeNumberOscillators = true;
    EXPECT_EQ(BVChartSetup::makeChartGroups(s)[2].preferredFormatter->format(12.345), "12");
}

TEST(StoredChartOptions, AnIndicatorIsDrawnWhenSwitchedOnAndShown) {
    // Nothing stored or registered: nothing drawn.
    EXPECT_TRUE(BVChartSetup::storedChartOptions(true).isEmpty());
    namespace K = BVUserDefaultsKey;
    // An indicator has two keys, and both must be true. MACD gets just the plain key here and KDJ
    // just the one ending in S, so neither is drawn.
    for (K::Key k : {K::MA, K::MAS, K::VOL, K::VOLS, K::CYX, K::CYXS, K::MACD}) setKey(k, true);
    setKey(K::KDJS, true);
    EXPECT_EQ(BVChartSetup::storedChartOptions(true), ChartOption({ChartOption::ma, ChartOption::vol, ChartOption::supportResistance}));
    // Passing false leaves volume out although both its keys are true; the overlays of the price
    // pane remain.
    EXPECT_EQ(BVChartSetup::storedChartOptions(false), ChartOption({ChartOption::ma, ChartOption::supportResistance}));
    // K::MAS is still true, so this shows that one key of the pair is not enough.
    setKey(K::MA, false);
    EXPECT_EQ(BVChartSetup::storedChartOptions(false), ChartOption({ChartOption::supportResistance}));
}

// The time-axis pane under every chart: daily charts label their bars by day in the exchange's time
// zone, every other period (and no stored period) by time of day in the device's; the selected
// bar's time sits on a grey of its theme.
TEST(TimeAxisPane, LabelsFollowTheStoredPeriodAndTheTagItsTheme) {
    const QString periodKey = QStringLiteral("KLinePeriod");
    QuoteList bars;
    for (int i = 0; i < 200; ++i) {
        KLineModelV2 bar;
        bar.start = 1'700'000'000 + 3600LL * i; // 14/11/2023 22:13:20 UTC on
        bar.date = ChartTimePoint(std::chrono::seconds(bar.start));
        bar.open = bar.high = bar.low = bar.close = 1;
        bars.push_back(bar);
    }
    struct Case {
        std::optional<QString> stored;
        QString format;
        QTimeZone zone;
        int theme;
        QColor tag;
    };
    // The comparison with "1d" is case-sensitive: "1D" is labelled like an intraday period.
    const Case cases[] = {
        {QStringLiteral("1d"), QStringLiteral("dd/MM"), QTimeZone("Asia/Shanghai"), 0, QColor(133, 133, 133)},
        {QStringLiteral("5m"), QStringLiteral("HH:mm"), QTimeZone::systemTimeZone(), 1, QColor(122, 122, 122)},
        {QStringLiteral("1D"), QStringLiteral("HH:mm"), QTimeZone::systemTimeZone(), 0, QColor(133, 133, 133)},
        {std::nullopt, QStringLiteral("HH:mm"), QTimeZone::systemTimeZone(), 1, QColor(122, 122, 122)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stored.value_or(QStringLiteral("none")).toStdString());
        // The key has to be removed for the last case, or the "1D" of the case before would still
        // be stored.
        if (c.stored) sys::UserDefaults::standard().set(*c.stored, periodKey);
        else sys::UserDefaults::standard().removeObject(periodKey);
        // The theme is set before the pane is built, because the tag's colour is read from the new
        // pane without a render in between.
        kit::Theme::setIndex(c.theme);
        const std::vector<AnyChartRenderer> pane = makeTimeAxisChartGroup();
        ASSERT_EQ(pane.size(), 2u);
        ASSERT_TRUE(pane[0].as<TimeAnnotation>());
        ASSERT_TRUE(pane[1].as<SelectedTimeIndicator>());
        EXPECT_EQ(pane[1].as<SelectedTimeIndicator>()->backgroundColor, c.tag);
        EXPECT_EQ(pane[1].as<SelectedTimeIndicator>()->textColor, QColor(Qt::white));

        ChartView view;
        view.resize(375, 60);
        // The group takes a copy of the list, but both lists refer to the same renderer objects,
        // so the labels the view produces can be read back through pane.
        view.setDescriptor(ChartDescriptor(0, {ChartGroup{18, {0, 0}, pane, nullptr}}));
        view.replaceData(bars);
        // replaceData leaves the view at the newest bar. Going back to offset 0 makes the first
        // label belong to bars[0].
        view.setContentOffset({0, 0});
        view.render();
        const auto& labels = pane[0].as<TimeAnnotation>()->labels.labels();
        ASSERT_FALSE(labels.empty());
        // The zone changes the daily text: 22:13 UTC on the 14th is 06:13 on the 15th in Shanghai,
        // so the first label is "15/11".
        EXPECT_EQ(labels[0].text, QDateTime::fromSecsSinceEpoch(bars[0].start, c.zone).toString(c.format));
    }
    // The stored period and the theme are shared by the whole process, so both are put back for
    // the tests that follow.
    sys::UserDefaults::standard().removeObject(periodKey);
    kit::Theme::setIndex(0);
}

} // namespace

namespace {

TEST(IndicatorParameterRecords, DecodeOnlyWholeRecordsOfTheRightTypes) {
    const auto ma = IndicatorRecordCodec::decode<BVMAModel>(R"({"isOpen":true,"colorHex":"","value":"5"})");
    ASSERT_TRUE(ma);
    EXPECT_EQ(ma->value, "5");
    EXPECT_TRUE(ma->colorHex.isEmpty());
    // A JSON number is not converted to the text field, so the whole record is rejected.
    EXPECT_FALSE(IndicatorRecordCodec::decode<BVMAModel>(R"({"isOpen":true,"colorHex":"","value":5})"));
    // The record has no maximum, and a missing field is not filled with a default.
    EXPECT_FALSE(IndicatorRecordCodec::decode<BVSARModel>(R"({"value":"4","min":"2"})"));
    // An unknown field is ignored and is gone after encoding. The text of a known one is not
    // checked here.
    const auto cyx = IndicatorRecordCodec::decode<BVCYXModel>(R"({"value":"7","window":"x"})");
    ASSERT_TRUE(cyx);
    EXPECT_EQ(IndicatorRecordCodec::encode(*cyx), QByteArray(R"({"value":"7"})"));
    // Texts that are not numbers survive the round trip unchanged, since falling back is left to
    // the code that reads the parameters.
    for (const BVSARModel& sar : {BVSARModel{"4", "2", "20"}, BVSARModel{"", " 1", "x"}})
        EXPECT_EQ(IndicatorRecordCodec::decode<BVSARModel>(IndicatorRecordCodec::encode(sar)), sar);
    const BVVOLModel vol{true, "FF0000", "10"};
    EXPECT_EQ(IndicatorRecordCodec::decode<BVVOLModel>(IndicatorRecordCodec::encode(vol)), vol);
}

} // namespace
