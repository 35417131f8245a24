#include "base/pager/FSPageControl.h"

#include <QMetaObject>
#include <QPainter>
#include <QPointer>

FSPageControl::FSPageControl(QWidget* parent) : kit::View(parent) {
    setBackgroundColor(Qt::transparent);
    setUserInteractionEnabled(false);
}

void FSPageControl::setNumberOfPages(int n) {
    numberOfPages_ = n;
    scheduleIndicatorRebuild();
}

void FSPageControl::setCurrentPage(int page) {
    currentPage_ = page;
    scheduleIndicatorUpdate();
}

void FSPageControl::setItemSpacing(double d) {
    itemSpacing_ = d;
    scheduleIndicatorUpdate();
}

void FSPageControl::setInteritemSpacing(double s) {
    interitemSpacing_ = s;
    setNeedsLayout();
}

void FSPageControl::setContentInsets(const kit::Insets& insets) {
    contentInsets_ = insets;
    setNeedsLayout();
}

void FSPageControl::setContentHorizontalAlignment(FSContentHorizontalAlignment a) {
    alignment_ = a;
    setNeedsLayout();
}

void FSPageControl::setHidesForSinglePage(bool on) {
    hidesForSinglePage_ = on;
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
    if (store(strokeColors_, s, c, !c.isValid())) scheduleIndicatorUpdate();
}
void FSPageControl::setFillColor(const QColor& c, FSControlState s) {
    if (store(fillColors_, s, c, !c.isValid())) scheduleIndicatorUpdate();
}
void FSPageControl::setPath(const QPainterPath& p, FSControlState s) {
    if (store(paths_, s, p, p.isEmpty())) scheduleIndicatorUpdate();
}
void FSPageControl::setImage(const QImage& i, FSControlState s) {
    if (store(images_, s, i, i.isNull())) scheduleIndicatorUpdate();
}
void FSPageControl::setAlpha(double a, FSControlState s) {
    if (store(alphas_, s, a, false)) scheduleIndicatorUpdate();
}

void FSPageControl::scheduleIndicatorUpdate() {
    needsUpdateIndicators_ = true;
    setNeedsLayout();
    QPointer<FSPageControl> self(this);
    QMetaObject::invokeMethod(this, [self] { if (self) self->refreshIndicators(); }, Qt::QueuedConnection);
}

void FSPageControl::scheduleIndicatorRebuild() {
    needsCreateIndicators_ = true;
    QPointer<FSPageControl> self(this);
    QMetaObject::invokeMethod(this, [self] { if (self) self->rebuildIndicators(); }, Qt::QueuedConnection);
}

void FSPageControl::rebuildIndicators() {
    if (!needsCreateIndicators_) return;
    needsCreateIndicators_ = false;
    if (currentPage_ >= numberOfPages_) setCurrentPage(numberOfPages_ - 1);
    indicatorCount_ = std::max(0, numberOfPages_);
    styles_.clear();
    scheduleIndicatorUpdate();
    refreshIndicators();
}

void FSPageControl::refreshIndicators() {
    if (!needsUpdateIndicators_ || indicatorCount_ == 0) return;
    needsUpdateIndicators_ = false;
    contentHidden_ = hidesForSinglePage_ && numberOfPages_ < 2;
    layoutSubviews();
}

FSPageIndicatorStyle FSPageControl::styleFor(int index) const {
    const FSControlState state = index == currentPage_ ? FSControlState::selected : FSControlState::normal;
    FSPageIndicatorStyle s;
    if (auto it = images_.find(state); it != images_.end()) {
        s.image = it->second;
    } else {
        const auto stroke = strokeColors_.find(state);
        const auto fill = fillColors_.find(state);
        if (stroke == strokeColors_.end() && fill == fillColors_.end()) {
            s.fillColor = state == FSControlState::selected ? QColor(Qt::white) : QColor(Qt::gray);
        } else {
            if (stroke != strokeColors_.end()) s.strokeColor = stroke->second;
            if (fill != fillColors_.end()) s.fillColor = fill->second;
        }
        if (auto p = paths_.find(state); p != paths_.end()) {
            s.path = p->second;
        } else {
            s.path.addEllipse(QRectF(0, 0, itemSpacing_, itemSpacing_));
        }
    }
    if (auto a = alphas_.find(state); a != alphas_.end()) s.alpha = a->second;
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
    return {contentInsets_.left, contentInsets_.top, size.width() - contentInsets_.horizontal(),
            size.height() - contentInsets_.vertical()};
}

void FSPageControl::layoutSubviews() {
    styles_.clear();
    if (contentHidden_) {
        update();
        return;
    }
    const QRectF content = contentFrame();
    const double d = itemSpacing_, s = interitemSpacing_;
    double x = firstIndicatorX(alignment_, content.width(), d, s, indicatorCount_);
    for (int i = 0; i < indicatorCount_; ++i) {
        FSPageIndicatorStyle style = styleFor(i);
        const QSizeF size = style.image.isNull() ? QSizeF(d, d) : style.image.deviceIndependentSize();
        style.frame = QRectF(x - (size.width() - d) * 0.5, content.height() / 2 - size.height() * 0.5, size.width(),
                             size.height());
        styles_.push_back(style);
        x += d + s;
    }
    update();
}

std::vector<FSPageIndicatorStyle> FSPageControl::indicators() const { return contentHidden_ ? std::vector<FSPageIndicatorStyle>{} : styles_; }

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
