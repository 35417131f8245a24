/*
 * Turns three counts into a needle angle, a verdict word and three count boxes around a painted
 * half dial. The caller fills totolCount and then calls updateGauge; assigning the list alone
 * changes nothing on screen. One angle from gaugeNeedleAngle feeds both the needle's swing and
 * gaugeVerdict, so the two cannot disagree once the swing ends. Needle angles are radians with 0
 * straight up, whereas the dial's arcs are in degrees as QPainterPath counts them, from the right
 * and counterclockwise. A trade colour switch recolours the labels and boxes and repaints the dial
 * without touching the counts.
 */
#include "trade/panels/BVIndicatorPieChartView.h"

#include "base/display/DesignValues.h"
#include "base/text/AppFont.h"
#include "base/display/ScreenMetrics.h"
#include "trade/palette/TradePalette.h"
#include "foundation/keys/BVNotificationName.h"
#include "foundation/settings/BVTradeColorManager.h"
#include "kit/text/Label.h"
#include "kit/anim/Animate.h"
#include "kit/image/Image.h"
#include "kit/layout/ConstraintMaker.h"
#include "kit/theme/Theme.h"
#include "rx/Rx.h"
#include "sys/Localization.h"
#include "sys/NotificationCenter.h"
#include "trade/panels/BVPanelParts.h"
#include "foundation/palette/StateColors.h"
#include "foundation/palette/SurfaceColors.h"
#include "foundation/palette/TextColors.h"

#include <QPainter>
#include <QPainterPath>
#include <QPointer>
#include <numbers>

namespace {

// Design lengths of the signal gauge, scaled to the screen width where used.
struct SignalGaugeStyle {
    double dialHeight = 100;
    double endWordOffset = 112;      // the sell and buy words from the dial's centre line
    double needleRadius = 62;        // the needle's view reaches this far around its pivot
    double valueTop = 16;            // the value under the dial's foot
    double countBoxesTop = 60;       // the count boxes under the dial's foot
    double countBoxHeight = 30;
    double countBoxGap = 12;
    double countBoxPadding = 14;     // a count box's label inside each side
    double textFontSize = Design::captionFont; // the sell and buy words, the count boxes' labels
    double valueFontSize = Design::titleFont;
};
constexpr SignalGaugeStyle kSignalGauge{};

// Unscaled: a count box's corners and the gap between the dial's segments on its outer edge.
constexpr double kGaugeCountBoxRadius = 4;
constexpr double kGaugeSegmentGap = 3;

// Pi radians, the whole sweep of the dial; the needle's ends are half of this to either side of
// upright.
constexpr double gaugeHalfTurn = std::numbers::pi;
const QColor gaugeGrey = GlobalPicker::inactiveGrey();

// Works on its own copy, so the caller's colour keeps its alpha.
QColor gaugeColorAlpha(QColor c, double alpha) {
    c.setAlphaF(float(alpha));
    return c;
}

// Joins the localized word and the count in parentheses, so a count of 3 ends in "(3)".
QString countedText(const char* key, int count) {
    return sys::localized(QString::fromUtf8(key)) + QLatin1Char('(') + QString::number(count) + QLatin1Char(')');
}

} // namespace

// Holds the colour switch observer for as long as the gauge lives; destroying the bag ends the
// subscription.
struct BVGaugeSubscriptions {
    rx::DisposeBag bag;
};

// Takes the difference between the buy and sell shares of the weighted total and stretches it from
// -1…1 to -pi/2…pi/2. For 6 buys, 2 sells and 2 neutrals, w is 2.4 + 0.8 + 0.4 = 3.6, the
// difference is 1.6 / 3.6 = 0.444 and the angle about 0.698, or 40 degrees to the buy side. The
// early return avoids dividing by zero when there are no counts.
double gaugeNeedleAngle(int buy, int sell, int neutral) {
    if (buy + sell + neutral == 0) return 0;
    const double w = 0.4 * buy + 0.4 * sell + 0.2 * neutral;
    return ((0.4 * buy / w - 0.4 * sell / w) + 1) * gaugeHalfTurn * 0.5 - gaugeHalfTurn / 2;
}

// The order of the tests settles the shared edges: exactly -pi/6 reads as sell and exactly +pi/6
// as neutral. The 40 degrees of the example above read as buy.
TradeSignal gaugeVerdict(double angle) {
    if (angle >= -gaugeHalfTurn / 2 && angle <= -gaugeHalfTurn / 6) return TradeSignal::sell;
    if (std::abs(angle) <= gaugeHalfTurn / 6) return TradeSignal::neutral;
    if (angle >= gaugeHalfTurn / 6 && angle <= gaugeHalfTurn / 2) return TradeSignal::buy;
    return TradeSignal::neutral;
}

// The half dial: five segments from the sell end over the top to the buy end, 3 points apart,
// with a translucent inner ring.
class BVIndicatorPieChartView::Dial : public kit::View {
public:
    Dial() { setBackgroundColor(Qt::transparent); }

protected:
    void draw(QPainter& painter, const QRectF& rect) override {
        // The largest half circle that fits when it stands on the bottom edge: a view 375 wide and
        // 100 high gives a radius of 100.
        const double outer = std::min(rect.width() / 2, rect.height());
        // An empty view has no radius, and the gap's angle below divides by it.
        if (outer <= 0) return;
        const QPointF centre(rect.center().x(), rect.bottom());
        // With a radius of 100 the segments fill 85 to 100, and the inner ring covers them from 85
        // to 96, leaving the outermost 4 uncovered.
        const double hole = outer * 0.85, ring = outer * 0.96;
        const QColor up = BVTradeColorManager::shared().selfUpColor(), down = BVTradeColorManager::shared().selfDownColor();
        // The shares add up to 1 and give 18, 54, 36, 54 and 18 degrees. Colours are read at each
        // paint, so a repaint is enough to pick up a switch.
        const struct {
            double share;
            QColor color;
        } segments[] = {{0.1, down}, {0.3, gaugeColorAlpha(down, 0.6)}, {0.2, GlobalPicker::gaugeNeutralSegment()}, {0.3, gaugeColorAlpha(up, 0.6)}, {0.1, up}};
        painter.setRenderHint(QPainter::Antialiasing);
        // Builds one ring piece: along the outer arc, back along the inner arc with the span
        // reversed, then closed. arcTo joins the two arcs with a straight line, and closing adds
        // the other side. Negative spans run clockwise.
        const auto annulus = [&](double from, double span, double r1, double r2) {
            QPainterPath path;
            const QRectF o(centre.x() - r2, centre.y() - r2, 2 * r2, 2 * r2), i(centre.x() - r1, centre.y() - r1, 2 * r1, 2 * r1);
            path.arcMoveTo(o, from);
            path.arcTo(o, from, span);
            path.arcTo(i, from + span, -span);
            path.closeSubpath();
            return path;
        };
        // The 3-point gap between neighbours, as an angle on the outer edge.
        const double gap = kGaugeSegmentGap / outer * 180 / gaugeHalfTurn;
        double start = 180; // the left end, running clockwise over the top
        for (const auto& s : segments) {
            const double span = s.share * 180;
            // Half a gap is cut from each side of a segment. At a radius of 100 the gap is about
            // 1.72 degrees, so the first segment starts at 179.14 and sweeps 16.28 instead of 18.
            // The start then moves on by the full span, so the cuts do not add up and the last
            // segment ends half a gap before 0.
            painter.fillPath(annulus(start - gap / 2, -(span - gap), hole, outer), s.color);
            start -= span;
        }
        // Painted last, in one piece over the segments and the gaps between them.
        painter.fillPath(annulus(180, -180, hole, ring), GlobalPicker::gaugeTrack());
    }
};

// The needle, drawn in the upper half of a view centred on its pivot, so that the view's own
// rotation about its centre turns the needle about its foot.
class BVIndicatorPieChartView::Needle : public kit::View {
public:
    Needle() {
        setBackgroundColor(Qt::transparent);
        setUserInteractionEnabled(false);
        // A theme change stores the new colour and asks for a repaint; draw only reads the stored
        // colour.
        kit::Theme::bind(this, QStringLiteral("needle"), [this](int index) {
            m_color = GlobalPicker::themeTextPrimary().at(index);
            update();
        });
    }

protected:
    void draw(QPainter& painter, const QRectF& rect) override {
        // Template rendering takes just the shape from the image, so the tint decides the needle's
        // colour.
        const kit::Image image = kit::Image::named(QStringLiteral("instrument_Index_Look_pointer"))
                                     .withRenderingMode(kit::Image::RenderingMode::Template)
                                     .withTintColor(m_color);
        // A square around the pivot, so that the turned needle stays inside the view; the image
        // turns about its bottom centre, which sits on the pivot.
        const double height = rect.height() / 2, width = height * 10 / 62;
        // Keeps a width to height ratio of 10 to 62: a view 124 high gives a needle 62 high and 10
        // wide, with its foot at the view's centre.
        const QRectF needle(rect.center().x() - width / 2, rect.center().y() - height, width, height);
        image.draw(painter, needle, m_color);
    }

private:
    QColor m_color;
};

BVIndicatorPieChartView::BVIndicatorPieChartView(QWidget* parent)
    : kit::View(parent), m_chartView(new Dial), m_pointerImageView(new Needle), m_currentRotation(-gaugeHalfTurn / 2),
      m_subscriptions(std::make_unique<BVGaugeSubscriptions>()) {
    kit::themeBackgroundColor(this, GlobalPicker::themeBackgroundPage());
    const kit::ColorPicker grey{gaugeGrey, gaugeGrey};
    m_dropLabel = BVPanelParts::label(kSignalGauge.textFontSize, kit::FontWeight::Regular, grey, sys::localized(QStringLiteral("卖出")));
    m_riseLabel = BVPanelParts::label(kSignalGauge.textFontSize, kit::FontWeight::Regular, grey, sys::localized(QStringLiteral("买入")));
    m_valueLabel = new kit::Label;
    m_valueLabel->setFont(appFont(scaledToWidth(kSignalGauge.valueFontSize), kit::FontWeight::Medium));
    // Creates a box and its label and stores both through the references. No width is set: it
    // follows from the label's text plus the padding on both sides, so a box grows with its count.
    const auto box = [](kit::View*& view, kit::Label*& label) {
        view = new kit::View;
        view->setCornerRadius(kGaugeCountBoxRadius);
        view->setClipsToBounds(true);
        label = new kit::Label;
        label->setFont(appFont(scaledToWidth(kSignalGauge.textFontSize)));
        view->addSubview(label);
        label->makeConstraints([](kit::ConstraintMaker& make) {
            make.leading().equalToSuperview().offset(scaledToWidth(kSignalGauge.countBoxPadding));
            make.trailing().equalToSuperview().offset(-scaledToWidth(kSignalGauge.countBoxPadding));
            make.centerY().equalToSuperview();
        });
    };
    box(m_neutralView, m_neutralLabel);
    box(m_sellView, m_sellLabel);
    box(m_buyView, m_buyLabel);
    // The neutral box does not depend on the trade colours, so it is coloured once here and
    // applyTradeColors leaves it out.
    m_neutralView->setBackgroundColor(GlobalPicker::neutralSignalFill());
    m_neutralLabel->setTextColor(gaugeGrey);
    for (kit::View* v : {static_cast<kit::View*>(m_chartView), static_cast<kit::View*>(m_dropLabel), static_cast<kit::View*>(m_riseLabel),
                         static_cast<kit::View*>(m_pointerImageView), static_cast<kit::View*>(m_valueLabel), m_neutralView, m_sellView,
                         m_buyView})
        addSubview(v);
    // Same angle as the initial m_currentRotation, so the first swing starts where the needle
    // rests, at the sell end.
    m_pointerImageView->setRotation(-gaugeHalfTurn / 2);
    // Needs the dial, the boxes and their labels to exist already.
    applyTradeColors();
    m_valueLabel->setTextColor(BVTradeColorManager::shared().selfUpColor());

    const double dialHeight = scaledToWidth(kSignalGauge.dialHeight), s12 = scaledToWidth(kSignalGauge.countBoxGap),
                 s30 = scaledToWidth(kSignalGauge.countBoxHeight);
    // Tying both the leading edge and the centre to the superview makes the dial span the full
    // width.
    m_chartView->makeConstraints([&](kit::ConstraintMaker& make) {
        make.top().leading().equalToSuperview();
        make.centerX().equalToSuperview();
        make.height().equalTo(dialHeight);
    });
    // The dial is drawn the same way in both writing directions (sell on the left), so its end
    // words take absolute sides.
    m_dropLabel->makeConstraints([&](kit::ConstraintMaker& make) {
        make.right().equalTo(m_chartView->anchors().centerX()).offset(-scaledToWidth(kSignalGauge.endWordOffset));
        make.bottom().equalTo(m_chartView);
    });
    m_riseLabel->makeConstraints([&](kit::ConstraintMaker& make) {
        make.left().equalTo(m_chartView->anchors().centerX()).offset(scaledToWidth(kSignalGauge.endWordOffset));
        make.bottom().equalTo(m_chartView);
    });
    // The pivot sits on the dial's bottom edge, where Dial places the centre of its arcs. The
    // lower half of this square therefore hangs over the value label's area.
    m_pointerImageView->makeConstraints([&](kit::ConstraintMaker& make) {
        make.centerX().equalToSuperview();
        make.centerY().equalTo(m_chartView->anchors().bottom());
        make.size().equalTo(QSizeF(2 * scaledToWidth(kSignalGauge.needleRadius), 2 * scaledToWidth(kSignalGauge.needleRadius)));
    });
    m_valueLabel->makeConstraints([&](kit::ConstraintMaker& make) {
        make.top().equalTo(m_chartView->anchors().bottom()).offset(scaledToWidth(kSignalGauge.valueTop));
        make.centerX().equalToSuperview();
    });
    // The neutral box is centred and the other two hang on its sides, so the neutral box stays in
    // the middle even when the sell and buy labels differ in width.
    m_neutralView->makeConstraints([&](kit::ConstraintMaker& make) {
        make.centerX().equalToSuperview();
        make.top().equalTo(m_chartView->anchors().bottom()).offset(scaledToWidth(kSignalGauge.countBoxesTop));
        make.height().equalTo(s30);
    });
    m_sellView->makeConstraints([&](kit::ConstraintMaker& make) {
        make.trailing().equalTo(m_neutralView->anchors().leading()).offset(-s12);
        make.centerY().equalTo(m_neutralView);
        make.height().equalTo(s30);
    });
    m_buyView->makeConstraints([&](kit::ConstraintMaker& make) {
        make.leading().equalTo(m_neutralView->anchors().trailing()).offset(s12);
        make.centerY().equalTo(m_neutralView);
        make.height().equalTo(s30);
    });
    // The needle lies over the dial, under the labels.
    bringSubviewToFront(m_valueLabel);

    QPointer<BVIndicatorPieChartView> weak(this);
    sys::NotificationCenter::defaultCenter().addObserver(
        BVNotificationName::switchTradeColor,
        [weak](const sys::Notification&) {
            if (!weak) return;
            weak->applyTradeColors();
            weak->m_valueLabel->setTextColor(BVTradeColorManager::shared().selfUpColor());
        },
        m_subscriptions->bag);
}

// Defined here because the unique_ptr needs the complete BVGaugeSubscriptions to delete it, and
// the header only declares that type.
BVIndicatorPieChartView::~BVIndicatorPieChartView() = default;

// The dial's radius comes from its size, so a new layout calls for a repaint.
void BVIndicatorPieChartView::layoutSubviews() { m_chartView->update(); }

// Sets the colours that labels and boxes store, then repaints the dial, which fetches its own
// colours while drawing.
void BVIndicatorPieChartView::applyTradeColors() {
    const QColor up = BVTradeColorManager::shared().selfUpColor(), down = BVTradeColorManager::shared().selfDownColor();
    m_sellLabel->setTextColor(down);
    m_sellView->setBackgroundColor(gaugeColorAlpha(down, 0.2));
    m_buyLabel->setTextColor(up);
    m_buyView->setBackgroundColor(gaugeColorAlpha(up, 0.2));
    m_chartView->update();
}

void BVIndicatorPieChartView::updateGauge() {
    // Missing entries count as 0, so an empty list shows zeros in the boxes, an upright needle and
    // the neutral verdict.
    const int buy = totolCount.value(0), sell = totolCount.value(1), neutral = totolCount.value(2);
    m_neutralLabel->setText(countedText("中性", neutral));
    m_sellLabel->setText(countedText("卖出", sell));
    m_buyLabel->setText(countedText("买入", buy));
    const double angle = gaugeNeedleAngle(buy, sell, neutral);
    rotateNeedle(angle);
    const TradeSignal verdict = buy + sell + neutral == 0 ? TradeSignal::neutral : gaugeVerdict(angle);
    m_valueLabel->setText(displayText(verdict));
    const BVTradeColorManager& colors = BVTradeColorManager::shared();
    m_valueLabel->setTextColor(verdict == TradeSignal::buy ? colors.selfUpColor() : verdict == TradeSignal::sell ? colors.selfDownColor() : gaugeGrey);
}

// A swing of one second from the last target; a new swing replaces the running one.
void BVIndicatorPieChartView::rotateNeedle(double angle) {
    kit::BasicAnimation swing;
    swing.keyPath = QStringLiteral("transform.rotation");
    swing.from = m_currentRotation;
    swing.to = angle;
    swing.duration = 1.0;
    // The view's own rotation is still the constructor's -pi/2, so the finished swing is kept in
    // place to hold the needle at its target.
    swing.removedOnCompletion = false;
    kit::addAnimation(m_pointerImageView, QStringLiteral("swingHourHand"), swing);
    // Recorded at once, not when the swing ends; until then it differs from shownNeedleAngle,
    // which reads the animated value.
    m_currentRotation = angle;
}

double BVIndicatorPieChartView::shownNeedleAngle() const {
    return m_pointerImageView->valueForKeyPath(QStringLiteral("transform.rotation")).toDouble();
}

#include "moc_BVIndicatorPieChartView.cpp"
