#include "kit/control/PageControl.h"

#include "rx/Rx.h"

#include <QPainter>
#include <QPointer>

namespace kit {

namespace {
constexpr double dot = 7, gap = 9;
}

PageControl::PageControl(QWidget* parent) : Control(parent) {}
PageControl::~PageControl() = default;

int PageControl::numberOfPages() const { return m_pages; }
void PageControl::setNumberOfPages(int n) {
    m_pages = std::max(0, n);
    m_current = std::clamp(m_current, 0, std::max(0, m_pages - 1));
    invalidateIntrinsicContentSize();
    update();
}
int PageControl::currentPage() const { return m_current; }
void PageControl::setCurrentPage(int page) {
    m_current = std::clamp(page, 0, std::max(0, m_pages - 1));
    update();
}
bool PageControl::hidesForSinglePage() const { return m_hidesForSingle; }
void PageControl::setHidesForSinglePage(bool on) {
    m_hidesForSingle = on;
    update();
}

rx::Observable<int> PageControl::pages() const {
    QPointer<const PageControl> self(this);
    auto changes = controlEvent(ControlEvent::ValueChanged);
    return rx::deferred<int>([self, changes] {
        const int now = self ? self->currentPage() : 0;
        return changes.map([self](const rx::Unit&) { return self ? self->currentPage() : 0; }).startWith(now);
    });
}

QSizeF PageControl::intrinsicContentSize() const {
    return {m_pages > 0 ? m_pages * dot + (m_pages - 1) * gap + 16 : 0, 26};
}

void PageControl::endTracking(QPointF p, bool inside) {
    if (!inside || m_pages < 2) return;
    const bool forward = (p.x() > bounds().center().x()) != isRightToLeft();
    const int next = std::clamp(m_current + (forward ? 1 : -1), 0, m_pages - 1);
    if (next == m_current) return;
    m_current = next;
    update();
    sendActions(ControlEvent::ValueChanged);
}

void PageControl::draw(QPainter& painter, const QRectF& rect) {
    if (m_pages == 0 || (m_hidesForSingle && m_pages == 1)) return;
    const double total = m_pages * dot + (m_pages - 1) * gap;
    double x = rect.center().x() - total / 2;
    painter.setPen(Qt::NoPen);
    for (int i = 0; i < m_pages; ++i) {
        const int page = isRightToLeft() ? m_pages - 1 - i : i;
        painter.setBrush(page == m_current ? m_currentTint : m_tint);
        painter.drawEllipse(QRectF(x, rect.center().y() - dot / 2, dot, dot));
        x += dot + gap;
    }
}

} // namespace kit

#include "moc_PageControl.cpp"
