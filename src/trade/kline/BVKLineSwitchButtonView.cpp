#include "trade/kline/BVKLineSwitchButtonView.h"

#include "base/display/DesignValues.h"
#include "base/text/AppFont.h"
#include "base/model/BVHasDisposeBag.h"
#include "base/display/ScreenMetrics.h"
#include "chart/host/BVKLinePeriods.h"
#include "trade/palette/TradePalette.h"
#include "kit/Touch.h"
#include "kit/anim/PropertyAnimator.h"
#include "kit/layout/LeadingPlacer.h"
#include "kit/theme/Theme.h"
#include "sys/Localization.h"
#include "sys/NotificationCenter.h"
#include "foundation/palette/SurfaceColors.h"
#include "foundation/palette/TextColors.h"
#include "chart/keys/BVChartNotificationNames.h"

#include <QFontMetricsF>
#include <QPainter>

namespace {

// Design lengths of the landscape period tabs, scaled to the screen width where used.
struct PeriodTabsStyle {
    double landscapeFontSize = Design::captionFont;
    double landscapePillHeight = 24;  // at most; never taller than the bar
};
constexpr PeriodTabsStyle kPeriodTabs;

// Unscaled: the instrument page's tab font (its pill takes the tab's whole frame), the pill's corners.
constexpr double kPeriodTabsPageFontSize = 12;
constexpr double kPeriodTabsPillRadius = 4;
constexpr double kPeriodTabsPillSeconds = 0.3;

// The first tab's leading inset and the gap between tabs, unscaled.
struct TabMetrics {
    double inset, spacing;
};
constexpr TabMetrics kLandscapeTabMetrics{16, 12};
constexpr TabMetrics kPageTabMetrics{12, 2};
constexpr double kTabWidthIncrement = 10;

TabMetrics tabMetrics(BVKLineSwitchButtonView::Placement p) {
    return p == BVKLineSwitchButtonView::Placement::landscape ? kLandscapeTabMetrics : kPageTabMetrics;
}

} // namespace

BVKLineSwitchButtonView::BVKLineSwitchButtonView(Placement placement, QWidget* parent) : kit::View(parent), m_placement(placement) {
    m_titles = BVKLinePeriods::makePeriodTitleDataSource();
    if (placement == Placement::instrumentPage) kit::themeBackgroundColor(this, GlobalPicker::themeBackgroundPage());
    else setBackgroundColor(Qt::transparent);
    m_selected = BVKLinePeriods::storedTabIndex();
    kit::Theme::bind(this, QStringLiteral("periodTabs"), [this, bound = false](int) mutable {
        m_themeSwitched = bound;
        bound = true;
        update();
    });
    if (placement == Placement::instrumentPage)
        sys::NotificationCenter::defaultCenter().addObserver(
            BVNotificationName::landscapeKLineTimePeriod, [this](const sys::Notification&) { followStoredPeriod(); },
            objectDisposeBag(this));
}

QFont BVKLineSwitchButtonView::tabFont() const {
    return appFont(m_placement == Placement::landscape ? scaledToWidth(kPeriodTabs.landscapeFontSize) : kPeriodTabsPageFontSize, kit::FontWeight::Medium);
}

BVKLineSwitchButtonView::~BVKLineSwitchButtonView() = default;

QStringList BVKLineSwitchButtonView::titles() const { return m_titles; }

std::optional<int> BVKLineSwitchButtonView::selectedIndex() const { return m_selected; }

QRectF BVKLineSwitchButtonView::itemFrame(int index) const {
    const QFontMetricsF metrics(tabFont());
    const TabMetrics m = tabMetrics(m_placement);
    double x = m.inset;
    for (int i = 0; i < m_titles.size(); ++i) {
        const double w = metrics.horizontalAdvance(m_titles[i]) + kTabWidthIncrement;
        if (i == index) {
            // Tabs read from the leading edge.
            const double h = m_placement == Placement::landscape ? std::min(double(height()), scaledToWidth(kPeriodTabs.landscapePillHeight)) : double(height());
            return kit::LeadingPlacer{double(width()), isRightToLeft()}.frame({x, (height() - h) / 2, w, h});
        }
        x += w + m.spacing;
    }
    return {};
}

std::optional<QRectF> BVKLineSwitchButtonView::pillFrame() const {
    if (m_pillFrame) return m_pillFrame;
    if (m_selected) return itemFrame(*m_selected);
    return std::nullopt;
}

void BVKLineSwitchButtonView::didTapTab(int index) {
    if (index < 0 || index >= m_titles.size()) return;
    const std::optional<QRectF> from = pillFrame();
    m_selected = index;
    if (m_placement == Placement::instrumentPage && from) movePill(*from, itemFrame(index));
    update();
    BVKLinePeriods::selectPeriod(index,
                                 m_placement == Placement::landscape ? BVNotificationName::landscapeKLineTimePeriod
                                                                     : BVNotificationName::kLineTimePeriod,
                                 QVariant::fromValue(static_cast<QObject*>(this)));
}

// On the instrument page the pill slides from the tab it left to the one tapped.
void BVKLineSwitchButtonView::movePill(const QRectF& from, const QRectF& to) {
    kit::animate(kPeriodTabsPillSeconds, [this, from, to] {
        kit::anim::animateValue(
            this, QStringLiteral("pill"), from, to,
            [this](const QVariant& frame) {
                m_pillFrame = frame.toRectF();
                update();
            },
            [this](bool finished) {
                if (!finished) return;
                m_pillFrame.reset();
                update();
            });
    });
}

void BVKLineSwitchButtonView::followStoredPeriod() {
    kit::anim::cancel(this, QStringLiteral("pill"));
    m_pillFrame.reset();
    m_selected = BVKLinePeriods::storedTabIndex();
    update();
}

void BVKLineSwitchButtonView::touchesEnded(const kit::Touch& touch) {
    const QPointF p = touch.location(this);
    for (int i = 0; i < m_titles.size(); ++i)
        if (itemFrame(i).contains(p)) return didTapTab(i);
}

void BVKLineSwitchButtonView::draw(QPainter& painter, const QRectF& rect) {
    kit::View::draw(painter, rect);
    const bool landscape = m_placement == Placement::landscape;
    const bool firstColours = landscape && !m_themeSwitched;
    const QColor selectedColor = (firstColours ? GlobalPicker::themeTextPrimary() : GlobalPicker::themeTextStrong()).current();
    const QColor normalColor = (!landscape      ? GlobalPicker::themeTabTitleIdle()
                                : firstColours ? GlobalPicker::themeTabTitleIdleLandscapeFirst()
                                               : GlobalPicker::themeTabTitleIdleLandscape())
                                   .current();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setFont(tabFont());
    if (m_selected) {
        const QRectF pill = *pillFrame();
        painter.setPen(Qt::NoPen);
        painter.setBrush(GlobalPicker::themeTabPill().current());
        painter.drawRoundedRect(pill, kPeriodTabsPillRadius, kPeriodTabsPillRadius);
    }
    for (int i = 0; i < m_titles.size(); ++i) {
        painter.setPen(m_selected == i ? selectedColor : normalColor);
        painter.drawText(itemFrame(i), Qt::AlignCenter, m_titles[i]);
    }
}

#include "moc_BVKLineSwitchButtonView.cpp"
