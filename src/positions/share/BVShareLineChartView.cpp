/*
 * Draws a share card's price line and keeps two price markers, their labels and their dashed
 * leaders attached to it. `configure` stores the prices, puts the opening price in at a computed
 * index, and asks for both a layout and a repaint. `layoutSubviews` and `draw` then work from the
 * same stored prices through `pointAt`, so the markers sit on the painted line. Until `configure`
 * has run there are no prices and no markers, and both of those methods return at once.
 */
#include "positions/share/BVShareLineChartView.h"

#include "base/text/AppFont.h"
#include "base/display/ScreenMetrics.h"
#include "chart/host/BVKLinePeriods.h"
#include "foundation/formatting/NumberText.h"
#include "foundation/settings/BVTradeColorManager.h"
#include "kit/text/Label.h"
#include "kit/image/ImageView.h"
#include "kit/theme/Theme.h"
#include "foundation/palette/SurfaceColors.h"
#include "foundation/palette/TextColors.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <algorithm>
#include <cmath>

namespace {

// Design lengths of the share card's chart, scaled to the screen width where used.
struct ShareLineChartStyle {
    double priceFont = 11;
    double markerSide = 10;
    // Half of `markerSide`, which makes the marker a circle; change the two together.
    double markerRadius = 5;
    double plotSide = 16;       // the plot from the view's sides
    double plotTop = 30;        // room above the plot for a label
    double labelAbove = 26;     // a label above the line starts this far over the plot's top
    double labelBelow = 20;     // one below ends this far over the plot's bottom
};
constexpr ShareLineChartStyle kShareLineChart{};

// Unscaled: the leaders' and the curve's line width, the leaders' dash and gap, and the leader's
// half-width that puts a one-point line on the pixel grid.
constexpr double kShareLineWidth = 1;
constexpr double kLeaderDash = 4;
constexpr double kLeaderGap = 2;
constexpr double kLeaderHalfWidth = 0.5;

} // namespace

// A vertical dashed line along the view's leading edge: the leader from a marker to its label.
class BVShareDashedLineLayerView : public kit::View {
    Q_OBJECT
public:
    explicit BVShareDashedLineLayerView(QWidget* parent = nullptr);

protected:
    void draw(QPainter& painter, const QRectF& rect) override;
};

BVShareDashedLineLayerView::BVShareDashedLineLayerView(QWidget* parent) : kit::View(parent) {
    setBackgroundColor(Qt::transparent);
    // `draw` looks the colour up while painting, so a theme switch needs no more than a repaint.
    kit::Theme::bind(this, QStringLiteral("dash"), [this](int) { update(); });
}

void BVShareDashedLineLayerView::draw(QPainter& painter, const QRectF&) {
    const QColor color = GlobalPicker::themeTextTertiary().current();
    QPen pen(color, kShareLineWidth);
    // Qt counts dash lengths in pen widths. At a width of 1 the pattern is 4 on and 2 off as
    // written; a thicker pen would stretch both.
    pen.setDashPattern({kLeaderDash, kLeaderGap});
    // Qt's default square cap adds half the pen width to both ends of a dash, which would narrow
    // the gap of 2 to 1.
    pen.setCapStyle(Qt::FlatCap);
    painter.setPen(pen);
    painter.drawLine(QPointF(kLeaderHalfWidth, 0), QPointF(kLeaderHalfWidth, bounds().height()));
}

BVShareLineChartView::BVShareLineChartView(QWidget* parent) : kit::View(parent) {
    setBackgroundColor(Qt::transparent);
    setClipsToBounds(false);
    m_selLineView = new BVShareDashedLineLayerView;
    m_nolLineView = new BVShareDashedLineLayerView;
    const auto priceLabel = [] {
        auto* label = new kit::Label;
        label->setFont(appFont(scaledToWidth(kShareLineChart.priceFont)));
        kit::themeTextColor(label, GlobalPicker::themeTextTertiary());
        return label;
    };
    m_selLabel = priceLabel();
    m_nolLabel = priceLabel();
    // The list's type is spelled out because the pointers are of different classes, from which no
    // common element type can be deduced.
    for (kit::View* v : std::initializer_list<kit::View*>{m_selLineView, m_selLabel, m_nolLineView, m_nolLabel}) addSubview(v);
}

BVShareLineChartView::~BVShareLineChartView() = default;

// These two getters are defined here because the header just declares the leader's class; turning
// its pointer into a `kit::View*` needs the full definition.
kit::View* BVShareLineChartView::selLineView() const { return m_selLineView; }
kit::View* BVShareLineChartView::nolLineView() const { return m_nolLineView; }

// Makes a round marker whose image is used as a template, so that the tint gives it its colour.
// The rising colour and the centred frame are placeholders: `configure` sets the tint right after,
// and `layoutSubviews` moves the marker to its point.
kit::ImageView* BVShareLineChartView::marker(const QString& imageName) {
    auto* view = new kit::ImageView(kit::Image::named(imageName).withRenderingMode(kit::Image::RenderingMode::Template));
    kit::themeBackgroundColor(view, GlobalPicker::themeBackgroundElevated());
    view->setTintColor(BVTradeColorManager::shared().selfUpColor());
    view->setCornerRadius(scaledToWidth(kShareLineChart.markerRadius));
    view->setClipsToBounds(true);
    const double side = scaledToWidth(kShareLineChart.markerSide);
    view->setFrame(QRectF((bounds().width() - side) / 2, (bounds().height() - side) / 2, side, side));
    addSubview(view);
    return view;
}

// Turns the order's age into minutes and lets `periodForOrderAge` choose the bar length. An
// opening 7200 seconds before `now` is passed on as 120.
QString BVShareLineChartView::barPeriod(const QString& openTime, const QDateTime& now) {
    const auto open = strictDouble(openTime);
    if (!open) return {};
    return periodForOrderAge((double(now.toSecsSinceEpoch()) - *open) / 60.0, QStringLiteral("1d"));
}

// Multiplies the number before the unit letter by that unit's minutes: "5m" gives 5, "1h" gives
// 60. A missing or unreadable number counts as 1, so a bare "h" is 60 as well. The letters are
// matched with their case, so "1M" falls through to 1.
double BVShareLineChartView::barMinutes(const QString& period) {
    static const std::pair<QChar, double> units[] = {{u'm', 1}, {u'h', 60}, {u'd', 1440}};
    for (const auto& [unit, minutes] : units) {
        if (!period.endsWith(unit)) continue;
        const auto count = strictDouble(period.chopped(1));
        return (count ? *count : 1) * minutes;
    }
    return 1;
}

void BVShareLineChartView::configure(const std::vector<double>& points, bool isRising, int priceDigits, const QString& openTime,
                                     double lastPrice, double openPrice, const QDateTime& now) {
    // A repeated call starts over from the given prices, so no earlier opening or last price
    // remains in the list.
    m_dataPoints = points;
    m_dataPoints.push_back(lastPrice);
    const int count = int(m_dataPoints.size());
    const auto open = strictDouble(openTime);
    const double nowSeconds = double(now.toSecsSinceEpoch());
    if (open && *open <= nowSeconds) {
        // Whole bars since the opening, to the nearest one. With 5-minute bars, an order opened
        // 120 minutes ago is 24 bars old.
        const double bars = std::round((nowSeconds - *open) / 60.0 / barMinutes(barPeriod(openTime, now)));
        // Counts back from the last price: 31 values and 24 bars give index 30 - 24 = 6. An order
        // older than the list lands on 0. The limit is applied while the value is still a double,
        // so a very large age is not forced into an int.
        m_openIndex = int(std::max(0.0, double(count - 1) - bars));
    } else {
        // An opening time that does not read, or lies after `now`, gives no age to count back.
        m_openIndex = 1;
    }
    // Inserting moves the prices from this index on one place to the right and overwrites none.
    m_dataPoints.insert(m_dataPoints.begin() + std::min(m_openIndex, count), openPrice);
    m_isRising = isRising;
    const QColor color = isRising ? BVTradeColorManager::shared().selfUpColor() : BVTradeColorManager::shared().selfDownColor();
    m_fillColor = color;
    m_selLabel->setText(formattedText(lastPrice, priceDigits));
    m_nolLabel->setText(formattedText(openPrice, priceDigits));
    if (!m_selImageView) m_selImageView = marker(QStringLiteral("buy_sel"));
    if (!m_nolImageView) m_nolImageView = marker(QStringLiteral("buy_nol"));
    m_selImageView->setTintColor(color);
    m_nolImageView->setTintColor(color);
    // New texts change the labels' sizes and new prices move the points, so the frames have to be
    // worked out again besides the repaint.
    setNeedsLayout();
    update();
}

QMarginsF BVShareLineChartView::plotInsets() {
    return {scaledToWidth(kShareLineChart.plotSide), scaledToWidth(kShareLineChart.plotTop), scaledToWidth(kShareLineChart.plotSide), 0};
}

QRectF BVShareLineChartView::plotRect() const { return bounds().marginsRemoved(plotInsets()); }

// Spreads the values evenly over the plot's width and maps the highest price to the plot's top and
// the lowest to its middle. In a plot 100 high with prices from 10 to 20, a price of 15 lies 50 -
// 5 * 50 / 10 = 25 below the top. A bad index, or fewer than two values, gives (0, 0).
QPointF BVShareLineChartView::pointAt(int index) const {
    const int n = int(m_dataPoints.size());
    if (n < 2 || index < 0 || index >= n) return {};
    const auto [low, high] = std::minmax_element(m_dataPoints.begin(), m_dataPoints.end());
    // Equal prices would divide by zero; with a range of 1 they form a flat line at half height.
    const double range = *high - *low == 0 ? 1 : *high - *low;
    const QRectF plot = plotRect();
    const double height = plot.height();
    return {plot.left() + index * plot.width() / (n - 1), plot.top() + height / 2 - (m_dataPoints[size_t(index)] - *low) * (height / 2) / range};
}

void BVShareLineChartView::layoutSubviews() {
    if (m_dataPoints.size() < 2 || !m_selImageView || !m_nolImageView) return;
    const double side = scaledToWidth(kShareLineChart.markerSide);
    const auto centreOn = [side](kit::View* v, QPointF p) { v->setFrame(QRectF(p.x() - side / 2, p.y() - side / 2, side, side)); };
    centreOn(m_selImageView, pointAt(int(m_dataPoints.size()) - 1));
    centreOn(m_nolImageView, pointAt(m_openIndex));
    const QRectF plot = plotRect();
    const double above = plot.top() - scaledToWidth(kShareLineChart.labelAbove), below = plot.bottom() - scaledToWidth(kShareLineChart.labelBelow);
    // A label above the line hangs its leader down to the marker; one below reaches up to it. A
    // label ends where its marker ends, kept inside the view.
    const auto place = [&](kit::Label* label, BVShareDashedLineLayerView* leader, kit::View* marker, bool labelAbove) {
        const QSizeF size = label->intrinsicContentSize();
        const QRectF m = marker->frame();
        const double top = labelAbove ? above : below - size.height();
        // Right-aligned with the marker, then limited to the view. Unscaled, in a view 300 wide, a
        // label of 40 at the last point starts at 289 - 40 = 249; at the first point 21 - 40 is
        // negative and becomes 0. The inner `max` keeps the upper limit from falling below 0 for a
        // label wider than the view, which `std::clamp` does not allow.
        const double x = std::clamp(m.right() - size.width(), 0.0, std::max(0.0, bounds().width() - size.width()));
        label->setFrame(QRectF(x, top, size.width(), size.height()));
        const double from = labelAbove ? top + size.height() : m.bottom();
        const double to = labelAbove ? m.top() : top;
        // The leader's frame is one line wide around the marker's centre, matching the half-width
        // offset at which it draws itself.
        leader->setFrame(QRectF(m.center().x() - kLeaderHalfWidth, std::min(from, to), kShareLineWidth, std::abs(to - from)));
    };
    // The two labels take opposite sides: on a rise the last price is above and the opening price
    // below, on a fall the reverse.
    place(m_selLabel, m_selLineView, m_selImageView, m_isRising);
    place(m_nolLabel, m_nolLineView, m_nolImageView, !m_isRising);
}

void BVShareLineChartView::draw(QPainter& painter, const QRectF&) {
    const int n = int(m_dataPoints.size());
    if (n < 2) return;
    const QRectF plot = plotRect();
    QPainterPath line;
    line.moveTo(pointAt(0));
    for (int i = 1; i < n; ++i) line.lineTo(pointAt(i));
    // The fill is the line's own path taken down to the plot's bottom at both ends, so its upper
    // edge follows the line exactly.
    QPainterPath fill = line;
    fill.lineTo(pointAt(n - 1).x(), plot.bottom());
    fill.lineTo(pointAt(0).x(), plot.bottom());
    fill.closeSubpath();
    QLinearGradient gradient(0, plot.top(), 0, plot.bottom());
    const auto tone = [this](double alpha) {
        QColor c = m_fillColor;
        c.setAlphaF(float(alpha));
        return c;
    };
    gradient.setColorAt(0, tone(0.3));
    // Half height is where `pointAt` puts the lowest price, so the fill fades quickly beside the
    // line and slowly beneath it.
    gradient.setColorAt(0.5, tone(0.1));
    gradient.setColorAt(1, tone(0));
    painter.setRenderHint(QPainter::Antialiasing);
    painter.fillPath(fill, gradient);
    const QColor stroke = m_isRising ? BVTradeColorManager::shared().selfUpColor() : BVTradeColorManager::shared().selfDownColor();
    painter.strokePath(line, QPen(stroke, kShareLineWidth));
}

#include "moc_BVShareLineChartView.cpp"
#include "BVShareLineChartView.moc"
