/*
 * Fills and positions the floating panels that describe the selected bar: one measures its close
 * against a reference price, the other measures its prices against the previous bar's close. Each
 * render resolves the selection first and hides the panel when there is none. Otherwise it writes
 * the texts and colours, then measures the labels, then places the panel, an order that matters
 * because the width comes from the texts just written. Setup makes the panel a child of the chart
 * view and tear-down takes it out again. The candle panel also listens for period changes, which
 * replace its date format for later renders.
 */
#include "chart/view/InfoPreviewPanels.h"

#include "base/display/ScreenMetrics.h"
#include "chart/keys/BVChartNotificationNames.h"
#include "chart/model/InstrumentReference.h"
#include "chart/render/RendererContext.h"
#include "chart/view/ChartFonts.h"
#include "chart/view/ChartView.h"
#include "foundation/formatting/NumberText.h"
#include "foundation/palette/TextColors.h"
#include "sys/Localization.h"
#include "sys/NotificationCenter.h"
#include "sys/UserDefaults.h"

#include <QLabel>
#include <QLocale>
#include <QTimeZone>
#include <cmath>

namespace {

// Design lengths of the panels' width, scaled to the screen width where used.
struct InfoPreviewStyle {
    double minWidth = 116;  // the panel's design width
    double widthRoom = 36;  // added to the widest row
    double textFont = 10;   // the rows' text, as measured
};
constexpr InfoPreviewStyle kInfoPreview{};

// Unscaled: the panel from the visible edge.
constexpr double kInfoPreviewEdgeGap = 10;

void setColor(QLabel* label, const QColor& color) {
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, color);
    label->setPalette(palette);
}

// Without a preferred formatter the number keeps six significant digits, so 12345.678 reads
// 12345.7.
QString formatted(const RendererContext& context, double v) {
    return context.preferredFormatter ? context.preferredFormatter->format(v) : QString::number(v);
}

// Colour of a value against a base: up above it, down below it, neutral at it.
QColor against(double v, double base, const Style& style) {
    // A NaN on either side fails both comparisons and ends up neutral, like an equal value.
    if (v > base) return style.upColor;
    if (v < base) return style.downColor;
    return GlobalPicker::themeTextPrimary().current();
}

// The panel is as wide as its widest row (value and title side by side) plus room, at least the
// design width; it stands 10 points in from the visible edge away from the selected bar.
double fitWidth(const std::vector<std::pair<QLabel*, QString>>& rows) {
    double widest = 0;
    // Titles arrive as source strings and are localized here, as addRow() does for the labels.
    // Value and title are measured as one joined string, so the gap between them comes only from
    // widthRoom.
    for (const auto& [value, title] : rows)
        widest = std::max(widest, chartTextWidth(value->text() + sys::localized(title), kInfoPreview.textFont));
    // If scaling leaves lengths unchanged, a widest row of 70 gives 70 + 36 = 106 and the minimum
    // of 116 wins, while a row of 100 gives 136.
    return std::max(scaledToWidth(kInfoPreview.minWidth), widest + scaledToWidth(kInfoPreview.widthRoom));
}

// Needs a context for which selectedBar() returned a bar, because indicatorPosition is
// dereferenced without a check.
void place(QWidget* panel, const RendererContext& context, double width, double height) {
    const double ox = context.visibleRect.left(), w = context.visibleRect.width();
    // With a visible area from 200 to 500 and a panel 116 wide, a bar at 250 is left of the middle
    // (350), so the panel goes right, at 500 - 116 - 10 = 374. A bar at 350 or beyond puts it
    // left, at 210.
    const double x = context.indicatorPosition->x() < ox + w / 2 ? ox + w - width - kInfoPreviewEdgeGap : ox + kInfoPreviewEdgeGap;
    context.place(panel, QRectF(x, 0, width, height));
    panel->show();
    panel->raise();
}

// The selected bar, when the context has a selection that still lies on a bar.
std::optional<int> selectedBar(const RendererContext& context) {
    // The position is not used here, but place() depends on it, so an index without a position
    // counts as no selection.
    if (!context.selectedIndex || !context.indicatorPosition) return std::nullopt;
    const int i = *context.selectedIndex;
    // The index may come from a longer list: 120 with 100 bars loaded counts as no selection, and
    // so does any index into an empty list.
    if (i < 0 || i >= int(context.bars().size())) return std::nullopt;
    return i;
}

// The candle panel's change in percent: the sign of a rise, the rate with two decimals in the
// interface's locale, then "%". A rate that is no number (a previous close of 0) leaves only the
// sign and "%".
QString candleRateText(double close, double previous) {
    // A close of 105 after 100 gives 5 and takes a "+" below; a fall to 95 gives -5, whose minus
    // is already part of the number.
    const double rate = (close - previous) / previous * 100;
    const QString sign = close > previous ? QStringLiteral("+") : QString();
    // Seventeen significant digits carry the double through the text form without loss, so the cut
    // to two decimals works on the exact rate.
    return sign + formattedDecimal(QString::number(rate, 'g', 17), 2) + u'%';
}

} // namespace

QString InfoPanelText::percentage(double change, double base) {
    // A NaN or infinite base reads "--" as well, just like zero.
    if (base == 0 || !std::isfinite(base)) return QStringLiteral("--");
    const double p = change / base * 100;
    // A change of 3 on 200 reads +1.50% in an English locale. The sign is chosen before rounding,
    // so a tiny rise can read +0.00%, while no change has no sign at all.
    return (p > 0 ? QStringLiteral("+") : QString()) + QLocale().toString(p, 'f', 2) + u'%';
}

QString InfoPanelText::signedChange(double change, int digits) {
    // The magnitude is formatted alone and the sign comes from the unrounded change: -0.001 with 2
    // digits reads -0.00, and zero reads +0.00. A negative digit count is treated as 0.
    const QString text = QLocale().toString(std::fabs(change), 'f', std::max(digits, 0));
    return (change < 0 ? QStringLiteral("-") : QStringLiteral("+")) + text;
}

// ---- time-share panel

BVTimeInfoPreviewPanel::BVTimeInfoPreviewPanel(double width, double height)
    : panelView(new BVKLineTimeInfoView), panelHeight(height), panelWidth(width),
      formatter{QStringLiteral("dd/MM/yyyy HH:mm"), QTimeZone::systemTimeZone()} {
    m_owned.own({panelView});
    // The panel has no parent yet, and showing a parentless widget would open it as a window of
    // its own.
    panelView->hide();
}

BVTimeInfoPreviewPanel::~BVTimeInfoPreviewPanel() = default;

// Qt hides a widget when its parent changes, so the panel appears only once render() shows it.
void BVTimeInfoPreviewPanel::setup(ChartView& view) { panelView->setParent(&view); }
// Widgets have a stacking order but no numeric depth, so the value is ignored and the panel goes
// above its siblings.
void BVTimeInfoPreviewPanel::updateZPosition(double) { panelView->raise(); }

void BVTimeInfoPreviewPanel::render(const RendererContext& context) {
    const auto i = selectedBar(context);
    if (!i) return panelView->hide();
    const KLineModelV2& b = context.bars()[size_t(*i)];
    // Read once, so that colour, change and percentage all refer to the same base.
    const double reference = referencePrice();
    panelView->timeLabel->setText(formatter.string(b.date));
    panelView->priceLabel->setText(formatted(context, b.close));
    const QColor k = against(b.close, reference, context.configuration.style);
    setColor(panelView->increaseLabel, k);
    setColor(panelView->amplitudeLabel, k);
    panelView->increaseLabel->setText(InfoPanelText::signedChange(b.close - reference, priceDigits()));
    panelView->amplitudeLabel->setText(InfoPanelText::percentage(b.close - reference, reference));
    // The time row is not measured, so a long date does not widen the panel.
    panelWidth = fitWidth({{panelView->priceLabel, QStringLiteral("价格")},
                           {panelView->increaseLabel, QStringLiteral("涨跌额")},
                           {panelView->amplitudeLabel, QStringLiteral("涨跌幅")}});
    place(panelView, context, panelWidth, panelHeight);
}

void BVTimeInfoPreviewPanel::tearDown(ChartView&) {
    // A Qt parent deletes its children, so leaving the view keeps the panel from being destroyed
    // along with it.
    panelView->hide();
    panelView->setParent(nullptr);
}

// ---- candle panel

BVCandleInfoPreviewPanel::BVCandleInfoPreviewPanel(double width, double height)
    : panelView(new BVKLineCandleInfoView), panelHeight(height), panelWidth(width),
      formatter(makeDateFormatter()) {
    m_owned.own({panelView});
    panelView->hide();
    m_observer = sys::NotificationCenter::defaultCenter().addObserver(BVNotificationName::kLineTimePeriod,
                                                                      [this](const sys::Notification&) { periodChange(); });
}

BVCandleInfoPreviewPanel::~BVCandleInfoPreviewPanel() {
    // The observer's callback captures this object, so it must be gone before the object is.
    sys::NotificationCenter::defaultCenter().removeObserver(m_observer);
}

ChartDateFormatter BVCandleInfoPreviewPanel::makeDateFormatter() {
    // The zone is fixed for daily bars because midnight in Shanghai is 16:00 UTC on the day
    // before, and a device further west would print the earlier date.
    if (sys::UserDefaults::standard().string(QStringLiteral("KLinePeriod")) == QLatin1String("1d"))
        return {QStringLiteral("dd/MM/yy"), QTimeZone("Asia/Shanghai")};
    return {QStringLiteral("dd/MM/yyyy HH:mm"), QTimeZone::systemTimeZone()};
}

// The period is read back from the user defaults, so it must be stored before the notification is
// posted. A time already on screen stays until the next render.
void BVCandleInfoPreviewPanel::periodChange() { formatter = makeDateFormatter(); }

void BVCandleInfoPreviewPanel::setup(ChartView& view) { panelView->setParent(&view); }
void BVCandleInfoPreviewPanel::updateZPosition(double) { panelView->raise(); }

void BVCandleInfoPreviewPanel::render(const RendererContext& context) {
    const auto i = selectedBar(context);
    if (!i) return panelView->hide();
    const QuoteList& bars = context.bars();
    const KLineModelV2& b = bars[size_t(*i)];
    auto* v = panelView;
    v->timeLabel->setText(formatter.string(b.date));
    v->openLabel->setText(formatted(context, b.open));
    v->highLabel->setText(formatted(context, b.high));
    v->lowLabel->setText(formatted(context, b.low));
    v->closeLabel->setText(formatted(context, b.close));
    if (*i > 0) {
        const double previous = bars[size_t(*i - 1)].close;
        const Style& style = context.configuration.style;
        // Each price is compared on its own, so one bar can mix colours: after a close of 100, a
        // high of 103 is up and a low of 98 is down.
        setColor(v->openLabel, against(b.open, previous, style));
        setColor(v->highLabel, against(b.high, previous, style));
        setColor(v->lowLabel, against(b.low, previous, style));
        for (QLabel* l : {v->closeLabel, v->increaseLabel, v->amplitudeLabel}) setColor(l, against(b.close, previous, style));
        // Only a rise gets its sign here; the minus of a fall is left to the number's own
        // formatting.
        const QString sign = b.close > previous ? QStringLiteral("+") : QString();
        v->increaseLabel->setText(sign + formatted(context, b.close - previous));
        v->amplitudeLabel->setText(candleRateText(b.close, previous));
    } else {
        // The first bar has no previous close. The labels are reused between bars, so their
        // colours must be reset or those of the last selected bar would remain.
        for (QLabel* l : {v->openLabel, v->highLabel, v->lowLabel, v->closeLabel, v->increaseLabel, v->amplitudeLabel})
            setColor(l, GlobalPicker::themeTextPrimary().current());
        v->increaseLabel->setText(formatted(context, 0));
        v->amplitudeLabel->setText(formatted(context, 0) + u'%');
    }
    // These titles must match the ones given to addRow(), since the title labels themselves are
    // not measured.
    panelWidth = fitWidth({{v->openLabel, QStringLiteral("开盘")},
                           {v->highLabel, QStringLiteral("最高")},
                           {v->lowLabel, QStringLiteral("最低")},
                           {v->closeLabel, QStringLiteral("收盘")},
                           {v->increaseLabel, QStringLiteral("涨跌额")},
                           {v->amplitudeLabel, QStringLiteral("涨跌幅")}});
    place(panelView, context, panelWidth, panelHeight);
}

void BVCandleInfoPreviewPanel::tearDown(ChartView&) {
    panelView->hide();
    panelView->setParent(nullptr);
}
