/*
 * Draws a row of tab titles that can be dragged sideways and calls onTap when one is tapped.
 * readingSpans() measures the titles from the leading edge; itemFrames() shifts them by m_offset
 * and mirrors them, and both drawing and tap testing use these frames, so they agree. m_offset is
 * a distance in reading direction, kept between 0 and maximumOffset(). New titles, a new selection
 * or a new width centre the selected title again, while a drag moves the offset from where it was
 * at touch down.
 */
#include "trade/instrument/page/BVTradeDetailTabStrip.h"

#include "base/display/DesignValues.h"
#include "base/text/AppFont.h"
#include "base/display/RightToLeft.h"
#include "base/display/ScreenMetrics.h"
#include "trade/palette/TradePalette.h"
#include "kit/Touch.h"
#include "kit/layout/LeadingPlacer.h"
#include "kit/theme/Theme.h"
#include "foundation/palette/SurfaceColors.h"
#include "foundation/palette/TextColors.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>
#include <algorithm>
#include <cmath>
#include <utility>

namespace {

// Design lengths of the detail page's tab strip, scaled to the screen width where used.
struct DetailTabStripStyle {
    double titleFont = Design::bodyFont;
    double sideInset = Design::sideInset; // before the first title and after the last
    double titleGap = 20;
    double dragSlop = 6;             // a touch moves this far before it drags the strip
    double tapOutset = 10;           // a title takes taps this far beside it
    double markWidth = 22;           // the selected title's mark
    double markHeight = 4;
    double markBottom = 6;
    double markRadius = 2;
};
constexpr DetailTabStripStyle kDetailTabStrip{};

// The selected title has a heavier font, so a new selection can change widths and move the titles
// after it.
QFont tabFont(bool selected) { return appFont(scaledToWidth(kDetailTabStrip.titleFont), selected ? kit::FontWeight::Medium : kit::FontWeight::Regular); }

QColor tabSelectedColour() { return GlobalPicker::themeTextStrong().current(); }

} // namespace

BVTradeDetailTabStrip::BVTradeDetailTabStrip(QWidget* parent) : kit::View(parent) {
    kit::themeBackgroundColor(this, GlobalPicker::themeBackgroundPage());
    kit::Theme::bind(this, QStringLiteral("tabTitles"), [this](int) { update(); });
}

BVTradeDetailTabStrip::~BVTradeDetailTabStrip() = default;

void BVTradeDetailTabStrip::setTitles(const QStringList& titles) {
    m_titles = titles;
    // A selection past the new end falls back to the first title. An empty list gives 0 too, and
    // the index then points at nothing, which is why its readers check it against the count.
    if (m_selected >= titles.size()) m_selected = 0;
    bringSelectedIntoSight();
    update();
}

void BVTradeDetailTabStrip::selectItem(int index) {
    // Selecting from code does not call onTap, so a page that answers a tap by calling this sets
    // off no loop.
    if (index < 0 || index >= m_titles.size() || index == m_selected) return;
    m_selected = index;
    bringSelectedIntoSight();
    update();
}

QList<std::pair<double, double>> BVTradeDetailTabStrip::readingSpans() const {
    QList<std::pair<double, double>> spans;
    double x = scaledToWidth(kDetailTabStrip.sideInset);
    for (int i = 0; i < m_titles.size(); ++i) {
        const double width = QFontMetricsF(tabFont(i == m_selected)).horizontalAdvance(m_titles[i]);
        spans.append({x, width});
        // At a scale of 1, titles 40 and 50 wide start at the side inset and 60 after it.
        x += width + scaledToWidth(kDetailTabStrip.titleGap);
    }
    return spans;
}

double BVTradeDetailTabStrip::maximumOffset() const {
    const QList<std::pair<double, double>> spans = readingSpans();
    if (spans.isEmpty()) return 0;
    const double content = spans.last().first + spans.last().second + scaledToWidth(kDetailTabStrip.sideInset);
    // Zero when the titles fit, which keeps the range of the clamps valid. Content of 500 in a
    // strip of 375 gives 125.
    return std::max(0.0, content - bounds().width());
}

void BVTradeDetailTabStrip::bringSelectedIntoSight() {
    const QList<std::pair<double, double>> spans = readingSpans();
    if (m_selected < 0 || m_selected >= spans.size()) {
        m_offset = 0;
        return;
    }
    const double centre = spans[m_selected].first + spans[m_selected].second / 2;
    // A title from 200 to 240 has its centre at 220, so a 300 wide strip asks for an offset of 70.
    // Near either end the clamp wins and the title sits off centre.
    m_offset = std::clamp(centre - bounds().width() / 2, 0.0, maximumOffset());
}

QList<QRectF> BVTradeDetailTabStrip::itemFrames() const {
    QList<QRectF> frames;
    const kit::LeadingPlacer place{bounds().width(), isInterfaceRightToLeft()};
    for (const auto& [start, width] : readingSpans()) frames.append(place.frame({start - m_offset, 0, width, bounds().height()}));
    return frames;
}

void BVTradeDetailTabStrip::layoutSubviews() {
    kit::View::layoutSubviews();
    // A new width places the selected title again; otherwise a drag's place stays, within the ends.
    if (bounds().width() != m_laidOutWidth) bringSelectedIntoSight();
    else m_offset = std::clamp(m_offset, 0.0, maximumOffset());
    m_laidOutWidth = bounds().width();
    update();
}

void BVTradeDetailTabStrip::touchesBegan(const kit::Touch& t) {
    const double x = t.location(this).x();
    // Negating x right to left makes movement count in the reading direction, so the drag code
    // needs no second case.
    m_dragFrom = isInterfaceRightToLeft() ? -x : x;
    m_offsetAtDown = m_offset;
    m_dragging = false;
}

void BVTradeDetailTabStrip::touchesMoved(const kit::Touch& t) {
    const double x = t.location(this).x();
    const double moved = (isInterfaceRightToLeft() ? -x : x) - m_dragFrom;
    if (!m_dragging && std::abs(moved) < scaledToWidth(kDetailTabStrip.dragSlop)) return;
    m_dragging = true;
    // From an offset of 50, a move of 30 towards the leading edge gives 50 - (-30) = 80 and brings
    // later titles in.
    m_offset = std::clamp(m_offsetAtDown - moved, 0.0, maximumOffset());
    update();
}

void BVTradeDetailTabStrip::touchesCancelled(const kit::Touch&) { m_dragging = false; }

void BVTradeDetailTabStrip::touchesEnded(const kit::Touch& t) {
    if (m_dragging) {
        m_dragging = false;
        return;
    }
    const QPointF p = t.location(this);
    const QList<QRectF> frames = itemFrames();
    for (int i = 0; i < frames.size(); ++i) {
        // The outset of 10 on both sides fills the gap of 20 between neighbours; on the shared
        // edge the earlier title wins.
        const QRectF target = frames[i].adjusted(-scaledToWidth(kDetailTabStrip.tapOutset), 0, scaledToWidth(kDetailTabStrip.tapOutset), 0);
        if (!target.contains(p)) continue;
        m_selected = i;
        bringSelectedIntoSight();
        update();
        if (onTap) onTap(i);
        return;
    }
}

void BVTradeDetailTabStrip::draw(QPainter& painter, const QRectF& rect) {
    kit::View::draw(painter, rect);
    const QList<QRectF> frames = itemFrames();
    const QColor selected = tabSelectedColour();
    const QColor normal = GlobalPicker::themeTabTitleIdle().current();
    painter.setRenderHint(QPainter::Antialiasing);
    for (int i = 0; i < frames.size(); ++i) {
        // The font must be the one readingSpans() measured with, or the text would not match its
        // frame.
        painter.setFont(tabFont(i == m_selected));
        painter.setPen(i == m_selected ? selected : normal);
        painter.drawText(frames[i], Qt::AlignCenter, m_titles[i]);
    }
    if (m_selected < frames.size()) {
        const QRectF item = frames[m_selected];
        const double width = scaledToWidth(kDetailTabStrip.markWidth);
        const double height = scaledToWidth(kDetailTabStrip.markHeight);
        // In a strip 44 high at a scale of 1, the mark runs from y = 34 to 38, leaving 6 below.
        const QRectF line(item.center().x() - width / 2, bounds().height() - height - scaledToWidth(kDetailTabStrip.markBottom), width, height);
        QPainterPath path;
        const double radius = scaledToWidth(kDetailTabStrip.markRadius);
        path.addRoundedRect(line, radius, radius);
        painter.fillPath(path, GlobalPicker::themeBlueColor());
    }
}

#include "moc_BVTradeDetailTabStrip.cpp"
