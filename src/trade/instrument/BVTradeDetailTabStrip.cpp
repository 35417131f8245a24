#include "trade/instrument/BVTradeDetailTabStrip.h"

#include "base/AppFont.h"
#include "base/RightToLeft.h"
#include "base/ScreenMetrics.h"
#include "foundation/GlobalPicker.h"
#include "kit/Touch.h"
#include "kit/theme/Theme.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>

namespace {

QFont tabFont(bool selected) { return appFont(scaledToWidth(14), selected ? kit::FontWeight::Medium : kit::FontWeight::Regular); }

QColor tabSelectedColour() { return GlobalPicker::themeTextStrong().current(); }

} // namespace

BVTradeDetailTabStrip::BVTradeDetailTabStrip(QWidget* parent) : kit::View(parent) {
    kit::themeBackgroundColor(this, GlobalPicker::themeBackgroundPage());
    kit::Theme::bind(this, QStringLiteral("tabTitles"), [this](int) { update(); });
}

BVTradeDetailTabStrip::~BVTradeDetailTabStrip() = default;

void BVTradeDetailTabStrip::setTitles(const QStringList& titles) {
    m_titles = titles;
    if (m_selected >= titles.size()) m_selected = 0;
    update();
}

void BVTradeDetailTabStrip::selectItem(int index) {
    if (index < 0 || index >= m_titles.size() || index == m_selected) return;
    m_selected = index;
    update();
}

QList<QRectF> BVTradeDetailTabStrip::itemFrames() const {
    QList<QRectF> frames;
    const bool rtl = isInterfaceRightToLeft();
    double x = scaledToWidth(16);
    for (int i = 0; i < m_titles.size(); ++i) {
        const double width = QFontMetricsF(tabFont(i == m_selected)).horizontalAdvance(m_titles[i]);
        const QRectF item(rtl ? bounds().width() - x - width : x, 0, width, bounds().height());
        frames.append(item);
        x += width + scaledToWidth(20);
    }
    return frames;
}

void BVTradeDetailTabStrip::touchesEnded(const kit::Touch& t) {
    const QPointF p = t.location(this);
    const QList<QRectF> frames = itemFrames();
    for (int i = 0; i < frames.size(); ++i) {
        const QRectF target = frames[i].adjusted(-scaledToWidth(10), 0, scaledToWidth(10), 0);
        if (!target.contains(p)) continue;
        m_selected = i;
        update();
        if (onTap) onTap(i);
        return;
    }
}

void BVTradeDetailTabStrip::draw(QPainter& painter, const QRectF& rect) {
    kit::View::draw(painter, rect);
    const QList<QRectF> frames = itemFrames();
    const QColor selected = tabSelectedColour();
    QColor normal = selected;
    normal.setAlphaF(0.8f);
    painter.setRenderHint(QPainter::Antialiasing);
    for (int i = 0; i < frames.size(); ++i) {
        painter.setFont(tabFont(i == m_selected));
        painter.setPen(i == m_selected ? selected : normal);
        painter.drawText(frames[i], Qt::AlignCenter, m_titles[i]);
    }
    if (m_selected < frames.size()) {
        const QRectF item = frames[m_selected];
        const double width = scaledToWidth(22);
        const double height = scaledToWidth(4);
        const QRectF line(item.center().x() - width / 2, bounds().height() - height - scaledToWidth(6), width, height);
        QPainterPath path;
        path.addRoundedRect(line, scaledToWidth(2), scaledToWidth(2));
        painter.fillPath(path, GlobalPicker::themeBlueColor());
    }
}

#include "moc_BVTradeDetailTabStrip.cpp"
