#include "base/pager/FSPageControl.h"
#include "foundation/palette/BackdropColors.h"
#include "kit/layout/LeadingPlacer.h"

#include <QMetaObject>
#include <QPainter>
#include <QPointer>

FSPageControl::FSPageControl(QWidget* parent) : kit::View(parent) {
    setBackgroundColor(Qt::transparent);
    setUserInteractionEnabled(false);
}

void FSPageControl::setNumberOfPages(int n) {
    m_numberOfPages = n;
    scheduleIndicatorRebuild();
}

void FSPageControl::setCurrentPage(int page) {
    m_currentPage = page;
    scheduleIndicatorUpdate();
}

void FSPageControl::setItemSpacing(double d) {
    m_itemSpacing = d;
    scheduleIndicatorUpdate();
}

void FSPageControl::setInteritemSpacing(double s) {
    m_interitemSpacing = s;
    setNeedsLayout();
}

void FSPageControl::setContentHorizontalAlignment(FSContentHorizontalAlignment a) {
    m_alignment = a;
    setNeedsLayout();
}

void FSPageControl::setHidesForSinglePage(bool on) {
    m_hidesForSinglePage = on;
    scheduleIndicatorUpdate();
}

namespace {

template <class Map, class Value>
bool store(Map& map, FSControlState state, const Value& value, bool remove) {
    const auto it = map.find(state);
    if (remove) {
        if (it == map.end()) return false;
        map.erase(it);
        return true;
    }
    if (it != map.end() && it->second == value) return false;
    map[state] = value;
    return true;
}

} // namespace

void FSPageControl::setStrokeColor(const QColor& c, FSControlState s) {
    if (store(m_strokeColors, s, c, !c.isValid())) scheduleIndicatorUpdate();
}
void FSPageControl::setFillColor(const QColor& c, FSControlState s) {
    if (store(m_fillColors, s, c, !c.isValid())) scheduleIndicatorUpdate();
}
void FSPageControl::setPath(const QPainterPath& p, FSControlState s) {
    if (store(m_paths, s, p, p.isEmpty())) scheduleIndicatorUpdate();
}
void FSPageControl::setImage(const QImage& i, FSControlState s) {
    if (store(m_images, s, i, i.isNull())) scheduleIndicatorUpdate();
}
void FSPageControl::setAlpha(double a, FSControlState s) {
    if (store(m_alphas, s, a, false)) scheduleIndicatorUpdate();
}
void FSPageControl::setDotSize(const QSizeF& size, FSControlState s) {
    if (store(m_dotSizes, s, size, size.isEmpty())) scheduleIndicatorUpdate();
}

void FSPageControl::scheduleIndicatorUpdate() {
    m_needsUpdateIndicators = true;
    setNeedsLayout();
    QPointer<FSPageControl> self(this);
    QMetaObject::invokeMethod(this, [self] { if (self) self->refreshIndicators(); }, Qt::QueuedConnection);
}

void FSPageControl::scheduleIndicatorRebuild() {
    m_needsCreateIndicators = true;
    QPointer<FSPageControl> self(this);
    QMetaObject::invokeMethod(this, [self] { if (self) self->rebuildIndicators(); }, Qt::QueuedConnection);
}

void FSPageControl::rebuildIndicators() {
    if (!m_needsCreateIndicators) return;
    m_needsCreateIndicators = false;
    if (m_currentPage >= m_numberOfPages) setCurrentPage(m_numberOfPages - 1);
    m_indicatorCount = std::max(0, m_numberOfPages);
    m_styles.clear();
    scheduleIndicatorUpdate();
    refreshIndicators();
}

void FSPageControl::refreshIndicators() {
    if (!m_needsUpdateIndicators || m_indicatorCount == 0) return;
    m_needsUpdateIndicators = false;
    m_contentHidden = m_hidesForSinglePage && m_numberOfPages < 2;
    layoutSubviews();
}

FSPageIndicatorStyle FSPageControl::styleFor(int index) const {
    const FSControlState state = index == m_currentPage ? FSControlState::selected : FSControlState::normal;
    FSPageIndicatorStyle s;
    if (auto it = m_images.find(state); it != m_images.end()) {
        s.image = it->second;
    } else {
        const auto stroke = m_strokeColors.find(state);
        const auto fill = m_fillColors.find(state);
        if (stroke == m_strokeColors.end() && fill == m_fillColors.end()) {
            s.fillColor = state == FSControlState::selected ? GlobalPicker::pageDotSelected() : GlobalPicker::pageDotNormal();
        } else {
            if (stroke != m_strokeColors.end()) s.strokeColor = stroke->second;
            if (fill != m_fillColors.end()) s.fillColor = fill->second;
        }
        if (auto p = m_paths.find(state); p != m_paths.end()) {
            s.path = p->second;
        } else {
            s.path.addEllipse(QRectF(0, 0, m_itemSpacing, m_itemSpacing));
        }
    }
    if (auto a = m_alphas.find(state); a != m_alphas.end()) s.alpha = a->second;
    return s;
}

double FSPageControl::firstIndicatorX(FSContentHorizontalAlignment a, double width, double d, double s, int n) {
    switch (a) {
    case FSContentHorizontalAlignment::center:
    case FSContentHorizontalAlignment::fill: return width / 2 - (d * (n / 2) + s * ((n - 1) / 2));
    case FSContentHorizontalAlignment::right:
    case FSContentHorizontalAlignment::trailing: return width - (d * n + s * (n - 1));
    default: return 0;
    }
}

QRectF FSPageControl::contentFrame() const {
    const QSizeF size = frame().size();
    return {m_contentInsets.left, m_contentInsets.top, size.width() - m_contentInsets.horizontal(),
            size.height() - m_contentInsets.vertical()};
}

void FSPageControl::layoutSubviews() {
    m_styles.clear();
    if (m_contentHidden) {
        update();
        return;
    }
    const QRectF content = contentFrame();
    if (!m_dotSizes.empty()) {
        layoutSizedDots(content);
        return;
    }
    const double d = m_itemSpacing, s = m_interitemSpacing;
    double x = firstIndicatorX(m_alignment, content.width(), d, s, m_indicatorCount);
    // Right to left, the first page's indicator stands at the right.
    const kit::LeadingPlacer place{content.width(), isRightToLeft()};
    for (int i = 0; i < m_indicatorCount; ++i) {
        FSPageIndicatorStyle style = styleFor(i);
        const QSizeF size = style.image.isNull() ? QSizeF(d, d) : style.image.deviceIndependentSize();
        style.frame = place.frame({x - (size.width() - d) * 0.5, content.height() / 2 - size.height() * 0.5, size.width(), size.height()});
        m_styles.push_back(style);
        x += d + s;
    }
    update();
}

void FSPageControl::layoutSizedDots(const QRectF& content) {
    const auto sizeOf = [this](int index) {
        const FSControlState state = index == m_currentPage ? FSControlState::selected : FSControlState::normal;
        const auto it = m_dotSizes.find(state);
        return it != m_dotSizes.end() ? it->second : QSizeF(m_itemSpacing, m_itemSpacing);
    };
    double total = 0;
    for (int i = 0; i < m_indicatorCount; ++i) total += sizeOf(i).width() + (i > 0 ? m_interitemSpacing : 0);
    double x = 0;
    switch (m_alignment) {
    case FSContentHorizontalAlignment::center:
    case FSContentHorizontalAlignment::fill: x = (content.width() - total) / 2; break;
    case FSContentHorizontalAlignment::right:
    case FSContentHorizontalAlignment::trailing: x = content.width() - total; break;
    default: break;
    }
    const kit::LeadingPlacer place{content.width(), isRightToLeft()};
    for (int i = 0; i < m_indicatorCount; ++i) {
        FSPageIndicatorStyle style = styleFor(i);
        const QSizeF size = sizeOf(i);
        if (style.image.isNull()) {
            style.path = QPainterPath();
            style.path.addRoundedRect(QRectF(QPointF(0, 0), size), size.height() / 2, size.height() / 2);
        }
        style.frame = place.frame({x, content.height() / 2 - size.height() / 2, size.width(), size.height()});
        m_styles.push_back(style);
        x += size.width() + m_interitemSpacing;
    }
    update();
}

std::vector<FSPageIndicatorStyle> FSPageControl::indicators() const { return m_contentHidden ? std::vector<FSPageIndicatorStyle>{} : m_styles; }

void FSPageControl::draw(QPainter& painter, const QRectF&) {
    painter.save();
    painter.translate(contentFrame().topLeft());
    painter.setRenderHint(QPainter::Antialiasing);
    for (const auto& s : indicators()) {
        painter.setOpacity(s.alpha);
        if (!s.image.isNull()) {
            painter.drawImage(s.frame, s.image);
            continue;
        }
        painter.save();
        painter.translate(s.frame.topLeft());
        painter.setBrush(s.fillColor.isValid() ? QBrush(s.fillColor) : Qt::NoBrush);
        painter.setPen(s.strokeColor.isValid() ? QPen(s.strokeColor, 1) : Qt::NoPen);
        painter.drawPath(s.path);
        painter.restore();
    }
    painter.restore();
}

#include "moc_FSPageControl.cpp"
