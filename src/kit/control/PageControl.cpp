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

int PageControl::numberOfPages() const { return pages_; }
void PageControl::setNumberOfPages(int n) {
    pages_ = std::max(0, n);
    current_ = std::clamp(current_, 0, std::max(0, pages_ - 1));
    invalidateIntrinsicContentSize();
    update();
}
int PageControl::currentPage() const { return current_; }
void PageControl::setCurrentPage(int page) {
    current_ = std::clamp(page, 0, std::max(0, pages_ - 1));
    update();
}
bool PageControl::hidesForSinglePage() const { return hidesForSingle_; }
void PageControl::setHidesForSinglePage(bool on) {
    hidesForSingle_ = on;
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
    return {pages_ > 0 ? pages_ * dot + (pages_ - 1) * gap + 16 : 0, 26};
}

void PageControl::endTracking(QPointF p, bool inside) {
    if (!inside || pages_ < 2) return;
    const bool forward = (p.x() > bounds().center().x()) != isRightToLeft();
    const int next = std::clamp(current_ + (forward ? 1 : -1), 0, pages_ - 1);
    if (next == current_) return;
    current_ = next;
    update();
    sendActions(ControlEvent::ValueChanged);
}

void PageControl::draw(QPainter& painter, const QRectF& rect) {
    if (pages_ == 0 || (hidesForSingle_ && pages_ == 1)) return;
    const double total = pages_ * dot + (pages_ - 1) * gap;
    double x = rect.center().x() - total / 2;
    painter.setPen(Qt::NoPen);
    for (int i = 0; i < pages_; ++i) {
        const int page = isRightToLeft() ? pages_ - 1 - i : i;
        painter.setBrush(page == current_ ? currentTint_ : tint_);
        painter.drawEllipse(QRectF(x, rect.center().y() - dot / 2, dot, dot));
        x += dot + gap;
    }
}

} // namespace kit
