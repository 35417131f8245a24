#include "kit/control/SegmentedControl.h"

#include "kit/Font.h"
#include "kit/Touch.h"
#include "kit/text/TextMeasure.h"
#include "rx/Rx.h"

#include <QPainter>
#include <QPointer>

namespace kit {

SegmentedControl::SegmentedControl(const QStringList& titles, QWidget* parent)
    : Control(parent), titles_(titles), font_(systemFont(13)), selectedFont_(systemFont(13, FontWeight::Semibold)) {
    setBackgroundColor(QColor(118, 118, 128, 30));
    setCornerRadius(8);
}

SegmentedControl::~SegmentedControl() = default;

void SegmentedControl::setTitles(const QStringList& titles) {
    titles_ = titles;
    if (selected_ >= titles_.size()) selected_ = -1;
    invalidateIntrinsicContentSize();
    update();
}
int SegmentedControl::selectedSegmentIndex() const { return selected_; }
void SegmentedControl::setFont(const QFont& font, bool selected) {
    (selected ? selectedFont_ : font_) = font;
    invalidateIntrinsicContentSize();
    update();
}
void SegmentedControl::setTitleColor(const QColor& c, bool selected) {
    (selected ? selectedColor_ : color_) = c;
    update();
}

rx::Observable<int> SegmentedControl::selectedIndex() const {
    QPointer<const SegmentedControl> self(this);
    auto changes = controlEvent(ControlEvent::ValueChanged);
    return rx::deferred<int>([self, changes] {
        const int now = self ? self->selectedSegmentIndex() : -1;
        return changes.map([self](const rx::Unit&) { return self ? self->selectedSegmentIndex() : -1; }).startWith(now);
    });
}

QSizeF SegmentedControl::intrinsicContentSize() const {
    double widest = 0;
    for (const QString& t : titles_) widest = std::max(widest, measureText(t, selectedFont_, 0).width());
    return {(widest + 24) * std::max<qsizetype>(1, titles_.size()), 32};
}

int SegmentedControl::segmentAt(QPointF p) const {
    if (titles_.isEmpty() || !bounds().contains(p)) return -1;
    int i = int(p.x() / (bounds().width() / double(titles_.size())));
    i = std::clamp(i, 0, int(titles_.size()) - 1);
    return isRightToLeft() ? int(titles_.size()) - 1 - i : i;
}

void SegmentedControl::endTracking(QPointF p, bool) {
    const int i = segmentAt(p);
    if (i < 0 || i == selected_) return;
    selected_ = i;
    update();
    sendActions(ControlEvent::ValueChanged);
}

void SegmentedControl::draw(QPainter& painter, const QRectF& rect) {
    const int n = int(titles_.size());
    if (n == 0) return;
    const double w = rect.width() / n;
    for (int i = 0; i < n; ++i) {
        const int slot = isRightToLeft() ? n - 1 - i : i;
        const QRectF cell(rect.left() + slot * w, rect.top(), w, rect.height());
        if (i == selected_) {
            painter.setPen(Qt::NoPen);
            painter.setBrush(tint_);
            painter.drawRoundedRect(cell.adjusted(2, 2, -2, -2), std::max(0.0, cornerRadius() - 2),
                                    std::max(0.0, cornerRadius() - 2));
        }
        painter.setFont(i == selected_ ? selectedFont_ : font_);
        painter.setPen(i == selected_ ? selectedColor_ : color_);
        painter.drawText(cell, Qt::AlignCenter, titles_[i]);
    }
}

} // namespace kit
